// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShopPicture.h"

#include "ChartColours.h"
#include "ChartLegend.h"
#include "ChartSizes.h"
#include "MomentText.h"
#include "NumberText.h"
#include "QueueModel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartSizes;

// Sizes in logical pixels; the toolkit scales them with the screen.
constexpr int Margin = 6;
constexpr qreal FigureHeight = 32;
constexpr qreal FigureWidth = 24;   // a figure's room in a queue that has room
constexpr qreal CounterWidth = 16;
constexpr qreal DoorWidth = 150;    // the door and the lines on who comes next, at the least
constexpr qreal StatusWidth = 260;  // the line on the counter
constexpr int PreferredWidth = 640;
constexpr int MinimumWidth = 320;

const QString IdleTitle = QStringLiteral("продавец простаивает");

TChartLegend Legend(const TChartColours &colours)
{
    using Sample = TLegendEntry::TSample;
    return TChartLegend({{Sample::Bar, colours.service, QStringLiteral("обслуживается")},
                         {Sample::Bar, colours.queue, QStringLiteral("ждёт в очереди")},
                         {Sample::Bar, colours.idle, IdleTitle}});
}

} // namespace

TShopPicture::TShopPicture(QWidget *parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Магазин в этот момент"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // As high as its legend, which wraps where the picture is narrow, needs at its width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

TShopPicture::~TShopPicture() = default;

void TShopPicture::SetRun(TSharedRun run)
{
    result = std::move(run);
    shop = result ? ShopAt(*result, 0) : TShopMoment{};
    update();
}

void TShopPicture::SetMoment(std::int64_t minute)
{
    if (!result)
        return;
    shop = ShopAt(*result, minute);
    update();
}

qreal TShopPicture::LegendHeight(qreal width) const
{
    return Legend(ChartColours(palette())).Height(QFontMetricsF(font()), width - 2 * Margin);
}

qreal TShopPicture::FiguresTop(qreal width) const
{
    // Below the legend and a line of numbers over the figures.
    return Margin + LegendHeight(width) + Spacing + fontMetrics().height();
}

int TShopPicture::PictureHeight(qreal width) const
{
    // The legend as it wraps at this width, the figures, and a line of words under them.
    return static_cast<int>(std::ceil(FiguresTop(width) + FigureHeight + Spacing / 2.0 + fontMetrics().height() + Margin));
}

QSize TShopPicture::sizeHint() const
{
    return QSize(PreferredWidth, PictureHeight(PreferredWidth));
}

QSize TShopPicture::minimumSizeHint() const
{
    return QSize(MinimumWidth, PictureHeight(PreferredWidth));
}

bool TShopPicture::hasHeightForWidth() const
{
    return true;
}

int TShopPicture::heightForWidth(int width) const
{
    return PictureHeight(width);
}

qreal TShopPicture::DoorRoom() const
{
    // Wide enough for the widest words the door says in this run: digits may differ in
    // width, so every arrival is measured.
    if (!result)
        return DoorWidth;
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    TShopMoment next;
    for (next.nextArrival = 2; next.nextArrival <= CustomerCount; ++next.nextArrival) {
        next.nextArrivalAt = result->arrival[next.nextArrival];
        for (const QString &words : PictureDoorText(next))
            widest = std::max(widest, metrics.horizontalAdvance(words));
    }
    return std::max(DoorWidth, std::ceil(widest) + 2 * Spacing + 3);
}

QRectF TShopPicture::SellerFigure(qreal width) const
{
    return QRectF(width - Margin - FigureWidth, FiguresTop(width), FigureWidth, FigureHeight);
}

QRectF TShopPicture::Counter(qreal width) const
{
    const QRectF seller = SellerFigure(width);
    return QRectF(seller.left() - Spacing - CounterWidth, seller.top() + FigureHeight / 3, CounterWidth,
                  FigureHeight * 2 / 3);
}

QRectF TShopPicture::ServedFigure(qreal width) const
{
    const QRectF counter = Counter(width);
    return QRectF(counter.left() - Spacing - FigureWidth, FiguresTop(width), FigureWidth, FigureHeight);
}

QList<QRectF> TShopPicture::QueueFigures(qreal width) const
{
    // From the counter back towards the door, each as wide as there is room for, never
    // wider than a figure with room to spare: nobody is left out.
    QList<QRectF> figures;
    const int waiting = shop.Waiting();
    if (waiting == 0)
        return figures;
    const qreal right = ServedFigure(width).left() - 2 * Spacing, left = Margin + DoorRoom();
    const qreal slot = std::min(FigureWidth, std::max<qreal>(0, right - left) / waiting);
    for (int i = 0; i < waiting; ++i)
        figures << QRectF(right - (i + 1) * slot, FiguresTop(width), slot, FigureHeight);
    return figures;
}

QList<QRectF> TShopPicture::QueueFigures() const { return QueueFigures(width()); }
QRectF TShopPicture::ServedFigure() const { return ServedFigure(width()); }
QRectF TShopPicture::SellerFigure() const { return SellerFigure(width()); }

void TShopPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(painter, width());
}

