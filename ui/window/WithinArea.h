// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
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

// How much of a main window that fills the screen stays in view under one of our windows
// where nothing else can, in logical pixels: its first row of fields with their labels.
constexpr int MainWindowStrip = 96;

// What one of the windows opened from the main window stands clear of, on the screen.
struct TClearOf
{
    QRect window;         // the main window's frame, which comes up over ours when clicked
    QRect fields;         // its input fields, button and output fields
    QRect inputs;         // its input fields and button alone
    QList<QRect> others;  // the frames of the other windows of ours that are shown
    // Along the side it stands beside, the window goes to the far end (right or bottom) of
    // its room where both ends do as well, rather than to the near one (left or top).
    bool toEnd = false;
};

// Where such a window stands: as ClearOf() places it, beside the main window's whole frame
// where a side has room for `smallest`; else beside its fields, with room for `smallest` or
// else for `least` (the size at which it scrolls, say); else beside its input fields and
// button alone (their results show in our windows too) in the same way; each in a part of
// its side that none of our other windows covers where one has room, and only where none
// has, where it covers least of them; where none has room at all, as ClearOf() places it
// where there is no room.
QRect PlaceBeside(const QSize &wanted, const QSize &smallest, const QSize &least, const QRect &area, const TClearOf &keep);

// Where such a window opens: PlaceBeside(); but where that covers the input fields (a
// screen too small, a main window that fills it as in the page), a strip `strip` deep along
// the main window's top stays in view, with its first fields, to be clicked: the window, at
// `lowest` at the least, stands below it, or where it is too low for that, leaves the strip
// another side can give.
QRect PlaceOpened(const QSize &wanted, const QSize &smallest, const QSize &least, const QRect &area,
                  const TClearOf &keep, const QSize &lowest, int strip = MainWindowStrip);
