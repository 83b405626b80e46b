// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairCustomerChart.h"

#include "ChartSizes.h"
#include "CustomerTexts.h"
#include "PairHistogramChart.h"
#include "QueueModel.h"
#include "SeriesComparison.h"
#include "SeriesTexts.h"
#include "SettingsTexts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

using namespace ChartSizes;

// Plots the mean wait of customers 1 to CustomerCount for two compared series on shared axes, dots
// for the simulated means and lines for the exact expectations. SetComparison supplies the
// figures; until then only the legend is drawn and hovering finds no customer. Drawing and
// hovering both take their scale from Plot, so a point under the cursor is read on the same kind
// of axes it was drawn on.
constexpr int ExactLines = 2;

} // namespace

TPairCustomerChart::TPairCustomerChart(QWidget *parent)
    : TCustomerAxisChart(parent)
{
    setAccessibleName(PairCustomerChartName);
}

// Defined here, where TSeriesComparisonFigures is complete: the header only declares it, and
// unique_ptr needs the full type to delete it.
TPairCustomerChart::~TPairCustomerChart() = default;

void TPairCustomerChart::SetComparison(const TSeriesComparisonFigures &shown)
{
    figures = std::make_unique<TSeriesComparisonFigures>(shown);
    update();
}

TSeriesChart::TPlot TPairCustomerChart::Plot(const QRectF &area) const
{
    double top = 0;
    if (figures) {
        for (const TSeriesFigures *s : {&figures->firstSeries, &figures->secondSeries}) {
            for (int n = 1; n <= CustomerCount; ++n) {
                // Customer n is read at index n, so customerWait must reach index CustomerCount;
                // entry 0 is not used.
                top = std::max(top, s->customerWait[static_cast<std::size_t>(n)].mean);
                // A series may have no exact expectation; then its means alone count towards the
                // height.
                if (s->exact)
                    top = std::max(top, s->exact->customerWait[static_cast<std::size_t>(n)]);
            }
        }
    }
    return CustomerPlot(area, top);
}

int TPairCustomerChart::CustomerAt(QPointF at) const
{
    // Customers count from 1, which leaves 0 free to mean "none". HoverText relies on it: a
    // nonzero answer also proves that figures is set.
    return figures ? CustomerIn(Plot(rect()), at) : 0;
}

QString TPairCustomerChart::HoverText(QPointF at) const
{
    const int n = CustomerAt(at);
    return n == 0 ? QString() : PairCustomerText(*figures, n);
}

void TPairCustomerChart::Draw(QPainter &painter, const QRectF &area) const
{
    DrawLegend(painter, area);
    if (!figures)
        return;
    const TPlot plot = Plot(area);
    DrawCustomerAxes(painter, plot);

    // The clip is wider than the plot by a dot's radius at the left, top and right, so that dots
    // centred on those edges are not cut; nothing is painted below the bottom edge.
    painter.setClipRect(plot.area.adjusted(-PointRadius, -PointRadius, PointRadius, 0));
    painter.setRenderHint(QPainter::Antialiasing);
    const std::pair<const TSeriesFigures *, QColor> both[] = {{&figures->firstSeries, RunsColour},
                                                             {&figures->secondSeries, TPairHistogramChart::SecondColour}};
    // Both lines go first and the dots in a second pass, so neither setting's line hides the
    // other's dots.
    for (const auto &[s, colour] : both) {
        if (s->exact)
            painter.strokePath(ExactLine(plot, s->exact->customerWait), QPen(colour, ExactLines * LineWidth(painter)));
    }
    painter.setPen(Qt::NoPen);
    for (const auto &[s, colour] : both) {
        painter.setBrush(colour);
        for (int n = 1; n <= CustomerCount; ++n)
            painter.drawEllipse(QPointF(plot.X(n), plot.Y(s->customerWait[static_cast<std::size_t>(n)].mean)), PointRadius - 1,
                                PointRadius - 1);
    }
    painter.setClipping(false);
}

TChartLegend TPairCustomerChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    const QColor second = TPairHistogramChart::SecondColour;
    if (!figures)
        return TChartLegend({{Sample::Point, RunsColour, LegendFirstSeries}, {Sample::Point, second, LegendSecondSeries}});
    const TSeriesComparisonFigures &f = *figures;
    return TChartLegend({{Sample::Point, RunsColour, SeriesLegend(f, false)},
                         {Sample::Point, second, SeriesLegend(f, true)},
                         {Sample::Line, RunsColour, CustomerExactLegend(f, false)},
                         {Sample::Line, second, CustomerExactLegend(f, true)}});
}
