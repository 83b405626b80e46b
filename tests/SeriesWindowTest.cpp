// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxis.h"
#include "ContextMenu.h"
#include "CountEdit.h"
#include "CustomerChart.h"
#include "CustomerTexts.h"
#include "DependenceChart.h"
#include "Expectation.h"
#include "Explanation.h"
#include "FormFixture.h"
#include "HeldSeriesRunner.h"
#include "HistogramChart.h"
#include "IntervalChart.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "NumberText.h"
#include "PinnedClock.h"
#include "QueueTestMain.h"
#include "Series.h"
#include "SeriesTexts.h"
#include "SeriesWindow.h"
#include "SeriesWindowSteps.h"
#include "WindowParts.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// A series of several pieces of work, and one of many.
constexpr int SeriesRuns = 5 * RunsPerPiece;
constexpr int LongSeries = 100 * RunsPerPiece;

// Series the window makes, as the model made them once (RunSeries at these bounds, seed and
// count, its figures printed and written here), so that a fault in the model fails the
// tests instead of moving what they expect along with what the window shows. Each run's
// minutes in the queue and idle minutes are whole, so a series' mean is exactly its total
// over 72 · runs; the deviations stand to 17 digits.
struct TStoredSeries
{
    std::int32_t maxService, maxInterval;
    std::uint32_t seed;
    std::int64_t runs;
    std::int64_t queueMinutes, idleMinutes;
    double queueDeviation, idleDeviation;
};
constexpr TStoredSeries Series2024{10, 10, 2024, 1000, 1'165'386, 24'743, 10.239180413795633, 0.29130495357214037};
constexpr TStoredSeries Series7{10, 10, 7, SeriesRuns, 5'809'229, 125'737, 10.48699846795413, 0.28069350345940958};
constexpr TStoredSeries LongSeries7{10, 10, 7, LongSeries, 115'527'952, 2'533'358, 10.357185643158616, 0.28798203807914491};

double StoredMean(std::int64_t minutes, std::int64_t runs)
{
    return static_cast<double>(minutes) / (static_cast<double>(CustomerCount - 1) * static_cast<double>(runs));
}

// Where shown figures differ from stored ones; empty where they agree.
QString StoredDifference(const TSeriesFigures &f, const TStoredSeries &stored)
{
    QStringList differences;
    const auto compare = [&](const char *what, double shown, double expected) {
        if (!qFuzzyCompare(shown, expected))
            differences << QStringLiteral("%1 %2, stored %3").arg(QLatin1String(what)).arg(shown, 0, 'g', 17).arg(expected, 0, 'g', 17);
    };
    if (f.maxService != stored.maxService || f.maxInterval != stored.maxInterval || f.seed != stored.seed
        || f.queue.count != stored.runs || f.idle.count != stored.runs)
        differences << QStringLiteral("another series: %1 and %2, seed %3, %4 runs").arg(f.maxService).arg(f.maxInterval).arg(f.seed).arg(f.queue.count);
    compare("queue mean", f.queue.mean, StoredMean(stored.queueMinutes, stored.runs));
    compare("idle mean", f.idle.mean, StoredMean(stored.idleMinutes, stored.runs));
    compare("queue deviation", f.queue.deviation, stored.queueDeviation);
    compare("idle deviation", f.idle.deviation, stored.idleDeviation);
    return differences.join(QStringLiteral("; "));
}

// The interval check at 6 and 5 of 400 series of 5 runs with seed 7, as the model made it
// once (RunIntervalCheck, printed): for each average the series whose interval covered the
// exact expectation and those wholly below and above it, and the ends of Wilson's interval
// of the share covered, worked out apart from the model from those counts (with z =
// 1.9599639845400536, the normal 0.975 quantile).
struct TStoredCoverage
{
    std::int64_t covered, below, above, agreed;
    double shareLow, shareHigh;
};
constexpr TStoredCoverage CheckQueue{381, 14, 5, 0, 0.9270084505901736, 0.9693829230372881};
constexpr TStoredCoverage CheckIdle{351, 47, 2, 0, 0.8417313729822827, 0.9060868447953232};

// A series chart with nothing of its own to draw, for what every series chart shares.
class TProbeChart : public TSeriesChart
{
public:
    QString HoverText(QPointF) const override { return {}; }

    // The plot's width and the step of the x axis's ticks from `from` to `to` on a chart
    // this wide.
    std::pair<qreal, double> XStepAcross(int width, double from, double to)
    {
        resize(width, height());
        const TPlot plot = PlotIn(rect(), from, to, 0, 1, 1);
        return {plot.area.width(), XStep(plot, from, to)};
    }

protected:
    void Draw(QPainter &, const QRectF &) const override {}
    TChartLegend Legend() const override { return TChartLegend({}); }
};

} // namespace

// The window «Серия прогонов»: opened from the output fields' menus, a series for a seed
// with the figures the model gives for it, its copies, its cancelling, and the main window
// and its source left as they were.
class SeriesWindowTest : public FormFixture
{
    Q_OBJECT

private slots:
    void countsReadInTheirCase_data();
    void countsReadInTheirCase();
    void legendWrapsWithinANarrowChart();
    void standsClearOfTheMainWindowsFields();
    void dependenceSaysWhatTheLoadIs();
    void tinySeriesCountWholeRuns();
    void loadNumbersNeverRunTogether();
    void rangesOfOneValueSayIt();
    void everyOutputFieldsMenuHasTheSeriesUnderTheRun_data();
    void everyOutputFieldsMenuHasTheSeriesUnderTheRun();
    void seriesShowsTheModelsFiguresForItsSeed();
    void copiesAreTablesAndSharpPictures();
    void cancelStopsTheSeriesAndAPressDisturbsNothing();
    void aLongSeriesEndsOnThePlatformsRunner();
    void dependenceHasAPointPerServiceBound();
    void negativeBoundOrBadSeedRunsNothing();
    void xAxisLabelsStandApartAtEveryWidth();
    void edgesOfASeriesReadRight();
    void customersTabReadsTheCurveByTheLoad();
    void intervalCheckCountsWhatCovers();
    void countsOutOfRangeAreRefusedAsTyped_data();
    void countsOutOfRangeAreRefusedAsTyped();
    void figuresOfOtherNumbersAreMarkedAsPrevious();
    void everyWorksMarkSaysItsOwnRuns();
    void eachNumberMarksTheFiguresItMade_data();
    void eachNumberMarksTheFiguresItMade();
    void boundsLineNamesTheBoundsOfTheLastWork();
    void eachTabNamesTheSeedOfItsOwnFigures();
    void seedRefusalGoesOnceTheFieldHoldsASeed_data();
    void seedRefusalGoesOnceTheFieldHoldsASeed();
    void dependenceTopFollowsTheGapBoundUntilTyped();
    void histogramBandStaysOnItsAxis();

};

void SeriesWindowTest::countsReadInTheirCase_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("of");        // «Серия из … прогонов»
    QTest::addColumn<QString>("at");        // «при … прогонах»
    QTest::addColumn<QString>("each");      // «по … прогонов в точке»
    QTest::addColumn<QString>("series");    // «… серий по 5 прогонов»
    QTest::addColumn<QString>("covered");   // «в … сериях из …»
    QTest::addColumn<QString>("perSeries"); // «в среднем за … прогонов серии»
    QTest::addColumn<QString>("points");    // «при … точках ожидается … промаха»
    const auto row = [](int n, const char *of, const char *at, const char *each, const char *series, const char *covered,
                        const char *perSeries, const char *points) {
        QTest::addRow("%d", n) << n << QString::fromUtf8(of) << QString::fromUtf8(at) << QString::fromUtf8(each)
                               << QString::fromUtf8(series) << QString::fromUtf8(covered) << QString::fromUtf8(perSeries)
                               << QString::fromUtf8(points);
    };
    // The misses a sound interval makes are one in twenty of the points.
    row(1, "из 1 прогона", "при 1 прогоне", "по 1 прогону", "1 серия по", "в 1 серии из 1 ", "в среднем за 1 прогон серии",
        "при 1 точке ожидается 0,05 промаха");
    row(2, "из 2 прогонов", "при 2 прогонах", "по 2 прогона", "2 серии по", "в 2 сериях из 2 ", "в среднем за 2 прогона серии",
        "при 2 точках ожидается 0,10 промаха");
    row(5, "из 5 прогонов", "при 5 прогонах", "по 5 прогонов", "5 серий по", "в 5 сериях из 5 ", "в среднем за 5 прогонов серии",
        "при 5 точках ожидается 0,25 промаха");
    row(11, "из 11 прогонов", "при 11 прогонах", "по 11 прогонов", "11 серий по", "в 11 сериях из 11 ",
        "в среднем за 11 прогонов серии", "при 11 точках ожидается 0,55 промаха");
    row(21, "из 21 прогона", "при 21 прогоне", "по 21 прогону", "21 серия по", "в 21 серии из 21 ", "в среднем за 21 прогон серии",
        "при 21 точке ожидается 1,05 промаха");
    row(22, "из 22 прогонов", "при 22 прогонах", "по 22 прогона", "22 серии по", "в 22 сериях из 22 ",
        "в среднем за 22 прогона серии", "при 22 точках ожидается 1,10 промаха");
    row(101, "из 101 прогона", "при 101 прогоне", "по 101 прогону", "101 серия по", "в 101 серии из 101 ",
        "в среднем за 101 прогон серии", "при 101 точке ожидается 5,05 промаха");
    row(111, "из 111 прогонов", "при 111 прогонах", "по 111 прогонов", "111 серий по", "в 111 сериях из 111 ",
        "в среднем за 111 прогонов серии", "при 111 точках ожидается 5,55 промаха");
    row(1000, "из 1000 прогонов", "при 1000 прогонах", "по 1000 прогонов", "1000 серий по", "в 1000 сериях из 1000 ",
        "в среднем за 1000 прогонов серии", "при 1000 точках ожидается 50 промахов");
    row(1164, "из 1164 прогонов", "при 1164 прогонах", "по 1164 прогона", "1164 серии по", "в 1164 сериях из 1164 ",
        "в среднем за 1164 прогона серии", "при 1164 точках ожидается 58,20 промаха");
    row(1491, "из 1491 прогона", "при 1491 прогоне", "по 1491 прогону", "1491 серия по", "в 1491 серии из 1491 ",
        "в среднем за 1491 прогон серии", "при 1491 точке ожидается 74,55 промаха");
}

