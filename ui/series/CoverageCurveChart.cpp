// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoverageCurveChart.h"

#include "ChartColours.h"
#include "ChartSizes.h"
#include "ComparisonTexts.h"
#include "IntervalComparison.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartSizes;

// Draws one average's coverage for each interval method as a curve over the runs per series.
// SetPoints stores the figures and the average, and the scale, the marks, the hover text and the
// accessible text are then worked out from those two fields. Plot builds the scale from the
// figures and XOf places a method's mark on it; Draw and HoverText both go through Plot, so the
// hover follows the same scale rules as the picture. A method with no checked series at some runs
// has no share there, so it takes no part in the scale, the curve or the hover search.
constexpr qreal CapWidth = 2;
constexpr int DashLength = 4;
// The methods' marks side by side at one runs per series, this share of a step apart.
constexpr double MethodOffset = 0.08;

} // namespace

TCoverageCurveChart::TCoverageCurveChart(QWidget *parent)
    : TSeriesChart(parent)
{
    Describe();
}

TCoverageCurveChart::~TCoverageCurveChart() = default;

QColor TCoverageCurveChart::MethodColour(TIntervalMethod method)
{
    switch (method) {
    case TIntervalMethod::Student:
        return ChartHues::Blue;
    case TIntervalMethod::Johnson:
        return ChartHues::Orange;
    case TIntervalMethod::Bca:
        return ChartHues::BluishGreen;
    case TIntervalMethod::BootstrapT:
        return ChartHues::ReddishPurple;
    }
    // Reached only by a value outside the four cases, so that every path returns a colour.
    return ChartHues::Blue;
}

// Both fields are set before Describe, which reads them for the accessible text; update() then
// queues the repaint.
void TCoverageCurveChart::SetPoints(const std::vector<TIntervalComparisonFigures> &shown, TAverage which)
{
    points = shown;
    average = which;
    Describe();
    update();
}

void TCoverageCurveChart::Describe()
{
    setAccessibleName(CurveChartName(average));
    setAccessibleDescription(points.empty() ? QStringLiteral("Кривых ещё не было.") : CurveReading(points, average));
}

TSeriesChart::TPlot TCoverageCurveChart::Plot(const QRectF &area) const
{
    // From a round ten below the lowest end of any share's interval to 100 %.
    double low = 90;
    for (const TIntervalComparisonFigures &p : points) {
        for (TIntervalMethod m : IntervalMethods) {
            // The interval's lower end sets the scale, not the share itself, so the whole bar
            // fits. A lowest end of 87.3 % starts the axis at 80; if nothing goes below 90, it
            // starts at 90.
            const TCoverage &c = ComparisonOf(p, average)[m].coverage;
            if (c.Checked() > 0)
                low = std::min(low, 100 * c.ShareLow());
        }
    }
    // Columns sit at 0, 1, 2 … with half a column free at either side. Taking at least
    // CurveRuns.size() columns keeps the spacing steady when fewer points are shown, and gives a
    // usable width when there are none.
    const double count = static_cast<double>(std::max<std::size_t>(points.size(), CurveRuns.size()));
    return PlotIn(area, -0.5, count - 0.5, std::floor(low / 10) * 10, 100, 2);
}

qreal TCoverageCurveChart::XOf(const TPlot &plot, std::size_t point, TIntervalMethod method) const
{
    // Subtracting 1.5 centres method values 0 to 3 on the column: the offsets are -0.12, -0.04,
    // 0.04 and 0.12 of a step, so the bars stand apart.
    const double offset = (static_cast<double>(method) - 1.5) * MethodOffset;
    return plot.X(static_cast<double>(point) + offset);
}

QString TCoverageCurveChart::HoverText(QPointF at) const
{
    if (points.empty())
        return {};
    // The left edge is at -0.5, which lround takes to -1, and the right edge rounds to one past
    // the last column; the clamp below brings both back to a real point. It needs at least one
    // point, hence the early return above.
    const TPlot plot = Plot(rect());
    if (at.x() < plot.area.left() || at.x() > plot.area.right() || at.y() < plot.area.top() || at.y() > plot.area.bottom())
        return {};
    // The nearest mark: the column under the mouse, then the method whose share is nearest.
    const auto column = static_cast<std::size_t>(std::clamp<long>(std::lround(plot.XAt(at.x())), 0, static_cast<long>(points.size()) - 1));
    const TIntervalComparisonFigures &p = points[column];
    TIntervalMethod nearest = TIntervalMethod::Student;
    // Negative means no share found yet. Only the vertical distance counts, and on a tie the
    // earlier method in IntervalMethods stays. If no method has a share here, Student is passed
    // on.
    qreal best = -1;
    for (TIntervalMethod m : IntervalMethods) {
        const TCoverage &c = ComparisonOf(p, average)[m].coverage;
        if (c.Checked() == 0)
            continue;
        const qreal distance = std::abs(plot.Y(100 * c.Share()) - at.y());
        if (best < 0 || distance < best) {
            best = distance;
            nearest = m;
        }
    }
    return CurvePointText(p, average, nearest);
}

