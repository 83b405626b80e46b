// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueTestMain.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QHash>
#include <QLineEdit>
#include <QTest>

// The explanations the window gives in its fields' tooltips and accessible descriptions:
// for the output fields, how the run just made arrived at each figure; for the input
// fields, which value is in force.
class ExplanationTest : public FormFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data to build the rows for the slot of the same name without
    // it, then runs that slot once per row, so the two names of a pair must change together.
    void outputFieldsExplainTheRun_data();
    void outputFieldsExplainTheRun();
    void averagesShowTheExactQuotient_data();
    void averagesShowTheExactQuotient();
    // Has no data slot because its steps depend on one another: explanations left by one press are
    // compared after later typing and presses.
    void outputExplanationsChangeOnlyWithARun();
    void inputFieldsExplainTheValueInForce_data();
    void inputFieldsExplainTheValueInForce();

private:
    // The explanation as the mouse and a screen reader get it; fails when the two differ.
    QString explanation(const char *name);
};

namespace {

// Begins with a line break so that it can be appended as a line of its own. It closes the texts
// that state moments in time; those for customer 73's uncomputed times and for numbers nobody has
// go without it.
const QString Axis = QStringLiteral("\nМоменты отсчитываются от прихода покупателя 1.");
// Each bound's first sentence at a bound of 0, and why 0 draws 1.
const QString ZeroService = QStringLiteral("Наибольшая длительность обслуживания s = 0: обслуживание каждого покупателя "
                                           "длится ровно 1\u00A0мин, как при s = 1.\n"
                                           "Модель прибавляет 1 к случайному числу от генератора, а при s = 0 "
                                           "генератор всегда даёт 0: 0 + 1 = 1\u00A0мин.");
// This text and ZeroService each serve twice: for a typed 0, where they are the whole explanation,
// and for a field not yet typed in, where a sentence about the initial value precedes them.
const QString ZeroInterval = QStringLiteral("Наибольший промежуток между приходами g = 0: каждый следующий покупатель "
                                            "приходит ровно через 1\u00A0мин после предыдущего, как при g = 1.\n"
                                            "Модель прибавляет 1 к случайному числу от генератора, а при g = 0 "
                                            "генератор всегда даёт 0: 0 + 1 = 1\u00A0мин.");

// The run of HandWorkedClock, worked out by hand, on bounds 10 and 10:
//   Customer 1 arrives at 0 and is served from 0 to 8.
//   Customer 10 arrives at 61 while customer 9 is served to 63; served from 63 to 67.
//   Customer 40 arrives at 250, just as customer 39's service ends; served to 252.
//   Customer 41 arrives at 254: the seller has been idle since 252. Served to 255.
//   Customer 72 arrives at 429 while customer 71 is served to 432; served from 432 to 439.
//   Customer 73 arrives at 433 and starts at 439.
// Queue sum 213, 213 / 72 = 2 remainder 69; idle sum 81, 81 / 72 = 1 remainder 9.

} // namespace

