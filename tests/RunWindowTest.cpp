// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "Application.h"
#include "ChartColours.h"
#include "ChartLegend.h"
#include "HandWorkedRun.h"
#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueTestMain.h"
#include "RunWindow.h"
#include "RunWindowFixture.h"
#include "ShopPicture.h"
#include "TimeChart.h"
#include "TimeChartGeometry.h"
#include "WindowParts.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QRegularExpression>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

// An editable field's menu as the toolkit's Russian catalogue words it.
const QStringList FieldMenu = {
    QStringLiteral("&Отменить действие"), QStringLiteral("&Повторить действие"), QStringLiteral("&Вырезать"),
    QStringLiteral("&Копировать"),        QStringLiteral("В&ставить"),           QStringLiteral("Удалить"),
    QStringLiteral("Выделить всё"),
};
const QStringList Headers = {
    QStringLiteral("Покупатель"), QStringLiteral("Промежуток"),          QStringLiteral("Обслуживание"),
    QStringLiteral("Приход"),     QStringLiteral("Начало обслуживания"), QStringLiteral("Конец обслуживания"),
    QStringLiteral("В магазине"), QStringLiteral("В очереди"),           QStringLiteral("Простой продавца"),
};

// That run's table, worked out by hand, one line per customer with the columns above:
// gap, service, arrival, start and end of service, time in the shop, in the queue, and the
// seller's idle time before the customer. Customer 73's service has no end.
const char *const HandWorkedLines[CustomerCount] = {
    "1\t0\t8\t0\t0\t8\t8\t0\t0", "2\t4\t5\t4\t8\t13\t9\t4\t0", "3\t9\t5\t13\t13\t18\t5\t0\t0",
    "4\t4\t7\t17\t18\t25\t8\t1\t0", "5\t10\t5\t27\t27\t32\t5\t0\t2", "6\t6\t4\t33\t33\t37\t4\t0\t1",
    "7\t5\t4\t38\t38\t42\t4\t0\t1", "8\t9\t4\t47\t47\t51\t4\t0\t5", "9\t6\t10\t53\t53\t63\t10\t0\t2",
    "10\t8\t4\t61\t63\t67\t6\t2\t0", "11\t2\t9\t63\t67\t76\t13\t4\t0", "12\t8\t7\t71\t76\t83\t12\t5\t0",
    "13\t6\t4\t77\t83\t87\t10\t6\t0", "14\t10\t4\t87\t87\t91\t4\t0\t0", "15\t7\t3\t94\t94\t97\t3\t0\t3",
    "16\t9\t3\t103\t103\t106\t3\t0\t6", "17\t7\t3\t110\t110\t113\t3\t0\t4", "18\t6\t6\t116\t116\t122\t6\t0\t3",
    "19\t10\t2\t126\t126\t128\t2\t0\t4", "20\t8\t10\t134\t134\t144\t10\t0\t6",
    "21\t3\t6\t137\t144\t150\t13\t7\t0", "22\t1\t2\t138\t150\t152\t14\t12\t0",
    "23\t3\t6\t141\t152\t158\t17\t11\t0", "24\t5\t1\t146\t158\t159\t13\t12\t0",
    "25\t8\t4\t154\t159\t163\t9\t5\t0", "26\t10\t5\t164\t164\t169\t5\t0\t1",
    "27\t10\t4\t174\t174\t178\t4\t0\t5", "28\t4\t10\t178\t178\t188\t10\t0\t0",
    "29\t2\t1\t180\t188\t189\t9\t8\t0", "30\t6\t3\t186\t189\t192\t6\t3\t0", "31\t7\t8\t193\t193\t201\t8\t0\t1",
    "32\t10\t9\t203\t203\t212\t9\t0\t2", "33\t8\t1\t211\t212\t213\t2\t1\t0",
    "34\t10\t5\t221\t221\t226\t5\t0\t8", "35\t5\t4\t226\t226\t230\t4\t0\t0",
    "36\t4\t6\t230\t230\t236\t6\t0\t0", "37\t6\t1\t236\t236\t237\t1\t0\t0", "38\t5\t1\t241\t241\t242\t1\t0\t4",
    "39\t5\t4\t246\t246\t250\t4\t0\t4", "40\t4\t2\t250\t250\t252\t2\t0\t0", "41\t4\t1\t254\t254\t255\t1\t0\t2",
    "42\t10\t10\t264\t264\t274\t10\t0\t9", "43\t10\t5\t274\t274\t279\t5\t0\t0",
    "44\t8\t1\t282\t282\t283\t1\t0\t3", "45\t2\t6\t284\t284\t290\t6\t0\t1", "46\t3\t6\t287\t290\t296\t9\t3\t0",
    "47\t10\t6\t297\t297\t303\t6\t0\t1", "48\t5\t8\t302\t303\t311\t9\t1\t0",
    "49\t4\t8\t306\t311\t319\t13\t5\t0", "50\t7\t3\t313\t319\t322\t9\t6\t0",
    "51\t8\t2\t321\t322\t324\t3\t1\t0", "52\t5\t6\t326\t326\t332\t6\t0\t2", "53\t2\t2\t328\t332\t334\t6\t4\t0",
    "54\t4\t8\t332\t334\t342\t10\t2\t0", "55\t2\t2\t334\t342\t344\t10\t8\t0",
    "56\t4\t5\t338\t344\t349\t11\t6\t0", "57\t5\t5\t343\t349\t354\t11\t6\t0",
    "58\t6\t8\t349\t354\t362\t13\t5\t0", "59\t10\t2\t359\t362\t364\t5\t3\t0",
    "60\t1\t3\t360\t364\t367\t7\t4\t0", "61\t6\t5\t366\t367\t372\t6\t1\t0",
    "62\t1\t9\t367\t372\t381\t14\t5\t0", "63\t1\t6\t368\t381\t387\t19\t13\t0",
    "64\t10\t4\t378\t387\t391\t13\t9\t0", "65\t9\t1\t387\t391\t392\t5\t4\t0",
    "66\t6\t7\t393\t393\t400\t7\t0\t1", "67\t5\t10\t398\t400\t410\t12\t2\t0",
    "68\t4\t9\t402\t410\t419\t17\t8\t0", "69\t3\t5\t405\t419\t424\t19\t14\t0",
    "70\t7\t2\t412\t424\t426\t14\t12\t0", "71\t7\t6\t419\t426\t432\t13\t7\t0",
    "72\t10\t7\t429\t432\t439\t10\t3\t0", "73\t4\t2\t433\t439\t\t\t\t0",
};

// The row of customer k as the table holds it.
QStringList HandWorkedRow(int k)
{
    return QString::fromLatin1(HandWorkedLines[k - 1]).split(u'\t');
}

std::int64_t Arrival(int k) { return HandWorkedRow(k)[3].toLongLong(); }
std::int64_t Start(int k) { return HandWorkedRow(k)[4].toLongLong(); }
std::int64_t Service(int k) { return HandWorkedRow(k)[2].toLongLong(); }

