// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContextMenu.h"
#include "QueueTestMain.h"
#include "RunWindow.h"
#include "RunWindowFixture.h"
#include "SeriesWindow.h"
#include "TimeChart.h"
#include "TimeChartGeometry.h"
#include "WithinArea.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The screens the test command gives the window, each at every scale factor; where the
// table must show every column at once (beside a chart of two fifths of the width, a screen
// 1600 pixels wide at 100 %). Elsewhere it shows them all if the fonts leave room beside a
// chart that keeps two fifths of the width, and otherwise takes the width the chart can
// give up and scrolls.
const struct {
    QSize screen;
    qreal factor;
    bool everyColumn;
} Cases[] = {
    {{1366, 768}, 1.00, false},  {{1366, 768}, 1.25, false},  {{1366, 768}, 1.50, false},
    {{1366, 768}, 1.75, false},  {{1366, 768}, 2.00, false},  {{1600, 1000}, 1.00, true},
    {{1600, 1000}, 1.25, false}, {{1600, 1000}, 1.50, false}, {{1600, 1000}, 1.75, false},
    {{1600, 1000}, 2.00, false}, {{1920, 1080}, 1.00, true},
};

// This screen's case: its size in screen pixels is its size in logical ones times the
// factor, to within the rounding of the logical size.
const auto *KnownCase(const QWidget &window)
{
    const qreal factor = window.devicePixelRatioF();
    const QSizeF pixels = QSizeF(window.screen()->size()) * factor;
    return std::find_if(std::begin(Cases), std::end(Cases), [&](const auto &c) {
        return qFuzzyCompare(c.factor, factor) && std::abs(pixels.width() - c.screen.width()) < factor
               && std::abs(pixels.height() - c.screen.height()) < factor;
    });
}

// The window's frame as the window system has it: a widget learns of it later.
QRect Frame(const QWidget &window)
{
    return window.windowHandle()->frameGeometry();
}

} // namespace

// The window of the whole run within the screen's area for windows, frame included, on the
// screen and at the scale factor the test command chooses (QT_SCALE_FACTOR): its buttons and
// sums reachable, its table's every column shown where there is room, and a main window that
// fills the screen left partly in view.
class RunWindowFitTest : public RunWindowFixture
{
    Q_OBJECT

private slots:
    void frameLiesWithinTheArea();
    void buttonsAndSumsShowWhole();
    void tableShowsEveryColumnWhereThereIsRoom();
    void mainWindowFillingTheScreenStaysInView();
    void bothWindowsLeaveTheMainWindowUsable();

private:
    // Runs and opens the run window from edt3's menu, as a user does; waits for it to be
    // shown within the area, its frame known.
    TRunWindow *openFramedRunWindow();
    QRect area() const { return form->screen()->availableGeometry(); }
};

TRunWindow *RunWindowFitTest::openFramedRunWindow()
{
    control("edt1")->setText("6");
    control("edt2")->setText("5");
    control("edt8")->setText("10");
    press();
    TRunWindow *window = openRunWindow();
    if (!window)
        return nullptr;
    // A window manager frames the window after it is mapped; it is fitted again then. The
    // headless platform has none, and frames nothing.
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (framed && !QTest::qWaitFor([&] {
            return !window->windowHandle()->frameMargins().isNull() && area().contains(Frame(*window));
        }, 30000))
        return nullptr;
    return window;
}

