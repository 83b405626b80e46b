#pragma once

#include <QRect>

// The frame as it fits within the area: at its own place and size where it lies inside;
// otherwise moved just enough to lie inside, and where it is larger than the area, given
// the area's width or height.
QRect WithinArea(const QRect &frame, const QRect &area);
