// SPDX-License-Identifier: GPL-3.0-or-later
// What the run window calls a press's seed in the browser.

#include "RunLinkTexts.h"

// The seed is the browser's random number that stands for the clock's reading, which the
// browser coarsens (platform/web/SystemClock.cpp).
QString ClockReadingName()
{
    return QStringLiteral("случайное число браузера вместо показания часов");
}