// Returns a value, so it cannot use QCOMPARE, which leaves the function with a bare return. A
// broken rule comes back as a sentence in parentheses instead, which matches no expected text and
// shows up in the caller's failed comparison.
QString ExplanationTest::explanation(const char *name)
{
    QLineEdit *field = control(name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    // The null check comes first, so a field without an accessible interface is reported as a
    // mismatch rather than dereferenced.
    if (!accessible || accessible->text(QAccessible::Description) != field->toolTip())
        return QStringLiteral("(the accessible description differs from the tooltip)");
    // An output field's explanation of a run ends with the line that points to the whole run.
    const bool output = OutputFields.contains(QLatin1String(name));
    // An output field that explains nothing yet has an empty tooltip. It skips the check of the
    // ending, and the empty string is returned at the bottom, as
    // outputExplanationsChangeOnlyWithARun expects before the first press.
    if (output && !field->toolTip().isEmpty()) {
        if (!field->toolTip().endsWith(RunShown))
            return QStringLiteral("(the explanation does not end with the line on the whole run)");
        // The ending is cut off once it has been checked, so the expected texts in the rows need
        // not repeat it.
        return field->toolTip().chopped(RunShown.size());
    }
    if (field->toolTip().contains(RunShown))
        return QStringLiteral("(an input field points to the whole run)");
    return field->toolTip();
}

// The rows share one run, that of HandWorkedClock on bounds 10 and 10, and differ only in the
// customer asked about. Each picks a different relation between the arrival and the previous end
// of service, which decides the wording.
void ExplanationTest::outputFieldsExplainTheRun_data()
{
    // The values streamed into a row follow the order of these calls, and QFETCH finds them by
    // these names.
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("inShop");   // edt6
    QTest::addColumn<QString>("inQueue");  // edt7
    QTest::addColumn<QString>("idle");     // edt9

    // Nobody comes before customer 1, so the queue and idle texts have a wording of their own that
    // names no previous customer.
    QTest::newRow("1, the first")
        << "1"
        << QStringLiteral("Покупатель 1 пришёл в момент 0\u00A0мин; продавец обслуживал его с момента 0\u00A0мин до момента 8\u00A0мин.\n"
                          "В магазине: 8 − 0 = 8\u00A0мин.") + Axis
        << QStringLiteral("Покупатель 1 пришёл первым, в момент 0\u00A0мин, и продавец сразу начал его обслуживать.\n"
                          "В очереди: 0\u00A0мин.") + Axis
        << QStringLiteral("Покупатель 1 пришёл первым, в момент 0\u00A0мин, и продавец сразу начал его обслуживать.\n"
                          "Простоя продавца нет: 0\u00A0мин.") + Axis;
    // Arrival 61 is before the previous end 63, so there is a wait and no idle time. The figures
    // agree with each other: 2 minutes in the queue and 4 of service, 63 to 67, make the 6 in the
    // shop.
    QTest::newRow("10, who waited")
        << "10"
        << QStringLiteral("Покупатель 10 пришёл в момент 61\u00A0мин; продавец обслуживал его с момента 63\u00A0мин до момента 67\u00A0мин.\n"
                          "В магазине: 67 − 61 = 6\u00A0мин.") + Axis
        << QStringLiteral("Покупатель 10 пришёл в момент 61\u00A0мин, но продавец до момента 63\u00A0мин обслуживал покупателя 9.\n"
                          "В очереди: 63 − 61 = 2\u00A0мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 9 в момент 63\u00A0мин, а покупатель 10 уже ждал: "
                          "он пришёл в момент 61\u00A0мин.\nПростоя продавца нет: 0\u00A0мин.") + Axis;
    // The boundary between waiting and idling: arrival and previous end are both 250, so both
    // differences are 0 and each text says the two moments coincide.
    QTest::newRow("40, just as the seller was done")
        << "40"
        << QStringLiteral("Покупатель 40 пришёл в момент 250\u00A0мин; продавец обслуживал его с момента 250\u00A0мин до момента 252\u00A0мин.\n"
                          "В магазине: 252 − 250 = 2\u00A0мин.") + Axis
        << QStringLiteral("Покупатель 40 пришёл в момент 250\u00A0мин, как раз когда продавец закончил обслуживать покупателя 39, "
                          "и ждать ему не пришлось.\nВ очереди: 0\u00A0мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 39 в момент 250\u00A0мин, и в тот же момент пришёл покупатель 40.\n"
                          "Простоя продавца нет: 0\u00A0мин.") + Axis;
    // The opposite of customer 10: arrival 254 is after the previous end 252, so the wait is 0 and
    // the difference of 2 minutes goes to the seller's idle time.
    QTest::newRow("41, after the seller stood idle")
        << "41"
        << QStringLiteral("Покупатель 41 пришёл в момент 254\u00A0мин; продавец обслуживал его с момента 254\u00A0мин до момента 255\u00A0мин.\n"
                          "В магазине: 255 − 254 = 1\u00A0мин.") + Axis
        << QStringLiteral("Покупатель 41 пришёл в момент 254\u00A0мин; продавец был свободен с момента 252\u00A0мин "
                          "и сразу начал его обслуживать.\nВ очереди: 0\u00A0мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 40 в момент 252\u00A0мин, а покупатель 41 пришёл в момент 254\u00A0мин.\n"
                          "Простой продавца: 254 − 252 = 2\u00A0мин.") + Axis;
    // The highest number with all three figures: 3 minutes of waiting and 7 of service, 432 to
    // 439, make the 10 in the shop.
    QTest::newRow("72, the last finished")
        << "72"
        << QStringLiteral("Покупатель 72 пришёл в момент 429\u00A0мин; продавец обслуживал его с момента 432\u00A0мин до момента 439\u00A0мин.\n"
                          "В магазине: 439 − 429 = 10\u00A0мин.") + Axis
        << QStringLiteral("Покупатель 72 пришёл в момент 429\u00A0мин, но продавец до момента 432\u00A0мин обслуживал покупателя 71.\n"
                          "В очереди: 432 − 429 = 3\u00A0мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 71 в момент 432\u00A0мин, а покупатель 72 уже ждал: "
                          "он пришёл в момент 429\u00A0мин.\nПростоя продавца нет: 0\u00A0мин.") + Axis;
    // Without an end of service there is neither a time in the shop nor the queue time derived
    // from it. The idle time needs only customer 72's end, 439, and the arrival, 433, so that
    // column still holds a figure.
    const QString unfinished = QStringLiteral("Покупатель 73 — последний: момент конца его обслуживания модель не вычисляет.\n");
    QTest::newRow("73, never finished")
        << "73"
        << unfinished + QStringLiteral("Поэтому модель не вычисляет и его время в магазине.")
        << unfinished + QStringLiteral("Время в очереди модель получает как время в магазине минус длительность "
                                       "обслуживания, а время в магазине — от прихода до конца обслуживания, поэтому "
                                       "время в очереди покупателя 73 модель тоже не вычисляет.\n"
                                       "Сколько он ждал, можно найти по таблице окна «Ход моделирования»: начало его "
                                       "обслуживания минус приход.")
        << QStringLiteral("Продавец закончил обслуживать покупателя 72 в момент 439\u00A0мин, а покупатель 73 уже ждал: "
                          "он пришёл в момент 433\u00A0мин.\nПростоя продавца нет: 0\u00A0мин.") + Axis;
    // Numbers just outside 1 to 73 on both sides, and negatives. The explanation does not echo the
    // typed text: the hyphen becomes a true minus, and five digits are grouped with a no-break
    // space.
    const struct { const char *typed, *written; } nobody[] = {
        {"0", "0"}, {"74", "74"}, {"-1", "\u22121"}, {"-10000", "\u221210\u00A0000"}};
    for (const auto &n : nobody) {
        // Decoded as UTF-8 because the minus sign and the no-break space lie outside ASCII.
        const QString none =
            QStringLiteral("Покупателя с номером %1 нет: покупатели пронумерованы от 1 до 73.").arg(QString::fromUtf8(n.written));
        // With no such customer the three fields share one explanation, so the same text fills the
        // three columns.
        QTest::newRow(n.typed) << n.typed << none << none << none;
    }
}

void ExplanationTest::outputFieldsExplainTheRun()
{
    QFETCH(QString, customer);
    QFETCH(QString, inShop);
    QFETCH(QString, inQueue);
    QFETCH(QString, idle);

    // The clock has to be pinned before the press, as the run draws on its reading. The worked
    // figures hold for this clock together with bounds 10 and 10; changing either means working
    // out the rows again.
    PinnedClock clock(HandWorkedClock());
    control("edt1")->setText("10");
    control("edt2")->setText("10");
    // The number must be in the field before the press, since typing one afterwards does not alter
    // the output explanations.
    control("edt8")->setText(customer);
    press();

    // The averages do not depend on the customer, so they are the same for each row. The field
    // drops the fraction while the explanation rounds it: 213 / 72 = 2.958…, explained as 2,96 but
    // shown as 2.
    QCOMPARE(control("edt3")->text(), QStringLiteral("2 мин"));
    QCOMPARE(explanation("edt3"), QStringLiteral("Покупатели 1–72 простояли в очереди в сумме 213\u00A0мин.\n"
                                                 "213 / 72 ≈ 2,96; дробная часть отбрасывается: 2\u00A0мин."));
    // 81 / 72 is exactly 1.125, so the text has an equals sign and all three decimals, where the
    // endless quotient above has ≈ and two.
    QCOMPARE(control("edt4")->text(), QStringLiteral("1 мин"));
    QCOMPARE(explanation("edt4"), QStringLiteral("Простой продавца перед покупателями 2–73 в сумме: 81\u00A0мин.\n"
                                                 "81 / 72 = 1,125; дробная часть отбрасывается: 1\u00A0мин."));
    QCOMPARE(explanation("edt6"), inShop);
    QCOMPARE(explanation("edt7"), inQueue);
    QCOMPARE(explanation("edt9"), idle);
}

void ExplanationTest::averagesShowTheExactQuotient_data()
{
    QTest::addColumn<QString>("maxService");
    QTest::addColumn<QString>("maxInterval");
    // The rows stream 2u and 7u because Qt Test checks a value's type against its column's, and a
    // plain int would not match.
    QTest::addColumn<uint>("reading");  // the pinned clock's reading
    // The field's text and its explanation are separate columns because they write the same number
    // differently: 36066246198 in the field, grouped in thousands in the explanation.
    QTest::addColumn<QString>("queueField");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("idleField");
    QTest::addColumn<QString>("idle");

    // Bounds 2 and 6 at reading 2: queue sum 7 and idle sum 136. 7 / 72 = 0,0972… and
    // 136 / 72 = 1,888… both round up, the first to a last decimal 0 that stays.
    QTest::newRow("quotients that never end")
        << "2" << "6" << 2u
        << "0 мин"
        << QStringLiteral("Покупатели 1–72 простояли в очереди в сумме 7\u00A0мин.\n"
                          "7 / 72 ≈ 0,10; дробная часть отбрасывается: 0\u00A0мин.")
        << "1 мин"
        << QStringLiteral("Простой продавца перед покупателями 2–73 в сумме: 136\u00A0мин.\n"
                          "136 / 72 ≈ 1,89; дробная часть отбрасывается: 1\u00A0мин.");
    // Services up to 2147483647 and a customer every minute, at reading 7: the queue sum
    // is 2596769726292, half a minute over a whole multiple of 72.
    QTest::newRow("numbers grouped in thousands")
        << "2147483647" << "1" << 7u
        << "36066246198 мин"
        << QStringLiteral("Покупатели 1–72 простояли в очереди в сумме 2\u00A0596\u00A0769\u00A0726\u00A0292\u00A0мин.\n"
                          "2\u00A0596\u00A0769\u00A0726\u00A0292 / 72 = 36\u00A0066\u00A0246\u00A0198,5; "
                          "дробная часть отбрасывается: 36\u00A0066\u00A0246\u00A0198\u00A0мин.")
        << "0 мин"
        << QStringLiteral("Простой продавца перед покупателями 2–73 в сумме: 0\u00A0мин.\n"
                          "0 / 72 = 0; дробной части нет: 0\u00A0мин.");
}

// Covers quotients the hand-worked run does not give: one rounded to a trailing zero, one ending
// in exactly a half, since 36066246198 × 72 leaves 36 of the sum over, and a sum of 0. The large
// queue sum is also far beyond 32 bits.
void ExplanationTest::averagesShowTheExactQuotient()
{
    QFETCH(QString, maxService);
    QFETCH(QString, maxInterval);
    QFETCH(uint, reading);
    QFETCH(QString, queueField);
    QFETCH(QString, queue);
    QFETCH(QString, idleField);
    QFETCH(QString, idle);

    // The expected sums belong to the row's reading and bounds together, so the three are set
    // before the press.
    PinnedClock clock(FixedClock(reading));
    control("edt1")->setText(maxService);
    control("edt2")->setText(maxInterval);
    press();

    // The fields keep their plain texts; only the explanations group digits.
    QCOMPARE(control("edt3")->text(), queueField);
    QCOMPARE(explanation("edt3"), queue);
    // In the second row the idle sum is bound to be 0 whatever the reading: a customer comes every
    // minute and a service lasts at least one, so the seller never runs out of customers.
    QCOMPARE(control("edt4")->text(), idleField);
    QCOMPARE(explanation("edt4"), idle);
}

// One sequence on one window: no run, a run, a new number without a run, a press that is refused,
// and a run again. Each step relies on the state the step before it left.
void ExplanationTest::outputExplanationsChangeOnlyWithARun()
{
    // Must stay ahead of the first press. QString() compares equal to an empty tooltip, so the
    // check is that there is no text at all.
    for (const char *name : {"edt3", "edt4", "edt6", "edt7", "edt9"})
        QCOMPARE(explanation(name), QString());  // nothing to explain before the first run

    // The growing queue: customer 2 waits 9, customer 3 waits 17, 10080 minutes in all.
    PinnedClock clock(GrowingQueueClock());
    control("edt1")->setText("10");
    control("edt2")->setText("4");
    control("edt8")->setText("2");
    press();
    // Here 72 divides the sum, 72 × 140 = 10080, which gives the third wording: an equals sign and
    // a remark that there is no fraction to drop.
    const QString average = QStringLiteral("Покупатели 1–72 простояли в очереди в сумме 10\u00A0080\u00A0мин.\n"
                                           "10\u00A0080 / 72 = 140; дробной части нет: 140\u00A0мин.");
    QCOMPARE(explanation("edt3"), average);
    // Kept in a variable because the same text must still be there after the next two steps,
    // although the number in edt8 has changed by then.
    const QString waited = QStringLiteral("Покупатель 2 пришёл в момент 1\u00A0мин, но продавец до момента 10\u00A0мин обслуживал "
                                          "покупателя 1.\nВ очереди: 10 − 1 = 9\u00A0мин.") + Axis;
    QCOMPARE(explanation("edt7"), waited);

    // A new customer number is explained in its own field; the figures wait for a run.
    control("edt8")->setText("3");
    QCOMPARE(explanation("edt7"), waited);
    // A press that a negative bound stops makes no run and explains nothing anew.
    control("edt1")->setText("-1");
    press();
    // A negative number is accepted while it is typed, as the negative rows of
    // inputFieldsExplainTheValueInForce show, so the one box counted here comes from the press.
    QCOMPARE(boxes->take().size(), 1);
    QCOMPARE(explanation("edt7"), waited);
    QCOMPARE(explanation("edt3"), average);

    // With the bound valid again the press makes a run, and only now does the 3 typed earlier take
    // effect. Customer 2 is served from 10 to 19 and customer 3 arrived at 2, hence 17.
    control("edt1")->setText("10");
    press();
    QCOMPARE(explanation("edt7"), QStringLiteral("Покупатель 3 пришёл в момент 2\u00A0мин, но продавец до момента 19\u00A0мин "
                                                 "обслуживал покупателя 2.\nВ очереди: 19 − 2 = 17\u00A0мин.") + Axis);
}

void ExplanationTest::inputFieldsExplainTheValueInForce_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");  // typed over 12
    // Whether the typing itself brings up a message box. Negative bounds have false here: they are
    // whole numbers and are refused only at the press.
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<QString>("explained");

    // Precedes the explanation of 12 in the rows whose text is rejected, so such a field says both
    // that its text is ignored and what is used instead. The limits are those of a signed 32-bit
    // number.
    const QString kept = QStringLiteral("Текст в поле не читается как целое число от \u22122\u00A0147\u00A0483\u00A0648 "
                                        "до 2\u00A0147\u00A0483\u00A0647, поэтому используется прежнее значение 12.\n");
    const QString service12 = QStringLiteral("Наибольшая длительность обслуживания s = 12\u00A0мин: обслуживание каждого "
                                             "покупателя длится случайное целое число минут от 1 до 12.");
    const QString interval12 = QStringLiteral("Наибольший промежуток между приходами g = 12\u00A0мин: каждый следующий "
                                              "покупатель приходит через случайное целое число минут от 1 до 12 после предыдущего.");
    const QString customer12 =
        QStringLiteral("Моделирование покажет время покупателя 12 в магазине, его время в очереди и простой продавца перед ним.");
    const QString nobody0 = QStringLiteral("Покупателя с номером 0 нет: покупатели пронумерованы от 1 до 73.\n"
                                           "После моделирования поля этого покупателя останутся пустыми.");
    // Shared by the two bounds, edt1 and edt2. A negative customer number stops nothing and gets
    // the wording for a customer who does not exist.
    const QString negative = QStringLiteral("Значение \u22125 меньше 0: при нажатии кнопки «моделировать очередь» появится "
                                            "сообщение об ошибке, а моделирование не запустится.");

    QTest::newRow("service, valid") << "edt1" << "12" << false << service12;
    QTest::newRow("service, emptied") << "edt1" << "" << true << kept + service12;
    QTest::newRow("service, failing") << "edt1" << "12a" << true << kept + service12;
    // One more than the largest signed 32-bit number: it must be rejected with 12 kept, not
    // wrapped round to a negative value. The row with 2147483647 is its accepted neighbour.
    QTest::newRow("service, past the range") << "edt1" << "2147483648" << true << kept + service12;
    // Together with the next row this fixes where grouping starts: 1234 is written whole, 12345
    // with a no-break space after the 12.
    QTest::newRow("service, four digits") << "edt1" << "1234" << false
        << QStringLiteral("Наибольшая длительность обслуживания s = 1234\u00A0мин: обслуживание каждого покупателя "
                          "длится случайное целое число минут от 1 до 1234.");
    QTest::newRow("service, five digits") << "edt1" << "12345" << false
        << QStringLiteral("Наибольшая длительность обслуживания s = 12\u00A0345\u00A0мин: обслуживание каждого покупателя "
                          "длится случайное целое число минут от 1 до 12\u00A0345.");
    QTest::newRow("service, largest") << "edt1" << "2147483647" << false
        << QStringLiteral("Наибольшая длительность обслуживания s = 2\u00A0147\u00A0483\u00A0647\u00A0мин: обслуживание "
                          "каждого покупателя длится случайное целое число минут от 1 до 2\u00A0147\u00A0483\u00A0647.");
    // With a bound of 1 there is nothing random left, so the text says exactly 1 minute instead of
    // giving a range from 1 to 1.
    QTest::newRow("service, one") << "edt1" << "1" << false
        << QStringLiteral("Наибольшая длительность обслуживания s = 1\u00A0мин: обслуживание каждого покупателя длится "
                          "ровно 1\u00A0мин.");
    QTest::newRow("service, zero") << "edt1" << "0" << false
        << ZeroService;
    QTest::newRow("service, negative") << "edt1" << "-5" << false << negative;
    // The field reads $C as 12, and the explanation gives the value in force in decimal, not the
    // text as typed.
    QTest::newRow("interval, valid") << "edt2" << "$C" << false << interval12;
    QTest::newRow("interval, emptied") << "edt2" << "" << true << kept + interval12;
    QTest::newRow("interval, zero") << "edt2" << "0" << false
        << ZeroInterval;
    QTest::newRow("interval, one") << "edt2" << "1" << false
        << QStringLiteral("Наибольший промежуток между приходами g = 1\u00A0мин: каждый следующий покупатель приходит "
                          "ровно через 1\u00A0мин после предыдущего.");
    QTest::newRow("interval, negative") << "edt2" << "-5" << false << negative;
    QTest::newRow("customer, valid") << "edt8" << "12" << false << customer12;
    QTest::newRow("customer, failing") << "edt8" << " " << true << kept + customer12;
    // The same value as in an untouched field, but without the sentence about the initial value: a
    // typed 0 and a 0 never typed are told apart.
    QTest::newRow("customer 0, typed") << "edt8" << "0" << false << nobody0;
    // The last customer has an idle time before him but no end of service, so the text promises
    // one figure and says why two fields stay empty.
    QTest::newRow("customer 73") << "edt8" << "73" << false
        << QStringLiteral("Моделирование покажет только простой продавца перед покупателем 73.\n"
                          "Покупатель 73 — последний: момент конца его обслуживания модель не вычисляет, "
                          "поэтому поля времени в магазине и в очереди останутся пустыми.");
    QTest::newRow("customer 74") << "edt8" << "74" << false
        << QStringLiteral("Покупателя с номером 74 нет: покупатели пронумерованы от 1 до 73.\n"
                          "После моделирования поля этого покупателя останутся пустыми.");
    QTest::newRow("customer, large negative") << "edt8" << "-10000" << false
        << QStringLiteral("Покупателя с номером \u221210\u00A0000 нет: покупатели пронумерованы от 1 до 73.\n"
                          "После моделирования поля этого покупателя останутся пустыми.");
}

