// SPDX-License-Identifier: GPL-3.0-or-later
#include "Series.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <cmath>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>

namespace {

// The statistics of small samples, worked out by hand: mean, standard deviation with n - 1,
// the 95 % interval mean ± t(n - 1) × deviation / √n, cut at 0 where it reaches below, the
// adjusted skewness √(n(n − 1)) / (n − 2) · m3 / m2^1.5, and the runs for ±0.5 min, the
// smallest n with t(n − 1) × deviation / √n ≤ 0.5.
struct HandWorked
{
    std::vector<double> values;
    double mean, deviation, low, high;
    bool lowCut;
    std::optional<double> skewness;
    std::int64_t runsForHalfMinute;
};

const HandWorked HandWorkedSamples[] = {
    // t(7) = 2.364624; deviation √(32 / 7); m2 = 4, m3 = 42 / 8; t(72) × 2.13809 / √73 =
    // 0.4989 but t(71) × 2.13809 / √72 = 0.5024 (the normal quantile would say 71)
    {{2, 4, 4, 4, 5, 5, 7, 9}, 5, 2.1380899, 3.2125123, 6.7874877, false, 0.8184876, 73},
    // t(1) = 12.706205: two values give a wide interval, 2 − 12.7 cut at 0; no skewness
    // from two; t(33) × 1.41421 / √34 = 0.4934, t(32) × 1.41421 / √33 = 0.5015
    {{1, 3}, 2, 1.4142136, 0, 14.706205, true, std::nullopt, 34},
    // three sums divided by 72, as a series' values are; t(2) = 4.302653
    {{10.0 / 72, 150.0 / 72, 83.0 / 72}, 1.125, 0.9725198, 0, 3.5408733, true, -0.1284272, 18},
    // no spread: the interval is the value itself, two runs are the fewest, no skewness
    {{7, 7, 7}, 7, 0, 7, 7, false, std::nullopt, 2},
    // one long tail to the right: skewness √5
    {{0, 0, 0, 0, 9}, 1.8, 4.0249224, 0, 6.7976010, true, 2.2360680, 252},
};

constexpr double HandTolerance = 1e-6;
// The stored figures are doubles the same on every platform; they are written here with more
// digits than the window shows.
constexpr double TableTolerance = 1e-9;  // the tables' ten decimals

TEST(SampleTest, StatisticsAgreeWithTheHandWorkedTable)
{
    for (const HandWorked &c : HandWorkedSamples) {
        SCOPED_TRACE(testing::Message() << c.values.size() << " values, mean " << c.mean);
        TSample sample;
        for (double v : c.values)
            sample.Add(v);
        const TSampleStatistics s = sample.Statistics();
        EXPECT_EQ(s.count, static_cast<std::int64_t>(c.values.size()));
        EXPECT_NEAR(s.mean, c.mean, HandTolerance);
        EXPECT_NEAR(s.deviation, c.deviation, HandTolerance);
        EXPECT_NEAR(s.low, c.low, HandTolerance);
        EXPECT_NEAR(s.high, c.high, HandTolerance);
        EXPECT_EQ(s.lowCut, c.lowCut);
        EXPECT_EQ(s.Agrees(), c.deviation == 0);
        ASSERT_EQ(s.skewness.has_value(), c.skewness.has_value());
        if (c.skewness) {
            EXPECT_NEAR(*s.skewness, *c.skewness, HandTolerance);
        }
        EXPECT_EQ(s.least, *std::min_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(s.greatest, *std::max_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(s.RunsFor(0.5), c.runsForHalfMinute);
    }
}

// The runs a series needs for ±0.5 min, by t, from this series' spread: with its idle time's
// deviation of about 0.30 min, 2 runs would give ±2.6 min; 4 give ±0.47 min.
TEST(SampleTest, RunsNeededAreCountedByStudentsT)
{
    const struct { std::int32_t s, g; std::int64_t idleRuns; } cases[] = {{10, 10, 4}, {3, 10, 5}};
    for (const auto &c : cases) {
        const TSeriesFigures f = RunSeries(c.s, c.g, 42, 1000);
        const std::int64_t n = f.idle.RunsFor(0.5);
        EXPECT_EQ(n, c.idleRuns) << c.s << ", " << c.g;
        // The count meets the width and the one before does not.
        EXPECT_LE(StudentQuantile975(n - 1) * f.idle.deviation / std::sqrt(static_cast<double>(n)), 0.5);
        EXPECT_GT(StudentQuantile975(n - 2) * f.idle.deviation / std::sqrt(static_cast<double>(n - 1)), 0.5);
    }
}

// Times are never negative, nor is an interval's lower end: where t gives one below 0, it
// is cut there and says so; and a series whose runs all agree has the interval [mean, mean],
// not cut, at 0 too. Each row's interval is worked out by hand from the sums of its runs, as
// the series draws them: for two runs with sums a and b, mean (a + b) / 144 and half width
// t(1) · |a − b| / 144, t(1) = 12.706205.
struct Cut
{
    const char *runs;  // the runs' sums of the average
    std::int32_t maxService, maxInterval;
    std::uint32_t seed;
    std::int64_t count;
    bool idle;
    double mean, low, high;
    bool lowCut, agrees;
};

const Cut Cuts[] = {
    // 1505 / 144 ± 12.706205 · 73 / 144: well above 0
    {"716, 789", 10, 10, 5, 2, false, 10.4513888889, 4.0100488542, 16.8927289236, false, false},
    // 64 / 144 − 12.706205 · 10 / 144 = −0.438: cut
    {"27, 37", 10, 10, 5, 2, true, 0.4444444444, 0, 1.3268197917, true, false},
    // 2683 / 144 − 12.706205 · 211 / 144 = 0.0138: just above 0, not cut
    {"1236, 1447", 6, 5, 9, 2, false, 18.6319444444, 0.0138246181, 37.2500642708, false, false},
    // 1715 / 144 − 12.706205 · 135 / 144 = −0.0023: just below 0, cut
    {"925, 790", 10, 10, 9814, 2, false, 11.9097222222, 0, 23.8217894097, true, false},
    // five runs: 10 / 360 − t(4) · 0.0220 / √5 = 0.0005, t(4) = 2.776445: just above 0, not cut
    {"1, 2, 3, 4, 0", 6, 5, 4, 5, true, 0.0277777778, 0.0005105127, 0.0550450429, false, false},
    // 15 / 360 − 2.776445 · 0.0439 / √5 = −0.013: cut
    {"1, 0, 8, 2, 4", 6, 5, 1, 5, true, 0.0416666667, 0, 0.0962011969, true, false},
    // both runs idle 0 minutes: they agree, at 0, and nothing is cut
    {"0, 0", 6, 5, 6, 2, true, 0, 0, 0, false, true},
    // a service of 1 minute never lets anyone wait: every run agrees at 0
    {"0, 0, 0", 1, 10, 1, 3, false, 0, 0, 0, false, true},
};

TEST(SampleTest, IntervalsOfTimesStayAtOrAboveZero)
{
    for (const Cut &c : Cuts) {
        SCOPED_TRACE(testing::Message() << "bounds " << c.maxService << ", " << c.maxInterval << ", seed " << c.seed << ", "
                                        << (c.idle ? "idle" : "wait") << " sums " << c.runs);
        const TSeriesFigures f = RunSeries(c.maxService, c.maxInterval, c.seed, c.count);
        const TSampleStatistics &s = c.idle ? f.idle : f.queue;
        EXPECT_NEAR(s.mean, c.mean, TableTolerance);
        EXPECT_NEAR(s.low, c.low, TableTolerance);
        EXPECT_NEAR(s.high, c.high, TableTolerance);
        EXPECT_EQ(s.lowCut, c.lowCut);
        EXPECT_EQ(s.Agrees(), c.agrees);
    }
    // The agreeing idle time of 0 is no estimate of the exact one, which is above 0.
    const TSeriesFigures agreeing = RunSeries(6, 5, 6, 2);
    ASSERT_TRUE(agreeing.exact);
    EXPECT_GT(agreeing.exact->avgIdle, 0.05);
    EXPECT_FALSE(agreeing.queue.Agrees());
    // And at every seed, the lower end is never below 0, and a cut one is 0.
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const TSeriesFigures f = RunSeries(10, 10, seed, 2);
        for (const TSampleStatistics *s : {&f.queue, &f.idle}) {
            EXPECT_GE(s->low, 0) << seed;
            EXPECT_TRUE(!s->lowCut || s->low == 0) << seed;
            EXPECT_LE(s->low, s->mean) << seed;
        }
    }
}

TEST(SampleTest, StudentQuantileJoinsTheTableToTheExpansion)
{
    // Quantiles from the t distribution itself (regularised incomplete beta, 20 digits).
    const std::pair<std::int64_t, double> quantiles[] = {
        {1, 12.706205}, {30, 2.0422725}, {31, 2.0395134}, {40, 2.0210754}, {100, 1.9839715}, {1000, 1.9623391},
    };
    for (const auto &[freedom, quantile] : quantiles)
        EXPECT_NEAR(StudentQuantile975(freedom), quantile, 1e-6) << freedom << " degrees of freedom";
    // No degrees of freedom (a single run): no interval, an endless quantile.
    EXPECT_EQ(StudentQuantile975(0), std::numeric_limits<double>::infinity());
}

// Bins of round width from a tenth up, starting at a multiple of it, no more than asked for;
// each sum over 72 in the bin its exact quotient lies in.
TEST(HistogramTest, BinsAreRoundAndCountEveryAverage)
{
    struct Case
    {
        std::vector<std::int64_t> sums;
        int most;
        std::int64_t firstBin, numerator, denominator;
        std::vector<std::int64_t> counts;
    };
    const Case cases[] = {
        // 3, 4, 4 and 9 min: 31 bins of 0.2 from 3.0 to 9.2
        {{216, 288, 288, 648}, 40, 15, 2, 10, [] { std::vector<std::int64_t> c(31); c[0] = 1; c[5] = 2; c[30] = 1; return c; }()},
        // one value: one bin of a tenth
        {{360}, 40, 50, 1, 10, {1}},
        // 0, 7, 12 and 19 min in four bins: 5 min each
        {{0, 504, 864, 1368}, 4, 0, 5, 1, {1, 1, 1, 1}},
        // 71/72 lies below 1, 72/72 at it, 73/72 above: the bin ends exactly
        {{0, 1, 2, 71, 72, 73}, 40, 0, 1, 10, {3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},
        // a negative sum falls in the bin below 0
        {{-5, 5}, 40, -1, 1, 10, {1, 1}},
        // a minute's 72nd below 0 too, in bins of whole minutes: −1/72 and 18,99 min in 10 min bins
        {{-1, 1367}, 4, -1, 10, 1, {1, 0, 1}},
        // widths of whole minutes up to 10⁹
        {{72LL * 1'000'000'000, 72LL * 3'100'000'000}, 4, 1, 1'000'000'000, 1, {1, 0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sums.size() << " sums from " << c.sums.front());
        const THistogram h = MakeHistogram(c.sums, AveragedCount, c.most);
        EXPECT_EQ(h.firstBin, c.firstBin);
        EXPECT_EQ(h.numerator, c.numerator);
        EXPECT_EQ(h.denominator, c.denominator);
        EXPECT_EQ(h.counts, c.counts);
    }
}

// One table of figures for given seeds, the same in every build and on every platform: the
// series' source and the model's generator are whole-number arithmetic, and the statistics
// add the same doubles in the same order.
struct Expected
{
    std::int32_t maxService, maxInterval;
    std::uint32_t seed;
    std::int64_t runs;
    double queueMean, queueDeviation, queueLeast, queueGreatest;
    double idleMean, idleDeviation;
    std::int64_t runsForHalfMinute;
    const char *queueCounts;  // the histogram of the waits, from its first bin
    std::int64_t queueFirst, queueWidth;  // whole minutes here
    const char *idleCounts;   // the idle times', in tenths of a minute from 0
};

const Expected SeriesTable[] = {
    {10, 10, 2024, 1000, 16.1859166667, 10.2391804138, 105.0 / 72, 4561.0 / 72, 0.3436527778, 0.2913049536, 1614,
     "3 29 93 104 99 107 96 63 54 56 54 46 30 24 27 27 14 17 12 12 9 8 4 3 3 5 0 0 0 0 0 1", 0, 2,
     "243 133 140 124 102 79 52 43 33 20 8 12 7 0 2 0 2"},
    {6, 5, 2024, 1000, 21.0844166667, 8.7614325858, 145.0 / 72, 3887.0 / 72, 0.0513750000, 0.0641867404, 1182,
     "4 23 34 45 55 67 83 80 91 71 83 72 68 60 50 37 18 25 15 9 4 2 3 0 0 1", 2, 2, "829 130 34 6 1"},
    {10, 10, 7, 100000, 16.0455488889, 10.3571856432, 77.0 / 72, 6135.0 / 72, 0.3518552778, 0.2879820381, 1651, "", 0, 5,
     "22080 15129 13682 11805 9867 9093 5713 4283 3052 2066 1440 758 490 234 152 100 25 21 7 3"},
};

std::string Joined(const std::vector<std::int64_t> &counts)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < counts.size(); ++i)
        text << (i ? " " : "") << counts[i];
    return text.str();
}

TEST(SeriesTest, SeedBoundsAndCountGiveTheTablesFigures)
{
    for (const Expected &e : SeriesTable) {
        SCOPED_TRACE(testing::Message() << "bounds " << e.maxService << ", " << e.maxInterval << ", seed " << e.seed
                                        << ", " << e.runs << " runs");
        const TSeriesFigures f = RunSeries(e.maxService, e.maxInterval, e.seed, e.runs);
        EXPECT_EQ(f.queue.count, e.runs);
        EXPECT_NEAR(f.queue.mean, e.queueMean, TableTolerance);
        EXPECT_NEAR(f.queue.deviation, e.queueDeviation, TableTolerance);
        EXPECT_EQ(f.queue.least, e.queueLeast);
        EXPECT_EQ(f.queue.greatest, e.queueGreatest);
        EXPECT_NEAR(f.idle.mean, e.idleMean, TableTolerance);
        EXPECT_NEAR(f.idle.deviation, e.idleDeviation, TableTolerance);
        EXPECT_EQ(f.queue.RunsFor(0.5), e.runsForHalfMinute);
        if (*e.queueCounts) {
            EXPECT_EQ(Joined(f.queueHistogram.counts), e.queueCounts);
        }
        EXPECT_EQ(f.queueHistogram.firstBin * f.queueHistogram.numerator, e.queueFirst);
        EXPECT_EQ(f.queueHistogram.numerator, e.queueWidth);
        EXPECT_EQ(f.queueHistogram.denominator, 1);
        EXPECT_EQ(Joined(f.idleHistogram.counts), e.idleCounts);
        EXPECT_EQ(f.idleHistogram.firstBin, 0);
        EXPECT_EQ(f.idleHistogram.Width(), 0.1);
    }
}

// A series' figures are chance's: its mean estimates the exact expectation, its interval
// covers it, and both histograms hold every run.
TEST(SeriesTest, MeansEstimateTheExactExpectation)
{
    // The spread of a single run's averages, measured once with 200 000 runs on seed 1: the
    // bound on the mean's error, and what the series' own deviation must come near, on
    // either side (a relative 4 %, about four of its standard errors at 20 000 runs of the
    // most skewed of them).
    struct Spread { std::int32_t maxService, maxInterval; double queueDeviation, idleDeviation; };
    const Spread spreads[] = {{10, 10, 10.3505, 0.2890}, {5, 6, 2.1641, 0.2370}, {6, 5, 8.8989, 0.0649}, {3, 10, 0.0840, 0.3516}};
    for (const auto &[s, g, queueDeviation, idleDeviation] : spreads) {
        SCOPED_TRACE(testing::Message() << "bounds " << s << ", " << g);
        const TSeriesFigures f = RunSeries(s, g, 99, 20000);
        ASSERT_TRUE(f.exact);
        EXPECT_NEAR(f.queue.mean, f.exact->avgQueue, 5 * queueDeviation / std::sqrt(20000.0));
        EXPECT_NEAR(f.idle.mean, f.exact->avgIdle, 5 * idleDeviation / std::sqrt(20000.0));
        EXPECT_NEAR(f.queue.deviation, queueDeviation, 0.04 * queueDeviation);
        EXPECT_NEAR(f.idle.deviation, idleDeviation, 0.04 * idleDeviation);
        EXPECT_LE(f.queue.least, f.queue.mean);
        EXPECT_GE(f.queue.greatest, f.queue.mean);
        for (const THistogram *h : {&f.queueHistogram, &f.idleHistogram}) {
            EXPECT_EQ(std::accumulate(h->counts.begin(), h->counts.end(), std::int64_t{0}), 20000);
            EXPECT_LE(h->counts.size(), std::size_t{MostHistogramBins});
        }
        // The bins hold the averages from the least to the greatest.
        for (const auto &[h, sample] : {std::pair{&f.queueHistogram, &f.queue}, std::pair{&f.idleHistogram, &f.idle}}) {
            EXPECT_LE(h->BinStart(0), sample->least);
            EXPECT_GT(h->BinEnd(h->counts.size() - 1), sample->greatest);
            EXPECT_GT(h->counts.front(), 0);
            EXPECT_GT(h->counts.back(), 0);
        }
    }
}

// The spread of each customer's wait at bounds 10 and 10, measured once with 200 000 runs
// on seed 1: entry n for customer n, from 2 to 73 (customer 1 never waits). It bounds the
// error of a series' mean wait, and each series' own deviation must come near it on either
// side (a relative 3 %, some four of its standard errors at 20 000 runs).
constexpr double CustomerWaitDeviation[CustomerCount + 1] = {
    0, 0,
    2.348,  3.372,  4.157,  4.813,  5.403,  5.921,  6.402,  6.838,  7.265,  7.652,  8.029,  8.411,  8.770,  9.100,
    9.431,  9.735,  10.030, 10.326, 10.614, 10.893, 11.168, 11.429, 11.689, 11.940, 12.184, 12.410, 12.655, 12.884,
    13.117, 13.336, 13.557, 13.785, 14.003, 14.224, 14.442, 14.632, 14.834, 15.032, 15.222, 15.430, 15.631, 15.839,
    16.047, 16.228, 16.409, 16.589, 16.777, 16.955, 17.147, 17.323, 17.497, 17.666, 17.830, 17.986, 18.155, 18.316,
    18.489, 18.648, 18.798, 18.957, 19.113, 19.272, 19.437, 19.586, 19.735, 19.889, 20.041, 20.187, 20.344, 20.492,
    20.631, 20.766,
};

// Each customer's wait over a series estimates its exact expectation, customer 73's too (its
// start of service less its arrival); customer 1 never waits.
TEST(SeriesTest, CustomersWaitsEstimateTheirExactExpectation)
{
    constexpr std::int64_t Runs = 20000;
    const TSeriesFigures f = RunSeries(10, 10, 11, Runs);
    ASSERT_TRUE(f.exact);
    EXPECT_EQ(f.customerWait[1].mean, 0);
    EXPECT_TRUE(f.customerWait[1].Agrees());
    int outside = 0;
    for (int n = 2; n <= CustomerCount; ++n) {
        SCOPED_TRACE(testing::Message() << "customer " << n);
        const TSampleStatistics &s = f.customerWait[static_cast<std::size_t>(n)];
        const double exact = f.exact->customerWait[static_cast<std::size_t>(n)], spread = CustomerWaitDeviation[n];
        EXPECT_EQ(s.count, Runs);
        EXPECT_NEAR(s.mean, exact, 5 * spread / std::sqrt(static_cast<double>(Runs)));
        EXPECT_NEAR(s.deviation, spread, 0.03 * spread);
        outside += !s.Covers(exact);
    }
    // The 72 intervals are not independent (one customer's wait follows the last's), but a
    // sound interval leaves out a few of them, not most.
    EXPECT_LE(outside, 30);
    // Customers 1 to 72 make the run's own average.
    double sum = 0;
    for (int n = 1; n <= AveragedCount; ++n)
        sum += f.customerWait[static_cast<std::size_t>(n)].mean;
    EXPECT_NEAR(sum / AveragedCount, f.queue.mean, 1e-9);
}

// The same seed gives the same figures bit for bit on every platform: the series', the exact
// expectation's and the dependence's doubles, written as hexadecimal floats.
std::string HexFloat(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);  // the browser's library has no std::bit_cast
    const int exponent = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const char *sign = bits >> 63 ? "-" : "";
    if (exponent == 0 && fraction == 0)
        return std::string(sign) + "0x0p+0";
    char text[40];
    std::snprintf(text, sizeof text, "%s0x%d.%013llxp%+d", sign, exponent ? 1 : 0, static_cast<unsigned long long>(fraction),
                  exponent ? exponent - 1023 : -1022);
    return text;
}

std::string HexFigures()
{
    std::string text;
    const auto add = [&](const char *name, std::initializer_list<double> values) {
        text += name;
        for (double v : values)
            text += ' ' + HexFloat(v);
        text += '\n';
    };
    const TSeriesFigures f = RunSeries(10, 10, 2024, 1000);
    for (const auto &[name, s] : {std::pair{"queue", &f.queue}, std::pair{"idle", &f.idle}, std::pair{"wait 73", &f.customerWait[73]}})
        add(name, {s->mean, s->deviation, s->low, s->high, s->skewness.value_or(0)});
    add("exact", {f.exact->avgQueue, f.exact->avgIdle, f.exact->customerWait[40], f.exact->customerWait[73]});
    for (const TDependencePoint &p : RunDependence(10, 20, 50, 3)) {
        if (p.maxService % 9 == 1)
            add("point", {p.load, p.queue.mean, p.queue.deviation, p.idle.high, p.exact->avgQueue, p.exact->avgIdle});
    }
    return text;
}

// Written by this test on Linux; the Windows and browser builds must print the same.
constexpr const char *StoredHexFigures = R"(queue 0x1.02f983c131d59p+4 0x1.47a75daee3126p+3 0x1.f19debf117228p+3 0x1.0d241189d819ep+4 0x1.1ebae90b2e44ep+0
idle 0x1.5fe68386f0c0bp-2 0x1.2a4bd8830543cp-2 0x1.4d63c78286baep-2 0x1.72693f8b5ac68p-2 0x1.11f7138f38808p+0
wait 73 0x1.9e9374bc6a7f0p+4 0x1.48fb8fed9e04bp+4 0x1.8a293ccf86989p+4 0x1.b2fdaca94e657p+4 0x0p+0
exact 0x1.00a95b0a83aecp+4 0x1.67ea081e7e564p-2 0x1.213b4bc2d82b2p+4 0x1.94e749224e0b1p+4
point 0x1.745d1745d1746p-3 0x0p+0 0x0p+0 0x1.25f7200a508b1p+2 0x0p+0 0x1.2000000000000p+2
point 0x1.0000000000000p+0 0x1.19f258bf258bfp+4 0x1.4a65c05a25a72p+3 0x1.7a7a2f4e8c7e9p-2 0x1.00a95b0a83aecp+4 0x1.67ea081e7e564p-2
point 0x1.d1745d1745d17p+0 0x1.46da06d3a06d2p+7 0x1.ed3d93d7a2d5cp+4 0x1.8d2044a5e3a76p-6 0x1.42ac9a299af57p+7 0x1.745e7ec923578p-6
)";

