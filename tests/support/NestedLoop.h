// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>

// Whether `press` waited in an event loop of its own, as a menu's or a dialog's exec()
// does, which the page cannot run. An event loop that waits is about to block; should it
// do so during the press, whatever popup or modal window it waits for is closed, so that
// the press returns and the test fails rather than hangs.
template <typename Press>
bool WaitsInNestedLoop(Press press)
{
    bool pressing = true, nested = false;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    const auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
        if (!pressing)
            return;
        nested = true;
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        else if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    press();
    pressing = false;
    QObject::disconnect(connection);
    return nested;
}
