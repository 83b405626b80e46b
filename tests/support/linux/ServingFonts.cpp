// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServingFonts.h"

// The header's extern declaration gives these constants external linkage; const alone would not.
const QString ServingSerif = QStringLiteral("Liberation Serif");
const QString ServingSans = QStringLiteral("Liberation Sans");
