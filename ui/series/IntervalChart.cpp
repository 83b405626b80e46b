// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalChart.h"

#include "ChartAxis.h"
#include "ChartColours.h"
#include "ChartSizes.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "SeriesTexts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartSizes;

// Room above the highest interval or the expectation, as a share of it.
constexpr double HeadRoom = 0.05;
// The exact expectation's line, in lines.
constexpr int ExactLines = 2;

} // namespace

// The bars, the dots and the legend take a miss's colour from here, so they cannot drift apart;
// intervals that cover use RunsColour.
const QColor TIntervalChart::MissColour = ChartHues::ReddishPurple;

TIntervalChart::TIntervalChart(QWidget *parent)
    : TSeriesChart(parent)
{
    Describe();
}

// Defined where TCheckedInterval is complete; the header only declares it, and destroying the
// vector needs the full type.
TIntervalChart::~TIntervalChart() = default;

void TIntervalChart::SetAverage(TAverage which)
{
    average = which;
    Describe();
    update();
}

// Takes a copy of the intervals. From the first call on `exact` holds a value, and that is what
// tells Describe that a check has been made.
void TIntervalChart::SetIntervals(const std::vector<TCheckedInterval> &shown, double value)
{
    intervals = shown;
    exact = value;
    Describe();
    update();
}

void TIntervalChart::Describe()
{
    setAccessibleName(IntervalChartName(average));
    setAccessibleDescription(exact ? IntervalChartDescription(average, intervals, *exact) : NoCheckYet);
}

TSeriesChart::TPlot TIntervalChart::Plot(const QRectF &area) const
{
    // The top is the highest of the expectation and the intervals' upper ends, so the line across
    // them fits even if every interval lies below it.
    double top = exact.value_or(0);
    for (const TCheckedInterval &i : intervals)
        top = std::max(top, i.high);
    // Series 1 to n, half a step of room at either end.
    const double n = static_cast<double>(std::max<std::size_t>(intervals.size(), 1));
    // A hundred series span 0.5 to 100.5, so the first and last bars are not cut in half. A top of
    // 20 becomes 21; where everything is 0 the axis runs to 1, as a range of no height could not
    // be scaled.
    return PlotIn(area, 0.5, n + 0.5, 0, top > 0 ? top * (1 + HeadRoom) : 1, 1);
}

int TIntervalChart::IntervalAt(QPointF at) const
{
    if (intervals.empty())
        return -1;
    const TPlot plot = Plot(rect());
    if (!plot.area.contains(at))
        return -1;
    // The nearest series wins: anything from 2.5 up to 3.5 is series 3, index 2. At the right edge
    // n + 0.5 rounds up to n + 1, which the range test rejects.
    const auto i = static_cast<int>(std::lround(plot.XAt(at.x()))) - 1;
    return i >= 0 && i < static_cast<int>(intervals.size()) ? i : -1;
}

QString TIntervalChart::HoverText(QPointF at) const
{
    const int i = IntervalAt(at);
    return i < 0 || !exact ? QString() : CheckedIntervalText(average, static_cast<std::size_t>(i), intervals[static_cast<std::size_t>(i)], *exact);
}

void TIntervalChart::Draw(QPainter &painter, const QRectF &area) const
{
    DrawLegend(painter, area);
    if (intervals.empty() || !exact)
        return;
    const TPlot plot = Plot(area);
    DrawYAxis(painter, plot, AverageAxisTitle(average));
    const double last = static_cast<double>(intervals.size());
    // At least 1, since there is no series between two whole numbers. The ticks start at the step
    // itself, so a step of 10 marks 10, 20 and so on.
    const double step = std::max(1.0, AxisStep(1, last, XTicksFor(plot, AxisLabel(last, 1))));
    DrawXAxis(painter, plot, AxisTicks(step, last, step), step, CheckAxisTitle);

    // The dots at the left, right and top may reach past the plot by their radius; at the bottom
    // everything is cut at the axis.
    painter.setClipRect(plot.area.adjusted(-PointRadius, -PointRadius, PointRadius, 0));
    const qreal line = LineWidth(painter);
    for (int k = 0; k < ExactLines; ++k)
        HorizontalLine(painter, plot.area.left(), plot.area.right(), plot.Y(*exact) + k * line, ExactColour);
    // A bar of two lines' width per interval, the misses in their own colour; a series whose
    // runs all agree has no interval, and its place stays empty.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const TCheckedInterval &c = intervals[i];
        if (c.agrees)
            continue;
        // Both ends count as covering, as in CoversExact of the check's texts; the dots below
        // repeat the test, and the three must stay alike or colours and words would disagree.
        const bool covers = *exact >= c.low && *exact <= c.high;
        const qreal x = plot.X(static_cast<double>(i + 1));
        const qreal high = plot.Y(c.high), low = plot.Y(c.low);
        // Y grows downwards, so `low` is the larger coordinate; a very short interval is still
        // drawn one line high.
        painter.fillRect(QRectF(x - line, high, 2 * line, std::max(low - high, line)), covers ? RunsColour : MissColour);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A second pass, so that no bar is painted over a neighbour's dot; smoothing is switched on
    // only now and leaves the bars' edges sharp.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const TCheckedInterval &c = intervals[i];
        if (c.agrees)
            continue;
        painter.setBrush(*exact >= c.low && *exact <= c.high ? RunsColour : MissColour);
        painter.drawEllipse(QPointF(plot.X(static_cast<double>(i + 1)), plot.Y(c.mean)), PointRadius, PointRadius);
    }
    painter.setClipping(false);
}

TChartLegend TIntervalChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    return TChartLegend({{Sample::Bar, RunsColour, LegendCovers},
                         {Sample::Bar, MissColour, LegendMisses},
                         {Sample::Line, ExactColour, LegendExact}});
}