QString HandWorkedText(const QList<int> &customers)
{
    QString text = Headers.join(u'\t') + u'\n';
    for (int k : customers)
        text += HandWorkedRow(k).join(u'\t') + u'\n';
    return text;
}

// The colour at a point given in the widget's coordinates, on a grab of any pixel ratio.
QColor Pixel(const QImage &image, QPointF at)
{
    return image.pixelColor((at * image.devicePixelRatio()).toPoint());
}

} // namespace

// The window of the whole run, on the hand-worked run: opened from the output fields'
// menus, its table, its copies, its chart, and how it follows the main window.
class RunWindowTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void everyOutputFieldsMenuOpensTheRun_data();
    void everyOutputFieldsMenuOpensTheRun();
    void shiftF10OpensEveryFieldsMenu_data();
    void shiftF10OpensEveryFieldsMenu();
    void tableHoldsEveryCustomerOfTheRun();
    void copiesAreTabSeparatedTables();
    void selectionFollowsTheCustomerNumber();
    void windowFollowsEachPressAndKeepsTheFocusAway();
    void newRunPressesTheMainWindowsButton();
    void chartMapsTimeAndCustomers_data();
    void chartMapsTimeAndCustomers();
    void chartGeometryPicksMinutesAndLanes_data();
    void chartGeometryPicksMinutesAndLanes();
    void chartDrawsTheRunInThePalettesColours_data();
    void chartDrawsTheRunInThePalettesColours();
    void chartExplainsTheRunInWords();
    void chartHasALegendAndTitledAxes();
    void hoverSaysWhatIsThereAtAMoment_data();
    void hoverSaysWhatIsThereAtAMoment();
    void linesKeepOneThicknessAtEveryScale_data();
    void linesKeepOneThicknessAtEveryScale();

private:
    // An output field's explanation without the line that points to the run window.
    QString explanation(const char *field);

    // A chart of the run the pinned clock gives on these bounds, at a size of its own.
    static std::unique_ptr<TTimeChart> chartOf(std::int32_t maxService, std::int32_t maxInterval,
                                               std::uint32_t reading, std::int32_t customerNo = 0);

};

QString RunWindowTest::explanation(const char *field)
{
    QString text = control(field)->toolTip();
    return text.endsWith(RunShown) ? text.chopped(RunShown.size()) : QStringLiteral("(no line on the run window)");
}

void RunWindowTest::everyOutputFieldsMenuOpensTheRun_data()
{
    QTest::addColumn<QString>("field");
    for (const QString &field : OutputFields)
        QTest::newRow(qPrintable(field)) << field;
}

void RunWindowTest::everyOutputFieldsMenuOpensTheRun()
{
    QFETCH(QString, field);
    const QByteArray name = field.toLatin1();
    control(name)->setText(QStringLiteral("12"));  // every toolkit item applies to a field with text

    // Before the first run: the item on top, disabled, the series' item, a separator, then
    // the toolkit's items.
    const auto entries = [](QMenu *menu) {
        QStringList texts;
        for (const QAction *action : menu->actions().mid(3))
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        return texts;
    };
    QMenu *menu = OpenContextMenu(control(name));
    QVERIFY(menu);
    QCOMPARE(menu->actions().value(0)->text(), RunItem);
    QVERIFY(!menu->actions().value(0)->isEnabled());
    QCOMPARE(menu->actions().value(1)->text(), SeriesItem);
    QVERIFY(menu->actions().value(2)->isSeparator());
    QCOMPARE(entries(menu), FieldMenu);
    menu->close();
    // Nothing of the run window exists before it is asked for, not even after a run.
    QVERIFY(!form->findChild<TRunWindow *>());
    press();
    QVERIFY(!form->findChild<TRunWindow *>());

    menu = OpenContextMenu(control(name));
    QVERIFY(menu);
    QVERIFY(menu->actions().value(0)->isEnabled());
    QCOMPARE(entries(menu), FieldMenu);
    menu->actions().value(0)->trigger();
    menu->close();
    auto *window = form->findChild<TRunWindow *>();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Ход моделирования"));
    QVERIFY(!window->isModal());
    QVERIFY(window->isWindow());

    // Asked for again, the same window comes back.
    window->close();
    menu = OpenContextMenu(control(name));
    menu->actions().value(0)->trigger();
    menu->close();
    QCOMPARE(form->findChildren<TRunWindow *>().size(), 1);
    QVERIFY(window->isVisible());
}

void RunWindowTest::shiftF10OpensEveryFieldsMenu_data()
{
    QTest::addColumn<QString>("field");
    for (const QString &field : OutputFields + QStringList{"edt1", "edt2", "edt8"})
        QTest::newRow(qPrintable(field)) << field;
}