void RunWindowFitTest::frameLiesWithinTheArea()
{
    const auto known = KnownCase(*form);
    QVERIFY2(known != std::end(Cases), "no case for this screen and scale factor");

    TRunWindow *window = openFramedRunWindow();
    QVERIFY(window);
    const QRect frame = Frame(*window);
    QVERIFY2(area().contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside the area %5x%6")
                                                    .arg(frame.x()).arg(frame.y()).arg(frame.width())
                                                    .arg(frame.height()).arg(area().width()).arg(area().height())));
    // Clear of the main window's input fields and button wherever a side of them has room
    // for the window at its usable size (its picture and the chart's top side by side), and
    // then at least that size; elsewhere no smaller than it must be: the whole width of the
    // area where the form file's size is wider, and the whole height where it is higher.
    const QMargins margins = window->windowHandle()->frameMargins();
    // (at the width it is made for: its designed width within the area)
    const QSize usable = window->UsableSize(std::min(area().width() - margins.left() - margins.right(), 1440)).grownBy(margins);
    QRect controls;
    for (const char *name : {"edt1", "edt2", "edt8", "Button1"})
        controls |= QRect(control<QWidget>(name)->mapToGlobal(QPoint()), control<QWidget>(name)->size());
    const QRect a = area();
    const bool room = (a.right() - controls.right() >= usable.width() || controls.left() - a.left() >= usable.width()
                       || a.bottom() - controls.bottom() >= usable.height() || controls.top() - a.top() >= usable.height());
    if (room) {
        QVERIFY2(!frame.intersects(controls), "the window covers the main window's fields");
        QVERIFY2(frame.width() >= usable.width() - 1 && frame.height() >= usable.height() - 1,
                 qPrintable(QStringLiteral("frame %1x%2, usable %3x%4").arg(frame.width()).arg(frame.height()).arg(usable.width()).arg(usable.height())));
        return;
    }
    // Where no side has room: as wide as the area allows up to its designed width (to within
    // the pixel the toolkit rounds a window to, and the pixel less the area is taken at a
    // scale factor such as 150 %, lest the window come out wider than the screen), and a
    // strip of the main window, as deep as its first row of fields, left in view to be
    // clicked, wherever the window's smallest size leaves room for one.
    QVERIFY(frame.width() >= std::min(area().width(), 1440 + margins.left() + margins.right()) - 2);
    const QSize lowest = window->minimumSizeHint().grownBy(margins);
    if (a.height() - MainWindowStrip < lowest.height() && a.width() - MainWindowStrip < lowest.width())
        return;
    QRect strip;
    for (const QRect &part : QRegion(Frame(*form) & a) - frame)
        if (part.width() * part.height() > strip.width() * strip.height())
            strip = part;
    QVERIFY2(std::min(strip.width(), strip.height()) >= MainWindowStrip - 1, "the main window is hidden");
}

void RunWindowFitTest::buttonsAndSumsShowWhole()
{
    TRunWindow *window = openFramedRunWindow();
    QVERIFY(window);
    QList<QWidget *> parts;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        parts << button;
    for (QLineEdit *sum : window->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(sum->parentWidget()))
            parts << sum;
    // The player's slider, its moment in minutes and its speed.
    parts << window->findChild<QSlider *>() << window->findChild<QAbstractSpinBox *>() << window->findChild<QToolButton *>();
    QCOMPARE(parts.size(), 18);  // with the seed, «Прогон по зерну…», «Ссылка на этот прогон» and «Сохранить отчёт…»
    for (QWidget *part : parts) {
        const QRect shown(part->mapTo(window, QPoint()), part->size());
        QVERIFY2(part->isVisible() && window->rect().contains(shown), qPrintable(part->objectName()));
        QVERIFY2(part->width() >= part->minimumSizeHint().width(), qPrintable(part->objectName()));
        // and inside the screen's area, on the screen.
        QVERIFY(area().contains(QRect(part->mapToGlobal(QPoint()), part->size())));
    }
    // The chart is reached by scrolling its area where the window is too low for its lanes.
    auto *chartArea = window->findChild<QScrollArea *>("chartArea");
    QVERIFY(chartArea);
    // Its words wrap, so the height it needs depends on the width it has.
    const QWidget *panel = chartArea->widget();
    int needed = panel->minimumSizeHint().height();
    if (panel->hasHeightForWidth())
        needed = std::max(needed, panel->heightForWidth(chartArea->viewport()->width()));
    QCOMPARE(chartArea->verticalScrollBar()->isVisible(), chartArea->viewport()->height() < needed);
}

