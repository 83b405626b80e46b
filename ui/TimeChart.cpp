#include "TimeChart.h"

#include "ChartColours.h"
#include "Explanation.h"
#include "QueueModel.h"
#include "QueueSteps.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Sizes in logical pixels; the toolkit scales them with the screen.
constexpr int Margin = 6;
constexpr int Spacing = 6;
constexpr int TickLength = 4;
// A customer's lane shares the height left with the others, within these bounds.
constexpr qreal MinLaneHeight = 3;
constexpr qreal MaxLaneHeight = 12;
constexpr qreal PreferredLaneHeight = 8;
constexpr int SellerLaneHeight = 14;
constexpr int QueueHeight = 64;
constexpr int PreferredWidth = 640;
constexpr int MinimumWidth = 320;
// Room between two labels of the axis.
constexpr int TickGap = 24;
// Lanes whose number stands beside them, besides the first, the last and the marked one.
constexpr int LabelledEvery = 10;
// Lanes this near the marked one leave out their number, which would run into its own.
constexpr int MarkClearance = 2;
// Lanes at least this high leave a pixel free above and below their service.
constexpr qreal SpacedLaneHeight = 5;
// The axis runs on past the last start of service by this part of it, and a minute at least.
constexpr std::int64_t OverrunDivisor = 20;

const QString SellerLabel = QStringLiteral("Продавец");
const QString QueueLabel = QStringLiteral("Очередь");
const QString MinutesLabel = QStringLiteral("мин");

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
    const std::int64_t lastStart = result->serviceStart[CustomerCount];
    timeEnd = lastStart + std::max<std::int64_t>(1, lastStart / OverrunDivisor);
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

void TTimeChart::MeasureLabels()
{
    // Measured once per run and font, as every x on the chart depends on them.
    const QFontMetrics metrics = fontMetrics();
    labelColumn = std::max({metrics.horizontalAdvance(SellerLabel), metrics.horizontalAdvance(QueueLabel),
                            metrics.horizontalAdvance(QString::number(CustomerCount)),
                            metrics.horizontalAdvance(MinutesLabel)});
    endLabel = metrics.horizontalAdvance(AxisNumber(timeEnd));
}

qreal TTimeChart::PlotLeft() const
{
    return Margin + labelColumn + Spacing;
}

qreal TTimeChart::PlotRight() const
{
    // Room for half the widest label past the last tick.
    return width() - Margin - endLabel / 2.0;
}

qreal TTimeChart::AxisHeight() const
{
    return fontMetrics().height() + TickLength;
}

qreal TTimeChart::TimeX(std::int64_t minute) const
{
    const qreal left = PlotLeft();
    return left + (PlotRight() - left) * static_cast<qreal>(minute) / static_cast<qreal>(timeEnd);
}

QRectF TTimeChart::SellerLane() const
{
    const qreal left = PlotLeft();
    return QRectF(left, Margin + AxisHeight() + Spacing, PlotRight() - left, SellerLaneHeight);
}

QRectF TTimeChart::QueueArea() const
{
    const QRectF seller = SellerLane();
    return QRectF(seller.left(), seller.bottom() + Spacing, seller.width(), QueueHeight);
}

qreal TTimeChart::CustomersTop() const
{
    return QueueArea().bottom() + Spacing;
}

qreal TTimeChart::LaneHeight() const
{
    return std::clamp((height() - Margin - CustomersTop()) / CustomerCount, MinLaneHeight, MaxLaneHeight);
}

QRectF TTimeChart::Lane(std::int32_t customerNo) const
{
    const qreal left = PlotLeft(), lane = LaneHeight();
    return QRectF(left, CustomersTop() + (customerNo - 1) * lane, PlotRight() - left, lane);
}

qreal TTimeChart::WaitLineY(std::int32_t customerNo) const
{
    return std::floor(Lane(customerNo).center().y());
}

std::int32_t TTimeChart::CustomerAt(QPointF point) const
{
    if (!result || point.x() < PlotLeft() || point.x() > PlotRight() || point.y() < CustomersTop())
        return 0;
    const auto lane = static_cast<std::int32_t>((point.y() - CustomersTop()) / LaneHeight()) + 1;
    return IsGenerated(lane) ? lane : 0;
}

