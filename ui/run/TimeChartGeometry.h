// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRectF>

#include <cstdint>

// Where the time chart draws its parts, in the chart's coordinates: under its legend, the
// time axis with its title, the seller's lane, the queue's area, then a lane per customer,
// 1 at the top, the lanes sharing the height there is. It is worked out from the chart's
// size and what the chart measured, so that it can be made, and checked, without a widget.
class TTimeChartGeometry
{
public:
    // What the chart measured, in logical pixels.
    struct TMeasures
    {
        qreal width = 0;
        qreal height = 0;
        qreal line = 0;         // the font's line height
        qreal legend = 0;       // the legend's height across the width
        qreal labelColumn = 0;  // the widest label left of the plot
        qreal endLabel = 0;     // the widest number of the time axis
        std::int64_t timeEnd = 1;  // the last minute the axis shows
        int mostWaiting = 0;       // the longest queue, the top of its scale
    };

    // Room around the chart's parts, and the queue's area's height, in logical pixels.
    static constexpr int Margin = 6;
    static constexpr int QueueHeight = 64;

    explicit TTimeChartGeometry(const TMeasures &measures);

    // The plot's ends, and the x of a minute along them: 0 at the left, TimeEnd() at the right.
    qreal PlotLeft() const;
    qreal PlotRight() const;
    qreal TimeX(std::int64_t minute) const;
    std::int64_t TimeEnd() const { return measures.timeEnd; }
    // The minute under an x of the plot, and the one nearest it (the moment a click picks),
    // each within 0 and TimeEnd().
    std::int64_t MinuteAt(qreal x) const;
    std::int64_t NearestMinute(qreal x) const;

    // The time axis: its numbers' top and its base line; its band, title and numbers, where a
    // click picks a moment.
    qreal AxisTop() const;
    qreal AxisBottom() const;
    QRectF TimeAxisBand() const;

    // The seller's lane and the queue's area, across the plot; the y of a number of customers
    // waiting, from the queue's base line up to the longest queue at its top.
    QRectF SellerLane() const;
    QRectF QueueArea() const;
    qreal QueueY(qreal waiting) const;

    // The customers' title and lanes: the lane of a customer (1 to 73) across the plot, the
    // top of the one-pixel line of its wait, and the customer whose lane holds a point, 0 for
    // none.
    qreal CustomersTitleTop() const;
    qreal CustomersTop() const;
    qreal LaneHeight() const;
    QRectF Lane(std::int32_t customerNo) const;
    qreal WaitLineY(std::int32_t customerNo) const;
    std::int32_t CustomerAt(QPointF point) const;

    // The chart's height with its lanes as high as they are preferred and as low as they may be.
    int PreferredHeight() const;
    int MinimumHeight() const;

private:
    int HeightFor(qreal laneHeight) const;

    TMeasures measures;
};
