// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expectation.h"
#include "IntervalCheck.h"
#include "Series.h"
#include "SeriesIntervals.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Four intervals scored on the same series against the exact expectation: the series of a
// check (IntervalCheck.h), each made from its own seed as «Серия» makes it, and for each
// series the four 95 % intervals of each average, the bootstrap's resamples drawn from a
// generator seeded from the series' seed. The same seed gives the same figures, to the bit,
// on every platform.

// How one method did for one average. The coverage counts series as the check does (a
// series whose runs all agree apart, in no share); the width is the median, over the
// series with an interval, of each interval's width over the t interval's of that series.
struct TMethodCoverage
{
    TCoverage coverage;
    double medianWidthRatio = 0;
    // Intervals with an infinite end (the bootstrap-t's, where more than 2.5 % of the
    // resamples agree), and how many of them covered.
    std::int64_t unbounded = 0;
    std::int64_t unboundedCovered = 0;
};

// The skewness of one run's average, pooled over every run of the check: the adjusted
// G1 of all of them, and its standard error by the delta method from their moments up to
// the sixth (which holds for a skewed average, unlike the normal √(6/N)).
struct TPooledSkewness
{
    std::int64_t runs = 0;
    double skewness = 0;
    double error = 0;
};

// Gathers the power sums of values about a centre near their mean (the exact value, known
// before any run), from the first to the sixth, and gives their skewness; empty below three
// values or with no spread.
class TPooledMoments
{
public:
    explicit TPooledMoments(double centre = 0);
    void Add(double value);
    TPooledSkewness Skewness() const;

private:
    double centre;
    std::int64_t count = 0;
    std::array<double, 7> sums{};
};

// The first-order (Edgeworth) prediction of the t interval's misses for n runs of an average
// of skewness γ: below ≈ 2.5 % + γ·φ(z)·(2z² + 1) / (6√n), above ≈ 2.5 % − the same, with
// z = z(0.975). An approximation, better as n grows; shares from 0 to 1, not clamped.
struct TEdgeworthMisses
{
    double below = 0, above = 0;
};
TEdgeworthMisses EdgeworthMisses(double skewness, std::int64_t runs);

struct TAverageComparison
{
    std::array<TMethodCoverage, IntervalMethodCount> methods;
    TPooledSkewness skewness;
    TEdgeworthMisses predicted;  // from the pooled skewness
    const TMethodCoverage &operator[](TIntervalMethod method) const { return methods[static_cast<std::size_t>(method)]; }
};

struct TIntervalComparisonFigures
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
    std::uint32_t seed = 0;
    std::int64_t runsPerSeries = 0;
    int resamples = 0;
    TExpectedAverages exact;
    TAverageComparison queue, idle;
};

// The comparison made series by series, so that the caller can show progress and stop
// between them. Only for bounds with an exact expectation (HasExactExpectation), otherwise
// no series are made; the series and runs are clamped as a check's, the resamples to
// FewestResamples..MostResamples.
class TIntervalComparison
{
public:
    TIntervalComparison(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runsPerSeries,
                        std::int64_t seriesCount, int resamples = DefaultResamples);
    TIntervalComparison(const TIntervalComparison &) = delete;
    TIntervalComparison &operator=(const TIntervalComparison &) = delete;

    // Makes up to `most` more series (at least one; the exact expectation first); true
    // once all is done.
    bool Advance(std::int64_t most);
    double Done() const;
    // The figures once Advance has returned true.
    TIntervalComparisonFigures Figures() const;

private:
    std::int64_t seriesCount;
    std::int64_t made = 0;
    bool exactDone = false;
    TSeriesSource seeds;
    TIntervalComparisonFigures figures;
    // Per average (wait, idle): each method's width ratios, and the pooled moments.
    std::array<std::array<std::vector<double>, IntervalMethodCount>, 2> ratios;
    std::array<TPooledMoments, 2> moments;
};

// The whole comparison at once.
TIntervalComparisonFigures RunIntervalComparison(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                                                 std::int64_t runsPerSeries, std::int64_t seriesCount,
                                                 int resamples = DefaultResamples);

// Coverage as the runs grow: the same comparison, with the same series count and seed, at
// each of these runs per series.
constexpr std::array<std::int64_t, 9> CurveRuns = {2, 3, 5, 10, 20, 30, 50, 100, 200};

class TIntervalCurve
{
public:
    TIntervalCurve(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t seriesCount,
                   int resamples = DefaultResamples);
    TIntervalCurve(const TIntervalCurve &) = delete;
    TIntervalCurve &operator=(const TIntervalCurve &) = delete;

    // Makes up to `most` more series of the point under way; true once every point is done.
    bool Advance(std::int64_t most);
    // The share of the work done, each series weighted by its runs.
    double Done() const;
    // The points done so far, in the order of CurveRuns.
    const std::vector<TIntervalComparisonFigures> &Points() const { return points; }

private:
    std::int32_t maxService, maxInterval;
    std::uint32_t seed;
    std::int64_t seriesCount;
    int resamples;
    std::vector<TIntervalComparisonFigures> points;
    std::unique_ptr<TIntervalComparison> current;
};

std::vector<TIntervalComparisonFigures> RunIntervalCurve(std::int32_t maxService, std::int32_t maxInterval,
                                                         std::uint32_t seed, std::int64_t seriesCount,
                                                         int resamples = DefaultResamples);