void RunWindowTest::shiftF10OpensEveryFieldsMenu()
{
    // From the keyboard alone, as with the Menu key: the field's own menu at its cursor, the
    // run window's item on top of an output field's.
    QFETCH(QString, field);
    QLineEdit *edit = control(field.toLatin1());
    press();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const bool output = OutputFields.contains(field);
    QCOMPARE(menu->actions().value(0)->text() == RunItem, output);
    if (output)
        QVERIFY(menu->actions().value(0)->isEnabled());  // after a run
    const QPoint cursor = edit->mapToGlobal(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
    // It opens there, moved only as far as the screen makes it.
    const QRect shown = menu->geometry(), screen = menu->screen()->geometry();
    QVERIFY2((shown.left() == cursor.x() || shown.right() == screen.right())
                 && (shown.top() == cursor.y() || shown.bottom() == screen.bottom()),
             qPrintable(QStringLiteral("the menu at %1,%2 %3x%4, the cursor at %5,%6")
                            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                            .arg(cursor.x()).arg(cursor.y())));
    menu->close();
    // F10 alone and Shift with another key open nothing.
    QTest::keyClick(edit, Qt::Key_F10);
    QTest::keyClick(edit, Qt::Key_F9, Qt::ShiftModifier);
    QVERIFY(!QApplication::activePopupWidget());
}

void RunWindowTest::tableHoldsEveryCustomerOfTheRun()
{
    TRunWindow *window = openHandWorkedRun("73");
    QVERIFY(window);
    auto *table = Part<QTableView>(window, "table");
    const QAbstractItemModel *model = table->model();
    QCOMPARE(model->rowCount(), CustomerCount);
    QCOMPARE(model->columnCount(), Headers.size());
    // Two-word headers stand on two lines; the copies below keep them on one.
    for (int column = 0; column < Headers.size(); ++column)
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString().replace(u'\n', u' '), Headers[column]);
    for (int row = 0; row < CustomerCount; ++row) {
        const QStringList expected = HandWorkedRow(row + 1);
        for (int column = 0; column < Headers.size(); ++column) {
            const QModelIndex index = model->index(row, column);
            QCOMPARE(index.data().toString(), expected[column]);
            QCOMPARE(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
            QVERIFY(!(model->flags(index) & Qt::ItemIsEditable));
        }
    }

    // Customer 73's empty cells say why, as the main window explains customer 73.
    QCOMPARE(model->index(72, 6).data(Qt::ToolTipRole).toString(), explanation("edt6"));
    QCOMPARE(model->index(72, 7).data(Qt::ToolTipRole).toString(), explanation("edt7"));
    // Its end of service: the reason that starts the explanation of its time in the shop.
    QCOMPARE(model->index(72, 5).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Покупатель 73 — последний: момент конца его обслуживания модель не вычисляет."));
    QVERIFY(explanation("edt6").startsWith(model->index(72, 5).data(Qt::ToolTipRole).toString() + u'\n'));
    QVERIFY(model->index(71, 5).data(Qt::ToolTipRole).isNull());

    // Sums and averages as the main window shows them.
    QCOMPARE(Part<QLineEdit>(window, "edtAvgQueue")->text(), InText(control("edt3")->text()));
    QCOMPARE(Part<QLineEdit>(window, "edtAvgIdle")->text(), InText(control("edt4")->text()));
    QCOMPARE(Part<QLineEdit>(window, "edtQueueSum")->text(), QStringLiteral("213\u00A0мин"));
    QCOMPARE(Part<QLineEdit>(window, "edtIdleSum")->text(), QStringLiteral("81\u00A0мин"));
    // Each sum and its average are explained as the main window explains the average.
    for (const char *name : {"edtQueueSum", "edtAvgQueue"})
        QCOMPARE(Part<QLineEdit>(window, name)->toolTip(), explanation("edt3"));
    for (const char *name : {"edtIdleSum", "edtAvgIdle"})
        QCOMPARE(Part<QLineEdit>(window, name)->toolTip(), explanation("edt4"));
    // What each column holds, and what each button does, in its tooltip.
    for (int column = 0; column < Headers.size(); ++column)
        QVERIFY(!model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(model->headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Время в очереди: время в магазине минус обслуживание, то есть начало обслуживания минус приход."));
    QCOMPARE(model->headerData(8, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Простой продавца перед этим покупателем: начало его обслуживания минус конец обслуживания "
                            "предыдущего; у покупателя 1 — 0."));
    QVERIFY(Part<QPushButton>(window, "btnCopyTable")->toolTip().contains(QStringLiteral("табуляцией")));
    QVERIFY(Part<QPushButton>(window, "btnCopyChart")->toolTip().contains(QStringLiteral("рисунок")));

    // Every column shows its header and its texts whole, also when the numbers are wider
    // than the headers.
    const auto columnsFit = [table] {
        for (int column = 0; column < Headers.size(); ++column) {
            const int fit = static_cast<QAbstractItemView *>(table)->sizeHintForColumn(column);
            QVERIFY2(table->columnWidth(column) >= fit, qPrintable(QStringLiteral("column %1: %2 < %3")
                                                                       .arg(column).arg(table->columnWidth(column)).arg(fit)));
            QVERIFY(table->columnWidth(column) >= table->horizontalHeader()->sectionSizeHint(column));
        }
    };
    columnsFit();
    {
        const PinnedClock clock(FixedClock(0xFFFFFFFF));
        control("edt1")->setText("2147483647");
        control("edt2")->setText("2147483647");
        press();
    }
    QCOMPARE(model->index(72, 3).data().toString(), QStringLiteral("76762899993"));  // 72 gaps of up to 2^31
    columnsFit();
    // The table keeps plain digits for copying; the sums and averages group them as the
    // explanations do, where the main window's fields keep plain digits.
    QCOMPARE(Part<QLineEdit>(window, "edtQueueSum")->text(), QStringLiteral("171\u00A0147\u00A0617\u00A0408\u00A0мин"));
    QCOMPARE(Part<QLineEdit>(window, "edtAvgQueue")->text(), QStringLiteral("2\u00A0377\u00A0050\u00A0241\u00A0мин"));
    QCOMPARE(control("edt3")->text(), QStringLiteral("2377050241 мин"));
    QCOMPARE(Part<QLineEdit>(window, "edtIdleSum")->text(), QStringLiteral("4\u00A0238\u00A0699\u00A0316\u00A0мин"));
    QCOMPARE(Part<QLineEdit>(window, "edtAvgIdle")->text(), QStringLiteral("58\u00A0870\u00A0823\u00A0мин"));
    const PinnedClock clock(HandWorkedClock());
    control("edt1")->setText("10");
    control("edt2")->setText("10");
    press();

    // A screen reader gets each cell with its column's header.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(41, 8);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("9"));  // before customer 42
    const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->columnHeaderCells();
    // The toolkit makes these afresh and owns them only once registered.
    for (QAccessibleInterface *header : headers)
        QAccessible::registerAccessibleInterface(header);
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers[0]->text(QAccessible::Name), Headers[8]);
}

void RunWindowTest::copiesAreTabSeparatedTables()
{
    TRunWindow *window = openHandWorkedRun("10");
    QVERIFY(window);
    QList<int> everyone(CustomerCount);
    std::iota(everyone.begin(), everyone.end(), 1);

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Part<QPushButton>(window, "btnCopyTable"), Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    // The caption first, its figures from the table itself: the sums of «В очереди» over
    // customers 1-72 and of «Простой продавца» over 2-73, and customer 73's wait, its start
    // of service minus its arrival, which its empty cell leaves out.
    std::int64_t waits = 0, idle = 0;
    for (int k = 1; k <= AveragedCount; ++k)
        waits += HandWorkedRow(k)[7].toLongLong();
    for (int k = 2; k <= CustomerCount; ++k)
        idle += HandWorkedRow(k)[8].toLongLong();
    QCOMPARE(waits, 213);
    QCOMPARE(idle, 81);
    const std::int64_t lastWait = Start(73) - Arrival(73);
    QCOMPARE(lastWait, 6);
    const QStringList tableCaption{
        QStringLiteral("Таблица прогона: для каждого из 73 покупателей — промежуток, обслуживание, приход, начало и конец "
                       "обслуживания, время в магазине и в очереди, простой продавца перед ним; все величины — целые минуты, "
                       "моменты отсчитываются от прихода покупателя 1."),
        QStringLiteral("Наибольшая длительность обслуживания s = 10\u00A0мин, наибольший промежуток между приходами "
                       "g = 10\u00A0мин."),
        QStringLiteral("Выбран покупатель 10."),
        QStringLiteral("Суммарное время в очереди (покупатели 1–72): %1\u00A0мин; среднее время, проведённое в очереди: "
                       "%2\u00A0мин (целая часть от %1 / 72).")
            .arg(waits).arg(waits / 72),
        QStringLiteral("Суммарный простой продавца (перед покупателями 2–73): %1\u00A0мин; средний простой продавца: "
                       "%2\u00A0мин (целая часть от %1 / 72).")
            .arg(idle).arg(idle / 72),
        QStringLiteral("Закон Литтла: в очереди в среднем %1 / %2 ≈ 0,50 покупателя = интенсивность прихода 73 / %2 "
                       "покупателя в минуту × среднее время в очереди (%3 + %4) / 73 = 3\u00A0мин.")
            .arg(waits + lastWait).arg(Start(73)).arg(waits).arg(lastWait),
        QStringLiteral("Сумма ожиданий — это %1\u00A0мин, сумма столбца «В очереди» по покупателям 1–72, и %2\u00A0мин "
                       "покупателя 73: начало его обслуживания %3\u00A0мин минус приход %4\u00A0мин; клетку «В очереди» "
                       "покупателя 73 таблица оставляет пустой, потому что конца его обслуживания модель не вычисляет.")
            .arg(waits).arg(lastWait).arg(Start(73)).arg(Arrival(73)),
    };
    const QString captionText = tableCaption.join(u'\n') + QStringLiteral("\n\n");
    QVERIFY2(copied.startsWith(captionText), qPrintable(copied.left(captionText.size() + 100)));
    // Under it, after an empty line, the table as it was: the header line and 73 rows.
    QCOMPARE(copied.mid(captionText.size()).toUtf8(), HandWorkedText(everyone).toUtf8());
    // A few lines as written out, so that the rule above is checked too; no line of the
    // caption has a tab, so that a spreadsheet keeps each in the first column.
    const QStringList lines = copied.split(u'\n');
    const qsizetype header = tableCaption.size() + 1;
    for (qsizetype i = 0; i < header; ++i)
        QVERIFY(!lines[i].contains(u'\t'));
    QCOMPARE(lines.value(header - 1), QString());
    QCOMPARE(lines.value(header), QStringLiteral("Покупатель\tПромежуток\tОбслуживание\tПриход\tНачало обслуживания\t"
                                                 "Конец обслуживания\tВ магазине\tВ очереди\tПростой продавца"));
    QCOMPARE(lines.value(header + 1), QStringLiteral("1\t0\t8\t0\t0\t8\t8\t0\t0"));
    QCOMPARE(lines.value(header + 41), QStringLiteral("41\t4\t1\t254\t254\t255\t1\t0\t2"));
    QCOMPARE(lines.value(header + 73), QStringLiteral("73\t4\t2\t433\t439\t\t\t\t0"));
    QCOMPARE(lines.size(), header + 75);  // the last line ends too
    for (qsizetype i = header + 1; i <= header + 73; ++i)
        QCOMPARE(lines[i].split(u'\t').size(), 9);
    // The HTML flavour: the caption as a paragraph, then the table with its header and 73 rows.
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY2(html.startsWith(QStringLiteral("<p>") + tableCaption.value(0).toHtmlEscaped() + QStringLiteral("<br>")),
             qPrintable(html.left(300)));
    for (const QString &line : tableCaption)
        QVERIFY(html.contains(line.toHtmlEscaped()));
    const qsizetype tableAt = html.indexOf(QStringLiteral("</p><table>"));
    QVERIFY(tableAt > 0);
    QVERIFY(html.indexOf(QStringLiteral("<th>Простой продавца</th>")) > tableAt);
    QCOMPARE(html.count(QStringLiteral("<tr>")), 1 + CustomerCount);
    QCOMPARE(html.count(QStringLiteral("<th>")), 9);

    // Ctrl+C in the table: the selected rows, in order, with the header line.
    auto *table = Part<QTableView>(window, "table");
    table->setFocus();
    table->selectionModel()->select(table->model()->index(40, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), HandWorkedText({10, 41}).toUtf8());

    // The shop and the chart as a picture at twice the screen's resolution, under a caption
    // that names what it shows, the run's bounds, the chosen customer and the player's moment.
    const QString caption = window->ChartCaption();
    QCOMPARE(caption, QStringLiteral("Ход прогона: приход, ожидание в очереди и обслуживание каждого из 73 покупателей, "
                                     "работа и простой продавца, длина очереди.\n"
                                     "Наибольшая длительность обслуживания s = 10\u00A0мин, наибольший промежуток между "
                                     "приходами g = 10\u00A0мин.\n"
                                     "Выбран покупатель 10.\n"
                                     "Момент 0\u00A0мин."));
    QTest::mouseClick(Part<QPushButton>(window, "btnCopyChart"), Qt::LeftButton);
    const QImage image = QGuiApplication::clipboard()->image();
    auto *chart = Part<TTimeChart>(window, "chart");
    const qreal ratio = 2 * chart->devicePixelRatioF();
    const int captionHeight = chart->CaptionHeight(caption);
    QVERIFY(captionHeight >= 3 * chart->fontMetrics().height());  // three lines at least, wrapped or not
    auto *picture = Part<TShopPicture>(window, "picture");
    const int top = captionHeight + picture->heightForWidth(chart->width());
    QCOMPARE(image.size(), QSize(chart->width(), top + chart->height()) * ratio);
    // The caption is written above the shop, the shop with customer 1 at the counter in the
    // services' colour, and the chart below it is the one on screen: customer 10's service,
    // from 63 to 67, in the services' colour.
    const TChartColours colours = ChartColours(chart->palette());
    int written = 0;
    for (int y = 0; y < captionHeight * ratio; ++y)
        for (int x = 0; x < image.width(); x += 2)
            written += image.pixelColor(x, y) != colours.background;
    QVERIFY(written > 100);
    // The shop is the one on screen, drawn at the chart's width.
    const QImage shop = picture->Picture(chart->width(), ratio);
    QCOMPARE(image.copy(QRect(QPoint(0, qRound(captionHeight * ratio)), shop.size())).convertToFormat(shop.format()), shop);
    const QImage onScreen = picture->Picture(picture->width(), 1);
    const QPointF served = picture->ServedFigure().center() + QPointF(0, picture->ServedFigure().height() / 4);
    QCOMPARE(onScreen.pixelColor(served.toPoint()), colours.service);
    const QPointF service((chart->Geometry().TimeX(63) + chart->Geometry().TimeX(67)) / 2, chart->Geometry().Lane(10).center().y() + top);
    QCOMPARE(image.pixelColor((service * ratio).toPoint()), colours.service);
    // The caption follows the player's moment.
    window->Player().SetMoment(63);
    QVERIFY(window->ChartCaption().endsWith(QStringLiteral("\nМомент 63\u00A0мин.")));
    window->Player().SetMoment(0);
    // Bounds typed after the press are not the run's: the caption keeps the run's.
    control("edt1")->setText("2147483647");
    control("edt2")->setText("0");
    QCOMPARE(window->ChartCaption(), caption);
    {
        const PinnedClock clock(HandWorkedClock());
        press();
    }
    QVERIFY(window->ChartCaption().contains(
        QStringLiteral("Наибольшая длительность обслуживания s = 2\u00A0147\u00A0483\u00A0647\u00A0мин, наибольший "
                       "промежуток между приходами g = 0 (или пустое поле: как при 1\u00A0мин).")));
}

void RunWindowTest::selectionFollowsTheCustomerNumber()
{
    TRunWindow *window = openHandWorkedRun("10");
    QVERIFY(window);
    auto *table = Part<QTableView>(window, "table");
    auto *chart = Part<TTimeChart>(window, "chart");
    const auto selected = [table] {
        QList<int> rows;
        for (const QModelIndex &index : table->selectionModel()->selectedRows())
            rows << index.row() + 1;
        return rows;
    };
    QCOMPARE(selected(), QList<int>{10});
    QCOMPARE(chart->Marked(), 10);

    const QString inShop = control("edt6")->text();
    control("edt8")->setText("72");
    QCOMPARE(selected(), QList<int>{72});
    QCOMPARE(chart->Marked(), 72);
    QVERIFY(table->viewport()->rect().intersects(table->visualRect(table->model()->index(71, 0))));
    QCOMPARE(control("edt6")->text(), inShop);  // the main window waits for the next press
    control("edt8")->setText("74");
    QCOMPARE(selected(), QList<int>{});
    QCOMPARE(chart->Marked(), 0);
    control("edt8")->setText("7x");  // not a number: the value in force stays 74
    QCOMPARE(boxes->take().size(), 1);
    QCOMPARE(chart->Marked(), 0);
    control("edt8")->setText("1");
    QCOMPARE(selected(), QList<int>{1});
}

void RunWindowTest::newRunPressesTheMainWindowsButton()
{
    TRunWindow *window = openHandWorkedRun("2");
    QVERIFY(window);
    auto *button = Part<QPushButton>(window, "btnNewRun");
    QCOMPARE(button->text(), QStringLiteral("Новый прогон"));
    QVERIFY(button->toolTip().contains(QStringLiteral("«моделировать очередь»")));
    QVERIFY(button->toolTip().contains(QStringLiteral("F5")));
    const QAbstractItemModel *model = Part<QTableView>(window, "table")->model();
    // F5 in the run window: the main window's button, with its fields as they are now.
    control("edt2")->setText("4");
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    {
        // A shortcut presses a button as a click would, the release a moment later.
        const PinnedClock clock(GrowingQueueClock());
        QTest::keyClick(window, Qt::Key_F5);
        QTRY_COMPARE(control("edt3")->text(), QStringLiteral("140 мин"));
    }
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1"));  // customer 2 arrives at 1
    QCOMPARE(Part<QLineEdit>(window, "edtAvgQueue")->text(), QStringLiteral("140\u00A0мин"));
    // A click on it, with a bound the main window refuses: the main window's error box, and
    // the run stays.
    control("edt1")->setText("-1");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(boxes->take().size(), 1);
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1"));
}

void RunWindowTest::windowFollowsEachPressAndKeepsTheFocusAway()
{
    TRunWindow *window = openHandWorkedRun("2");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    control<QPushButton>("Button1")->setFocus();
    const QAbstractItemModel *model = Part<QTableView>(window, "table")->model();
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("4"));  // customer 2 arrives at 4
    // The chart's area has at least two fifths of the width the table and it share.
    const auto *splitter = Part<QSplitter>(window, "splitter");
    QVERIFY(5 * Part<QWidget>(window, "stage")->width() >= 2 * (splitter->width() - splitter->handleWidth()) - 5);

    // The growing queue on bounds 10 and 4: customer 2 arrives at 1 and waits 9.
    {
        const PinnedClock clock(GrowingQueueClock());
        control("edt2")->setText("4");
        press();
    }
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1"));
    QCOMPARE(model->index(1, 7).data().toString(), QStringLiteral("9"));
    QCOMPARE(Part<QLineEdit>(window, "edtAvgQueue")->text(), InText(control("edt3")->text()));
    QCOMPARE(Part<QTableView>(window, "table")->selectionModel()->selectedRows().value(0).row(), 1);
    QCOMPARE(QApplication::activeWindow(), form.get());
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("Button1"));

    // A press refused for a negative bound leaves the window as it was.
    control("edt1")->setText("-1");
    press();
    QCOMPARE(boxes->take().size(), 1);
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("1"));
    QCOMPARE(Part<QLineEdit>(window, "edtQueueSum")->text(), QStringLiteral("10\u00A0080\u00A0мин"));
}

