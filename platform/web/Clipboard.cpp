// SPDX-License-Identifier: GPL-3.0-or-later
// The run window's clipboard in the browser.

#include "Clipboard.h"

// A browser's clipboard refuses a copy of two kinds at once outside a copy key's own event,
// and would then take nothing: the table goes as text alone, which spreadsheets paste as a
// table too.
bool ClipboardTakesTables()
{
    return false;
}
