// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explanation.h"
#include "HandWorkedRun.h"
#include "MomentText.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "QueueSteps.h"
#include "ShopMoment.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

// What the run window says of its moments and of Little's law, at the bounds where each
// claim changes: each row names its claim, and the numbers it expects are the model's own
// figures of a run on a pinned clock.

namespace {

// Checks the Russian wording of the run window's texts against figures worked out separately from
// the same run. Two parameterised suites simulate a run from a row's two bounds and clock reading,
// build the expected phrase from the run's arrays with the small lookup helpers, and compare it
// with what the text functions return. The later tests skip that derivation: they compare whole
// sentences of the hand-worked run, or fill the result structures by hand to reach values chosen
// for their wording. Customers are numbered from 1, which leaves 0 free to mean "nobody" in the
// lookups, so a result must be tested before it is used as an index. The texts are compared
// exactly, down to the no-break space before «мин».
QString Minutes(std::int64_t minutes) { return MinutesInText(minutes); }
QString Number(std::int64_t n) { return NumberText(n); }

// The customer whose service ends at minute t, starts at it or who arrives at it, by the
// run's own arrays; 0 for nobody.
std::int32_t EndingAt(const TSimulationResult &run, std::int64_t t)
{
    // The search stops at customer 72, one short of the other lookups, because the model works out
    // no end of service for customer 73.
    for (std::int32_t k = 1; k <= AveragedCount; ++k)
        if (run.serviceEnd[k] == t)
            return k;
    return 0;
}
std::int32_t StartingAt(const TSimulationResult &run, std::int64_t t)
{
    // Customer 73 is included here: its start is known although its end is not, and the rows about
    // the last moment look at exactly that start.
    for (std::int32_t k = 1; k <= CustomerCount; ++k)
        if (run.serviceStart[k] == t)
            return k;
    return 0;
}
std::int32_t ArrivingAt(const TSimulationResult &run, std::int64_t t)
{
    // The scan goes upwards, so if several customers shared an arrival minute the lowest number
    // would be returned.
    for (std::int32_t k = 1; k <= CustomerCount; ++k)
        if (run.arrival[k] == t)
            return k;
    return 0;
}
// Those waiting at t, first and last, counted from the arrays.
std::pair<std::int32_t, std::int32_t> WaitingAt(const TSimulationResult &run, std::int64_t t)
{
    // The pair {0, 0} stands for an empty queue. A caller must test first before counting with
    // last - first + 1, since that sum gives 1 for the empty pair.
    std::int32_t first = 0, last = 0;
    for (std::int32_t k = 1; k <= CustomerCount; ++k) {
        // The interval is half-open: a customer waits from the minute of arrival up to, but not
        // at, the start of service. In the hand-worked run 21 is called at 144, so at 144 only 22
        // and 23 wait. Someone served on arrival has equal times and never counts as waiting.
        if (run.arrival[k] <= t && t < run.serviceStart[k]) {
            // Zero means "not set yet", so the first match is kept while last moves on to the
            // latest one. Customers are served in order of arrival, which makes the numbers from
            // first to last one unbroken range.
            first = first ? first : k;
            last = k;
        }
    }
    return {first, last};
}
std::int32_t NextArrival(const TSimulationResult &run, std::int64_t t)
{
    // Strictly later than t: someone arriving at t has already come. For the hand-worked run at
    // 141 this gives 24, who comes at 146, and not 23, who comes at 141 itself.
    for (std::int32_t k = 1; k <= CustomerCount; ++k)
        if (run.arrival[k] > t)
            return k;
    // Nobody is left to come. The rows that index arrival with this result pick moments when the
    // seller idles, and an idle time ends with a later arrival.
    return 0;
}
// The customer at the counter at t, whose service has started and not ended.
std::int32_t ServedAt(const TSimulationResult &run, std::int64_t t)
{
    // Searching downwards finds the latest customer whose service has begun. When one leaves and
    // the next is called in the same minute, the next one is found: at 144 in the hand-worked run,
    // 21 starts as 20 ends, and the answer is 21.
    for (std::int32_t k = CustomerCount; k >= 1; --k)
        if (run.serviceStart[k] <= t)
            return IsFinished(k) && run.serviceEnd[k] <= t ? 0 : k;
    // Reached when no service has started by t. The other zero, inside the loop, means the latest
    // customer has gone and the seller idles; IsFinished is asked first there, so that serviceEnd
    // is not consulted for a customer without a worked-out end.
    return 0;
}

// Which of the run window's texts a row reads.
enum class TText { Sentence, PictureQueue, PictureDoor, PictureCounter };

// One claim about a text, with the run that shows it. The moment is found by a condition instead
// of being written as a number, so the row still reads as its claim says, and both functions get
// the same run and minute.
struct MomentRow
{
    const char *claim;
    // The bounds go to RunOn in this order, service first, the same order as in the claims: "6 and
    // 5" is a longest service of 6 and a longest interval of 5.
    std::int32_t maxService, maxInterval;
    // The clock reading that pins the run: with the two bounds it determines the customers' times,
    // so changing it moves the row to another run, where its moment may not occur.
    std::uint32_t reading;
    // The moment: the first event at which this holds, by the run's arrays.
    bool (*pick)(const TSimulationResult &run, std::int64_t t);
    TText text;
    // What the text says there, from the run's arrays: the sentence contains it, a
    // picture's words are it.
    QString (*said)(const TSimulationResult &run, std::int64_t t);
};

// GoogleTest finds this overload through the row's type and prints the claim for a failing
// parameter; without it the report would show the bytes of the structure. It has to stay in the
// same namespace as MomentRow.
void PrintTo(const MomentRow &row, std::ostream *out) { *out << row.claim; }

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// MomentRow. A row that needs a number in both functions therefore works it out twice from the
// run.
const MomentRow MomentRows[] = {
    {"0 and 0 (the empty fields): customer 1 comes and is served at once; «его» has one antecedent", 0, 0, 1,
     [](const TSimulationResult &, std::int64_t t) { return t == 0; }, TText::Sentence,
     [](const TSimulationResult &, std::int64_t) {
         return QStringLiteral("Момент 0\u00A0мин. Пришёл покупатель 1, и продавец сразу начал его обслуживать.");
     }},
    {"0 and 0: one comes as another leaves and is served at once: «которого» names whom, one «и»", 0, 0, 1,
     [](const TSimulationResult &run, std::int64_t t) { return EndingAt(run, t) && ArrivingAt(run, t) == StartingAt(run, t); },
     TText::Sentence,
     [](const TSimulationResult &run, std::int64_t t) {
         // The first such moment here is minute 1: services and intervals all last one minute, so
         // customer 1 leaves as customer 2 comes, and 2 starts without waiting.
         return QStringLiteral("Покупатель %1 ушёл, и в тот же момент пришёл покупатель %2, которого продавец сразу начал "
                               "обслуживать.")
             .arg(Number(EndingAt(run, t)), Number(ArrivingAt(run, t)));
     }},
    {"0 and 0: a minute of service left reads «ещё 1 мин», with no verb to agree", 0, 0, 1,
     [](const TSimulationResult &run, std::int64_t t) { return ServedAt(run, t) && IsFinished(ServedAt(run, t)); },
     TText::Sentence,
     [](const TSimulationResult &run, std::int64_t t) {
         const std::int64_t end = run.serviceEnd[ServedAt(run, t)];
         // The expected text below has the 1 written into it, so this checks the model's side of
         // the claim separately. If the run changed, the failure would point at the figure and not
         // merely at the wording.
         EXPECT_EQ(end - t, 1);
         return QStringLiteral("до момента %1, ещё 1\u00A0мин.").arg(Minutes(end));
     }},
    {"0 and 0: nobody waits: «в очереди никого»", 0, 0, 1,
     [](const TSimulationResult &run, std::int64_t t) { return WaitingAt(run, t).first == 0; }, TText::PictureQueue,
     [](const TSimulationResult &, std::int64_t) { return QStringLiteral("в очереди никого"); }},
    {"1 and 1: the last moment, customer 73's start, says once that nothing later is shown", 1, 1, 1,
     [](const TSimulationResult &run, std::int64_t t) { return t == run.serviceStart[CustomerCount]; }, TText::Sentence,
     [](const TSimulationResult &run, std::int64_t t) {
         // At these bounds customer 73 arrives just as 72 leaves, so a departure, an arrival and a
         // start share this minute. The expected text spans several sentences to show that the
         // explanation is given once and that no further arrival is promised.
         return QStringLiteral("Момент %1. Покупатель %2 ушёл, и в тот же момент пришёл покупатель 73, которого продавец "
                               "сразу начал обслуживать. Конца обслуживания покупателя 73 модель не вычисляет, поэтому "
                               "дальше этого момента прогон не показан. В очереди никого. Больше никто не придёт: "
                               "покупателей всего 73.")
             .arg(Minutes(t), Number(EndingAt(run, t)));
     }},
    {"1 and 1: at the last moment the counter says the end is not worked out", 1, 1, 1,
     [](const TSimulationResult &run, std::int64_t t) { return t == run.serviceStart[CustomerCount]; },
     TText::PictureCounter, [](const TSimulationResult &, std::int64_t) { return QStringLiteral("у прилавка: конец не вычисляется"); }},
    {"1 and 100: the seller idles until a moment, named «в момент»", 1, 100, 1,
     [](const TSimulationResult &run, std::int64_t t) { return t > 0 && !ServedAt(run, t); }, TText::Sentence,
     [](const TSimulationResult &run, std::int64_t t) {
         const std::int32_t next = NextArrival(run, t);
         // The first idle event is the departure that begins the idle time, so EndingAt finds a
         // customer here. Nobody is waiting then, which is why the idle time runs until the next
         // arrival.
         return QStringLiteral("Покупатель %1 ушёл. Продавец простаивает до момента %2, когда придёт покупатель %3.")
             .arg(Number(EndingAt(run, t)), Minutes(run.arrival[next]), Number(next));
     }},
    {"1 and 100: the door says who comes next and «придёт в момент»", 1, 100, 1,
     [](const TSimulationResult &run, std::int64_t t) { return t > 0 && !ServedAt(run, t); }, TText::PictureDoor,
     [](const TSimulationResult &run, std::int64_t t) {
         const std::int32_t next = NextArrival(run, t);
         // The door's words come from the code as a list of lines; the test joins them with a line
         // feed, so the break between number and time is part of what is compared.
         return QStringLiteral("следующий: %1\nпридёт в момент %2").arg(Number(next), Minutes(run.arrival[next]));
     }},
    {"1 and 100: the counter says until which moment the seller idles", 1, 100, 1,
     [](const TSimulationResult &run, std::int64_t t) { return t > 0 && !ServedAt(run, t); }, TText::PictureCounter,
     [](const TSimulationResult &run, std::int64_t t) {
         return QStringLiteral("продавец простаивает до момента %1").arg(Minutes(run.arrival[NextArrival(run, t)]));
     }},
    {"10 and 10 (hand-worked): one waits: the picture gives a count and who", 10, 10, HandWorkedReading,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         // Testing first is needed: an empty queue gives {0, 0}, whose halves are equal too, and
         // would pass for one person waiting.
         return first && first == last;
     },
     TText::PictureQueue,
     [](const TSimulationResult &run, std::int64_t t) {
         return QStringLiteral("в очереди: 1 покупатель (%1)").arg(Number(WaitingAt(run, t).first));
     }},
    {"10 and 10: one waits: the sentence gives a count and who", 10, 10, HandWorkedReading,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         return first && first == last;
     },
     TText::Sentence,
     [](const TSimulationResult &run, std::int64_t t) {
         return QStringLiteral("В очереди 1 покупатель: %1.").arg(Number(WaitingAt(run, t).first));
     }},
    {"10 and 10: one leaves, the next is called, another comes and waits: one «и», a semicolon", 10, 10,
     HandWorkedReading,
     [](const TSimulationResult &run, std::int64_t t) {
         // Three things happen in one minute. The last comparison ensures that the one who arrives
         // is not the one called to the counter, so the newcomer really joins the queue.
         return EndingAt(run, t) && StartingAt(run, t) && ArrivingAt(run, t) && StartingAt(run, t) != ArrivingAt(run, t);
     },
     TText::Sentence,
     [](const TSimulationResult &run, std::int64_t t) {
         return QStringLiteral("Покупатель %1 ушёл, продавец начал обслуживать покупателя %2; в тот же момент пришёл "
                               "покупатель %3 и встал в очередь.")
             .arg(Number(EndingAt(run, t)), Number(StartingAt(run, t)), Number(ArrivingAt(run, t)));
     }},
    {"10 and 10: a service with minutes left: «ещё N мин, до момента E»", 10, 10, HandWorkedReading,
     [](const TSimulationResult &run, std::int64_t t) {
         const std::int32_t k = ServedAt(run, t);
         // More than one minute must be left, which keeps this row apart from the one for «ещё 1
         // мин». In the hand-worked run minute 0 already fits: customer 1 is served until 8,
         // giving «ещё 8 мин, до момента 8 мин».
         return k && IsFinished(k) && run.serviceEnd[k] - t > 1;
     },
     TText::PictureCounter,
     [](const TSimulationResult &run, std::int64_t t) {
         const std::int64_t end = run.serviceEnd[ServedAt(run, t)];
         return QStringLiteral("у прилавка: ещё %1, до момента %2").arg(Minutes(end - t), Minutes(end));
     }},
    {"6 and 5: two wait: «2 покупателя (a и b)»", 6, 5, 1,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         // The count comes from the ends of an unbroken range: 21 and 22 give 22 - 21 + 1 = 2.
         return first && last - first + 1 == 2;
     },
     TText::PictureQueue,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         // Two people are joined by «и»; from three on the text gives the ends of the range with a
         // dash, as the next row expects.
         return QStringLiteral("в очереди: 2 покупателя (%1 и %2)").arg(Number(first), Number(last));
     }},
    {"6 and 5: three wait: «3 покупателя (a–c)»", 6, 5, 1,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         return first && last - first + 1 == 3;
     },
     TText::PictureQueue,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         return QStringLiteral("в очереди: 3 покупателя (%1–%2)").arg(Number(first), Number(last));
     }},
    {"101 and 100: five wait: «5 покупателей»", 101, 100, 1,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         // Five is where the noun changes form again: 1 покупатель, 2 to 4 покупателя, 5
         // покупателей.
         return first && last - first + 1 == 5;
     },
     TText::PictureQueue,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         return QStringLiteral("в очереди: 5 покупателей (%1–%2)").arg(Number(first), Number(last));
     }},
    {"10 and 4 (the growing queue): 21 wait: «21 покупатель»", 10, 4, GrowingQueueReading,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         // The noun follows the last digit here, so 21 takes the same form as 1. A rule that
         // looked only for the number 1 would pass the smaller rows and fail this one.
         return first && last - first + 1 == 21;
     },
     TText::PictureQueue,
     [](const TSimulationResult &run, std::int64_t t) {
         const auto [first, last] = WaitingAt(run, t);
         return QStringLiteral("в очереди: 21 покупатель (%1–%2)").arg(Number(first), Number(last));
     }},
};