// The chart's geometry alone, from measures worked by hand: a chart 1000 × 800 with lines 16
// high, a legend 20 high, labels 50 wide beside the plot and the axis's numbers 40 wide, for
// 100 minutes. The plot runs from 6 + 50 + 6 = 62 to 1000 − 6 − 20 = 974, 9.12 pixels a
// minute; the customers' lanes start at 180, below the axis (48 to 68), the seller's lane
// (74 to 88), the queue (94 to 158) and their title, each (800 − 6 − 180) / 73 high.
void RunWindowTest::chartGeometryPicksMinutesAndLanes_data()
{
    QTest::addColumn<qreal>("x");
    QTest::addColumn<qreal>("y");
    QTest::addColumn<qint64>("minute");   // under the point
    QTest::addColumn<qint64>("nearest");  // the moment a click there picks
    QTest::addColumn<int>("customer");    // whose lane holds it
    const qreal lane = (800.0 - 6 - 180) / 73;
    QTest::newRow("the plot's left end") << 62.0 << 100.0 << qint64{0} << qint64{0} << 0;
    QTest::newRow("left of the plot, among the labels") << 30.0 << 181.0 << qint64{0} << qint64{0} << 0;
    QTest::newRow("a minute's first part") << 62 + 10.4 * 9.12 << 180.0 << qint64{10} << qint64{10} << 1;
    QTest::newRow("a minute's last part") << 62 + 10.6 * 9.12 << 180 + lane - 0.01 << qint64{10} << qint64{11} << 1;
    QTest::newRow("the next lane") << 62 + 9.7 * 9.12 << 180 + lane + 0.01 << qint64{9} << qint64{10} << 2;
    QTest::newRow("above the lanes, on the queue") << 500.0 << 179.9 << qint64{48} << qint64{48} << 0;
    QTest::newRow("the last lane") << 974.0 << 180 + 73 * lane - 0.01 << qint64{100} << qint64{100} << 73;
    QTest::newRow("below the last lane") << 500.0 << 180 + 73 * lane + 0.01 << qint64{48} << qint64{48} << 0;
    QTest::newRow("past the plot's right end") << 990.0 << 200.0 << qint64{100} << qint64{100} << 0;
}

