// SPDX-License-Identifier: GPL-3.0-or-later
#include "WithinArea.h"

#include <QSize>
#include <QtGlobal>

#include <algorithm>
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

namespace {

// The four sides of `keep` within the area, in the order a place is looked for: right of it,
// below, left and above.
enum class TSide { Right, Below, Left, Above };
constexpr std::array<TSide, 4> Sides{TSide::Right, TSide::Below, TSide::Left, TSide::Above};

// A pixel between the window and `keep`, so that rounding a frame to the screen's pixels
// at a scale factor such as 150 % never makes the two overlap.
constexpr int Gap = 1;

QRect SideOf(TSide side, const QRect &area, const QRect &keep)
{
    QRect room = area;
    switch (side) {
    case TSide::Right: room.setLeft(keep.right() + 1 + Gap); break;
    case TSide::Below: room.setTop(keep.bottom() + 1 + Gap); break;
    case TSide::Left: room.setRight(keep.left() - 1 - Gap); break;
    case TSide::Above: room.setBottom(keep.top() - 1 - Gap); break;
    }
    return room;
}

// The window as large as `room` allows up to `wanted`, at the room's edge nearest `keep`
// (its left for the right side, its top below, ...), at the start of that edge (its top or
// left) or at its end.
QRect PlaceIn(TSide side, const QRect &room, const QSize &wanted, bool atEnd = false)
{
    const QSize size = wanted.boundedTo(room.size());
    const bool across = side == TSide::Below || side == TSide::Above;
    QPoint corner(side == TSide::Left ? room.right() - size.width() + 1 : room.left(),
                  side == TSide::Above ? room.bottom() - size.height() + 1 : room.top());
    if (atEnd && across)
        corner.setX(room.right() - size.width() + 1);
    else if (atEnd)
        corner.setY(room.bottom() - size.height() + 1);
    return QRect(corner, size);
}

int AreaOf(const QRect &rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

int Covered(const QRect &place, const QList<QRect> &others)
{
    int covered = 0;
    for (const QRect &other : others)
        covered += AreaOf(place & other);
    return covered;
}

// The largest place beside `keep` with room for `smallest` that covers none of `others`;
// where every one covers some, the one that covers least of them; none where no side has
// room.
QRect Beside(const QSize &wanted, const QSize &smallest, const QRect &area, const QRect &keep, const QList<QRect> &others,
             bool toEnd = false, bool clearOnly = false)
{
    QRect best;
    int bestCovered = 0;
    for (const TSide side : Sides) {
        const QRect room = SideOf(side, area, keep);
        // The side itself, and each part of it that one of the others leaves free.
        QList<QRect> rooms{room};
        for (const QRect &other : others) {
            if (!other.intersects(room))
                continue;
            QRect left = room, right = room, above = room, below = room;
            left.setRight(other.left() - 1);
            right.setLeft(other.right() + 1);
            above.setBottom(other.top() - 1);
            below.setTop(other.bottom() + 1);
            rooms << left << right << above << below;
        }
        for (const QRect &part : rooms) {
            if (part.width() < smallest.width() || part.height() < smallest.height())
                continue;
            for (const bool atEnd : {toEnd, !toEnd}) {
                const QRect place = PlaceIn(side, part, wanted, atEnd);
                const int covered = Covered(place, others);
                if (clearOnly && covered > 0)
                    continue;
                if (best.isNull() || covered < bestCovered || (covered == bestCovered && AreaOf(place) > AreaOf(best))) {
                    best = place;
                    bestCovered = covered;
                }
            }
        }
    }
    return best;
}

} // namespace

QRect PlaceBeside(const QSize &wanted, const QSize &smallest, const QSize &least, const QRect &area, const TClearOf &keep)
{
    // (Clear of the whole main window only at its full size: our windows stay above it.)
    const std::array<std::pair<QRect, QSize>, 5> tries{{{keep.window, smallest},
                                                        {keep.fields, smallest},
                                                        {keep.fields, least},
                                                        {keep.inputs, smallest},
                                                        {keep.inputs, least}}};
    // Clear of our other windows at any of these first, and only then over them.
    for (const bool clearOnly : {true, false})
        for (const auto &[kept, size] : tries) {
            const QRect place = Beside(wanted, size, area, kept, keep.others, keep.toEnd, clearOnly);
            if (!place.isNull())
                return place;
        }
    return ClearOf(wanted, least, area, keep.inputs);
}

QRect ClearOf(const QSize &wanted, const QSize &smallest, const QRect &area, const QRect &keep)
{
    const QRect beside = Beside(wanted, smallest, area, keep, {});
    if (!beside.isNull())
        return beside;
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

QRect PlaceOpened(const QSize &wanted, const QSize &smallest, const QSize &least, const QRect &area,
                  const TClearOf &keep, const QSize &lowest, int strip)
{
    const QRect beside = PlaceBeside(wanted, smallest, least, area, keep);
    if (!beside.intersects(keep.inputs))
        return beside;
    const QRect main = keep.window & area;
    QRect below = area;
    below.setTop(main.top() + strip);
    if (below.height() >= lowest.height())
        return WithinArea(QRect(below.topLeft(), wanted), below);
    return LeavingInView(WithinArea(QRect(area.topLeft(), wanted), area), main, strip, lowest);
}