void SeriesWindowTest::countsReadInTheirCase()
{
    // The window's sentences and captions, and the copied table's first line, with each
    // count of runs, series or points in the case its preposition or its words govern.
    QFETCH(int, count);
    QFETCH(QString, of);
    QFETCH(QString, at);
    QFETCH(QString, each);
    QFETCH(QString, series);
    QFETCH(QString, covered);
    QFETCH(QString, perSeries);
    QFETCH(QString, points);
    TSeriesFigures figures;
    figures.maxService = figures.maxInterval = 10;
    figures.seed = 7;
    for (TSampleStatistics *s : {&figures.queue, &figures.idle}) {
        s->count = count;
        s->mean = s->low = s->high = 1;  // an interval already narrow enough
        s->deviation = 1e-6;
    }
    QVERIFY2(SeriesCaption(figures).startsWith(QStringLiteral("Серия ") + of + u':'), qPrintable(SeriesCaption(figures)));
    QVERIFY2(SeriesTable(figures).startsWith(QStringLiteral("Серия ") + of + u':'), qPrintable(SeriesTable(figures)));
    QVERIFY2(SeriesReading(figures).contains(QStringLiteral("±0,00\u00A0мин ") + at + u'.'), qPrintable(SeriesReading(figures)));
    const QString caption = DependenceCaption(10, count, 7, 20);
    QVERIFY2(caption.contains(each + QStringLiteral(" в точке")), qPrintable(caption));

    TIntervalCheckFigures check;
    check.maxService = check.maxInterval = 10;
    check.runsPerSeries = 5;
    check.exact = *ExpectedAverages(10, 10);
    for (TCoverage *c : {&check.queue, &check.idle})
        c->series = c->covered = count;
    const QString reading = CheckReading(check);
    QVERIFY2(reading.startsWith(series), qPrintable(reading));
    QVERIFY2(reading.contains(covered), qPrintable(reading));
    QVERIFY2(CheckCaption(check).contains(series), qPrintable(CheckCaption(check)));

    TSeriesFigures customers = RunSeries(3, 10, 1, 2);
    customers.queue.count = count;
    QVERIFY2(CustomerReading(customers).contains(perSeries), qPrintable(CustomerReading(customers)));

    std::vector<TDependencePoint> sweep;
    for (int k = 1; k <= count; ++k) {
        TDependencePoint p;
        p.maxService = k;
        p.load = (k + 1.0) / 11.0;
        p.exact = TExpectedAverages{1, 1, {}};
        for (TSampleStatistics *st : {&p.queue, &p.idle})
            st->count = 200, st->deviation = 1, st->mean = st->low = st->high = 1;
        sweep.push_back(p);
    }
    const QString dependence = DependenceReading(sweep, 10, 200, 7);
    QVERIFY2(dependence.contains(points), qPrintable(dependence));
    QVERIFY(!dependence.contains(QStringLiteral("в 1 точках")));
}

void SeriesWindowTest::rangesOfOneValueSayIt()
{
    // One point at a service bound of 1, where the seller's idle time is 0,00 at both ends:
    // no «от 1 до 1 мин», no «от 0,00 мин до 0,00 мин».
    TDependencePoint p;
    p.maxService = 1;
    p.load = 2.0 / 11.0;
    p.queue.count = p.idle.count = 200;
    p.queue.mean = p.queue.low = p.queue.high = 0;
    p.idle.mean = p.idle.low = p.idle.high = 0;
    const std::vector<TDependencePoint> one{p};
    const QString reading = DependenceReading(one, 10, 200, 7);
    QVERIFY2(reading.contains(QStringLiteral("наибольшая длительность обслуживания s = 1\u00A0мин, по 200 прогонов в точке")), qPrintable(reading));
    QVERIFY2(reading.contains(QStringLiteral("простой продавца не меняется: 0,00\u00A0мин.")), qPrintable(reading));
    QVERIFY2(reading.contains(QStringLiteral("здесь ρ = 0,18.")), qPrintable(reading));
    QVERIFY2(!reading.contains(QStringLiteral("от 1 до 1")) && !reading.contains(QStringLiteral("до 0,00")), qPrintable(reading));
    const QString description = DependenceDescription(TAverage::Idle, one);
    QVERIFY2(description.startsWith(QStringLiteral("Наибольшая длительность обслуживания s = 1\u00A0мин, ρ = 0,18; средний простой продавца не меняется: 0,00\u00A0мин.")),
             qPrintable(description));
    QVERIFY2(DependenceCaption(1, 200, 7, 1).contains(QStringLiteral("s (= 1\u00A0мин) при наибольшем промежутке между приходами g = 1\u00A0мин")),
             qPrintable(DependenceCaption(1, 200, 7, 1)));
}

void SeriesWindowTest::loadNumbersNeverRunTogether()
{
    // Service bounds up to 40 million at a gap bound of 1: ρ up to 20 million, in words.
    for (const auto &[top, width] : {std::pair{20, 480}, {40'000, 480}, {40'000'000, 480}, {40'000'000, 900},
                                     {999'000'000, 700}, {2'000'000, 1200}}) {
        std::vector<TDependencePoint> points;
        for (std::int32_t k = 1; k <= 20; ++k) {
            TDependencePoint p;
            p.maxService = top / 20 * k;
            p.load = (p.maxService + 1.0) / 2.0;
            for (TSampleStatistics *st : {&p.queue, &p.idle})
                st->count = 200, st->mean = st->low = st->high = 1;
            points.push_back(p);
        }
        TDependenceChart chart;
        chart.resize(width, 320);
        chart.SetPoints(points, 1);
        const QList<TDependenceChart::TLoadLabel> labels = chart.LoadLabels();
        QVERIFY(labels.size() >= 2);
        const QFontMetricsF metrics(chart.font());
        for (qsizetype i = 1; i < labels.size(); ++i) {
            const qreal room = labels[i].x - labels[i - 1].x;
            const qreal needed = (metrics.horizontalAdvance(labels[i].text) + metrics.horizontalAdvance(labels[i - 1].text)) / 2;
            // and at least two spaces between them.
            QVERIFY2(room >= needed + 2 * metrics.horizontalAdvance(u' '),
                     qPrintable(labels[i - 1].text + QStringLiteral(" | ") + labels[i].text));
        }
    }
}

void SeriesWindowTest::tinySeriesCountWholeRuns()
{
    // With 2 or 5 runs the count axis reads whole numbers of runs, never 0,2 … 1,0; and a
    // series whose runs all show one truncated average says so.
    TSeriesWindow *window = OpenSeriesWindow(*form, "1", "1");
    QVERIFY(window);
    for (int runs : {2, 5}) {
        QVERIFY(RunSeriesIn(*window, "11", runs));
        for (const THistogramChart *chart : window->findChildren<THistogramChart *>()) {
            const QStringList labels = chart->CountLabels();
            QVERIFY(!labels.isEmpty());
            for (const QString &label : labels)
                QVERIFY2(!label.contains(u',') && !label.contains(u'.'), qPrintable(labels.join(u' ')));
            // Bounds of 1: every service and gap 1 minute, nobody ever waits or idles, and
            // runs that all agree give no interval.
            QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("— 0,00\u00A0мин у всех. Интервал по одинаковым прогонам не строится; "
                                                                            "математическое ожидание 0,00\u00A0мин.")),
                     qPrintable(chart->accessibleDescription()));
        }
    }
}

void SeriesWindowTest::dependenceSaysWhatTheLoadIs()
{
    // Points with the loads (s + 1) / (g + 1) of service bounds 1 to 10.
    const auto sweep = [](std::int32_t maxInterval) {
        std::vector<TDependencePoint> points;
        for (std::int32_t s = 1; s <= 10; ++s) {
            TDependencePoint p;
            p.maxService = s;
            p.load = (s + 1.0) / (LongestDraw(maxInterval) + 1.0);
            for (TSampleStatistics *st : {&p.queue, &p.idle})
                st->count = 200, st->mean = st->low = st->high = 1;
            points.push_back(p);
        }
        return points;
    };
    const QString formula = QStringLiteral("ρ = (s + 1) / (g + 1) — средняя длительность обслуживания, делённая на "
                                           "средний промежуток между приходами");
    const QString overloaded = QStringLiteral("При ρ > 1 продавец в среднем не успевает за покупателями");
    const QString even = QStringLiteral("При ρ = 1 продавец в среднем успевает, но из-за разброса очередь всё равно растёт");
    const QString ones = QStringLiteral("При s = g = 1 (ρ = 1) никто не ждёт");
    // A gap bound of 1: every point has ρ ≥ 1, and the reading says what that means: at 1
    // and 1 nobody waits, above it the seller falls behind.
    const QString always = DependenceReading(sweep(1), 1, 200, 7);
    QVERIFY2(always.contains(formula) && always.contains(overloaded) && always.contains(ones) && !always.contains(even), qPrintable(always));
    QVERIFY2(always.contains(QStringLiteral("здесь ρ от 1,00 до 5,50")), qPrintable(always));
    // A gap bound of 20: every point below 1, and no such sentence.
    const QString never = DependenceReading(sweep(20), 20, 200, 7);
    QVERIFY2(never.contains(formula) && !never.contains(overloaded) && !never.contains(even) && !never.contains(ones), qPrintable(never));
    // Through 1 at gap bound 5: from 0,33 to 1,83, with ρ = 1 at s = 5; at 9 it reaches 1 last.
    const std::vector<TDependencePoint> through = sweep(5);
    const QString crossing = DependenceReading(through, 5, 200, 7);
    QVERIFY2(crossing.contains(overloaded) && crossing.contains(even) && !crossing.contains(ones), qPrintable(crossing));
    const QString up = DependenceReading(sweep(10), 10, 200, 7);
    QVERIFY2(up.contains(even) && !up.contains(overloaded), qPrintable(up));
    const QString description = DependenceDescription(TAverage::Queue, through);
    QVERIFY2(description.startsWith(QStringLiteral("Наибольшая длительность обслуживания s от 1 до 10\u00A0мин, ρ от 0,33 до 1,83;")),
             qPrintable(description));
    QVERIFY(PointText(TAverage::Queue, through[4]).contains(formula));
}

