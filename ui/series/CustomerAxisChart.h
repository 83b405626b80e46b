// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeriesChart.h"

#include <vector>

class QPainterPath;

// What the charts of the wait customer by customer share: customers 1 to 73 along the x
// axis, 1 and 73 always labelled, and the wait from 0 up to the highest value shown, with a
// little room above it.
class TCustomerAxisChart : public TSeriesChart
{
    Q_OBJECT

public:
    explicit TCustomerAxisChart(QWidget *parent = nullptr);

protected:
    // The plot within `area` for waits up to `top`; up to 1 where nothing lies above 0.
    TPlot CustomerPlot(const QRectF &area, double top) const;
    // The customer whose place across `plot` holds `at`, 0 for none.
    static int CustomerIn(const TPlot &plot, QPointF at);
    // Both axes, with their numbers and titles.
    void DrawCustomerAxes(QPainter &painter, const TPlot &plot) const;
    // The line through each customer's exact expected wait, customers 1 to 73.
    static QPainterPath ExactLine(const TPlot &plot, const std::vector<double> &customerWait);
};
