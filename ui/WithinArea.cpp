/*
 * Cuts the frame's size to the area's first, so that the range bounding its corner is never
 * reversed.
 */
#include "WithinArea.h"

#include <QtGlobal>

QRect WithinArea(const QRect &frame, const QRect &area)
{
    const QSize size = frame.size().boundedTo(area.size());
    const int left = qBound(area.left(), frame.left(), area.left() + area.width() - size.width());
    const int top = qBound(area.top(), frame.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(left, top), size);
}
