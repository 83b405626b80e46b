// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns integers and fractions into the program's Russian text. Integers go through Magnitude and
// Grouped, with PluralForm or a governed case choosing the noun that follows. Fractions get their
// digits from Unsigned and their minus from Signed, so the sign is settled after rounding.
// DecimalText decides between plain digits and a word for a large scale, while FixedText and
// InWordsText leave that choice to the caller. Nothing is kept between calls; the scales sit in
// one constant table.
constexpr QChar GroupSeparator = u'\u00A0';
constexpr QChar MinusSign = u'\u2212';

// Digits grouped in thousands from five digits on.
QString Grouped(QString digits)
{
    if (digits.size() >= 5) {
        // Works from the right, so an insertion never shifts the positions still to come. Stopping
        // at 0 keeps a separator off the front: 123456 gets one at 3 and none at 0.
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, GroupSeparator);
    }
    return digits;
}

// |value| with `decimals` decimals, grouped, with a decimal comma.
QString Unsigned(double magnitude, int decimals)
{
    const QString fixed = QString::number(magnitude, 'f', decimals);
    const qsizetype point = fixed.indexOf(u'.');
    if (point < 0)
        return Grouped(fixed);
    return Grouped(fixed.left(point)) + u',' + fixed.mid(point + 1);
}

QString Signed(double value, const QString &magnitude)
{
    // A value that rounds to nothing loses its minus: −0.004 with two decimals gives "0,00", where
    // all four characters are zeros or the comma.
    const bool zero = magnitude.count(u'0') + magnitude.count(u',') + magnitude.count(GroupSeparator) == magnitude.size();
    return value < 0 && !zero ? MinusSign + magnitude : magnitude;
}

// "1,23 млн" with as many decimals as asked for, trailing zeros dropped.
QString InWords(double value, const TLargeNumberWord &scale, int decimals)
{
    QString mantissa = Unsigned(std::abs(value) / static_cast<double>(scale.size), decimals);
    // Only zeros after a comma may go: "50,0" shrinks to "50", but "100" without decimals must
    // keep both of its zeros.
    if (mantissa.contains(u',')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u','))
            mantissa.chop(1);
    }
    return Signed(value, mantissa) + u'\u00A0' + QString::fromUtf8(scale.word);
}

} // namespace

std::uint64_t Magnitude(std::int64_t n)
{
    // Negating in unsigned arithmetic avoids the signed overflow that the least 64-bit number
    // would cause, and gives 2^63 for it.
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

const TLargeNumberWord LargeNumberWords[3] = {
    {1'000'000'000'000, "трлн"}, {1'000'000'000, "млрд"}, {1'000'000, "млн"}};

const TLargeNumberWord *LargeNumberScale(double magnitude)
{
    // The first match wins, so the table must stay ordered from the largest scale down.
    for (const TLargeNumberWord &scale : LargeNumberWords) {
        if (magnitude >= static_cast<double>(scale.size))
            return &scale;
    }
    return nullptr;
}

QString MinutesText(std::int64_t minutes)
{
    return QString::number(minutes) + QStringLiteral(" мин");
}

QString NumberText(bool negative, std::uint64_t magnitude)
{
    const QString digits = Grouped(QString::number(magnitude));
    return negative ? MinusSign + digits : digits;
}

QString NumberText(std::int64_t n)
{
    return NumberText(n < 0, Magnitude(n));
}

QString MinutesInText(std::int64_t minutes)
{
    return NumberText(minutes) + QStringLiteral("\u00A0мин");
}

QString PluralForm(std::int64_t n, const QString &one, const QString &few, const QString &many)
{
    // The last two digits are tested before the last one: 112 gives 12 and takes `many`, while 22
    // falls through to its 2 and takes `few`.
    const std::uint64_t tens = Magnitude(n) % 100, units = Magnitude(n) % 10;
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

QString CountedText(std::int64_t n, const TNounForms &noun, TGoverned governed)
{
    // The numbers whose last word is «один»: 1, 21, 101, but not 11 or 111.
    const bool endsInOne = Magnitude(n) % 10 == 1 && Magnitude(n) % 100 != 11;
    switch (governed) {
    case TGoverned::Genitive:
        return NumberText(n) + u' ' + (endsInOne ? noun.genitiveSingular : noun.genitivePlural);
    case TGoverned::Prepositional:
        return NumberText(n) + u' ' + (endsInOne ? noun.prepositionalSingular : noun.prepositionalPlural);
    case TGoverned::Distributive:
        // Numbers ending in one take the dative here, so the nominative passed on to the other
        // overload is never the form chosen.
        return endsInOne ? NumberText(n) + u' ' + noun.dativeSingular
                         : CountedText(n, noun.nominative, noun.genitiveSingular, noun.genitivePlural);
    }
    return NumberText(n);
}

QString DecimalText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    const double magnitude = std::abs(value);
    // The magnitude as its digits show it: rounding may carry it into a scale of words, or
    // into a larger one (999 999,996 reads «1 млн», 999 999 999 «1 млрд», not «1000 млн»).
    double shown = magnitude;
    const TLargeNumberWord *scale = LargeNumberScale(magnitude);
    if (!scale) {
        const double step = std::pow(10.0, decimals);
        shown = std::round(magnitude * step) / step;
        scale = LargeNumberScale(shown);
    }
    while (scale) {
        // Three significant digits.
        const auto size = static_cast<double>(scale->size);
        const double mantissa = shown / size;
        const int digits = mantissa >= 100 ? 0 : mantissa >= 10 ? 1 : 2;
        const double step = std::pow(10.0, digits);
        const double rounded = std::round(mantissa * step) / step * size;
        const TLargeNumberWord *carried = LargeNumberScale(rounded);
        if (carried == scale)
            return InWords(std::copysign(shown, value), *scale, digits);
        // Rounding reached a larger scale, so the mantissa is worked out again: 999 600 000 rounds
        // to 1000 million, moves up a scale and settles as 1. The scale only grows, so the loop
        // ends.
        shown = rounded;
        scale = carried;
    }
    return Signed(value, Unsigned(magnitude, decimals));
}

QString DecimalMinutesText(double minutes)
{
    return DecimalText(minutes) + QStringLiteral("\u00A0мин");
}

QString FixedText(double value, int decimals)
{
    return Signed(value, Unsigned(std::abs(value), decimals));
}

QString InWordsText(double value, const TLargeNumberWord &scale, int decimals)
{
    // The caller's scale is used even for a value below it: 500 000 in millions with two decimals
    // reads "0,5 млн".
    return InWords(value, scale, decimals);
}
