// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expectation.h"
#include "QueueModel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A series of runs: many runs on the same bounds, each reseeded once from a reading of the
// series' own source, so that the same seed, bounds and count give the same series on every
// platform, and the program's shared generator is never touched.

// The readings a series' runs are reseeded from: a stream of numbers seeded once from the
// series' seed, each one standing where a run would read the clock. SplitMix64, whose 64-bit
// arithmetic is the same everywhere.
class TSeriesSource
{
public:
    explicit TSeriesSource(std::uint32_t seed);

    std::uint32_t NextReading();

private:
    std::uint64_t state;
};

// What a sample of minutes says about their mean. Minutes are never negative, so neither
// is the interval: a lower end below 0 is cut at 0.
// Beyond this count of runs, where a double no longer holds every whole number, the runs
// a precision needs are not counted.
constexpr std::int64_t MostCountedRuns = 9'000'000'000'000'000;

struct TSampleStatistics
{
    std::int64_t count = 0;
    double mean = 0;
    double deviation = 0;  // the sample's standard deviation, with count - 1
    double low = 0;        // the 95 % confidence interval of the mean, by Student's t
    double high = 0;
    bool lowCut = false;   // whether t gave a lower end below 0, shown as 0
    double least = 0;
    double greatest = 0;
    // The sample's skewness, adjusted for its size (G1 = √(n(n − 1)) / (n − 2) · m3 / m2^1.5):
    // near 0 for a symmetric spread, positive where a long tail runs to the right. Empty
    // below 3 values or with no spread.
    std::optional<double> skewness;

    // Whether a value lies within the interval, ends included.
    bool Covers(double value) const { return value >= low && value <= high; }
    // Whether every value was the same: then the sample tells nothing of the spread, and
    // its interval [mean, mean] is not a 95 % interval.
    bool Agrees() const { return count >= 2 && deviation == 0; }
    // Runs that would narrow the interval to ±halfWidth, were the deviation this one: the
    // smallest n from 2 up with t(0.975, n − 1) · deviation / √n ≤ halfWidth; the largest
    // std::int64_t where that is MostCountedRuns or more, or halfWidth is not above 0.
    std::int64_t RunsFor(double halfWidth) const;
};

// Student's t quantile of 0.975 for `freedom` degrees of freedom (1 and more): the half
// width of a 95 % interval in standard errors.
double StudentQuantile975(std::int64_t freedom);
// The normal quantile of 0.975, which t nears as the freedom grows.
constexpr double NormalQuantile975 = 1.959963984540054;

// The statistics of a sample from its count, mean, sum of squared deviations and range.
TSampleStatistics SampleStatistics(std::int64_t count, double mean, double squares, double least, double greatest);

// Gathers values one by one (Welford's sums, which lose nothing to cancellation, and
// Terriberry's for the third moment).
class TSample
{
public:
    void Add(double value);
    TSampleStatistics Statistics() const;

private:
    std::int64_t count = 0;
    double mean = 0, squares = 0, cubes = 0, least = 0, greatest = 0;
};

// Runs made one after another on the same bounds, and the samples of their two averages,
// queueSum / 72 and idleSum / 72 before they drop their fraction: the runs of a series, of
// one point of a dependence, of one series of the interval check.
class TRunAverages
{
public:
    // Makes runs from `source` until `count` are made, `most` more at most, adds each one's
    // averages to the samples and hands the run to `each`; returns how many it made.
    template <typename Each>
    std::int64_t Make(std::int32_t maxService, std::int32_t maxInterval, TRandomSource &source, std::int64_t count,
                      std::int64_t most, Each &&each)
    {
        const std::int64_t before = made, until = std::min(count, made + most);
        for (; made < until; ++made) {
            const TSimulationResult run = RunSimulation(maxService, maxInterval, source);
            queue.Add(static_cast<double>(run.queueSum) / AveragedCount);
            idle.Add(static_cast<double>(run.idleSum) / AveragedCount);
            each(run);
        }
        return made - before;
    }
    std::int64_t Make(std::int32_t maxService, std::int32_t maxInterval, TRandomSource &source, std::int64_t count,
                      std::int64_t most)
    {
        return Make(maxService, maxInterval, source, count, most, [](const TSimulationResult &) {});
    }

    std::int64_t Made() const { return made; }
    TSampleStatistics Queue() const { return queue.Statistics(); }
    TSampleStatistics Idle() const { return idle.Statistics(); }

private:
    std::int64_t made = 0;
    TSample queue, idle;
};

// What an exact expectation counts as, in runs, in the share of the work done.
constexpr std::int64_t ExactWork = 1;

// Counts of a run's averages in round bins. An average is a sum of whole minutes over a
// divisor (queueSum / 72), so each is put in its bin by whole-number arithmetic, never
// rounded: bin i holds the averages from BinStart(i) up to, not including, BinEnd(i). The
// width, numerator / denominator minutes, is 1, 2 or 5 times a power of ten, the smallest
// from MinHistogramWidth up that needs no more than the bins asked for; each bin starts at a
// multiple of it.
struct THistogram
{
    std::int64_t firstBin = 0;  // the first bin starts at firstBin × width
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;  // 1, 10 or 100
    std::vector<std::int64_t> counts;

    double Width() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    double BinStart(std::size_t bin) const
    {
        return static_cast<double>((firstBin + static_cast<std::int64_t>(bin)) * numerator) / static_cast<double>(denominator);
    }
    double BinEnd(std::size_t bin) const { return BinStart(bin + 1); }
    // The decimals that write its ends: 0 for whole minutes, 1 for tenths.
    int Decimals() const { return denominator == 1 ? 0 : denominator == 10 ? 1 : 2; }
};
constexpr int MostHistogramBins = 40;
// The narrowest bin: averages of 72 customers lie 1/72 min apart, so a bin of a tenth holds
// 7 or 8 of their possible values, and narrower bins would show that comb instead of the
// spread.
constexpr std::int64_t MinHistogramWidthTenths = 1;
THistogram MakeHistogram(const std::vector<std::int64_t> &sums, std::int64_t divisor, int mostBins = MostHistogramBins);

