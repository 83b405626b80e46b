// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparisonTexts.h"
#include "CountEdit.h"
#include "CoverageCurveChart.h"
#include "FormFixture.h"
#include "IntervalComparison.h"
#include "PrecisionTexts.h"
#include "QueueTestMain.h"
#include "RunsNeeded.h"
#include "SeriesWindow.h"
#include "SeriesWindowSteps.h"
#include "WindowParts.h"

#include <QClipboard>
#include <QRadioButton>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Comparisons the window makes, as the model made them once (RunIntervalComparison at these
// bounds, seed and counts with B = 999, printed and written here), so that a fault in the
// model fails these tests instead of moving what they expect along with what is shown.
struct TStoredMethod
{
    std::int64_t covered, below, above, agreed;
    double shareLow, shareHigh, width;
    std::int64_t unbounded, unboundedCovered;
};
constexpr double Endless = std::numeric_limits<double>::infinity();

// 400 series of 5 runs at 6 and 5, seed 7: t, Johnson's, BCa, the bootstrap-t; the wait,
// then the idle time.
constexpr TStoredMethod FiveRuns[2][4] = {
    {{381, 14, 5, 0, 0.92700845059017345, 0.96938292303728812, 1, 0, 0},
     {380, 14, 6, 0, 0.92403636493628027, 0.96740257016285269, 1, 0, 0},
     {340, 34, 26, 0, 0.81168638926936787, 0.88165500469662461, 0.64104981486883972, 0, 0},
     {380, 11, 9, 0, 0.92403636493628027, 0.96740257016285269, 1.2933204852685689, 0, 0}},
    {{351, 47, 2, 0, 0.84173137298228284, 0.9060868447953232, 1, 0, 0},
     {351, 47, 2, 0, 0.84173137298228284, 0.9060868447953232, 1, 0, 0},
     {327, 64, 9, 0, 0.77668704049128057, 0.85227265260644114, 0.66049024187832872, 0, 0},
     {382, 15, 3, 0, 0.92999527080967614, 0.97134854134611404, 1.7070102754992242, 97, 93}},
};
// The pooled skewness there, its error and the Edgeworth prediction of t's misses.
struct TStoredSkewness
{
    std::int64_t runs;
    double skewness, error, below, above;
};
constexpr TStoredSkewness FiveRunsSkewness[2] = {
    {2000, 0.38878247560998958, 0.04955373815097517, 0.03970564208638129, 0.010294357913618714},
    {2000, 2.0438063488489875, 0.13256030636306634, 0.1023066857318882, -0.052306685731888188},
};
// 400 series of 2 runs, the same bounds and seed.
constexpr TStoredMethod TwoRuns[2][4] = {
    {{377, 12, 10, 1, 0.91793090910831576, 0.96330907309026814, 1, 0, 0},
     {377, 12, 10, 1, 0.91793090910831576, 0.96330907309026814, 1, 0, 0},
     {199, 106, 94, 1, 0.44993298358904465, 0.54758465026391712, 0.078701705190495505, 0, 0},
     {399, 0, 0, 1, 0.99046409266826752, 1, Endless, 399, 399}},
    {{347, 0, 1, 52, 0.98390490342730907, 0.99949256530683717, 1, 0, 0},
     {347, 0, 1, 52, 0.98390490342730907, 0.99949256530683717, 1, 0, 0},
     {208, 97, 43, 52, 0.54538546550646005, 0.64788340118117582, 0.078701705190495505, 0, 0},
     {348, 0, 0, 52, 0.98908184716613545, 0.99999999999999989, Endless, 348, 348}},
};
// The curve of the wait at 6 and 5, seed 7, 100 series a point, B = 199: each method's
// covered count at 2, 3, 5 … 200 runs (no series agrees), and the bootstrap-t's intervals
// with an infinite end.
constexpr std::int64_t CurveCovered[9][4] = {
    {95, 95, 47, 100}, {89, 89, 66, 100}, {95, 95, 83, 95}, {96, 96, 88, 97}, {97, 97, 95, 97},
    {94, 94, 93, 95},  {97, 97, 96, 97},  {94, 94, 97, 92}, {95, 95, 95, 96},
};
constexpr std::int64_t CurveEndless[9] = {100, 100, 0, 0, 0, 0, 0, 0, 0};

