#include "StrToInt.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Case
{
    QString text;
    std::optional<std::int32_t> value;  // nullopt: the text must fail
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.text.toStdString() << '"';
}

class StrToIntTest : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(StrToIntTest, FollowsTheRule)
{
    const Case &c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.Message(),
                  u'\'' + c.text + QStringLiteral("' is not a valid integer value"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, StrToIntTest,
    testing::Values(
        Case{"0", 0}, Case{"7", 7}, Case{"+7", 7}, Case{"-5", -5}, Case{"  12", 12},
        Case{" -3", -3}, Case{"007", 7}, Case{"-0", 0},
        Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1},
        Case{"00000000000000002147483647", 2147483647},
        Case{"$1A", 26}, Case{"x1a", 26}, Case{"X1A", 26}, Case{"0x1f", 31}, Case{"0XFF", 255},
        Case{"-$10", -16}, Case{"+0x10", 16}, Case{"  $7FFFFFFF", 2147483647},
        Case{"$FFFFFFFF", -1}, Case{"$80000000", -2147483647 - 1}, Case{"-$FFFFFFFF", 1},
        Case{"-$80000000", -2147483647 - 1}, Case{"$0000000000FF", 255}, Case{"$0", 0}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, StrToIntTest,
    testing::Values(
        Case{"", {}}, Case{" ", {}}, Case{"   ", {}}, Case{"-", {}}, Case{"+", {}}, Case{"$", {}},
        Case{"x", {}}, Case{"0x", {}}, Case{"-$", {}}, Case{"7 ", {}}, Case{"12a", {}},
        Case{"1 2", {}}, Case{"- 5", {}}, Case{"+-5", {}}, Case{"--5", {}}, Case{"$-5", {}},
        Case{"\t7", {}}, Case{"7\n", {}}, Case{"2147483648", {}}, Case{"-2147483649", {}},
        Case{"99999999999999999999", {}}, Case{"$100000000", {}}, Case{"0x1FFFFFFFF", {}},
        Case{"$G", {}}, Case{"12.0", {}}, Case{"1e3", {}}, Case{"00x5", {}}, Case{"0b1", {}},
        Case{QStringLiteral("пять"), {}}, Case{QStringLiteral("５"), {}},
        Case{QStringLiteral("٣"), {}}, Case{QStringLiteral("\u00a07"), {}},
        Case{QString(QChar(0)) + u'7', {}}, Case{QStringLiteral("7\u200f"), {}}));
