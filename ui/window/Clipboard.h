// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the clipboard takes a table as HTML beside its text. Each platform answers in its
// own platform/linux/, platform/windows/ or platform/web/ Clipboard.cpp.
bool ClipboardTakesTables();

// The address of the program's page, without a query: a link to a run is this address
// with the run's numbers. In the page, the page's own; on a desktop, where the page is
// served, as the build was told (QUEUE_PAGE_ADDRESS).
QString PageAddress();
