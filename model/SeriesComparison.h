// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expectation.h"
#include "IntervalCheck.h"
#include "Series.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Two settings compared: a series of the same number of runs at each, and for each average
// the difference of their means, the second's less the first's, with Welch's 95 % interval.
// With common random numbers a third series is made at the second bounds whose run k is
// seeded as run k of the first (a series seeds its run k from reading k of its source, so
// that series has the first one's seed): both then draw the same numbers, each mapped to
// its own bound, and the K differences of the paired runs give a paired interval, narrower
// where the pairs move together. The exact difference is the same for both intervals.

// One setting: bounds and the seed of its series. The second setting's seed must differ from
// the first's for its series to be independent of the first (on the same seed it is the
// common one, and Welch's interval would treat paired runs as independent).
struct TComparedSetting
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
    std::uint32_t seed = 0;
};

// A 95 % interval of a difference of two means: difference ± t(0.975, freedom) · error.
// Differences may be negative: the ends are never cut.
struct TDifferenceInterval
{
    double difference = 0;
    double error = 0;    // the difference's standard error
    double freedom = 0;  // Welch's (fractional) or K − 1
    double low = 0, high = 0;
    bool agrees = false;  // no spread at all: no interval, [difference, difference]

    bool Covers(double value) const { return value >= low && value <= high; }
    double Width() const { return high - low; }
};

// Welch's interval of the second mean less the first, from two independent samples of at
// least two values each: the error √(s₁²/n₁ + s₂²/n₂), its degrees of freedom by
// Welch and Satterthwaite, (s₁²/n₁ + s₂²/n₂)² / ((s₁²/n₁)²/(n₁ − 1) + (s₂²/n₂)²/(n₂ − 1)).
TDifferenceInterval WelchInterval(const TSampleStatistics &first, const TSampleStatistics &second);

// What the two series say of one average.
struct TAverageDifference
{
    std::optional<double> exact;  // the exact difference, where both settings have one
    TDifferenceInterval independent;
    // With common random numbers: the t interval of the K paired differences, and the
    // correlation of the paired averages (empty where either has no spread).
    std::optional<TDifferenceInterval> common;
    std::optional<double> correlation;

    // How many times narrower the common interval is than the independent one; empty
    // without a common interval or where either has no width.
    std::optional<double> WidthRatio() const;
};

// An average's difference from the runs' sums (each over AveragedCount), run k of each
// series in its place: `first` and `second` independent, `common` (empty for none, else as
// many as `first`) the second bounds' runs paired with the first's.
TAverageDifference CompareAverages(const std::vector<std::int64_t> &first, const std::vector<std::int64_t> &second,
                                   const std::vector<std::int64_t> &common, std::optional<double> exact);

struct TSeriesComparisonFigures
{
    TComparedSetting first, second;
    std::int64_t runs = 0;
    bool commonNumbers = false;
    TSeriesFigures firstSeries, secondSeries;
    // The second bounds on the first seed: run k paired with the first series' run k.
    std::optional<TSeriesFigures> commonSeries;
    TAverageDifference queue, idle;
};

// The comparison made piece by piece, as a series is. Bounds must be accepted
// (IsAcceptedBound); the runs are clamped as a series' are.
class TSeriesComparison
{
public:
    TSeriesComparison(const TComparedSetting &first, const TComparedSetting &second, std::int64_t runs,
                      bool commonNumbers);
    TSeriesComparison(const TSeriesComparison &) = delete;
    TSeriesComparison &operator=(const TSeriesComparison &) = delete;
    ~TSeriesComparison();

    // Makes up to `most` more runs of one series after another; true once all are done.
    bool Advance(std::int64_t most);
    double Done() const;
    // The figures once Advance has returned true.
    TSeriesComparisonFigures Figures() const;

private:
    TComparedSetting first, second;
    bool commonNumbers;
    std::vector<std::unique_ptr<TSeries>> series;  // first, second, and the common one
    std::size_t current = 0;
};

TSeriesComparisonFigures RunSeriesComparison(const TComparedSetting &first, const TComparedSetting &second,
                                             std::int64_t runs, bool commonNumbers);

// A check of both intervals: many comparisons of a few runs a series, each from seeds drawn
// from the check's seed (the first series' seed, then the second's), and how often each
// interval of each average contains the exact difference. A comparison whose intervals
// have no spread is counted apart, as the series check counts them.
struct TDifferenceCoverage
{
    TCoverage independent, common;
};

// One comparison's intervals, kept for a chart: from these seeds «Сравнить» makes the same.
struct TCheckedComparison
{
    std::uint32_t firstSeed = 0, secondSeed = 0;
    TDifferenceInterval queueIndependent, queueCommon, idleIndependent, idleCommon;
};

struct TComparisonCheckFigures
{
    std::int32_t firstService = 0, firstInterval = 0;
    std::int32_t secondService = 0, secondInterval = 0;
    std::uint32_t seed = 0;
    std::int64_t runsPerSeries = 0;
    double exactQueue = 0, exactIdle = 0;  // the exact differences, second less first
    TDifferenceCoverage queue, idle;
    std::vector<TCheckedComparison> kept;  // the first KeptIntervals comparisons
};

// Ten runs a series: there both intervals of the wait and the idle time at 10, 10 against
// 11, 10, and at 20, 20 against 22, 20, cover within a point and a half of their rates; with
// five the paired one covers less.
constexpr std::int64_t DefaultComparisonRuns = 10;

// Only for bounds that both have an exact expectation (HasExactExpectation), otherwise no
// comparisons are made; the counts are clamped as an interval check's.
class TComparisonCheck
{
public:
    TComparisonCheck(std::int32_t firstService, std::int32_t firstInterval, std::int32_t secondService,
                     std::int32_t secondInterval, std::uint32_t seed, std::int64_t runsPerSeries,
                     std::int64_t comparisons);
    TComparisonCheck(const TComparisonCheck &) = delete;
    TComparisonCheck &operator=(const TComparisonCheck &) = delete;

    // Makes up to `most` more runs (at least one comparison's, the exact expectations
    // first); true once all is done.
    bool Advance(std::int64_t most);
    double Done() const;
    TComparisonCheckFigures Figures() const { return figures; }

private:
    std::int64_t comparisons;
    std::int64_t made = 0;
    bool exactDone = false;
    TSeriesSource seeds;
    TComparisonCheckFigures figures;
};

TComparisonCheckFigures RunComparisonCheck(std::int32_t firstService, std::int32_t firstInterval,
                                           std::int32_t secondService, std::int32_t secondInterval, std::uint32_t seed,
                                           std::int64_t runsPerSeries, std::int64_t comparisons);
