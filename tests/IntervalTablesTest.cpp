// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalComparison.h"
#include "RunsNeeded.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

// The four intervals and Stein's procedure against an independent reference (numpy and scipy,
// 20 000 series a cell, B = 999; Stein's 2000 repetitions), which shares none of this
// program's code. Built twice: with the reference's own 20 000 series (and 20 000 Stein
// repetitions) under the label "statistical", where the shares must agree within 1.5
// percentage points; and with fewer in the default run, where the allowance follows from
// the count: 3 standard errors of the difference of two shares, the reference's included,
// and never below 1.5 points.
#ifndef QUEUE_TABLE_SERIES
#define QUEUE_TABLE_SERIES 2000
#endif

namespace {

constexpr std::int64_t Series = QUEUE_TABLE_SERIES;
constexpr std::int64_t ReferenceSeries = 20'000;
constexpr std::int64_t ReferenceRepetitions = 2000;
constexpr std::uint32_t Seed = 2027;

double AllowedPoints(double percent, std::int64_t count, std::int64_t referenceCount)
{
    const double p = percent / 100;
    const double error = std::sqrt(p * (1 - p) / static_cast<double>(count) + p * (1 - p) / static_cast<double>(referenceCount));
    return std::max(1.5, 100 * 3 * error);
}

double Percent(const TCoverage &c, std::int64_t part)
{
    return 100.0 * static_cast<double>(part) / static_cast<double>(c.Checked());
}

struct Cell
{
    std::int32_t maxService, maxInterval;
    bool idle;
    std::int64_t runs;
    double exact;
    double t, johnson, bca, bootstrapT;  // shares covered, %
    double johnsonWidth, bcaWidth, bootstrapTWidth;  // median width over t's
    double tBelow, tAbove;  // t's misses, %
    std::int64_t agreed;    // of the reference's 20 000
};

const Cell Cells[] = {
    {6, 5, true, 5, 0.051175, 88.1, 88.3, 81.0, 74.8, 1.00, 0.65, 1.61, 11.6, 0.3, 97},
    {10, 10, false, 5, 16.041347, 90.7, 90.7, 81.8, 93.5, 1.00, 0.64, 1.46, 8.7, 0.7, 0},
    {10, 10, false, 10, 16.041347, 92.2, 92.5, 89.1, 94.8, 1.00, 0.84, 1.15, 7.1, 0.7, 0},
    {5, 6, false, 30, 3.116759, 91.5, 91.7, 91.0, 93.3, 1.00, 0.97, 1.10, 8.0, 0.5, 0},
    {12, 10, true, 10, 0.105782, 90.0, 90.2, 88.0, 94.5, 1.00, 0.86, 1.27, 9.6, 0.4, 0},
    {6, 5, true, 30, 0.051175, 92.5, 92.8, 92.4, 94.8, 1.00, 0.97, 1.09, 6.8, 0.7, 0},
    {3, 10, true, 5, 3.502442, 95.2, 95.2, 84.0, 95.0, 1.00, 0.64, 1.31, 2.5, 2.3, 0},
};

class IntervalTablesTest : public testing::TestWithParam<Cell>
{
};

TEST_P(IntervalTablesTest, SharesAgreeWithTheReference)
{
    const Cell &c = GetParam();
    const TIntervalComparisonFigures f = RunIntervalComparison(c.maxService, c.maxInterval, Seed, c.runs, Series);
    const TAverageComparison &a = c.idle ? f.idle : f.queue;
    EXPECT_NEAR(c.idle ? f.exact.avgIdle : f.exact.avgQueue, c.exact, 5e-7);
    const TCoverage &t = a[TIntervalMethod::Student].coverage;
    std::printf("%d, %d, %s, %d runs, %lld series: t %.1f %% | Johnson %.1f %% (%.2f) | BCa %.1f %% (%.2f) | "
                "bootstrap-t %.1f %% (%.2f) | t misses %.1f / %.1f %% | agreed %lld | skewness %.3f ± %.3f, "
                "Edgeworth %.1f / %.1f %%\n",
                c.maxService, c.maxInterval, c.idle ? "idle" : "wait", static_cast<int>(c.runs),
                static_cast<long long>(Series), 100 * t.Share(), 100 * a[TIntervalMethod::Johnson].coverage.Share(),
                a[TIntervalMethod::Johnson].medianWidthRatio, 100 * a[TIntervalMethod::Bca].coverage.Share(),
                a[TIntervalMethod::Bca].medianWidthRatio, 100 * a[TIntervalMethod::BootstrapT].coverage.Share(),
                a[TIntervalMethod::BootstrapT].medianWidthRatio, Percent(t, t.below), Percent(t, t.above),
                static_cast<long long>(t.agreed), a.skewness.skewness, a.skewness.error, 100 * a.predicted.below,
                100 * a.predicted.above);

    const std::pair<TIntervalMethod, double> shares[] = {{TIntervalMethod::Student, c.t},
                                                         {TIntervalMethod::Johnson, c.johnson},
                                                         {TIntervalMethod::Bca, c.bca}};
    for (auto [method, percent] : shares) {
        SCOPED_TRACE(static_cast<int>(method));
        EXPECT_NEAR(100 * a[method].coverage.Share(), percent, AllowedPoints(percent, Series, ReferenceSeries));
    }
    EXPECT_NEAR(Percent(t, t.below), c.tBelow, AllowedPoints(c.tBelow, Series, ReferenceSeries));
    EXPECT_NEAR(Percent(t, t.above), c.tAbove, AllowedPoints(c.tAbove, Series, ReferenceSeries));
    // The series whose runs all agree: a count of rare events, within 4 of its Poisson
    // standard deviations scaled to the reference's count.
    const double agreedScaled = static_cast<double>(t.agreed) * ReferenceSeries / static_cast<double>(Series);
    EXPECT_NEAR(agreedScaled, static_cast<double>(c.agreed),
                4 * std::sqrt(std::max<double>(static_cast<double>(c.agreed), 1)) * ReferenceSeries / static_cast<double>(Series));
    // The median widths, which the reference gives to two decimals.
    EXPECT_NEAR(a[TIntervalMethod::Johnson].medianWidthRatio, c.johnsonWidth, 0.006);
    EXPECT_NEAR(a[TIntervalMethod::Bca].medianWidthRatio, c.bcaWidth, 0.03);

    const TMethodCoverage &bootstrapT = a[TIntervalMethod::BootstrapT];
    if (c.agreed == 0) {
        EXPECT_NEAR(100 * bootstrapT.coverage.Share(), c.bootstrapT, AllowedPoints(c.bootstrapT, Series, ReferenceSeries));
        EXPECT_NEAR(bootstrapT.medianWidthRatio, c.bootstrapTWidth, 0.05);
    } else {
        // A figure mostly 0 with 5 runs: in about a quarter of the series more than 2.5 % of
        // the resamples have runs that all agree, below the mean (all zeros, say), whose t* is
        // −∞; their upper end is +∞, and they cover. So the bootstrap-t covers above 95 %,
        // not the reference's 74.8 %, which is near the share of series with a bounded
        // interval that covers (72.9 % of 20 000 here): the reference seems to have lost
        // those series to its quantiles of infinite values (interpolating between two −∞
        // gives NaN), and its exact handling is not known, hence 3 points here.
        EXPECT_GT(100 * bootstrapT.coverage.Share(), 95);
        EXPECT_GT(bootstrapT.unbounded, bootstrapT.coverage.Checked() / 10);
        const double bounded = 100.0 * static_cast<double>(bootstrapT.coverage.covered - bootstrapT.unboundedCovered)
                               / static_cast<double>(bootstrapT.coverage.Checked());
        EXPECT_NEAR(bounded, c.bootstrapT, std::max(3.0, AllowedPoints(c.bootstrapT, Series, ReferenceSeries)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, IntervalTablesTest, testing::ValuesIn(Cells));

struct SteinCell
{
    std::int32_t maxService, maxInterval;
    bool idle;
    std::int64_t firstStage;
    double halfWidth;
    double covered;  // %
    double median, runs5, runs95;
};

const SteinCell SteinCells[] = {
    {10, 10, false, 10, 1.0, 92.7, 474, 148, 1155},
    {6, 5, true, 10, 0.02, 88.2, 41, 11, 138},
    {6, 5, true, 5, 0.02, 86.2, 47, 6, 254},
    {5, 6, false, 5, 0.2, 87.8, 446, 63, 3263},
};

class SteinTablesTest : public testing::TestWithParam<SteinCell>
{
};

// Stein's check: its share against the reference's 2000 repetitions (whose own standard error
// sets the allowance, up to 2.2 points), N's median within 10 %.
TEST_P(SteinTablesTest, CoverageAndRunsAgreeWithTheReference)
{
    const SteinCell &c = GetParam();
    const TSteinFigures f = RunSteinCheck(c.maxService, c.maxInterval, c.idle ? TAverageKind::Idle : TAverageKind::Queue,
                                          c.firstStage, c.halfWidth, Seed, Series);
    std::printf("Stein %d, %d, %s, n0 %d, h %g, %lld repetitions: covered %.1f %%, N %.0f (%.0f, %.0f), %lld stopped\n",
                c.maxService, c.maxInterval, c.idle ? "idle" : "wait", static_cast<int>(c.firstStage), c.halfWidth,
                static_cast<long long>(Series), 100 * f.coverage.Share(), f.medianRuns, f.runs5, f.runs95,
                static_cast<long long>(f.capped));
    EXPECT_EQ(f.capped, 0);
    EXPECT_NEAR(100 * f.coverage.Share(), c.covered, AllowedPoints(c.covered, Series, ReferenceRepetitions));
    EXPECT_NEAR(f.medianRuns, c.median, 0.1 * c.median);
    // The 5th and 95th percentiles, within 20 %: the tails of 2000 repetitions are rough.
    EXPECT_NEAR(f.runs5, c.runs5, 0.2 * c.runs5 + 1);
    EXPECT_NEAR(f.runs95, c.runs95, 0.2 * c.runs95);
}

INSTANTIATE_TEST_SUITE_P(Cells, SteinTablesTest, testing::ValuesIn(SteinCells));

} // namespace