// The fixture holds no state: a test makes its own run from its row, so rows can be added, removed
// or run alone without affecting one another.
class MomentReadings : public testing::TestWithParam<MomentRow>
{
};

// Runs the model, finds the row's moment, then gets the text by two routes: from the production
// functions through ShopAt, and from the run's arrays through the row. Agreement therefore checks
// both the wording and the state from which it was written.
TEST_P(MomentReadings, SayWhatTheModelDid)
{
    const MomentRow &row = GetParam();
    const TSimulationResult run = RunOn(row.maxService, row.maxInterval, row.reading);
    // Optional, because minute 0 is a real moment that several rows pick and so cannot stand for
    // "not found".
    std::optional<std::int64_t> moment;
    for (std::int64_t t : EventMoments(run)) {
        if (row.pick(run, t)) {
            moment = t;
            break;
        }
    }
    // This has to be an ASSERT: the lines below dereference the moment, and a row whose condition
    // never held would otherwise read an empty optional.
    ASSERT_TRUE(moment) << "the run has no such moment";
    SCOPED_TRACE(testing::Message() << "moment " << *moment);
    const TShopMoment shop = ShopAt(run, *moment);
    const QString expected = row.said(run, *moment);
    switch (row.text) {
    case TText::Sentence: {
        const QString sentence = MomentExplanation(shop);
        // Containment suffices because a row states just one part of the sentence. Comparing as
        // UTF-8 std::string, here and below, keeps the Cyrillic readable in a failure message.
        EXPECT_TRUE(sentence.contains(expected)) << sentence.toStdString() << "\n  lacks: " << expected.toStdString();
        // Nothing is «последний» three times over, nor once: the last moment says why.
        EXPECT_FALSE(sentence.contains(QStringLiteral("последн"))) << sentence.toStdString();
        // «осталось» is a verb that would have to agree with the number of minutes; the wording
        // with «ещё» avoids that.
        EXPECT_FALSE(sentence.contains(QStringLiteral("осталось"))) << sentence.toStdString();
        // One «и» joins the happenings at most.
        const QString happenings = sentence.section(u'.', 1, 1);
        // Section 0 is «Момент N мин», so section 1 is the sentence of what happened. The moments
        // tested come from events, so something has happened there. The spaces around «и» keep
        // letters inside words from being counted.
        EXPECT_LE(happenings.count(QStringLiteral(" и ")), 1) << happenings.toStdString();
        break;
    }
    case TText::PictureQueue:
        EXPECT_EQ(PictureQueueText(shop).toStdString(), expected.toStdString());
        break;
    case TText::PictureDoor:
        EXPECT_EQ(PictureDoorText(shop).join(u'\n').toStdString(), expected.toStdString());
        break;
    case TText::PictureCounter:
        EXPECT_EQ(PictureCounterText(shop).toStdString(), expected.toStdString());
        break;
    }
}