TEST(SeriesTest, SameSeedSameBitsEverywhere)
{
    EXPECT_EQ(HexFigures(), StoredHexFigures);
}

// A series made in pieces, as the window makes it, is the same series, and the share done
// grows to 1.
TEST(SeriesTest, PiecesMakeTheSameSeries)
{
    const TSeriesFigures whole = RunSeries(10, 10, 5, 1000);
    TSeries series(10, 10, 5, 1000);
    double done = 0;
    while (!series.Advance(77)) {
        EXPECT_GT(series.Done(), done);
        done = series.Done();
        EXPECT_LT(done, 1);
    }
    EXPECT_EQ(series.Done(), 1);
    const TSeriesFigures pieces = series.Figures();
    EXPECT_EQ(pieces.queue.mean, whole.queue.mean);
    EXPECT_EQ(pieces.idle.deviation, whole.idle.deviation);
    EXPECT_EQ(pieces.queueHistogram.counts, whole.queueHistogram.counts);
    // Another seed, another series.
    EXPECT_NE(RunSeries(10, 10, 6, 1000).queue.mean, whole.queue.mean);
}

// The series draws from its own source: the program's shared generator keeps its seed.
TEST(SeriesTest, ProgramSourceIsUntouched)
{
    ProgramRandomSource().ReseedFromClock();
    const std::uint32_t before = ProgramRandomSource().Seed();
    RunSeries(10, 10, 1, 1000);
    RunDependence(10, 20, 10, 1);
    EXPECT_EQ(ProgramRandomSource().Seed(), before);
}