void SeriesWindowTest::standsClearOfTheMainWindowsFields()
{
    // Where a side of them has room for the window at its usable size, the main window's
    // input fields and button stay in view beside or below the window, which keeps at least
    // that size; it lies within the area always.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    const QRect frame = window->frameGeometry();
    const QRect area = window->screen()->availableGeometry();
    QRect controls;
    for (const char *name : {"edt1", "edt2", "edt8", "Button1"})
        controls |= QRect(control<QWidget>(name)->mapToGlobal(QPoint()), control<QWidget>(name)->size());
    QVERIFY(area.contains(frame));
    // Clear of the inputs and the button where a side has room for the window scrolled, and
    // then at least that size; unscrolled where a side of the fields, output fields too, has
    // room for that.
    QRect fields = controls;
    for (const char *name : {"edt3", "edt4", "edt6", "edt7", "edt9"})
        fields |= QRect(control<QWidget>(name)->mapToGlobal(QPoint()), control<QWidget>(name)->size());
    const QSize unscrolled = window->UnscrolledSize(), least = window->minimumSizeHint();
    const auto room = [&](const QRect &keep, const QSize &usable) {
        return area.right() - keep.right() - 1 >= usable.width() || keep.left() - area.left() - 1 >= usable.width()
               || area.bottom() - keep.bottom() - 1 >= usable.height() || keep.top() - area.top() - 1 >= usable.height();
    };
    QCOMPARE(!frame.intersects(controls), room(controls, least));
    const QSize usable = room(fields, unscrolled) ? unscrolled : least;
    if (room(controls, least))
        QVERIFY2(frame.width() >= usable.width() && frame.height() >= usable.height(),
                 qPrintable(QStringLiteral("frame %1x%2, usable %3x%4").arg(frame.width()).arg(frame.height()).arg(usable.width()).arg(usable.height())));
}

void SeriesWindowTest::everyOutputFieldsMenuHasTheSeriesUnderTheRun_data()
{
    QTest::addColumn<QString>("field");
    for (const QString &field : OutputFields)
        QTest::newRow(qPrintable(field)) << field;
}

void SeriesWindowTest::everyOutputFieldsMenuHasTheSeriesUnderTheRun()
{
    QFETCH(QString, field);
    // Before any press a series needs no run: its item opens the window. (The menu's
    // items, in order, are RunWindowTest's.)
    QMenu *menu = OpenContextMenu(control(qPrintable(field)));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.value(1)->text(), SeriesItem);
    QVERIFY(actions.value(1)->isEnabled());
    actions.value(1)->trigger();
    menu->close();
    auto *window = form->findChild<TSeriesWindow *>();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Серия прогонов"));
}

void SeriesWindowTest::seriesShowsTheModelsFiguresForItsSeed()
{
    const PinnedClock clock(HandWorkedClock());
    control("edt1")->setText("10");
    control("edt2")->setText("10");
    press();
    const QString average = control("edt3")->text(), tip = control("edt3")->toolTip();
    const std::uint32_t seed = ProgramRandomSource().Seed();

    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QCOMPARE(Part<QLabel>(window, "lblBounds")->text(),
             QStringLiteral("Наибольшая длительность обслуживания s = 10\u00A0мин, наибольший промежуток между приходами g = 10\u00A0мин"));
    QVERIFY(RunSeriesIn(*window, "2024", 1000));

    // The stored series for seed 2024, beside the exact expectation at these bounds.
    const TSeriesFigures &shown = *window->ShownSeries();
    const QString difference = StoredDifference(shown, Series2024);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const TExpectedAverages exact = *ExpectedAverages(10, 10);
    QCOMPARE(shown.exact->avgQueue, exact.avgQueue);
    QCOMPARE(shown.exact->avgIdle, exact.avgIdle);
    // Its table as the window writes it, cell by cell: the stored series' mean (1 165 386
    // minutes over 72 000), deviation, skewness, interval by t, least and greatest run, and
    // the exact expectation (16,0413 and 0,3515 мин).
    const QStringList rows[] = {
        {QStringLiteral("16,19\u00A0мин"), QStringLiteral("10,24\u00A0мин"), QStringLiteral("1,12"),
         QStringLiteral("от 15,55 до 16,82\u00A0мин"), QStringLiteral("1,46\u00A0мин"), QStringLiteral("63,35\u00A0мин"),
         QStringLiteral("16,04\u00A0мин")},
        {QStringLiteral("0,34\u00A0мин"), QStringLiteral("0,29\u00A0мин"), QStringLiteral("1,07"),
         QStringLiteral("от 0,33 до 0,36\u00A0мин"), QStringLiteral("0,00\u00A0мин"), QStringLiteral("1,69\u00A0мин"),
         QStringLiteral("0,35\u00A0мин")},
    };
    auto *table = Part<QTableWidget>(window, "tblFigures");
    QCOMPARE(table->columnCount(), 7);
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(table->verticalHeaderItem(r)->text(), AverageName(r == 0 ? TAverage::Queue : TAverage::Idle));
        for (int c = 0; c < table->columnCount(); ++c)
            QCOMPARE(table->item(r, c)->text(), rows[r][c]);
    }
    const QString reading = Part<QLabel>(window, "lblSeriesReading")->text();
    QVERIFY2(reading.contains(QStringLiteral("математическое ожидание, 16,04\u00A0мин, лежит в 95-процентном доверительном интервале для "
                                             "математического ожидания")),
             qPrintable(reading));
    // 1614 runs by t, said to the two digits an estimate of the spread is good for.
    QCOMPARE(shown.queue.RunsFor(0.5), 1614);
    QVERIFY2(reading.contains(QStringLiteral("судя по разбросу этой серии, нужно около 1600 прогонов;")), qPrintable(reading));
    // The idle time's spread of 0,29 мин: 4 runs by t for ±0,5 мин, where 1,96 would say 2.
    QVERIFY2(reading.contains(QStringLiteral("Интервал простоя и так не шире ±0,5\u00A0мин")), qPrintable(reading));
    QCOMPARE(shown.idle.RunsFor(0.5), 4);
    // The spread of single runs told apart from the much narrower interval of their mean:
    // t(0,975; 999) · 10,2392 / √1000 = 0,6354, 16,1 times narrower.
    QVERIFY2(reading.contains(QStringLiteral("Стандартное отклонение, 10,24\u00A0мин, — разброс отдельных прогонов; полуширина "
                                             "доверительного интервала для математического ожидания, ±0,64\u00A0мин, при 1000 прогонах "
                                             "меньше него, в 16,1 раза")),
             qPrintable(reading));
    // Every column says what it holds, in its header and its cells.
    auto *figures = window->findChild<QTableWidget *>("tblFigures");
    for (int c = 0; c < figures->columnCount(); ++c) {
        QVERIFY(!figures->horizontalHeaderItem(c)->toolTip().isEmpty());
        QCOMPARE(figures->item(0, c)->toolTip(), figures->horizontalHeaderItem(c)->toolTip());
    }
    QVERIFY(figures->horizontalHeaderItem(1)->toolTip().contains(QStringLiteral("одного прогона")));
    QVERIFY(figures->horizontalHeaderItem(3)->toolTip().contains(QStringLiteral("t · s / √n")));
    QCOMPARE(Part<QLabel>(window, "lblSeedUsed")->text(), QStringLiteral("зерно этой серии: 2024"));

    // The histogram says its result in words, and hovering its bars says what each holds:
    // bin 5 holds the averages from 10 up to 12, 107 runs of the table's.
    auto *histogram = Part<THistogramChart>(window, "chartQueueHistogram");
    QCOMPARE(histogram->accessibleName(), QStringLiteral("Гистограмма: время в очереди"));
    QVERIFY2(histogram->accessibleDescription().startsWith(QStringLiteral("1000 прогонов: среднее время в очереди")),
             qPrintable(histogram->accessibleDescription()));
    QString hover;
    for (int x = 0; x < histogram->width() && hover.isEmpty(); ++x) {
        if (histogram->BinAt(QPointF(x, histogram->height() / 2.0)) == 5)
            hover = histogram->HoverText(QPointF(x, histogram->height() / 2.0));
    }
    QCOMPARE(hover, QStringLiteral("Время в очереди от 10 до 12\u00A0мин, не включая 12: 107 прогонов из 1000 (10,7\u00A0%)\n"
                                   "Средние прогонов с дробной частью; главное окно показывает их без неё."));
    // The idle time's bins are tenths of a minute: its right skew shows, where bins of whole
    // minutes held nearly every run in one.
    auto *idleHistogram = Part<THistogramChart>(window, "chartIdleHistogram");
    QString idleHover;
    for (int x = 0; x < idleHistogram->width() && idleHover.isEmpty(); ++x) {
        if (idleHistogram->BinAt(QPointF(x, idleHistogram->height() / 2.0)) == 0)
            idleHover = idleHistogram->HoverText(QPointF(x, idleHistogram->height() / 2.0));
    }
    QVERIFY2(idleHover.startsWith(QStringLiteral("Простой продавца от 0,0 до 0,1\u00A0мин, не включая 0,1: 243 прогона из 1000 (24,3\u00A0%)\n")),
             qPrintable(idleHover));
    QCOMPARE(window->ShownSeries()->idleHistogram.counts.size(), std::size_t{17});
    QVERIFY2(idleHistogram->accessibleDescription().contains(QStringLiteral("с дробной частью (главное окно показывает его без неё)")),
             qPrintable(idleHistogram->accessibleDescription()));

    // The same seed again gives the same series; an empty field, a new seed each time.
    QVERIFY(RunSeriesIn(*window, "2024", 1000));
    QVERIFY(StoredDifference(*window->ShownSeries(), Series2024).isEmpty());
    QVERIFY(RunSeriesIn(*window, "", 1000));
    const std::uint32_t first = window->ShownSeries()->seed;
    QVERIFY(RunSeriesIn(*window, "", 1000));
    QVERIFY(window->ShownSeries()->seed != first);

    // The main window's figures and its source are as they were.
    QCOMPARE(control("edt3")->text(), average);
    QCOMPARE(control("edt3")->toolTip(), tip);
    QCOMPARE(ProgramRandomSource().Seed(), seed);
}