void RunWindowFitTest::tableShowsEveryColumnWhereThereIsRoom()
{
    const auto known = KnownCase(*form);
    QVERIFY(known != std::end(Cases));
    TRunWindow *window = openFramedRunWindow();
    QVERIFY(window);
    auto *table = window->findChild<QTableView *>("table");
    auto *chartArea = window->findChild<QScrollArea *>("chartArea");
    const int last = table->model()->columnCount() - 1;
    const auto lastShown = [&] {
        return table->columnViewportPosition(last) + table->columnWidth(last) <= table->viewport()->width();
    };
    QCOMPARE(table->horizontalScrollBar()->isVisible(), !lastShown());
    if (known->everyColumn)
        QVERIFY(lastShown());
    if (!lastShown()) {
        // The chart keeps two fifths of the width, or its narrowest where that is more.
        // (the chart's side: the chart, and the picture above or beside it)
        const auto *stage = window->findChild<QWidget *>("stage");
        const int shared = table->width() + stage->width();
        QVERIFY(stage->width() >= std::max(shared * 2 / 5, chartArea->minimumWidth()) - 1);
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        QVERIFY(lastShown());
    }
}

void RunWindowFitTest::mainWindowFillingTheScreenStaysInView()
{
    // Maximised: the frame covers the area, to within the logical pixel the toolkit rounds a
    // window to.
    form->showMaximized();
    QTRY_VERIFY(form->isMaximized() && Frame(*form).adjusted(-1, -1, 1, 1).contains(area()));
    TRunWindow *window = openFramedRunWindow();
    QVERIFY(window);
    QVERIFY(area().contains(Frame(*window)));
    // A strip of it as deep as its first row of fields, the largest part left in view.
    QRect strip;
    for (const QRect &part : QRegion(Frame(*form) & area()) - Frame(*window))
        if (part.width() * part.height() > strip.width() * strip.height())
            strip = part;
    QVERIFY2(std::min(strip.width(), strip.height()) >= 96, "the main window is hidden");
    // A click there reaches the main window.
    const QPoint there = strip.center();
    QCOMPARE(QApplication::widgetAt(there) ? QApplication::widgetAt(there)->window() : nullptr, form.get());
}

