// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double Z975 = 1.959963984540054;

// Wilson's score interval of a share, its low end or its high end.
double WilsonEnd(const TCoverage &c, double sign)
{
    if (c.Checked() <= 0)
        return 0;
    const double n = static_cast<double>(c.Checked()), p = c.Share(), z2 = Z975 * Z975;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = Z975 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return std::clamp(centre + sign * half, 0.0, 1.0);
}

// What the exact expectation counts as, in runs, in the share of the work done.
constexpr std::int64_t ExactWork = 1;

} // namespace

double TCoverage::ShareLow() const
{
    return WilsonEnd(*this, -1);
}

double TCoverage::ShareHigh() const
{
    return WilsonEnd(*this, +1);
}

TIntervalCheck::TIntervalCheck(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                               std::int64_t runsPerSeries, std::int64_t seriesCount)
    : seriesCount(std::clamp<std::int64_t>(seriesCount, 1, MostCheckSeries))
    , seeds(seed)
    , clock(0)
    , source([this] { return clock.NextReading(); })
{
    figures.maxService = maxService;
    figures.maxInterval = maxInterval;
    figures.seed = seed;
    figures.runsPerSeries = std::clamp(runsPerSeries, FewestSeriesRuns, MostCheckRuns);
    figures.queueIntervals.reserve(KeptIntervals);
    figures.idleIntervals.reserve(KeptIntervals);
}

bool TIntervalCheck::Advance(std::int64_t most)
{
    most = std::max<std::int64_t>(most, 1);
    if (!exactDone) {
        if (std::optional<TExpectedAverages> exact = ExpectedAverages(figures.maxService, figures.maxInterval))
            figures.exact = std::move(*exact);
        else
            seriesCount = 0;  // nothing to check against
        exactDone = true;
        most -= ExactWork;
    }
    while (most > 0 && figures.queue.series < seriesCount) {
        if (made == 0) {
            // Each series as «Серия» makes it from its own seed.
            seriesSeed = seeds.NextReading();
            clock = TSeriesSource(seriesSeed);
        }
        const std::int64_t until = std::min(figures.runsPerSeries, made + most);
        for (; made < until; ++made, --most) {
            const TSimulationResult run = RunSimulation(figures.maxService, figures.maxInterval, source);
            queue.Add(static_cast<double>(run.queueSum) / AveragedCount);
            idle.Add(static_cast<double>(run.idleSum) / AveragedCount);
        }
        if (made < figures.runsPerSeries)
            break;
        Close(queue.Statistics(), figures.exact.avgQueue, figures.queue, figures.queueIntervals);
        Close(idle.Statistics(), figures.exact.avgIdle, figures.idle, figures.idleIntervals);
        made = 0;
        queue = TSample{};
        idle = TSample{};
    }
    return exactDone && figures.queue.series >= seriesCount;
}

void TIntervalCheck::Close(const TSampleStatistics &s, double exact, TCoverage &coverage,
                           std::vector<TCheckedInterval> &kept) const
{
    ++coverage.series;
    if (s.Agrees())
        ++coverage.agreed;
    else if (s.Covers(exact))
        ++coverage.covered;
    else if (s.high < exact)
        ++coverage.below;
    else
        ++coverage.above;
    if (kept.size() < KeptIntervals)
        kept.push_back({seriesSeed, s.mean, s.low, s.high, s.lowCut, s.Agrees()});
}

double TIntervalCheck::Done() const
{
    const double total = static_cast<double>(seriesCount) * static_cast<double>(figures.runsPerSeries) + ExactWork;
    const double done = static_cast<double>(figures.queue.series) * static_cast<double>(figures.runsPerSeries)
                        + static_cast<double>(made) + (exactDone ? ExactWork : 0);
    return std::min(done / total, 1.0);
}

TIntervalCheckFigures RunIntervalCheck(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                                       std::int64_t runsPerSeries, std::int64_t seriesCount)
{
    TIntervalCheck check(maxService, maxInterval, seed, runsPerSeries, seriesCount);
    while (!check.Advance(MostSeriesRuns)) {
    }
    return check.Figures();
}