void SeriesWindowTest::copiesAreTablesAndSharpPictures()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(RunSeriesIn(*window, "2024", 1000));

    QTest::mouseClick(Part<QPushButton>(window, "btnCopySeriesTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(lines.value(0).startsWith(QStringLiteral("Серия из 1000 прогонов")), qPrintable(lines.value(0)));
    QVERIFY(lines.value(0).contains(QStringLiteral("зерно серии 2024")));
    QVERIFY(lines.value(1).startsWith(QStringLiteral("Величина\tПрогонов\tСреднее, мин\tСтандартное отклонение, мин")));
    QCOMPARE(lines.value(2).section(u'\t', 0, 3), QStringLiteral("Время в очереди\t1000\t16,1859\t10,2392"));
    // The wait's histogram: its header, then one line per bin whose counts add up to the runs.
    QCOMPARE(lines.value(5), QStringLiteral("Время в очереди: от, мин\tдо (не включая), мин\tПрогонов"));
    std::int64_t counted = 0;
    for (int i = 6; i < lines.size() && !lines[i].isEmpty(); ++i)
        counted += lines[i].section(u'\t', 2, 2).toLongLong();
    QCOMPARE(counted, 1000);
    QCOMPARE(lines.value(6), QStringLiteral("0\t2\t3"));

    // The picture: both histograms under their caption, at twice the screen's resolution.
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySeriesChart"), Qt::LeftButton);
    const QImage picture = QGuiApplication::clipboard()->image();
    auto *queue = Part<THistogramChart>(window, "chartQueueHistogram");
    auto *idle = Part<THistogramChart>(window, "chartIdleHistogram");
    const qreal scale = 2 * window->devicePixelRatioF();
    QCOMPARE(picture.width(), qRound(std::max(queue->width(), idle->width()) * scale));
    QVERIFY(picture.height() > (queue->height() + idle->height()) * scale);
}

void SeriesWindowTest::cancelStopsTheSeriesAndAPressDisturbsNothing()
{
    const PinnedClock clock(HandWorkedClock());
    control("edt1")->setText("10");
    control("edt2")->setText("10");
    // The work goes on only as the test releases it: under way for as long as the test
    // needs, on any machine.
    auto *runner = new THeldSeriesRunner;
    TSeriesWindow window(form.get(), runner);  // the window takes the runner
    window.SetBounds({10, 10});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy shown(&window, &TSeriesWindow::seriesShown);
    auto *progress = Part<QProgressBar>(&window, "progress");

    // A series cancelled while under way: nothing of it is shown.
    Part<QLineEdit>(&window, "edtSeed")->setText("7");
    Part<TCountEdit>(&window, "edtRuns")->SetCount(SeriesRuns);
    QTest::mouseClick(Part<QPushButton>(&window, "btnRunSeries"), Qt::LeftButton);
    QVERIFY(window.IsRunning());
    QVERIFY(!runner->Release(1));
    QVERIFY(progress->isVisible());
    QVERIFY(progress->value() > progress->minimum() && progress->value() < progress->maximum());
    QVERIFY(!Part<QPushButton>(&window, "btnRunSeries")->isEnabled());
    QTest::mouseClick(Part<QPushButton>(&window, "btnCancel"), Qt::LeftButton);
    QVERIFY(!window.IsRunning());
    QVERIFY(!progress->isVisible());
    // No series was shown before, so none is left shown.
    QCOMPARE(Part<QLabel>(&window, "lblStatus")->text(), QStringLiteral("Серия отменена."));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(window.ShownSeries(), nullptr);

    // Another, with a press in the main window between each two pieces of it: each press
    // gives the pinned run, and the series the model's figures for its seed.
    QTest::mouseClick(Part<QPushButton>(&window, "btnRunSeries"), Qt::LeftButton);
    QSignalSpy progressed(runner, &TSeriesRunner::progressed);
    int presses = 0;
    while (!runner->Release(1)) {
        QVERIFY(window.IsRunning());
        press();
        ++presses;
        QCOMPARE(control("edt3")->text(), QStringLiteral("2 мин"));  // queue sum 213 / 72
    }
    QCOMPARE(presses, progressed.count() - 1);
    // A piece for each thousand runs, then one for the exact expectation.
    QCOMPARE(presses, SeriesRuns / RunsPerPiece);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(window.ShownSeries()->queue.count, SeriesRuns);
    const QString difference = StoredDifference(*window.ShownSeries(), Series7);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // The longest interval check, 100 000 series of 30 runs, shows its progress and is
    // cancelled as a series is.
    Part<TCountEdit>(&window, "edtCheckSeries")->SetCount(MostCheckSeries);
    Part<TCountEdit>(&window, "edtCheckRuns")->SetCount(30);
    QSignalSpy checked(&window, &TSeriesWindow::checkShown);
    QTest::mouseClick(Part<QPushButton>(&window, "btnCheck"), Qt::LeftButton);
    QVERIFY(window.IsRunning());
    QVERIFY(!runner->Release(3));
    QVERIFY(progress->isVisible() && progress->value() < progress->maximum());
    QVERIFY(!Part<QPushButton>(&window, "btnCheck")->isEnabled());
    // Beside the seed, the tab in view names the seed of its own series, not the check's.
    auto *seedUsed = Part<QLabel>(&window, "lblSeedUsed");
    QCOMPARE(seedUsed->text(), QStringLiteral("зерно этой серии: 7"));
    auto *tabs = window.findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(window.findChild<QWidget *>("tabCheck"));
    QCOMPARE(seedUsed->text(), QStringLiteral("идёт проверка с зерном 7"));
    QTest::mouseClick(Part<QPushButton>(&window, "btnCancel"), Qt::LeftButton);
    QVERIFY(!window.IsRunning());
    QCOMPARE(checked.count(), 0);
    QCOMPARE(window.ShownCheck(), nullptr);
    QVERIFY(Part<QPushButton>(&window, "btnCheck")->isEnabled());
    // Each work says what was cancelled, and whether figures of its own stay shown.
    QCOMPARE(Part<QLabel>(&window, "lblStatus")->text(), QStringLiteral("Проверка отменена."));
    QCOMPARE(seedUsed->text(), QString());
    QTest::mouseClick(Part<QPushButton>(&window, "btnRunDependence"), Qt::LeftButton);
    QVERIFY(window.IsRunning());
    QTest::mouseClick(Part<QPushButton>(&window, "btnCancel"), Qt::LeftButton);
    QCOMPARE(Part<QLabel>(&window, "lblStatus")->text(), QStringLiteral("Построение зависимости отменено."));
    QTest::mouseClick(Part<QPushButton>(&window, "btnRunSeries"), Qt::LeftButton);
    QVERIFY(window.IsRunning());
    QTest::mouseClick(Part<QPushButton>(&window, "btnCancel"), Qt::LeftButton);
    QCOMPARE(Part<QLabel>(&window, "lblStatus")->text(), QStringLiteral("Серия отменена; показаны прежние итоги."));
    QVERIFY(StoredDifference(*window.ShownSeries(), Series7).isEmpty());
}

void SeriesWindowTest::aLongSeriesEndsOnThePlatformsRunner()
{
    // The platform's own runner (a worker thread, or slices of the event loop) makes a
    // series of many pieces to its end, with the model's figures for its seed.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(RunSeriesIn(*window, "7", LongSeries));
    const TSeriesFigures &shown = *window->ShownSeries();
    const QString difference = StoredDifference(shown, LongSeries7);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Its means lie within three of their standard errors (by the stored deviations) of the
    // exact expectation.
    const TExpectedAverages exact = *ExpectedAverages(10, 10);
    const double runs = static_cast<double>(LongSeries);
    QVERIFY2(std::abs(shown.queue.mean - exact.avgQueue) < 3 * LongSeries7.queueDeviation / std::sqrt(runs),
             qPrintable(QString::number(shown.queue.mean - exact.avgQueue)));
    QVERIFY2(std::abs(shown.idle.mean - exact.avgIdle) < 3 * LongSeries7.idleDeviation / std::sqrt(runs),
             qPrintable(QString::number(shown.idle.mean - exact.avgIdle)));
}

void SeriesWindowTest::dependenceHasAPointPerServiceBound()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "3", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The top defaults to twice the gap bound, the runs per point to 200.
    QCOMPARE(Part<TCountEdit>(window, "edtTop")->Count(), 20);
    QCOMPARE(Part<TCountEdit>(window, "edtPointRuns")->Count(), 200);
    Part<QLineEdit>(window, "edtSeed")->setText("2024");
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    const std::vector<TDependencePoint> &points = window->ShownPoints();
    QCOMPARE(points.size(), std::size_t{20});
    // Each point's 200 runs as the model made them once (RunDependence(10, 20, 200, 2024),
    // printed): their minutes in the queue and idle minutes, each total over 72 · 200.
    const struct
    {
        std::int32_t maxService;
        std::int64_t queueMinutes, idleMinutes;
    } stored[] = {{1, 0, 64197},           {2, 819, 57678},       {3, 2388, 50482},      {4, 5280, 43097},
                  {5, 9992, 36080},        {6, 18112, 29400},     {7, 31611, 21956},     {8, 59879, 14851},
                  {9, 113056, 9732},       {10, 234450, 5212},    {11, 405517, 2353},    {12, 617994, 1591},
                  {13, 858469, 949},       {14, 1104385, 686},    {15, 1326675, 526},    {16, 1526476, 459},
                  {17, 1835045, 444},      {18, 2115259, 465},    {19, 2317060, 281},    {20, 2559509, 332}};
    // Against the exact expectation at each service bound: every interval there is covers it.
    int withInterval = 0, covering = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TDependencePoint &p = points[i];
        QCOMPARE(p.maxService, stored[i].maxService);
        QCOMPARE(p.queue.count, 200);
        QCOMPARE(p.queue.mean, StoredMean(stored[i].queueMinutes, 200));
        QCOMPARE(p.idle.mean, StoredMean(stored[i].idleMinutes, 200));
        const TExpectedAverages exact = *ExpectedAverages(p.maxService, 10);
        QCOMPARE(p.exact->avgQueue, exact.avgQueue);
        withInterval += !p.queue.Agrees();
        covering += !p.queue.Agrees() && p.queue.Covers(exact.avgQueue);
    }
    // At a service bound of 1 nobody waits: every run agrees, and that point has no interval.
    QVERIFY(points.front().queue.Agrees());
    QCOMPARE(withInterval, 19);
    QCOMPARE(covering, 19);
    const QString reading = Part<QLabel>(window, "lblDependenceReading")->text();
    QVERIFY2(reading.contains(QStringLiteral("для времени в очереди — в 19 точках из 19")), qPrintable(reading));
    QVERIFY2(reading.contains(QStringLiteral("интервала там нет (времени в очереди — 1")), qPrintable(reading));

    // Across the chart's plot, the point under the mouse is the nearest one: every point in
    // turn, from the first to the last, each over a stretch of its own.
    auto *chart = Part<TDependenceChart>(window, "chartDependenceQueue");
    QVERIFY(chart);
    auto *tabs = window->findChild<QTabWidget *>();
    QVERIFY(tabs);
    tabs->setCurrentIndex(1);  // «Зависимость от обслуживания»
    QTRY_VERIFY(chart->isVisible() && chart->width() > 100);
    std::vector<int> met;
    for (int x = 0; x < chart->width(); ++x) {
        const int point = chart->PointAt(QPointF(x, chart->height() / 2.0));
        if (point >= 0 && (met.empty() || met.back() != point))
            met.push_back(point);
    }
    std::vector<int> everyPoint(20);
    std::iota(everyPoint.begin(), everyPoint.end(), 0);
    QCOMPARE(met, everyPoint);
    QCOMPARE(chart->HoverText(QPointF(-1, -1)), QString());

    QTest::mouseClick(Part<QPushButton>(window, "btnCopyDependenceTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 21);
    QVERIFY(lines[0].startsWith(QStringLiteral("Наибольшая длительность обслуживания s, мин\tЗагрузка ρ\tПрогонов")));
    // The point without an interval has no ends in the copy either.
    QCOMPARE(lines[1].section(u'\t', 3, 6), QStringLiteral("0,0000\t\t\t0,0000"));
    QCOMPARE(lines[10].section(u'\t', 0, 2), QStringLiteral("10\t1,0000\t200"));
}

void SeriesWindowTest::negativeBoundOrBadSeedRunsNothing()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("4294967296");
    QTest::mouseClick(Part<QPushButton>(window, "btnRunSeries"), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(),
             QStringLiteral("«Зерно серии» — целое число от 0 до 4\u00A0294\u00A0967\u00A0295; серия не проведена."));
    QTest::mouseClick(Part<QPushButton>(window, "btnCheck"), Qt::LeftButton);
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(),
             QStringLiteral("«Зерно серии» — целое число от 0 до 4\u00A0294\u00A0967\u00A0295; проверка не проведена."));

    // A negative bound is named, and so is the work not done.
    Part<QLineEdit>(window, "edtSeed")->setText("1");
    control("edt1")->setText("-5");
    QTest::mouseClick(Part<QPushButton>(window, "btnRunDependence"), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(),
             QStringLiteral("Наибольшая длительность обслуживания s в главном окне отрицательна: модель её не принимает; "
                            "зависимость не построена."));
    control("edt1")->setText("10");
    control("edt2")->setText("-1");
    QTest::mouseClick(Part<QPushButton>(window, "btnRunSeries"), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(),
             QStringLiteral("Наибольший промежуток между приходами g в главном окне отрицателен: модель его не принимает; "
                            "серия не проведена."));
    control("edt1")->setText("-1");
    QTest::mouseClick(Part<QPushButton>(window, "btnRunDependence"), Qt::LeftButton);
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(),
             QStringLiteral("Наибольшая длительность обслуживания s и наибольший промежуток между приходами g в главном окне "
                            "отрицательны: модель их не принимает; зависимость не построена."));
    QVERIFY(!window->ShownSeries());
}