// Rows are numbered by their position in the names of the tests, so a row inserted in the middle
// renumbers those after it; adding at the end leaves the earlier names alone.
INSTANTIATE_TEST_SUITE_P(RunWindow, MomentReadings, testing::ValuesIn(MomentRows));

// Little's law's line and tooltip. The waits are summed from the run's arrays: the table's
// «В очереди» over customers 1 to 72 and customer 73's start minus arrival; the area is
// the same sum, which the model's own test checks against the queue's steps.
struct LawRow
{
    const char *claim;
    std::int32_t maxService, maxInterval;
    // Chosen for its outcome: the quotient has to come out whole, or as a fraction, as the row
    // says. The test checks this before trusting the row's word form.
    std::uint32_t reading;
    const char *customers;  // the form after the average number waiting; "" after a fraction
    // Follows the last digits of the area, not of the average: an area ending in 1 takes «минута»,
    // one ending in 43 takes «минуты».
    const char *area;       // the form of «человеко-минута» for the area
};

void PrintTo(const LawRow &row, std::ostream *out) { *out << row.claim; }

const LawRow LawRows[] = {
    {"0 and 0 (the empty fields): nobody waits: exactly 0 reads «0 покупателей»", 0, 0, 1, "покупателей", "человеко-минут"},
    {"1 and 1: as 0 and 0, over the same 72 minutes", 1, 1, 1, "покупателей", "человеко-минут"},
    {"1 and 100: the seller idles, nobody waits, over thousands of minutes", 1, 100, 1, "покупателей", "человеко-минут"},
    {"10 and 10 (hand-worked): a fraction reads «покупателя»; the waits are the column's 213 and customer 73's 6", 10, 10,
     HandWorkedReading, "", "человеко-минут"},
    {"10 and 10: exactly 1 reads «1 покупатель»", 10, 10, 1216, "покупатель", "человеко-минут"},
    {"10 and 10: exactly 2 reads «2 покупателя»", 10, 10, 509, "покупателя", "человеко-минут"},
    {"10 and 10: exactly 5 reads «5 покупателей»", 10, 10, 1431, "покупателей", "человеко-минут"},
    {"6 and 5: exactly 1, customer 73 served on arrival: its wait is 0", 6, 5, 32038, "покупатель", "человеко-минут"},
    {"6 and 5: an area ending in 1 reads «человеко-минута»", 6, 5, 1, "", "человеко-минута"},
    {"101 and 100: exactly 6, numbers of five digits grouped", 101, 100, 3614, "покупателей", "человеко-минут"},
    {"1001 and 1000: exactly 1 at a load near 1, an area ending in 43 reads «человеко-минуты»", 1001, 1000, 429437,
     "покупатель", "человеко-минуты"},
    {"14085 and 1: customer 73 waits almost the whole run", 14085, 1, 1, "", "человеко-минут"},
};