void RunWindowTest::chartGeometryPicksMinutesAndLanes()
{
    QFETCH(qreal, x);
    QFETCH(qreal, y);
    QFETCH(qint64, minute);
    QFETCH(qint64, nearest);
    QFETCH(int, customer);
    TTimeChartGeometry::TMeasures measures;
    measures.width = 1000;
    measures.height = 800;
    measures.line = 16;
    measures.legend = 20;
    measures.labelColumn = 50;
    measures.endLabel = 40;
    measures.timeEnd = 100;
    measures.mostWaiting = 4;
    const TTimeChartGeometry geometry(measures);
    QCOMPARE(geometry.TimeX(0), 62.0);
    QCOMPARE(geometry.TimeX(100), 974.0);
    QCOMPARE(geometry.SellerLane(), QRectF(62, 74, 912, 14));
    QCOMPARE(geometry.QueueArea(), QRectF(62, 94, 912, 64));
    QCOMPARE(geometry.QueueY(4), 94.0);  // the longest queue at the top
    QCOMPARE(geometry.QueueY(0), 157.0);
    // A run where nobody waits keeps its base line there too.
    measures.mostWaiting = 0;
    QCOMPARE(TTimeChartGeometry(measures).QueueY(0), 157.0);
    QCOMPARE(geometry.MinuteAt(x), minute);
    QCOMPARE(geometry.NearestMinute(x), nearest);
    QCOMPARE(geometry.CustomerAt(QPointF(x, y)), customer);
}

