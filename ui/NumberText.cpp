/*
 * Formats whole numbers for Russian text: digits in groups, a true minus sign, and the noun form
 * that agrees with the number. Signed numbers are split into sign and magnitude first, so the
 * least 64-bit value needs no special case.
 */
#include "NumberText.h"

namespace {

constexpr QChar GroupSeparator = u'\u00A0';
constexpr QChar MinusSign = u'\u2212';

// |n|, for the least 64-bit number as well.
std::uint64_t Magnitude(std::int64_t n)
{
    // Unsigned subtraction wraps, so −2^63 gives 2^63, where negating the signed value would
    // overflow.
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

} // namespace

QString MinutesText(std::int64_t minutes)
{
    return QString::number(minutes) + QStringLiteral(" мин");
}

QString NumberText(bool negative, std::uint64_t magnitude)
{
    QString digits = QString::number(magnitude);
    // Four digits stay whole: 1234, but 12 345.
    if (digits.size() >= 5) {
        // Working from the right keeps the positions still to come valid.
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, GroupSeparator);
    }
    return negative ? MinusSign + digits : digits;
}

QString NumberText(std::int64_t n)
{
    return NumberText(n < 0, Magnitude(n));
}

QString MinutesInText(std::int64_t minutes)
{
    return NumberText(minutes) + QStringLiteral(" мин");
}

QString PluralForm(std::int64_t n, const QString &one, const QString &few, const QString &many)
{
    const std::uint64_t tens = Magnitude(n) % 100, units = Magnitude(n) % 10;
    // Tested before the last digit: 11 and 112 take many, while 21 takes one and 22 few.
    if (tens >= 11 && tens <= 14)
        return many;
    if (units == 1)
        return one;
    return units >= 2 && units <= 4 ? few : many;
}

QString CountedText(std::int64_t n, const QString &one, const QString &few, const QString &many)
{
    return NumberText(n) + u' ' + PluralForm(n, one, few, many);
}