void Compare(const TAverageComparison &shown, const TStoredMethod (&stored)[4], std::int64_t series)
{
    for (std::size_t m = 0; m < 4; ++m) {
        const TMethodCoverage &c = shown.methods[m];
        const TStoredMethod &s = stored[m];
        QCOMPARE(c.coverage.series, series);
        QCOMPARE(c.coverage.covered, s.covered);
        QCOMPARE(c.coverage.below, s.below);
        QCOMPARE(c.coverage.above, s.above);
        QCOMPARE(c.coverage.agreed, s.agreed);
        QCOMPARE(c.coverage.ShareLow(), s.shareLow);
        QCOMPARE(c.coverage.ShareHigh(), s.shareHigh);
        QCOMPARE(c.medianWidthRatio, s.width);
        QCOMPARE(c.unbounded, s.unbounded);
        QCOMPARE(c.unboundedCovered, s.unboundedCovered);
    }
}

QString Reading(TSeriesWindow *window)
{
    return Part<QLabel>(window, "lblCompareReading")->text();
}

} // namespace

// The tabs «Четыре интервала» and «По числу прогонов»: the four intervals on the same
// series against the exact expectation, and their coverage as the runs grow; every figure
// the model's, every sentence where it changes.
class IntervalComparisonWindowTest : public FormFixture
{
    Q_OBJECT

private slots:
    void comparisonShowsTheModelsFigures();
    void twoRunsSayTheBootstrapHasThreeResamples();
    void runsThatAllAgreeLeaveNothingToCompare();
    void noExactValueOffersNoComparison();
    void resamplesOutOfRangeAreRefused_data();
    void resamplesOutOfRangeAreRefused();
    void curveHasAPointPerRunsForTheAverageChosen();
    void cancelStopsTheCurve();
    void runsNeededCarryTheUncertaintyOfSigma();
    void steinsTwoStagesAreChecked_data();
    void steinsTwoStagesAreChecked();
    void precisionOutOfRangeIsRefused();
};

