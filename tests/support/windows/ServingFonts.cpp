// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServingFonts.h"

// The requested families themselves serve here, so no substitute is named.
const QString ServingSerif = QStringLiteral("Times New Roman");
const QString ServingSans = QStringLiteral("Tahoma");
