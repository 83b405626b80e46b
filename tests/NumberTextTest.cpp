// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxis.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// The chart's axis writes its minutes as the tooltips do: four digits stay whole, five
// and more are grouped in thousands with a no-break space. The fields keep plain digits.
struct Grouping { std::int64_t n; const char *axis, *minutes, *field; };

const Grouping Groupings[] = {
    {0, "0", "0 мин", "0 мин"},
    {999, "999", "999 мин", "999 мин"},
    {1000, "1000", "1000 мин", "1000 мин"},
    {9999, "9999", "9999 мин", "9999 мин"},
    {10'000, "10\u00A0000", "10\u00A0000 мин", "10000 мин"},
    {123'456, "123\u00A0456", "123\u00A0456 мин", "123456 мин"},
    {1'000'000, "1\u00A0000\u00A0000", "1\u00A0000\u00A0000 мин", "1000000 мин"},
    {100'000'000'000, "100\u00A0000\u00A0000\u00A0000", "100\u00A0000\u00A0000\u00A0000 мин", "100000000000 мин"},
    {-12'345, "\u221212\u00A0345", "\u221212\u00A0345 мин", "-12345 мин"},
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

} // namespace