void IntervalComparisonWindowTest::comparisonShowsTheModelsFigures()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    QCOMPARE(Part<TCountEdit>(window, "edtResamples")->Count(), 999);
    QCOMPARE(Part<TCountEdit>(window, "edtCompareRuns")->Count(), 5);
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(400);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    const TIntervalComparisonFigures &shown = *window->ShownComparison();
    QCOMPARE(shown.resamples, 999);
    Compare(shown.queue, FiveRuns[0], 400);
    Compare(shown.idle, FiveRuns[1], 400);
    for (const auto &[average, stored] : {std::pair{&shown.queue, FiveRunsSkewness[0]}, {&shown.idle, FiveRunsSkewness[1]}}) {
        QCOMPARE(average->skewness.runs, stored.runs);
        QCOMPARE(average->skewness.skewness, stored.skewness);
        QCOMPARE(average->skewness.error, stored.error);
        QCOMPARE(average->predicted.below, stored.below);
        QCOMPARE(average->predicted.above, stored.above);
    }

    // The table, a row a method and average: the idle time's BCa and bootstrap-t rows.
    auto *table = Part<QTableWidget>(window, "tblCompare");
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->verticalHeaderItem(6)->text(), QStringLiteral("Простой продавца, BCa"));
    const QStringList bca = {QStringLiteral("327 из 400"), QStringLiteral("81,8\u00A0%"), QStringLiteral("от 77,7 до 85,2\u00A0%"),
                             QStringLiteral("64"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("0,66")};
    const QStringList bootstrapT = {QStringLiteral("382 из 400"), QStringLiteral("95,5\u00A0%"), QStringLiteral("от 93,0 до 97,1\u00A0%"),
                                    QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1,71")};
    for (int c = 0; c < table->columnCount(); ++c) {
        QCOMPARE(table->item(6, c)->text(), bca[c]);
        QCOMPARE(table->item(7, c)->text(), bootstrapT[c]);
    }

    const QString reading = Reading(window);
    QVERIFY2(reading.startsWith(QStringLiteral("400 серий по 5 прогонов, каждая на своём зерне из зерна сравнения 7, и в каждой четыре "
                                               "95-процентных интервала для математического ожидания; у бутстрепа — по 999 повторных выборок.")),
             qPrintable(reading));
    // The wait: Johnson's 380 of 400 is nearest to 95 %; BCa's interval (81,2…88,2 %) lies
    // wholly below t's (92,7…96,9 %); Johnson's overlaps t's.
    for (const QString &sentence : {
             QStringLiteral("Время в очереди (математическое ожидание 20,87\u00A0мин): ближе всех к 95\u00A0% подошёл интервал Джонсона — "
                            "95,0\u00A0% (доверительный интервал доли от 92,4 до 96,7\u00A0%)."),
             QStringLiteral("Интервал по t промахнулся ниже математического ожидания в 3,5\u00A0% серий с интервалом, выше — в 1,3\u00A0%."),
             QStringLiteral("BCa накрыл реже интервала по t: 85,0\u00A0% против 95,3\u00A0%, и он уже: медиана его ширины — 0,64 ширины "
                            "интервала по t. Бутстреп сам по себе не лечит малое число прогонов."),
             QStringLiteral("Сдвиг центра по Джонсону почти ничего не дал: 95,0\u00A0% против 95,3\u00A0% у интервала по t."),
             QStringLiteral("Бутстреп-t держит 95\u00A0%: 95,0\u00A0% (доверительный интервал доли от 92,4 до 96,7\u00A0%), но ценой более "
                            "широкого интервала — медиана его ширины 1,29 ширины интервала по t."),
             // The idle time: 382 of 400 for the bootstrap-t, 97 of them endless (93 covering):
             // 289 of the 303 others.
             QStringLiteral("Простой продавца (математическое ожидание 0,05\u00A0мин): ближе всех к 95\u00A0% подошёл интервал бутстреп-t — "
                            "95,5\u00A0% (доверительный интервал доли от 93,0 до 97,1\u00A0%)."),
             QStringLiteral("В 97 сериях интервал бутстрепа-t уходит в бесконечность — там больше 2,5\u00A0% повторных выборок состоят из "
                            "одинаковых прогонов, — и накрывает даром. Из остальных 303 серий с конечным интервалом он накрыл 95,4\u00A0%."),
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    // No series agreed, and the bootstrap-t's conditional share holds 95 %: neither is said.
    QVERIFY(!reading.contains(QStringLiteral("Ещё в")));
    QVERIFY(!reading.contains(QStringLiteral("Честно 95")));
    QVERIFY(!reading.contains(QStringLiteral("Ни один")));
    QVERIFY(!reading.contains(TwoRunsNote));

    // Why t falls short: 11,75 % of the idle time's intervals missed below, 0,5 % above; the
    // prediction from γ = 2,04: 10,2 % and −5,2 %, which is no share.
    const QString skewness = Part<QLabel>(window, "lblSkewness")->text();
    for (const QString &sentence : {
             QStringLiteral("Время в очереди: скошенность среднего одного прогона по всем прогонам сравнения (их 2000) — 0,39 ± 0,05 "
                            "(стандартная ошибка). По ней первое приближение (Эджворта) предсказывает промахи интервала по t при 5 "
                            "прогонах: ниже математического ожидания — 4,0\u00A0%, выше — 1,0\u00A0%; в сравнении вышло ниже — 3,5\u00A0%, "
                            "выше — 1,3\u00A0%."),
             QStringLiteral("Простой продавца: скошенность среднего одного прогона по всем прогонам сравнения (их 2000) — 2,04 ± 0,13"),
             QStringLiteral("ниже математического ожидания — 10,2\u00A0%, выше — −5,2\u00A0%; в сравнении вышло ниже — 11,8\u00A0%, выше — 0,5\u00A0%. "
                            "Предсказание выше математического ожидания меньше нуля: при стольких прогонах приближение уже не годится."),
             QStringLiteral("Предсказание — лишь приближение: чем больше прогонов в серии, тем оно вернее."),
         })
        QVERIFY2(skewness.contains(sentence), qPrintable(sentence + u'\n' + skewness));

    // The copy: a caption and a line for each method and average.
    QTest::mouseClick(Part<QPushButton>(window, "btnCopyCompareTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 + 8);
    QCOMPARE(lines[0], QStringLiteral("Четыре интервала: 400 серий по 5 прогонов, B = 999, наибольшая длительность обслуживания s = 6\u00A0мин, "
                                      "наибольший промежуток между приходами g = 5\u00A0мин; зерно сравнения 7."));
    QVERIFY2(lines[9].startsWith(QStringLiteral("Простой продавца\tбутстреп-t\t400\t0\t400\t5\t0,0512\t382\t0,9550\t0,9300\t0,9713\t15\t3\t1,7070\t97\t")),
             qPrintable(lines[9]));

    // Another B no longer gives these figures: they are marked as the previous ones.
    Part<QLineEdit>(window, "edtResamples")->setText("199");
    QTest::keyClick(Part<QLineEdit>(window, "edtResamples"), Qt::Key_End);
    QTest::keyClicks(Part<QLineEdit>(window, "edtResamples"), "9");
    QVERIFY2(Reading(window).startsWith(QStringLiteral("Таблица выше и этот текст")), qPrintable(Reading(window)));
}

void IntervalComparisonWindowTest::twoRunsSayTheBootstrapHasThreeResamples()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(400);
    Part<TCountEdit>(window, "edtCompareRuns")->SetCount(2);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    Compare(window->ShownComparison()->queue, TwoRuns[0], 400);
    Compare(window->ShownComparison()->idle, TwoRuns[1], 400);
    const QString reading = Reading(window);
    // BCa between the two runs covers 199 of 399; every bootstrap-t interval is endless.
    for (const QString &sentence : {
             TwoRunsNote,
             QStringLiteral("BCa накрыл реже интервала по t: 49,9\u00A0% против 94,5\u00A0%, и он уже: медиана его ширины — 0,08 ширины "
                            "интервала по t."),
             QStringLiteral("Бутстреп-t держит 95\u00A0%: 100,0\u00A0% (доверительный интервал доли от 99,0 до 100,0\u00A0%), но ценой более "
                            "широкого интервала — медиана его ширины бесконечность: больше половины его интервалов уходят в бесконечность."),
             QStringLiteral("В 399 сериях интервал бутстрепа-t уходит в бесконечность — там больше 2,5\u00A0% повторных выборок состоят из "
                            "одинаковых прогонов, — и накрывает даром."),
             // The idle time: 52 series of two equal runs, out of every share.
             QStringLiteral("Ещё в 52 сериях все прогоны дали одно и то же значение: интервала там нет ни у одного метода, и в доли эти "
                            "серии не входят."),
             QStringLiteral("Время в очереди (математическое ожидание 20,87\u00A0мин): ближе всех к 95\u00A0% подошёл интервал по t — 94,5\u00A0%"),
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    QCOMPARE(Part<QTableWidget>(window, "tblCompare")->item(3, 6)->text(), QStringLiteral("—"));
}

void IntervalComparisonWindowTest::runsThatAllAgreeLeaveNothingToCompare()
{
    // At 1 and 1 nobody waits and the seller is never idle: every run gives 0 for both.
    TSeriesWindow *window = OpenSeriesWindow(*form, "1", "1");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(50);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    const TIntervalComparisonFigures &shown = *window->ShownComparison();
    QCOMPARE(shown.exact.avgQueue, 0.0);
    QCOMPARE(shown.exact.avgIdle, 0.0);
    for (const TAverageComparison *a : {&shown.queue, &shown.idle}) {
        QCOMPARE((*a)[TIntervalMethod::Student].coverage.agreed, 50);
        QCOMPARE(a->skewness.error, 0.0);
    }
    const QString reading = Reading(window);
    QVERIFY2(reading.contains(QStringLiteral("Для времени в очереди интервалы не строятся: в каждой из 50 серий все прогоны дали одно и то же "
                                             "значение, так что сравнивать нечего. Для простоя продавца интервалы не строятся")),
             qPrintable(reading));
    QVERIFY(!reading.contains(QStringLiteral("ближе всех")));
    QCOMPARE(Part<QLabel>(window, "lblSkewness")->text(),
             QStringLiteral("Время в очереди: скошенность не определяется — все прогоны сравнения дали одно и то же значение. Простой "
                            "продавца: скошенность не определяется — все прогоны сравнения дали одно и то же значение."));
    auto *table = Part<QTableWidget>(window, "tblCompare");
    for (int r = 0; r < table->rowCount(); ++r) {
        QCOMPARE(table->item(r, 0)->text(), QStringLiteral("—"));
        QCOMPARE(table->item(r, 5)->text(), QStringLiteral("50"));
    }
}

void IntervalComparisonWindowTest::noExactValueOffersNoComparison()
{
    TSeriesWindow window(form.get());
    window.SetBounds({2'000'000, 10});
    QVERIFY(!Part<QPushButton>(&window, "btnCompare")->isEnabled());
    QVERIFY(!Part<QPushButton>(&window, "btnCurve")->isEnabled());
    for (const char *reading : {"lblCompareReading", "lblCurveReading"})
        QCOMPARE(Part<QLabel>(&window, reading)->text(),
                 QStringLiteral("При таких наибольшей длительности обслуживания s и наибольшем промежутке между приходами g "
                                "математическое ожидание не вычисляется: проверять интервал не с чем."));
    window.SetBounds({6, 5});
    QVERIFY(Part<QPushButton>(&window, "btnCompare")->isEnabled());
    QVERIFY(Part<QLabel>(&window, "lblCompareReading")->text().startsWith(QStringLiteral("Сравнения ещё не было")));
}

void IntervalComparisonWindowTest::resamplesOutOfRangeAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("typed");
    for (const char *typed : {"198", "10000", "0"}) {
        QTest::addRow("compare %s", typed) << "edtResamples" << "btnCompare" << "lblCompareRefusal" << typed;
        QTest::addRow("curve %s", typed) << "edtCurveResamples" << "btnCurve" << "lblCurveRefusal" << typed;
    }
}

void IntervalComparisonWindowTest::resamplesOutOfRangeAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, refusal);
    QFETCH(QString, typed);
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    auto *edit = Part<QLineEdit>(window, qPrintable(field));
    edit->setText(typed);
    QTest::mouseClick(Part<QPushButton>(window, qPrintable(button)), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    const QString notRun = button == u"btnCompare" ? QStringLiteral("; сравнение не проведено.") : QStringLiteral("; кривые не построены.");
    QCOMPARE(Part<QLabel>(window, qPrintable(refusal))->text(),
             QStringLiteral("«Повторных выборок B» — целое число от 199 до 9999") + notRun);
    QCOMPARE(edit->text(), typed);
    edit->setText("199");
    QVERIFY(Part<QLabel>(window, qPrintable(refusal))->text().isEmpty());
}

void IntervalComparisonWindowTest::curveHasAPointPerRunsForTheAverageChosen()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCurveSeries")->SetCount(100);
    Part<TCountEdit>(window, "edtCurveResamples")->SetCount(199);
    QVERIFY(PressAndWait(*window, "btnCurve", &TSeriesWindow::curveShown));
    const std::vector<TIntervalComparisonFigures> &points = window->ShownCurve();
    QCOMPARE(points.size(), CurveRuns.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].runsPerSeries, CurveRuns[i]);
        QCOMPARE(points[i].seed, 7u);
        for (std::size_t m = 0; m < 4; ++m) {
            QCOMPARE(points[i].queue.methods[m].coverage.series, 100);
            QCOMPARE(points[i].queue.methods[m].coverage.covered, CurveCovered[i][m]);
        }
        QCOMPARE(points[i].queue[TIntervalMethod::BootstrapT].unbounded, CurveEndless[i]);
    }
    auto *table = Part<QTableWidget>(window, "tblCurve");
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("2 прогона"));
    // At 2 runs: BCa 47 of 100, from Wilson's 37,5 to 56,7 %.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("47,0\u00A0% (от 37,5 до 56,7\u00A0%)"));
    const QString reading = Part<QLabel>(window, "lblCurveReading")->text();
    // The runs from which on each method's share interval reaches 95 % at every point: t's
    // and Johnson's from 5 (3 runs: up to 93,7 %), BCa's from 20 (10: up to 93,0 %), the
    // bootstrap-t's at 100 only up to 95,9 %, so from 2.
    for (const QString &sentence : {
             QStringLiteral("Время в очереди: для каждого числа прогонов — 100 серий с одним и тем же зерном 7, B = 199"),
             QStringLiteral("Интервал по t держит 95\u00A0% начиная с 5 прогонов."),
             QStringLiteral("Интервал Джонсона держит 95\u00A0% начиная с 5 прогонов."),
             QStringLiteral("BCa держит 95\u00A0% начиная с 20 прогонов."),
             QStringLiteral("Бутстреп-t держит 95\u00A0% при любом числе прогонов из показанных."),
             QStringLiteral("При 2 и 3 прогонах большинство интервалов бутстрепа-t уходят в бесконечность и накрывают даром."),
             TwoRunsNote,
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));

    // The idle time chosen: its own figures, nothing made again.
    Part<QRadioButton>(window, "rdoCurveIdle")->click();
    QVERIFY(!window->IsRunning());
    const TCoverage &idle = points[0].idle[TIntervalMethod::Student].coverage;
    QVERIFY(table->item(0, 4)->text() == QString::number(idle.agreed));
    QVERIFY(Part<QLabel>(window, "lblCurveReading")->text().startsWith(QStringLiteral("Простой продавца: для каждого числа прогонов")));
    QTest::mouseClick(Part<QPushButton>(window, "btnCopyCurveTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 + 9);
    QVERIFY2(lines[0].startsWith(QStringLiteral("По числу прогонов: простой продавца, 100 серий")), qPrintable(lines[0]));
    QVERIFY(lines[10].startsWith(QStringLiteral("200\t")));
    // The chart names its points.
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    tabs->setCurrentWidget(window->findChild<QWidget *>("tabCurve"));
    auto *chart = Part<TCoverageCurveChart>(window, "chartCurve");
    QTRY_VERIFY(chart->isVisible() && chart->width() > 100);
    // The rightmost place with a hover text is in the column of 200 runs.
    QString hover;
    for (int x = chart->width() - 1; x >= 0 && hover.isEmpty(); --x) {
        for (int y = 0; y < chart->height() && hover.isEmpty(); ++y)
            hover = chart->HoverText(QPointF(x, y));
    }
    QVERIFY2(hover.contains(QStringLiteral("200 прогонов")), qPrintable(hover));
}

void IntervalComparisonWindowTest::cancelStopsTheCurve()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<TCountEdit>(window, "edtCurveSeries")->SetCount(100'000);
    Part<TCountEdit>(window, "edtCurveResamples")->SetCount(9999);
    QTest::mouseClick(Part<QPushButton>(window, "btnCurve"), Qt::LeftButton);
    QVERIFY(window->IsRunning());
    auto *cancel = Part<QPushButton>(window, "btnCancel");
    QVERIFY(cancel->isVisible() || !window->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    QVERIFY(window->ShownCurve().empty());
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(), QStringLiteral("Кривые отменены."));
    QVERIFY(Part<QPushButton>(window, "btnCurve")->isEnabled());
}

void IntervalComparisonWindowTest::runsNeededCarryTheUncertaintyOfSigma()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    auto *reading = Part<QLabel>(window, "lblRunsNeeded");
    QCOMPARE(reading->text(), QStringLiteral("Серии ещё не было: проведите её на вкладке «Серия», и здесь появится, сколько прогонов нужно "
                                             "для точности ±0,50\u00A0мин."));
    // The series of 5 runs at 10 and 10, seed 7, as the model made it: the wait's s is
    // 12,419 мин, which gives 2373 runs for ±0,5 мин; σ's 95 % interval from χ² with 4
    // degrees of freedom, 7,441 … 35,688 мин, gives 854 … 19 573. The idle time's s of
    // 0,204 мин gives 4 runs, 3 … 8.
    QVERIFY(RunSeriesIn(*window, "7", 5));
    QCOMPARE(window->ShownSeries()->queue.deviation, 12.419356376585785);
    QCOMPARE(window->ShownSeries()->idle.deviation, 0.20365108748076638);
    const TRunsRange stored = RunsForRange(window->ShownSeries()->queue, 0.5);
    QCOMPARE(stored.runs, 2373);
    QCOMPARE(stored.fewest, 854);
    QCOMPARE(stored.most, 19573);
    QCOMPARE(reading->text(),
             QStringLiteral("По серии из 5 прогонов (зерно 7). Чтобы 95-процентный интервал времени в очереди сузился до ±0,50\u00A0мин, "
                            "нужно 2373 прогона — если принять разброс серии s = 12,419\u00A0мин за истинный σ. Но s из 5 прогонов сам "
                            "неточен: с вероятностью 95\u00A0% σ лежит от 7,441 до 35,688\u00A0мин, и прогонов тогда нужно от 854 до "
                            "19\u00A0573. Чтобы 95-процентный интервал простоя продавца сузился до ±0,50\u00A0мин, нужно 4 прогона — если "
                            "принять разброс серии s = 0,204\u00A0мин за истинный σ. Но s из 5 прогонов сам неточен: с вероятностью "
                            "95\u00A0% σ лежит от 0,122 до 0,585\u00A0мин, и прогонов тогда нужно от 3 до 8."));
    // Another precision: the same series, another answer, at once.
    Part<QLineEdit>(window, "edtPrecision")->setText("0,2");
    QVERIFY2(reading->text().contains(QStringLiteral("сузился до ±0,20\u00A0мин, нужно ")), qPrintable(reading->text()));
    // A series whose runs all agree: no spread to go by.
    window->SetBounds({1, 1});
    QVERIFY(RunSeriesIn(*window, "7", 5));
    QVERIFY2(reading->text().contains(QStringLiteral("Все прогоны серии дали одно и то же значение времени в очереди: разброс по ним "
                                                     "нулевой, и число прогонов по этой серии не найти.")),
             qPrintable(reading->text()));
}

void IntervalComparisonWindowTest::steinsTwoStagesAreChecked_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("gaps");
    QTest::addColumn<int>("average");
    QTest::addColumn<QString>("precision");
    QTest::addColumn<qint64>("covered");
    QTest::addColumn<qint64>("below");
    QTest::addColumn<QStringList>("sentences");
    // RunSteinCheck with n0 = 10 and 200 repetitions from seed 7, as the model made them.
    QTest::newRow("wait at 10, 10") << "10" << "10" << 0 << "1" << qint64(182) << qint64(10)
                                    << QStringList{
                                           QStringLiteral("Интервал времени в очереди накрыл математическое ожидание, 16,04\u00A0мин, в 182 "
                                                          "повторениях из 200 — 91,0\u00A0%; доверительный интервал доли — от 86,2 до "
                                                          "94,2\u00A0%. Ниже — в 10 повторениях, выше — в 8."),
                                           QStringLiteral("Прогонов понадобилось: медиана — 418,5, 5-й процентиль — 157,1, 95-й — 1151,8."),
                                           QStringLiteral("Это меньше обещанных 95\u00A0%, и весь доверительный интервал доли ниже. "
                                                          "Гарантия Стейна держится на нормальности"),
                                       };
    QTest::newRow("idle at 6, 5") << "6" << "5" << 1 << "0.02" << qint64(168) << qint64(26)
                                  << QStringList{
                                         QStringLiteral("200 повторений, каждое на своём зерне из зерна 7: первый этап — 10 прогонов"),
                                         QStringLiteral("среднее всех N ±0,020\u00A0мин."),
                                         QStringLiteral("в 168 повторениях из 200 — 84,0\u00A0%"),
                                         QStringLiteral("Прогонов понадобилось: медиана — 34,5, 5-й процентиль — 11, 95-й — 125,8."),
                                     };
}

