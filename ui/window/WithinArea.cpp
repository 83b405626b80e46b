// SPDX-License-Identifier: GPL-3.0-or-later
#include "WithinArea.h"

#include <QSize>
#include <QtGlobal>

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
