// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomerChart.h"

#include "ChartSizes.h"
#include "CustomerTexts.h"
#include "QueueModel.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using namespace ChartSizes;

// Draws each customer's mean wait, its interval and the exact expectation, and tells which
// customer lies under a place. SetSeries replaces the figures, renews the accessible description
// and asks for a repaint; before its first call only the legend is drawn. Draw and CustomerAt both
// take their scale from Plot, so a change to the scale reaches the hover text as well.
constexpr qreal CapWidth = 2;
constexpr int ExactLines = 2;

} // namespace

TCustomerChart::TCustomerChart(QWidget *parent)
    : TCustomerAxisChart(parent)
{
    Describe();
}

TCustomerChart::~TCustomerChart() = default;

void TCustomerChart::SetSeries(const TSeriesFigures &shown)
{
    // The chart owns this copy. The pointer is null until the first series, and the methods that
    // read it test for that.
    figures = std::make_unique<TSeriesFigures>(shown);
    Describe();
    update();
}

void TCustomerChart::Describe()
{
    setAccessibleName(CustomerChartName);
    setAccessibleDescription(figures ? CustomerReading(*figures) : NoSeriesForCustomers);
}

TSeriesChart::TPlot TCustomerChart::Plot(const QRectF &area) const
{
    double top = 0;
    if (figures) {
        for (int n = 1; n <= CustomerCount; ++n) {
            // Both the interval's end and the expectation count, so neither is cut off: with
            // intervals up to 4.2 and the line up to 4.5, top is 4.5 and the axis ends at 4.725.
            top = std::max(top, figures->customerWait[static_cast<std::size_t>(n)].high);
            if (figures->exact)
                top = std::max(top, figures->exact->customerWait[static_cast<std::size_t>(n)]);
        }
    }
    return CustomerPlot(area, top);
}

int TCustomerChart::CustomerAt(QPointF at) const
{
    return figures ? CustomerIn(Plot(rect()), at) : 0;
}

QString TCustomerChart::HoverText(QPointF at) const
{
    const int n = CustomerAt(at);
    // CustomerAt gives 0 where there are no figures, so they are dereferenced only when present.
    return n == 0 ? QString() : CustomerText(*figures, n);
}

void TCustomerChart::Draw(QPainter &painter, const QRectF &area) const
{
    DrawLegend(painter, area);
    if (!figures)
        return;
    const TPlot plot = Plot(area);
    DrawCustomerAxes(painter, plot);

    // Widened by a dot's radius on the left, right and top, so that dots at those edges stay
    // whole. The bottom is not widened: a dot at a wait of 0 is cut at the axis and keeps off its
    // numbers.
    painter.setClipRect(plot.area.adjusted(-PointRadius, -PointRadius, PointRadius, 0));
    if (figures->exact) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(ExactLine(plot, figures->exact->customerWait), QPen(ExactColour, ExactLines * LineWidth(painter)));
        // The bars and caps are upright and level lines, which stay sharp without smoothing.
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // A customer whose waits all agree (customer 1 always) has no interval, only its dot.
    for (int n = 1; n <= CustomerCount; ++n) {
        const TSampleStatistics &s = figures->customerWait[static_cast<std::size_t>(n)];
        if (s.Agrees())
            continue;
        const qreal x = plot.X(n), low = plot.Y(s.low), high = plot.Y(s.high);
        VerticalLine(painter, x, high, low, RunsColour);
        HorizontalLine(painter, x - CapWidth, x + CapWidth, high, RunsColour);
        HorizontalLine(painter, x - CapWidth, x + CapWidth, low, RunsColour);
    }
    // The dots come last, so that they lie over the bars and the exact line.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RunsColour);
    for (int n = 1; n <= CustomerCount; ++n)
        painter.drawEllipse(QPointF(plot.X(n), plot.Y(figures->customerWait[static_cast<std::size_t>(n)].mean)), PointRadius - 1,
                            PointRadius - 1);
    painter.setClipping(false);
}

TChartLegend TCustomerChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    return TChartLegend({{Sample::Point, RunsColour, LegendCustomerMean},
                         {Sample::Bar, RunsColour, LegendInterval},
                         {Sample::Line, ExactColour, LegendExact}});
}
