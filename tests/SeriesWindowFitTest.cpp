// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountEdit.h"
#include "FormFixture.h"
#include "QueueTestMain.h"
#include "SeriesChart.h"
#include "SeriesWindow.h"
#include "SeriesWindowSteps.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

QRect Frame(const QWidget &window)
{
    return window.windowHandle()->frameGeometry();
}

} // namespace

// The window «Серия прогонов» within the screen's area for windows, frame included, on the
// screen and at the scale factor the test command chooses: on every tab its fields and
// buttons whole and in view, its charts shrinking or scrolled to.
class SeriesWindowFitTest : public FormFixture
{
    Q_OBJECT

private slots:
    void frameLiesWithinTheArea();
    void everyTabsControlsShowWhole();
    void narrowWindowStacksItsCharts();
    void lowWindowScrollsItsPartsWhole();

private:
    // Opens the series window at bounds of 10 and 10, as a user does; waits for it to be
    // shown within the area, its frame known.
    TSeriesWindow *openSeriesWindow();
    QRect area() const { return form->screen()->availableGeometry(); }
};

TSeriesWindow *SeriesWindowFitTest::openSeriesWindow()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (framed && !QTest::qWaitFor([&] {
            return !window->windowHandle()->frameMargins().isNull() && area().contains(Frame(*window));
        }, 30000))
        return nullptr;
    return window;
}

void SeriesWindowFitTest::frameLiesWithinTheArea()
{
    TSeriesWindow *window = openSeriesWindow();
    QVERIFY(window);
    const QRect frame = Frame(*window);
    QVERIFY2(area().contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the area %5,%6 %7x%8")
                                                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                                    .arg(area().x()).arg(area().y()).arg(area().width()).arg(area().height())));
}

void SeriesWindowFitTest::everyTabsControlsShowWhole()
{
    TSeriesWindow *window = openSeriesWindow();
    QVERIFY(window);
    QVERIFY(RunSeriesIn(*window, "7", 100));
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTRY_VERIFY(tabs->currentWidget()->isVisible());
        QCoreApplication::processEvents();
        QList<QWidget *> parts;
        for (QPushButton *button : tabs->currentWidget()->findChildren<QPushButton *>())
            parts << button;
        for (QLineEdit *field : tabs->currentWidget()->findChildren<QLineEdit *>())
            parts << field;
        parts << window->findChild<QLineEdit *>("edtSeed");
        QVERIFY(parts.size() >= 3);
        for (QWidget *part : parts) {
            const QString name = tabs->tabText(i) + u' ' + part->objectName();
            const QRect place(part->mapTo(window, QPoint()), part->size());
            QVERIFY2(part->isVisible() && window->rect().contains(place), qPrintable(name));
            QVERIFY2(part->width() >= part->minimumSizeHint().width() && part->height() >= part->minimumSizeHint().height(),
                     qPrintable(name));
            // Not hidden under the edge of a scrolled area either.
            for (QWidget *up = part->parentWidget(); up && up != window; up = up->parentWidget()) {
                if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                    const QRect inView(scroll->viewport()->mapTo(window, QPoint()), scroll->viewport()->size());
                    QVERIFY2(inView.contains(place), qPrintable(name + QStringLiteral(" scrolled out of view")));
                }
            }
        }
        // Each chart is whole or reached by scrolling, never squeezed below its smallest.
        for (TSeriesChart *chart : tabs->currentWidget()->findChildren<TSeriesChart *>())
            QVERIFY2(chart->height() >= chart->minimumSizeHint().height() && chart->width() >= chart->minimumSizeHint().width(),
                     qPrintable(tabs->tabText(i) + u' ' + chart->objectName()));
        // Each table of figures as high as its rows: it has no scroll bar of its own.
        for (QTableWidget *table : tabs->currentWidget()->findChildren<QTableWidget *>())
            QVERIFY2(table->height() == table->maximumHeight(),
                     qPrintable(QStringLiteral("%1 %2: %3 high of %4").arg(tabs->tabText(i), table->objectName())
                                    .arg(table->height()).arg(table->maximumHeight())));
    }
}