class LawReadings : public testing::TestWithParam<LawRow>
{
};

// "1,50" or "0,33": two decimals, rounded, with a decimal comma and grouped digits.
QString TwoDecimals(std::int64_t numerator, std::int64_t denominator)
{
    // Rounding is done once, on whole hundredths, and the digits are then split off, so a carry
    // reaches the whole part by itself. For 219 / 439 this is 49.89, rounded to 50, giving "0,50".
    // The denominator must not be zero.
    const std::int64_t hundredths = std::llround(100.0 * static_cast<double>(numerator) / static_cast<double>(denominator));
    // The second part is padded to two digits with zeros: 7 hundredths must read "0,07", where an
    // unpadded number would give "0,7".
    return QStringLiteral("%1,%2").arg(Number(hundredths / 100)).arg(hundredths % 100, 2, 10, QChar(u'0'));
}

// Adds up the waits independently of the law's own structure and rebuilds the line, the tooltip's
// phrases and the caption from that sum. For the hand-worked run the column gives 213 and customer
// 73 waits 439 - 433 = 6, so the waits are 219 over 439 minutes, and the mean wait is 219 / 73 =
// 3.
TEST_P(LawReadings, SumWhatTheTableShows)
{
    const LawRow &row = GetParam();
    const TSimulationResult run = RunOn(row.maxService, row.maxInterval, row.reading);
    const TLittlesLaw law = LittlesLaw(run, QueueSteps(run));
    std::int64_t column = 0;
    for (int k = 1; k <= AveragedCount; ++k)
        column += run.timeInQueue[k];
    const std::int64_t arrival = run.arrival[CustomerCount], start = run.serviceStart[CustomerCount];
    // Customer 73's wait is added separately because the table's column is summed over 72
    // customers, while the law covers all 73. The span starts at minute 0 and ends when 73 is
    // called, the moment at which the last of these waits is over.
    const std::int64_t waits = column + (start - arrival), span = start;

    const QString line = LittlesLawText(law);
    // Two shapes are expected: a fraction with "≈" and two decimals, or a whole number with "="
    // and the row's noun. The first suits only quotients that two decimals cannot hold exactly,
    // since an exact one such as 0,5 is written with "=".
    const QString number = QString::fromUtf8(row.customers).isEmpty()
                               ? QStringLiteral("%1 / %2 ≈ %3 покупателя").arg(Number(waits), Number(span), TwoDecimals(waits, span))
                               : QStringLiteral("%1 / %2 = %3 %4").arg(Number(waits), Number(span), Number(waits / span),
                                                                       QString::fromUtf8(row.customers));
    // Checks the row's own premise. If the model's runs changed and the division no longer came
    // out as the claim says, this would fail along with the text and show where the cause lies.
    if (QString::fromUtf8(row.customers).isEmpty())
        EXPECT_NE(waits % span, 0);
    else
        EXPECT_EQ(waits % span, 0);
    // Two cases are enough: 73 is a prime that divides no power of ten, so a sum divided by it is
    // either whole or an endless decimal, and "≈" is then right.
    const QString mean = waits % CustomerCount == 0 ? QStringLiteral("= %1").arg(Number(waits / CustomerCount))
                                                    : QStringLiteral("≈ %1").arg(TwoDecimals(waits, CustomerCount));
    // The whole line is compared, with the rate left as the unreduced 73 / span and the wait as
    // its two addends, so a reader can find each number in the table.
    EXPECT_EQ(line.toStdString(),
              QStringLiteral("Закон Литтла: в очереди в среднем %1 = интенсивность прихода 73 / %2 покупателя в минуту × "
                             "среднее время в очереди (%3 + %4) / 73 %5\u00A0мин.")
                  .arg(number, Number(span), Number(column), Number(start - arrival), mean)
                  .toStdString());

    const QString tip = LittlesLawExplanation(law);
    // Uses EXPECT, so one missing phrase does not hide the others, and prints the whole tooltip
    // beside the part that it lacks.
    const auto has = [&](const QString &part) {
        EXPECT_TRUE(tip.contains(part)) << tip.toStdString() << "\n  lacks: " << part.toStdString();
    };
    has(QStringLiteral("до момента %1, когда продавец начал обслуживать покупателя 73").arg(Minutes(span)));
    has(QStringLiteral("площадь под графиком очереди на диаграмме, %1 %2, делённая на %3")
            .arg(Number(waits), QString::fromUtf8(row.area), Minutes(span)));
    has(QStringLiteral("интенсивность прихода 73 / %1 покупателя в минуту").arg(Number(span)));
    has(QStringLiteral("Сумма ожиданий — это %1, сумма столбца «В очереди» по покупателям 1–72, и %2 покупателя 73: "
                       "начало его обслуживания %3 минус приход %4;")
            .arg(Minutes(column), Minutes(start - arrival), Minutes(start), Minutes(arrival)));
    // The sums beside the law: the wait's over customers 1-72, the idle time's over the idle
    // times before customers 2-73.
    has(QStringLiteral("Сумма и среднее времени в очереди рядом — по покупателям 1–72, а простоя продавца — по простоям "
                       "перед покупателями 2–73, как в главном окне."));
    // The area's unit is built on «человеко-»; this excludes one built on the word for customer.
    EXPECT_FALSE(tip.contains(QStringLiteral("покупателе-"))) << tip.toStdString();

    // The copied table's caption carries the line and its sums, and the sums beside it.
    const QString caption = RunTableCaption(run, row.maxService, row.maxInterval, 0);
    // The caption must carry the very same line as the window, so the two cannot drift apart in
    // wording or rounding.
    EXPECT_TRUE(caption.contains(line));
    EXPECT_TRUE(caption.contains(QStringLiteral("Суммарное время в очереди (покупатели 1–72): %1;").arg(Minutes(column))));
    std::int64_t idle = 0;
    // Customers 2 to 73, where the wait's column took 1 to 72: both sums have 72 terms, but the
    // idle times are those before a customer who follows another. Mixing up the two ranges would
    // change the expected total.
    for (int k = 2; k <= CustomerCount; ++k)
        idle += run.sellerIdle[k];
    EXPECT_TRUE(caption.contains(QStringLiteral("Суммарный простой продавца (перед покупателями 2–73): %1;").arg(Minutes(idle))));
}

