// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMenu;
class QWidget;

// The context menu that a right click in the middle of the widget opens, or none.
QMenu *OpenContextMenu(QWidget *widget);

// Opens that menu, chooses its entry `index` and closes it; false when no menu or no such
// entry.
bool ChooseContextMenuEntry(QWidget *widget, int index);

// The entries of the context menu that a right click in the middle of the widget opens,
// each as its text without the shortcut that follows a tab; the menu is closed again.
// Empty when no menu opened.
QStringList ContextMenuEntries(QWidget *widget);
