// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"
#include "ContextMenu.h"
#include "FormFixture.h"
#include "NestedLoop.h"
#include "OpenedLink.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueTestMain.h"
#include "RunWindow.h"
#include "SeededRunDialog.h"
#include "WindowParts.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The link of the README, and the 73 customers it gives, as the run window's table copies
// them: worked out from the generator's own definition, outside the program, and shared with
// the page's test (tests/data/).
const QString StoredLink = QStringLiteral("?s=10&g=10&n=10&seed=12345");
const QString StoredTable = QStringLiteral(":/data/run-10-10-seed-12345.tsv");

// A reading other than the stored run's seed and the hand-worked run's.
constexpr std::uint32_t OtherReading = 2024;

// What the run window shows of its run's seed: the label, the number in its field and the
// field's tooltip, one to a line.
QString GivenSeed(std::uint32_t seed)
{
    return QStringLiteral("зерно прогона задано: прогон сделан не по часам\n%1\nЗерно прогона %1 задано, и генератор "
                          "начал этот прогон с него: прогон сделан не по часам. С тем же зерном и теми же границами "
                          "выходит тот же прогон.")
        .arg(seed);
}

QString ClockSeed(std::uint32_t seed)
{
    return QStringLiteral("зерно прогона — показание часов\n%1\nЗерно прогона %1 — показание часов: с него генератор "
                          "начал этот прогон. С тем же зерном и теми же границами «Прогон по зерну…» повторит его.")
        .arg(seed);
}

QList<QStringList> Rows(const QString &text)
{
    QList<QStringList> rows;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
        rows << line.split(u'\t');
    return rows;
}

QList<QStringList> StoredRows()
{
    QFile file(StoredTable);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Rows(QString::fromUtf8(file.readAll()));
}

// The run window's table as it shows it: the headers, then a row per customer.
QList<QStringList> ShownRows(const TRunWindow &window)
{
    const QAbstractItemModel *model = window.findChild<QTableView *>(QStringLiteral("table"))->model();
    QList<QStringList> rows;
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString().replace(u'\n', u' ');
    rows << headers;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

// Columns of the stored table.
constexpr int InQueueColumn = 7, IdleColumn = 8, InShopColumn = 6;

} // namespace

// A run of a given seed, from a link or «Прогон по зерну…»: the same 73 customers as stored,
// in the run window and the main window's five fields, said not to come from the clock;
// and the main window's press, which still reads the clock.
class SeededRunTest : public FormFixture
{
    Q_OBJECT

private slots:
    void linkOpensTheStoredRun();
    void pressAfterALinkReadsTheClockOnce();
    void givenSeedRepeatsTheClocksRun();
    void dialogRefusesAFieldThatDoesNotRead_data();
    void dialogRefusesAFieldThatDoesNotRead();
    void linkButtonCopiesTheRunsAddress();
    void linkButtonNamesAPressedRun();

private:
    TRunWindow *runWindow() const
    {
        auto *window = form->findChild<TRunWindow *>();
        return window && window->isVisible() ? window : nullptr;
    }
    QString seedLine() const
    {
        const auto *field = Part<QLineEdit>(runWindow(), "edtSeed");
        const QString tip = field->toolTip();
        return Part<QLabel>(runWindow(), "lblSeed")->text() + u'\n' + field->text() + u'\n'
               + (Part<QLabel>(runWindow(), "lblSeed")->toolTip() == tip ? tip : QStringLiteral("(the label's tooltip differs)"));
    }
    // «Прогон по зерну…» clicked: the dialog, opened without an event loop of its own.
    TSeededRunDialog *openDialog();
};

