// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Feeds texts to StrToInt and checks either the number it returns or the error it throws. A row is
// a Case, and one parameterised test body reads it through GetParam; whether value holds a number
// picks the branch. Two instantiations supply the rows, one of texts that convert and one of texts
// that must be refused, and both name their tests from the row's name. The rows share no state, so
// a new rule is covered by adding a row to the matching list.
struct Case
{
    const char *name;  // the test's name: what kind of text this is
    QString text;
    std::optional<std::int32_t> value;  // nullopt: the text must fail
};

// googletest finds this by argument-dependent lookup, so it has to stay in Case's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.text.toStdString() << '"';
}

std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    // A test name may hold only ASCII letters, digits and underscores and must be unique within
    // its instantiation, so a text such as "-5" cannot serve as one.
    return info.param.name;
}

class StrToIntTest : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(StrToIntTest, FollowsTheRule)
{
    const Case &c = GetParam();
    // This asks whether a number is present, not whether it is nonzero: the row Zero, with value
    // 0, goes this way too.
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below, and googletest reports it as a failure.
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.Message(),
                  u'\'' + c.text + QStringLiteral("' is not a valid integer value"));
    }
}

// Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1 and its negation 1, while negating
// $80000000 gives the same value back. The smallest value is written as a difference because
// 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Accepted, StrToIntTest,
    testing::Values(
        Case{"Zero", "0", 0}, Case{"Digit", "7", 7}, Case{"PlusSign", "+7", 7}, Case{"MinusSign", "-5", -5},
        Case{"LeadingBlanks", "  12", 12}, Case{"BlankThenMinus", " -3", -3}, Case{"LeadingZeros", "007", 7},
        Case{"MinusZero", "-0", 0}, Case{"Largest", "2147483647", 2147483647},
        Case{"Smallest", "-2147483648", -2147483647 - 1},
        Case{"LargestAfterManyZeros", "00000000000000002147483647", 2147483647},
        Case{"HexWithDollar", "$1A", 26}, Case{"HexWithSmallX", "x1a", 26}, Case{"HexWithCapitalX", "X1A", 26},
        Case{"HexWithZeroX", "0x1f", 31}, Case{"HexWithZeroCapitalX", "0XFF", 255},
        Case{"HexNegative", "-$10", -16}, Case{"HexWithPlus", "+0x10", 16},
        Case{"HexLargestAfterBlanks", "  $7FFFFFFF", 2147483647}, Case{"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
        Case{"HexTopBitIsSmallest", "$80000000", -2147483647 - 1}, Case{"HexNegatedAllOnes", "-$FFFFFFFF", 1},
        Case{"HexNegatedTopBit", "-$80000000", -2147483647 - 1},
        Case{"HexLeadingZerosBeyondEight", "$0000000000FF", 255}, Case{"HexZero", "$0", 0},
        Case{"HexManyZerosAfterZeroX", "0x00000000ff", 255}, Case{"BlanksMinusManyZeros", "  -000000000000000042", -42}),
    CaseName);

// An empty pair of braces leaves value without a number. Texts with a NUL are put together from
// QChar(0), since a plain C string would end there.
INSTANTIATE_TEST_SUITE_P(
    Rejected, StrToIntTest,
    testing::Values(
        Case{"Empty", "", {}}, Case{"Blank", " ", {}}, Case{"Blanks", "   ", {}}, Case{"MinusAlone", "-", {}},
        Case{"PlusAlone", "+", {}}, Case{"DollarAlone", "$", {}}, Case{"XAlone", "x", {}},
        Case{"ZeroXAlone", "0x", {}}, Case{"SignAndDollar", "-$", {}}, Case{"TrailingBlank", "7 ", {}},
        Case{"TrailingLetter", "12a", {}}, Case{"BlankInside", "1 2", {}}, Case{"BlankAfterSign", "- 5", {}},
        Case{"TwoSigns", "+-5", {}}, Case{"TwoMinuses", "--5", {}}, Case{"SignAfterDollar", "$-5", {}},
        Case{"LeadingTab", "\t7", {}}, Case{"TrailingLineFeed", "7\n", {}},
        Case{"OneOverLargest", "2147483648", {}}, Case{"OneUnderSmallest", "-2147483649", {}},
        Case{"TwentyDigits", "99999999999999999999", {}}, Case{"HexNineDigits", "$100000000", {}},
        Case{"HexNineDigitsAfterZeroX", "0x1FFFFFFFF", {}}, Case{"HexLetterBeyondF", "$G", {}},
        Case{"DecimalPoint", "12.0", {}}, Case{"Exponent", "1e3", {}}, Case{"TwoZerosBeforeX", "00x5", {}},
        Case{"BinaryPrefix", "0b1", {}}, Case{"CyrillicWord", QStringLiteral("пять"), {}},
        Case{"FullWidthDigit", QStringLiteral("５"), {}}, Case{"ArabicIndicDigit", QStringLiteral("٣"), {}},
        Case{"NoBreakSpaceBefore", QStringLiteral("\u00a07"), {}},
        Case{"NulBeforeDigit", QString(QChar(0)) + u'7', {}},
        Case{"RightToLeftMarkAfter", QStringLiteral("7\u200f"), {}},
        Case{"RightToLeftMarkBefore", QStringLiteral("\u200f42"), {}},
        Case{"RightToLeftOverride", QStringLiteral("\u202e24"), {}}, Case{"ControlCharacter", "5\x01", {}},
        Case{"Escape", "\x1b[2J", {}}, Case{"NulInside", QStringLiteral("5") + QChar(0) + QStringLiteral("5"), {}},
        Case{"NulAlone", QString(QChar(0)), {}}, Case{"LineFeedInside", "1\n2", {}},
        Case{"LoneSurrogate", QString(QChar(0xD800)) + u'1', {}}),
    CaseName);
