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

// Where a window stands clear of `keep` (the main window's input fields and its button),
// within `area`: on the side of `keep` with room for the window at `smallest` at least
// (right, below, left or above it), as large as that room allows up to `wanted`, the
// largest such place first, at the edge nearest `keep`'s; where no side has room, at
// `wanted` within the area, placed to cover as little of `keep` as it can.
QRect ClearOf(const QSize &wanted, const QSize &smallest, const QRect &area, const QRect &keep);
