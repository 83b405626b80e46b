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