TSeededRunDialog *SeededRunTest::openDialog()
{
    auto *button = Part<QPushButton>(runWindow(), "btnSeededRun");
    if (!button || WaitsInNestedLoop([button] { QTest::mouseClick(button, Qt::LeftButton); }))
        return nullptr;
    auto *dialog = runWindow()->findChild<TSeededRunDialog *>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void SeededRunTest::linkOpensTheStoredRun()
{
    const QList<QStringList> stored = StoredRows();
    QCOMPARE(stored.size(), CustomerCount + 1);
    QCOMPARE(OpenLink(*form, StoredLink), QString());

    // The bounds and the customer stand in the input fields as if typed.
    QCOMPARE(control("edt1")->text(), QStringLiteral("10"));
    QCOMPARE(control("edt2")->text(), QStringLiteral("10"));
    QCOMPARE(control("edt8")->text(), QStringLiteral("10"));
    TRunWindow *window = runWindow();
    QVERIFY(window);
    QCOMPARE(ShownRows(*window), stored);
    QCOMPARE(seedLine(), GivenSeed(12345));

    // The five fields as a press writes them, from the stored customers: the sums over
    // customers 1 to 72 and the idle gaps before 2 to 73, each divided by 72 and truncated.
    std::int64_t queueSum = 0, idleSum = 0;
    for (int k = 1; k <= CustomerCount; ++k) {
        if (k <= AveragedCount)
            queueSum += stored[k][InQueueColumn].toLongLong();
        if (k >= 2)
            idleSum += stored[k][IdleColumn].toLongLong();
    }
    QCOMPARE(queueSum, 2107);  // 29.26 on average: the field shows 29
    QCOMPARE(control("edt3")->text(), QStringLiteral("%1 мин").arg(queueSum / AveragedCount));
    QCOMPARE(control("edt4")->text(), QStringLiteral("%1 мин").arg(idleSum / AveragedCount));
    QCOMPARE(control("edt6")->text(), stored[10][InShopColumn] + QStringLiteral(" мин"));
    QCOMPARE(control("edt7")->text(), stored[10][InQueueColumn] + QStringLiteral(" мин"));
    QCOMPARE(control("edt9")->text(), stored[10][IdleColumn] + QStringLiteral(" мин"));
}

void SeededRunTest::pressAfterALinkReadsTheClockOnce()
{
    QCOMPARE(OpenLink(*form, StoredLink), QString());
    QVERIFY(runWindow());

    // The press reads the clock, once, and makes the hand-worked run of its reading, not the
    // link's run again.
    int readings = 0;
    {
        const PinnedClock clock([&readings] {
            ++readings;
            return HandWorkedReading;
        });
        press();
    }
    QCOMPARE(readings, 1);
    QCOMPARE(control("edt3")->text(), QStringLiteral("2 мин"));  // 213 / 72
    QCOMPARE(control("edt4")->text(), QStringLiteral("1 мин"));  // 81 / 72
    QCOMPARE(control("edt7")->text(), QStringLiteral("2 мин"));  // customer 10 waits 2
    QCOMPARE(Part<QLineEdit>(runWindow(), "edtQueueSum")->text(), QStringLiteral("213\u00A0мин"));
    QCOMPARE(seedLine(), ClockSeed(HandWorkedReading));

    // «Новый прогон» presses it too.
    {
        const PinnedClock clock(FixedClock(OtherReading));
        QTest::mouseClick(Part<QPushButton>(runWindow(), "btnNewRun"), Qt::LeftButton);
    }
    QCOMPARE(seedLine(), ClockSeed(OtherReading));
}

void SeededRunTest::givenSeedRepeatsTheClocksRun()
{
    control("edt1")->setText("10");
    control("edt2")->setText("4");
    control("edt8")->setText("30");
    {
        const PinnedClock clock(FixedClock(OtherReading));
        press();
    }
    QVERIFY(ChooseContextMenuEntry(control("edt3"), 0));
    QVERIFY(runWindow());
    QCOMPARE(seedLine(), ClockSeed(OtherReading));
    const QList<QStringList> pressed = ShownRows(*runWindow());
    const QStringList fields = {control("edt3")->text(), control("edt4")->text(), control("edt6")->text(),
                                control("edt7")->text(), control("edt9")->text()};

    // The dialog starts from the run shown; made again from its seed, with the clock at
    // another reading, it is the same run, said not to come from the clock.
    TSeededRunDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(Part<QLineEdit>(dialog, "edtService")->text(), QStringLiteral("10"));
    QCOMPARE(Part<QLineEdit>(dialog, "edtInterval")->text(), QStringLiteral("4"));
    QCOMPARE(Part<QLineEdit>(dialog, "edtCustomer")->text(), QStringLiteral("30"));
    QCOMPARE(Part<QLineEdit>(dialog, "edtSeed")->text(), QString::number(OtherReading));
    int readings = 0;
    {
        const PinnedClock clock([&readings] {
            ++readings;
            return HandWorkedReading;
        });
        QTest::mouseClick(Part<QPushButton>(dialog, "btnRun"), Qt::LeftButton);
    }
    QCOMPARE(readings, 0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(ShownRows(*runWindow()), pressed);
    QCOMPARE(seedLine(), GivenSeed(OtherReading));
    QCOMPARE((QStringList{control("edt3")->text(), control("edt4")->text(), control("edt6")->text(),
                          control("edt7")->text(), control("edt9")->text()}),
             fields);
}

void SeededRunTest::dialogRefusesAFieldThatDoesNotRead_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");

    const QString bounds = QStringLiteral("целым числом минут от 0 до 2\u00A0147\u00A0483\u00A0647");
    QTest::newRow("an empty service bound") << "edtService" << ""
                                            << "Наибольшая длительность обслуживания s должна быть " + bounds + "; поле пусто.";
    QTest::newRow("a negative gap") << "edtInterval" << "-3"
                                    << "Наибольший промежуток между приходами g должен быть " + bounds + ", а не «-3».";
    QTest::newRow("customer 74") << "edtCustomer" << "74" << "Номер покупателя n должен быть целым числом от 1 до 73, а не «74».";
    QTest::newRow("a seed past 32 bits")
        << "edtSeed" << "4294967296"
        << "Зерно прогона должно быть целым числом от 0 до 4\u00A0294\u00A0967\u00A0295, а не «4294967296».";
}

void SeededRunTest::dialogRefusesAFieldThatDoesNotRead()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, refusal);

    QCOMPARE(OpenLink(*form, StoredLink), QString());
    const QString shownQueue = control("edt3")->text();
    TSeededRunDialog *dialog = openDialog();
    QVERIFY(dialog);
    auto *refusalLabel = Part<QLabel>(dialog, "lblRefusal");
    QVERIFY(!refusalLabel->isVisible());
    Part<QLineEdit>(dialog, qPrintable(field))->setText(text);
    Part<QLineEdit>(dialog, "edtSeed")->setText(field == u"edtSeed" ? text : QStringLiteral("1"));
    QTest::mouseClick(Part<QPushButton>(dialog, "btnRun"), Qt::LeftButton);

    // It stays open, says why, and makes no run.
    QVERIFY(dialog->isVisible());
    QVERIFY(refusalLabel->isVisible());
    QCOMPARE(refusalLabel->text(), refusal);
    QCOMPARE(control("edt3")->text(), shownQueue);
    QCOMPARE(seedLine(), GivenSeed(12345));

    // Mended, the run is made.
    Part<QLineEdit>(dialog, qPrintable(field))->setText(QStringLiteral("7"));
    QTest::mouseClick(Part<QPushButton>(dialog, "btnRun"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(seedLine(), GivenSeed(field == u"edtSeed" ? 7 : 1));
    QCOMPARE(control(field == u"edtService" ? "edt1" : field == u"edtInterval" ? "edt2" : "edt8")->text(),
             field == u"edtSeed" ? QStringLiteral("10") : QStringLiteral("7"));

    // Opened again, it starts from the run shown, without the refusal.
    dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(!refusalLabel->isVisible());
    QCOMPARE(Part<QLineEdit>(dialog, "edtSeed")->text(), field == u"edtSeed" ? QStringLiteral("7") : QStringLiteral("1"));
    dialog->reject();
}

void SeededRunTest::linkButtonCopiesTheRunsAddress()
{
    QCOMPARE(OpenLink(*form, StoredLink), QString());
    auto *button = Part<QPushButton>(runWindow(), "btnCopyLink");
    const QString address = PageAddress() + StoredLink;
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Копирует в буфер обмена адрес страницы программы, по которому она сделает "
                                               "этот же прогон (те же границы, покупатель и зерно) и покажет его: ")
                                    + address);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), address);

    // The link names the customer chosen, and there is none to name for a number that is no
    // customer.
    control("edt8")->setText("0");
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Ссылка называет выбранного покупателя, а он не выбран: введите в "
                                               "главном окне номер покупателя от 1 до 73."));
    control("edt8")->setText("73");
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), PageAddress() + QStringLiteral("?s=10&g=10&n=73&seed=12345"));
}

void SeededRunTest::linkButtonNamesAPressedRun()
{
    // Nothing typed but the customer: both bounds are 0.
    control("edt8")->setText("3");
    {
        const PinnedClock clock(FixedClock(OtherReading));
        press();
    }
    QVERIFY(ChooseContextMenuEntry(control("edt3"), 0));
    QVERIFY(runWindow());
    auto *button = Part<QPushButton>(runWindow(), "btnCopyLink");
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), PageAddress() + QStringLiteral("?s=0&g=0&n=3&seed=2024"));
}

QUEUE_TEST_MAIN(SeededRunTest)

#include "SeededRunTest.moc"
