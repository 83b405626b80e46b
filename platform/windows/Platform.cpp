// SPDX-License-Identifier: GPL-3.0-or-later
// The application on Windows, which has the window's fonts itself.

#include "Platform.h"

#include <QMessageBox>

void SetUpPlatform(QApplication &)
{
}

void ShowModal(std::unique_ptr<QMessageBox> box, std::function<void()> closed)
{
    box->exec();
    closed();
}
