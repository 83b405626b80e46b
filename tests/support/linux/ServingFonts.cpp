#include "ServingFonts.h"

const QString ServingSerif = QStringLiteral("Liberation Serif");
const QString ServingSans = QStringLiteral("Liberation Sans");
