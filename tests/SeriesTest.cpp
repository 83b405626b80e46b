// SPDX-License-Identifier: GPL-3.0-or-later
#include "Series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>
#include <string>

namespace {

// The statistics of small samples, worked out by hand: mean, standard deviation with n - 1,
// the 95 % interval mean ± t(n - 1) × deviation / √n, and the runs for ±0.5 min,
// ⌈(1.96 × deviation / 0.5)²⌉.
struct HandWorked
{
    std::vector<double> values;
    double mean, deviation, low, high;
    std::int64_t runsForHalfMinute;
};

const HandWorked HandWorkedSamples[] = {
    // t(7) = 2.364624; deviation √(32 / 7); (1.96 × 2.13809 / 0.5)² = 70.24
    {{2, 4, 4, 4, 5, 5, 7, 9}, 5, 2.1380899, 3.2125123, 6.7874877, 71},
    // t(1) = 12.706205: two values give a wide interval
    {{1, 3}, 2, 1.4142136, -10.706205, 14.706205, 31},
    // three sums divided by 72, as a series' values are; t(2) = 4.302653
    {{10.0 / 72, 150.0 / 72, 83.0 / 72}, 1.125, 0.9725198, -1.2908733, 3.5408733, 15},
    // no spread: the interval is the value itself, and two runs are the fewest
    {{7, 7, 7}, 7, 0, 7, 7, 2},
};

constexpr double HandTolerance = 1e-6;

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
        EXPECT_EQ(s.least, *std::min_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(s.greatest, *std::max_element(c.values.begin(), c.values.end()));
        EXPECT_EQ(s.RunsFor(0.5), c.runsForHalfMinute);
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
}

// Bins of round width, starting at a multiple of it, no more than asked for.
TEST(HistogramTest, BinsAreRoundAndCountEveryValue)
{
    struct Case
    {
        std::vector<std::int64_t> values;
        int most;
        std::int64_t first, width;
        std::vector<std::int64_t> counts;
    };
    const Case cases[] = {
        {{3, 4, 4, 9}, 40, 3, 1, {1, 2, 0, 0, 0, 0, 1}},
        {{5}, 40, 5, 1, {1}},
        {{0, 7, 12, 19}, 4, 0, 5, {1, 1, 1, 1}},
        {{13, 27, 28, 61}, 4, 0, 20, {1, 2, 0, 1}},
        {{1'000'000'000, 3'100'000'000}, 4, 1'000'000'000, 1'000'000'000, {1, 0, 1}},
    };
    for (const Case &c : cases) {
        const THistogram h = MakeHistogram(c.values, c.most);
        EXPECT_EQ(h.first, c.first);
        EXPECT_EQ(h.width, c.width);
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
    const char *queueCounts;  // the histogram of the truncated waits, from its first bin
    std::int64_t queueFirst, queueWidth;
};

const Expected SeriesTable[] = {
    {10, 10, 2024, 1000, 16.1859166667, 10.2391804138, 105.0 / 72, 4561.0 / 72, 0.3436527778, 0.2913049536, 1611,
     "3 29 93 104 99 107 96 63 54 56 54 46 30 24 27 27 14 17 12 12 9 8 4 3 3 5 0 0 0 0 0 1", 0, 2},
    {6, 5, 2024, 1000, 21.0844166667, 8.7614325858, 145.0 / 72, 3887.0 / 72, 0.0513750000, 0.0641867404, 1180,
     "4 23 34 45 55 67 83 80 91 71 83 72 68 60 50 37 18 25 15 9 4 2 3 0 0 1", 2, 2},
    {10, 10, 7, 100000, 16.0455488889, 10.3571856432, 77.0 / 72, 6135.0 / 72, 0.3518552778, 0.2879820381, 1649, "", 0, 5},
};

// The figures are doubles the same on every platform; they are written here with more
// digits than the window shows.
constexpr double TableTolerance = 1e-9;  // the table's ten decimals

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
        EXPECT_EQ(f.queueHistogram.first, e.queueFirst);
        EXPECT_EQ(f.queueHistogram.width, e.queueWidth);
    }
}

// A series' figures are chance's: its mean estimates the exact expectation, its interval
// covers it, and both histograms hold every run.
TEST(SeriesTest, MeansEstimateTheExactExpectation)
{
    const std::pair<std::int32_t, std::int32_t> bounds[] = {{10, 10}, {5, 6}, {6, 5}, {3, 10}};
    for (const auto &[s, g] : bounds) {
        SCOPED_TRACE(testing::Message() << "bounds " << s << ", " << g);
        const TSeriesFigures f = RunSeries(s, g, 99, 20000);
        ASSERT_TRUE(f.exact);
        const double queueError = f.queue.deviation / std::sqrt(20000.0), idleError = f.idle.deviation / std::sqrt(20000.0);
        EXPECT_NEAR(f.queue.mean, f.exact->avgQueue, 5 * queueError);
        EXPECT_NEAR(f.idle.mean, f.exact->avgIdle, 5 * idleError);
        EXPECT_LE(f.queue.least, f.queue.mean);
        EXPECT_GE(f.queue.greatest, f.queue.mean);
        for (const THistogram *h : {&f.queueHistogram, &f.idleHistogram}) {
            EXPECT_EQ(std::accumulate(h->counts.begin(), h->counts.end(), std::int64_t{0}), 20000);
            EXPECT_LE(h->counts.size(), std::size_t{MostHistogramBins});
        }
        // The truncated averages lie from ⌊least⌋ to ⌊greatest⌋.
        EXPECT_LE(f.queueHistogram.first, static_cast<std::int64_t>(f.queue.least));
        EXPECT_GE(f.queueHistogram.BinEnd(f.queueHistogram.counts.size() - 1), static_cast<std::int64_t>(f.queue.greatest));
    }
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
    const std::vector<std::int32_t> spread = ServiceBounds(2147483647);
    EXPECT_EQ(spread.size(), std::size_t{MostDependencePoints});
    EXPECT_EQ(spread.front(), 1);
    EXPECT_EQ(spread.back(), 2147483647);
    EXPECT_TRUE(std::adjacent_find(spread.begin(), spread.end(), std::greater_equal<>()) == spread.end());
    EXPECT_EQ(DefaultTopService(10), 20);
    EXPECT_EQ(DefaultTopService(0), 2);
    EXPECT_EQ(DefaultTopService(2147483647), 2147483647);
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