int TTimeChart::HeightFor(qreal laneHeight) const
{
    return static_cast<int>(std::ceil(CustomersTop() + CustomerCount * laneHeight + Margin));
}

QSize TTimeChart::sizeHint() const
{
    return QSize(PreferredWidth, HeightFor(PreferredLaneHeight));
}

QSize TTimeChart::minimumSizeHint() const
{
    return QSize(MinimumWidth, HeightFor(MinLaneHeight));
}

std::vector<std::int64_t> TTimeChart::Ticks(std::int64_t end, int most)
{
    // The smallest step of 1, 2 or 5 times a power of ten that needs no more ticks.
    most = std::max(most, 2);
    std::int64_t step = 1;
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t candidates[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(std::begin(candidates), std::end(candidates),
                                       [&](std::int64_t s) { return end / s + 1 <= most; });
        if (fits != std::end(candidates)) {
            step = *fits;
            break;
        }
    }
    std::vector<std::int64_t> ticks;
    for (std::int64_t t = 0; t <= end; t += step)
        ticks.push_back(t);
    return ticks;
}

int TTimeChart::MostTicks() const
{
    const int label = static_cast<int>(endLabel) + TickGap;
    return static_cast<int>((PlotRight() - PlotLeft()) / label) + 1;
}

QString TTimeChart::AxisNumber(std::int64_t minutes)
{
    return NumberText(minutes);
}

QString TTimeChart::CustomerExplanation(std::int32_t customerNo) const
{
    return result ? ::CustomerExplanation(*result, customerNo) : QString();
}

QString TTimeChart::Description() const
{
    return RunChartDescription(*result, LongestQueue(steps));
}

bool TTimeChart::event(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        MeasureLabels();
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (const std::int32_t customer = CustomerAt(help->pos()))
            QToolTip::showText(help->globalPos(), CustomerExplanation(customer), this, Lane(customer).toAlignedRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TTimeChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TChartColours colours = ChartColours(palette());
    painter.fillRect(rect(), colours.background);
    if (!result)
        return;
    // Each layer over the ones before it: the marked lane behind everything, the grid
    // behind the bars.
    PaintMarkedLane(painter, colours);
    PaintAxis(painter, colours);
    PaintSellerLane(painter, colours);
    PaintQueueSteps(painter, colours);
    PaintCustomerLanes(painter, colours);
}

void TTimeChart::PaintLabel(QPainter &painter, const QRectF &beside, const QString &caption) const
{
    // Right-aligned in the column left of the plot, level with what it names.
    const qreal line = fontMetrics().height();
    const QRectF room(Margin, beside.center().y() - line / 2, PlotLeft() - Spacing - Margin, line);
    painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, caption);
}

void TTimeChart::PaintService(QPainter &painter, const TChartColours &colours, std::int32_t customerNo, qreal top,
                              qreal height) const
{
    // A bar from its start to its end, at least a pixel wide; the last customer's service
    // is never finished, so it fades out at the right edge.
    const qreal start = TimeX(result->serviceStart[customerNo]), right = PlotRight();
    if (IsFinished(customerNo)) {
        const qreal end = TimeX(result->serviceEnd[customerNo]);
        painter.fillRect(QRectF(start, top, std::max<qreal>(1, end - start), height), colours.bar);
        return;
    }
    QLinearGradient fade(start, 0, right, 0);
    QColor gone = colours.bar;
    gone.setAlpha(0);
    fade.setColorAt(0, colours.bar);
    fade.setColorAt(1, gone);
    painter.fillRect(QRectF(start, top, right - start, height), fade);
}

void TTimeChart::PaintMarkedLane(QPainter &painter, const TChartColours &colours) const
{
    // Across the whole width, labels included.
    if (marked)
        painter.fillRect(QRectF(0, Lane(marked).top(), width(), LaneHeight()), colours.mark);
}

