// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

// A chart's thin lines on the device's pixels: at any scale factor each line is the same
// whole number of device pixels thick (one at 100 %, two at 150 % and 200 %), rather than
// one or two pixels as a fractional edge happens to round.
class TPixelGrid
{
public:
    explicit TPixelGrid(qreal devicePixelRatio)
        : ratio(devicePixelRatio > 0 ? devicePixelRatio : 1)
    {
    }

    // A coordinate in logical pixels moved to the nearest device pixel's edge.
    qreal Snap(qreal logical) const { return std::round(logical * ratio) / ratio; }
    // The thickness of a thin line, in logical pixels.
    qreal Line() const { return std::max<qreal>(1, std::round(ratio)) / ratio; }

private:
    qreal ratio;
};
