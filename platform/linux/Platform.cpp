// SPDX-License-Identifier: GPL-3.0-or-later
// The application on Linux: one font stands in for one the window asks for.

#include "Platform.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>

void SetUpPlatform(QApplication &application)
{
    // The window asks for Tahoma, which Linux lacks. At the window's size Liberation Sans
    // sets Russian text to the widths the layout was drawn for; the usual fallback, DejaVu
    // Sans, is about 15 % wider and would run labels into their fields. Times New Roman
    // needs nothing here: fontconfig serves it with Liberation Serif, its metric twin.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"));
    // Every other window, its charts and tables, the menus and the error box take Liberation
    // Sans too, which the program's set-up and package install, at the desktop's own size:
    // fontconfig's default sans-serif is whatever the machine happens to have (DejaVu Sans
    // on one, Nimbus Sans on a bare Debian), whose other widths and heights would lay the
    // same window out differently from one machine to the next.
    QFont font = application.font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    application.setFont(font);
}

void ShowModal(std::unique_ptr<QMessageBox> box, std::function<void()> closed)
{
    // The box belongs to its owner window too, which deletes it should it go first.
    const QPointer<QMessageBox> shown = box.release();
    shown->exec();
    delete shown.data();
    closed();
}

QString OpenedQuery()
{
    return {};
}
