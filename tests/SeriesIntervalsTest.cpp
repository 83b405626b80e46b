// SPDX-License-Identifier: GPL-3.0-or-later
#include "Distributions.h"
#include "IntervalCheck.h"
#include "IntervalComparison.h"
#include "ResampleSource.h"
#include "RunsNeeded.h"
#include "SeriesIntervals.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The values below marked "reference" were worked out apart from the program, from the
// definitions, with Python's standard library alone: tests/reference/series_intervals.py,
// whose output is pasted here.

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// Within a few units in the ninth digit and `more`, or the same infinity.
void ExpectClose(double found, double expected, double more, const char *what)
{
    if (std::isinf(expected))
        EXPECT_EQ(found, expected) << what;
    else
        EXPECT_NEAR(found, expected, 1e-9 * std::max(1.0, std::fabs(expected)) + more) << what;
}

// PCG32's own published output for state 42 and stream 54, and the indices a series' resamples
// draw from seed 7 (reference): the generator and its mapping to an index are the same bits on
// every platform.
TEST(ResampleSourceTest, GivesPcg32sOutputAndItsIndices)
{
    TResampleSource published(42, 54);
    for (std::uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
        EXPECT_EQ(published.Next(), expected);
    TResampleSource five = TResampleSource::ForSeries(7);
    for (std::uint32_t expected : {1u, 3u, 4u, 3u, 4u, 0u, 1u, 1u, 3u, 0u, 1u, 3u})
        EXPECT_EQ(five.Below(5), expected);
    // A range near 2^32, where the multiply-and-shift must reject some draws to stay even.
    TResampleSource wide = TResampleSource::ForSeries(7);
    for (std::uint32_t expected : {827728066u, 2242421939u, 2981250107u, 2145071365u, 957304068u, 2224084097u})
        EXPECT_EQ(wide.Below(3'000'000'000u), expected);
}

// Each index is equally likely: 60 000 draws below 6 fall about 10 000 into each.
TEST(ResampleSourceTest, IndicesAreEven)
{
    TResampleSource source = TResampleSource::ForSeries(2026);
    std::vector<int> counts(6);
    for (int i = 0; i < 60'000; ++i)
        ++counts[source.Below(6)];
    // 10 000 ± 4.4 standard deviations (91 each).
    for (int count : counts)
        EXPECT_NEAR(count, 10'000, 400);
    EXPECT_EQ(TResampleSource::ForSeries(3).Below(1), 0u);
}

// The quantile rule: the order statistic at p(B + 1), linear between neighbours, the
// extremes beyond, an infinite neighbour winning.
struct QuantileCase { std::vector<double> values; double p, expected; };

TEST(QuantileTest, OrderStatisticAtPTimesCountPlusOne)
{
    std::vector<double> thousand;
    for (int i = 999; i >= 1; --i)
        thousand.push_back(i);
    const QuantileCase cases[] = {
        {thousand, 0.025, 25},   {thousand, 0.975, 975}, {thousand, 0.5, 500},
        {{3, 1, 2}, 0.5, 2},     {{4, 1, 3, 2}, 0.5, 2.5}, {{1, 2, 3, 4}, 0.3, 1.5},
        {{1, 2}, 0.1, 1},        {{1, 2}, 0.9, 2},       {{-Inf, -Inf, 1, 2}, 0.3, -Inf},
        {{-Inf, 1, 2, 3}, 0.3, -Inf}, {{1, 2, 3, Inf}, 0.7, Inf}, {{1, 2, Inf, Inf}, 0.9, Inf},
        {{5, 5, 5, 7}, 0.5, 5},
    };
    for (QuantileCase c : cases) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " of " << c.values.size());
        EXPECT_EQ(Quantile(c.values, c.p), c.expected);
    }
}

// The four intervals of small series against the reference, each sample's ends in the order
// t, Johnson, BCa, bootstrap-t. Together the cases reach: a strong right skew, where
// Johnson's centre moves right and BCa's interval lies within the runs; a figure mostly 0,
// whose resamples of all zeros give t* = −∞ and the bootstrap-t an upper end of +∞; two runs,
// whose three distinct resamples make BCa's interval the runs' range and both bootstrap-t
// ends infinite; a symmetric series, where Johnson's centre is the mean. Both samples of a
// case share the resamples' indices.
struct IntervalCase
{
    const char *name;
    std::uint32_t seed;
    int resamples;
    std::vector<std::vector<std::int64_t>> sums;
    std::vector<std::array<TInterval, IntervalMethodCount>> expected;
};

const IntervalCase IntervalCases[] = {
    {"a skewed wait of five runs", 7, 999, {{130, 25, 410, 77, 1000}, {0, 0, 0, 0, 72}},
     {{{{-2.4031066663317944, 11.525328888554016}, {-2.2601191318336227, 11.668316423052188},
        {1.5611111111111111, 11.325}, {-0.6077150751252391, 46.99023783753361}}},
      {{{-0.3552890210395581, 0.7552890210395582}, {-0.3392890210395581, 0.7712890210395582}, {0.0, 0.8},
        {-0.12659863237109048, Inf}}}}},
    {"two runs: three distinct resamples", 3, 199, {{144, 0}, {10, 20}},
     {{{{-11.706204736174659, 13.706204736174659}, {-11.706204736174659, 13.706204736174659}, {0.0, 2.0}, {-Inf, Inf}}},
      {{{-0.6740419955676845, 1.0907086622343511}, {-0.6740419955676845, 1.0907086622343511},
        {0.1388888888888889, 0.2777777777777778}, {-Inf, Inf}}}}},
    {"ten runs, one far out", 4, 999,
     {{500, 510, 490, 700, 505, 495, 520, 480, 800, 515}, {3, 0, 0, 1, 0, 2, 0, 0, 9, 0}},
     {{{{6.5878297492034035, 8.731614695241042}, {6.622540943446977, 8.766325889484616},
        {6.986111111111111, 9.08530969896222}, {6.917273534024765, 14.841290341671957}}},
      {{{-0.0073659470863613845, 0.049032613753028045}, {-0.006202153982913107, 0.050196406856476326},
        {0.005555555555555556, 0.06710291044513797}, {0.001996369393678671, 0.11876160856550053}}}}},
    {"seven runs, symmetric", 11, 1999, {{10, 20, 30, 40, 50, 60, 70}, {7, 7, 7, 8, 9, 9, 9}},
     {{{{0.27807011662619463, 0.8330409944849165}, {0.27807011662619463, 0.8330409944849165},
        {0.35714285714285715, 0.753968253968254}, {0.21812589254908, 0.8390613128221271}}},
      {{{0.09826603127336055, 0.12395619094886166}, {0.09826603127336055, 0.12395619094886166},
        {0.10119047619047619, 0.12103174603174603}, {0.09798734468717961, 0.1242348775350426}}}}},
};

// Two runs a minute apart: the resample of the larger twice is a minute above the sum, so
// its t* is +∞ as the other's is −∞, and with a quarter of the resamples at each the
// bootstrap-t has no finite end.
TEST(SeriesIntervalsTest, TwoRunsAMinuteApartLeaveTheBootstrapTUnbounded)
{
    TResampleSource source = TResampleSource::ForSeries(3);
    const TFourIntervals f = SeriesIntervals({{144, 145}}, AveragedCount, 199, source)[0];
    EXPECT_EQ(f[TIntervalMethod::BootstrapT].low, -Inf);
    EXPECT_EQ(f[TIntervalMethod::BootstrapT].high, Inf);
}

TEST(SeriesIntervalsTest, SmallSeriesAgainstTheReference)
{
    const char *names[] = {"t", "Johnson", "BCa", "bootstrap-t"};
    for (const IntervalCase &c : IntervalCases) {
        SCOPED_TRACE(c.name);
        TResampleSource source = TResampleSource::ForSeries(c.seed);
        const std::vector<TFourIntervals> found = SeriesIntervals(c.sums, AveragedCount, c.resamples, source);
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t j = 0; j < found.size(); ++j) {
            EXPECT_FALSE(found[j].agrees);
            for (std::size_t m = 0; m < IntervalMethodCount; ++m) {
                SCOPED_TRACE(testing::Message() << "sample " << j + 1 << ", " << names[m]);
                // The program's t quantile up to 30 degrees of freedom has six decimals: an
                // end of t's or Johnson's half width t · s / √n may be 5e-7 · s / √n off,
                // below 2e-7 of the width as t is 2 and more.
                const TInterval &e = c.expected[j][m];
                const double table = m <= 1 ? 2e-7 * e.Width() : 0;
                ExpectClose(found[j].of[m].low, e.low, table, "low");
                ExpectClose(found[j].of[m].high, e.high, table, "high");
            }
        }
    }
}

// The t interval is the one a series shows for the same runs, to the bit; a series whose runs
// all agree has none; the resamples are clamped to 199..9999.
TEST(SeriesIntervalsTest, TIsTheSeriesOwnAndAgreeingRunsHaveNone)
{
    const std::vector<std::int64_t> sums = {500, 510, 490, 700, 505};
    TSample sample;
    for (std::int64_t s : sums)
        sample.Add(static_cast<double>(s) / AveragedCount);
    const TSampleStatistics statistics = sample.Statistics();
    TResampleSource source = TResampleSource::ForSeries(1);
    const TFourIntervals f = SeriesIntervals({sums, {5, 5, 5, 5, 5}}, AveragedCount, 199, source)[0];
    EXPECT_EQ(f[TIntervalMethod::Student].high, statistics.high);
    EXPECT_EQ(f.mean, statistics.mean);
    ASSERT_FALSE(statistics.lowCut);
    EXPECT_EQ(f[TIntervalMethod::Student].low, statistics.low);

    TResampleSource again = TResampleSource::ForSeries(1);
    const TFourIntervals agreeing = SeriesIntervals({sums, {5, 5, 5, 5, 5}}, AveragedCount, 199, again)[1];
    EXPECT_TRUE(agreeing.agrees);
    for (const TInterval &i : agreeing.of) {
        EXPECT_EQ(i.low, 5.0 / AveragedCount);
        EXPECT_EQ(i.high, 5.0 / AveragedCount);
    }
    // Fewer resamples than 199 are 199: the same intervals.
    TResampleSource few = TResampleSource::ForSeries(7), clamped = TResampleSource::ForSeries(7);
    const TFourIntervals a = SeriesIntervals({sums}, AveragedCount, 5, few)[0];
    const TFourIntervals b = SeriesIntervals({sums}, AveragedCount, FewestResamples, clamped)[0];
    EXPECT_EQ(a[TIntervalMethod::Bca].low, b[TIntervalMethod::Bca].low);
    EXPECT_EQ(a[TIntervalMethod::BootstrapT].high, b[TIntervalMethod::BootstrapT].high);
}

// The quantiles: the program's t table and expansion against Boost.Math and the reference,
// χ² and the normal against the reference.
TEST(DistributionsTest, QuantilesAgainstBoostAndTheReference)
{
    const std::pair<std::int64_t, double> t[] = {
        {1, 12.706204736174659}, {4, 2.7764451051977908},  {9, 2.2621571627982027},  {29, 2.0452296421327016},
        {30, 2.042272456301233}, {31, 2.0395134463964064}, {49, 2.0095752371292352}, {99, 1.9842169515864239},
        {199, 1.9719565442517428}, {1000, 1.9623390808264358}};
    for (auto [freedom, expected] : t) {
        SCOPED_TRACE(testing::Message() << freedom << " degrees of freedom");
        const double boost = boost::math::quantile(boost::math::students_t(static_cast<double>(freedom)), 0.975);
        EXPECT_NEAR(boost, expected, 1e-9);
        // The table has six decimals; the expansion is within 3e-8.
        EXPECT_NEAR(StudentQuantile975(freedom), boost, freedom <= 30 ? 5e-7 : 3e-8);
    }
    // Every entry of the table and the expansion beyond it, not just the rows above.
    for (std::int64_t freedom = 1; freedom <= 400; ++freedom) {
        const double boost = boost::math::quantile(boost::math::students_t(static_cast<double>(freedom)), 0.975);
        EXPECT_NEAR(StudentQuantile975(freedom), boost, freedom <= 30 ? 5e-7 : 3e-8) << freedom << " degrees of freedom";
    }
    const std::tuple<double, std::int64_t, double> chi[] = {
        {0.025, 1, 0.0009820691171752573}, {0.975, 1, 5.023886187314883}, {0.025, 4, 0.4844185570879299},
        {0.975, 4, 11.14328678187779},     {0.025, 9, 2.700389499980359}, {0.975, 9, 19.022767798641624},
        {0.025, 29, 16.0470716953649},     {0.975, 29, 45.722285804174504}};
    for (auto [p, freedom, expected] : chi)
        EXPECT_NEAR(ChiSquaredQuantile(p, freedom), expected, 1e-10 * expected) << p << ", " << freedom;
    EXPECT_NEAR(NormalQuantile(0.975), 1.959963984540054, 1e-15);
    EXPECT_NEAR(NormalDistribution(-1.959963984540054), 0.025, 1e-15);
}

// The model's own distribution functions against Boost.Math's, worked in long double (Boost's
// double t quantile is off by 3e-13 at some fractional freedoms), over a dense grid of
// probabilities from 1e-12 to 1 − 1e-12.
using Reference = long double;
// Where long double is a software quadruple (the browser's engine), Boost takes a hundred
// times longer: every seventh freedom there.
constexpr int FreedomStep = std::numeric_limits<Reference>::digits > 64 ? 7 : 1;

std::vector<double> Probabilities()
{
    std::vector<double> ps;
    for (int e = -48; e <= -4; ++e) {  // 10^(e/4): 1e-12 to 0.1, and their complements
        const double p = std::pow(10.0, e / 4.0);
        ps.push_back(p);
        ps.push_back(1 - p);
    }
    for (int i = 1; i < 40; ++i)
        ps.push_back(i / 40.0);
    return ps;
}

double Relative(double found, Reference expected)
{
    return static_cast<double>(std::abs((found - expected) / expected));
}

TEST(DistributionsTest, NormalAgainstBoost)
{
    const boost::math::normal_distribution<Reference> normal;
    double worstQuantile = 0, worstDistribution = 0, worstDensity = 0;
    for (double p : Probabilities()) {
        if (p == 0.5) {
            EXPECT_EQ(NormalQuantile(p), 0);
            continue;
        }
        worstQuantile = std::max(worstQuantile, Relative(NormalQuantile(p), boost::math::quantile(normal, Reference(p))));
        // The two halves are one computation: exactly opposite where 1 − p is exact.
        EXPECT_EQ(NormalQuantile(1 - p), -NormalQuantile(1 - (1 - p))) << p;
    }
    for (double x = -10; x <= 8.5; x += 1.0 / 64) {
        worstDistribution = std::max(worstDistribution, Relative(NormalDistribution(x), boost::math::cdf(normal, Reference(x))));
        worstDensity = std::max(worstDensity, Relative(NormalDensity(x), boost::math::pdf(normal, Reference(x))));
    }
    EXPECT_LT(worstQuantile, 4e-15);
    EXPECT_LT(worstDistribution, 2e-14);  // the rounding of x / √2, times x², at x = −10
    EXPECT_LT(worstDensity, 1e-14);
}

TEST(DistributionsTest, ChiSquaredAgainstBoost)
{
    const std::vector<double> ps = Probabilities();
    double worst = 0;
    for (std::int64_t freedom = 1; freedom <= 400; freedom += FreedomStep) {
        const boost::math::chi_squared_distribution<Reference> chi(static_cast<Reference>(freedom));
        for (double p : ps) {
            const double found = ChiSquaredQuantile(p, freedom);
            const double relative = Relative(found, boost::math::quantile(chi, Reference(p)));
            worst = std::max(worst, relative);
            EXPECT_LT(relative, 1e-13) << p << ", " << freedom << " degrees of freedom";
        }
    }
    RecordProperty("worst", testing::PrintToString(worst));
}

TEST(DistributionsTest, StudentAgainstBoost)
{
    std::vector<double> freedoms = {1.01, 1.5, 2.7, 3.3, 7.3, 28.9, 150.5, 1e3, 1e4, 1e5};
    for (int freedom = 1; freedom <= 200; freedom += FreedomStep)
        freedoms.push_back(freedom);
    const std::vector<double> ps = Probabilities();
    double worst = 0;
    for (double freedom : freedoms) {
        const boost::math::students_t_distribution<Reference> t(freedom);
        for (double p : ps) {
            const double found = StudentQuantile(p, freedom);
            if (p == 0.5) {
                EXPECT_EQ(found, 0);
                continue;
            }
            const double relative = Relative(found, boost::math::quantile(t, Reference(p)));
            worst = std::max(worst, relative);
            // The continued fraction's error grows with the freedom: below 1e-17 ν.
            EXPECT_LT(relative, freedom <= 1000 ? 2e-14 : 1e-17 * freedom) << p << ", " << freedom << " degrees of freedom";
            EXPECT_EQ(StudentQuantile(1 - p, freedom), -StudentQuantile(1 - (1 - p), freedom)) << p << ", " << freedom;
        }
    }
    RecordProperty("worst", testing::PrintToString(worst));
}

// Out of range: no exception, NaN or the limit.
TEST(DistributionsTest, EdgesGiveNaNOrTheLimit)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(NormalQuantile(0), -Inf);
    EXPECT_EQ(NormalQuantile(1), Inf);
    EXPECT_EQ(NormalDistribution(-Inf), 0);
    EXPECT_EQ(NormalDistribution(Inf), 1);
    EXPECT_EQ(NormalDensity(Inf), 0);
    EXPECT_EQ(StudentQuantile(0, 2.5), -Inf);
    EXPECT_EQ(StudentQuantile(1, 2.5), Inf);
    EXPECT_EQ(ChiSquaredQuantile(0, 3), 0);
    EXPECT_EQ(ChiSquaredQuantile(1, 3), Inf);
    for (double p : {-0.5, -1e-300, 1 + 1e-15, 1.5, NaN, Inf}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(std::isnan(NormalQuantile(p)));
        EXPECT_TRUE(std::isnan(StudentQuantile(p, 4)));
        EXPECT_TRUE(std::isnan(ChiSquaredQuantile(p, 4)));
    }
    EXPECT_TRUE(std::isnan(NormalDistribution(NaN)));
    EXPECT_TRUE(std::isnan(NormalDensity(NaN)));
    for (double freedom : {0.0, -1.0, NaN})
        EXPECT_TRUE(std::isnan(StudentQuantile(0.975, freedom))) << freedom;
    EXPECT_TRUE(std::isnan(ChiSquaredQuantile(0.5, 0)));
    EXPECT_TRUE(std::isnan(ChiSquaredQuantile(0.5, -3)));
}

// The pooled skewness and its delta-method error, and the Edgeworth prediction (reference).
TEST(IntervalComparisonTest, SkewnessAndEdgeworthAgainstTheReference)
{
    TPooledMoments moments(3.0);  // a centre off the mean, as the exact value is
    for (std::int64_t s : {130, 25, 410, 77, 1000, 0, 0, 0, 72, 500, 510, 490, 700, 505, 495, 520, 480, 800, 515})
        moments.Add(static_cast<double>(s) / 72);
    const TPooledSkewness p = moments.Skewness();
    EXPECT_EQ(p.runs, 19);
    EXPECT_NEAR(p.skewness, 0.17899529381330162, 1e-12);
    EXPECT_NEAR(p.error, 0.3683667385135041, 1e-12);
    EXPECT_EQ(TPooledMoments().Skewness().skewness, 0);

    const std::tuple<double, std::int64_t, double, double> edgeworth[] = {
        {1.953, 5, 0.09887194844531391, -0.048871948445313916},
        {-0.5, 30, 0.017279033111614432, 0.03272096688838557},
        {2.65, 30, 0.06592112450844351, -0.015921124508443504}};
    for (auto [skewness, runs, below, above] : edgeworth) {
        const TEdgeworthMisses e = EdgeworthMisses(skewness, runs);
        EXPECT_NEAR(e.below, below, 1e-15);
        EXPECT_NEAR(e.above, above, 1e-15);
    }
}

// The comparison's series are the check's: its t interval's counts are the check's for the
// same seed, series by series; Johnson's width is the t interval's; every series is counted
// once for each method; and the pooled skewness is that of all the runs, gathered apart.
TEST(IntervalComparisonTest, SeriesAreTheChecksAndEveryOneIsCounted)
{
    struct Case { std::int32_t service, interval; std::uint32_t seed; std::int64_t runs, series; };
    for (Case c : {Case{6, 5, 9, 2, 400}, Case{10, 10, 2026, 5, 300}, Case{3, 10, 5, 12, 100}}) {
        SCOPED_TRACE(testing::Message() << c.service << ", " << c.interval << ", " << c.runs << " runs");
        const TIntervalComparisonFigures f = RunIntervalComparison(c.service, c.interval, c.seed, c.runs, c.series, 199);
        const TIntervalCheckFigures check = RunIntervalCheck(c.service, c.interval, c.seed, c.runs, c.series);
        EXPECT_EQ(f.exact.avgQueue, check.exact.avgQueue);
        const std::pair<const TAverageComparison *, const TCoverage *> pairs[] = {{&f.queue, &check.queue},
                                                                                  {&f.idle, &check.idle}};
        TSample all[2];
        TSeriesSource seeds(c.seed);
        for (std::int64_t s = 0; s < c.series; ++s) {
            TSeriesSource clock(seeds.NextReading());
            TRandomSource source([&clock] { return clock.NextReading(); });
            for (std::int64_t r = 0; r < c.runs; ++r) {
                const TSimulationResult run = RunSimulation(c.service, c.interval, source);
                all[0].Add(static_cast<double>(run.queueSum) / AveragedCount);
                all[1].Add(static_cast<double>(run.idleSum) / AveragedCount);
            }
        }
        for (std::size_t a = 0; a < 2; ++a) {
            const TAverageComparison &average = *pairs[a].first;
            const TCoverage &t = average[TIntervalMethod::Student].coverage, &expected = *pairs[a].second;
            EXPECT_EQ(t.covered, expected.covered);
            EXPECT_EQ(t.below, expected.below);
            EXPECT_EQ(t.above, expected.above);
            EXPECT_EQ(t.agreed, expected.agreed);
            for (TIntervalMethod m : IntervalMethods) {
                const TCoverage &cm = average[m].coverage;
                EXPECT_EQ(cm.series, c.series);
                EXPECT_EQ(cm.agreed, expected.agreed);
                EXPECT_EQ(cm.covered + cm.below + cm.above, cm.Checked());
            }
            EXPECT_EQ(average[TIntervalMethod::Student].medianWidthRatio, 1);
            EXPECT_NEAR(average[TIntervalMethod::Johnson].medianWidthRatio, 1, 1e-12);
            EXPECT_EQ(average.skewness.runs, c.series * c.runs);
            ASSERT_TRUE(all[a].Statistics().skewness.has_value() || expected.agreed == c.series);
            if (all[a].Statistics().skewness) {
                EXPECT_NEAR(average.skewness.skewness, *all[a].Statistics().skewness, 1e-9);
            }
            const TEdgeworthMisses e = EdgeworthMisses(average.skewness.skewness, c.runs);
            EXPECT_EQ(average.predicted.below, e.below);
        }
    }
}

// Made whole or series by series, the same figures; another seed, others; without an exact
// value, no series at all.
TEST(IntervalComparisonTest, RepeatableFromItsSeedInPieces)
{
    const TIntervalComparisonFigures whole = RunIntervalComparison(12, 10, 77, 5, 60, 199);
    TIntervalComparison pieces(12, 10, 77, 5, 60, 199);
    double done = 0;
    int steps = 0;
    while (!pieces.Advance(7)) {
        EXPECT_GT(pieces.Done(), done);
        done = pieces.Done();
        ++steps;
    }
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(pieces.Done(), 1);
    const TIntervalComparisonFigures f = pieces.Figures();
    for (TIntervalMethod m : IntervalMethods) {
        EXPECT_EQ(f.idle[m].coverage.covered, whole.idle[m].coverage.covered);
        EXPECT_EQ(f.queue[m].coverage.below, whole.queue[m].coverage.below);
        EXPECT_EQ(f.idle[m].medianWidthRatio, whole.idle[m].medianWidthRatio);
    }
    EXPECT_EQ(f.queue.skewness.error, whole.queue.skewness.error);
    const TIntervalComparisonFigures other = RunIntervalComparison(12, 10, 78, 5, 60, 199);
    EXPECT_NE(other.idle[TIntervalMethod::Bca].medianWidthRatio, whole.idle[TIntervalMethod::Bca].medianWidthRatio);

    TIntervalComparison none(std::numeric_limits<std::int32_t>::max(), 10, 1, 5, 100);
    EXPECT_TRUE(none.Advance(1));
    EXPECT_EQ(none.Figures().queue[TIntervalMethod::Bca].coverage.series, 0);
    EXPECT_EQ(none.Done(), 1);
}

// Counts below their least are held at it: one series at least, two runs, the fewest resamples.
TEST(IntervalComparisonTest, CountsBelowTheirLeastAreHeldAtIt)
{
    const TIntervalComparisonFigures f = RunIntervalComparison(10, 10, 5, 1, 0, 5);
    EXPECT_EQ(f.runsPerSeries, FewestSeriesRuns);
    EXPECT_EQ(f.resamples, FewestResamples);
    EXPECT_EQ(f.queue[TIntervalMethod::Student].coverage.series, 1);
    EXPECT_EQ(f.idle[TIntervalMethod::Bca].coverage.series, 1);
}

// The curve: one comparison for each n of CurveRuns, each with the same seed and series
// count, the very comparison made alone; its share of the work grows with the runs made.
TEST(IntervalComparisonTest, CurveIsTheComparisonAtEachN)
{
    TIntervalCurve curve(6, 5, 31, 20, 199);
    double done = 0;
    while (!curve.Advance(3)) {
        EXPECT_GE(curve.Done(), done);
        done = curve.Done();
    }
    EXPECT_EQ(curve.Done(), 1);
    ASSERT_EQ(curve.Points().size(), CurveRuns.size());
    for (std::size_t i : {std::size_t{0}, std::size_t{4}, CurveRuns.size() - 1}) {
        const TIntervalComparisonFigures alone = RunIntervalComparison(6, 5, 31, CurveRuns[i], 20, 199);
        const TIntervalComparisonFigures &point = curve.Points()[i];
        EXPECT_EQ(point.runsPerSeries, CurveRuns[i]);
        EXPECT_EQ(point.idle[TIntervalMethod::BootstrapT].coverage.covered, alone.idle[TIntervalMethod::BootstrapT].coverage.covered);
        EXPECT_EQ(point.idle[TIntervalMethod::Bca].medianWidthRatio, alone.idle[TIntervalMethod::Bca].medianWidthRatio);
        EXPECT_EQ(point.queue.skewness.skewness, alone.queue.skewness.skewness);
    }
}

// The same seed gives the same bits on every platform: figures of a small comparison, the
// intervals of a hand-made series and a Stein check, as this program found them on Linux
// (written as hexadecimal doubles), and as it must find them under Wine and in node.
TEST(IntervalComparisonTest, SameBitsOnEveryPlatform)
{
    const TIntervalComparisonFigures f = RunIntervalComparison(10, 10, 2026, 5, 50, 199);
    const double queueRatios[] = {0x1p+0, 0x1p+0, 0x1.4df149d07697ep-1, 0x1.80f2e8b56b01p+0};
    const double idleRatios[] = {0x1p+0, 0x1p+0, 0x1.52d54ad9293e4p-1, 0x1.5c76e7cecfe3p+0};
    for (std::size_t m = 0; m < IntervalMethodCount; ++m) {
        EXPECT_EQ(f.queue.methods[m].medianWidthRatio, queueRatios[m]) << m;
        EXPECT_EQ(f.idle.methods[m].medianWidthRatio, idleRatios[m]) << m;
    }
    EXPECT_EQ(f.queue.skewness.skewness, 0x1.84ea9cbf54ee6p+0);
    EXPECT_EQ(f.queue.skewness.error, 0x1.a6ef003ab4f77p-3);
    EXPECT_EQ(f.idle.skewness.skewness, 0x1.b1ffeeafa48b2p-1);
    EXPECT_EQ(f.idle.skewness.error, 0x1.df5eb773ddaebp-4);
    EXPECT_EQ(f.queue[TIntervalMethod::Bca].coverage.covered, 41);
    EXPECT_EQ(f.queue[TIntervalMethod::Bca].coverage.above, 1);
    EXPECT_EQ(f.idle[TIntervalMethod::Bca].coverage.above, 5);
    EXPECT_EQ(f.idle[TIntervalMethod::BootstrapT].coverage.covered, 48);

    TResampleSource source = TResampleSource::ForSeries(7);
    const std::vector<TFourIntervals> s = SeriesIntervals({{130, 25, 410, 77, 1000}, {0, 0, 0, 0, 72}}, AveragedCount, 999, source);
    EXPECT_EQ(s[0][TIntervalMethod::Johnson].low, -0x1.214b93377d03ap+1);
    EXPECT_EQ(s[0][TIntervalMethod::Bca].low, 0x1.8fa4fa4fa4fa5p+0);
    EXPECT_EQ(s[0][TIntervalMethod::Bca].high, 0x1.6a66666666666p+3);
    EXPECT_EQ(s[0][TIntervalMethod::BootstrapT].low, -0x1.37266e29e5eep-1);
    EXPECT_EQ(s[0][TIntervalMethod::BootstrapT].high, 0x1.77ec01d0bbbfdp+5);
    EXPECT_EQ(s[1][TIntervalMethod::Bca].high, 0x1.999999999999ap-1);
    EXPECT_EQ(s[1][TIntervalMethod::BootstrapT].low, -0x1.034624ce046c8p-3);

    const TSteinFigures stein = RunSteinCheck(6, 5, TAverageKind::Idle, 5, 0.02, 2026, 200);
    EXPECT_EQ(stein.coverage.covered, 180);
    EXPECT_EQ(stein.coverage.below, 14);
    EXPECT_EQ(stein.coverage.above, 6);
    EXPECT_EQ(stein.medianRuns, 0x1.9p+5);
    EXPECT_EQ(stein.runs5, 0x1.6p+3);
    EXPECT_EQ(stein.runs95, 0x1.0ecccccccccccp+8);
}

// The runs for ±h from one series' s, and their range from σ's χ² interval: at 5 runs σ
// lies within 0.599 s … 2.874 s, at 30 runs within 0.796 s … 1.344 s (reference χ²).
TEST(RunsNeededTest, RangeFromSigmasChiSquaredInterval)
{
    struct Case { std::int64_t runs; double deviation, halfWidth, low, high; };
    const Case cases[] = {
        {5, 2.0, 0.5, 2.0 * std::sqrt(4 / 11.14328678187779), 2.0 * std::sqrt(4 / 0.4844185570879299)},
        {10, 1.0, 0.5, std::sqrt(9 / 19.022767798641624), std::sqrt(9 / 2.700389499980359)},
        {30, 0.3, 0.02, 0.3 * std::sqrt(29 / 45.722285804174504), 0.3 * std::sqrt(29 / 16.0470716953649)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.runs << " runs");
        TSampleStatistics s;
        s.count = c.runs;
        s.deviation = c.deviation;
        const TRunsRange r = RunsForRange(s, c.halfWidth);
        EXPECT_NEAR(r.deviationLow, c.low, 1e-12);
        EXPECT_NEAR(r.deviationHigh, c.high, 1e-12);
        EXPECT_EQ(r.runs, s.RunsFor(c.halfWidth));
        TSampleStatistics low = s, high = s;
        low.deviation = c.low;
        high.deviation = c.high;
        EXPECT_EQ(r.fewest, low.RunsFor(c.halfWidth));
        EXPECT_EQ(r.most, high.RunsFor(c.halfWidth));
        EXPECT_LT(r.fewest, r.runs);
        EXPECT_GT(r.most, r.runs);
    }
}

// Stein's N: max(n0 + 1, ⌈(t(0.975, n0 − 1) · s0 / h)²⌉), at the edges of both.
TEST(RunsNeededTest, SteinRunsAtItsEdges)
{
    const double t9 = StudentQuantile975(9), t4 = StudentQuantile975(4);
    EXPECT_EQ(SteinRuns(10, 0, 1), 11);
    EXPECT_EQ(SteinRuns(10, 1.0, 1.0), 11);  // (2.262)² ≈ 5.1 < 11
    EXPECT_EQ(SteinRuns(10, 10.0, 1.0), static_cast<std::int64_t>(std::ceil(t9 * t9 * 100)));  // 512
    EXPECT_EQ(SteinRuns(10, 10.0, 1.0), 512);
    EXPECT_EQ(SteinRuns(5, 0.5, 0.02), static_cast<std::int64_t>(std::ceil(std::pow(t4 * 0.5 / 0.02, 2))));
    // Exactly a whole square: 3 · s0 / h = 30 with t replaced by its value gives 900 or 901
    // by rounding, never 899.
    const double s0 = 30 / t9;
    EXPECT_GE(SteinRuns(10, s0, 1.0), 900);
    EXPECT_LE(SteinRuns(10, s0, 1.0), 901);
    EXPECT_EQ(SteinRuns(2, 1e9, 1e-9), MostSeriesRuns);
}

// The check of Stein's procedure: each repetition's N is SteinRuns of its own first stage, its
// interval mean ± h of all N runs; repeatable in pieces.
TEST(RunsNeededTest, SteinCheckRepetitionsAreSeries)
{
    const TSteinFigures f = RunSteinCheck(10, 10, TAverageKind::Queue, 10, 1.0, 5, 30);
    ASSERT_EQ(f.runs.size(), 30u);
    EXPECT_EQ(f.coverage.series, 30);
    EXPECT_EQ(f.coverage.covered + f.coverage.below + f.coverage.above, 30);
    EXPECT_EQ(f.coverage.agreed, 0);
    TSeriesSource seeds(5);
    std::int64_t covered = 0;
    for (std::size_t i = 0; i < 30; ++i) {
        const std::uint32_t seed = seeds.NextReading();
        const TSeriesFigures first = RunSeries(10, 10, seed, 10);
        const std::int64_t n = SteinRuns(10, first.queue.deviation, 1.0);
        EXPECT_EQ(f.runs[i], n) << i;
        const TSeriesFigures all = RunSeries(10, 10, seed, n);
        covered += std::fabs(all.queue.mean - f.exact) <= 1.0 ? 1 : 0;
    }
    EXPECT_EQ(f.coverage.covered, covered);

    TSteinCheck pieces(10, 10, TAverageKind::Queue, 10, 1.0, 5, 30);
    double done = 0;
    while (!pieces.Advance(97)) {
        EXPECT_GE(pieces.Done(), done);
        done = pieces.Done();
    }
    EXPECT_EQ(pieces.Figures().runs, f.runs);
    EXPECT_EQ(pieces.Figures().medianRuns, f.medianRuns);

    // The idle time is the other average; n0 below 2 is 2.
    const TSteinFigures idle = RunSteinCheck(6, 5, TAverageKind::Idle, 1, 0.02, 5, 10);
    EXPECT_EQ(idle.firstStageRuns, 2);
    EXPECT_EQ(idle.exact, ExpectedAverages(6, 5)->avgIdle);
}

} // namespace