void RunWindowTest::chartMapsTimeAndCustomers_data()
{
    QTest::addColumn<int>("customer");
    for (int customer : {1, 2, 40, 41, 72, 73})
        QTest::newRow(qPrintable(QString::number(customer))) << customer;
}

void RunWindowTest::chartMapsTimeAndCustomers()
{
    QFETCH(int, customer);
    TRunWindow *window = openHandWorkedRun("0");
    QVERIFY(window);
    const TTimeChart *chart = Part<TTimeChart>(window, "chart");

    // Time runs left to right along the plot, from 0 to a little past customer 73's start.
    const QRectF plot = chart->Geometry().SellerLane();
    QVERIFY(chart->Geometry().TimeEnd() > Start(73));
    QCOMPARE(chart->Geometry().TimeX(0), plot.left());
    QCOMPARE(chart->Geometry().TimeX(chart->Geometry().TimeEnd()), plot.right());
    const qreal minute = plot.width() / chart->Geometry().TimeEnd();
    QCOMPARE(chart->Geometry().TimeX(Arrival(customer)), plot.left() + Arrival(customer) * minute);
    QCOMPARE(chart->Geometry().TimeX(Start(customer) + Service(customer)) - chart->Geometry().TimeX(Start(customer)), Service(customer) * minute);

    // Lanes run top to bottom below the seller's lane and the step chart, each as high as
    // the next, the last inside the chart.
    const QRectF lane = chart->Geometry().Lane(customer), first = chart->Geometry().Lane(1);
    QVERIFY(first.top() >= chart->Geometry().QueueArea().bottom());
    QVERIFY(chart->Geometry().QueueArea().top() >= chart->Geometry().SellerLane().bottom());
    QCOMPARE(lane.top(), first.top() + (customer - 1) * first.height());
    QCOMPARE(lane.left(), plot.left());
    QVERIFY(chart->Geometry().Lane(CustomerCount).bottom() <= chart->height());
    QVERIFY(first.height() >= 3);
    for (qreal y : {lane.top() + 0.01, lane.center().y(), lane.bottom() - 0.01})
        QCOMPARE(chart->Geometry().CustomerAt(QPointF(lane.center().x(), y)), customer);
    QCOMPARE(chart->Geometry().CustomerAt(QPointF(plot.left() - 2, lane.center().y())), 0);  // among the labels
    QCOMPARE(chart->Geometry().CustomerAt(chart->Geometry().QueueArea().center()), 0);
    QCOMPARE(chart->Geometry().CustomerAt(QPointF(lane.center().x(), chart->Geometry().Lane(CustomerCount).bottom() + 1)), 0);

    // Hovering a customer's lane shows that customer's three explanations, as the main
    // window's fields give them for that customer.
    control("edt8")->setText(QString::number(customer));
    {
        const PinnedClock clock(HandWorkedClock());
        press();
    }
    // How moments are counted is said once, at the end, not under each of the three.
    const QString axis = QStringLiteral("Моменты отсчитываются от прихода покупателя 1.");
    const auto withoutAxis = [&axis](QString text) {
        if (text.endsWith(u'\n' + axis))
            text.chop(axis.size() + 1);
        return text;
    };
    // Nor is any line the fields' explanations share (customer 1's arrival, customer 73's
    // unfinished service): each is told where it first comes.
    QStringList told, parts;
    for (const char *field : {"edt6", "edt7", "edt9"}) {
        QStringList lines = withoutAxis(explanation(field)).split(u'\n');
        lines.removeIf([&told](const QString &line) { return told.contains(line); });
        told << lines;
        if (!lines.isEmpty())
            parts << lines.join(u'\n');
    }
    QHelpEvent hover(QEvent::ToolTip, lane.center().toPoint(), chart->mapToGlobal(lane.center().toPoint()));
    QApplication::sendEvent(const_cast<TTimeChart *>(chart), &hover);
    QCOMPARE(QToolTip::text(), (parts << axis).join(QStringLiteral("\n\n")));
    QCOMPARE(QToolTip::text().count(axis), 1);
    for (const QString &line : QToolTip::text().split(u'\n', Qt::SkipEmptyParts))
        QCOMPARE(QToolTip::text().count(line), 1);
    QToolTip::hideText();
}

void RunWindowTest::chartDrawsTheRunInThePalettesColours_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("the system's") << QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(230, 140, 40));
    QTest::newRow("dark") << dark;
    QPalette orange;  // a theme whose selection is orange, as the services are elsewhere
    orange.setColor(QPalette::Highlight, QColor(0xE9, 0x54, 0x20));
    QTest::newRow("orange selection") << orange;
}

