// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;
class TReport;

// Writes the report `make` gives as `fileName`'s type asks; where it cannot, says why in a
// box over `window`, which returns at once.
void WriteReportFile(QWidget *window, const QString &fileName, const std::function<TReport()> &make);

// Saves the report `make` gives, named `name` (without a type) to begin with, once
// `button` is pressed. On a desktop a save dialog, opened over the button's window and
// returning at once, asks where and as what (HTML, PDF or the tables as CSV, by the file's
// type); in the page, which has no file dialog, a menu under the button offers the three
// and the browser downloads the one chosen. Each platform does it in its own
// platform/linux/, platform/windows/ or platform/web/ ReportFile.cpp.
void SaveReport(QWidget *button, const QString &name, std::function<TReport()> make);
