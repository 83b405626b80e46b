#include "FormFixture.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueTestMain.h"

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
    void outputFieldsExplainTheRun_data();
    void outputFieldsExplainTheRun();
    void outputExplanationsChangeOnlyWithARun();
    void inputFieldsExplainTheValueInForce_data();
    void inputFieldsExplainTheValueInForce();

private:
    // The explanation as the mouse and a screen reader get it; fails when the two differ.
    QString explanation(const char *name);
};

namespace {

const QString Axis = QStringLiteral("\nМинуты отсчитываются от прихода покупателя 1.");

// A run worked out by hand, on bounds 10 and 10. High readings, which draw 10, feed the
// service of customer 1 (draw 1) and the gaps before customers 40 and 41 (draws 78 and 80);
// every other draw is 1.
//   Customer 1 arrives at 0 and is served from 0 to 10.
//   Customers 2 to 39 arrive at k - 1 and are served from k + 8 to k + 9: each waits 9.
//   Customer 40 arrives at 48, just as customer 39's service ends at 48; served to 49.
//   Customer 41 arrives at 58: the seller has been idle since 49. Served to 59.
//   Customers 42 to 73 arrive at k + 17, each just as the one before is done.
// Queue sum 38 * 9 = 342, 342 / 72 = 4 remainder 54; idle sum 9, 9 / 72 = 0 remainder 9.
TRandomSource::Clock HandWorkedClock()
{
    return ClockHighAt({1, 78, 80});
}

} // namespace

