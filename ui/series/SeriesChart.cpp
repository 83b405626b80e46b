// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesChart.h"

#include "ChartAxis.h"
#include "ChartColours.h"
#include "ChartPixels.h"
#include "ChartSizes.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartSizes;

// Sizes in logical pixels; the toolkit scales them with the screen.
constexpr int Margin = 8;
// Added to the width of the widest x label when XTicksFor works out how many ticks fit, so
// neighbouring numbers keep a space between them.
constexpr int TickGap = 16;
constexpr int PreferredWidth = 480;
constexpr int PreferredHeight = 300;
constexpr int MinimumWidth = 280;
constexpr int MinimumHeight = 200;
// The picture's resolution over the screen's.
constexpr qreal PictureScale = 2;
// Room right of the plot, in average characters, for the last x label's second half.
constexpr int RightRoomCharacters = 3;
// How near the mouse a hover text stays shown.
constexpr int HoverSlack = 4;

// Takes the scale factor from the painter's device, not from the widget: in a picture the same
// drawing code then snaps to the picture's finer pixels instead of the screen's. A painter without
// a device counts as scale 1.
TPixelGrid GridOf(const QPainter &painter)
{
    return TPixelGrid(painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
}

// The widest of some labels.
qreal WidestOf(const QFontMetricsF &metrics, const QStringList &labels)
{
    // Starting from 0 makes an empty list of labels take no room.
    qreal widest = 0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

} // namespace

const QColor TSeriesChart::RunsColour = ChartHues::Blue;
const QColor TSeriesChart::IntervalColour = ChartHues::Orange;
const QColor TSeriesChart::ExactColour = ChartHues::Vermilion;
const QColor TSeriesChart::LoadColour = ChartHues::BluishGreen;

TSeriesChart::TSeriesChart(QWidget *parent)
    : QWidget(parent)
{
    // With this attribute Qt does not clear the widget before painting, so paintEvent has to fill
    // the whole rectangle itself before it calls Draw; otherwise old pixels would show between the
    // lines.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

QSize TSeriesChart::sizeHint() const
{
    return QSize(PreferredWidth, PreferredHeight);
}

QSize TSeriesChart::minimumSizeHint() const
{
    return QSize(MinimumWidth, MinimumHeight);
}

qreal TSeriesChart::LineWidth(const QPainter &painter)
{
    return GridOf(painter).Line();
}

// A filled rectangle instead of a pen stroke, so that the thickness is exactly LineWidth. Only y
// is snapped, and x1 has to be the left end, since the width is x2 − x1; VerticalLine takes its
// two ends in either order.
void TSeriesChart::HorizontalLine(QPainter &painter, qreal x1, qreal x2, qreal y, const QColor &colour)
{
    painter.fillRect(QRectF(x1, GridOf(painter).Snap(y), x2 - x1, LineWidth(painter)), colour);
}

void TSeriesChart::VerticalLine(QPainter &painter, qreal x, qreal y1, qreal y2, const QColor &colour)
{
    painter.fillRect(QRectF(GridOf(painter).Snap(x), std::min(y1, y2), LineWidth(painter), std::abs(y2 - y1)), colour);
}

// Where things are counted, a step below 1 is raised to 1: a step of 0.5 would put ticks at half a
// run.
double TSeriesChart::YStep(double from, double to) const
{
    const double step = AxisStep(from, to, MostYTicks);
    return CountsOnY() ? std::max(step, 1.0) : step;
}

// The y labels are made first because their widest one decides where the plot's left edge lies.
// The legend's height is measured for the width less two margins, the same width that DrawLegend
// paints it in; if the two differed, the wrapped rows could run into the plot.
TSeriesChart::TPlot TSeriesChart::PlotIn(const QRectF &area, double xFrom, double xTo, double yFrom, double yTo,
                                         int xRows) const
{
    const QFontMetricsF metrics(font());
    const double step = YStep(yFrom, yTo);
    const qreal numbers = WidestOf(metrics, AxisLabels(AxisTicks(yFrom, yTo, step), step));
    TPlot plot;
    const qreal top = area.top() + Margin + Legend().Height(metrics, area.width() - 2 * Margin) + Spacing
                      + metrics.height() + Spacing / 2.0;  // the legend, then the y axis's title
    const qreal left = area.left() + Margin + numbers + Spacing;
    const qreal bottom = area.bottom() - Margin - xRows * (metrics.height() + TickLength) - metrics.height() - Spacing;
    const qreal right = area.right() - Margin - metrics.averageCharWidth() * RightRoomCharacters;
    // However small the widget, the plot keeps at least one pixel each way. Together with the
    // ranges widened below, this keeps X, Y and XAt from dividing by zero: a range from 5 to 5 is
    // mapped as 5 to 6.
    plot.area = QRectF(QPointF(left, top), QPointF(std::max(right, left + 1), std::max(bottom, top + 1)));
    plot.xFrom = xFrom;
    plot.xTo = xTo > xFrom ? xTo : xFrom + 1;
    plot.yFrom = yFrom;
    plot.yTo = yTo > yFrom ? yTo : yFrom + 1;
    return plot;
}

// Step and label width depend on each other: the step decides the decimals, the decimals the
// width, and the width how many ticks fit. The first guess measures the label of `to` written for
// a step of 1; each round then measures the labels the current step really gives. The step can
// only grow, so the search cannot swing back to a finer one.
double TSeriesChart::XStep(const TPlot &plot, double from, double to) const
{
    double step = AxisStep(from, to, XTicksFor(plot, AxisLabel(to, 1)));
    // Two rounds settle it: the decimals a step needs do not change with a coarser one.
    for (int round = 0; round < 2; ++round) {
        QString widest;
        // The label with the most characters stands for the widest; XTicksFor measures it in
        // pixels.
        for (const QString &label : AxisLabels(AxisTicks(from, to, step), step)) {
            if (label.size() > widest.size())
                widest = label;
        }
        step = std::max(step, AxisStep(from, to, XTicksFor(plot, widest)));
    }
    return step;
}

// One more tick than there are gaps: a plot 400 pixels wide with labels of 24 and a gap of 16
// gives 400 / 40 + 1 = 11 ticks. It never goes below 2, even where two labels do not fit.
int TSeriesChart::XTicksFor(const TPlot &plot, const QString &widest) const
{
    const qreal label = QFontMetricsF(font()).horizontalAdvance(widest) + TickGap;
    return std::max(2, static_cast<int>(plot.area.width() / label) + 1);
}

void TSeriesChart::DrawLegend(QPainter &painter, const QRectF &area) const
{
    Legend().Paint(painter, area.adjusted(Margin, Margin, -Margin, 0), palette().color(QPalette::Text));
}

// The caller passes the ticks and the step they were made with, because the step sets the decimals
// of the labels; labels and ticks are matched by index.
void TSeriesChart::DrawXAxis(QPainter &painter, const TPlot &plot, const std::vector<double> &ticks, double step,
                             const QString &title) const
{
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    const QRectF &a = plot.area;
    HorizontalLine(painter, a.left(), a.right(), a.bottom(), text);
    painter.setPen(text);
    const QStringList labels = AxisLabels(ticks, step);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const qreal x = plot.X(ticks[i]);
        VerticalLine(painter, x, a.bottom(), a.bottom() + TickLength, text);
        const QString &number = labels[static_cast<qsizetype>(i)];
        const qreal width = metrics.horizontalAdvance(number);
        painter.drawText(QRectF(x - width / 2, a.bottom() + TickLength, width + 1, metrics.height()), Qt::AlignCenter, number);
    }
    const qreal titleTop = a.bottom() + TickLength + metrics.height() + Spacing / 2.0;
    painter.drawText(QRectF(a.left(), titleTop, a.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, title);
}

void TSeriesChart::DrawYAxis(QPainter &painter, const TPlot &plot, const QString &title) const
{
    const QFontMetricsF metrics(font());
    const QColor text = palette().color(QPalette::Text);
    const QColor grid = ChartColours(palette()).grid;
    const QRectF &a = plot.area;
    // Worked out again from the plot's own range by the same YStep that PlotIn used to reserve the
    // room for the numbers.
    const double step = YStep(plot.yFrom, plot.yTo);
    const std::vector<double> ticks = AxisTicks(plot.yFrom, plot.yTo, step);
    const QStringList labels = AxisLabels(ticks, step);
    painter.setPen(text);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const qreal y = plot.Y(ticks[i]);
        HorizontalLine(painter, a.left(), a.right(), y, grid);
        HorizontalLine(painter, a.left() - TickLength, a.left(), y, text);
        // The left end is counted from the painter's origin, not from the area's left edge. This
        // fits because paintEvent and Picture both hand Draw an area that begins at 0.
        painter.drawText(QRectF(Margin, y - metrics.height() / 2, a.left() - TickLength - Margin - 2, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, labels[static_cast<qsizetype>(i)]);
    }
    // Drawn after the grid lines, which begin at the same x, so that they do not cut through the
    // axis.
    VerticalLine(painter, a.left(), a.top(), a.bottom(), text);
    painter.drawText(QRectF(Margin, a.top() - metrics.height() - Spacing / 2.0, a.width() + a.left(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}

void TSeriesChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    Draw(painter, rect());
}

// Answers the tooltip event itself, since the text depends on the point under the mouse, and
// passes all other events to QWidget. The text stays up while the mouse is within a square of 9 by
// 9 pixels around that point.
bool TSeriesChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = HoverText(help->pos());
        // Hides a text still shown for an earlier point.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, QRect(help->pos(), QSize(1, 1)).adjusted(-HoverSlack, -HoverSlack, HoverSlack, HoverSlack));
        return true;
    }
    return QWidget::event(event);
}

// Measures first, then paints: the width is that of the widest chart, the height the sum of the
// charts' heights and the caption's. Each chart is drawn at the size its widget has now and in its
// own font; the scale factor, the background and the caption's font and colour come from the first
// chart.
QImage TSeriesChart::Picture(const std::vector<const TSeriesChart *> &charts, const QString &caption)
{
    if (charts.empty())
        return {};
    const TSeriesChart *first = charts.front();
    // On a screen with a factor of 1.5 the picture has 3 device pixels to a logical one.
    const qreal ratio = first->devicePixelRatioF() * PictureScale;
    int width = 0, height = 0;
    for (const TSeriesChart *chart : charts) {
        width = std::max(width, chart->width());
        height += chart->height();
    }
    const QFontMetricsF metrics(first->font());
    const QRectF captionArea(Margin, Margin, width - 2 * Margin, UnboundedHeight);
    // Measured in the same rectangle and with the same flags as the drawing below, so that the
    // caption wraps alike both times.
    const QRectF captionRect = metrics.boundingRect(captionArea, Qt::TextWordWrap, caption);
    const int captionHeight = static_cast<int>(std::ceil(captionRect.height())) + 2 * Margin;

    QImage picture(QSize(width, height + captionHeight) * ratio, QImage::Format_RGB32);
    // Has to precede the painter: from here on coordinates are logical, and GridOf reads this
    // ratio to size and snap the lines.
    picture.setDevicePixelRatio(ratio);
    picture.fill(first->palette().color(QPalette::Base));
    QPainter painter(&picture);
    painter.setFont(first->font());
    painter.setPen(first->palette().color(QPalette::Text));
    painter.drawText(captionArea, Qt::TextWordWrap, caption);
    qreal top = captionHeight;
    for (const TSeriesChart *chart : charts) {
        // `top` is counted from the picture's top, so each chart's shift has to be undone before
        // the next one, or the shifts would add up.
        painter.save();
        painter.translate(0, top);
        painter.setFont(chart->font());
        chart->Draw(painter, QRectF(0, 0, chart->width(), chart->height()));
        painter.restore();
        top += chart->height();
    }
    return picture;
}