void RunWindowFitTest::bothWindowsLeaveTheMainWindowUsable()
{
    TRunWindow *run = openFramedRunWindow();
    QVERIFY(run);
    QVERIFY(ChooseContextMenuEntry(control("edt3"), 1));
    auto *series = form->findChild<TSeriesWindow *>();
    QVERIFY(series && QTest::qWaitForWindowExposed(series));
    const bool framed = QGuiApplication::platformName() != QLatin1String("offscreen");
    QVERIFY(!framed || QTest::qWaitFor([&] { return !series->windowHandle()->frameMargins().isNull() && area().contains(Frame(*series)); }, 30000));
    const auto onScreen = [&](std::initializer_list<const char *> names) {
        QRect shown;
        for (const char *name : names)
            shown |= QRect(control<QWidget>(name)->mapToGlobal(QPoint()), control<QWidget>(name)->size());
        return shown & Frame(*form);
    };
    const QRect inputs = onScreen({"edt1", "edt2", "edt8", "Button1"});
    const QRect fields = onScreen({"edt1", "edt2", "edt8", "Button1", "edt3", "edt4", "edt6", "edt7", "edt9"});
    const QRect a = area();
    // Whether a side of `keep` has room for a window of this size, a pixel apart.
    const auto room = [&](const QRect &keep, const QSize &size) {
        return a.right() - keep.right() - 1 >= size.width() || keep.left() - a.left() - 1 >= size.width()
               || a.bottom() - keep.bottom() - 1 >= size.height() || keep.top() - a.top() - 1 >= size.height();
    };
    for (QWidget *window : std::initializer_list<QWidget *>{run, series}) {
        const QRect frame = Frame(*window);
        // The run window's least is where its picture and the chart's top show together.
        const QMargins margins = window->windowHandle()->frameMargins();
        const QSize least = (window == run ? run->UsableSize(std::min(a.width() - margins.left() - margins.right(), 1440))
                                           : window->minimumSizeHint())
                                .grownBy(margins);
        const QString name = window->windowTitle();
        QVERIFY2(a.contains(frame), qPrintable(name));
        // The inputs and the button stay usable wherever a side of them has room for the
        // window at its least size; the output fields too wherever a side of all has room.
        if (room(inputs, least))
            QVERIFY2(!frame.intersects(inputs), qPrintable(name + QStringLiteral(" covers the input fields")));
        if (room(fields, least))
            QVERIFY2(!frame.intersects(fields), qPrintable(name + QStringLiteral(" covers the output fields")));
    }
    // The run window shows the shop and the top of the chart (the seller and the queue)
    // together, unscrolled, wherever it has the height for them beside each other.
    auto *sceneArea = run->findChild<QScrollArea *>("sceneArea");
    auto *chartArea = run->findChild<QScrollArea *>("chartArea");
    auto *picture = run->findChild<QWidget *>("picture");
    auto *chart = run->findChild<TTimeChart *>("chart");
    QVERIFY(sceneArea && chartArea && picture && chart);
    if (run->height() >= run->UsableSize(run->width()).height() && run->width() >= run->UsableSize(run->width()).width()) {
        const QRect pictureShown(picture->mapTo(sceneArea->viewport(), QPoint()), picture->size());
        QVERIFY2(sceneArea->viewport()->rect().contains(pictureShown), "the picture is scrolled out of view");
        const int queueBottom = qCeil(chart->Geometry().QueueArea().bottom());
        QVERIFY2(chartArea->viewport()->height() >= queueBottom,
                 qPrintable(QStringLiteral("the chart shows %1 of the %2 pixels down to the queue, in a window %3 high (usable %4)")
                                .arg(chartArea->viewport()->height()).arg(queueBottom).arg(run->height()).arg(run->UsableSize(run->width()).height())));
    }
    // The series window leaves the picture and the chart in view wherever the screen has
    // room for both windows beside the inputs and the button.
    const QSize seriesLeast = series->minimumSizeHint().grownBy(series->windowHandle()->frameMargins());
    const QRect kept = run->KeptInView();
    // (room: a part of the screen beside the inputs and the button, clear of the picture and
    // the chart, as large as the series window's least size)
    bool roomForBoth = false;
    for (QRect side : {QRect(QPoint(inputs.right() + 2, a.top()), a.bottomRight()), QRect(QPoint(a.left(), inputs.bottom() + 2), a.bottomRight()),
                       QRect(a.topLeft(), QPoint(inputs.left() - 2, a.bottom())), QRect(a.topLeft(), QPoint(a.right(), inputs.top() - 2))}) {
        const int far = 1 << 20;
        for (const QRect &clear : {QRect(QPoint(-far, -far), QPoint(kept.left() - 1, far)), QRect(QPoint(kept.right() + 1, -far), QPoint(far, far)),
                                   QRect(QPoint(-far, -far), QPoint(far, kept.top() - 1)), QRect(QPoint(-far, kept.bottom() + 1), QPoint(far, far))}) {
            const QRect part = side & clear;
            roomForBoth = roomForBoth || (part.width() >= seriesLeast.width() && part.height() >= seriesLeast.height());
        }
    }
    if (roomForBoth)
        QVERIFY2(!Frame(*series).intersects(kept),
                 qPrintable(QStringLiteral("the series window, at least %1x%2, covers the run window's picture and chart")
                                .arg(seriesLeast.width()).arg(seriesLeast.height())));
}

QUEUE_TEST_MAIN(RunWindowFitTest)

#include "RunWindowFitTest.moc"
