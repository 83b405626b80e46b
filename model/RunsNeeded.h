// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expectation.h"
#include "IntervalCheck.h"
#include "Series.h"

#include <cstdint>
#include <vector>

// How many runs a precision ±h needs, with the uncertainty of the answer.

// The runs for ±h from one series' deviation s (TSampleStatistics::RunsFor), and the same
// number at the ends of the 95 % interval of σ from χ² with n − 1 degrees of freedom:
// σ lies within s·√((n − 1) / χ²(0.975)) … s·√((n − 1) / χ²(0.025)).
struct TRunsRange
{
    std::int64_t runs = 0;
    std::int64_t fewest = 0;  // at the low end of σ's interval
    std::int64_t most = 0;    // at its high end
    double deviationLow = 0, deviationHigh = 0;
};
TRunsRange RunsForRange(const TSampleStatistics &statistics, double halfWidth);

// Stein's two-stage procedure for ±h: a first stage of n0 runs gives s0; then
// N = max(n0 + 1, ⌈(t(0.975, n0 − 1) · s0 / h)²⌉) runs in all, the first n0 among them, and
// the interval mean ± h of all N.
constexpr std::int64_t DefaultFirstStageRuns = 10;
constexpr std::int64_t FewestFirstStageRuns = 2;
constexpr double DefaultPrecision = 0.5;
std::int64_t SteinRuns(std::int64_t firstStageRuns, double firstStageDeviation, double halfWidth);

enum class TAverageKind
{
    Queue,  // the wait in the queue
    Idle,   // the seller's idle time
};

// Its check: K repetitions, each a series from its own seed as a check's, scored against
// the exact value, and the N each needed. A repetition is stopped at MostSeriesRuns runs
// (counted in `capped`) and scored there.
struct TSteinFigures
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
    std::uint32_t seed = 0;
    TAverageKind average = TAverageKind::Queue;
    std::int64_t firstStageRuns = 0;
    double halfWidth = 0;
    double exact = 0;
    TCoverage coverage;  // `agreed` stays 0: mean ± h is an interval whatever the runs gave
    std::int64_t capped = 0;
    double medianRuns = 0, runs5 = 0, runs95 = 0;  // N's median, 5th and 95th percentiles
    std::vector<std::int64_t> runs;  // each repetition's N, in order
};

class TSteinCheck
{
public:
    // Bounds with an exact expectation; n0 clamped to FewestFirstStageRuns..MostCheckRuns,
    // the repetitions to 1..MostCheckSeries; h above 0.
    TSteinCheck(std::int32_t maxService, std::int32_t maxInterval, TAverageKind average, std::int64_t firstStageRuns,
                double halfWidth, std::uint32_t seed, std::int64_t repetitions);
    TSteinCheck(const TSteinCheck &) = delete;
    TSteinCheck &operator=(const TSteinCheck &) = delete;

    // Makes up to `most` more runs (at least one); true once every repetition is done.
    bool Advance(std::int64_t most);
    // The share of the repetitions done, each counted in part from the end of its first stage.
    double Done() const;
    TSteinFigures Figures() const;

private:
    std::int64_t repetitions;
    TSteinFigures figures;
    TSeriesSource seeds;
    bool exactDone = false;
    // The repetition under way.
    TSeriesSource readings;
    TRandomSource source;
    std::int64_t made = 0, needed = 0;
    TSample sample;
};

TSteinFigures RunSteinCheck(std::int32_t maxService, std::int32_t maxInterval, TAverageKind average,
                            std::int64_t firstStageRuns, double halfWidth, std::uint32_t seed, std::int64_t repetitions);
