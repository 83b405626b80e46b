// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class TForm1;

// A fresh main window as the program shows it: stored values back at 0, errors going to
// the application's report, shown and made the active window. Needs the program's own
// application object (TApplication); stops the program with a message otherwise.
std::unique_ptr<TForm1> ShowForm();

// The window's control with this object name; null when there is none. The one lookup of
// the window tests (through FormFixture::control) and the window's benchmark.
template <typename T = QLineEdit>
T *Control(const QWidget &form, const char *name)
{
    return form.findChild<T *>(QString::fromLatin1(name));
}
