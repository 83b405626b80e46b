// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeChart.h"

#include "ChartAxis.h"
#include "ChartColours.h"
#include "ChartLegend.h"
#include "ChartPixels.h"
#include "ChartSizes.h"
#include "Explanation.h"
#include "QueueModel.h"
#include "QueueSteps.h"
#include "ShopMoment.h"
#include "TimeChartGeometry.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace ChartSizes;

// Sizes in logical pixels; the toolkit scales them with the screen.
constexpr int Margin = TTimeChartGeometry::Margin;
constexpr int PreferredWidth = 640;
constexpr int MinimumWidth = 320;
// Room between two labels of the axis.
constexpr int TickGap = 24;
// Ticks of the time axis its widest label is measured on, before the width is known.
constexpr int MeasuredTicks = 10;
// Lanes whose number stands beside them, besides the first, the last and the marked one.
constexpr int LabelledEvery = 10;
// Lanes this near the marked one leave out their number, which would run into its own.
constexpr int MarkClearance = 2;
// Lanes at least this high leave a pixel free above and below their service.
constexpr qreal SpacedLaneHeight = 5;
// The axis runs on past the last moment shown by this part of it, and a minute at least.
constexpr std::int64_t OverrunDivisor = 20;

const QString SellerLabel = QStringLiteral("Продавец");
const QString QueueLabel = QStringLiteral("Очередь");
const QString CustomersTitle = QStringLiteral("покупатель");

qreal WidestOf(const QFontMetrics &metrics, const QStringList &texts)
{
    qreal widest = 0;
    for (const QString &text : texts)
        widest = std::max<qreal>(widest, metrics.horizontalAdvance(text));
    return widest;
}

} // namespace

