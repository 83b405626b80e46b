// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "PinnedClock.h"
#include "QueueTestMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>

#include <cstdint>
#include <functional>

// The fields' tooltips as the mouse brings them up: a tooltip on screen follows its field's
// explanation at once, and it stands where it hides none of the controls a user reaches for
// next, within the screen.
class TooltipTest : public FormFixture
{
    Q_OBJECT

private slots:
    void shownTipFollowsTyping();
    void shownTipFollowsARunFromTheKeyboard();
    void tipsLeaveTheirNeighboursFree_data();
    void tipsLeaveTheirNeighboursFree();
    void tipsStayOnScreenOffTheirFields_data();
    void tipsStayOnScreenOffTheirFields();

private:
    // Rests the mouse on the field until its tooltip shows; the tooltip's window, or null.
    QLabel *hover(QWidget *field);
    // With the field's tooltip on screen, makes the change, which must give the field a new
    // explanation; the tooltip must show it before anything else happens, in the same place.
    void checkTipFollows(const char *name, const std::function<void()> &change);
    // Types bounds and a customer number and runs the model, so that every field explains.
    void explainEveryField();
};

namespace {

// The toolkit's tooltip window, found as a user's tool would find it; null when none shows.
QLabel *ShownTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

QRect GlobalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString Describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

const char *const Fields[] = {"edt1", "edt2", "edt8", "edt3", "edt4", "edt6", "edt7", "edt9"};

} // namespace

QLabel *TooltipTest::hover(QWidget *field)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !ShownTip(); }))
        return nullptr;
    // Near the field's left end, where a tooltip at the mouse would hide most; two moves,
    // so that the mouse moves even where the last test left it.
    QTest::mouseMove(field, QPoint(1, 1));
    QTest::mouseMove(field, QPoint(8, field->height() / 2));
    QLabel *tip = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        tip = ShownTip();
        return tip && tip->text() == field->toolTip();
    });
    return shown ? tip : nullptr;
}

void TooltipTest::checkTipFollows(const char *name, const std::function<void()> &change)
{
    QLineEdit *field = control(name);
    const QLabel *tip = hover(field);
    QVERIFY2(tip, "the field's tooltip did not show");
    const QString before = tip->text();
    const QRect place = tip->frameGeometry();

    change();
    QVERIFY2(field->toolTip() != before, "the change left the explanation as it was");
    tip = ShownTip();
    QVERIFY2(tip, "the tooltip went away");
    QCOMPARE(tip->text(), field->toolTip());
    QCOMPARE(QToolTip::text(), field->toolTip());
    // Above its field it grows upwards, from where it stood.
    QCOMPARE(tip->frameGeometry().bottom(), place.bottom());
}

void TooltipTest::explainEveryField()
{
    PinnedClock pinned{HandWorkedClock()};
    control("edt1")->setText("6");
    control("edt2")->setText("5");
    control("edt8")->setText("10");
    press();
    QVERIFY(!control("edt9")->toolTip().isEmpty());
}

void TooltipTest::shownTipFollowsTyping()
{
    QLineEdit *field = control("edt1");
    field->setText("7");
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    checkTipFollows("edt1", [&] { QTest::keyClick(field, Qt::Key_5); });
    QCOMPARE(field->text(), QStringLiteral("75"));
}

void TooltipTest::shownTipFollowsARunFromTheKeyboard()
{
    // Services up to 10 minutes, a customer every minute: reading 0 makes an average wait
    // of 161 minutes, reading 1 one of 134, so the second press changes the field.
    std::uint32_t reading = 0;
    PinnedClock pinned{[&reading] { return reading; }};
    control("edt1")->setText("10");
    control("edt2")->setText("1");
    press();
    auto *button = control<QPushButton>("Button1");
    QTRY_VERIFY(button->hasFocus());
    reading = 1;
    checkTipFollows("edt3", [&] { QTest::keyClick(button, Qt::Key_Space); });
}

void TooltipTest::tipsLeaveTheirNeighboursFree_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("neighbours");  // what its tooltip must leave free

    // Its own label, the fields and the button beside it and below it.
    QTest::newRow("edt1") << "edt1" << QStringList{"lbl1", "edt2", "lbl3", "edt8", "Button1"};
    QTest::newRow("edt2") << "edt2" << QStringList{"lbl2", "edt1", "Button1", "lbl7", "edt3"};
    QTest::newRow("edt8") << "edt8" << QStringList{"lbl3", "Button1", "edt1", "lbl4", "edt6", "lbl7", "edt3"};
    QTest::newRow("edt3") << "edt3" << QStringList{"lbl7", "edt4", "lbl8", "edt2", "Button1"};
    QTest::newRow("edt4") << "edt4" << QStringList{"lbl8", "edt3", "lbl7", "Button1"};
    QTest::newRow("edt6") << "edt6" << QStringList{"lbl4", "edt7", "lbl5", "lbl6", "edt9", "edt8"};
    QTest::newRow("edt7") << "edt7" << QStringList{"lbl5", "edt6", "lbl4", "lbl6", "edt9", "Button1"};
    QTest::newRow("edt9") << "edt9" << QStringList{"lbl6", "edt6", "edt7"};
}

void TooltipTest::tipsLeaveTheirNeighboursFree()
{
    QFETCH(QString, field);
    QFETCH(QStringList, neighbours);

    explainEveryField();
    const QLabel *tip = hover(control(field.toLatin1()));
    QVERIFY2(tip, "the field's tooltip did not show");
    const QRect place = tip->frameGeometry();
    for (const QString &name : neighbours) {
        const QWidget *neighbour = control<QWidget>(name.toLatin1());
        QVERIFY2(neighbour, qPrintable(name));
        QVERIFY2(!place.intersects(GlobalRect(neighbour)),
                 qPrintable(QStringLiteral("the tooltip at %1 hides %2 at %3")
                                .arg(Describe(place), name, Describe(GlobalRect(neighbour)))));
    }
}

void TooltipTest::tipsStayOnScreenOffTheirFields_data()
{
    QTest::addColumn<QString>("field");
    for (const char *field : Fields)
        QTest::newRow(field) << field;
}

void TooltipTest::tipsStayOnScreenOffTheirFields()
{
    QFETCH(QString, field);

    explainEveryField();
    QLineEdit *edit = control(field.toLatin1());
    // Where the window is smaller than its controls, the whole field is scrolled into view.
    const QRect inForm = edit->geometry();
    form->findChild<QScrollArea *>()->ensureVisible(inForm.center().x(), inForm.center().y(),
                                                    inForm.width() / 2 + 2, inForm.height() / 2 + 2);
    const QLabel *tip = hover(edit);
    QVERIFY2(tip, "the field's tooltip did not show");
    const QRect place = tip->frameGeometry(), area = edit->screen()->availableGeometry();
    QVERIFY2(area.contains(place), qPrintable(Describe(place) + " is not within " + Describe(area)));
    QVERIFY2(!place.intersects(GlobalRect(edit)),
             qPrintable(Describe(place) + " hides the field at " + Describe(GlobalRect(edit))));
}

QUEUE_TEST_MAIN(TooltipTest)

#include "TooltipTest.moc"