INSTANTIATE_TEST_SUITE_P(RunWindow, LawReadings, testing::ValuesIn(LawRows));

// The whole-number forms of the quotient, where no run on these bounds makes them: the
// arrival rate over 73 minutes, and forms of 21 and 22.
TEST(LawReadings, WholeQuotientsTakeTheirNumbersForm)
{
    // Filled by hand, without a run. The name shared with the parameterised suite does not clash,
    // since that one is registered under its RunWindow prefix.
    TLittlesLaw law;
    law.customers = CustomerCount;
    law.span = 73;
    // With a span of 73 any multiple of 73 divides evenly: 21 * 73 = 1533, which must read as 21
    // with the singular noun.
    law.queueArea = 21 * 73;
    law.finishedWaitSum = 21 * 73;
    // Equal arrival and start give customer 73 no wait, so the finished customers' sum alone
    // accounts for the area.
    law.lastArrival = law.lastStart = 73;
    EXPECT_TRUE(LittlesLawText(law).contains(QStringLiteral("в среднем 1533 / 73 = 21 покупатель = ")));
    // Area and sum are changed together, so that both sides of the law's equality still describe
    // the same waits.
    law.queueArea = law.finishedWaitSum = 22 * 73;
    EXPECT_TRUE(LittlesLawText(law).contains(QStringLiteral("в среднем 1606 / 73 = 22 покупателя = ")));
    // One less than 73 * 73 = 5329, so the quotient is just under 73. It must read 72,99 with "≈"
    // and the fraction's noun, not be rounded up to a whole number.
    law.queueArea = law.finishedWaitSum = 5328;
    EXPECT_TRUE(LittlesLawText(law).contains(QStringLiteral("в среднем 5328 / 73 ≈ 72,99 покупателя = ")));
}

