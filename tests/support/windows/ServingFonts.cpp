#include "ServingFonts.h"

const QString ServingSerif = QStringLiteral("Times New Roman");
const QString ServingSans = QStringLiteral("Tahoma");
