// SPDX-License-Identifier: GPL-3.0-or-later
#include "Distributions.h"
#include "Expectation.h"
#include "SeriesComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Two settings compared, with and without common random numbers. The values marked
// "reference" were worked out apart from the program, from the definitions, with Python's
// standard library alone: tests/reference/series_comparison.py, whose output
// (tests/reference/series_comparison.txt) is pasted here. The check of the intervals makes
// 10 000 comparisons a cell, under a second on every platform.

namespace {

constexpr std::int64_t Comparisons = 10'000;
// How far, in percentage points, a share of the comparisons may lie from its rate: about
// seven standard errors of a share near 95 % over 10 000.
constexpr double Allowance = 1.5;

// Within a few units in the twelfth digit, and the 1.2e-10 to which the intervals round
// their t quantile, times the error.
void ExpectClose(double found, double expected, const char *what, double error = 0)
{
    EXPECT_NEAR(found, expected, 1e-12 * std::max(1.0, std::fabs(expected)) + 1.2e-10 * error) << what;
}

// Student's t at the fractional degrees of freedom Welch's interval takes (reference, whose
// incomplete beta loses a digit or two at large freedom), and at whole ones the same as the
// series' own table within its six decimals.
TEST(SeriesComparisonTest, StudentQuantileAtFractionalFreedom)
{
    const std::pair<double, double> cases[] = {
        {4.5, 2.658912347204401}, {7.25, 2.3481948491053695}, {12.9, 2.162072279634474}, {36080.5, 1.9600297361110552}};
    for (auto [freedom, expected] : cases)
        EXPECT_NEAR(StudentQuantile(0.975, freedom), expected, 1e-11) << freedom;
    for (std::int64_t freedom : {1, 4, 9, 30, 31, 1000})
        EXPECT_NEAR(StudentQuantile(0.975, static_cast<double>(freedom)), StudentQuantile975(freedom), 5e-7) << freedom;
    EXPECT_TRUE(std::isnan(StudentQuantile(0.975, 0)));
}

// Welch's interval of small samples (reference): the difference is the second's mean less
// the first's, the degrees of freedom fractional, and the ends are never cut at 0. Where one
// sample has no spread, the freedom is the other's n − 1.
TEST(SeriesComparisonTest, WelchIntervalOfHandWorkedSamples)
{
    struct Case
    {
        std::vector<std::int64_t> first, second;
        double difference, error, freedom, low, high;
    };
    const Case cases[] = {
        {{130, 25, 410, 77, 1000}, {200, 310, 90, 1500, 640}, 3.05, 4.341917690191174, 7.2034783421370365,
         -7.158504227219534, 13.258504227219532},
        {{72, 72, 72}, {0, 144, 72, 216}, 0.5, 0.6454972243679028, 3.0, -1.5542602567605188, 2.554260256760519},
    };
    for (const Case &c : cases) {
        const TDifferenceInterval w = CompareAverages(c.first, c.second, {}, std::nullopt).independent;
        ExpectClose(w.difference, c.difference, "difference");
        ExpectClose(w.error, c.error, "error");
        ExpectClose(w.freedom, c.freedom, "freedom");
        ExpectClose(w.low, c.low, "low", c.error);
        ExpectClose(w.high, c.high, "high", c.error);
        EXPECT_FALSE(w.agrees);
        // Swapped, the difference and its interval change sign.
        const TDifferenceInterval back = CompareAverages(c.second, c.first, {}, std::nullopt).independent;
        ExpectClose(back.low, -c.high, "swapped low", c.error);
        ExpectClose(back.freedom, c.freedom, "swapped freedom");
    }
}

// The paired interval from the differences of run k of each, and the correlation of the
// paired averages (reference); the second, independent sample plays no part in them.
TEST(SeriesComparisonTest, PairedIntervalOfHandWorkedSamples)
{
    const std::vector<std::int64_t> first = {130, 25, 410, 77, 1000}, common = {150, 40, 455, 90, 1210};
    for (const std::vector<std::int64_t> &second : {std::vector<std::int64_t>{200, 310, 90, 1500, 640}, common}) {
        const TAverageDifference d = CompareAverages(first, second, common, 0.5);
        ASSERT_TRUE(d.common);
        ExpectClose(d.common->difference, 0.8416666666666667, "difference");
        ExpectClose(d.common->error, 0.5248199279658914, "error");
        EXPECT_EQ(d.common->freedom, 4);
        ExpectClose(d.common->low, -0.6154670534444896, "low", d.common->error);
        ExpectClose(d.common->high, 2.298800386777823, "high", d.common->error);
        ASSERT_TRUE(d.correlation);
        ExpectClose(*d.correlation, 0.9992220245157819, "correlation");
        EXPECT_EQ(d.exact, 0.5);
        ASSERT_TRUE(d.WidthRatio());
        EXPECT_DOUBLE_EQ(*d.WidthRatio(), d.independent.Width() / d.common->Width());
    }
    // Without paired runs there is neither.
    const TAverageDifference alone = CompareAverages(first, common, {}, std::nullopt);
    EXPECT_FALSE(alone.common);
    EXPECT_FALSE(alone.correlation);
    EXPECT_FALSE(alone.WidthRatio());
}

// The same bounds on the same seed draw the same runs: every paired difference is 0, so the
// paired interval is no interval, and there is no ratio; the exact difference is 0. A
// setting whose runs never vary (bounds 1 and 1: no wait, no idle time) has no interval
// either way, nor a correlation.
TEST(SeriesComparisonTest, NoSpreadNoInterval)
{
    const TSeriesComparisonFigures same = RunSeriesComparison({10, 10, 5}, {10, 10, 6}, 100, true);
    for (const TAverageDifference *d : {&same.queue, &same.idle}) {
        ASSERT_TRUE(d->common);
        EXPECT_TRUE(d->common->agrees);
        EXPECT_EQ(d->common->low, 0);
        EXPECT_EQ(d->common->high, 0);
        EXPECT_FALSE(d->independent.agrees);
        EXPECT_FALSE(d->WidthRatio());
        ASSERT_TRUE(d->correlation);
        EXPECT_DOUBLE_EQ(*d->correlation, 1);
        EXPECT_EQ(d->exact, 0.0);
    }
    const TSeriesComparisonFigures still = RunSeriesComparison({1, 1, 5}, {0, 1, 6}, 50, true);
    EXPECT_TRUE(still.queue.independent.agrees);
    EXPECT_TRUE(still.idle.common->agrees);
    EXPECT_FALSE(still.queue.correlation);
}

// With common random numbers run k of the second series is run k of a series of the second
// bounds on the first seed: the same numbers mapped to the larger service bound, so each
// service is as long or longer and each gap the same, and every run waits as long or longer
// and stands idle as long or shorter than its pair. The independent second series has runs
// that wait less than their namesakes.
TEST(SeriesComparisonTest, CommonRunsDrawTheSameNumbers)
{
    constexpr std::int64_t Runs = 2000;
    TSeries first(10, 10, 11, Runs), common(11, 10, 11, Runs), other(11, 10, 12, Runs);
    for (TSeries *s : {&first, &common, &other}) {
        while (!s->Advance(Runs)) {
        }
    }
    for (std::size_t k = 0; k < Runs; ++k) {
        ASSERT_GE(common.QueueSums()[k], first.QueueSums()[k]) << k;
        ASSERT_LE(common.IdleSums()[k], first.IdleSums()[k]) << k;
    }
    std::size_t less = 0;
    for (std::size_t k = 0; k < Runs; ++k)
        less += other.QueueSums()[k] < first.QueueSums()[k];
    EXPECT_GT(less, Runs / 10);

    const TSeriesComparisonFigures f = RunSeriesComparison({10, 10, 11}, {11, 10, 12}, Runs, true);
    ASSERT_TRUE(f.commonSeries);
    EXPECT_EQ(f.commonSeries->seed, 11u);
    EXPECT_EQ(f.commonSeries->queue.mean, common.Figures().queue.mean);
    EXPECT_EQ(f.secondSeries.queue.mean, other.Figures().queue.mean);
    EXPECT_EQ(f.firstSeries.idle.deviation, first.Figures().idle.deviation);
    // The paired difference is the difference of the two series' means.
    EXPECT_NEAR(f.queue.common->difference, f.commonSeries->queue.mean - f.firstSeries.queue.mean, 1e-12);
    EXPECT_GT(f.queue.common->low, 0);
    EXPECT_LT(f.idle.common->high, 0);
    // Without the option there is no third series.
    const TSeriesComparisonFigures plain = RunSeriesComparison({10, 10, 11}, {11, 10, 12}, Runs, false);
    EXPECT_FALSE(plain.commonSeries);
    EXPECT_FALSE(plain.queue.common);
    EXPECT_EQ(plain.queue.independent.high, f.queue.independent.high);
}

// A comparison made in pieces is the same comparison, and the share done grows to 1.
TEST(SeriesComparisonTest, PiecesMakeTheSameComparison)
{
    const TSeriesComparisonFigures whole = RunSeriesComparison({6, 5, 3}, {7, 5, 4}, 500, true);
    TSeriesComparison comparison({6, 5, 3}, {7, 5, 4}, 500, true);
    double done = 0;
    while (!comparison.Advance(64)) {
        EXPECT_GE(comparison.Done(), done);
        done = comparison.Done();
        EXPECT_LT(done, 1);
    }
    EXPECT_EQ(comparison.Done(), 1);
    const TSeriesComparisonFigures pieces = comparison.Figures();
    EXPECT_EQ(pieces.runs, 500);
    EXPECT_EQ(pieces.queue.common->low, whole.queue.common->low);
    EXPECT_EQ(pieces.idle.independent.high, whole.idle.independent.high);
    EXPECT_EQ(*pieces.idle.correlation, *whole.idle.correlation);
}

// Against the reference (numpy, 20 000 pairs of runs, each draw's position shared): the
// correlation of the paired averages, within 0.01 of its two decimals, and how many times
// narrower the paired interval is than the independent one, within 10 %. The exact
// difference is the difference of the two exact expectations.
struct Reference
{
    std::int32_t firstService, firstInterval, secondService, secondInterval;
    double waitCorrelation, waitRatio, idleCorrelation, idleRatio;
};

const Reference References[] = {
    {10, 10, 11, 10, 0.96, 3.3, 0.90, 2.5},
    {6, 5, 7, 5, 0.97, 4.2, 0.79, 1.8},
    {5, 6, 5, 7, 0.91, 1.8, 0.97, 4.8},
};

class SeriesComparisonReferenceTest : public testing::TestWithParam<Reference>
{
};

TEST_P(SeriesComparisonReferenceTest, CorrelationAndWidthRatioAgree)
{
    const Reference &r = GetParam();
    const TSeriesComparisonFigures f =
        RunSeriesComparison({r.firstService, r.firstInterval, 2027}, {r.secondService, r.secondInterval, 2028}, 20'000, true);
    const auto first = ExpectedAverages(r.firstService, r.firstInterval);
    const auto second = ExpectedAverages(r.secondService, r.secondInterval);
    ASSERT_TRUE(first && second);
    const struct
    {
        const char *name;
        const TAverageDifference &d;
        double exact, correlation, ratio;
    } averages[] = {{"wait", f.queue, second->avgQueue - first->avgQueue, r.waitCorrelation, r.waitRatio},
                    {"idle", f.idle, second->avgIdle - first->avgIdle, r.idleCorrelation, r.idleRatio}};
    for (const auto &a : averages) {
        SCOPED_TRACE(a.name);
        ASSERT_TRUE(a.d.exact && a.d.correlation && a.d.WidthRatio());
        std::printf("%d, %d against %d, %d, %s: exact difference %.6f; independent %.4f [%.4f, %.4f] (%.0f degrees of "
                    "freedom), common %.4f [%.4f, %.4f]; correlation %.3f (reference %.2f), ratio %.2f (reference %.1f)\n",
                    r.firstService, r.firstInterval, r.secondService, r.secondInterval, a.name, *a.d.exact,
                    a.d.independent.difference, a.d.independent.low, a.d.independent.high, a.d.independent.freedom,
                    a.d.common->difference, a.d.common->low, a.d.common->high, *a.d.correlation, a.correlation,
                    *a.d.WidthRatio(), a.ratio);
        EXPECT_DOUBLE_EQ(*a.d.exact, a.exact);
        EXPECT_NEAR(*a.d.correlation, a.correlation, 0.01);
        EXPECT_NEAR(*a.d.WidthRatio(), a.ratio, 0.1 * a.ratio);
        // Welch's freedom for two series of 20 000: between the larger n − 1 and the sum.
        EXPECT_GE(a.d.independent.freedom, 19'999);
        EXPECT_LE(a.d.independent.freedom, 39'998);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, SeriesComparisonReferenceTest, testing::ValuesIn(References));

// How often the intervals contain the exact difference. The paired interval is a t interval
// of K differences: 95 % for normal ones. Welch's is not exactly 95 % even for normal
// averages: its degrees of freedom are an estimate, fewer than the two samples hold, and it
// covers a little more, by how much depending on K and on the ratio of the two variances
// (reference, by integration over the two sample variances): with 5 runs 95.4 % for
// variances 2 to 1, with 10 runs 95.1 %. Each share must lie within 1.5 percentage points of
// its rate over 10 000 comparisons. Both averages, both intervals, hold so at two pairs,
// 10, 10 against 11, 10 and the same step at twice the scale, 20, 20 against 22, 20; at the
// other two pairs only one average does, whose differences are near enough to normal at
// this K. A skewed one is in the test below.
struct CheckCell
{
    std::int32_t firstService, firstInterval, secondService, secondInterval;
    bool idle;
    std::int64_t runs;
    double welchRate;  // %
    bool paired;       // whether the paired interval is held to 95 % too
};

const CheckCell CheckCells[] = {
    {10, 10, 11, 10, false, 10, 95.0909, true},  {10, 10, 11, 10, true, 10, 95.0782, true},
    {20, 20, 22, 20, false, 10, 95.0920, true},  {20, 20, 22, 20, true, 10, 95.0761, true},
    {6, 5, 7, 5, false, 10, 95.1235, true},      {5, 6, 5, 7, true, 10, 95.1316, true},
    {10, 10, 11, 10, false, 5, 95.4265, false},
};

class SeriesComparisonCheckTest : public testing::TestWithParam<CheckCell>
{
};

TEST_P(SeriesComparisonCheckTest, IntervalsCoverAtTheirRate)
{
    const CheckCell &c = GetParam();
    const TComparisonCheckFigures f = RunComparisonCheck(c.firstService, c.firstInterval, c.secondService,
                                                         c.secondInterval, 2027, c.runs, Comparisons);
    const TDifferenceCoverage &coverage = c.idle ? f.idle : f.queue;
    for (const TCoverage *share : {&coverage.independent, &coverage.common}) {
        ASSERT_EQ(share->series, Comparisons);
        EXPECT_EQ(share->covered + share->below + share->above + share->agreed, Comparisons);
    }
    std::printf("%d, %d against %d, %d, %s, %d runs, %lld comparisons: independent %.2f %% (%.2f … %.2f; rate %.2f %%), "
                "common %.2f %% (%.2f … %.2f); misses below/above %lld/%lld and %lld/%lld\n",
                c.firstService, c.firstInterval, c.secondService, c.secondInterval, c.idle ? "idle" : "wait",
                static_cast<int>(c.runs), static_cast<long long>(Comparisons), 100 * coverage.independent.Share(),
                100 * coverage.independent.ShareLow(), 100 * coverage.independent.ShareHigh(), c.welchRate,
                100 * coverage.common.Share(), 100 * coverage.common.ShareLow(), 100 * coverage.common.ShareHigh(),
                static_cast<long long>(coverage.independent.below), static_cast<long long>(coverage.independent.above),
                static_cast<long long>(coverage.common.below), static_cast<long long>(coverage.common.above));
    EXPECT_NEAR(100 * coverage.independent.Share(), c.welchRate, Allowance);
    if (c.paired) {
        EXPECT_NEAR(100 * coverage.common.Share(), 95, Allowance);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, SeriesComparisonCheckTest, testing::ValuesIn(CheckCells));

// A skewed paired difference misses on one side: the idle time at 6, 5 against 7, 5 is
// mostly 0 at both, and its paired differences, mostly 0 too, are now and then far below;
// with 10 runs their interval lies wholly above the exact difference in about 13 % of the
// comparisons (1342 of 10 000 here) and below it in about 0.1 %. Welch's, of two skewed
// averages whose tails partly cancel, covers near its rate.
TEST(SeriesComparisonCheckTest, SkewedPairedDifferenceMissesOnOneSide)
{
    const TComparisonCheckFigures f = RunComparisonCheck(6, 5, 7, 5, 2027, 10, Comparisons);
    const TCoverage &common = f.idle.common;
    const double above = 100.0 * static_cast<double>(common.above) / static_cast<double>(common.Checked());
    const double below = 100.0 * static_cast<double>(common.below) / static_cast<double>(common.Checked());
    EXPECT_NEAR(above, 13.4, Allowance);
    EXPECT_LT(below, 0.5);
    EXPECT_LT(100 * common.Share(), 90);
    EXPECT_GT(100 * f.idle.independent.Share(), 93);
}

// Each comparison of a check is the comparison «Сравнить» makes from its two seeds, the
// next two readings of the check's own source; and each is scored by where its intervals
// lie, here in a check of one comparison.
TEST(SeriesComparisonCheckTest, EachComparisonIsTheOneItsSeedsMake)
{
    const TComparisonCheckFigures check = RunComparisonCheck(10, 10, 12, 10, 99, 5, 150);
    ASSERT_EQ(check.kept.size(), KeptIntervals);
    TSeriesSource seeds(99);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TCheckedComparison &kept = check.kept[i];
        ASSERT_EQ(kept.firstSeed, seeds.NextReading());
        ASSERT_EQ(kept.secondSeed, seeds.NextReading());
        const TSeriesComparisonFigures f =
            RunSeriesComparison({10, 10, kept.firstSeed}, {12, 10, kept.secondSeed}, 5, true);
        EXPECT_EQ(kept.queueIndependent.low, f.queue.independent.low);
        EXPECT_EQ(kept.queueCommon.high, f.queue.common->high);
        EXPECT_EQ(kept.idleIndependent.freedom, f.idle.independent.freedom);
        EXPECT_EQ(kept.idleCommon.low, f.idle.common->low);
    }
    const TSeriesComparisonFigures f =
        RunSeriesComparison({10, 10, check.kept[0].firstSeed}, {12, 10, check.kept[0].secondSeed}, 5, true);
    const TComparisonCheckFigures one = RunComparisonCheck(10, 10, 12, 10, 99, 5, 1);
    EXPECT_EQ(one.exactQueue, *f.queue.exact);
    EXPECT_EQ(one.exactIdle, *f.idle.exact);
    const std::pair<const TCoverage &, const TDifferenceInterval &> scored[] = {
        {one.queue.independent, f.queue.independent}, {one.queue.common, *f.queue.common},
        {one.idle.independent, f.idle.independent}, {one.idle.common, *f.idle.common}};
    for (std::size_t i = 0; i < std::size(scored); ++i) {
        const auto &[coverage, interval] = scored[i];
        const double exact = i < 2 ? *f.queue.exact : *f.idle.exact;
        EXPECT_EQ(coverage.series, 1) << i;
        EXPECT_EQ(coverage.covered, interval.Covers(exact) ? 1 : 0) << i;
        EXPECT_EQ(coverage.below, interval.high < exact ? 1 : 0) << i;
        EXPECT_EQ(coverage.above, interval.low > exact ? 1 : 0) << i;
    }
}

// The same check made whole or in pieces.
TEST(SeriesComparisonCheckTest, PiecesMakeTheSameCheck)
{
    const TComparisonCheckFigures whole = RunComparisonCheck(6, 5, 7, 5, 42, 5, 300);
    TComparisonCheck check(6, 5, 7, 5, 42, 5, 300);
    double done = 0;
    while (!check.Advance(7)) {
        EXPECT_GE(check.Done(), done);
        done = check.Done();
    }
    EXPECT_EQ(check.Done(), 1);
    const TComparisonCheckFigures pieces = check.Figures();
    EXPECT_EQ(pieces.queue.common.covered, whole.queue.common.covered);
    EXPECT_EQ(pieces.idle.independent.below, whole.idle.independent.below);
    EXPECT_EQ(pieces.idle.common.agreed, whole.idle.common.agreed);
}

// Bounds without an exact expectation give a check of no comparisons, done at once.
TEST(SeriesComparisonCheckTest, NothingToCheckAgainst)
{
    const TComparisonCheckFigures f = RunComparisonCheck(LargestExactService + 1, 10, 10, 10, 1, 5, 100);
    EXPECT_EQ(f.queue.independent.series, 0);
    EXPECT_EQ(f.idle.common.series, 0);
}

// The dependence with common random numbers: each point is the series of its bounds on the
// dependence's seed, so every point's run k draws the same numbers; each run's wait then
// grows with the service bound and its idle time shrinks, so the means never step the wrong
// way, and their departures from the exact values move together from point to point instead
// of jumping by each point's own noise.
TEST(SeriesComparisonTest, CommonNumbersMakeTheDependenceSmooth)
{
    const std::vector<TDependencePoint> common = RunDependence(10, 20, 200, 7, true);
    ASSERT_EQ(common.size(), std::size_t{20});
    for (const TDependencePoint &p : {common[0], common[9], common[19]}) {
        const TSeriesFigures alone = RunSeries(p.maxService, 10, 7, 200);
        EXPECT_EQ(p.queue.mean, alone.queue.mean) << p.maxService;
        EXPECT_EQ(p.idle.deviation, alone.idle.deviation) << p.maxService;
    }
    const auto roughness = [](const std::vector<TDependencePoint> &points, bool idle) {
        double sum = 0;
        for (std::size_t k = 1; k < points.size(); ++k) {
            const auto departure = [idle](const TDependencePoint &p) {
                return idle ? p.idle.mean - p.exact->avgIdle : p.queue.mean - p.exact->avgQueue;
            };
            sum += std::pow(departure(points[k]) - departure(points[k - 1]), 2);
        }
        return sum;
    };
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const std::vector<TDependencePoint> own = RunDependence(10, 20, 200, seed, false);
        const std::vector<TDependencePoint> shared = RunDependence(10, 20, 200, seed, true);
        for (std::size_t k = 1; k < shared.size(); ++k) {
            EXPECT_GE(shared[k].queue.mean, shared[k - 1].queue.mean) << k;
            EXPECT_LE(shared[k].idle.mean, shared[k - 1].idle.mean) << k;
        }
        // A hundred times smoother here; a tenth is far from the noise of three seeds.
        EXPECT_LT(roughness(shared, false), roughness(own, false) / 10);
        EXPECT_LT(roughness(shared, true), roughness(own, true) / 10);
    }
    // The dependence without the option is as it was: its points follow one another on one
    // source, so no point is the series of its seed.
    const std::vector<TDependencePoint> own = RunDependence(10, 20, 200, 7, false);
    EXPECT_EQ(own[0].queue.mean, common[0].queue.mean);
    EXPECT_NE(own[9].queue.mean, common[9].queue.mean);
}

// The same seed gives the same bits on every platform: a comparison's intervals, its
// correlation and a check's counts, as this program found them on Linux (hexadecimal
// doubles), and as it must find them under Wine and in node.
std::string HexFloat(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// Written by this test on Linux; the Windows and browser builds must print the same.
constexpr const char *StoredBits =
    "402d466666666664 405467ef5eb713a4 40227f210ce229ce 403406d5dff5517d 4023373f0c075710 4029e37dd2f9cc36 3fef252adfc840f0 4027133e461c56dc \n"
    "bfd281b4e81b4e82 404f93313f02ddd4 bfd9b491f831cca0 bfc69dafb009a0c7 bfccd25a03ca4396 bfc265664507164c 3fee6176da83fab3 bfc58b6cfc598535 \n"
    "192 4 4 186 4 10 191 2 7 187 0 13 \n"
    "40186dafb1378a64 4038d95cc35e3b6c 4011fefad38970be bfc2874278e768e0 \n"
    "4017fca095ae59d1 4042196c9f8d8511 4018aeeb8518410a 3fa81f1bb37ba4b4 \n"
    "4013a248f4492818 4042a50ebbff77c4 4011ef7dc9e04d61 bfb9ce45a2d19e30 \n"
    "401f5d25538ca825 4037083853fb8ab5 401d7634b1425f1a 3fcc5e88c3124677 \n"
    "401db7731597a6cb 40449c0462a8f36e 4011ab60fd3911a9 3fd8a9967cd333d4 ";

TEST(SeriesComparisonTest, SameSeedSameBitsEverywhere)
{
    const TSeriesComparisonFigures f = RunSeriesComparison({10, 10, 2027}, {11, 10, 2028}, 50, true);
    std::string text;
    for (const TAverageDifference *d : {&f.queue, &f.idle}) {
        for (double v : {d->independent.difference, d->independent.freedom, d->independent.low, d->independent.high,
                         d->common->low, d->common->high, *d->correlation, *d->exact})
            text += HexFloat(v) + ' ';
        text += '\n';
    }
    const TComparisonCheckFigures c = RunComparisonCheck(10, 10, 11, 10, 2027, 5, 200);
    for (const TCoverage *share : {&c.queue.independent, &c.queue.common, &c.idle.independent, &c.idle.common})
        text += std::to_string(share->covered) + ' ' + std::to_string(share->below) + ' ' + std::to_string(share->above) + ' ';
    // Welch's quantile at five comparisons' fractional degrees of freedom.
    for (std::size_t i = 0; i < 5; ++i) {
        text += '\n';
        for (const TDifferenceInterval *d : {&c.kept[i].queueIndependent, &c.kept[i].idleIndependent})
            text += HexFloat(d->freedom) + ' ' + HexFloat(d->high) + ' ';
    }
    std::printf("%s\n", text.c_str());
    EXPECT_EQ(text, StoredBits);
}

} // namespace