void RunWindowTest::chartDrawsTheRunInThePalettesColours()
{
    QFETCH(QPalette, palette);
    const TSimulationResult result = HandWorkedRun();
    TTimeChart chart;
    chart.setPalette(palette);
    chart.resize(900, 700);
    chart.SetRun(std::make_shared<const TSimulationResult>(result), 0);
    const QImage image = chart.grab().toImage();
    const TChartColours colours = ChartColours(palette);
    const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text), bar = colours.service;
    // One colour for one thing: the services, the seller's idle time, the queue, the chosen
    // customer's band and the table's selection all differ, in hue where they have one.
    const QList<QColor> things = {colours.service, colours.idle, colours.queue, colours.mark,
                                  palette.color(QPalette::Highlight), base};
    for (qsizetype i = 0; i < things.size(); ++i)
        for (qsizetype j = i + 1; j < things.size(); ++j) {
            const QColor a = things[i], b = things[j];
            const int dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
            QVERIFY2(dr * dr + dg * dg + db * db >= 60 * 60, qPrintable(a.name() + u' ' + b.name()));
        }
    const int hues = std::abs(colours.service.hsvHue() - palette.color(QPalette::Highlight).hsvHue());
    QVERIFY(std::min(hues, 360 - hues) >= 45);
    // Halfway through a minute, clear of the grid lines at round minutes.
    const auto x = [&](qreal minute) { return chart.Geometry().TimeX(0) + (chart.Geometry().TimeX(1) - chart.Geometry().TimeX(0)) * minute; };

    // Customer 63: waits from 368 to 381, served from 381 to 387; nothing after that.
    const QRectF lane = chart.Geometry().Lane(63);
    QCOMPARE(Pixel(image, {x(383.5), lane.center().y()}), bar);
    QCOMPARE(Pixel(image, {x(374.5), chart.Geometry().WaitLineY(63)}), text);
    QCOMPARE(Pixel(image, {x(374.5), lane.top() + 1}), base);
    QCOMPARE(Pixel(image, {x(391.5), lane.center().y()}), base);
    // The seller serves customer 63; it stands idle, in the idle colour, from 255 to 264
    // between customers 41 (served 254 to 255) and 42 (from 264), and from 252 to 254.
    const QRectF seller = chart.Geometry().SellerLane();
    QCOMPARE(Pixel(image, {x(383.5), seller.center().y()}), bar);
    QCOMPARE(Pixel(image, {x(259.5), seller.center().y()}), colours.idle);
    QCOMPARE(Pixel(image, {x(254.5), seller.center().y()}), bar);
    QCOMPARE(Pixel(image, {x(264.5), seller.center().y()}), bar);
    QCOMPARE(Pixel(image, {x(253.5), seller.center().y()}), colours.idle);
    // Customer 73's service runs on from its start at 439, fading out at the right.
    QVERIFY(Pixel(image, {chart.Geometry().TimeX(439) + 1, chart.Geometry().Lane(73).center().y()}) != base);
    QVERIFY(Pixel(image, {chart.Geometry().TimeX(chart.Geometry().TimeEnd()) - 2, chart.Geometry().Lane(73).center().y()}) != bar);
    // The step chart: 3 waiting from 141 to 144 reach the top; 1 from 61 to 67 reaches a
    // third of the height; none while the seller stands idle.
    const QRectF queue = chart.Geometry().QueueArea();
    const qreal floor = queue.bottom() - 1, third = (queue.height() - 1) / 3;
    QVERIFY(Pixel(image, {x(142.5), queue.top() + 1}) != base);
    QVERIFY(Pixel(image, {x(63.5), floor - third + 2}) != base);
    QCOMPARE(Pixel(image, {x(63.5), floor - third - 2}), base);
    QCOMPARE(Pixel(image, {x(259.5), floor - 2}), base);
}

void RunWindowTest::chartExplainsTheRunInWords()
{
    TRunWindow *window = openHandWorkedRun("10");
    QVERIFY(window);
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(Part<TTimeChart>(window, "chart"));
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Временная диаграмма"));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Для каждого из 73 покупателей — ожидание в очереди от прихода до начала обслуживания и "
                            "само обслуживание; сверху — когда продавец обслуживал, когда был простой продавца и "
                            "сколько покупателей ждало в очереди.\n"
                            "Самая длинная очередь — 3 покупателя, с момента 141\u00A0мин до момента 144\u00A0мин.\n"
                            "Простой продавца — 25 раз, в сумме 81\u00A0мин; самый долгий — 9\u00A0мин перед покупателем 42."));
    // Customer 1's lane tells its arrival once, though its wait and the seller's idle time
    // both start from it.
    const QString first = Part<TTimeChart>(window, "chart")->CustomerExplanation(1);
    QCOMPARE(first.count(QStringLiteral("Покупатель 1 пришёл первым")), 1);
    QVERIFY(first.contains(QStringLiteral("Простоя продавца нет: 0\u00A0мин.")));

    // Services up to 2147483647 and a customer every minute, at reading 7: customers 2 to 73
    // have all come by minute 72 and wait until customer 1's service ends at 471715346. Its
    // minutes are grouped as the explanations group them.
    {
        const PinnedClock clock(FixedClock(7));
        control("edt1")->setText("2147483647");
        control("edt2")->setText("1");
        press();
    }
    QCOMPARE(chart->text(QAccessible::Description).section(u'\n', 1),
             QStringLiteral("Самая длинная очередь — 72 покупателя, с момента 72\u00A0мин до момента 471\u00A0715\u00A0346\u00A0мин.\n"
                            "Простоя продавца не было."));
}

std::unique_ptr<TTimeChart> RunWindowTest::chartOf(std::int32_t maxService, std::int32_t maxInterval,
                                                   std::uint32_t reading, std::int32_t customerNo)
{
    auto chart = std::make_unique<TTimeChart>();
    chart->resize(900, 700);
    chart->SetRun(std::make_shared<const TSimulationResult>(RunOn(maxService, maxInterval, reading)), customerNo);
    return chart;
}


