// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QSize;

// The frame as it fits within the area: at its own place and size where it lies inside;
// otherwise moved just enough to lie inside, and where it is larger than the area, given
// the area's width or height.
QRect WithinArea(const QRect &frame, const QRect &area);

// The frame, where it would cover `other` whole, made smaller on one side so that a strip
// of `other` `strip` pixels deep stays in view, for a click to bring it back: the top or the
// bottom, whichever leaves the frame more room, the top among equals; the left or the right
// only where neither leaves the frame at least `smallest`. Where no side can give way, or
// `other` shows anyway, the frame as it is.
QRect LeavingInView(const QRect &frame, const QRect &other, int strip, const QSize &smallest);