// The bounds, named as every text of the run window names them, at 0, 1 and more.
TEST(LawReadings, BoundsAreNamedWithTheirLetters)
{
    // The literals are compared as UTF-8 bytes, and the no-break spaces are written as escapes
    // because they would look like plain ones in the source.
    EXPECT_EQ(RunBoundsText(10, 10).toStdString(),
              "Наибольшая длительность обслуживания s = 10\u00A0мин, наибольший промежуток между приходами g = 10\u00A0мин");
    // A zero is explained as equal to an empty field and to a bound of one minute, but is still
    // shown as 0, so the reader recognises what was entered.
    EXPECT_EQ(RunBoundsText(0, 1).toStdString(),
              "Наибольшая длительность обслуживания s = 0 (или пустое поле: как при 1\u00A0мин), наибольший промежуток между приходами "
              "g = 1\u00A0мин");
    // The thousands are also separated by a no-break space, so a number cannot be split across
    // lines.
    EXPECT_EQ(RunBoundsText(14085, 0).toStdString(),
              "Наибольшая длительность обслуживания s = 14\u00A0085\u00A0мин, наибольший промежуток между приходами "
              "g = 0 (или пустое поле: как при 1\u00A0мин)");
}

// The hand-worked run's moments, each sentence whole, as the run's table gives it: 21, 22
// and 23 wait from minute 141 until 20 leaves at 144, and 22, 23 and 24 from 146 until 21
// leaves at 150; the next arrival is the table's next customer, at its arrival.
struct WholeMoment { std::int64_t minute; const char *sentence, *queue, *door; };

// Minutes 140, 143 and 149 lie between events, so their sentences go straight from the time to the
// seller. Minute 252 covers the idle seller, and 433 the last arrival, after which the door has
// nobody to announce. The figures check one another: at 144 customer 21 is served until 150, hence
// «ещё 6 мин».
const WholeMoment WholeMoments[] = {
    {0,
     "Момент 0 мин. Пришёл покупатель 1, и продавец сразу начал его обслуживать. Продавец обслуживает "
     "покупателя 1 до момента 8 мин, ещё 8 мин. В очереди никого. Следующим придёт покупатель 2, в момент 4 мин.",
     "в очереди никого", "следующий: 2\nпридёт в момент 4 мин"},
    {140,
     "Момент 140 мин. Продавец обслуживает покупателя 20 до момента 144 мин, ещё 4 мин. В очереди 2 покупателя: "
     "21 и 22. Следующим придёт покупатель 23, в момент 141 мин.",
     "в очереди: 2 покупателя (21 и 22)", "следующий: 23\nпридёт в момент 141 мин"},
    {141,
     "Момент 141 мин. Пришёл покупатель 23 и встал в очередь. Продавец обслуживает покупателя 20 до момента "
     "144 мин, ещё 3 мин. В очереди 3 покупателя: 21–23. Следующим придёт покупатель 24, в момент 146 мин.",
     "в очереди: 3 покупателя (21–23)", "следующий: 24\nпридёт в момент 146 мин"},
    {143,
     "Момент 143 мин. Продавец обслуживает покупателя 20 до момента 144 мин, ещё 1 мин. В очереди 3 покупателя: "
     "21–23. Следующим придёт покупатель 24, в момент 146 мин.",
     "в очереди: 3 покупателя (21–23)", "следующий: 24\nпридёт в момент 146 мин"},
    {144,
     "Момент 144 мин. Покупатель 20 ушёл, продавец начал обслуживать покупателя 21. Продавец обслуживает "
     "покупателя 21 до момента 150 мин, ещё 6 мин. В очереди 2 покупателя: 22 и 23. Следующим придёт "
     "покупатель 24, в момент 146 мин.",
     "в очереди: 2 покупателя (22 и 23)", "следующий: 24\nпридёт в момент 146 мин"},
    {146,
     "Момент 146 мин. Пришёл покупатель 24 и встал в очередь. Продавец обслуживает покупателя 21 до момента "
     "150 мин, ещё 4 мин. В очереди 3 покупателя: 22–24. Следующим придёт покупатель 25, в момент 154 мин.",
     "в очереди: 3 покупателя (22–24)", "следующий: 25\nпридёт в момент 154 мин"},
    {149,
     "Момент 149 мин. Продавец обслуживает покупателя 21 до момента 150 мин, ещё 1 мин. В очереди 3 покупателя: "
     "22–24. Следующим придёт покупатель 25, в момент 154 мин.",
     "в очереди: 3 покупателя (22–24)", "следующий: 25\nпридёт в момент 154 мин"},
    {150,
     "Момент 150 мин. Покупатель 21 ушёл, продавец начал обслуживать покупателя 22. Продавец обслуживает "
     "покупателя 22 до момента 152 мин, ещё 2 мин. В очереди 2 покупателя: 23 и 24. Следующим придёт "
     "покупатель 25, в момент 154 мин.",
     "в очереди: 2 покупателя (23 и 24)", "следующий: 25\nпридёт в момент 154 мин"},
    {252,
     "Момент 252 мин. Покупатель 40 ушёл. Продавец простаивает до момента 254 мин, когда придёт покупатель 41. "
     "В очереди никого.",
     "в очереди никого", "следующий: 41\nпридёт в момент 254 мин"},
    {433,
     "Момент 433 мин. Пришёл покупатель 73 и встал в очередь. Продавец обслуживает покупателя 72 до момента "
     "439 мин, ещё 6 мин. В очереди 1 покупатель: 73. Больше никто не придёт: покупателей всего 73.",
     "в очереди: 1 покупатель (73)", "больше никто\nне придёт"},
};

