// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandWorkedRun.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueTestMain.h"
#include "RunWindow.h"
#include "RunWindowFixture.h"
#include "TimeChart.h"
#include "WindowParts.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

// A reading other than the hand-worked run's, on other bounds: another run altogether.
constexpr std::uint32_t OtherReading = 2024;

} // namespace

// The run window's life beside the main window: what it shows when it opens again after it
// missed presses and numbers, and who deletes it.
class RunWindowLifeTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void reopenedWindowShowsTheNewestRunAndCustomer_data();
    void reopenedWindowShowsTheNewestRunAndCustomer();
    void windowDeletedOnItsOwnIsMadeAgain();
};

void RunWindowLifeTest::reopenedWindowShowsTheNewestRunAndCustomer_data()
{
    QTest::addColumn<bool>("pressed");   // a press made while the window was closed
    QTest::addColumn<int>("customer");   // the customer number in force when it reopens

    QTest::newRow("a press") << true << 10;
    QTest::newRow("a new customer number") << false << 40;
    QTest::newRow("both") << true << 40;
    QTest::newRow("a number that is no customer") << true << 74;
}

void RunWindowLifeTest::reopenedWindowShowsTheNewestRunAndCustomer()
{
    QFETCH(bool, pressed);
    QFETCH(int, customer);

    TRunWindow *window = openHandWorkedRun();
    QVERIFY(window);
    const auto *table = window->findChild<QTableView *>(QStringLiteral("table"));
    const auto *chart = window->findChild<TTimeChart *>(QStringLiteral("chart"));
    const auto *queueSum = window->findChild<QLineEdit *>(QStringLiteral("edtQueueSum"));
    QCOMPARE(queueSum->text(), QStringLiteral("213\u00A0мин"));
    window->close();

    // While it is closed: another run on other bounds, and another customer.
    TSimulationResult expected = HandWorkedRun();
    if (pressed) {
        control("edt2")->setText("4");
        const PinnedClock clock(FixedClock(OtherReading));
        press();
        expected = RunOn(10, 4, OtherReading);
        QVERIFY(expected.queueSum != 213);  // a run the window has not shown
    }
    control("edt8")->setText(QString::number(customer));

    QCOMPARE(openRunWindow(), window);
    QCOMPARE(queueSum->text(), QStringLiteral("%1\u00A0мин").arg(expected.queueSum));
    QCOMPARE(window->findChild<QLineEdit *>(QStringLiteral("edtAvgQueue"))->text(), InText(control("edt3")->text()));
    const QAbstractItemModel *model = table->model();
    for (int k = 1; k <= CustomerCount; ++k) {
        QCOMPARE(model->index(k - 1, 3).data().toString(), QString::number(expected.arrival[k]));
        QCOMPARE(model->index(k - 1, 4).data().toString(), QString::number(expected.serviceStart[k]));
    }
    QList<int> selected;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        selected << index.row() + 1;
    QCOMPARE(selected, IsGenerated(customer) ? QList<int>{customer} : QList<int>{});
    QCOMPARE(chart->Marked(), IsGenerated(customer) ? customer : 0);
}

void RunWindowLifeTest::windowDeletedOnItsOwnIsMadeAgain()
{
    const QPointer<TRunWindow> first = openHandWorkedRun();
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), form.get());

    // Deleted without the main window's doing, as a window deleted on closing would be.
    first->deleteLater();
    QTRY_VERIFY(!first);
    QVERIFY(!form->findChild<TRunWindow *>());
    control("edt8")->setText("5");  // nothing to follow now
    press();

    // Asked for again, a new one shows the run; the main window deletes it with itself, once.
    const QPointer<TRunWindow> second = openRunWindow();
    QVERIFY(second);
    QCOMPARE(form->findChildren<TRunWindow *>().size(), 1);
    QCOMPARE(second->findChild<QLineEdit *>(QStringLiteral("edtAvgQueue"))->text(), InText(control("edt3")->text()));
    form.reset();
    QVERIFY(!second);
}

QUEUE_TEST_MAIN(RunWindowLifeTest)

#include "RunWindowLifeTest.moc"