QImage TShopPicture::Picture(int pictureWidth, qreal pixelRatio) const
{
    QImage picture(QSize(pictureWidth, PictureHeight(pictureWidth)) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    painter.setFont(font());
    Paint(painter, pictureWidth);
    return picture;
}

void TShopPicture::PaintFigure(QPainter &painter, const QRectF &slot, const QColor &fill, const QColor &outline) const
{
    // A head over a body, as wide as the slot allows with a gap beside the next figure.
    const qreal w = std::max<qreal>(1, slot.width() * 0.8), head = std::min(w, slot.height() / 3);
    const qreal x = slot.center().x();
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(x - head / 2, slot.top(), head, head));
    QPainterPath body;
    body.addRoundedRect(QRectF(x - w / 2, slot.top() + head + 1, w, slot.height() - head - 1), w / 3, w / 3);
    painter.drawPath(body);
}

void TShopPicture::Paint(QPainter &painter, qreal width) const
{
    const TChartColours colours = ChartColours(palette());
    const QFontMetrics metrics = fontMetrics();
    const qreal line = metrics.height();
    painter.fillRect(QRectF(0, 0, width, PictureHeight(width)), colours.background);
    Legend(colours).Paint(painter, QRectF(Margin, Margin, width - 2 * Margin, LegendHeight(width)), colours.text);
    if (!result)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal top = FiguresTop(width), below = top + FigureHeight + Spacing / 2.0;
    const auto text = [&](const QRectF &room, Qt::Alignment align, const QString &words) {
        painter.setPen(colours.text);
        painter.drawText(room, align | Qt::AlignVCenter, metrics.elidedText(words, Qt::ElideRight, static_cast<int>(room.width())));
    };

    // The door, and who comes next.
    painter.fillRect(QRectF(Margin, top, 3, FigureHeight), colours.text);
    const QRectF doorWords(Margin + Spacing + 3, top, DoorRoom() - 2 * Spacing - 3, line);
    const QStringList door = PictureDoorText(shop);
    for (qsizetype i = 0; i < door.size(); ++i)
        text(doorWords.translated(0, i * line), Qt::AlignLeft, door[i]);

    // The queue, its numbers over the figures where they fit, and how many there are.
    const QList<QRectF> figures = QueueFigures(width);
    const QColor outline = colours.text;
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const QRectF &slot = figures[i];
        PaintFigure(painter, slot, colours.queue, outline);
        const QString number = NumberText(shop.firstWaiting + static_cast<std::int32_t>(i));
        if (metrics.horizontalAdvance(number) <= slot.width())
            text(QRectF(slot.left(), top - line, slot.width(), line), Qt::AlignHCenter, number);
    }
    const qreal queueLeft = Margin + DoorRoom();
    // Under the queue, and under the counter what the seller does, as far left as it needs;
    // the queue's words may reach under the door, whose words stand higher.
    const qreal right = width - Margin;
    const QRectF status(std::max(queueLeft, right - StatusWidth), below, std::min(StatusWidth, right - queueLeft), line);
    text(QRectF(Margin, below, status.left() - Spacing - Margin, line), Qt::AlignRight, PictureQueueText(shop));

    // The counter, the customer at it and the seller.
    const QRectF counter = Counter(width), served = ServedFigure(width), seller = SellerFigure(width);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.grid);
    painter.drawRect(counter);
    painter.fillRect(QRectF(counter.left(), counter.top(), counter.width(), 2), colours.text);
    PaintFigure(painter, seller, shop.inService ? colours.background : colours.idle, outline);
    if (shop.inService) {
        PaintFigure(painter, served, colours.service, outline);
        text(QRectF(served.left() - FigureWidth, top - line, 3 * FigureWidth, line), Qt::AlignHCenter,
             NumberText(shop.inService));
    }
    text(status, Qt::AlignRight, PictureCounterText(shop));
    painter.restore();
}