TTimeChart::TTimeChart(QWidget *parent)
    : QWidget(parent)
{
    MeasureLabels();
    setAccessibleName(QStringLiteral("Временная диаграмма"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TTimeChart::~TTimeChart() = default;

void TTimeChart::SetRun(TSharedRun run, std::int32_t customerNo)
{
    result = std::move(run);
    steps = QueueSteps(*result);
    mostWaiting = LongestQueue(steps).waiting;
    const std::int64_t last = LastShownMoment(*result);
    timeEnd = last + std::max<std::int64_t>(1, last / OverrunDivisor);
    marked = IsGenerated(customerNo) ? customerNo : 0;
    MeasureLabels();
    setAccessibleDescription(Description());
    update();
}

void TTimeChart::SetMarked(std::int32_t customerNo)
{
    const std::int32_t mark = IsGenerated(customerNo) ? customerNo : 0;
    if (mark == marked)
        return;
    marked = mark;
    update();
}

void TTimeChart::SetMoment(std::optional<std::int64_t> minute)
{
    if (minute == moment)
        return;
    moment = minute;
    update();
}

void TTimeChart::MeasureLabels()
{
    // Measured once per run and font, as every x on the chart depends on them.
    const QFontMetrics metrics = fontMetrics();
    QStringList queueNumbers;
    for (const std::int64_t n : QueueScale())
        queueNumbers << NumberText(n);
    queueLabel = WidestOf(metrics, queueNumbers);
    labelColumn = std::max({WidestOf(metrics, {SellerLabel, NumberText(CustomerCount)}),
                            metrics.horizontalAdvance(QueueLabel) + Spacing + queueLabel});
    endLabel = WidestOf(metrics, AxisLabels(AxisTicks(timeEnd, MeasuredTicks)));
}

TTimeChartGeometry TTimeChart::Geometry() const
{
    TTimeChartGeometry::TMeasures measures;
    measures.width = width();
    measures.height = height();
    measures.line = fontMetrics().height();
    measures.legend = LegendHeight();
    measures.labelColumn = labelColumn;
    measures.endLabel = endLabel;
    measures.timeEnd = timeEnd;
    measures.mostWaiting = mostWaiting;
    return TTimeChartGeometry(measures);
}

qreal TTimeChart::LegendHeight() const
{
    // Every place below the legend depends on it: measured again only for a new width or font.
    if (legendWidth != width()) {
        legendWidth = width();
        legendHeight = Legend().Height(QFontMetricsF(font()), width() - 2 * Margin);
    }
    return legendHeight;
}

int TTimeChart::TopHeight(int width) const
{
    const TTimeChartGeometry geometry = Geometry();
    const qreal legend = Legend().Height(QFontMetricsF(font()), width - 2 * Margin);
    return static_cast<int>(std::ceil(geometry.QueueArea().bottom() - LegendHeight() + legend));
}

QSize TTimeChart::sizeHint() const
{
    return QSize(PreferredWidth, Geometry().PreferredHeight());
}

QSize TTimeChart::minimumSizeHint() const
{
    return QSize(MinimumWidth, Geometry().MinimumHeight());
}

int TTimeChart::MostTicks() const
{
    const TTimeChartGeometry geometry = Geometry();
    const int label = static_cast<int>(endLabel) + TickGap;
    return static_cast<int>((geometry.PlotRight() - geometry.PlotLeft()) / label) + 1;
}

QStringList TTimeChart::TimeLabels() const
{
    return AxisLabels(AxisTicks(timeEnd, MostTicks()));
}

QString TTimeChart::TimeTitle()
{
    return QStringLiteral("время, мин");
}

std::vector<std::int64_t> TTimeChart::QueueScale() const
{
    // Round numbers as many as the height has lines for, and the longest queue at the top;
    // a round number too near it to be read apart gives way.
    if (mostWaiting == 0)
        return {0};
    const TTimeChartGeometry geometry = Geometry();
    const qreal line = fontMetrics().height();
    std::vector<std::int64_t> scale;
    for (const std::int64_t n : AxisTicks(mostWaiting, static_cast<int>(TTimeChartGeometry::QueueHeight / line))) {
        if (n == mostWaiting || geometry.QueueY(n) - geometry.QueueY(mostWaiting) >= line)
            scale.push_back(n);
    }
    if (scale.back() != mostWaiting)
        scale.push_back(mostWaiting);
    return scale;
}

TChartLegend TTimeChart::Legend() const
{
    return Legend(ChartColours(palette()));
}

TChartLegend TTimeChart::Legend(const TChartColours &colours) const
{
    using Sample = TLegendEntry::TSample;
    return TChartLegend({{Sample::Bar, colours.service, QStringLiteral("обслуживание")},
                         {Sample::Line, colours.text, QStringLiteral("ожидание в очереди")},
                         {Sample::Bar, colours.idle, QStringLiteral("простой продавца")},
                         {Sample::Bar, colours.queue, QStringLiteral("число ждущих в очереди")},
                         {Sample::Band, colours.mark, QStringLiteral("выбранный покупатель")}});
}

QString TTimeChart::CustomerExplanation(std::int32_t customerNo) const
{
    return result ? ::CustomerExplanation(*result, customerNo) : QString();
}

QString TTimeChart::HoverText(QPointF point) const
{
    if (!result)
        return {};
    const TTimeChartGeometry geometry = Geometry();
    if (const std::int32_t customer = geometry.CustomerAt(point))
        return CustomerExplanation(customer);
    const std::int64_t minute = geometry.MinuteAt(point.x());
    if (geometry.SellerLane().contains(point))
        return SellerAtExplanation(*result, ShopAt(*result, minute), minute);
    if (geometry.QueueArea().contains(point))
        return QueueAtExplanation(ShopAt(*result, minute), steps, minute);
    return {};
}

QString TTimeChart::Description() const
{
    return RunChartDescription(*result, LongestQueue(steps));
}

bool TTimeChart::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        legendWidth = -1;
        MeasureLabels();
    }
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString text = HoverText(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        // A customer's text holds across its lane; the seller's and the queue's only
        // across the minute under the pointer, so that moving on asks again.
        const TTimeChartGeometry geometry = Geometry();
        QRectF holds = geometry.Lane(geometry.CustomerAt(help->pos()));
        if (!geometry.CustomerAt(help->pos())) {
            const std::int64_t minute = geometry.MinuteAt(help->pos().x());
            const QRectF band = geometry.SellerLane().contains(help->pos()) ? geometry.SellerLane() : geometry.QueueArea();
            holds = QRectF(QPointF(geometry.TimeX(minute), band.top()),
                           QPointF(std::max(geometry.TimeX(minute + 1), geometry.TimeX(minute) + 1), band.bottom()));
        }
        QToolTip::showText(help->globalPos(), text, this, holds.toAlignedRect());
        return true;
    }
    return QWidget::event(event);
}

void TTimeChart::mousePressEvent(QMouseEvent *event)
{
    const TTimeChartGeometry geometry = Geometry();
    picking = result && event->button() == Qt::LeftButton && geometry.TimeAxisBand().contains(event->position());
    if (!picking)
        return QWidget::mousePressEvent(event);
    emit MomentPicked(geometry.NearestMinute(event->position().x()));
}

void TTimeChart::mouseMoveEvent(QMouseEvent *event)
{
    if (!picking)
        return QWidget::mouseMoveEvent(event);
    emit MomentPicked(Geometry().NearestMinute(event->position().x()));
}

void TTimeChart::mouseReleaseEvent(QMouseEvent *event)
{
    if (!picking)
        return QWidget::mouseReleaseEvent(event);
    picking = false;
}

void TTimeChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter);
}

