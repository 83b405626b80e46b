// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

// Sends a widget a synthetic context menu event and picks up the popup it opens; the other two
// functions build on this and close the menu, while a direct caller gets it still open.
QMenu *OpenContextMenu(QWidget *widget)
{
    const QPoint place = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
    QApplication::sendEvent(widget, &click);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

bool ChooseContextMenuEntry(QWidget *widget, int index)
{
    QMenu *menu = OpenContextMenu(widget);
    if (!menu)
        return false;
    // An index out of range gives null. Separators count here, though ContextMenuEntries leaves
    // them out.
    QAction *action = menu->actions().value(index);
    if (action)
        action->trigger();
    menu->close();
    return action != nullptr;
}

QStringList ContextMenuEntries(QWidget *widget)
{
    QStringList entries;
    QMenu *menu = OpenContextMenu(widget);
    if (!menu)
        return entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    menu->close();
    return entries;
}