void SeriesWindowFitTest::lowWindowScrollsItsPartsWhole()
{
    // As low as it stands in a page of 1600 x 1000 beside the main window's fields, with
    // long readings and tables: in each tab's scrolled part nothing overlaps what lies
    // above it, and no wrapped reading is cut; the part scrolls instead.
    TSeriesWindow *window = openSeriesWindow();
    QVERIFY(window);
    QVERIFY(RunSeriesIn(*window, "7", 100));
    window->findChild<TCountEdit *>("edtCurveSeries")->SetCount(10);
    window->findChild<TCountEdit *>("edtCurveResamples")->SetCount(199);
    QVERIFY(PressAndWait(*window, "btnCurve", &TSeriesWindow::curveShown));
    window->findChild<TCountEdit *>("edtCompareSeries")->SetCount(10);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    window->resize(1000, 560);
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTRY_VERIFY(tabs->currentWidget()->isVisible());
        QCoreApplication::processEvents();
        const QWidget *content = tabs->currentWidget()->findChild<QScrollArea *>()->widget();
        int bottom = 0;
        for (int k = 0; k < content->layout()->count(); ++k) {
            const QRect place = content->layout()->itemAt(k)->geometry();
            if (place.isEmpty())
                continue;
            QVERIFY2(place.top() >= bottom, qPrintable(QStringLiteral("%1: item %2 from y = %3, the one above it down to %4")
                                                           .arg(tabs->tabText(i)).arg(k).arg(place.top()).arg(bottom)));
            bottom = place.bottom() + 1;
        }
        for (const QLabel *reading : content->findChildren<QLabel *>())
            QVERIFY2(!reading->wordWrap() || reading->height() >= reading->heightForWidth(reading->width()),
                     qPrintable(tabs->tabText(i) + u' ' + reading->objectName()));
    }
}

void SeriesWindowFitTest::narrowWindowStacksItsCharts()
{
    // As narrow as a phone's page: the histograms one under the other, each at least its
    // smallest and as wide as the part; wide again, side by side.
    TSeriesWindow *window = openSeriesWindow();
    QVERIFY(window);
    auto *queue = window->findChild<TSeriesChart *>("chartQueueHistogram");
    auto *idle = window->findChild<TSeriesChart *>("chartIdleHistogram");
    const int both = queue->minimumSizeHint().width() + idle->minimumSizeHint().width();
    // (and as high as the area, as a phone's page is: placed beside the main window's fields,
    // the window may stand as low as its scrolled parts allow)
    window->resize(std::max(window->minimumSizeHint().width(), queue->minimumSizeHint().width() + 80),
                   area().height() - window->windowHandle()->frameMargins().top() - window->windowHandle()->frameMargins().bottom());
    QTRY_VERIFY(idle->y() > queue->y() + queue->minimumSizeHint().height() - 1);
    QVERIFY(queue->width() >= queue->minimumSizeHint().width() && idle->height() >= idle->minimumSizeHint().height());
    QCOMPARE(idle->x(), queue->x());
    // The dependence's long label for its top wraps there, whole: as high as its text needs.
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(window->findChild<QWidget *>("tabDependence"));
    auto *top = window->findChild<QLabel *>("lblTop");
    QTRY_VERIFY(top->isVisible());
    QVERIFY2(top->height() >= top->heightForWidth(top->width()),
             qPrintable(QStringLiteral("%1 high at %2 wide, needs %3").arg(top->height()).arg(top->width()).arg(top->heightForWidth(top->width()))));
    window->resize(std::min(area().width() - 20, both + 200), window->height());
    // Wide again, on one line where its row has room for that.
    const QLayout *row = window->findChild<QLayout *>("dependenceControls");
    const int text = top->fontMetrics().horizontalAdvance(top->text().remove(u'&'));
    const auto oneLine = [&] { return row->minimumSize().width() - top->minimumSizeHint().width() + text; };
    QTRY_VERIFY2(row->geometry().width() < oneLine() || top->height() < 2 * top->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 high in a row %2 wide").arg(top->height()).arg(row->geometry().width())));
    // Its field right after its text, not pushed to the row's end.
    const int gap = window->findChild<QWidget *>("edtTop")->x() - (top->x() + text);
    QVERIFY2(gap < 3 * top->fontMetrics().averageCharWidth(), qPrintable(QString::number(gap)));
    tabs->setCurrentWidget(window->findChild<QWidget *>("tabSeries"));
    QTRY_COMPARE(idle->y(), queue->y());
    QVERIFY(idle->x() > queue->x());
}

QUEUE_TEST_MAIN(SeriesWindowFitTest)

#include "SeriesWindowFitTest.moc"
