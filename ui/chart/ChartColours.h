// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QPalette;

// The colours a chart paints in: the background, texts and grid from a widget's palette,
// so that it follows a light or a dark theme, and one hue of its own for each thing it
// shows, none of them the palette's selection colour (which the run window's table uses
// for its selected rows). The tints are mixed with the background beforehand rather than
// blended while painting: opaque fills are the cheap ones.
struct TChartColours
{
    QColor background;  // behind everything
    QColor text;        // labels, the axes, and a customer's wait as a thin line
    QColor grid;        // the lines at round minutes
    QColor service;     // a service
    QColor idle;        // the seller's idle time
    QColor queue;       // the step chart of the queue
    QColor mark;        // behind the chosen customer's lane
};

TChartColours ChartColours(const QPalette &palette);

// The colour of `over` laid on `under` with this opacity, from 0 to 255.
QColor Mixed(const QColor &under, const QColor &over, int alpha);

// The hues every chart draws its things in: Okabe and Ito's set, which stay apart for
// readers with the common colour-vision deficiencies and read on a light and on a dark
// background alike.
namespace ChartHues {
extern const QColor Orange;
extern const QColor Blue;
extern const QColor BluishGreen;
extern const QColor ReddishPurple;
extern const QColor Yellow;
extern const QColor Vermilion;
} // namespace ChartHues
