// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "NestedLoop.h"
#include "QueueTestMain.h"
#include "RunWindow.h"
#include "RunWindowFixture.h"
#include "SeriesWindow.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

// Every menu of the three windows opens without an event loop of its own: the page has
// none to wait in, and a menu that waits there freezes it for good.
class PopupMenusTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void everyWidgetsMenuReturnsAtOnce();
    void speedMenuOpensUnderItsButtonAndChooses();
    void scrollBarMenuScrolls();
    void spinBoxMenuSteps();

private:
    // Runs and opens both of our windows from edt3's menu, as a user does.
    void openBothWindows();
    QList<QWidget *> ourWindows() const;
};

void PopupMenusTest::openBothWindows()
{
    control("edt1")->setText("6");
    control("edt2")->setText("5");
    press();
    QVERIFY(openRunWindow());
    QVERIFY(ChooseContextMenuEntry(control("edt3"), 1));
    QVERIFY(form->findChild<TRunWindow *>() && form->findChild<TSeriesWindow *>());
}

QList<QWidget *> PopupMenusTest::ourWindows() const
{
    return {form.get(), form->findChild<TRunWindow *>(), form->findChild<TSeriesWindow *>()};
}

void PopupMenusTest::everyWidgetsMenuReturnsAtOnce()
{
    openBothWindows();
    int menus = 0;
    for (QWidget *window : ourWindows()) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            if (qobject_cast<QMenu *>(widget))
                continue;
            const QPoint place = widget->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, place, widget->mapToGlobal(place));
            const bool nested = WaitsInNestedLoop([&] { QApplication::sendEvent(widget, &click); });
            QVERIFY2(!nested, qPrintable(QStringLiteral("%1 (%2) waits in its menu's event loop")
                                             .arg(widget->objectName(), widget->metaObject()->className())));
            if (QWidget *popup = QApplication::activePopupWidget()) {
                ++menus;
                popup->close();
            }
        }
    }
    // The fields' menus, the scroll bars' and the spin box's at least.
    QVERIFY2(menus >= 8, qPrintable(QString::number(menus)));
}

void PopupMenusTest::speedMenuOpensUnderItsButtonAndChooses()
{
    openBothWindows();
    auto *window = form->findChild<TRunWindow *>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *speed = window->findChild<QToolButton *>("btnSpeed");
    QVERIFY(speed);
    QVERIFY(!WaitsInNestedLoop([&] { QTest::mouseClick(speed, Qt::LeftButton); }));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Under the button (or above it, where the screen ends below), across from it.
    QTRY_VERIFY(menu->isVisible());
    const QRect button(speed->mapToGlobal(QPoint()), speed->size());
    QVERIFY(menu->geometry().left() <= button.right() && menu->geometry().right() >= button.left());
    QVERIFY(menu->geometry().top() >= speed->mapToGlobal(QPoint(0, speed->height())).y() - 1
            || menu->geometry().bottom() <= speed->mapToGlobal(QPoint()).y() + 1);
    menu->actions().value(0)->trigger();
    menu->close();
    QCOMPARE(speed->text(), QStringLiteral("1\u00A0мин/с"));
    QCOMPARE(window->Player().Speed(), 1);
}

void PopupMenusTest::scrollBarMenuScrolls()
{
    openBothWindows();
    auto *window = form->findChild<TRunWindow *>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *table = window->findChild<QAbstractScrollArea *>("table");
    QScrollBar *bar = table->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->minimum());
    QVERIFY(!WaitsInNestedLoop([&] { QApplication::sendEvent(bar, std::make_unique<QContextMenuEvent>(
                                                                       QContextMenuEvent::Mouse, QPoint(), QPoint()).get()); }));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Its items in the toolkit's Russian, in the toolkit's order; «Вниз» (Bottom) scrolls
    // to the end, «Прокрутить здесь» (Scroll here) near the bar's end to near the end.
    QStringList entries = ContextMenuEntries(bar);
    QCOMPARE(entries.size(), 7);
    QVERIFY(ChooseContextMenuEntry(bar, 2 + 1));  // Bottom, past the first separator
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(ChooseContextMenuEntry(bar, 1 + 1));  // Top
    QCOMPARE(bar->value(), bar->minimum());
    QMenu *menu = nullptr;
    {
        const QPoint nearEnd(bar->width() / 2, bar->height() - bar->width() - 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, nearEnd, bar->mapToGlobal(nearEnd));
        QApplication::sendEvent(bar, &click);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QVERIFY(menu);
    menu->actions().value(0)->trigger();
    menu->close();
    QVERIFY2(bar->value() > bar->maximum() * 3 / 4, qPrintable(QString::number(bar->value())));
}

void PopupMenusTest::spinBoxMenuSteps()
{
    openBothWindows();
    auto *window = form->findChild<TRunWindow *>();
    auto *minutes = window->findChild<QSpinBox *>("spnMoment");
    QVERIFY(minutes);
    minutes->setValue(0);
    QVERIFY(!WaitsInNestedLoop([&] { QApplication::sendEvent(minutes, std::make_unique<QContextMenuEvent>(
                                                                           QContextMenuEvent::Mouse, QPoint(), QPoint()).get()); }));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QMenu *menu = OpenContextMenu(minutes);
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // The last two are the steps: down is offered only above the least value.
    QAction *up = actions.at(actions.size() - 2), *down = actions.last();
    QVERIFY(up->isEnabled() && !down->isEnabled());
    up->trigger();
    menu->close();
    QCOMPARE(minutes->value(), 1);
    QCOMPARE(window->Player().Moment(), 1);
}

QUEUE_TEST_MAIN(PopupMenusTest)

#include "PopupMenusTest.moc"