void SeriesWindowTest::xAxisLabelsStandApartAtEveryWidth()
{
    // However wide the chart, the x axis's labels at the step it takes fit across the plot
    // side by side, decimals included, and a wider chart never takes a coarser step.
    TProbeChart chart;
    const QFontMetricsF metrics(chart.font());
    for (const auto &[from, to] : {std::pair{0.0, 1.0}, std::pair{15.3, 16.9}, std::pair{0.0, 1234.0},
                                   std::pair{0.0, 2.5e9}, std::pair{-0.4, 0.4}}) {
        double previous = std::numeric_limits<double>::infinity();
        for (int width = 200; width <= 1600; width += 100) {
            const auto [plotWidth, step] = chart.XStepAcross(width, from, to);
            const QStringList labels = AxisLabels(AxisTicks(from, to, step), step);
            qreal taken = 0;
            for (const QString &label : labels)
                taken += metrics.horizontalAdvance(label);
            QVERIFY2(labels.size() <= 2 || taken <= plotWidth,
                     qPrintable(QStringLiteral("%1 to %2 at width %3: step %4, labels %5 take %6 of %7")
                                    .arg(from).arg(to).arg(width).arg(step).arg(labels.join(u' ')).arg(taken).arg(plotWidth)));
            QVERIFY2(step <= previous, qPrintable(QStringLiteral("%1 to %2: step %3 at width %4 after %5")
                                                      .arg(from).arg(to).arg(step).arg(width).arg(previous)));
            previous = step;
        }
    }
}

void SeriesWindowTest::edgesOfASeriesReadRight()
{
    // An interval cut at 0, in the window's sentence, the table's cell, the copy and the
    // screen reader's text.
    const TSeriesFigures cut = RunSeries(6, 5, 1, 5);
    QVERIFY(cut.idle.lowCut);
    QVERIFY2(IntervalText(cut.idle).startsWith(QStringLiteral("от 0 (обрезано) до 0,1")), qPrintable(IntervalText(cut.idle)));
    const QString reading = SeriesReading(cut);
    QVERIFY2(reading.contains(QStringLiteral("обрезан до 0: время не бывает отрицательным")), qPrintable(reading));
    QVERIFY2(SeriesTable(cut).contains(QStringLiteral("нижний конец по t меньше нуля, обрезан до 0")), qPrintable(SeriesTable(cut)));
    QVERIFY(HistogramDescription(TAverage::Idle, cut.idleHistogram, cut.idle, cut.exact->avgIdle).contains(QStringLiteral("обрезан до 0")));
    // Below 30 runs: the guess of the runs needed and the skewed average's interval.
    QVERIFY2(reading.contains(QStringLiteral("Разброс оценён всего по 5 прогонам, так что это лишь прикидка.")), qPrintable(reading));
    QVERIFY2(reading.contains(QStringLiteral("При 5 прогонах (меньше 30) интервал скошенной величины накрывает математическое ожидание реже, чем в 95\u00A0% серий")),
             qPrintable(reading));
    QVERIFY(!SeriesReading(RunSeries(6, 5, 1, 30)).contains(QStringLiteral("меньше 30")));

    // Runs that all agree give no interval, unless the bounds allow nothing else.
    const TSeriesFigures agreeing = RunSeries(6, 5, 6, 2);
    QCOMPARE(IntervalText(agreeing.idle), QStringLiteral("не строится: все прогоны равны"));
    const QString agreed = SeriesReading(agreeing);
    QVERIFY2(agreed.contains(QStringLiteral("Каждый из 2 прогонов дал средний простой продавца 0,00\u00A0мин: по ним разброс не оценить, "
                                            "и 95-процентный доверительный интервал не строится; математическое ожидание — 0,05\u00A0мин")),
             qPrintable(agreed));
    QVERIFY(!agreed.contains(QStringLiteral("от 0,00 до 0,00")));
    const QString ones = SeriesReading(RunSeries(1, 1, 3, 21));
    QVERIFY2(ones.contains(QStringLiteral("Каждый из 21 прогона дал среднее время в очереди 0,00\u00A0мин")) &&
                 ones.contains(QStringLiteral("математическое ожидание то же")),
             qPrintable(ones));
    // Ends that round to one value show the digits that tell them apart.
    TSampleStatistics close;
    close.count = 1000;
    close.deviation = 0.01;
    close.mean = 0.3512;
    close.low = 0.3506;
    close.high = 0.3518;
    QCOMPARE(IntervalText(close), QStringLiteral("от 0,351 до 0,352\u00A0мин"));
}

