// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What the window tests name of the main window and the windows opened from it: the main
// window's output fields, the items of their context menus that open the other windows,
// and the line of their tooltips that points to the whole run.

inline const QStringList OutputFields = {"edt3", "edt4", "edt6", "edt7", "edt9"};
inline const QString RunItem = QStringLiteral("Ход моделирования…");
inline const QString SeriesItem = QStringLiteral("Серия прогонов…");
inline const QString RunShown = QStringLiteral(
    "\nВесь ход моделирования: пункт «Ход моделирования…» в контекстном меню поля; много прогонов сразу — пункт "
    "«Серия прогонов…» там же.");

// The part of `window` of this name, or null.
template <typename T>
T *Part(const QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// A main window field's «2 мин» as the other windows write it: a no-break space before the
// unit, so that a wrapped line never parts a number from its minutes.
inline QString InText(QString field)
{
    return field.replace(QStringLiteral(" мин"), QStringLiteral("\u00A0мин"));
}
