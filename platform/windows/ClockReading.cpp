// SPDX-License-Identifier: GPL-3.0-or-later
// What the run window calls a press's seed on Windows.

#include "RunLinkTexts.h"

// The seed is the clock's reading (platform/windows/SystemClock.cpp).
QString ClockReadingName()
{
    return QStringLiteral("показание часов");
}