QString ExplanationTest::explanation(const char *name)
{
    QLineEdit *field = control(name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    if (!accessible || accessible->text(QAccessible::Description) != field->toolTip())
        return QStringLiteral("(the accessible description differs from the tooltip)");
    return field->toolTip();
}

void ExplanationTest::outputFieldsExplainTheRun_data()
{
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("inShop");   // edt6
    QTest::addColumn<QString>("inQueue");  // edt7
    QTest::addColumn<QString>("idle");     // edt9

    QTest::newRow("1, the first")
        << "1"
        << QStringLiteral("Покупатель 1 пришёл на 0-й минуте, продавец начал его обслуживать на 0-й и закончил на 10-й минуте.\n"
                          "В магазине: 10 − 0 = 10 мин.") + Axis
        << QStringLiteral("Покупатель 1 пришёл первым, на 0-й минуте, и продавец сразу начал его обслуживать.\n"
                          "В очереди: 0 мин.") + Axis
        << QStringLiteral("Первого покупателя продавец обслуживает сразу по приходе, простоя перед ним нет: 0 мин.");
    QTest::newRow("10, who waited")
        << "10"
        << QStringLiteral("Покупатель 10 пришёл на 9-й минуте, продавец начал его обслуживать на 18-й и закончил на 19-й минуте.\n"
                          "В магазине: 19 − 9 = 10 мин.") + Axis
        << QStringLiteral("Покупатель 10 пришёл на 9-й минуте, но продавец до 18-й минуты обслуживал покупателя 9.\n"
                          "В очереди: 18 − 9 = 9 мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 9 на 18-й минуте, а покупатель 10 уже ждал: он пришёл на 9-й.\n"
                          "Простоя нет: 0 мин.") + Axis;
    QTest::newRow("40, just as the seller was done")
        << "40"
        << QStringLiteral("Покупатель 40 пришёл на 48-й минуте, продавец начал его обслуживать на 48-й и закончил на 49-й минуте.\n"
                          "В магазине: 49 − 48 = 1 мин.") + Axis
        << QStringLiteral("Покупатель 40 пришёл на 48-й минуте, как раз когда продавец закончил с покупателем 39, "
                          "и его сразу начали обслуживать.\nВ очереди: 0 мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 39 на 48-й минуте, и как раз тогда пришёл покупатель 40.\n"
                          "Простоя нет: 0 мин.") + Axis;
    QTest::newRow("41, after the seller stood idle")
        << "41"
        << QStringLiteral("Покупатель 41 пришёл на 58-й минуте, продавец начал его обслуживать на 58-й и закончил на 59-й минуте.\n"
                          "В магазине: 59 − 58 = 1 мин.") + Axis
        << QStringLiteral("Покупатель 41 пришёл на 58-й минуте; продавец был свободен с 49-й минуты и сразу начал его обслуживать.\n"
                          "В очереди: 0 мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 40 на 49-й минуте, а покупатель 41 пришёл на 58-й.\n"
                          "Простой: 58 − 49 = 9 мин.") + Axis;
    QTest::newRow("72, the last finished")
        << "72"
        << QStringLiteral("Покупатель 72 пришёл на 89-й минуте, продавец начал его обслуживать на 89-й и закончил на 90-й минуте.\n"
                          "В магазине: 90 − 89 = 1 мин.") + Axis
        << QStringLiteral("Покупатель 72 пришёл на 89-й минуте, как раз когда продавец закончил с покупателем 71, "
                          "и его сразу начали обслуживать.\nВ очереди: 0 мин.") + Axis
        << QStringLiteral("Продавец закончил обслуживать покупателя 71 на 89-й минуте, и как раз тогда пришёл покупатель 72.\n"
                          "Простоя нет: 0 мин.") + Axis;
    QTest::newRow("73, never finished")
        << "73"
        << QStringLiteral("Покупатель 73 — последний: модель не доводит его обслуживание до конца, "
                          "поэтому его время в магазине не считается.")
        << QStringLiteral("Покупатель 73 — последний: модель не доводит его обслуживание до конца, "
                          "поэтому его время в очереди не считается.")
        << QStringLiteral("Продавец закончил обслуживать покупателя 72 на 90-й минуте, и как раз тогда пришёл покупатель 73.\n"
                          "Простоя нет: 0 мин.") + Axis;
    for (const char *number : {"0", "74"}) {
        const QString none = QStringLiteral("Покупателя %1 нет: номера покупателей — от 1 до 73.").arg(number);
        QTest::newRow(number) << number << none << none << none;
    }
}

void ExplanationTest::outputFieldsExplainTheRun()
{
    QFETCH(QString, customer);
    QFETCH(QString, inShop);
    QFETCH(QString, inQueue);
    QFETCH(QString, idle);

    PinnedClock clock(HandWorkedClock());
    control("edt1")->setText("10");
    control("edt2")->setText("10");
    control("edt8")->setText(customer);
    press();

    QCOMPARE(control("edt3")->text(), QStringLiteral("4 мин"));
    QCOMPARE(explanation("edt3"), QStringLiteral("Покупатели 1–72 простояли в очереди всего 342 мин.\n"
                                                 "342 / 72 = 4, остаток 54 мин отброшен."));
    QCOMPARE(control("edt4")->text(), QStringLiteral("0 мин"));
    QCOMPARE(explanation("edt4"), QStringLiteral("Перед покупателями 2–73 продавец простоял без дела всего 9 мин.\n"
                                                 "9 / 72 = 0, остаток 9 мин отброшен."));
    QCOMPARE(explanation("edt6"), inShop);
    QCOMPARE(explanation("edt7"), inQueue);
    QCOMPARE(explanation("edt9"), idle);
}

void ExplanationTest::outputExplanationsChangeOnlyWithARun()
{
    for (const char *name : {"edt3", "edt4", "edt6", "edt7", "edt9"})
        QCOMPARE(explanation(name), QString());  // nothing to explain before the first run

    // Service 10 and gap 4 for everyone: every wait grows by 6, 2556 * 6 = 15336 in all.
    PinnedClock clock([] { return HighReading; });
    control("edt1")->setText("10");
    control("edt2")->setText("4");
    control("edt8")->setText("2");
    press();
    const QString average = QStringLiteral("Покупатели 1–72 простояли в очереди всего 15336 мин.\n"
                                           "15336 / 72 = 213 без остатка.");
    QCOMPARE(explanation("edt3"), average);
    const QString waited = QStringLiteral("Покупатель 2 пришёл на 4-й минуте, но продавец до 10-й минуты обслуживал "
                                          "покупателя 1.\nВ очереди: 10 − 4 = 6 мин.") + Axis;
    QCOMPARE(explanation("edt7"), waited);

    // A new customer number is explained in its own field; the figures wait for a run.
    control("edt8")->setText("3");
    QCOMPARE(explanation("edt7"), waited);
    // A press that a negative bound stops makes no run and explains nothing anew.
    control("edt1")->setText("-1");
    press();
    QCOMPARE(boxes->take().size(), 1);
    QCOMPARE(explanation("edt7"), waited);
    QCOMPARE(explanation("edt3"), average);

    control("edt1")->setText("10");
    press();
    QCOMPARE(explanation("edt7"), QStringLiteral("Покупатель 3 пришёл на 8-й минуте, но продавец до 20-й минуты "
                                                 "обслуживал покупателя 2.\nВ очереди: 20 − 8 = 12 мин.") + Axis);
}

void ExplanationTest::inputFieldsExplainTheValueInForce_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");  // typed over 12
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<QString>("explained");

    const QString kept = QStringLiteral("В поле нет целого числа, поэтому в силе остаётся прежнее значение: 12.\n");
    const QString service12 = QStringLiteral("Обслуживание каждого покупателя длится от 1 до 12 мин.");
    const QString interval12 = QStringLiteral("Промежуток между приходами покупателей — от 1 до 12 мин.");
    const QString customer12 =
        QStringLiteral("Моделирование покажет время покупателя 12 в магазине и в очереди и простой продавца перед ним.");

    QTest::newRow("service, valid") << "edt1" << "12" << false << service12;
    QTest::newRow("service, emptied") << "edt1" << "" << true << kept + service12;
    QTest::newRow("service, failing") << "edt1" << "12a" << true << kept + service12;
    QTest::newRow("service, one") << "edt1" << "1" << false
                                  << QStringLiteral("Обслуживание каждого покупателя длится ровно 1 мин.");
    QTest::newRow("service, zero") << "edt1" << "0" << false
                                   << QStringLiteral("Обслуживание каждого покупателя длится ровно 1 мин.");
    QTest::newRow("service, negative") << "edt1" << "-5" << false
                                       << QStringLiteral("Число -5 меньше 0: с ним моделирование не запустится.");
    QTest::newRow("interval, valid") << "edt2" << "$C" << false << interval12;
    QTest::newRow("interval, emptied") << "edt2" << "" << true << kept + interval12;
    QTest::newRow("customer, valid") << "edt8" << "12" << false << customer12;
    QTest::newRow("customer, failing") << "edt8" << " " << true << kept + customer12;
    QTest::newRow("customer 73") << "edt8" << "73" << false
                                 << QStringLiteral("Моделирование покажет только простой продавца перед покупателем 73: "
                                                   "его обслуживание модель не заканчивает.");
    QTest::newRow("customer 74") << "edt8" << "74" << false
                                 << QStringLiteral("Покупателя 74 нет: номера покупателей — от 1 до 73.\n"
                                                   "Поля этого покупателя после моделирования останутся пустыми.");
}

void ExplanationTest::inputFieldsExplainTheValueInForce()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, rejected);
    QFETCH(QString, explained);

    const QByteArray name = field.toLatin1();
    // Before anything is typed the values in force are 0.
    const QHash<QString, QString> initial = {
        {"edt1", QStringLiteral("Обслуживание каждого покупателя длится ровно 1 мин.")},
        {"edt2", QStringLiteral("Промежуток между приходами покупателей — ровно 1 мин.")},
        {"edt8", QStringLiteral("Покупателя 0 нет: номера покупателей — от 1 до 73.\n"
                                "Поля этого покупателя после моделирования останутся пустыми.")},
    };
    QCOMPARE(explanation(name), initial.value(field));

    control(name)->setText("12");
    control(name)->setText(text);
    QCOMPARE(boxes->take().size(), rejected ? 1 : 0);
    QCOMPARE(explanation(name), explained);
}

QUEUE_TEST_MAIN(ExplanationTest)

#include "ExplanationTest.moc"
