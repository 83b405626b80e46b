// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "QueueTestMain.h"

#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {

// Where the window stands on each screen the test command gives it, frame included.
const struct {
    QSize screen;
    QRect frame;
    bool horizontalBar, verticalBar;
} Expected[] = {
    {{1600, 1000}, {180, 194, 1291, 593}, false, false},  // as designed
    {{1366, 768}, {75, 175, 1291, 593}, false, false},    // moved left and up, as large
    {{1024, 600}, {0, 7, 1024, 593}, true, false},        // as wide as the screen
    {{800, 400}, {0, 0, 800, 400}, true, true},           // as large as the screen
};

} // namespace

// The window within the screen's area for windows, on a screen of the size the test command
// chooses: at its designed place and outer size where they fit, moved and made smaller only
// as far as it must, its controls in their places and the scroll bars reaching them all.
class ScreenFitTest : public FormFixture
{
    Q_OBJECT

private slots:
    void frameLiesWithinTheScreen();
    void scrollBarsReachEveryControl();
    void sizeTheUserChoseStays();
};

void ScreenFitTest::frameLiesWithinTheScreen()
{
    const QRect available = form->screen()->availableGeometry();
    const auto expected = std::find_if(std::begin(Expected), std::end(Expected),
                                       [&](const auto &e) { return e.screen == available.size(); });
    QVERIFY2(expected != std::end(Expected), "no expected place for this screen");
    QCOMPARE(form->frameGeometry(), expected->frame);
    QVERIFY(available.contains(form->frameGeometry()));

    auto *area = form->findChild<QScrollArea *>();
    QCOMPARE(area->horizontalScrollBar()->isVisible(), expected->horizontalBar);
    QCOMPARE(area->verticalScrollBar()->isVisible(), expected->verticalBar);
}

void ScreenFitTest::scrollBarsReachEveryControl()
{
    auto *area = form->findChild<QScrollArea *>();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // Scrolled to the far end, the rightmost field shows from its left to its right edge,
    // the lowest from its top to its bottom, and every control keeps its place.
    const QRect viewport = area->viewport()->rect();
    const auto shown = [&](const char *name) {
        QLineEdit *field = control(name);
        return QRect(field->mapTo(area->viewport(), QPoint()), field->size());
    };
    const QRect edt3 = shown("edt3"), edt9 = shown("edt9");
    QVERIFY(edt3.left() >= viewport.left() && edt3.right() <= viewport.right());
    QVERIFY(edt9.top() >= viewport.top() && edt9.bottom() <= viewport.bottom());
    QCOMPARE(control("edt3")->geometry(), QRect(1080, 136, 177, 21));
    QCOMPARE(control("edt9")->geometry(), QRect(424, 392, 289, 21));
}

void ScreenFitTest::sizeTheUserChoseStays()
{
    const QSize chosen(700, 300);
    form->resize(chosen);
    form->hide();
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(form->size(), chosen);
}

QUEUE_TEST_MAIN(ScreenFitTest)

#include "ScreenFitTest.moc"
