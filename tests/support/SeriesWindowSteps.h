// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

class TForm1;
class TSeriesWindow;

// What the series window's tests do as a user does: open the window from the main window
// and make a series in it.

// Types the bounds into the main window's edt1 and edt2 and opens the series window from
// edt3's context menu; null where it does not open.
TSeriesWindow *OpenSeriesWindow(TForm1 &form, const QString &service, const QString &gaps);

// Types the seed and the count of runs, presses «Провести серию» and waits for the series to
// be shown; false where it is not within a minute.
bool RunSeriesIn(TSeriesWindow &window, const QString &seed, std::int64_t runs);

// Presses `button` and waits for the window's signal `shown` (dependenceShown, checkShown);
// false where it does not come within a minute.
bool PressAndWait(TSeriesWindow &window, const char *button, void (TSeriesWindow::*shown)());
