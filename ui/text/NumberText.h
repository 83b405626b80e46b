// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// How the program writes numbers and minutes in words. The five output fields keep the
// plain form, MinutesText; every other text (explanations, the run window, its chart and
// the chart's description) groups the digits of numbers of five digits and more in
// thousands, with a no-break space so that a number never breaks across lines, and writes
// a true minus sign: "−12 345", "1234".

// |n|, for the least 64-bit number as well.
std::uint64_t Magnitude(std::int64_t n);

// A number of minutes as the output fields write it: "12345 мин".
QString MinutesText(std::int64_t minutes);

// A number as the program's other texts write it: "12 345", "1234", "−5".
QString NumberText(std::int64_t n);
// The same from a sign and a magnitude, for a whole part of 0 that keeps its sign: "−0".
QString NumberText(bool negative, std::uint64_t magnitude);
// A number of minutes as those texts write it: "12 345 мин".
QString MinutesInText(std::int64_t minutes);

// The form of a Russian noun that goes with n: `one` for 1, 21, 101 ("покупатель"), `few`
// for 2 to 4, 22 to 24 ("покупателя"), `many` for the rest and for 11 to 14 ("покупателей").
QString PluralForm(std::int64_t n, const QString &one, const QString &few, const QString &many);
// The number with that form: "21 покупатель", "12 345 покупателей".
QString CountedText(std::int64_t n, const QString &one, const QString &few, const QString &many);

// A number with its noun where a preposition governs the case: the number takes the case
// too, and so the noun's form. After «около» and «из» the genitive («около 21 прогона»,
// «из 2 прогонов»); after «при» the prepositional («при 21 прогоне», «при 2 прогонах»);
// after a distributive «по» the dative for the numbers ending in one, the nominative's
// forms otherwise («по 21 прогону», «по 22 прогона», «по 200 прогонов»).
enum class TGoverned { Genitive, Prepositional, Distributive };
struct TNounForms
{
    QString nominative;              // прогон
    QString genitiveSingular;        // прогона
    QString genitivePlural;          // прогонов
    QString dativeSingular;          // прогону
    QString prepositionalSingular;   // прогоне
    QString prepositionalPlural;     // прогонах
};
QString CountedText(std::int64_t n, const TNounForms &noun, TGoverned governed);

// Numbers with a fraction: grouped as above, with a decimal comma; from a million on in
// words, with three significant digits. The words, the largest first.
struct TLargeNumberWord
{
    std::int64_t size;
    const char *word;
};
extern const TLargeNumberWord LargeNumberWords[3];  // трлн, млрд, млн
// The scale of words a magnitude is written in: the largest it reaches; none below a million.
const TLargeNumberWord *LargeNumberScale(double magnitude);

// A number with `decimals` decimals: "16,04", "12 345,60", "1,23 млн", "50 млрд", "—" for
// one that is not finite.
QString DecimalText(double value, int decimals = 2);
// Minutes as those texts write them: "16,04 мин", "50 млрд мин".
QString DecimalMinutesText(double minutes);
// A number with `decimals` decimals, grouped, with a decimal comma and a true minus sign,
// never in words: "12 345,60", "−0,5".
QString FixedText(double value, int decimals);
// A number in the words of `scale` with at most `decimals` decimals, trailing zeros
// dropped: "1,23 млн", "50 млрд".
QString InWordsText(double value, const TLargeNumberWord &scale, int decimals);
