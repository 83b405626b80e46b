// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Sizes every chart shares, in logical pixels; the toolkit scales them with the screen.
namespace ChartSizes {
// An axis's tick, and the room between a chart's parts (legend, titles, plot).
constexpr int TickLength = 4;
constexpr int Spacing = 6;
// The dot of a mean, on a plot and in the legend's sample.
constexpr qreal PointRadius = 3;
// A text laid out to its own height: the room below is never what stops it.
constexpr qreal UnboundedHeight = 1e6;
} // namespace ChartSizes
