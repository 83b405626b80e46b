// SPDX-License-Identifier: GPL-3.0-or-later
#include "Average.h"

#include "QueueModel.h"
#include "Series.h"

// Maps a TAverage to the matching member, with anything but Queue giving the idle one; the Exact
// overloads for figures and points defer to the one taking the optional.
const TSampleStatistics &Of(const TSeriesFigures &figures, TAverage average)
{
    return average == TAverage::Queue ? figures.queue : figures.idle;
}

// The result refers into `point` and must not outlive it.
const TSampleStatistics &Of(const TDependencePoint &point, TAverage average)
{
    return average == TAverage::Queue ? point.queue : point.idle;
}

std::optional<double> Exact(const std::optional<TExpectedAverages> &exact, TAverage average)
{
    // Tested before `exact->` below, which is undefined on an empty optional.
    if (!exact)
        return std::nullopt;
    return average == TAverage::Queue ? exact->avgQueue : exact->avgIdle;
}

std::optional<double> Exact(const TSeriesFigures &figures, TAverage average)
{
    return Exact(figures.exact, average);
}

std::optional<double> Exact(const TDependencePoint &point, TAverage average)
{
    return Exact(point.exact, average);
}
