// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrToInt.h"

namespace {

constexpr int MaxHexDigits = 8;
constexpr std::uint64_t MaxPositive = 2147483647;

// Only ASCII digits and letters count; every other script's digits fail.
int DigitValue(char16_t c, int base)
{
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

[[noreturn]] void Fail(const QString &text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace

std::int32_t StrToInt(const QString &text)
{
    const QStringView s(text);
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;

    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    if (i == s.size())
        Fail(text);  // empty, blanks alone, or a sign or prefix without digits

    // Decimal magnitudes are bounded by 2^31; hexadecimal ones by eight significant digits.
    std::uint64_t magnitude = 0;
    int significantDigits = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i].unicode(), base);
        if (digit < 0)
            Fail(text);
        magnitude = magnitude * base + digit;
        if (magnitude != 0)
            ++significantDigits;
        if (base == 16 ? significantDigits > MaxHexDigits : magnitude > MaxPositive + 1)
            Fail(text);
    }

    std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
    if (base == 10 && !negative && magnitude > MaxPositive)
        Fail(text);
    if (negative)
        pattern = 0u - pattern;  // two's complement, without signed overflow
    return static_cast<std::int32_t>(pattern);
}
