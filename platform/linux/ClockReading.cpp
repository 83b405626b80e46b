// SPDX-License-Identifier: GPL-3.0-or-later
// What the run window calls a press's seed on Linux.

#include "RunLinkTexts.h"

// The seed is the clock's reading (platform/linux/SystemClock.cpp).
QString ClockReadingName()
{
    return QStringLiteral("показание часов");
}