void RunWindowTest::chartHasALegendAndTitledAxes()
{
    // The legend names each thing the chart draws in its own colour, the axes their units.
    const auto chart = chartOf(10, 10, HandWorkedReading, 10);
    const TChartColours colours = ChartColours(chart->palette());
    QStringList texts;
    QList<QColor> samples;
    const TChartLegend legend = chart->Legend();
    for (const TLegendEntry &entry : legend.Entries()) {
        texts << entry.text;
        samples << entry.colour;
    }
    QCOMPARE(texts, QStringList({"обслуживание", "ожидание в очереди", "простой продавца", "число ждущих в очереди",
                                 "выбранный покупатель"}));
    QCOMPARE(samples, QList<QColor>({colours.service, colours.text, colours.idle, colours.queue, colours.mark}));
    QCOMPARE(TTimeChart::TimeTitle(), QStringLiteral("время, мин"));
    // The legend and the time axis stand above the seller's lane, clear of each other.
    const QFontMetricsF metrics(chart->font());
    QVERIFY(legend.Height(metrics, chart->width() - 12) >= metrics.height());
    QVERIFY(chart->Geometry().SellerLane().top() >= legend.Height(metrics, chart->width() - 12) + 2 * metrics.height());

    // The hand-worked run's axis: round minutes to 450 (it ends at 460); its queue's scale
    // every customer up to the longest queue, 3.
    const QStringList labels = chart->TimeLabels();
    QVERIFY(labels.size() >= 5);
    QCOMPARE(labels.first(), QStringLiteral("0"));
    QCOMPARE(labels.last(), QStringLiteral("450"));
    QCOMPARE(chart->QueueScale(), (std::vector<std::int64_t>{0, 1, 2, 3}));

    // The growing queue's scale: a few round steps from 0 and its longest queue on top.
    const auto growing = chartOf(10, 4, GrowingQueueReading);
    const std::vector<std::int64_t> scale = growing->QueueScale();
    QVERIFY(scale.size() >= 3 && scale.size() <= 5);
    QCOMPARE(scale.front(), 0);
    QVERIFY(scale.back() > 30);
    QVERIFY(std::is_sorted(scale.begin(), scale.end()));
    for (std::size_t i = 1; i + 1 < scale.size(); ++i)
        QCOMPARE(scale[i] % (scale[1] - scale[0]), 0);

    // Very large times in words: services of up to 2^31 minutes, gaps of 1.
    const auto large = chartOf(2147483647, 1, HandWorkedReading);
    QVERIFY(large->Geometry().TimeEnd() > 10'000'000'000);
    const QStringList words = large->TimeLabels();
    QVERIFY(words.size() >= 3);
    QCOMPARE(words.first(), QStringLiteral("0"));
    const QRegularExpression milliards(QStringLiteral("^\\d{1,3}(,\\d{1,3})?\u00A0млрд$"));
    for (const QString &label : words.mid(1))
        QVERIFY2(milliards.match(label).hasMatch(), qPrintable(label));
}

void RunWindowTest::hoverSaysWhatIsThereAtAMoment_data()
{
    QTest::addColumn<bool>("seller");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("text");
    // The hand-worked run: customer 21 is served from 144 to 150 while 22, 23 and 24 wait;
    // customer 10 waits from 61 to 63, when 11 arrives to wait until 67;
    // nobody waits from 212 to 287, the seller idle from 255 to 264; customer 73 is served
    // from 439 on.
    QTest::newRow("seller serving") << true << 147
                                    << "В момент 147\u00A0мин продавец обслуживает покупателя 21: с момента 144\u00A0мин до момента 150\u00A0мин.";
    QTest::newRow("seller, the start of a service")
        << true << 150 << "В момент 150\u00A0мин продавец обслуживает покупателя 22: с момента 150\u00A0мин до момента 152\u00A0мин.";
    QTest::newRow("seller idle") << true << 259
                                 << "В момент 259\u00A0мин продавец простаивает: он закончил обслуживать покупателя 41 в момент "
                                    "255\u00A0мин, а покупатель 42 придёт в момент 264\u00A0мин.\n"
                                    "Простой перед покупателем 42: 264 − 255 = 9\u00A0мин.";
    QTest::newRow("seller idle from the minute a service ends")
        << true << 252
        << "В момент 252\u00A0мин продавец простаивает: он закончил обслуживать покупателя 40 в момент "
           "252\u00A0мин, а покупатель 41 придёт в момент 254\u00A0мин.\n"
           "Простой перед покупателем 41: 254 − 252 = 2\u00A0мин.";
    QTest::newRow("seller with customer 73") << true << 450
                                             << "В момент 450\u00A0мин продавец обслуживает покупателя 73: с момента 439\u00A0мин.\n"
                                                "Покупатель 73 — последний: момент конца его обслуживания модель не вычисляет.";
    QTest::newRow("three waiting") << false << 147
                                   << "В момент 147\u00A0мин в очереди 3 покупателя: покупатели 22–24.\n"
                                      "Число ждущих не меняется с момента 146\u00A0мин до момента 150\u00A0мин.";
    QTest::newRow("two waiting") << false << 151
                                 << "В момент 151\u00A0мин в очереди 2 покупателя: покупатели 23 и 24.\n"
                                    "Число ждущих не меняется с момента 150\u00A0мин до момента 152\u00A0мин.";
    QTest::newRow("one waiting") << false << 62
                                 << "В момент 62\u00A0мин в очереди 1 покупатель: покупатель 10.\n"
                                    "Число ждущих не меняется с момента 61\u00A0мин до момента 67\u00A0мин.";
    QTest::newRow("nobody waiting") << false << 259
                                    << "В момент 259\u00A0мин в очереди никого нет.\n"
                                       "Число ждущих не меняется с момента 212\u00A0мин до момента 287\u00A0мин.";
    QTest::newRow("nobody after the last start")
        << false << 450 << "В момент 450\u00A0мин в очереди никого нет.\n"
                  "Число ждущих не меняется с момента 439\u00A0мин и до конца прогона.";
}

void RunWindowTest::hoverSaysWhatIsThereAtAMoment()
{
    QFETCH(bool, seller);
    QFETCH(int, minute);
    QFETCH(QString, text);
    const auto shown = chartOf(10, 10, HandWorkedReading, 10);
    TTimeChart *chart = shown.get();
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // The pixel nearest the middle of the minute, in the middle of the seller's lane or the
    // queue's area.
    const QRectF band = seller ? chart->Geometry().SellerLane() : chart->Geometry().QueueArea();
    const QPoint at = QPointF((chart->Geometry().TimeX(minute) + chart->Geometry().TimeX(minute + 1)) / 2, band.center().y()).toPoint();
    QCOMPARE(chart->Geometry().MinuteAt(at.x()), minute);
    QCOMPARE(chart->HoverText(at).toUtf8(), text.toUtf8());
    // As the pointer resting there shows it.
    QHelpEvent hover(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &hover);
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
}

void RunWindowTest::linesKeepOneThicknessAtEveryScale_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels");
    QTest::newRow("100 %") << 1.0 << 1;
    QTest::newRow("125 %") << 1.25 << 1;
    QTest::newRow("150 %") << 1.5 << 2;
    QTest::newRow("175 %") << 1.75 << 2;
    QTest::newRow("200 %") << 2.0 << 2;
}

void RunWindowTest::linesKeepOneThicknessAtEveryScale()
{
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);
    const auto chart = chartOf(10, 10, HandWorkedReading);
    const QImage image = chart->Picture(QString(), ratio);
    QCOMPARE(image.size(), chart->size() * ratio);
    const QColor base = ChartColours(chart->palette()).background;
    // The run of pixels unlike the background through a device pixel, across or down.
    const auto thickness = [&](QPoint at, QPoint step) {
        int n = 0;
        for (QPoint p = at; image.pixelColor(p) != base; p += step)
            ++n;
        for (QPoint p = at - step; image.pixelColor(p) != base; p -= step)
            ++n;
        return n;
    };
    // The waits of customers 21 to 24, 63 and 69, measured down through their middles.
    for (int k : {21, 22, 23, 24, 63, 69}) {
        const qreal x = (chart->Geometry().TimeX(Arrival(k)) + chart->Geometry().TimeX(Start(k))) / 2;
        const QPoint at = (QPointF(x, chart->Geometry().WaitLineY(k)) * ratio + QPointF(0, 0.5)).toPoint();
        QVERIFY2(thickness(QPoint(at.x(), at.y()), {0, 1}) == pixels, qPrintable(QString::number(k)));
    }
    // The grid lines at round minutes, measured across through customer 1's empty lane.
    const qreal y = chart->Geometry().Lane(1).center().y() * ratio;
    for (int minute = 50; minute <= 450; minute += 50) {
        const int x = static_cast<int>(std::round(chart->Geometry().TimeX(minute) * ratio));
        QVERIFY2(thickness(QPoint(x, static_cast<int>(y)), {1, 0}) == pixels, qPrintable(QString::number(minute)));
    }
}

QUEUE_TEST_MAIN(RunWindowTest)

#include "RunWindowTest.moc"
