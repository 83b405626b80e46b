// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ShopMoment.h"
#include "SharedRun.h"

#include <QWidget>

class QImage;
class QPainter;
struct TChartColours;

// The shop at one moment of a run, drawn as a small picture: the door with who comes
// next, the queue as numbered figures in order of arrival (all of them: the figures narrow
// as the queue grows), the customer at the counter with the minutes of service left, and
// the seller, serving or idle. In the time chart's colours, under a legend in its style.
class TShopPicture : public QWidget
{
    Q_OBJECT

public:
    explicit TShopPicture(QWidget *parent = nullptr);
    ~TShopPicture() override;

    void SetRun(TSharedRun run);
    void SetMoment(std::int64_t minute);
    const TShopMoment &Shop() const { return shop; }

    // Where each waiting customer's figure stands, first in the queue first, and where the
    // customer at the counter and the seller stand, in the widget's coordinates.
    QList<QRectF> QueueFigures() const;
    QRectF ServedFigure() const;
    QRectF SellerFigure() const;

    // The picture `width` logical pixels wide, `pixelRatio` times as fine.
    QImage Picture(int width, qreal pixelRatio) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Paint(QPainter &painter, qreal width) const;
    void PaintFigure(QPainter &painter, const QRectF &slot, const QColor &fill, const QColor &outline) const;
    // The places, across a picture this wide.
    QList<QRectF> QueueFigures(qreal width) const;
    QRectF ServedFigure(qreal width) const;
    QRectF SellerFigure(qreal width) const;
    QRectF Counter(qreal width) const;
    qreal DoorRoom() const;  // the door and its words, from the left margin
    qreal LegendHeight(qreal width) const;
    qreal FiguresTop(qreal width) const;
    int PictureHeight(qreal width) const;

    TSharedRun result;
    TShopMoment shop;
};