int TTimeChart::CaptionHeight(const QString &caption) const
{
    if (caption.isEmpty())
        return 0;
    const QRect room(0, 0, width() - 2 * Margin, QWIDGETSIZE_MAX);
    return Margin + fontMetrics().boundingRect(room, Qt::TextWordWrap, caption).height();
}

QImage TTimeChart::Picture(const QString &caption, qreal pixelRatio, const QImage &above) const
{
    const int captionHeight = CaptionHeight(caption);
    const int aboveHeight = above.isNull() ? 0 : qRound(above.height() / above.devicePixelRatio());
    QImage picture(QSize(width(), captionHeight + aboveHeight + height()) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    const TChartColours colours = ChartColours(palette());
    picture.fill(colours.background);
    QPainter painter(&picture);
    painter.setFont(font());
    if (captionHeight > 0) {
        painter.setPen(colours.text);
        painter.drawText(QRectF(Margin, Margin, width() - 2 * Margin, captionHeight - Margin),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    }
    if (aboveHeight > 0)
        painter.drawImage(QPointF(0, captionHeight), above);
    painter.translate(0, captionHeight + aboveHeight);
    Paint(painter);
    return picture;
}

void TTimeChart::Paint(QPainter &painter) const
{
    const TChartColours colours = ChartColours(palette());
    painter.fillRect(rect(), colours.background);
    PaintLegend(painter, colours);
    if (!result)
        return;
    // Each layer over the ones before it: the marked lane behind everything, the grid
    // behind the bars.
    const TTimeChartGeometry geometry = Geometry();
    PaintMarkedLane(painter, geometry, colours);
    PaintAxis(painter, geometry, colours);
    PaintSellerLane(painter, geometry, colours);
    PaintQueueSteps(painter, geometry, colours);
    PaintCustomerLanes(painter, geometry, colours);
    PaintMoment(painter, geometry, colours);
}

void TTimeChart::PaintLabel(QPainter &painter, const TTimeChartGeometry &geometry, const QRectF &beside,
                            const QString &caption) const
{
    // Right-aligned in the column left of the plot, level with what it names.
    const qreal line = fontMetrics().height();
    const QRectF room(Margin, beside.center().y() - line / 2, geometry.PlotLeft() - Spacing - Margin, line);
    painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, caption);
}

void TTimeChart::PaintService(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours,
                              std::int32_t customerNo, qreal top, qreal height) const
{
    // A bar from its start to its end, at least a pixel wide; the last customer's service
    // is never finished, so it fades out at the right edge.
    const qreal start = geometry.TimeX(result->serviceStart[customerNo]), right = geometry.PlotRight();
    if (IsFinished(customerNo)) {
        const qreal end = geometry.TimeX(result->serviceEnd[customerNo]);
        painter.fillRect(QRectF(start, top, std::max<qreal>(1, end - start), height), colours.service);
        return;
    }
    QLinearGradient fade(start, 0, right, 0);
    QColor gone = colours.service;
    gone.setAlpha(0);
    fade.setColorAt(0, colours.service);
    fade.setColorAt(1, gone);
    painter.fillRect(QRectF(start, top, right - start, height), fade);
}

void TTimeChart::PaintLegend(QPainter &painter, const TChartColours &colours) const
{
    Legend(colours).Paint(painter, QRectF(Margin, Margin, width() - 2 * Margin, LegendHeight()), colours.text);
}

void TTimeChart::PaintMarkedLane(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const
{
    // Across the whole width, labels included.
    if (marked)
        painter.fillRect(QRectF(0, geometry.Lane(marked).top(), width(), geometry.LaneHeight()), colours.mark);
}

void TTimeChart::PaintAxis(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const
{
    // The title over the plot, round minutes with their ticks, and their grid lines down
    // through every lane.
    const QFontMetrics metrics = fontMetrics();
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    const qreal top = geometry.AxisTop(), axisBottom = geometry.AxisBottom(), line = grid.Line();
    painter.setPen(colours.text);
    const qreal left = geometry.PlotLeft(), right = geometry.PlotRight();
    painter.drawText(QRectF(left, top - metrics.height(), right - left, metrics.height()), Qt::AlignCenter, TimeTitle());
    const std::vector<std::int64_t> ticks = AxisTicks(timeEnd, MostTicks());
    const QStringList labels = AxisLabels(ticks);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const qreal x = grid.Snap(geometry.TimeX(ticks[i]));
        const QString &number = labels[static_cast<qsizetype>(i)];
        const qreal width = metrics.horizontalAdvance(number);
        painter.drawText(QRectF(x - width / 2, top, width, metrics.height()), Qt::AlignCenter, number);
        painter.fillRect(QRectF(x, axisBottom - TickLength, line, TickLength), colours.text);
        painter.fillRect(QRectF(x, axisBottom, line, height() - axisBottom - Margin), colours.grid);
    }
    painter.fillRect(QRectF(left, grid.Snap(axisBottom), right - left, line), colours.text);
}

void TTimeChart::PaintSellerLane(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const
{
    // Serving in bars, idle in bars of its own, over a base line.
    const QRectF seller = geometry.SellerLane();
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    painter.setPen(colours.text);
    PaintLabel(painter, geometry, seller, SellerLabel);
    const qreal base = grid.Snap(seller.bottom() - 1);
    for (std::int32_t k = 2; k <= CustomerCount; ++k) {
        if (result->sellerIdle[k] > 0) {
            const qreal from = geometry.TimeX(result->serviceEnd[k - 1]), to = geometry.TimeX(result->arrival[k]);
            painter.fillRect(QRectF(from, seller.top(), std::max<qreal>(1, to - from), base - seller.top()), colours.idle);
        }
    }
    for (std::int32_t k = 1; k <= CustomerCount; ++k)
        PaintService(painter, geometry, colours, k, seller.top(), base - seller.top());
    painter.fillRect(QRectF(seller.left(), base, seller.width(), grid.Line()), colours.text);
}

void TTimeChart::PaintQueueSteps(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const
{
    // How many waited: each step's height on the queue's own scale, from 0 on the base line
    // up to the longest queue, its numbers right of the label.
    const QRectF queue = geometry.QueueArea();
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(colours.text);
    painter.drawText(QRectF(Margin, queue.center().y() - metrics.height() / 2.0, labelColumn - queueLabel - Spacing,
                            metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QueueLabel);
    const qreal base = grid.Snap(geometry.QueueY(0));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const qreal from = geometry.TimeX(steps[i].from);
        const qreal to = i + 1 < steps.size() ? geometry.TimeX(steps[i + 1].from) : queue.right();
        const qreal top = mostWaiting ? geometry.QueueY(steps[i].waiting) : base;
        painter.fillRect(QRectF(from, top, std::max<qreal>(to - from, 1), base - top), colours.queue);
    }
    const qreal numbersRight = geometry.PlotLeft() - Spacing;
    for (const std::int64_t n : QueueScale()) {
        const qreal y = grid.Snap(geometry.QueueY(static_cast<qreal>(n)));
        // Level with its tick; the top one kept clear of the seller's label above.
        const qreal labelTop = std::max(y - metrics.height() / 2.0, queue.top() - Spacing / 2.0);
        painter.drawText(QRectF(numbersRight - queueLabel, labelTop, queueLabel, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, NumberText(n));
        painter.fillRect(QRectF(geometry.PlotLeft() - TickLength, y, TickLength, grid.Line()), colours.text);
    }
    painter.fillRect(QRectF(queue.left(), base, queue.width(), grid.Line()), colours.text);
}

void TTimeChart::PaintCustomerLanes(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const
{
    // The axis's title, then each customer: its number where there is room, the wait as a
    // line through the lane's middle, then the service.
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    painter.save();
    painter.setPen(colours.text);
    painter.drawText(QRectF(Margin, geometry.CustomersTitleTop(), geometry.PlotRight() - Margin, fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignVCenter, CustomersTitle);
    for (std::int32_t k = 1; k <= CustomerCount; ++k) {
        const QRectF lane = geometry.Lane(k);
        const bool listed = k == 1 || k % LabelledEvery == 0 || k == CustomerCount;
        const bool clearOfMark = !marked || std::abs(k - marked) > MarkClearance;
        if ((listed && clearOfMark) || k == marked) {
            QFont font = painter.font();
            font.setBold(k == marked);
            painter.setFont(font);
            PaintLabel(painter, geometry, lane, QString::number(k));
        }
        const qreal arrival = geometry.TimeX(result->arrival[k]), start = geometry.TimeX(result->serviceStart[k]);
        if (start > arrival)
            painter.fillRect(QRectF(arrival, grid.Snap(geometry.WaitLineY(k)), start - arrival, grid.Line()), colours.text);
        const qreal inset = lane.height() >= SpacedLaneHeight ? 1 : 0;
        PaintService(painter, geometry, colours, k, lane.top() + inset, lane.height() - 2 * inset);
    }
    painter.restore();
}

void TTimeChart::PaintMoment(QPainter &painter, const TTimeChartGeometry &geometry, const TChartColours &colours) const
{
    // A line twice as thick as the grid's from the axis down through every lane, and a
    // wedge on the axis pointing at it.
    if (!moment)
        return;
    const TPixelGrid grid(painter.device()->devicePixelRatioF());
    const qreal thick = 2 * grid.Line(), x = grid.Snap(geometry.TimeX(*moment) - thick / 2);
    const qreal axisBottom = geometry.AxisBottom();
    painter.fillRect(QRectF(x, axisBottom, thick, height() - axisBottom - Margin), colours.text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.text);
    const qreal middle = x + thick / 2, wedge = TickLength + 2;
    painter.drawPolygon(QPolygonF({QPointF(middle - wedge, axisBottom - wedge), QPointF(middle + wedge, axisBottom - wedge),
                                   QPointF(middle, axisBottom)}));
    painter.restore();
}