// The texts write a no-break space before «мин»; the table above a plain one, for reading.
QString WithNoBreakSpaces(const char *text)
{
    // The lookahead refuses a following Cyrillic letter, so «мин» is matched as an abbreviation
    // but the space in «в минуту» stays plain, as the texts write it. The expression is static to
    // be compiled once for all calls.
    static const QRegularExpression minutes(QStringLiteral(" мин(?![а-я])"));
    return QString::fromUtf8(text).replace(minutes, QStringLiteral("\u00A0мин"));
}

TEST(HandWorkedMoments, SentencesWholeAndThePicturesWords)
{
    // The minutes go straight to ShopAt and not through the list of events, which is how the times
    // between events can be tested too.
    const TSimulationResult run = HandWorkedRun();
    for (const WholeMoment &m : WholeMoments) {
        SCOPED_TRACE(m.minute);
        const TShopMoment shop = ShopAt(run, m.minute);
        EXPECT_EQ(MomentExplanation(shop).toStdString(), WithNoBreakSpaces(m.sentence).toStdString());
        // The queue's words contain no «мин», so they are compared as they stand, unlike the
        // sentence and the door.
        EXPECT_EQ(PictureQueueText(shop).toStdString(), m.queue);
        EXPECT_EQ(PictureDoorText(shop).join(u'\n').toStdString(), WithNoBreakSpaces(m.door).toStdString());
    }
}

// Little's law's line for sums where each quotient is whole, exact in one or two decimals,
// or rounded: "=" only where the digits shown hold the value.
struct LawLine { TLittlesLaw law; const char *line; };

// The law is filled by position: area, span, finished customers' waits, customer 73's arrival and
// start, number of customers. A change in the order of its fields would silently shift these
// numbers. In the second row 146 / 584 is exactly 0,25, and (140 + (584 - 578)) / 73 is exactly 2,
// so both take "=".
const LawLine LawLines[] = {
    {{73, 146, 70, 140, 146, 73}, "в среднем 73 / 146 = 0,5 покупателя = интенсивность прихода 73 / 146 покупателя "
                                  "в минуту × среднее время в очереди (70 + 6) / 73 ≈ 1,04 мин."},
    {{146, 584, 140, 578, 584, 73}, "в среднем 146 / 584 = 0,25 покупателя = интенсивность прихода 73 / 584 "
                                    "покупателя в минуту × среднее время в очереди (140 + 6) / 73 = 2 мин."},
    {{146, 73, 146, 73, 73, 73}, "в среднем 146 / 73 = 2 покупателя = интенсивность прихода 73 / 73 покупателя в "
                                 "минуту × среднее время в очереди (146 + 0) / 73 = 2 мин."},
    {{0, 73, 0, 73, 73, 73}, "в среднем 0 / 73 = 0 покупателей = интенсивность прихода 73 / 73 покупателя в минуту "
                             "× среднее время в очереди (0 + 0) / 73 = 0 мин."},
    {{73, 73, 72, 72, 73, 73}, "в среднем 73 / 73 = 1 покупатель = интенсивность прихода 73 / 73 покупателя в "
                               "минуту × среднее время в очереди (72 + 1) / 73 = 1 мин."},
    {{1095, 73, 1090, 68, 73, 73}, "в среднем 1095 / 73 = 15 покупателей = интенсивность прихода 73 / 73 "
                                   "покупателя в минуту × среднее время в очереди (1090 + 5) / 73 = 15 мин."},
    {{5, 4, 5, 4, 4, 73}, "в среднем 5 / 4 = 1,25 покупателя = интенсивность прихода 73 / 4 покупателя в минуту × "
                          "среднее время в очереди (5 + 0) / 73 ≈ 0,07 мин."},
    {{100, 300, 90, 290, 300, 73}, "в среднем 100 / 300 ≈ 0,33 покупателя = интенсивность прихода 73 / 300 "
                                   "покупателя в минуту × среднее время в очереди (90 + 10) / 73 ≈ 1,37 мин."},
    {{200, 300, 190, 290, 300, 73}, "в среднем 200 / 300 ≈ 0,67 покупателя = интенсивность прихода 73 / 300 "
                                    "покупателя в минуту × среднее время в очереди (190 + 10) / 73 ≈ 2,74 мин."},
    {{154, 73, 150, 69, 73, 73}, "в среднем 154 / 73 ≈ 2,11 покупателя = интенсивность прихода 73 / 73 покупателя "
                                 "в минуту × среднее время в очереди (150 + 4) / 73 ≈ 2,11 мин."},
};

