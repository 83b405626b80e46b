// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exception.h"

// Encodes UTF-8 up front, so what() allocates nothing and its pointer lasts as long as the
// exception.
Exception::Exception(const QString &message)
    : message(message)
    , utf8(message.toUtf8())
{
}
