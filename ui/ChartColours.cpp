#include "ChartColours.h"

#include <QPalette>

namespace {

// How clearly the marked lane, the grid and the steps stand out from the background, from
// 0 (not at all) to 255 (in the full colour).
constexpr int MarkAlpha = 70;
constexpr int GridAlpha = 40;
constexpr int StepAlpha = 160;

// The colour of `over` laid on `under` with this opacity, from 0 to 255.
QColor Mixed(const QColor &under, const QColor &over, int alpha)
{
    const auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha) / 255; };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

} // namespace

TChartColours ChartColours(const QPalette &palette)
{
    TChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.bar = palette.color(QPalette::Highlight);
    colours.grid = Mixed(colours.background, colours.text, GridAlpha);
    colours.mark = Mixed(colours.background, colours.bar, MarkAlpha);
    colours.steps = Mixed(colours.background, colours.bar, StepAlpha);
    return colours;
}