void ExplanationTest::inputFieldsExplainTheValueInForce()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, rejected);
    QFETCH(QString, explained);

    // Held in a variable because the calls below take a const char pointer, which stays valid only
    // as long as this array does.
    const QByteArray name = field.toLatin1();
    // Before anything is typed the values in force are 0, and the explanations say so.
    const QString untyped = QStringLiteral("Число в поле ещё не введено, поэтому используется начальное значение 0.\n");
    // Keyed by field, not a column of the data, because the initial explanation does not depend on
    // the text a row types.
    const QHash<QString, QString> initial = {
        {"edt1", untyped + ZeroService},
        {"edt2", untyped + ZeroInterval},
        {"edt8", untyped + QStringLiteral("Покупателя с номером 0 нет: покупатели пронумерованы от 1 до 73.\n"
                                          "После моделирования поля этого покупателя останутся пустыми.")},
    };
    // Has to come before the first setText, after which the field no longer counts as untouched.
    QCOMPARE(explanation(name), initial.value(field));

    // Gives the field a known earlier value, the 12 that rejected texts must fall back to. In the
    // rows that type 12 the second call leaves the text as it is.
    control(name)->setText("12");
    control(name)->setText(text);
    // The count covers both calls, so it also shows that typing 12 brings up no box.
    QCOMPARE(boxes->take().size(), rejected ? 1 : 0);
    QCOMPARE(explanation(name), explained);
}

// The test class is declared in this source file rather than in a header, so the moc output for
// its Q_OBJECT has to be included after it, as below.
QUEUE_TEST_MAIN(ExplanationTest)

#include "ExplanationTest.moc"
