// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expectation.h"
#include "Series.h"

#include <cstdint>
#include <optional>
#include <vector>

// A check of the 95 % interval: many series of a few runs each, every one on a seed drawn
// from the check's seed, and for each average how many of their intervals contain the exact
// expectation. A sound 95 % interval covers it in 95 % of the series; for a skewed average
// and few runs it covers it less often, and misses mostly on one side.

// How often one average's intervals covered the exact value. A series whose runs all gave
// the same value has no interval: it is counted apart, neither covering nor missing, and
// the share is over the series that have one.
struct TCoverage
{
    std::int64_t series = 0;   // every series made
    std::int64_t agreed = 0;   // of them, series whose runs all agree: no interval
    std::int64_t covered = 0;
    std::int64_t below = 0;  // the whole interval below the exact value
    std::int64_t above = 0;  // the whole interval above it
    // The series with an interval: covered + below + above.
    std::int64_t Checked() const { return series - agreed; }
    // The share covered and the 95 % confidence interval for the true share (Wilson's score
    // interval, which stays within 0 and 1 and is sound for shares near either); 0 where no
    // series has an interval.
    double Share() const { return Checked() > 0 ? static_cast<double>(covered) / static_cast<double>(Checked()) : 0; }
    double ShareLow() const;
    double ShareHigh() const;
};

// One series' interval of one average, kept for the chart.
struct TCheckedInterval
{
    std::uint32_t seed = 0;  // the series' own seed: the same series in «Серия»
    double mean = 0, low = 0, high = 0;
    bool lowCut = false;
    bool agrees = false;  // every run gave `mean`: no interval
};

// The series whose intervals are kept, from the first.
constexpr std::size_t KeptIntervals = 100;
constexpr std::int64_t DefaultCheckSeries = 1000;
constexpr std::int64_t MostCheckSeries = 100'000;
constexpr std::int64_t DefaultCheckRuns = 5;
constexpr std::int64_t MostCheckRuns = 10'000;

struct TIntervalCheckFigures
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
    std::uint32_t seed = 0;
    std::int64_t runsPerSeries = 0;
    TExpectedAverages exact;
    TCoverage queue, idle;
    std::vector<TCheckedInterval> queueIntervals, idleIntervals;
};

// The check made piece by piece, as a series is. Only for bounds with an exact expectation
// (HasExactExpectation); the counts are clamped to 1..MostCheckSeries series of
// FewestSeriesRuns..MostCheckRuns runs.
class TIntervalCheck
{
public:
    TIntervalCheck(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed, std::int64_t runsPerSeries,
                   std::int64_t seriesCount);
    TIntervalCheck(const TIntervalCheck &) = delete;
    TIntervalCheck &operator=(const TIntervalCheck &) = delete;

    // Makes up to `most` more runs (the exact expectation first); true once all is done.
    bool Advance(std::int64_t most);
    double Done() const;
    TIntervalCheckFigures Figures() const { return figures; }

private:
    // Counts a finished series as covering, missing or agreeing, and keeps its interval
    // while fewer than KeptIntervals are kept.
    void Tally(const TSampleStatistics &statistics, double exact, TCoverage &coverage,
               std::vector<TCheckedInterval> &kept) const;

    std::int64_t seriesCount;
    TSeriesSource seeds;
    TIntervalCheckFigures figures;
    bool exactDone = false;
    // The series under way.
    std::uint32_t seriesSeed = 0;
    TSeriesSource readings;
    TRandomSource source;
    TRunAverages averages;
};

// The whole check at once.
TIntervalCheckFigures RunIntervalCheck(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                                       std::int64_t runsPerSeries, std::int64_t seriesCount);
