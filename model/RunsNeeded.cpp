// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunsNeeded.h"

#include "Distributions.h"
#include "QueueModel.h"
#include "SeriesIntervals.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Answers how many runs a precision of ±halfWidth takes, and tests a two-stage rule for choosing
// that number. The first function evaluates RunsFor at the measured deviation and at both ends of
// its chi-squared interval. The check plays series after series: Advance makes the runs, lets
// SteinRuns set the total once the first stage is in, and scores each finished mean against the
// exact expectation. The repetition under way lives in members between calls, so a caller repeats
// Advance until it returns true.
TRunsRange RunsForRange(const TSampleStatistics &statistics, double halfWidth)
{
    TRunsRange r;
    r.runs = statistics.RunsFor(halfWidth);
    const std::int64_t freedom = statistics.count - 1;
    if (freedom < 1) {
        r.fewest = r.most = r.runs;
        return r;
    }
    const auto f = static_cast<double>(freedom);
    // Dividing by the larger quantile gives the low end. With 9 degrees of freedom the quantiles
    // are about 19.02 and 2.70, so σ lies between 0.69 and 1.83 times the deviation.
    r.deviationLow = statistics.deviation * std::sqrt(f / ChiSquaredQuantile(0.975, freedom));
    r.deviationHigh = statistics.deviation * std::sqrt(f / ChiSquaredQuantile(0.025, freedom));
    TSampleStatistics at = statistics;
    at.deviation = r.deviationLow;
    r.fewest = at.RunsFor(halfWidth);
    at.deviation = r.deviationHigh;
    r.most = at.RunsFor(halfWidth);
    return r;
}

std::int64_t SteinRuns(std::int64_t firstStageRuns, double firstStageDeviation, double halfWidth)
{
    const double ratio = StudentQuantile975(firstStageRuns - 1) * firstStageDeviation / halfWidth;
    const double square = std::ceil(ratio * ratio);
    // Written as a negation so that NaN and infinity land here too, before the cast to a whole
    // number, which is undefined for them. Below the cap, 10 runs with deviation 2 and half width
    // 0.5 give (2.262 · 2 / 0.5)² ≈ 81.9, so 82.
    if (!(square < static_cast<double>(MostSeriesRuns)))
        return std::max(MostSeriesRuns, firstStageRuns + 1);
    return std::max(firstStageRuns + 1, static_cast<std::int64_t>(square));
}

// The source's clock reads `readings` through `this`, so assigning that member later moves the
// coming runs to a new stream.
TSteinCheck::TSteinCheck(std::int32_t maxService, std::int32_t maxInterval, TAverageKind average,
                         std::int64_t firstStageRuns, double halfWidth, std::uint32_t seed, std::int64_t repetitions)
    : repetitions(std::clamp<std::int64_t>(repetitions, 1, MostCheckSeries))
    , seeds(seed)
    , readings(0)
    , source([this] { return readings.NextReading(); })
{
    figures.maxService = maxService;
    figures.maxInterval = maxInterval;
    figures.seed = seed;
    figures.average = average;
    figures.firstStageRuns = std::clamp(firstStageRuns, FewestFirstStageRuns, MostCheckRuns);
    figures.halfWidth = halfWidth;
    figures.runs.reserve(static_cast<std::size_t>(this->repetitions));
}

bool TSteinCheck::Advance(std::int64_t most)
{
    most = std::max<std::int64_t>(most, 1);
    if (!exactDone) {
        std::optional<TExpectedAverages> exact = ExpectedAverages(figures.maxService, figures.maxInterval);
        if (exact && figures.halfWidth > 0)
            figures.exact = figures.average == TAverageKind::Queue ? exact->avgQueue : exact->avgIdle;
        else
            repetitions = 0;  // nothing to score against, or no precision asked
        exactDone = true;
    }
    const bool idle = figures.average == TAverageKind::Idle;
    while (most > 0 && figures.coverage.series < repetitions) {
        if (made == 0) {
            readings = TSeriesSource(seeds.NextReading());
            sample = TSample{};
            needed = figures.firstStageRuns;
        }
        // One loop covers both stages: at run n0 `needed` rises to at least n0 + 1, so the loop
        // carries on, and the first-stage runs stay in the sample.
        for (; made < needed && most > 0; ++made, --most) {
            const TSimulationResult run = RunSimulation(figures.maxService, figures.maxInterval, source);
            sample.Add(static_cast<double>(idle ? run.idleSum : run.queueSum) / AveragedCount);
            if (made + 1 == figures.firstStageRuns)
                needed = SteinRuns(figures.firstStageRuns, sample.Statistics().deviation, figures.halfWidth);
        }
        // The budget ran out in mid-repetition: `made`, `needed` and `sample` keep it for the next
        // call.
        if (made < needed)
            break;
        const double mean = sample.Statistics().mean;
        TCoverage &c = figures.coverage;
        ++c.series;
        if (mean + figures.halfWidth < figures.exact)
            ++c.below;
        else if (mean - figures.halfWidth > figures.exact)
            ++c.above;
        else
            ++c.covered;
        if (needed >= MostSeriesRuns)
            ++figures.capped;
        figures.runs.push_back(needed);
        made = 0;
    }
    return exactDone && figures.coverage.series >= repetitions;
}

double TSteinCheck::Done() const
{
    if (repetitions == 0)
        return exactDone ? 1 : 0;
    // A repetition's share counts once its N is known, at the end of its first stage.
    double done = static_cast<double>(figures.coverage.series);
    // With 3 of 10 repetitions scored and 41 of 82 runs made, the result is 3.5 / 10 = 0.35.
    if (made >= figures.firstStageRuns && needed > 0)
        done += static_cast<double>(made) / static_cast<double>(needed);
    return std::min(done / static_cast<double>(repetitions), 1.0);
}

TSteinFigures TSteinCheck::Figures() const
{
    TSteinFigures f = figures;
    if (!f.runs.empty()) {
        std::vector<double> n(f.runs.begin(), f.runs.end());
        f.medianRuns = Quantile(n, 0.5);
        f.runs5 = Quantile(n, 0.05);
        f.runs95 = Quantile(n, 0.95);
    }
    return f;
}

TSteinFigures RunSteinCheck(std::int32_t maxService, std::int32_t maxInterval, TAverageKind average,
                            std::int64_t firstStageRuns, double halfWidth, std::uint32_t seed, std::int64_t repetitions)
{
    TSteinCheck check(maxService, maxInterval, average, firstStageRuns, halfWidth, seed, repetitions);
    while (!check.Advance(MostSeriesRuns)) {
    }
    return check.Figures();
}
