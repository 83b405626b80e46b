// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The fonts that serve the main window's Times New Roman and Tahoma: on Linux the
// metric-compatible Liberation fonts, on Windows the system's own (support/linux/,
// support/windows/).
extern const QString ServingSerif;
extern const QString ServingSans;
