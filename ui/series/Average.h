// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

struct TDependencePoint;
struct TExpectedAverages;
struct TSampleStatistics;
struct TSeriesFigures;

// Which of a run's two averages a chart, a column or a line is about, and that average
// picked out of a series' figures, a point of the dependence and the exact expectation.
enum class TAverage { Queue, Idle };

const TSampleStatistics &Of(const TSeriesFigures &figures, TAverage average);
const TSampleStatistics &Of(const TDependencePoint &point, TAverage average);
// Nothing where the exact expectation is not computed.
std::optional<double> Exact(const std::optional<TExpectedAverages> &exact, TAverage average);
std::optional<double> Exact(const TSeriesFigures &figures, TAverage average);
std::optional<double> Exact(const TDependencePoint &point, TAverage average);