void TCoverageCurveChart::Draw(QPainter &painter, const QRectF &area) const
{
    // The legend comes before the test for points, so it is drawn on an empty chart too.
    DrawLegend(painter, area);
    if (points.empty())
        return;
    const TPlot plot = Plot(area);
    DrawYAxis(painter, plot, ShareAxisTitle);
    // The runs per series evenly spaced, each labelled with its count.
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    HorizontalLine(painter, plot.area.left(), plot.area.right(), plot.area.bottom(), text);
    painter.setPen(text);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const qreal x = plot.X(static_cast<double>(i));
        VerticalLine(painter, x, plot.area.bottom(), plot.area.bottom() + TickLength, text);
        const QString number = QString::number(points[i].runsPerSeries);
        const qreal width = metrics.horizontalAdvance(number);
        painter.drawText(QRectF(x - width / 2, plot.area.bottom() + TickLength, width + 1, metrics.height()), Qt::AlignCenter, number);
    }
    painter.drawText(QRectF(plot.area.left(), plot.area.bottom() + TickLength + metrics.height() + Spacing / 2.0, plot.area.width(),
                            metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, CurveAxisTitle);
    // The promised 95 %, dashed.
    const qreal y95 = plot.Y(95);
    // Each step is a dash of 4 and a gap of 4; the min cuts the last dash at the plot's right
    // edge.
    for (qreal x = plot.area.left(); x < plot.area.right(); x += 2 * DashLength)
        HorizontalLine(painter, x, std::min(x + DashLength, plot.area.right()), y95, ExactColour);

    // Widened by a mark's radius, so that a circle centred on the edge, such as a share of 100 %,
    // is not cut in half.
    painter.setClipRect(plot.area.adjusted(-PointRadius, -PointRadius, PointRadius, PointRadius));
    for (TIntervalMethod m : IntervalMethods) {
        const QColor colour = MethodColour(m);
        QPainterPath line;
        bool drawing = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TCoverage &c = ComparisonOf(points[i], average)[m].coverage;
            if (c.Checked() == 0) {
                // Lifts the pen: the next share starts with moveTo, so no line bridges a column
                // without one.
                drawing = false;
                continue;
            }
            const qreal x = XOf(plot, i, m);
            const qreal low = plot.Y(100 * c.ShareLow()), high = plot.Y(100 * c.ShareHigh());
            VerticalLine(painter, x, high, low, colour);
            HorizontalLine(painter, x - CapWidth, x + CapWidth, high, colour);
            HorizontalLine(painter, x - CapWidth, x + CapWidth, low, colour);
            const QPointF at(x, plot.Y(100 * c.Share()));
            if (drawing)
                line.lineTo(at);
            else
                line.moveTo(at);
            drawing = true;
        }
        // Smoothing is on only for the slanted line and the circles, and goes off again before the
        // next method's straight bars.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(line, QPen(colour, LineWidth(painter)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // A second pass, after the line is stroked, so the circles lie on top of it.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TCoverage &c = ComparisonOf(points[i], average)[m].coverage;
            if (c.Checked() > 0)
                painter.drawEllipse(QPointF(XOf(plot, i, m), plot.Y(100 * c.Share())), PointRadius, PointRadius);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.setClipping(false);
}

TChartLegend TCoverageCurveChart::Legend() const
{
    using Sample = TLegendEntry::TSample;
    QList<TLegendEntry> entries;
    // Uses MethodColour as Draw does, so the samples match the curves.
    for (TIntervalMethod m : IntervalMethods)
        entries.append({Sample::Point, MethodColour(m), MethodName(m)});
    entries.append({Sample::Line, ExactColour, LegendPromised});
    return TChartLegend(entries);
}