void SeriesWindowTest::customersTabReadsTheCurveByTheLoad()
{
    // Below, at and above ρ = 1 the curve reads differently; customer 73 says how its wait is
    // measured.
    const QString level = CustomerReading(RunSeries(3, 10, 1, 200));
    QVERIFY2(level.contains(QStringLiteral("При ρ = 0,36 < 1 время в очереди выходит на постоянный уровень: у последних покупателей около 0,18\u00A0мин")),
             qPrintable(level));
    const QString growing = CustomerReading(RunSeries(10, 10, 1, 200));
    QVERIFY2(growing.contains(QStringLiteral("При ρ = 1 (s = g = 10) продавец в среднем успевает, но установившегося значения нет")) && growing.contains(QStringLiteral("25,12\u00A0мин у 72-го")),
             qPrintable(growing));
    const QString over = CustomerReading(RunSeries(6, 5, 1, 200));
    QVERIFY2(over.contains(QStringLiteral("ждёт в среднем на 0,50\u00A0мин дольше")) && over.contains(QStringLiteral("(6 − 5) / 2 = 0,50\u00A0мин")),
             qPrintable(over));

    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(RunSeriesIn(*window, "2024", 1000));
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(window->findChild<QWidget *>("tabCustomers"));
    auto *chart = Part<TCustomerChart>(window, "chartCustomers");
    QTRY_VERIFY(chart->isVisible() && chart->width() > 100);
    std::vector<int> met;
    for (int x = 0; x < chart->width(); ++x) {
        const int n = chart->CustomerAt(QPointF(x, chart->height() / 2.0));
        if (n > 0 && (met.empty() || met.back() != n))
            met.push_back(n);
    }
    std::vector<int> everyCustomer(CustomerCount);
    std::iota(everyCustomer.begin(), everyCustomer.end(), 1);
    QCOMPARE(met, everyCustomer);
    QString last;
    for (int x = chart->width() - 1; x >= 0 && last.isEmpty(); --x) {
        if (chart->CustomerAt(QPointF(x, chart->height() / 2.0)) == CustomerCount)
            last = chart->HoverText(QPointF(x, chart->height() / 2.0));
    }
    QVERIFY2(last.startsWith(QStringLiteral("Покупатель 73:")) && last.contains(QStringLiteral("начало обслуживания минус приход")), qPrintable(last));
    QVERIFY(last.contains(QStringLiteral("математическое ожидание 25,31\u00A0мин")));
    QCOMPARE(Part<QLabel>(window, "lblCustomersReading")->text(), CustomerReading(*window->ShownSeries()));

    QTest::mouseClick(Part<QPushButton>(window, "btnCopyCustomersTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 + CustomerCount);
    QCOMPARE(lines[2].section(u'\t', 0, 2), QStringLiteral("1\t1000\t0,0000"));
    QVERIFY2(lines.last().startsWith(QStringLiteral("73\t1000\t")) && lines.last().endsWith(QStringLiteral("\t25,3065")), qPrintable(lines.last()));
}

void SeriesWindowTest::intervalCheckCountsWhatCovers()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    QCOMPARE(Part<TCountEdit>(window, "edtCheckSeries")->Count(), 1000);
    Part<TCountEdit>(window, "edtCheckSeries")->SetCount(400);
    Part<TCountEdit>(window, "edtCheckRuns")->SetCount(5);
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));

    // The stored check for that seed, against the exact expectation at these bounds, in the
    // table, the reading and the chart.
    const TIntervalCheckFigures &shown = *window->ShownCheck();
    const TExpectedAverages exact = *ExpectedAverages(6, 5);
    QCOMPARE(shown.exact.avgQueue, exact.avgQueue);
    QCOMPARE(shown.exact.avgIdle, exact.avgIdle);
    for (const auto &[coverage, stored] : {std::pair{&shown.queue, CheckQueue}, {&shown.idle, CheckIdle}}) {
        QCOMPARE(coverage->series, 400);
        QCOMPARE(coverage->covered, stored.covered);
        QCOMPARE(coverage->below, stored.below);
        QCOMPARE(coverage->above, stored.above);
        QCOMPARE(coverage->agreed, stored.agreed);
        QCOMPARE(coverage->ShareLow(), stored.shareLow);
        QCOMPARE(coverage->ShareHigh(), stored.shareHigh);
    }
    // The table as the window writes it, cell by cell: covered of those with an interval,
    // the share, Wilson's interval of it, the misses below and above, the series whose runs
    // all agree (they have their own column, out of the share) and the exact expectation
    // (20,8668 and 0,0512 мин).
    const QStringList rows[] = {
        {QStringLiteral("381 из 400"), QStringLiteral("95,3\u00A0%"), QStringLiteral("от 92,7 до 96,9\u00A0%"), QStringLiteral("14"),
         QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("20,87\u00A0мин")},
        {QStringLiteral("351 из 400"), QStringLiteral("87,8\u00A0%"), QStringLiteral("от 84,2 до 90,6\u00A0%"), QStringLiteral("47"),
         QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0,05\u00A0мин")},
    };
    auto *table = Part<QTableWidget>(window, "tblCheck");
    QCOMPARE(table->columnCount(), 7);
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(table->verticalHeaderItem(r)->text(), AverageName(r == 0 ? TAverage::Queue : TAverage::Idle));
        for (int c = 0; c < table->columnCount(); ++c)
            QCOMPARE(table->item(r, c)->text(), rows[r][c]);
    }
    QVERIFY(table->horizontalHeaderItem(5)->toolTip().contains(QStringLiteral("не входят — ни накрывшими, ни промахнувшимися")));
    QVERIFY(table->horizontalHeaderItem(2)->toolTip().startsWith(
        QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли накрывающих интервалов.")));
    QVERIFY(!table->horizontalHeaderItem(2)->toolTip().contains(QStringLiteral("с вероятностью 95 % лежит")));
    QVERIFY(Part<QTableWidget>(window, "tblFigures")->horizontalHeaderItem(2)->toolTip().contains(
        QStringLiteral("Чем дальше от нуля истинная асимметрия величины")));
    const QString reading = Part<QLabel>(window, "lblCheckReading")->text();
    QVERIFY2(reading.startsWith(QStringLiteral("400 серий по 5 прогонов, каждая на своём зерне из зерна проверки 7")), qPrintable(reading));
    // The skewed idle time at 6 and 5 with 5 runs: well below 95 %, by 95 − 87,75 points.
    QVERIFY(CheckIdle.shareHigh < 0.95);
    QVERIFY2(reading.contains(QStringLiteral("Интервал простоя продавца накрыл математическое ожидание, 0,05\u00A0мин, в 351 сери")),
             qPrintable(reading));
    QVERIFY2(reading.contains(QStringLiteral("Это на 7,3 процентного пункта меньше обещанных 95\u00A0%, и весь доверительный интервал доли ниже 95\u00A0%")),
             qPrintable(reading));

    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(window->findChild<QWidget *>("tabCheck"));
    auto *chart = Part<TIntervalChart>(window, "chartCheckIdle");
    QTRY_VERIFY(chart->isVisible() && chart->width() > 100);
    // A miss below the exact value says so, with the seed that makes that very series: the
    // first is series 6 of the stored check, its interval reaching 0,021 мин.
    constexpr int miss = 5;
    QCOMPARE(shown.idleIntervals.at(miss).seed, 1071300230u);
    QVERIFY(shown.idleIntervals.at(miss).high < exact.avgIdle);
    for (int i = 0; i < miss; ++i)
        QVERIFY(shown.idleIntervals.at(i).high >= exact.avgIdle);
    QString hover;
    for (int x = 0; x < chart->width() && hover.isEmpty(); ++x) {
        if (chart->IntervalAt(QPointF(x, chart->height() / 2.0)) == miss)
            hover = chart->HoverText(QPointF(x, chart->height() / 2.0));
    }
    QVERIFY2(hover.startsWith(QStringLiteral("Серия 6 (зерно 1071300230):")), qPrintable(hover));
    QVERIFY2(hover.endsWith(QStringLiteral("ниже математического ожидания 0,05\u00A0мин")), qPrintable(hover));
    QTest::mouseClick(Part<QPushButton>(window, "btnCopyCheckTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4 + 2 * (1 + static_cast<int>(KeptIntervals)));

    // Bounds without an exact value: the check is not offered, and says why.
    window->SetBounds({2'000'000, 10});
    QVERIFY(!Part<QPushButton>(window, "btnCheck")->isEnabled());
    window->close();
    TSeriesWindow fresh(form.get());
    fresh.SetBounds({2'000'000, 10});
    QVERIFY(!Part<QPushButton>(&fresh, "btnCheck")->isEnabled());
    QCOMPARE(Part<QLabel>(&fresh, "lblCheckReading")->text(),
             QStringLiteral("При таких наибольшей длительности обслуживания s и наибольшем промежутке между приходами g "
                            "математическое ожидание не вычисляется: проверять интервал не с чем."));
}

void SeriesWindowTest::countsOutOfRangeAreRefusedAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const QString runs = QStringLiteral("«Число прогонов» — целое число от 2 до 1\u00A0000\u00A0000; серия не проведена.");
    for (const char *typed : {"", "0", "1", "-5", "99999999999", "12a", "1000001"})
        QTest::addRow("runs '%s'", typed) << "edtRuns" << "btnRunSeries" << QString::fromUtf8(typed) << runs;
    QTest::addRow("top 999999999") << "edtTop" << "btnRunDependence" << "999999999"
                                   << QStringLiteral("«Наибольшая длительность обслуживания s до» — целое число от 1 до 14\u00A0085; "
                                                     "зависимость не построена.");
    QTest::addRow("point runs 1") << "edtPointRuns" << "btnRunDependence" << "1"
                                  << QStringLiteral("«Число прогонов в точке» — целое число от 2 до 100\u00A0000; зависимость не построена.");
    QTest::addRow("series 0") << "edtCheckSeries" << "btnCheck" << "0"
                              << QStringLiteral("«Число серий» — целое число от 1 до 100\u00A0000; проверка не проведена.");
    QTest::addRow("check runs 100001") << "edtCheckRuns" << "btnCheck" << "100001"
                                       << QStringLiteral("«Число прогонов в каждой серии» — целое число от 2 до 10\u00A0000; проверка не проведена.");
}

void SeriesWindowTest::countsOutOfRangeAreRefusedAsTyped()
{
    // What is typed stays as typed, and is refused beside its field with the range taken;
    // nothing runs.
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *edit = Part<TCountEdit>(window, qPrintable(field));
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QTest::mouseClick(Part<QPushButton>(window, qPrintable(button)), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    QCOMPARE(edit->text(), typed);
    const QString refusalLabel = field == "edtRuns"                              ? "lblSeriesRefusal"
                                 : field == "edtTop" || field == "edtPointRuns" ? "lblDependenceRefusal"
                                                                                : "lblCheckRefusal";
    auto *shownRefusal = Part<QLabel>(window, qPrintable(refusalLabel));
    QCOMPARE(shownRefusal->text(), refusal);
    QCOMPARE(edit->accessibleDescription(), refusal);
    QVERIFY(!window->ShownSeries() && !window->ShownCheck() && window->ShownPoints().empty());
    // The refusal names the field as its label reads beside it, and so does a screen reader.
    const QLabel *label = nullptr;
    for (const QLabel *candidate : window->findChildren<QLabel *>())
        label = candidate->buddy() == edit ? candidate : label;
    QVERIFY(label);
    QString labelText = label->text().remove(u'&');
    QVERIFY(labelText.endsWith(u':'));
    labelText.chop(1);
    QVERIFY2(refusal.startsWith(u'«' + labelText + u'»'), qPrintable(labelText));
    QCOMPARE(edit->accessibleName(), labelText);
    // Grouped as the field shows it, a count is taken, and the refusal goes.
    edit->setText(QStringLiteral("1 000"));
    QCOMPARE(edit->Count(), std::optional<std::int64_t>(1000));
    QCOMPARE(shownRefusal->text(), QString());
    QCOMPARE(edit->accessibleDescription(), QString());
}

void SeriesWindowTest::figuresOfOtherNumbersAreMarkedAsPrevious()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(RunSeriesIn(*window, "2024", 1000));
    auto *reading = Part<QLabel>(window, "lblSeriesReading");
    QVERIFY(reading->text().startsWith(QStringLiteral("Серия даёт")));
    // A seed that is none: refused beside its field, the figures marked as the previous.
    Part<QLineEdit>(window, "edtSeed")->setText("12x");
    QTest::mouseClick(Part<QPushButton>(window, "btnRunSeries"), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    QCOMPARE(Part<QLabel>(window, "lblSeedUsed")->text(),
             QStringLiteral("«Зерно серии» — целое число от 0 до 4\u00A0294\u00A0967\u00A0295; серия не проведена."));
    // The mark says where the figures it marks stand: the table above it, the histograms
    // below.
    const QString previous = QStringLiteral("Таблица выше, этот текст и гистограммы ниже — прежние итоги (зерно 2024, 1000 прогонов): "
                                            "в полях или в главном окне теперь другие числа. ");
    QCOMPARE(reading->text(), previous + SeriesReading(*window->ShownSeries()));
    QVERIFY(Part<QWidget>(window, "tblFigures")->y() < reading->y());
    QVERIFY(Part<QWidget>(window, "chartQueueHistogram")->y() > reading->y());
    // «По покупателям» shows the same series, and is marked as well.
    auto *customers = Part<QLabel>(window, "lblCustomersReading");
    QCOMPARE(customers->text(), QStringLiteral("Этот текст и график ниже — прежние итоги (зерно 2024, 1000 прогонов): "
                                               "в полях или в главном окне теперь другие числа. ")
                                    + CustomerReading(*window->ShownSeries()));
    QVERIFY(Part<QWidget>(window, "chartCustomers")->y() > customers->y());
    // Back to the numbers of the figures: no mark.
    Part<QLineEdit>(window, "edtSeed")->setText("2024");
    QTest::keyClick(Part<QLineEdit>(window, "edtSeed"), Qt::Key_End);
    QTest::keyClicks(Part<TCountEdit>(window, "edtRuns"), QString());
    window->SetBounds({10, 10});
    QVERIFY(reading->text().startsWith(QStringLiteral("Серия даёт")));
    QCOMPARE(customers->text(), CustomerReading(*window->ShownSeries()));
    // Other bounds in the main window: marked again, on both tabs.
    window->SetBounds({6, 5});
    QVERIFY(reading->text().startsWith(previous));
    QVERIFY(customers->text().startsWith(QStringLiteral("Этот текст и график ниже — прежние итоги (зерно 2024, 1000 прогонов)")));

    // A bound of 0 is read as draws of 1 minute, and the first line says so.
    window->close();
    TSeriesWindow fresh(form.get());
    fresh.SetBounds({0, 10});
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCOMPARE(Part<QLabel>(&fresh, "lblBounds")->text(),
             QStringLiteral("Наибольшая длительность обслуживания s = 0 (или пустое поле: как при 1\u00A0мин), наибольший промежуток между приходами "
                            "g = 10\u00A0мин"));
}

void SeriesWindowTest::everyWorksMarkSaysItsOwnRuns()
{
    // The dependence's and the check's marks with their counts in the distributive form,
    // each over the figures below it (and the check's table above).
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtTop")->SetCount(3);
    Part<TCountEdit>(window, "edtPointRuns")->SetCount(21);
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    Part<TCountEdit>(window, "edtCheckSeries")->SetCount(21);
    Part<TCountEdit>(window, "edtCheckRuns")->SetCount(5);
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));
    auto *dependence = Part<QLabel>(window, "lblDependenceReading");
    auto *check = Part<QLabel>(window, "lblCheckReading");
    QCOMPARE(check->text(), CheckReading(*window->ShownCheck()));
    const QString unmarkedDependence = dependence->text();

    QTest::keyClicks(Part<QLineEdit>(window, "edtSeed"), QStringLiteral("1"));  // 71
    const QString other = QStringLiteral(": в полях или в главном окне теперь другие числа. ");
    QCOMPARE(dependence->text(), QStringLiteral("Этот текст и графики ниже — прежние итоги (зерно 7, по 21 прогону в точке)") + other
                                     + unmarkedDependence);
    QCOMPARE(check->text(), QStringLiteral("Таблица выше, этот текст и графики ниже — прежние итоги (зерно 7, 21 серия по 5 прогонов)")
                                + other + CheckReading(*window->ShownCheck()));
    QVERIFY(Part<QWidget>(window, "chartDependenceQueue")->y() > dependence->y());
    QVERIFY(Part<QWidget>(window, "tblCheck")->y() < check->y() && Part<QWidget>(window, "chartCheckQueue")->y() > check->y());
}

void SeriesWindowTest::eachNumberMarksTheFiguresItMade_data()
{
    // After a series, a dependence and a check on seed 7 at 10 and 10: a field typed anew,
    // or bounds of another main window, and the figures that then stand marked as the
    // previous ones (the series' on «Серия» and «По покупателям»).
    QTest::addColumn<QString>("field");  // a field of the window, or "bounds"
    QTest::addColumn<QString>("typed");  // for bounds, "s g"
    QTest::addColumn<bool>("series");
    QTest::addColumn<bool>("dependence");
    QTest::addColumn<bool>("check");
    QTest::newRow("another seed") << "edtSeed" << "8" << true << true << true;
    QTest::newRow("the same seed") << "edtSeed" << "7" << false << false << false;
    QTest::newRow("no seed: a new one, which any seed is") << "edtSeed" << "" << false << false << false;
    QTest::newRow("runs of the series") << "edtRuns" << "101" << true << false << false;
    QTest::newRow("top of the dependence") << "edtTop" << "4" << false << true << false;
    QTest::newRow("runs per point") << "edtPointRuns" << "22" << false << true << false;
    QTest::newRow("series of the check") << "edtCheckSeries" << "22" << false << false << true;
    QTest::newRow("runs per series of the check") << "edtCheckRuns" << "6" << false << false << true;
    QTest::newRow("the same count typed again") << "edtRuns" << "100" << false << false << false;
    // The dependence runs through the service bounds: only the gap bound made it.
    QTest::newRow("another service bound") << "bounds" << "9 10" << true << false << true;
    QTest::newRow("another gap bound") << "bounds" << "10 9" << true << true << true;
}

void SeriesWindowTest::eachNumberMarksTheFiguresItMade()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, series);
    QFETCH(bool, dependence);
    QFETCH(bool, check);
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The top typed, so that it no longer follows the gap bound.
    auto *top = Part<TCountEdit>(window, "edtTop");
    top->selectAll();
    top->del();
    QTest::keyClicks(top, QStringLiteral("3"));
    Part<TCountEdit>(window, "edtPointRuns")->SetCount(21);
    Part<TCountEdit>(window, "edtCheckSeries")->SetCount(21);
    QVERIFY(RunSeriesIn(*window, "7", 100));
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));
    const QString mark = QStringLiteral(" — прежние итоги (зерно 7, ");
    const auto marked = [&](const char *reading) { return Part<QLabel>(window, reading)->text().contains(mark); };
    QVERIFY(!marked("lblSeriesReading") && !marked("lblDependenceReading") && !marked("lblCheckReading"));

    if (field == "bounds") {
        const QStringList bounds = typed.split(u' ');
        window->SetBounds({bounds[0].toInt(), bounds[1].toInt()});
    } else {
        auto *edit = Part<QLineEdit>(window, qPrintable(field));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
    }
    QCOMPARE(marked("lblSeriesReading"), series);
    QCOMPARE(marked("lblCustomersReading"), series);
    QCOMPARE(marked("lblDependenceReading"), dependence);
    QCOMPARE(marked("lblCheckReading"), check);
}

