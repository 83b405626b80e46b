// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

// How often a 95 % t interval of a series covers the exact expectation, for skewed and
// nearly symmetric averages, measured independently with 20 000 series in each cell. The
// check's own 20 000 series must agree within 1 percentage point: both are estimates, and
// that is about 3 standard errors of their difference.
struct Coverage
{
    std::int32_t maxService, maxInterval;
    bool idle;  // which average
    std::int64_t runs;
    double percent;
};

const Coverage CoverageTable[] = {
    {10, 10, false, 2, 93.0},  {10, 10, false, 5, 90.7},  {10, 10, false, 30, 93.8},  {10, 10, false, 200, 95.2},
    {5, 6, false, 2, 92.6},    {5, 6, false, 5, 88.2},    {5, 6, false, 30, 92.0},    {5, 6, false, 200, 94.0},
    {6, 5, true, 2, 84.6},     {6, 5, true, 5, 87.7},     {6, 5, true, 30, 92.6},     {6, 5, true, 200, 94.7},
    {12, 10, true, 2, 85.5},   {12, 10, true, 5, 87.8},   {12, 10, true, 30, 92.4},   {12, 10, true, 200, 94.4},
    {3, 10, true, 2, 94.8},    {3, 10, true, 5, 94.9},    {3, 10, true, 30, 95.1},    {3, 10, true, 200, 95.2},
};

constexpr std::int64_t CheckedSeries = 20'000;
constexpr double AllowedPoints = 1.0;

TEST(IntervalCheckTest, SharesAgreeWithTheIndependentTable)
{
    for (const Coverage &c : CoverageTable) {
        SCOPED_TRACE(testing::Message() << "bounds " << c.maxService << ", " << c.maxInterval << ", "
                                        << (c.idle ? "idle" : "wait") << ", " << c.runs << " runs");
        const TIntervalCheckFigures f = RunIntervalCheck(c.maxService, c.maxInterval, 2026, c.runs, CheckedSeries);
        const TCoverage &coverage = c.idle ? f.idle : f.queue;
        // The shares found, for the record of each platform's run.
        std::printf("coverage %d, %d, %s, %d runs: %.2f %% (table %.1f %%)\n", c.maxService, c.maxInterval,
                    c.idle ? "idle" : "wait", static_cast<int>(c.runs), 100 * coverage.Share(), c.percent);
        ASSERT_EQ(coverage.series, CheckedSeries);
        EXPECT_EQ(coverage.covered + coverage.below + coverage.above + coverage.agreed, CheckedSeries);
        // The independent table counts a series whose runs all agree as a miss (its mean is
        // never the exact value here); the check counts it apart, and its share is over the
        // series with an interval.
        EXPECT_NEAR(100.0 * static_cast<double>(coverage.covered) / CheckedSeries, c.percent, AllowedPoints);
        EXPECT_EQ(coverage.Share(), static_cast<double>(coverage.covered) / static_cast<double>(CheckedSeries - coverage.agreed));
        // The confidence interval for the share holds it, and is about ±1.96 standard errors
        // of the series with an interval wide.
        EXPECT_LT(coverage.ShareLow(), coverage.Share());
        EXPECT_GT(coverage.ShareHigh(), coverage.Share());
        const double p = coverage.Share();
        EXPECT_NEAR(coverage.ShareHigh() - coverage.ShareLow(),
                    2 * 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(coverage.Checked())), 0.004);
    }
}

// A skewed average's intervals miss on one side: the idle time at 6 and 5 with 5 runs lies
// below the exact value in about 11.9 % of the series and above it in about 0.3 %.
TEST(IntervalCheckTest, SkewedMissesAreOneSided)
{
    const TIntervalCheckFigures f = RunIntervalCheck(6, 5, 7, 5, CheckedSeries);
    EXPECT_NEAR(100.0 * static_cast<double>(f.idle.below) / CheckedSeries, 11.9, 1.0);
    EXPECT_NEAR(100.0 * static_cast<double>(f.idle.above) / CheckedSeries, 0.3, 0.3);
}

// The same seed gives the same check, made whole or in pieces; the kept intervals are the
// first series', each the series «Серия» makes from its seed.
TEST(IntervalCheckTest, RepeatableFromItsSeed)
{
    const TIntervalCheckFigures whole = RunIntervalCheck(10, 10, 42, 5, 300);
    TIntervalCheck check(10, 10, 42, 5, 300);
    double done = 0;
    while (!check.Advance(7)) {
        EXPECT_GE(check.Done(), done);
        done = check.Done();
    }
    EXPECT_EQ(check.Done(), 1);
    const TIntervalCheckFigures pieces = check.Figures();
    EXPECT_EQ(pieces.queue.covered, whole.queue.covered);
    EXPECT_EQ(pieces.idle.below, whole.idle.below);
    ASSERT_EQ(whole.queueIntervals.size(), KeptIntervals);
    ASSERT_EQ(pieces.idleIntervals.size(), KeptIntervals);
    for (std::size_t i = 0; i < KeptIntervals; ++i) {
        EXPECT_EQ(pieces.idleIntervals[i].low, whole.idleIntervals[i].low);
        EXPECT_EQ(pieces.queueIntervals[i].seed, whole.queueIntervals[i].seed);
    }
    for (std::size_t i : {std::size_t{0}, std::size_t{57}}) {
        const TCheckedInterval &kept = whole.queueIntervals[i];
        const TSeriesFigures series = RunSeries(10, 10, kept.seed, 5);
        EXPECT_EQ(series.queue.mean, kept.mean);
        EXPECT_EQ(series.queue.low, kept.low);
        EXPECT_EQ(series.queue.high, kept.high);
    }
    EXPECT_NE(RunIntervalCheck(10, 10, 43, 5, 300).queue.covered + RunIntervalCheck(10, 10, 44, 5, 300).queue.covered,
              2 * whole.queue.covered);
    EXPECT_EQ(whole.exact.avgQueue, ExpectedAverages(10, 10)->avgQueue);
}

