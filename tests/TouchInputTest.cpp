// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "TouchInput.h"
#include "QueueTestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>

#include <memory>

// A finger held on an output field opens its menu, with the items that lead to the run and
// series windows; a tap, a finger that moves and a mouse's press open none. Two fingers
// select nothing, where one finger's drag selects text.
class TouchInputTest : public FormFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heldFingerOpensTheFieldsMenu();
    void tapMoveAndMouseOpenNone();
    void twoFingersSelectNothing();

private:
    TTouchInput *touchInput = nullptr;
    std::unique_ptr<QPointingDevice> finger;  // the test's, not the toolkit's
};

void TouchInputTest::initTestCase()
{
    touchInput = new TTouchInput(qApp);
    qApp->installEventFilter(touchInput);
    finger.reset(QTest::createTouchDevice());
}

void TouchInputTest::heldFingerOpensTheFieldsMenu()
{
    press();
    QLineEdit *field = control("edt3");
    const QPoint at = field->rect().center();
    QTest::touchEvent(field, finger.get()).press(0, at, field);
    QVERIFY(touchInput->IsHolding());
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("Ход моделирования…"));
    QCOMPARE(menu->actions().value(1)->text(), QStringLiteral("Серия прогонов…"));
    // Lifting the finger leaves the menu open, none of its items chosen.
    QTest::touchEvent(field, finger.get()).release(0, at, field);
    QVERIFY(menu->isVisible());
    QVERIFY(!form->findChild<QWidget *>("RunWindow") || !form->findChild<QWidget *>("RunWindow")->isVisible());
    menu->close();
}

void TouchInputTest::tapMoveAndMouseOpenNone()
{
    QLineEdit *field = control("edt3");
    const QPoint at = field->rect().center();
    QTest::touchEvent(field, finger.get()).press(0, at, field);
    QTest::touchEvent(field, finger.get()).release(0, at, field);
    QVERIFY(!touchInput->IsHolding());
    QTest::touchEvent(field, finger.get()).press(0, at, field);
    QTest::touchEvent(field, finger.get()).move(0, at + QPoint(3 * QApplication::startDragDistance(), 0), field);
    QVERIFY(!touchInput->IsHolding());
    QTest::touchEvent(field, finger.get()).release(0, at + QPoint(3 * QApplication::startDragDistance(), 0), field);
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!touchInput->IsHolding());
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TouchInputTest::twoFingersSelectNothing()
{
    QLineEdit *field = control("edt1");
    field->setText(QStringLiteral("1234567890"));
    const QPoint left(4, field->height() / 2), right(field->width() - 4, field->height() / 2);
    // One finger dragged across the text selects it, as a mouse would.
    QTest::touchEvent(field, finger.get()).press(0, left, field);
    QTest::touchEvent(field, finger.get()).move(0, right, field);
    QTest::touchEvent(field, finger.get()).release(0, right, field);
    QVERIFY(!field->selectedText().isEmpty());
    field->deselect();
    // Two put down and moved apart pinch the page: nothing is selected, nothing held.
    QTest::touchEvent(field, finger.get()).press(0, left + QPoint(20, 0), field).press(1, right - QPoint(20, 0), field);
    QVERIFY(touchInput->HasFingers());
    QTest::touchEvent(field, finger.get()).move(0, left, field).move(1, right, field);
    QVERIFY(!touchInput->IsHolding());
    QTest::touchEvent(field, finger.get()).release(0, left, field).release(1, right, field);
    QVERIFY(!touchInput->HasFingers());
    QCOMPARE(field->selectedText(), QString());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QUEUE_TEST_MAIN(TouchInputTest)

#include "TouchInputTest.moc"
