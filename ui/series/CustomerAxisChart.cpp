// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomerAxisChart.h"

#include "ChartAxis.h"
#include "QueueModel.h"
#include "CustomerTexts.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Lays out a plot with one place across for each customer, and draws the axes and the exact line
// on it. CustomerPlot makes the mapping, and the other methods take it as an argument. A place is
// matched to the right customer only where CustomerIn gets the plot the drawing used.
constexpr double HeadRoom = 0.05;

} // namespace

TCustomerAxisChart::TCustomerAxisChart(QWidget *parent)
    : TSeriesChart(parent)
{
}

TSeriesChart::TPlot TCustomerAxisChart::CustomerPlot(const QRectF &area, double top) const
{
    // Half a customer of room at either end makes each place one unit wide: customer 7 holds 6.5
    // to 7.5, which is what CustomerIn's rounding relies on.
    return PlotIn(area, 0.5, CustomerCount + 0.5, 0, top > 0 ? top * (1 + HeadRoom) : 1, 1);
}

int TCustomerAxisChart::CustomerIn(const TPlot &plot, QPointF at)
{
    if (!plot.area.contains(at))
        return 0;
    // The right edge, 73.5, rounds up to 74, so the number is checked before it is returned.
    const auto n = static_cast<int>(std::lround(plot.XAt(at.x())));
    return IsGenerated(n) ? n : 0;
}

void TCustomerAxisChart::DrawCustomerAxes(QPainter &painter, const TPlot &plot) const
{
    DrawYAxis(painter, plot, CustomerWaitAxisTitle);
    const double step = std::max(1.0, AxisStep(1, CustomerCount, XTicksFor(plot, AxisLabel(CustomerCount, 1))));
    std::vector<double> ticks{1};
    for (double t = step; t <= CustomerCount; t += step)
        ticks.push_back(t);
    ticks.push_back(CustomerCount);
    // A step of 1 puts 1 in twice, and a step that reaches 73 repeats that. The ticks are in
    // ascending order, so equal ones are neighbours, as std::unique needs.
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    if (ticks.size() >= 3 && CustomerCount - ticks[ticks.size() - 2] < step / 2)
        ticks.erase(ticks.end() - 2);  // 73 stands alone, not crowded by 70
    DrawXAxis(painter, plot, ticks, 1, CustomerAxisTitle);
}

QPainterPath TCustomerAxisChart::ExactLine(const TPlot &plot, const std::vector<double> &customerWait)
{
    QPainterPath line;
    for (int n = 1; n <= CustomerCount; ++n) {
        // The customer's number is the index, so the vector needs 74 elements and element 0 is
        // never read.
        const QPointF at(plot.X(n), plot.Y(customerWait[static_cast<std::size_t>(n)]));
        if (n == 1)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    return line;
}