void SeriesWindowTest::boundsLineNamesTheBoundsOfTheLastWork()
{
    // Before any work the line over the tabs names the bounds the next one would take; then
    // those the last one took, until another starts.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *line = Part<QLabel>(window, "lblBounds");
    QCOMPARE(line->text(), RunBoundsText(10, 10));
    control("edt1")->setText("6");
    control("edt2")->setText("5");
    QCOMPARE(line->text(), RunBoundsText(10, 10));  // the next show names them
    QVERIFY(RunSeriesIn(*window, "7", 100));
    QCOMPARE(line->text(), QStringLiteral("Наибольшая длительность обслуживания s = 6\u00A0мин, наибольший промежуток между приходами g = 5\u00A0мин"));
    window->SetBounds({3, 4});
    QCOMPARE(line->text(), RunBoundsText(6, 5));
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));
    QCOMPARE(line->text(), RunBoundsText(3, 4));
}

void SeriesWindowTest::eachTabNamesTheSeedOfItsOwnFigures()
{
    // A series, a dependence and a check on three seeds: beside the seed field each tab
    // names the seed of the figures it shows, whatever ran last; «По покупателям» the
    // series'.
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(RunSeriesIn(*window, "2024", 100));
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    Part<QLineEdit>(window, "edtSeed")->setText("9");
    Part<TCountEdit>(window, "edtCheckSeries")->SetCount(50);
    QVERIFY(PressAndWait(*window, "btnCheck", &TSeriesWindow::checkShown));
    QCOMPARE(window->ShownSeries()->seed, 2024u);
    QCOMPARE(window->ShownCheck()->seed, 9u);

    auto *tabs = window->findChild<QTabWidget *>("tabs");
    auto *seedUsed = Part<QLabel>(window, "lblSeedUsed");
    const auto seedOf = [&](const char *tab) {
        tabs->setCurrentWidget(window->findChild<QWidget *>(tab));
        return seedUsed->text();
    };
    QCOMPARE(seedOf("tabSeries"), QStringLiteral("зерно этой серии: 2024"));
    QCOMPARE(seedOf("tabDependence"), QStringLiteral("зерно этой зависимости: 7"));
    QCOMPARE(seedOf("tabCheck"), QStringLiteral("зерно этой проверки: 9"));
    QCOMPARE(seedOf("tabCustomers"), QStringLiteral("зерно этой серии: 2024"));
    // An empty field draws a new seed: the tab names the one drawn.
    Part<QLineEdit>(window, "edtSeed")->clear();
    QVERIFY(RunSeriesIn(*window, "", 100));
    QCOMPARE(seedUsed->text(), QStringLiteral("зерно этой серии: %1").arg(window->ShownSeries()->seed));
    QCOMPARE(seedOf("tabCheck"), QStringLiteral("зерно этой проверки: 9"));
}

