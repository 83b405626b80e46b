// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxis.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string Utf8(const QString &text)
{
    return text.toStdString();
}

// The Russian noun's form after a number, for the two nouns the program counts.
struct Plural { std::int64_t n; const char *customers, *times; };

const Plural Plurals[] = {
    {1, "1 покупатель", "1 раз"},       {2, "2 покупателя", "2 раза"},     {4, "4 покупателя", "4 раза"},
    {5, "5 покупателей", "5 раз"},      {11, "11 покупателей", "11 раз"},  {12, "12 покупателей", "12 раз"},
    {14, "14 покупателей", "14 раз"},   {21, "21 покупатель", "21 раз"},   {22, "22 покупателя", "22 раза"},
    {25, "25 покупателей", "25 раз"},   {111, "111 покупателей", "111 раз"},
    {12'342, "12\u00A0342 покупателя", "12\u00A0342 раза"},
};

TEST(NumberTextTest, CountedNounsTakeTheirRussianForm)
{
    for (const Plural &p : Plurals) {
        EXPECT_EQ(Utf8(CountedText(p.n, QStringLiteral("покупатель"), QStringLiteral("покупателя"),
                                   QStringLiteral("покупателей"))),
                  p.customers);
        EXPECT_EQ(Utf8(CountedText(p.n, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз"))), p.times);
    }
}

// A count of runs after the prepositions the series window puts before it: the case the
// preposition governs, for the numbers a teacher would try.
struct Governed { std::int64_t n; const char *about, *of, *at, *each; };

const Governed GovernedCounts[] = {
    {1, "около 1 прогона", "из 1 прогона", "при 1 прогоне", "по 1 прогону"},
    {2, "около 2 прогонов", "из 2 прогонов", "при 2 прогонах", "по 2 прогона"},
    {5, "около 5 прогонов", "из 5 прогонов", "при 5 прогонах", "по 5 прогонов"},
    {11, "около 11 прогонов", "из 11 прогонов", "при 11 прогонах", "по 11 прогонов"},
    {21, "около 21 прогона", "из 21 прогона", "при 21 прогоне", "по 21 прогону"},
    {22, "около 22 прогонов", "из 22 прогонов", "при 22 прогонах", "по 22 прогона"},
    {101, "около 101 прогона", "из 101 прогона", "при 101 прогоне", "по 101 прогону"},
    {111, "около 111 прогонов", "из 111 прогонов", "при 111 прогонах", "по 111 прогонов"},
    {1000, "около 1000 прогонов", "из 1000 прогонов", "при 1000 прогонах", "по 1000 прогонов"},
    {1164, "около 1164 прогонов", "из 1164 прогонов", "при 1164 прогонах", "по 1164 прогона"},
    {1491, "около 1491 прогона", "из 1491 прогона", "при 1491 прогоне", "по 1491 прогону"},
};

TEST(NumberTextTest, PrepositionsGovernTheCountsCase)
{
    const TNounForms runs{QStringLiteral("прогон"),  QStringLiteral("прогона"), QStringLiteral("прогонов"),
                          QStringLiteral("прогону"), QStringLiteral("прогоне"), QStringLiteral("прогонах")};
    for (const Governed &g : GovernedCounts) {
        EXPECT_EQ("около " + Utf8(CountedText(g.n, runs, TGoverned::Genitive)), g.about);
        EXPECT_EQ("из " + Utf8(CountedText(g.n, runs, TGoverned::Genitive)), g.of);
        EXPECT_EQ("при " + Utf8(CountedText(g.n, runs, TGoverned::Prepositional)), g.at);
        EXPECT_EQ("по " + Utf8(CountedText(g.n, runs, TGoverned::Distributive)), g.each);
    }
}

// The chart's axis writes its minutes as the tooltips do: four digits stay whole, five
// and more are grouped in thousands with a no-break space. The fields keep plain digits.
struct Grouping { std::int64_t n; const char *axis, *minutes, *field; };

const Grouping Groupings[] = {
    {0, "0", "0\u00A0мин", "0 мин"},
    {999, "999", "999\u00A0мин", "999 мин"},
    {1000, "1000", "1000\u00A0мин", "1000 мин"},
    {9999, "9999", "9999\u00A0мин", "9999 мин"},
    {10'000, "10\u00A0000", "10\u00A0000\u00A0мин", "10000 мин"},
    {123'456, "123\u00A0456", "123\u00A0456\u00A0мин", "123456 мин"},
    {1'000'000, "1\u00A0000\u00A0000", "1\u00A0000\u00A0000\u00A0мин", "1000000 мин"},
    {100'000'000'000, "100\u00A0000\u00A0000\u00A0000", "100\u00A0000\u00A0000\u00A0000\u00A0мин", "100000000000 мин"},
    {-12'345, "\u221212\u00A0345", "\u221212\u00A0345\u00A0мин", "-12345 мин"},
};

TEST(NumberTextTest, AxisAndTextsGroupTheSameWayAndFieldsStayPlain)
{
    for (const Grouping &g : Groupings) {
        // The axis writes a million and more in words (ChartAxis's own test).
        if (g.n >= 0 && g.n < 1'000'000) {
            EXPECT_EQ(Utf8(AxisLabels({0, g.n}).back()), g.axis) << g.n;
        }
        EXPECT_EQ(Utf8(NumberText(g.n)), g.axis) << g.n;
        EXPECT_EQ(Utf8(MinutesInText(g.n)), g.minutes) << g.n;
        EXPECT_EQ(Utf8(MinutesText(g.n)), g.field) << g.n;
    }
    // The least 64-bit number, whose magnitude has no positive counterpart.
    EXPECT_EQ(Utf8(NumberText(INT64_MIN)), "\u22129\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808");
    // A whole part of 0 keeps its sign.
    EXPECT_EQ(Utf8(NumberText(true, 0)), "\u22120");
}

// Numbers with a fraction, at the bounds where their form changes: grouping from five
// digits, a minus only where a digit is not 0, words from exactly a million with three
// significant digits (two decimals below 10, one below 100, none from 100), the next word
// from exactly a milliard and a trillion. Each as the texts write it, with the minutes'
// form beside it.
struct Decimal { double value; const char *text; };

const Decimal Decimals[] = {
    {16.04, "16,04"},
    {0, "0,00"},
    {-0.0, "0,00"},
    {-0.001, "0,00"},
    {-0.5, "\u22120,50"},
    {-1.25, "\u22121,25"},
    {1234.5, "1234,50"},
    {12'345.6, "12\u00A0345,60"},
    {-12'345.6, "\u221212\u00A0345,60"},
    {999'999, "999\u00A0999,00"},
    {1'000'000, "1\u00A0млн"},
    {-1'000'000, "\u22121\u00A0млн"},
    {1'234'567, "1,23\u00A0млн"},
    {1'500'000, "1,5\u00A0млн"},
    {9'990'000, "9,99\u00A0млн"},
    {10'000'000, "10\u00A0млн"},
    {10'500'000, "10,5\u00A0млн"},
    {12'345'678, "12,3\u00A0млн"},
    {99'000'000, "99\u00A0млн"},
    {-45'600'000, "\u221245,6\u00A0млн"},
    {100'000'000, "100\u00A0млн"},
    {123'456'789, "123\u00A0млн"},
    {1'000'000'000, "1\u00A0млрд"},
    {2'500'000'000, "2,5\u00A0млрд"},
    {50'000'000'000, "50\u00A0млрд"},
    {1'000'000'000'000, "1\u00A0трлн"},
    // Rounding carries a number into the words, or into the next of them.
    {999'999.996, "1\u00A0млн"},
    {-999'999.996, "\u22121\u00A0млн"},
    {9'996'000, "10\u00A0млн"},
    {99'960'000, "100\u00A0млн"},
    {999'500'000, "1\u00A0млрд"},
    {999'999'999, "1\u00A0млрд"},
    {999'400'000, "999\u00A0млн"},
};

TEST(NumberTextTest, DecimalsAtTheBoundsOfTheirForm)
{
    for (const Decimal &d : Decimals) {
        EXPECT_EQ(Utf8(DecimalText(d.value)), d.text) << d.value;
        EXPECT_EQ(Utf8(DecimalMinutesText(d.value)), std::string(d.text) + "\u00A0мин") << d.value;
    }
    EXPECT_EQ(Utf8(DecimalText(16.04, 1)), "16,0");
    EXPECT_EQ(Utf8(DecimalText(-3.14159, 3)), "\u22123,142");
    EXPECT_EQ(Utf8(DecimalText(12'345.6, 0)), "12\u00A0346");
    // Words keep three significant digits whatever the decimals asked for.
    EXPECT_EQ(Utf8(DecimalText(1'234'567, 0)), "1,23\u00A0млн");
    for (double notFinite : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(Utf8(DecimalText(notFinite)), "\u2014");
        EXPECT_EQ(Utf8(DecimalMinutesText(notFinite)), "\u2014\u00A0мин");
    }
}

// The fixed form never turns to words, and drops a minus before a number of zeros alone.
struct Fixed { double value; int decimals; const char *text; };

const Fixed FixedCases[] = {
    {0.5, 1, "0,5"},
    {-0.5, 1, "\u22120,5"},
    {-0.004, 2, "0,00"},
    {-0.04, 1, "0,0"},
    {-0.4, 0, "0"},
    {-0.6, 0, "\u22121"},
    {9999.25, 2, "9999,25"},
    {10'000, 0, "10\u00A0000"},
    {1'000'000, 2, "1\u00A0000\u00A0000,00"},
    {-1'234'567.891, 2, "\u22121\u00A0234\u00A0567,89"},
    {50'000'000'000, 0, "50\u00A0000\u00A0000\u00A0000"},
};

TEST(NumberTextTest, FixedNumbersStayInDigits)
{
    for (const Fixed &f : FixedCases)
        EXPECT_EQ(Utf8(FixedText(f.value, f.decimals)), f.text) << f.value << " with " << f.decimals;
}

} // namespace
