// SPDX-License-Identifier: GPL-3.0-or-later
#include "WithinArea.h"

#include <QSize>
#include <QtGlobal>

#include <array>
#include <utility>

QRect WithinArea(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left = qBound(area.left(), frame.left(), area.left() + area.width() - size.width());
    const int top = qBound(area.top(), frame.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}

QRect LeavingInView(const QRect &frame, const QRect &other, int strip, const QSize &smallest)
{
    if (!frame.contains(other))
        return frame;
    // The top or the bottom drawn back to leave the strip along the same side of `other`;
    // the left or the right only where neither can give way.
    QRect top = frame, bottom = frame, left = frame, right = frame;
    top.setTop(other.top() + strip);
    bottom.setBottom(other.bottom() - strip);
    left.setLeft(other.left() + strip);
    right.setRight(other.right() - strip);
    const auto fits = [&](const QRect &side) {
        return side.width() >= smallest.width() && side.height() >= smallest.height();
    };
    for (const auto &[first, second] : {std::pair{top, bottom}, std::pair{left, right}}) {
        const bool firstFits = fits(first), secondFits = fits(second);
        if (firstFits && (!secondFits || first.height() * first.width() >= second.height() * second.width()))
            return first;
        if (secondFits)
            return second;
    }
    return frame;
}

QRect ClearOf(const QSize &wanted, const QSize &smallest, const QRect &area, const QRect &keep)
{
    // The four sides of `keep` within the area, each with the corner the window is put in:
    // next to `keep`, at the area's top or left.
    QRect right = area, below = area, left = area, above = area;
    right.setLeft(keep.right() + 1);
    below.setTop(keep.bottom() + 1);
    left.setRight(keep.left() - 1);
    above.setBottom(keep.top() - 1);
    const std::array<QRect, 4> sides{right, below, left, above};
    QRect best;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const QRect &side = sides[i];
        if (side.width() < smallest.width() || side.height() < smallest.height())
            continue;
        const QSize size = wanted.boundedTo(side.size());
        const QPoint corner(i == 2 ? side.right() - size.width() + 1 : side.left(),
                            i == 3 ? side.bottom() - size.height() + 1 : side.top());
        const QRect place(corner, size);
        if (best.isNull() || place.width() * place.height() > best.width() * best.height())
            best = place;
    }
    if (!best.isNull())
        return best;
    // No room: the window's whole size, at whichever corner of the area covers least.
    const QSize size = wanted.boundedTo(area.size());
    const std::array<QPoint, 4> corners{area.topLeft(), QPoint(area.right() - size.width() + 1, area.top()),
                                        QPoint(area.left(), area.bottom() - size.height() + 1),
                                        QPoint(area.right() - size.width() + 1, area.bottom() - size.height() + 1)};
    const auto covered = [&](const QPoint &corner) {
        const QRect over = QRect(corner, size) & keep;
        return over.isEmpty() ? 0 : over.width() * over.height();
    };
    QPoint least = corners.front();
    for (const QPoint &corner : corners)
        if (covered(corner) < covered(least))
            least = corner;
    return QRect(least, size);
}
