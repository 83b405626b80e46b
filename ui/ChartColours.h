#pragma once

#include <QColor>

class QPalette;

// The colours a chart paints in, from a widget's palette, so that it follows a light or a
// dark theme. The tints are mixed with the background beforehand rather than blended while
// painting: opaque fills are the cheap ones.
struct TChartColours
{
    QColor background;  // behind everything
    QColor text;        // labels, the axis and thin lines
    QColor bar;         // a service
    QColor grid;        // the lines at round minutes
    QColor mark;        // behind the marked customer's lane
    QColor steps;       // the step chart of the queue
};

TChartColours ChartColours(const QPalette &palette);
