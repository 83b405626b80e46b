// SPDX-License-Identifier: GPL-3.0-or-later
// The application on Windows, which has the window's fonts itself.

#include "Platform.h"

#include <QMessageBox>
#include <QPointer>

void SetUpPlatform(QApplication &)
{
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
