// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Exception.h"

#include <QString>

#include <cstdint>

// Converts a whole text to a signed 32-bit number: optional leading blanks, an optional
// sign, then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X"
// (up to eight significant digits, read as a two's-complement pattern). Anything else,
// trailing blanks included, raises EConvertError naming the text.
std::int32_t StrToInt(const QString &text);
