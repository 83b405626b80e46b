// SPDX-License-Identifier: GPL-3.0-or-later
// The run window's clipboard in the browser.

#include "Clipboard.h"

#include <emscripten/val.h>

// A browser's clipboard refuses a copy of two kinds at once outside a copy key's own event,
// and would then take nothing: the table goes as text alone, which spreadsheets paste as a
// table too.
bool ClipboardTakesTables()
{
    return false;
}

// The page's own address, as the browser shows it, without its query and fragment.
QString PageAddress()
{
    const emscripten::val location = emscripten::val::global("location");
    return QString::fromStdString(location["origin"].as<std::string>() + location["pathname"].as<std::string>());
}
