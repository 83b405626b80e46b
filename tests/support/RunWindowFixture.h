// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormFixture.h"

#include <QString>

class TRunWindow;

// What the run window's tests start from: the window tests' fixture, and the run window
// opened as a user opens it, from an output field's context menu.
class RunWindowFixture : public FormFixture
{
    Q_OBJECT

protected:
    // Chooses «Ход моделирования…» from edt3's context menu and waits until the run window
    // is exposed; null when the menu has no such entry or no window shows.
    TRunWindow *openRunWindow();
    // Runs the hand-worked run (bounds 10 and 10, its clock pinned) for `customer` and opens
    // its window as above.
    TRunWindow *openHandWorkedRun(const QString &customer = QStringLiteral("10"));
};