TEST(DependenceTest, ServiceBoundsRunFromOneToTheTop)
{
    EXPECT_EQ(ServiceBounds(5), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ServiceBounds(0), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(ServiceBounds(10, 4), (std::vector<std::int32_t>{1, 4, 7, 10}));
    // Fewer than two points are two: the first bound and the top.
    for (int most : {2, 1, 0, -3})
        EXPECT_EQ(ServiceBounds(10, most), (std::vector<std::int32_t>{1, 10})) << most;
    EXPECT_EQ(ServiceBounds(10, 3), (std::vector<std::int32_t>{1, 6, 10}));
    const std::vector<std::int32_t> spread = ServiceBounds(2147483647);
    EXPECT_EQ(spread.size(), std::size_t{MostDependencePoints});
    EXPECT_EQ(spread.front(), 1);
    EXPECT_EQ(spread.back(), 2147483647);
    EXPECT_TRUE(std::adjacent_find(spread.begin(), spread.end(), std::greater_equal<>()) == spread.end());
    EXPECT_EQ(DefaultTopService(10), 20);
    EXPECT_EQ(DefaultTopService(0), 2);
    EXPECT_EQ(DefaultTopService(2147483647), 2147483647);
}

// A dependence made in pieces, as the window makes it: each piece makes as many runs as asked
// for, one at the least, and a point whose last run it makes closes with its exact
// expectation, which counts as one run; the points are the ones made whole. Three service
// bounds of 4 runs each are 15 in all.
TEST(DependenceTest, PiecesMakeTheSameDependence)
{
    struct Step { std::int64_t most; std::int64_t doneOf15; std::size_t points; bool finished; };
    const Step steps[] = {
        {0, 1, 0, false},   // one run at the least
        {1, 2, 0, false},
        {2, 5, 1, false},   // the first point's last two runs, closed by its exact expectation
        {1, 6, 1, false},
        {3, 10, 2, false},
        {100, 15, 3, true}, // no more than the dependence's work
    };
    TDependence dependence(10, 3, 4, 7);
    EXPECT_EQ(dependence.Done(), 0);
    for (const Step &step : steps) {
        SCOPED_TRACE(testing::Message() << "after asking for " << step.most);
        EXPECT_EQ(dependence.Advance(step.most), step.finished);
        EXPECT_DOUBLE_EQ(dependence.Done(), static_cast<double>(step.doneOf15) / 15);
        EXPECT_EQ(dependence.Points().size(), step.points);
    }
    const std::vector<TDependencePoint> whole = RunDependence(10, 3, 4, 7);
    ASSERT_EQ(whole.size(), 3u);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(dependence.Points()[i].maxService, whole[i].maxService);
        EXPECT_EQ(dependence.Points()[i].queue.mean, whole[i].queue.mean);
        EXPECT_EQ(dependence.Points()[i].idle.deviation, whole[i].idle.deviation);
    }
}