void SeriesWindowTest::seedRefusalGoesOnceTheFieldHoldsASeed_data()
{
    QTest::addColumn<QString>("typed");  // after "12x" was refused
    QTest::addColumn<bool>("stays");
    QTest::newRow("cleared: a new seed") << QString() << false;
    QTest::newRow("spaces: a new seed") << QStringLiteral("  ") << false;
    QTest::newRow("a seed") << QStringLiteral("12") << false;
    QTest::newRow("the largest seed") << QStringLiteral("4294967295") << false;
    QTest::newRow("still no number") << QStringLiteral("12xy") << true;
    QTest::newRow("beyond the largest") << QStringLiteral("4294967296") << true;
    QTest::newRow("negative") << QStringLiteral("-3") << true;
}

void SeriesWindowTest::seedRefusalGoesOnceTheFieldHoldsASeed()
{
    QFETCH(QString, typed);
    QFETCH(bool, stays);
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(RunSeriesIn(*window, "2024", 100));
    auto *seed = Part<QLineEdit>(window, "edtSeed");
    seed->setText(QStringLiteral("12x"));
    QTest::mouseClick(Part<QPushButton>(window, "btnRunDependence"), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    const QString refusal = QStringLiteral("«Зерно серии» — целое число от 0 до 4\u00A0294\u00A0967\u00A0295; зависимость не построена.");
    auto *beside = Part<QLabel>(window, "lblSeedUsed");
    auto *status = Part<QLabel>(window, "lblStatus");
    QCOMPARE(beside->text(), refusal);
    QCOMPARE(status->text(), refusal);
    QCOMPARE(seed->accessibleDescription(), refusal);
    seed->setText(typed);
    QCOMPARE(beside->text(), stays ? refusal : QStringLiteral("зерно этой серии: 2024"));
    QCOMPARE(status->text(), stays ? refusal : QString());
    QCOMPARE(seed->accessibleDescription(), stays ? refusal : QString());
    // By the keys, as a user edits it: back to "12x", refused again, then its last character
    // taken back.
    seed->setText(QStringLiteral("12x"));
    QTest::mouseClick(Part<QPushButton>(window, "btnRunDependence"), Qt::LeftButton);
    QCOMPARE(beside->text(), refusal);
    seed->setFocus();
    seed->end(false);
    QTest::keyClick(seed, Qt::Key_Backspace);
    QCOMPARE(seed->text(), QStringLiteral("12"));
    QCOMPARE(beside->text(), QStringLiteral("зерно этой серии: 2024"));
}

void SeriesWindowTest::dependenceTopFollowsTheGapBoundUntilTyped()
{
    // The top of the dependence is twice the gap bound in force, the model's default, as
    // that bound changes, until the user types a top of their own.
    TSeriesWindow *window = OpenSeriesWindow(*form, "3", "10");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *top = Part<TCountEdit>(window, "edtTop");
    QCOMPARE(top->Count(), DefaultTopService(10));
    for (const auto &[gaps, bound] : {std::pair{"7", 7}, {"0", 0}, {"1", 1}, {"30000", 30'000}, {"12", 12}}) {
        control("edt2")->setText(QString::fromUtf8(gaps));
        QCOMPARE(top->Count(), std::min<std::int64_t>(DefaultTopService(bound), LargestExactService));
    }
    QCOMPARE(top->Count(), 24);
    // A dependence built meanwhile leaves the default following.
    Part<QLineEdit>(window, "edtSeed")->setText("2024");
    Part<TCountEdit>(window, "edtPointRuns")->SetCount(20);
    QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
    QCOMPARE(window->ShownPoints().back().maxService, 24);
    control("edt2")->setText("5");
    QCOMPARE(top->Count(), DefaultTopService(5));
    // Typed, the top is the user's.
    top->selectAll();
    top->del();
    QTest::keyClicks(top, QStringLiteral("30"));
    control("edt2")->setText("8");
    QCOMPARE(top->Count(), 30);
    window->close();
    window->SetBounds({3, 4});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(top->Count(), 30);
}

void SeriesWindowTest::histogramBandStaysOnItsAxis()
{
    // With 2 runs the interval of the mean reaches far beyond the bins, on both ends for the
    // model's series at 10 and 10 with seed 2024; the exact expectation lies right of them.
    const TSeriesFigures two = RunSeries(10, 10, 2024, 2);
    const THistogram &bins = two.queueHistogram;
    const double from = bins.BinStart(0), to = bins.BinEnd(bins.counts.size() - 1);
    QVERIFY(two.queue.low < from && two.queue.high > to && two.exact->avgQueue > to);
    THistogramChart chart;
    chart.resize(480, 300);
    chart.SetSeries(bins, two.queue, two.exact->avgQueue);
    // The band stops at the plot's ends, which the legend says, with the interval's ends.
    const QRectF plot = chart.PlotArea(), band = chart.BandArea();
    QCOMPARE(band.left(), plot.left());
    QCOMPARE(band.right(), plot.right());
    QVERIFY(chart.IntervalBeyond().left && chart.IntervalBeyond().right);
    QVERIFY(chart.ExactBeyond().right && !chart.ExactBeyond().left);
    QStringList legend;
    const TChartLegend entries = chart.Legend();
    for (const TLegendEntry &entry : entries.Entries())
        legend << entry.text;
    QVERIFY2(legend.contains(QStringLiteral("за краями оси: ") + IntervalText(two.queue)), qPrintable(legend.join(u'|')));
    QVERIFY2(legend.contains(LegendExact + u' ' + DecimalMinutesText(two.exact->avgQueue) + QStringLiteral(", правее оси")),
             qPrintable(legend.join(u'|')));
    // Drawn: no tint beside the plot, and the expectation as an arrow at the plot's right end.
    const QImage image = chart.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto at = [&](qreal x, qreal y) { return image.pixelColor(QPoint(qFloor(x * ratio), qFloor(y * ratio))); };
    const QColor base = chart.palette().color(QPalette::Base);
    QCOMPARE(at((plot.right() + chart.width()) / 2, plot.center().y()), base);
    QCOMPARE(at(plot.left() - 3, plot.center().y()), base);
    bool arrow = false;
    for (qreal x = plot.right() - 20; x < plot.right(); x += 1 / ratio) {
        for (qreal y = plot.top(); y < plot.center().y(); y += 1 / ratio)
            arrow = arrow || at(x, y) == TSeriesChart::ExactColour;
    }
    QVERIFY(arrow);

    // With 1000 runs everything lies on the axis, and the legend adds nothing.
    const TSeriesFigures many = RunSeries(10, 10, 2024, 1000);
    chart.SetSeries(many.queueHistogram, many.queue, many.exact->avgQueue);
    QVERIFY(!chart.IntervalBeyond().left && !chart.IntervalBeyond().right && !chart.ExactBeyond().right);
    QVERIFY(chart.BandArea().left() > chart.PlotArea().left() && chart.BandArea().right() < chart.PlotArea().right());
    QCOMPARE(chart.Legend().Entries().size(), 3);
}

void SeriesWindowTest::legendWrapsWithinANarrowChart()
{
    // At its narrowest a chart is narrower than the legend's longest texts, those of 2 runs
    // at 10 and 10 whose interval and expectation lie beyond the axis: each wraps onto lines
    // of its own within the chart, none overlaps another, and the plot starts below them.
    const TSeriesFigures two = RunSeries(10, 10, 2024, 2);
    THistogramChart chart;
    chart.resize(chart.minimumSizeHint());
    chart.SetSeries(two.queueHistogram, two.queue, two.exact->avgQueue);
    const QFontMetricsF metrics(chart.font());
    const QRectF area(8, 8, chart.width() - 16, 1000);
    const TChartLegend legend = chart.Legend();
    const QList<QRectF> places = legend.Places(metrics, area);
    bool wrapped = false;
    for (qsizetype i = 0; i < places.size(); ++i) {
        QVERIFY2(places[i].left() >= area.left() && places[i].right() <= area.right(), qPrintable(legend.Entries()[i].text));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY(!places[i].intersects(places[j]));
        wrapped = wrapped || places[i].height() > metrics.height();
    }
    QVERIFY(wrapped);
    QVERIFY(chart.PlotArea().top() > places.last().bottom());

    // A text that fits on its line is drawn whole: its last word is there too, not wrapped
    // away below a line of the text's own width (the curve's «по t», «бутстреп-t»).
    for (const QString &text : {QStringLiteral("по t"), QStringLiteral("бутстреп-t")}) {
        const TChartLegend one({{TLegendEntry::TSample::Point, Qt::black, text}});
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(chart.font());
        one.Paint(painter, QRectF(0, 0, 400, 40), Qt::black);
        painter.end();
        const QRectF place = one.Places(QFontMetricsF(chart.font()), QRectF(0, 0, 400, 40)).first();
        const qreal lastWord = place.right() - QFontMetricsF(chart.font()).horizontalAdvance(QStringLiteral("t"));
        bool inked = false;
        for (int x = qFloor(lastWord); x < qCeil(place.right()); ++x)
            for (int y = qFloor(place.top()); y < qCeil(place.bottom()); ++y)
                inked = inked || qGray(image.pixel(x, y)) < 128;
        QVERIFY2(inked, qPrintable(text));
    }
}

QUEUE_TEST_MAIN(SeriesWindowTest)
#include "SeriesWindowTest.moc"
