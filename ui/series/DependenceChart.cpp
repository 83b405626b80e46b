// SPDX-License-Identifier: GPL-3.0-or-later
#include "DependenceChart.h"

#include "ChartAxis.h"
#include "ChartSizes.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartSizes;

constexpr qreal CapWidth = 3;
constexpr int DashLength = 4;
// The room between the load axis's title and its numbers, and between the line at ρ = 1
// and its label, which is at most this wide.
constexpr int TitleGap = 8;
constexpr int LabelGap = 4;
constexpr int LoadLabelWidth = 80;
// The gap between the service axis's title and the load axis under it.
constexpr int AxisGap = 6;
// Room above the highest interval or expectation, as a share of it.
constexpr double HeadRoom = 0.05;
// Half a step of room at either end of the service axis, and at least this share of it.
constexpr double EndRoom = 0.5;
constexpr double EndShare = 0.01;
// The exact expectation's line, in lines.
constexpr int ExactLines = 2;

} // namespace

TDependenceChart::TDependenceChart(QWidget *parent)
    : TSeriesChart(parent)
{
    Describe();
}

TDependenceChart::~TDependenceChart() = default;

void TDependenceChart::SetAverage(TAverage which)
{
    average = which;
    Describe();
    update();
}

void TDependenceChart::SetPoints(const std::vector<TDependencePoint> &shown, std::int32_t gapBound)
{
    points = shown;
    maxInterval = gapBound;
    Describe();
    update();
}

void TDependenceChart::Describe()
{
    setAccessibleName(DependenceName(average));
    setAccessibleDescription(DependenceDescription(average, points));
}

TSeriesChart::TPlot TDependenceChart::Plot(const QRectF &area) const
{
    double top = 0;
    for (const TDependencePoint &p : points) {
        top = std::max(top, Of(p, average).high);
        if (const std::optional<double> e = Exact(p, average))
            top = std::max(top, *e);
    }
    const double first = points.empty() ? 0 : points.front().maxService;
    const double last = points.empty() ? 1 : points.back().maxService;
    // Half a step of room at either end, so that the first and last bars stand clear.
    const double margin = std::max(EndRoom, (last - first) * EndShare);
    TPlot plot = PlotIn(area, first - margin, last + margin, 0, top > 0 ? top * (1 + HeadRoom) : 1, 2);
    // Room on the left for the load axis's title too.
    const qreal title = area.left() + 2 * TickLength + QFontMetricsF(font()).horizontalAdvance(LoadAxisTitle) + TitleGap;
    if (plot.area.left() < title)
        plot.area.setLeft(title);
    return plot;
}

int TDependenceChart::PointAt(QPointF at) const
{
    if (points.empty())
        return -1;
    const TPlot plot = Plot(rect());
    if (at.x() < plot.area.left() || at.x() > plot.area.right() || at.y() < plot.area.top() || at.y() > plot.area.bottom())
        return -1;
    const double x = plot.XAt(at.x());
    const auto nearest = std::min_element(points.begin(), points.end(), [x](const auto &a, const auto &b) {
        return std::abs(a.maxService - x) < std::abs(b.maxService - x);
    });
    return static_cast<int>(nearest - points.begin());
}

QString TDependenceChart::HoverText(QPointF at) const
{
    const int point = PointAt(at);
    return point < 0 ? QString() : PointText(average, points[static_cast<std::size_t>(point)]);
}

QList<TDependenceChart::TLoadLabel> TDependenceChart::LoadLabels() const
{
    return points.empty() ? QList<TLoadLabel>{} : LoadLabels(Plot(rect()));
}

QList<TDependenceChart::TLoadLabel> TDependenceChart::LoadLabels(const TPlot &plot) const
{
    // ρ at round values, placed where (s + 1) / (g + 1) takes them: s = ρ (g + 1) - 1; as
    // far apart as their widest number needs, in words as in «15 млн» too.
    const double g1 = static_cast<double>(LongestDraw(maxInterval)) + 1;
    const double from = (plot.xFrom + 1) / g1, to = (plot.xTo + 1) / g1;
    const double step = XStep(plot, from, to);
    const std::vector<double> ticks = AxisTicks(from, to, step);
    const QStringList texts = AxisLabels(ticks, step);
    QList<TLoadLabel> labels;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        labels.append({plot.X(ticks[i] * g1 - 1), texts[static_cast<qsizetype>(i)]});
    return labels;
}

