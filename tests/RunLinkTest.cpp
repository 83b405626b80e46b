// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLink.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <ostream>

namespace {

// The limits as the sentences write them, grouped with no-break spaces.
const QString Bounds = QStringLiteral("целым числом минут от 0 до 2\u00A0147\u00A0483\u00A0647");
const QString Customers = QStringLiteral("целым числом от 1 до 73");
// The top value is 4294967295, the largest an unsigned 32-bit number holds, while the bounds on s
// and g stop at the signed 32-bit limit of 2147483647.
const QString Seeds = QStringLiteral("целым числом от 0 до 4\u00A0294\u00A0967\u00A0295");
// It ends in a space because the sentences naming the faults are appended straight after it. Only
// the address cases carry it; the field cases expect their sentences without it.
const QString Refused = QStringLiteral("Прогон по ссылке не сделан. ");

// A row fills either link or refusal, or neither. With both left empty it stands for an address
// that names no run at all, which must open nothing and must also raise no complaint.
struct TAddressCase
{
    const char *name;
    QString query;
    std::optional<TRunLink> link;  // the run it opens
    QString refusal;               // or the sentences that refuse it
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// type. Without it a failed row would be shown as raw bytes instead of its name.
void PrintTo(const TAddressCase &c, std::ostream *out)
{
    *out << c.name;
}

// The values go in by position. The first three share one type, so the compiler would not notice
// two of them swapped; the row "?seed=7&n=73&g=1&s=2" against Link(2, 1, 73, 7) would.
TRunLink Link(std::int32_t s, std::int32_t g, std::int32_t n, std::uint32_t seed)
{
    return {s, g, n, seed};
}

// Limits are tested on both sides: 73 opens and 74 is refused, 2147483647 opens and 2147483648 is
// refused. The seed 10000000000 matters because cut to 32 bits it would become 1410065408 and look
// valid. "010" must read as 10, not as octal 8. An unknown parameter does not stop a good link, as
// utm_source shows, but is named last once something else is refused. Refusals quote the decoded
// text, so %2B10 appears as +10.
const TAddressCase AddressCases[] = {
    {"the README's link", "?s=10&g=10&n=10&seed=12345", Link(10, 10, 10, 12345), {}},
    {"without the question mark", "s=6&g=5&n=1&seed=0", Link(6, 5, 1, 0), {}},
    {"in another order", "?seed=7&n=73&g=1&s=2", Link(2, 1, 73, 7), {}},
    {"the largest values", "?s=2147483647&g=2147483647&n=73&seed=4294967295", Link(2147483647, 2147483647, 73, 4294967295u), {}},
    {"bounds of 0, read as 1 is", "?s=0&g=0&n=1&seed=1", Link(0, 0, 1, 1), {}},
    {"leading zeros", "?s=010&g=0005&n=07&seed=00000000000000012345", Link(10, 5, 7, 12345), {}},
    {"percent-encoded digits", "?s=%31%30&g=10&n=10&seed=12345", Link(10, 10, 10, 12345), {}},
    {"a parameter a messenger added", "?s=10&g=10&n=10&seed=12345&utm_source=mail", Link(10, 10, 10, 12345), {}},
    {"no query", "", std::nullopt, {}},
    {"a lone question mark", "?", std::nullopt, {}},
    {"a seed missing", "?s=10&g=10&n=10", std::nullopt, Refused + "В адресе нет параметра seed (зерно прогона)."},
    {"all four missing", "?x=1", std::nullopt,
     Refused + "В адресе нет параметра s (наибольшая длительность обслуживания). В адресе нет параметра g (наибольший "
               "промежуток между приходами). В адресе нет параметра n (номер покупателя). В адресе нет параметра seed "
               "(зерно прогона). Параметра «x» программа не знает."},
    {"a name in capitals", "?S=10&g=10&n=10&seed=12345", std::nullopt,
     Refused + "В адресе нет параметра s (наибольшая длительность обслуживания). Параметра «S» программа не знает."},
    {"a bound given twice", "?s=10&s=11&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) задан в адресе больше одного раза."},
    {"an empty bound", "?s=&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) пуст, а должен быть " + Bounds + "."},
    {"a bound without =", "?s&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) пуст, а должен быть " + Bounds + "."},
    {"a negative gap", "?s=10&g=-5&n=10&seed=12345", std::nullopt,
     Refused + "Параметр g (наибольший промежуток между приходами) равен «-5», а должен быть " + Bounds + "."},
    {"a bound past 32 bits", "?s=2147483648&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) равен «2147483648», а должен быть " + Bounds + "."},
    {"a plus sign", "?s=%2B10&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) равен «+10», а должен быть " + Bounds + "."},
    {"hexadecimal, which the main window reads", "?s=0xA&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) равен «0xA», а должен быть " + Bounds + "."},
    {"a blank after the digits", "?s=10%20&g=10&n=10&seed=12345", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) равен «10 », а должен быть " + Bounds + "."},
    {"a decimal fraction", "?s=10&g=2.5&n=10&seed=12345", std::nullopt,
     Refused + "Параметр g (наибольший промежуток между приходами) равен «2.5», а должен быть " + Bounds + "."},
    {"customer 0", "?s=10&g=10&n=0&seed=12345", std::nullopt,
     Refused + "Параметр n (номер покупателя) равен «0», а должен быть " + Customers + "."},
    {"customer 74", "?s=10&g=10&n=74&seed=12345", std::nullopt,
     Refused + "Параметр n (номер покупателя) равен «74», а должен быть " + Customers + "."},
    {"a seed past 32 bits", "?s=10&g=10&n=10&seed=4294967296", std::nullopt,
     Refused + "Параметр seed (зерно прогона) равен «4294967296», а должен быть " + Seeds + "."},
    {"a seed of eleven digits", "?s=10&g=10&n=10&seed=10000000000", std::nullopt,
     Refused + "Параметр seed (зерно прогона) равен «10000000000», а должен быть " + Seeds + "."},
    {"a seed in words", "?s=10&g=10&n=10&seed=%D0%B4%D0%B2%D0%B0", std::nullopt,
     Refused + "Параметр seed (зерно прогона) равен «два», а должен быть " + Seeds + "."},
    {"a long value, quoted to 40 characters", "?s=10&g=10&n=10&seed=" + QString(45, u'9'), std::nullopt,
     Refused + "Параметр seed (зерно прогона) равен «" + QString(40, u'9') + "…», а должен быть " + Seeds + "."},
    {"several faults, in the order s, g, n, seed", "?g=x&n=99&seed=1&s=1&s=2&sed=3", std::nullopt,
     Refused + "Параметр s (наибольшая длительность обслуживания) задан в адресе больше одного раза. Параметр g "
               "(наибольший промежуток между приходами) равен «x», а должен быть " + Bounds + ". Параметр n (номер "
               "покупателя) равен «99», а должен быть " + Customers + ". Параметра «sed» программа не знает."},
};

class RunLinkAddressTest : public testing::TestWithParam<TAddressCase>
{
};

// Runs once for each row of AddressCases, and checks the run and the refusal together, so a link
// that opens must also leave the refusal empty.
TEST_P(RunLinkAddressTest, OpensItsRunOrSaysWhyNot)
{
    const TAddressCase &c = GetParam();
    const TLinkReading reading = ReadRunLink(c.query);
    // A query counts as naming something even when it is refused: "?x=1" has to set this flag,
    // while "" and "?" must not.
    EXPECT_EQ(reading.named, !c.query.isEmpty() && c.query != u"?");
    // This has to be an ASSERT, since the comparisons below dereference reading.link whenever the
    // row expects a link, and an empty optional must not be dereferenced.
    ASSERT_EQ(reading.link.has_value(), c.link.has_value());
    if (c.link) {
        EXPECT_EQ(reading.link->maxService, c.link->maxService);
        EXPECT_EQ(reading.link->maxInterval, c.link->maxInterval);
        EXPECT_EQ(reading.link->customerNo, c.link->customerNo);
        EXPECT_EQ(reading.link->seed, c.link->seed);
    }
    // Both sides become UTF-8 std::string so that a failure prints the Russian sentences as
    // readable text.
    EXPECT_EQ(reading.refusal.toStdString(), c.refusal.toStdString());
}

// The prefix puts these under Addresses/RunLinkAddressTest, apart from the plain TEST below, which
// registers as RunLinkAddressTest. A filter meant for both has to match both names.
INSTANTIATE_TEST_SUITE_P(Addresses, RunLinkAddressTest, testing::ValuesIn(AddressCases));

// The address the link button copies opens the same run again, at the largest values too.
TEST(RunLinkAddressTest, CopiedAddressReadsBack)
{
    // The zeros matter as much as the maxima: a writer that left out s=0 or seed=0 would produce
    // an address the reader refuses for a missing parameter.
    for (const TRunLink link : {Link(10, 10, 10, 12345), Link(0, 2147483647, 73, 4294967295u), Link(1, 1, 1, 0)}) {
        const QString address = RunLinkAddress(QStringLiteral("https://example.org/queue/"), link);
        ASSERT_TRUE(address.startsWith(u"https://example.org/queue/?"));
        // The cut keeps the question mark, so the reader gets "?s=10&g=10&n=10&seed=12345" for the
        // first link.
        const TLinkReading reading = ReadRunLink(address.mid(address.indexOf(u'?')));
        ASSERT_TRUE(reading.link) << address.toStdString();
        EXPECT_EQ(reading.link->maxService, link.maxService);
        EXPECT_EQ(reading.link->maxInterval, link.maxInterval);
        EXPECT_EQ(reading.link->customerNo, link.customerNo);
        EXPECT_EQ(reading.link->seed, link.seed);
    }
    // The round trip above cannot pin the order of the parameters, because the reader takes them
    // in any order. This fixes the exact text, with plain digits and no grouping.
    EXPECT_EQ(RunLinkAddress(QStringLiteral("http://localhost:8000/"), Link(10, 10, 10, 12345)).toStdString(),
              "http://localhost:8000/?s=10&g=10&n=10&seed=12345");
}

// The four texts stand in the order ReadRunFields takes them, and refusals holds one sentence for
// each field that fails, in that same order.
struct TFieldsCase
{
    const char *name;
    QString service, interval, customer, seed;
    QStringList refusals;  // none where the fields read
};

void PrintTo(const TFieldsCase &c, std::ostream *out)
{
    *out << c.name;
}

// Blanks around a number are accepted here, although the address reader refuses "10 ". An empty
// field gets the ending "; поле пусто" instead of a quoted value. The last row breaks all four
// fields and expects four sentences, so reading must not stop at the first fault.
const TFieldsCase FieldsCases[] = {
    {"all good", "10", "10", "10", "12345", {}},
    {"blanks around, as pasted", " 10", "10 ", "\t10", " 12345 ", {}},
    {"the largest values", "2147483647", "0", "73", "4294967295", {}},
    {"an empty service bound", "", "10", "10", "12345",
     {"Наибольшая длительность обслуживания s должна быть " + Bounds + "; поле пусто."}},
    {"a negative gap", "10", "-1", "10", "12345",
     {"Наибольший промежуток между приходами g должен быть " + Bounds + ", а не «-1»."}},
    {"customer 74", "10", "10", "74", "12345", {"Номер покупателя n должен быть " + Customers + ", а не «74»."}},
    {"a seed past 32 bits", "10", "10", "10", "4294967296",
     {"Зерно прогона должно быть " + Seeds + ", а не «4294967296»."}},
    {"every field", "a", "", "0", "x1",
     {"Наибольшая длительность обслуживания s должна быть " + Bounds + ", а не «a».",
      "Наибольший промежуток между приходами g должен быть " + Bounds + "; поле пусто.",
      "Номер покупателя n должен быть " + Customers + ", а не «0».",
      "Зерно прогона должно быть " + Seeds + ", а не «x1»."}},
};

class RunLinkFieldsTest : public testing::TestWithParam<TFieldsCase>
{
};

TEST_P(RunLinkFieldsTest, ReadOrSayWhichDoesNot)
{
    const TFieldsCase &c = GetParam();
    const TFieldsReading reading = ReadRunFields(c.service, c.interval, c.customer, c.seed);
    // One bad field is enough to withhold the whole link; a partly filled one is never expected.
    EXPECT_EQ(reading.link.has_value(), c.refusals.isEmpty());
    // Joining with line breaks compares number, order and wording at once, and a failure shows
    // which sentence differs.
    EXPECT_EQ(reading.refusals.join(u'\n').toStdString(), c.refusals.join(u'\n').toStdString());
    // The check on has_value above is an EXPECT and lets the test run on, so the link has to be
    // tested again before it is read.
    if (reading.link) {
        // The expected number comes from the row's own text, trimmed as the reader must do it: "
        // 10" gives 10. Parsing in 64 bits leaves room for 2147483647 and, below, for the seed
        // 4294967295.
        EXPECT_EQ(reading.link->maxService, c.service.trimmed().toLongLong());
        EXPECT_EQ(reading.link->maxInterval, c.interval.trimmed().toLongLong());
        EXPECT_EQ(reading.link->customerNo, c.customer.trimmed().toLongLong());
        EXPECT_EQ(reading.link->seed, c.seed.trimmed().toULongLong());
    }
}

// Tests are numbered by their place in the table, so a row inserted in the middle shifts the
// numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Fields, RunLinkFieldsTest, testing::ValuesIn(FieldsCases));

} // namespace
