// SPDX-License-Identifier: GPL-3.0-or-later
#include "PairHistogramChart.h"

#include "ChartAxis.h"
#include "ChartColours.h"
#include "SeriesComparison.h"
#include "SeriesTexts.h"
#include "SettingsTexts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The bars' opacity: where both series have runs, the two tints mix.
constexpr int BarAlpha = 150;
// Share of the tallest count left free above the bars: with 50 runs in the fullest bin the axis is
// asked to reach 54.
constexpr double HeadRoom = 0.08;
// How many line widths thick an expectation is drawn.
constexpr int ExactLines = 2;

// Drawing, hovering and scaling all pick their bins here, so they agree on the average; whatever
// is not Queue is read as idle time.
const THistogram &HistogramOf(const TSeriesFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.queueHistogram : f.idleHistogram;
}

} // namespace

// TPairCustomerChart takes this colour too, so a change here recolours the second setting in both
// charts.
const QColor TPairHistogramChart::SecondColour = ChartHues::ReddishPurple;

TPairHistogramChart::TPairHistogramChart(QWidget *parent)
    : TSeriesChart(parent)
{
    Describe();
}

// Needs the complete figures type, which the header only declares.
TPairHistogramChart::~TPairHistogramChart() = default;

void TPairHistogramChart::SetAverage(TAverage which)
{
    average = which;
    Describe();
    update();
}

void TPairHistogramChart::SetComparison(const TSeriesComparisonFigures &shown)
{
    figures = std::make_unique<TSeriesComparisonFigures>(shown);
    Describe();
    update();
}

// The accessible texts depend on both the average and the figures, so each setter calls this after
// its change. Before the first comparison the description is empty.
void TPairHistogramChart::Describe()
{
    setAccessibleName(PairHistogramName(average));
    setAccessibleDescription(figures ? PairHistogramDescription(*figures, average) : QString());
}

TSeriesChart::TPlot TPairHistogramChart::Plot(const QRectF &area) const
{
    // Both series' bins and both expectations on one axis.
    double from = 0, to = 1;
    // Starts at 1 so that the count axis keeps a height even when there is nothing to count.
    std::int64_t most = 1;
    bool first = true;
    for (const TSeriesFigures *s : {&figures->firstSeries, &figures->secondSeries}) {
        const THistogram &h = HistogramOf(*s, average);
        // An empty histogram is skipped with its expectation; otherwise size() - 1 would wrap
        // around and max_element would give no element to read.
        if (h.counts.empty())
            continue;
        const double start = h.BinStart(0), end = h.BinEnd(h.counts.size() - 1);
        // The first histogram replaces the placeholder range 0 to 1 and the second widens it: bins
        // over 5 to 9 and 6 to 12 give 5 to 12, not 0 to 12.
        from = first ? start : std::min(from, start);
        to = first ? end : std::max(to, end);
        first = false;
        most = std::max(most, *std::max_element(h.counts.begin(), h.counts.end()));
        // The expectation can lie outside the bins of its series, so it widens the range to keep
        // its line inside the plot.
        if (const std::optional<double> e = Exact(*s, average)) {
            from = std::min(from, *e);
            to = std::max(to, *e);
        }
    }
    return PlotIn(area, from, to, 0, static_cast<double>(most) * (1 + HeadRoom), 1);
}

QString TPairHistogramChart::HoverText(QPointF at) const
{
    if (!figures)
        return {};
    const TPlot plot = Plot(rect());
    if (!plot.area.contains(at))
        return {};
    const double x = plot.XAt(at.x());
    QStringList lines;
    for (const TSeriesFigures *s : {&figures->firstSeries, &figures->secondSeries}) {
        const THistogram &h = HistogramOf(*s, average);
        // Each series has its own first bin and width, so the index is found per series: from 2
        // with width 0.5, x = 3.2 gives 2.4 and so bin 2. Rounding down matters left of the bins,
        // where -0.4 must become -1; cutting the fraction would give bin 0.
        const double bin = std::floor((x - h.BinStart(0)) / h.Width());
        if (bin >= 0 && bin < static_cast<double>(h.counts.size()))
            lines << PairBinText(*figures, s == &figures->secondSeries, average, static_cast<std::size_t>(bin));
    }
    return lines.join(u'\n');
}

void TPairHistogramChart::Draw(QPainter &painter, const QRectF &area) const
{
    DrawLegend(painter, area);
    if (!figures || HistogramOf(figures->firstSeries, average).counts.empty())
        return;
    const TPlot plot = Plot(area);
    DrawYAxis(painter, plot, RunsAxisTitle);
    const qreal line = LineWidth(painter);
    for (const auto &[s, colour] : {std::pair{&figures->firstSeries, RunsColour}, std::pair{&figures->secondSeries, SecondColour}}) {
        const THistogram &h = HistogramOf(*s, average);
        QColor tint = colour;
        tint.setAlpha(BarAlpha);
        for (std::size_t bin = 0; bin < h.counts.size(); ++bin) {
            const QRectF bar(QPointF(plot.X(h.BinStart(bin)), plot.Y(static_cast<double>(h.counts[bin]))),
                             QPointF(plot.X(h.BinEnd(bin)), plot.area.bottom()));
            painter.fillRect(bar, tint);
        }
    }
    // A second pass, after the bars of both series, so that no bar tints an expectation's line.
    for (const auto &[s, colour] : {std::pair{&figures->firstSeries, RunsColour}, std::pair{&figures->secondSeries, SecondColour}}) {
        if (const std::optional<double> e = Exact(*s, average)) {
            const qreal x = plot.X(*e);
            // Thickness comes from lines side by side, each shifted right by one line width.
            for (int k = 0; k < ExactLines; ++k)
                VerticalLine(painter, x + k * line, plot.area.top(), plot.area.bottom(), colour);
        }
    }
    const double step = XStep(plot, plot.xFrom, plot.xTo);
    DrawXAxis(painter, plot, AxisTicks(plot.xFrom, plot.xTo, step), step, AverageAxisTitle(average));
}

TChartLegend TPairHistogramChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    if (!figures)
        return TChartLegend({{Sample::Bar, RunsColour, LegendFirstSeries}, {Sample::Bar, SecondColour, LegendSecondSeries}});
    const TSeriesComparisonFigures &f = *figures;
    return TChartLegend({{Sample::Bar, RunsColour, SeriesLegend(f, false)},
                         {Sample::Bar, SecondColour, SeriesLegend(f, true)},
                         {Sample::Line, RunsColour, ExactLegend(f, false, average)},
                         {Sample::Line, SecondColour, ExactLegend(f, true, average)}});
}