void TDependenceChart::DrawLoadAxis(QPainter &painter, const TPlot &plot) const
{
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    const double g1 = static_cast<double>(LongestDraw(maxInterval)) + 1;
    const double from = (plot.xFrom + 1) / g1, to = (plot.xTo + 1) / g1;
    const qreal row = plot.area.bottom() + TickLength + metrics.height() + metrics.height() + AxisGap;
    painter.setPen(LoadColour);
    const QString title = LoadAxisTitle;
    const qreal titleWidth = metrics.horizontalAdvance(title);
    painter.drawText(QRectF(plot.area.left() - titleWidth - TitleGap, row, titleWidth + 1, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, title);
    HorizontalLine(painter, plot.area.left(), plot.area.right(), row, LoadColour);
    for (const TLoadLabel &label : LoadLabels(plot)) {
        VerticalLine(painter, label.x, row, row + TickLength, LoadColour);
        const qreal width = metrics.horizontalAdvance(label.text);
        painter.drawText(QRectF(label.x - width / 2, row + TickLength, width + 1, metrics.height()), Qt::AlignCenter,
                         label.text);
    }
    // ρ = 1, where the seller is busy all the time on average: a dashed line up the plot.
    if (from < 1 && to > 1) {
        const qreal x = plot.X(g1 - 1);
        for (qreal y = plot.area.top(); y < plot.area.bottom(); y += 2 * DashLength)
            VerticalLine(painter, x, y, std::min(y + DashLength, plot.area.bottom()), LoadColour);
        painter.drawText(QRectF(x + LabelGap, plot.area.top(), LoadLabelWidth, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("ρ = 1"));
    }
    painter.setPen(text);
}

void TDependenceChart::Draw(QPainter &painter, const QRectF &area) const
{
    DrawLegend(painter, area);
    if (points.empty())
        return;
    const TPlot plot = Plot(area);
    DrawYAxis(painter, plot, AverageAxisTitle(average));
    const double first = points.front().maxService, last = points.back().maxService;
    // Service bounds are whole minutes: a step of one at least.
    const double step = std::max(1.0, AxisStep(first, last, XTicksFor(plot, AxisLabel(last, 1))));
    DrawXAxis(painter, plot, AxisTicks(std::ceil(plot.xFrom), plot.xTo, step), step, ServiceAxisTitle);
    DrawLoadAxis(painter, plot);

    painter.setClipRect(plot.area.adjusted(-PointRadius, -PointRadius, PointRadius, 0));
    // The exact expectation as one line through the points that have it.
    QPainterPath exact;
    bool drawing = false;
    for (const TDependencePoint &p : points) {
        const std::optional<double> e = Exact(p, average);
        if (!e) {
            drawing = false;
            continue;
        }
        const QPointF at(plot.X(p.maxService), plot.Y(*e));
        if (drawing)
            exact.lineTo(at);
        else
            exact.moveTo(at);
        drawing = true;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(exact, QPen(ExactColour, ExactLines * LineWidth(painter)));
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Each series: its interval as a bar with caps, its mean as a dot; a series whose runs
    // all agree has no interval, only its dot.
    for (const TDependencePoint &p : points) {
        const TSampleStatistics &s = Of(p, average);
        if (s.Agrees())
            continue;
        const qreal x = plot.X(p.maxService);
        const qreal low = plot.Y(s.low), high = plot.Y(s.high);
        VerticalLine(painter, x, high, low, RunsColour);
        HorizontalLine(painter, x - CapWidth, x + CapWidth, high, RunsColour);
        HorizontalLine(painter, x - CapWidth, x + CapWidth, low, RunsColour);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RunsColour);
    for (const TDependencePoint &p : points)
        painter.drawEllipse(QPointF(plot.X(p.maxService), plot.Y(Of(p, average).mean)), PointRadius, PointRadius);
    painter.setClipping(false);
}

TChartLegend TDependenceChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    return TChartLegend({{Sample::Point, RunsColour, LegendMean},
                         {Sample::Bar, RunsColour, LegendInterval},
                         {Sample::Line, ExactColour, LegendExact}});
}