// Bounds and count of a series.
constexpr std::int64_t FewestSeriesRuns = 2;
constexpr std::int64_t MostSeriesRuns = 1'000'000;
constexpr std::int64_t DefaultSeriesRuns = 1000;

// Minutes per customer of a series: entry n belongs to customer n; entry 0 is unused.
using TCustomerStatistics = std::array<TSampleStatistics, CustomerCount + 1>;

// What a series found, for the wait in the queue (queueSum / 72) and the seller's idle time
// (idleSum / 72): the statistics of the averages before they drop their fraction (the main
// window shows them with it dropped) and their histograms; the wait in the queue of each
// customer 1 to 73, its start of service less its arrival (its least and greatest are not
// gathered, and stay 0); and the exact expectation where it is computed.
struct TSeriesFigures
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
    std::uint32_t seed = 0;
    TSampleStatistics queue, idle;
    THistogram queueHistogram, idleHistogram;
    TCustomerStatistics customerWait;
    std::optional<TExpectedAverages> exact;
};

// A series made piece by piece, so that the caller can show progress and stop between
// pieces. Bounds must be accepted (IsAcceptedBound); the count is clamped to
// FewestSeriesRuns..MostSeriesRuns.
class TSeries
{
public:
    TSeries(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runs);
    // The runs' source reads this series' readings.
    TSeries(const TSeries &) = delete;
    TSeries &operator=(const TSeries &) = delete;

    // Makes up to `most` more runs, and after the last run the exact expectation; true once
    // everything is done.
    bool Advance(std::int64_t most);
    // The share of the work done, from 0 to 1.
    double Done() const;
    // The figures once Advance has returned true.
    TSeriesFigures Figures() const;
    // Each run's queueSum and idleSum so far, in the order of the runs.
    const std::vector<std::int64_t> &QueueSums() const { return queueSums; }
    const std::vector<std::int64_t> &IdleSums() const { return idleSums; }

private:
    void AddWaits(const TSimulationResult &run);

    std::int32_t maxService, maxInterval;
    std::uint32_t seed;
    std::int64_t runs;
    TSeriesSource readings;
    TRandomSource source;
    TRunAverages averages;
    std::vector<std::int64_t> queueSums, idleSums;
    // Each customer's waits, summed and squared: whole minutes, in whole numbers while the
    // bounds keep every square sum within 64 bits (a loop the compiler runs in vector
    // registers), in doubles beyond.
    bool wholeSquares = true;
    std::array<std::uint64_t, CustomerCount + 1> waitSums{};
    std::array<std::uint64_t, CustomerCount + 1> waitSquares{};
    std::array<double, CustomerCount + 1> waitRealSquares{};
    std::optional<TExpectedAverages> exact;
    bool finished = false;
};

// The whole series at once.
TSeriesFigures RunSeries(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runs);

// The load of the seller: mean service over mean gap, (s + 1) / (g + 1) for services drawn
// from 1 to s and gaps from 1 to g.
double Load(std::int32_t maxService, std::int32_t maxInterval);

// How the averages depend on the service bound, the gap bound held: a series of its own at
// each service bound, all of them drawn in order from one source seeded once; or, with
// common random numbers, each point's run k seeded as run k of a series from the seed, so
// that every point draws the same numbers and its mean moves with the bound, not by its own
// noise.
struct TDependencePoint
{
    std::int32_t maxService = 0;
    double load = 0;
    TSampleStatistics queue, idle;
    std::optional<TExpectedAverages> exact;
};

constexpr int MostDependencePoints = 300;
constexpr std::int64_t DefaultPointRuns = 200;
constexpr std::int64_t MostPointRuns = 100'000;

// The service bounds of a dependence up to `top`: every one from 1 when there are at most
// `most`, otherwise `most` of them spread evenly from 1 to top.
std::vector<std::int32_t> ServiceBounds(std::int32_t top, int most = MostDependencePoints);
// The default top: twice the gap bound, at least 2.
std::int32_t DefaultTopService(std::int32_t maxInterval);

class TDependence
{
public:
    TDependence(std::int32_t maxInterval, std::int32_t topService, std::int64_t runsPerPoint, std::uint32_t seed,
                bool commonNumbers = false);
    TDependence(const TDependence &) = delete;
    TDependence &operator=(const TDependence &) = delete;

    // Makes up to `most` more runs, each point closed by its exact expectation; true
    // once every point is done.
    bool Advance(std::int64_t most);
    double Done() const;

    std::int32_t MaxInterval() const { return maxInterval; }
    std::uint32_t Seed() const { return seed; }
    std::int64_t RunsPerPoint() const { return runsPerPoint; }
    bool CommonNumbers() const { return commonNumbers; }
    // The points done so far, in order of the service bound.
    const std::vector<TDependencePoint> &Points() const { return points; }

private:
    std::int32_t maxInterval;
    std::int64_t runsPerPoint;
    std::uint32_t seed;
    bool commonNumbers;
    std::vector<std::int32_t> bounds;
    TSeriesSource readings;
    TRandomSource source;
    std::vector<TDependencePoint> points;
    TRunAverages averages;  // the runs of the point under way
};

// The whole dependence at once.
std::vector<TDependencePoint> RunDependence(std::int32_t maxInterval, std::int32_t topService,
                                            std::int64_t runsPerPoint, std::uint32_t seed, bool commonNumbers = false);
