// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartColours.h"

#include <QPalette>

#include <cstdlib>

namespace {

// How clearly the marked lane, the grid and the steps stand out from the background, from
// 0 (not at all) to 255 (in the full colour).
constexpr int MarkAlpha = 110;
constexpr int GridAlpha = 40;
constexpr int StepAlpha = 150;

// A selection colour nearer than this in hue to the services' colour would look the same.
constexpr int HueClearance = 45;

// How far apart two hues are on the colour wheel, in degrees; a grey has no hue and is
// far from every one.
int HueDistance(const QColor &a, const QColor &b)
{
    if (a.hsvHue() < 0 || b.hsvHue() < 0)
        return 180;
    const int d = std::abs(a.hsvHue() - b.hsvHue());
    return d > 180 ? 360 - d : d;
}

} // namespace

namespace ChartHues {
const QColor Orange(0xE6, 0x9F, 0x00);
const QColor Blue(0x00, 0x72, 0xB2);
const QColor BluishGreen(0x00, 0x9E, 0x73);
const QColor ReddishPurple(0xCC, 0x79, 0xA7);
const QColor Yellow(0xF0, 0xE4, 0x42);
const QColor Vermilion(0xD5, 0x5E, 0x00);
} // namespace ChartHues

QColor Mixed(const QColor &under, const QColor &over, int alpha)
{
    const auto mix = [alpha](int a, int b) { return (a * (255 - alpha) + b * alpha) / 255; };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

TChartColours ChartColours(const QPalette &palette)
{
    TChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.grid = Mixed(colours.background, colours.text, GridAlpha);
    // The services fill most of the chart: orange, or blue where the selection is orange.
    using namespace ChartHues;
    colours.service = HueDistance(palette.color(QPalette::Highlight), Orange) < HueClearance ? Blue : Orange;
    colours.idle = BluishGreen;
    colours.queue = Mixed(colours.background, ReddishPurple, StepAlpha);
    colours.mark = Mixed(colours.background, Yellow, MarkAlpha);
    return colours;
}
