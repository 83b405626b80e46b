// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalCheck.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Wilson's score interval of a share, its low end or its high end.
double WilsonEnd(const TCoverage &c, double sign)
{
    // Without an interval to count, n would be 0 and the quotients below would divide by it.
    if (c.Checked() <= 0)
        return 0;
    const double n = static_cast<double>(c.Checked()), p = c.Share(), z = NormalQuantile975, z2 = z * z;
    // With 95 of 100 covered, p is 0.95 and z2 about 3.84, so centre is about 0.933 and half about
    // 0.045: the ends are about 0.888 and 0.978. The centre is pulled from p toward one half, less
    // so as n grows.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // Rounding could push an end just past 0 or 1 when p is exactly 0 or 1.
    return std::clamp(centre + sign * half, 0.0, 1.0);
}

} // namespace

double TCoverage::ShareLow() const
{
    return WilsonEnd(*this, -1);
}

double TCoverage::ShareHigh() const
{
    return WilsonEnd(*this, +1);
}

// The source's lambda holds `this` and reads whatever `readings` currently is, so replacing
// `readings` for a new series reaches the source too. The object must therefore stay where it was
// built.
TIntervalCheck::TIntervalCheck(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed,
                               std::int64_t runsPerSeries, std::int64_t seriesCount)
    : seriesCount(std::clamp<std::int64_t>(seriesCount, 1, MostCheckSeries))
    , seeds(seed)
    , readings(0)
    , source([this] { return readings.NextReading(); })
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
        // The exact expectation is charged to the same budget as the runs, so a small budget can
        // be used up here and leave the first series to a later call.
        most -= ExactWork;
    }
    while (most > 0 && figures.queue.series < seriesCount) {
        // Zero runs made marks the start of a series. One continued from an earlier call keeps its
        // seed and its place in `readings`.
        if (averages.Made() == 0) {
            // Each series as «Серия» makes it from its own seed.
            seriesSeed = seeds.NextReading();
            readings = TSeriesSource(seriesSeed);
        }
        most -= averages.Make(figures.maxService, figures.maxInterval, source, figures.runsPerSeries, most);
        // The budget ran out within the series: `averages` holds its runs until the next call
        // resumes it.
        if (averages.Made() < figures.runsPerSeries)
            break;
        Tally(averages.Queue(), figures.exact.avgQueue, figures.queue, figures.queueIntervals);
        Tally(averages.Idle(), figures.exact.avgIdle, figures.idle, figures.idleIntervals);
        // Clearing the averages is what makes the next pass draw a new seed.
        averages = TRunAverages{};
    }
    return exactDone && figures.queue.series >= seriesCount;
}

void TIntervalCheck::Tally(const TSampleStatistics &s, double exact, TCoverage &coverage,
                           std::vector<TCheckedInterval> &kept) const
{
    ++coverage.series;
    // Agreement is tested first, so such a series never reaches the covering tests. Otherwise, an
    // interval from 1 to 3 with an exact value of 3.2 counts as below.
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
    // The exact expectation weighs as much as ExactWork runs in both sums. With no series to make,
    // the total is that weight alone, and the share becomes 1 once it is done.
    const double total = static_cast<double>(seriesCount) * static_cast<double>(figures.runsPerSeries) + ExactWork;
    const double done = static_cast<double>(figures.queue.series) * static_cast<double>(figures.runsPerSeries)
                        + static_cast<double>(averages.Made()) + (exactDone ? ExactWork : 0);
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
