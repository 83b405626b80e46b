// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeChartGeometry.h"

#include "ChartSizes.h"
#include "QueueModel.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartSizes;

// A customer's lane shares the height left with the others, within these bounds.
constexpr qreal MinLaneHeight = 3;
// Below this the lanes stop shrinking, and the last ones run past the bottom of a chart that is
// too low.
constexpr qreal MaxLaneHeight = 12;
constexpr qreal PreferredLaneHeight = 8;
constexpr int SellerLaneHeight = 14;

} // namespace

TTimeChartGeometry::TTimeChartGeometry(const TMeasures &measures)
    : measures(measures)
{
}

qreal TTimeChartGeometry::PlotLeft() const
{
    return Margin + measures.labelColumn + Spacing;
}

qreal TTimeChartGeometry::PlotRight() const
{
    // Room for half the widest label past the last tick.
    return measures.width - Margin - measures.endLabel / 2.0;
}

qreal TTimeChartGeometry::TimeX(std::int64_t minute) const
{
    const qreal left = PlotLeft();
    // Linear and not clamped, so a minute past timeEnd lands right of the plot. With the plot from
    // 100 to 500 and timeEnd 200, minute 50 is at 200. timeEnd must not be 0.
    return left + (PlotRight() - left) * static_cast<qreal>(minute) / static_cast<qreal>(measures.timeEnd);
}

std::int64_t TTimeChartGeometry::MinuteAt(qreal x) const
{
    const qreal left = PlotLeft();
    const qreal time = (x - left) / (PlotRight() - left) * static_cast<qreal>(measures.timeEnd);
    // Rounded down, so a minute holds from its own x up to the next minute's; an x outside the
    // plot gives 0 or timeEnd.
    return std::clamp(static_cast<std::int64_t>(std::floor(time)), std::int64_t{0}, measures.timeEnd);
}

std::int64_t TTimeChartGeometry::NearestMinute(qreal x) const
{
    const qreal left = PlotLeft();
    const qreal time = (x - left) / (PlotRight() - left) * static_cast<qreal>(measures.timeEnd);
    return std::clamp(static_cast<std::int64_t>(std::llround(time)), std::int64_t{0}, measures.timeEnd);
}

// Each part below takes its top from the one above it, so a higher legend moves them all down by
// the same amount; TTimeChart::TopHeight relies on this.
qreal TTimeChartGeometry::AxisTop() const
{
    // Below the legend and the axis's title.
    return Margin + measures.legend + Spacing + measures.line;
}

qreal TTimeChartGeometry::AxisBottom() const
{
    return AxisTop() + measures.line + TickLength;
}

QRectF TTimeChartGeometry::TimeAxisBand() const
{
    // From the title's top to the ticks, and half a label past either end of the plot.
    const qreal top = AxisTop() - measures.line;
    // Labels are centred on their ticks, so those at the ends reach past the plot and can still be
    // clicked.
    return QRectF(QPointF(PlotLeft() - measures.endLabel / 2, top), QPointF(PlotRight() + measures.endLabel / 2, AxisBottom()));
}

QRectF TTimeChartGeometry::SellerLane() const
{
    const qreal left = PlotLeft();
    return QRectF(left, AxisBottom() + Spacing, PlotRight() - left, SellerLaneHeight);
}

QRectF TTimeChartGeometry::QueueArea() const
{
    const QRectF seller = SellerLane();
    return QRectF(seller.left(), seller.bottom() + Spacing, seller.width(), QueueHeight);
}

qreal TTimeChartGeometry::QueueY(qreal waiting) const
{
    // The scale's 0 on the base line, the longest queue at the top.
    const QRectF queue = QueueArea();
    // With 4 as the longest queue and a height of 64, 0 is at bottom - 1, 2 at bottom - 32.5 and 4
    // at bottom - 64, the top. The 1 avoids dividing by zero when nobody waited.
    return queue.bottom() - 1 - (queue.height() - 1) * waiting / std::max(measures.mostWaiting, 1);
}

qreal TTimeChartGeometry::CustomersTitleTop() const
{
    return QueueArea().bottom() + Spacing;
}

qreal TTimeChartGeometry::CustomersTop() const
{
    return CustomersTitleTop() + measures.line;
}

qreal TTimeChartGeometry::LaneHeight() const
{
    return std::clamp((measures.height - Margin - CustomersTop()) / CustomerCount, MinLaneHeight, MaxLaneHeight);
}

QRectF TTimeChartGeometry::Lane(std::int32_t customerNo) const
{
    const qreal left = PlotLeft(), lane = LaneHeight();
    return QRectF(left, CustomersTop() + (customerNo - 1) * lane, PlotRight() - left, lane);
}

qreal TTimeChartGeometry::WaitLineY(std::int32_t customerNo) const
{
    return std::floor(Lane(customerNo).center().y());
}

std::int32_t TTimeChartGeometry::CustomerAt(QPointF point) const
{
    // A point above the lanes has to be turned away here: the cast below cuts towards zero, so
    // half a lane too high would still count as lane 1.
    if (point.x() < PlotLeft() || point.x() > PlotRight() || point.y() < CustomersTop())
        return 0;
    const auto lane = static_cast<std::int32_t>((point.y() - CustomersTop()) / LaneHeight()) + 1;
    return IsGenerated(lane) ? lane : 0;
}

int TTimeChartGeometry::HeightFor(qreal laneHeight) const
{
    // Nothing above the lanes depends on the chart's height, so this can undo LaneHeight; rounding
    // up keeps the lanes from coming out lower than asked.
    return static_cast<int>(std::ceil(CustomersTop() + CustomerCount * laneHeight + Margin));
}

int TTimeChartGeometry::PreferredHeight() const
{
    return HeightFor(PreferredLaneHeight);
}

int TTimeChartGeometry::MinimumHeight() const
{
    return HeightFor(MinLaneHeight);
}