void IntervalComparisonWindowTest::steinsTwoStagesAreChecked()
{
    QFETCH(QString, service);
    QFETCH(QString, gaps);
    QFETCH(int, average);
    QFETCH(QString, precision);
    QFETCH(qint64, covered);
    QFETCH(qint64, below);
    QFETCH(QStringList, sentences);
    TSeriesWindow *window = OpenSeriesWindow(*form, service, gaps);
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    QCOMPARE(Part<TCountEdit>(window, "edtFirstStage")->Count(), 10);
    Part<TCountEdit>(window, "edtSteinRepetitions")->SetCount(200);
    Part<QLineEdit>(window, "edtPrecision")->setText(precision);
    Part<QRadioButton>(window, average == 1 ? "rdoSteinIdle" : "rdoSteinQueue")->click();
    QVERIFY(PressAndWait(*window, "btnStein", &TSeriesWindow::steinShown));
    const TSteinFigures &shown = *window->ShownStein();
    QCOMPARE(shown.coverage.series, 200);
    QCOMPARE(shown.coverage.covered, covered);
    QCOMPARE(shown.coverage.below, below);
    QCOMPARE(shown.capped, 0);
    QCOMPARE(static_cast<qsizetype>(shown.runs.size()), 200);
    const QString reading = Part<QLabel>(window, "lblSteinReading")->text();
    for (const QString &sentence : sentences)
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    QCOMPARE(Part<QTableWidget>(window, "tblStein")->verticalHeaderItem(0)->text(),
             AverageName(average == 0 ? TAverage::Queue : TAverage::Idle));
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySteinTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4 + 200);
    QCOMPARE(lines.last(), QStringLiteral("200\t%1").arg(shown.runs.back()));
}

void IntervalComparisonWindowTest::precisionOutOfRangeIsRefused()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    auto *edit = Part<QLineEdit>(window, "edtPrecision");
    auto *refusal = Part<QLabel>(window, "lblSteinRefusal");
    for (const char *typed : {"0", "-1", "полминуты", "1001"}) {
        edit->setText(QString::fromUtf8(typed));
        QTest::mouseClick(Part<QPushButton>(window, "btnStein"), Qt::LeftButton);
        QVERIFY(!window->IsRunning());
        QCOMPARE(refusal->text(), QStringLiteral("«Точность ±h, мин» — число больше 0 и не больше 1000, например 0,5; проверка Стейна не "
                                                 "проведена."));
    }
    edit->setText("0.25");
    QVERIFY(refusal->text().isEmpty());
    QCOMPARE(PrecisionOf(edit->text()), 0.25);
}

QUEUE_TEST_MAIN(IntervalComparisonWindowTest)
#include "IntervalComparisonWindowTest.moc"
