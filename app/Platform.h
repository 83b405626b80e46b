// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QApplication;
class QMessageBox;

// What the application does differently on Linux, on Windows and in the browser. Each
// platform has its own definitions, in platform/linux/, platform/windows/ and
// platform/web/ (Platform.cpp); the build takes its target's.

// Readies the application for its platform before any window exists: the fonts the window
// asks for where the platform lacks them, and in the browser how the page treats windows.
void SetUpPlatform(QApplication &application);

// Shows the box, over its owner window, modal to the whole application and calls `closed`
// once it is closed: on a desktop after the box's own event loop; in the browser, which has
// no nested event loop to wait in, from the event loop once the box is done.
void ShowModal(std::unique_ptr<QMessageBox> box, std::function<void()> closed);

// The query of the address the program was opened from: in the browser the page's
// ("?s=10&g=10&n=10&seed=12345", or empty); on a desktop, which has no address, empty.
QString OpenedQuery();
