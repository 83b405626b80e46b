// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the clipboard takes a table as HTML beside its text. Each platform answers in its
// own platform/linux/, platform/windows/ or platform/web/ Clipboard.cpp.
bool ClipboardTakesTables();