// With its defaults for gap bound 10 (service bounds 1 to 20, 200 runs each) and seed 2024,
// the exact expectation lies within the interval of the mean wait at this many of the 20
// points, and of the mean idle time at this many (all of them, for this seed); a sound 95 %
// interval misses about one in twenty.
constexpr int QueueCovered = 20;
constexpr int IdleCovered = 20;

TEST(DependenceTest, MeansLieAroundTheExactExpectation)
{
    const std::vector<TDependencePoint> points = RunDependence(10, DefaultTopService(10), DefaultPointRuns, 2024);
    ASSERT_EQ(points.size(), std::size_t{20});
    int queueCovered = 0, idleCovered = 0;
    for (const TDependencePoint &p : points) {
        ASSERT_TRUE(p.exact);
        EXPECT_EQ(p.queue.count, DefaultPointRuns);
        EXPECT_DOUBLE_EQ(p.load, (p.maxService + 1) / 11.0);
        queueCovered += p.queue.Covers(p.exact->avgQueue);
        idleCovered += p.idle.Covers(p.exact->avgIdle);
    }
    EXPECT_EQ(queueCovered, QueueCovered);
    EXPECT_EQ(idleCovered, IdleCovered);
    EXPECT_GE(queueCovered, 17);
    EXPECT_GE(idleCovered, 17);
    // The wait grows with the load.
    EXPECT_LT(points.front().exact->avgQueue, points[9].exact->avgQueue);
    EXPECT_LT(points[9].exact->avgQueue, points.back().exact->avgQueue);
}

} // namespace
