#pragma once

#include <QStringList>

class QWidget;

// The entries of the context menu that a right click in the middle of the widget opens,
// each as its text without the shortcut that follows a tab; the menu is closed again.
// Empty when no menu opened.
QStringList ContextMenuEntries(QWidget *widget);