// A series whose runs all agree has no interval: it is counted apart, never as covering or
// missing, and the share is over the others. At bounds 0 and 0 (the main window's empty
// fields) and 1 and 1 every run gives 0 for both averages; at 1 and 10 the wait is always 0
// and the idle time never agrees in 5 runs; at 6 and 5 the idle time of 2 runs is often 0
// in both.
TEST(IntervalCheckTest, SeriesWhoseRunsAgreeAreCountedApart)
{
    for (std::int32_t bound : {0, 1}) {
        const TIntervalCheckFigures f = RunIntervalCheck(bound, bound, 3, 5, 40);
        for (const TCoverage *c : {&f.queue, &f.idle}) {
            EXPECT_EQ(c->series, 40);
            EXPECT_EQ(c->agreed, 40);
            EXPECT_EQ(c->Checked(), 0);
            EXPECT_EQ(c->covered + c->below + c->above, 0);
            EXPECT_EQ(c->ShareLow(), 0);
            EXPECT_EQ(c->ShareHigh(), 0);
        }
        for (const TCheckedInterval &kept : f.queueIntervals)
            EXPECT_TRUE(kept.agrees);
    }
    const TIntervalCheckFigures apart = RunIntervalCheck(1, 10, 3, 5, 40);
    EXPECT_EQ(apart.queue.agreed, 40);
    EXPECT_EQ(apart.idle.agreed, 0);
    EXPECT_EQ(apart.idle.Checked(), 40);

    const TIntervalCheckFigures some = RunIntervalCheck(6, 5, 3, 2, 400);
    ASSERT_GT(some.idle.agreed, 0);
    ASSERT_LT(some.idle.agreed, 400);
    EXPECT_EQ(some.idle.covered + some.idle.below + some.idle.above, some.idle.Checked());
    // Each kept series says whether its runs agreed, as the same series made alone does.
    for (std::size_t i = 0; i < some.idleIntervals.size(); ++i) {
        const TCheckedInterval &kept = some.idleIntervals[i];
        EXPECT_EQ(kept.agrees, RunSeries(6, 5, kept.seed, 2).idle.Agrees()) << "series " << i + 1;
    }
}

// Without an exact value there is nothing to check against: no series are made.
TEST(IntervalCheckTest, NoExactValueNoCheck)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    ASSERT_FALSE(HasExactExpectation(Max, 10));
    TIntervalCheck check(Max, 10, 1, 5, 1000);
    EXPECT_TRUE(check.Advance(1000));
    EXPECT_EQ(check.Figures().queue.series, 0);
    EXPECT_EQ(check.Done(), 1);
}

// Wilson's 95 % range of a share at small counts, where its z and its term in z² / n move
// the ends most, against values worked out apart with Python's statistics.NormalDist as
// (2k + z² ∓ z·√(z² + 4k(n − k)/n)) / (2(n + z²)). Series whose runs agreed count for
// neither end.
struct Wilson { std::int64_t checked, covered; double low, high; };

const Wilson WilsonTable[] = {
    {1, 0, 0.0, 0.7934506856227626},
    {1, 1, 0.2065493143772375, 1.0},
    {2, 1, 0.09453120573423074, 0.9054687942657692},
    {5, 4, 0.3755346297625254, 0.9637758913675699},
    {5, 5, 0.5655175352168254, 1.0},
    {10, 0, 0.0, 0.27753279986288915},
    {10, 9, 0.5958499732047615, 0.982123786904927},
    {20, 19, 0.7638688065532581, 0.9911185511992047},
    {40, 38, 0.8349612263085905, 0.9861793326138518},
    {100, 95, 0.8882495307680809, 0.9784563208456319},
};

TEST(IntervalCheckTest, WilsonRangeAtSmallCounts)
{
    for (const Wilson &w : WilsonTable) {
        SCOPED_TRACE(testing::Message() << w.covered << " of " << w.checked);
        TCoverage c;
        c.agreed = 3;
        c.series = w.checked + c.agreed;
        c.covered = w.covered;
        c.below = (w.checked - w.covered) / 2;
        c.above = w.checked - w.covered - c.below;
        EXPECT_NEAR(c.ShareLow(), w.low, 1e-12);
        EXPECT_NEAR(c.ShareHigh(), w.high, 1e-12);
    }
}

// The share of the work done: the exact expectation counts as one run, then every run of
// every series; 4 series of 5 runs are 21 in all. Each step asks for up to so many runs.
struct Step { std::int64_t most; std::int64_t doneOf21; bool finished; };

const Step Steps[] = {
    {1, 1, false},   // the exact expectation alone
    {3, 4, false},   // 3 runs of the first series
    {2, 6, false},   // its last 2: the first series closed
    {7, 13, false},  // the second series and 2 of the third
    {1, 14, false},
    {100, 21, true}, // no more than the check's work
};

TEST(IntervalCheckTest, DoneCountsTheRunsMade)
{
    TIntervalCheck check(10, 10, 5, 5, 4);
    EXPECT_EQ(check.Done(), 0);
    for (const Step &s : Steps) {
        SCOPED_TRACE(testing::Message() << "after asking for " << s.most);
        EXPECT_EQ(check.Advance(s.most), s.finished);
        EXPECT_DOUBLE_EQ(check.Done(), static_cast<double>(s.doneOf21) / 21);
    }
    EXPECT_EQ(check.Figures().queue.series, 4);
    EXPECT_EQ(check.Figures().idle.series, 4);
}

} // namespace
