// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunWindowFixture.h"
#include "ContextMenu.h"
#include "PinnedClock.h"
#include "RunWindow.h"
#include "WindowParts.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>

// Gets the run window the way a user would: a press makes the run, the output field's menu opens
// the window, and the window is then looked up among the form's children.
TRunWindow *RunWindowFixture::openRunWindow()
{
    QMenu *menu = OpenContextMenu(control("edt3"));
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    const auto item = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->text() == RunItem;
    });
    if (item != actions.end())
        (*item)->trigger();
    // Triggering an action from code leaves the popup open, so it is closed here on both paths,
    // before any failure returns.
    menu->close();
    auto *window = form->findChild<TRunWindow *>();
    if (item == actions.end() || !window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

TRunWindow *RunWindowFixture::openHandWorkedRun(const QString &customer)
{
    {
        // The pin covers only this block: the system clock is back before the window opens.
        const PinnedClock clock(HandWorkedClock());
        control("edt1")->setText(QStringLiteral("10"));
        control("edt2")->setText(QStringLiteral("10"));
        control("edt8")->setText(customer);
        press();
    }
    return openRunWindow();
}