TEST(LawLines, EqualsWhereTheDigitsHoldTheQuotient)
{
    for (const LawLine &l : LawLines) {
        SCOPED_TRACE(l.line);
        // The opening words are the same for all rows and are added here instead of being repeated
        // in the table.
        EXPECT_EQ(LittlesLawText(l.law).toStdString(), "Закон Литтла: в очереди " + WithNoBreakSpaces(l.line).toStdString());
    }
}

// The time chart's description of the seller's idle times, customers 2 to 73, the last
// one's too: how many, their sum, and the longest, the first of equal ones.
struct IdleLine { std::vector<std::pair<int, std::int64_t>> idle; const char *line; };

TEST(ChartIdleLine, CountsEveryIdleTimeBeforeCustomers2To73)
{
    // The rows cover no idle time at all, a single one at either end of the range, ties and a
    // longest one in last place. With 2 before customer 5 and 7 before both 40 and 73, the sum is
    // 16 and the earlier of the equal ones, 40, is named.
    const IdleLine lines[] = {
        {{}, "Простоя продавца не было."},
        {{{73, 5}}, "Простой продавца — 1 раз, в сумме 5 мин; самый долгий — 5 мин перед покупателем 73."},
        {{{2, 3}}, "Простой продавца — 1 раз, в сумме 3 мин; самый долгий — 3 мин перед покупателем 2."},
        {{{2, 4}, {10, 4}, {73, 4}}, "Простой продавца — 3 раза, в сумме 12 мин; самый долгий — 4 мин перед покупателем 2."},
        {{{5, 2}, {40, 7}, {73, 7}}, "Простой продавца — 3 раза, в сумме 16 мин; самый долгий — 7 мин перед покупателем 40."},
        {{{30, 1}, {73, 9}}, "Простой продавца — 2 раза, в сумме 10 мин; самый долгий — 9 мин перед покупателем 73."},
    };
    for (const IdleLine &l : lines) {
        SCOPED_TRACE(l.line);
        // Made afresh for each row, because the idle times are written into it and the sum is
        // accumulated from its initial zero; a shared result would carry over figures from the row
        // before.
        TSimulationResult run;
        for (const auto &[k, minutes] : l.idle) {
            run.sellerIdle[static_cast<std::size_t>(k)] = minutes;
            // The total is kept in step with the entries, so that the array and the sum describe
            // the same run.
            run.idleSum += minutes;
        }
        const QString description = RunChartDescription(run, TLongestQueue{});
        // The idle times are described in the last line, taken by a negative section index, so
        // lines added before it do not disturb this check.
        EXPECT_EQ(description.section(u'\n', -1).toStdString(), WithNoBreakSpaces(l.line).toStdString());
        // No waits were entered and the longest queue is left at its defaults, so the second line
        // must say that nobody waited.
        EXPECT_EQ(description.section(u'\n', 1, 1).toStdString(), "Никто не ждал в очереди.");
    }
}

// The main window's average of the wait, sum by 72: exact after "=" in up to three
// decimals with their trailing zeros dropped, else rounded to two after "≈", then the
// field's truncated figure.
TEST(AverageDivision, ExactInThreeDecimalsElseRounded)
{
    struct Division { std::int64_t sum; const char *line; };
    // 9 / 72 = 0,125 needs all three decimals and is still exact, while 71 / 72 is endless and
    // rounds to 0,99. The last figure is truncated and not rounded: 342 / 72 = 4,75 gives 4, and
    // even 0,99 gives 0.
    const Division divisions[] = {
        {144, "144 / 72 = 2; дробной части нет: 2 мин."},
        {18, "18 / 72 = 0,25; дробная часть отбрасывается: 0 мин."},
        {36, "36 / 72 = 0,5; дробная часть отбрасывается: 0 мин."},
        {54, "54 / 72 = 0,75; дробная часть отбрасывается: 0 мин."},
        {9, "9 / 72 = 0,125; дробная часть отбрасывается: 0 мин."},
        {342, "342 / 72 = 4,75; дробная часть отбрасывается: 4 мин."},
        {1, "1 / 72 ≈ 0,01; дробная часть отбрасывается: 0 мин."},
        {71, "71 / 72 ≈ 0,99; дробная часть отбрасывается: 0 мин."},
        {12'345, "12 345 / 72 ≈ 171,46; дробная часть отбрасывается: 171 мин."},
    };
    for (const Division &d : divisions) {
        SCOPED_TRACE(d.line);
        TSimulationResult run;
        run.queueSum = d.sum;
        // Integer division drops the fraction, as the text says of the field. Sum and average are
        // set together because the explanation shows both.
        run.avgQueue = d.sum / AveragedCount;
        const QString text = QueueAverageExplanation(run);
        // Just the last line, the division itself, is compared. The space inside 12 345 needs its
        // own replacement, since the helper changes only those before «мин»; in the other rows
        // that replacement finds nothing.
        EXPECT_EQ(text.section(u'\n', -1).toStdString(),
                  WithNoBreakSpaces(d.line).replace(QStringLiteral("12 345"), QStringLiteral("12\u00A0345")).toStdString());
    }
}

} // namespace
