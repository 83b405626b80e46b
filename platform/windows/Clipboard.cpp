// SPDX-License-Identifier: GPL-3.0-or-later
// The run window's clipboard on Windows.

#include "Clipboard.h"

// The desktop's clipboard takes the table as HTML and as text at once.
bool ClipboardTakesTables()
{
    return true;
}

// A desktop has no address of its own: the page's is where it is served, as the build was
// told.
QString PageAddress()
{
    return QStringLiteral(QUEUE_PAGE_ADDRESS);
}