void TTimeChart::PaintAxis(QPainter &painter, const TChartColours &colours) const
{
    // Round minutes with their ticks, and their grid lines down through every lane.
    const QFontMetrics metrics = fontMetrics();
    const qreal axisBottom = Margin + AxisHeight();
    painter.setPen(colours.text);
    PaintLabel(painter, QRectF(0, Margin, 0, metrics.height()), MinutesLabel);
    for (const std::int64_t tick : Ticks(timeEnd, MostTicks())) {
        const qreal x = TimeX(tick);
        const QString number = AxisNumber(tick);
        const qreal width = metrics.horizontalAdvance(number);
        painter.drawText(QRectF(x - width / 2, Margin, width, metrics.height()), Qt::AlignCenter, number);
        painter.drawLine(QPointF(x, axisBottom - TickLength), QPointF(x, axisBottom));
        painter.fillRect(QRectF(x, axisBottom, 1, height() - axisBottom - Margin), colours.grid);
    }
    painter.drawLine(QPointF(PlotLeft(), axisBottom), QPointF(PlotRight(), axisBottom));
}

void TTimeChart::PaintSellerLane(QPainter &painter, const TChartColours &colours) const
{
    // Serving in bars, idle where the lane stays empty, over a base line.
    const QRectF seller = SellerLane();
    painter.setPen(colours.text);
    PaintLabel(painter, seller, SellerLabel);
    painter.fillRect(QRectF(seller.left(), seller.bottom() - 1, seller.width(), 1), colours.text);
    for (std::int32_t k = 1; k <= CustomerCount; ++k)
        PaintService(painter, colours, k, seller.top(), seller.height() - 1);
}

void TTimeChart::PaintQueueSteps(QPainter &painter, const TChartColours &colours) const
{
    // How many waited: each step's height in proportion to the longest queue, whose length
    // stands at the top of the label column.
    const QRectF queue = QueueArea();
    painter.setPen(colours.text);
    PaintLabel(painter, queue, QueueLabel);
    painter.fillRect(QRectF(queue.left(), queue.bottom() - 1, queue.width(), 1), colours.text);
    if (mostWaiting == 0)
        return;
    const QFontMetrics metrics = fontMetrics();
    const QString most = QString::number(mostWaiting);
    const qreal mostWidth = metrics.horizontalAdvance(most) + Margin;
    painter.drawText(QRectF(queue.left() - Spacing - mostWidth, queue.top(), mostWidth, metrics.height()),
                     Qt::AlignRight | Qt::AlignTop, most);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const qreal from = TimeX(steps[i].from);
        const qreal to = i + 1 < steps.size() ? TimeX(steps[i + 1].from) : queue.right();
        const qreal h = (queue.height() - 1) * steps[i].waiting / mostWaiting;
        painter.fillRect(QRectF(from, queue.bottom() - 1 - h, std::max<qreal>(to - from, 1), h), colours.steps);
    }
}

void TTimeChart::PaintCustomerLanes(QPainter &painter, const TChartColours &colours) const
{
    // Each customer: its number where there is room, the wait as a line through the
    // lane's middle, then the service.
    painter.save();
    painter.setPen(colours.text);
    for (std::int32_t k = 1; k <= CustomerCount; ++k) {
        const QRectF lane = Lane(k);
        const bool listed = k == 1 || k % LabelledEvery == 0 || k == CustomerCount;
        const bool clearOfMark = !marked || std::abs(k - marked) > MarkClearance;
        if ((listed && clearOfMark) || k == marked) {
            QFont font = painter.font();
            font.setBold(k == marked);
            painter.setFont(font);
            PaintLabel(painter, lane, QString::number(k));
        }
        const qreal arrival = TimeX(result->arrival[k]), start = TimeX(result->serviceStart[k]);
        if (start > arrival)
            painter.fillRect(QRectF(arrival, WaitLineY(k), start - arrival, 1), colours.text);
        const qreal inset = lane.height() >= SpacedLaneHeight ? 1 : 0;
        PaintService(painter, colours, k, lane.top() + inset, lane.height() - 2 * inset);
    }
    painter.restore();
}
