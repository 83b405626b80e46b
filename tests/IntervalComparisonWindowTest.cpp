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
    // The four counts part the series between them: an interval covers the expectation, lies
    // wholly below it, lies wholly above it, or does not exist because the runs agreed. They add
    // up to the series made, as in 381 + 14 + 5 + 0 = 400, so a changed row must keep that sum.
    std::int64_t covered, below, above, agreed;
    // shareLow and shareHigh are Wilson's 95 % bounds for covered out of the series that have an
    // interval, that is, without the agreed ones. For 399 of 399 the lower bound is 399 / (399 +
    // 1.96²) = 0.99046. width is the median ratio to the width of the t interval, which is why the
    // t rows hold 1.
    double shareLow, shareHigh, width;
    // unbounded counts the intervals with an infinite end, and unboundedCovered those of them that
    // cover. They are part of the counts above, not an addition to them: with 97 and 93 among 382
    // covered, the finite intervals cover 382 − 93 = 289.
    std::int64_t unbounded, unboundedCovered;
};
// The median width ratio becomes infinite once more than half of a method's intervals have an
// infinite end, as with 399 of 399. QCOMPARE takes two infinities of the same sign as equal, so
// such a row can be compared like the finite ones.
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
    // The skewness is pooled over the runs of the whole comparison, not taken per series, so this
    // is series times runs per series: 400 · 5 = 2000, or 400 · 3 = 1200.
    std::int64_t runs;
    // below and above are the predicted shares of t intervals that miss on either side. In the
    // stored rows they add up to 0.05, because skewness moves misses from one side to the other:
    // 0.0397 + 0.0103. Once below passes 0.05, above turns negative and is no longer a share.
    double skewness, error, below, above;
};
// The first row is the wait, the second the idle time, in the order of FiveRuns. At the same
// number of runs the shift away from 0.025 grows in proportion to the skewness: 0.0147 for a
// skewness of 0.389 and 0.0773 for 2.044, which takes the second prediction above the expectation
// to 0.025 − 0.0773 = −0.0523.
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
// One entry for each number of runs, in the order of CurveCovered's rows. At 2 and 3 runs all 100
// intervals are endless, so the 100 covered there say nothing about the method; from 5 runs on the
// covered counts come from finite intervals alone.
constexpr std::int64_t CurveEndless[9] = {100, 100, 0, 0, 0, 0, 0, 0, 0};

// 400 series of 5 runs at a load just above 1 (10 and 9: ρ = 11 / 10) and just below it (9
// and 10: ρ = 10 / 11), then of 3 runs at 10 and 9, seed 7; each as FiveRuns, then its
// pooled skewness as FiveRunsSkewness.
constexpr TStoredMethod NearOne[3][2][4] = {
    {{{370, 22, 8, 0, 0.89495229373869567, 0.94696225607715234, 1, 0, 0},
      {371, 22, 7, 0, 0.89781750674645322, 0.94904948159772318, 1, 0, 0},
      {337, 37, 26, 0, 0.80356520756327265, 0.87491887081773423, 0.6379716668662454, 0, 0},
      {381, 11, 8, 0, 0.92700845059017345, 0.96938292303728812, 1.3532791638966473, 0, 0}},
     {{347, 50, 3, 0, 0.83075368030331909, 0.89725478336097297, 1, 0, 0},
      {348, 49, 3, 0, 0.8334921544792615, 0.89946874771335916, 1, 0, 0},
      {323, 64, 13, 0, 0.76601096417768366, 0.84313897480672406, 0.6501240570904756, 0, 0},
      {375, 20, 5, 0, 0.90936588386969297, 0.95731085858779763, 1.5557735251317242, 23, 23}}},
    {{{348, 48, 4, 0, 0.8334921544792615, 0.89946874771335916, 1, 0, 0},
      {349, 47, 4, 0, 0.83623452987753499, 0.90167881084341428, 1, 0, 0},
      {311, 71, 18, 0, 0.73420895111629858, 0.81551172552816675, 0.64538598320530105, 0, 0},
      {371, 25, 4, 0, 0.89781750674645322, 0.94904948159772318, 1.4319615478149743, 0, 0}},
     {{381, 16, 3, 0, 0.92700845059017345, 0.96938292303728812, 1, 0, 0},
      {380, 17, 3, 0, 0.92403636493628027, 0.96740257016285269, 1, 0, 0},
      {343, 33, 24, 0, 0.81983702409360992, 0.88836168545736816, 0.63957269450768828, 0, 0},
      {388, 11, 1, 0, 0.94830146429090423, 0.98275697903485693, 1.3360889709268742, 1, 1}}},
    {{{369, 16, 15, 0, 0.89209504596436395, 0.94486706532315545, 1, 0, 0},
      {369, 16, 15, 0, 0.89209504596436395, 0.94486706532315545, 1, 0, 0},
      {282, 72, 46, 0, 0.65852895099527597, 0.74757100832766243, 0.35425376688168153, 0, 0},
      {399, 1, 0, 0, 0.9859767149241766, 0.99955855221319834, Endless, 400, 399}},
     {{363, 31, 3, 3, 0.88270583714029704, 0.93806754535347692, 1, 0, 0},
      {363, 31, 3, 3, 0.88270583714029704, 0.93806754535347692, 1, 0, 0},
      {272, 105, 20, 3, 0.63786115129710197, 0.7288673813064992, 0.35401697757750855, 0, 0},
      {397, 0, 0, 3, 0.99041651322197066, 1, Endless, 397, 397}}},
};
// The first index is the same case as in NearOne and the second is 0 for the wait, 1 for the idle
// time, so the two arrays must be reordered together. The signs of the last figure decide how many
// warnings about a negative prediction a case expects: two in the first case, one in the second,
// two in the third.
constexpr TStoredSkewness NearOneSkewness[3][2] = {
    {{2000, 0.66731897857207512, 0.053806714785397225, 0.050241245868743387, -0.0002412458687433873},
     {2000, 1.6942469515529521, 0.096772768202689832, 0.089084651028545764, -0.039084651028545754}},
    {{2000, 2.04681007910126, 0.13383132218783592, 0.10242030140333697, -0.052420301403336957},
     {2000, 0.50478689329218618, 0.046482394253361543, 0.044093492758397607, 0.0059065072416023927}},
    {{1200, 0.68978210191199318, 0.073688995471013652, 0.058683220396149004, -0.0086832203961490009},
     {1200, 1.677702429958426, 0.14100692561565806, 0.10692503190616906, -0.056925031906169064}},
};
// The curve of the idle time at 9 and 10, seed 16, 100 series a point, B = 199: each
// method's covered count at 2, 3, 5 … 200 runs (no series agrees).
constexpr std::int64_t NearOneIdleCurve[9][4] = {
    {95, 95, 61, 100}, {96, 96, 78, 98}, {97, 97, 80, 94}, {93, 93, 83, 88}, {95, 95, 89, 92},
    {93, 93, 90, 92},  {94, 94, 96, 94}, {93, 93, 93, 96}, {90, 90, 92, 90},
};

// Checks one average of a comparison against its four stored rows. Taking the array by reference
// keeps its length in the type, so a table with another number of methods does not compile. A
// failed QCOMPARE returns from this helper alone: the test is marked as failed, but its caller
// goes on to its next line.
void Compare(const TAverageComparison &shown, const TStoredMethod (&stored)[4], std::int64_t series)
{
    // Shown and stored figures are paired by position, so the stored rows have to follow the
    // model's order of methods: t, Johnson's, BCa, the bootstrap-t.
    for (std::size_t m = 0; m < 4; ++m) {
        const TMethodCoverage &c = shown.methods[m];
        const TStoredMethod &s = stored[m];
        // The number of series includes those whose runs agreed, so it stays 400 even where 52 of
        // them gave no interval.
        QCOMPARE(c.coverage.series, series);
        QCOMPARE(c.coverage.covered, s.covered);
        QCOMPARE(c.coverage.below, s.below);
        QCOMPARE(c.coverage.above, s.above);
        QCOMPARE(c.coverage.agreed, s.agreed);
        // QCOMPARE compares finite doubles with a small relative tolerance, so a difference in the
        // last digits passes. That matters for a bound such as 0.99999999999999989, which is 1 but
        // for rounding.
        QCOMPARE(c.coverage.ShareLow(), s.shareLow);
        QCOMPARE(c.coverage.ShareHigh(), s.shareHigh);
        QCOMPARE(c.medianWidthRatio, s.width);
        QCOMPARE(c.unbounded, s.unbounded);
        QCOMPARE(c.unboundedCovered, s.unboundedCovered);
    }
}

// Fetches the text of the comparison tab as it is at the moment of the call. A test that changes a
// field or the bounds has to call it again, since a string taken earlier does not follow the
// label.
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
    // Qt Test runs the private slots as tests in the order they are declared. A slot whose name
    // ends in _data is not a test of its own: it fills the table of rows for the slot with the
    // same name, which then runs once per row, so the two names must be changed together.
    void comparisonShowsTheModelsFigures();
    void twoRunsSayTheBootstrapHasThreeResamples();
    void comparisonNearLoadOneReadsItsEdges_data();
    void comparisonNearLoadOneReadsItsEdges();
    void runsThatAllAgreeLeaveNothingToCompare();
    void noExactValueOffersNoComparison();
    void resamplesOutOfRangeAreRefused_data();
    void resamplesOutOfRangeAreRefused();
    void curveHasAPointPerRunsForTheAverageChosen();
    void curveNearLoadOneNamesThePointsThatFallShort();
    void cancelStopsTheCurve();
    void runsNeededCarryTheUncertaintyOfSigma();
    void runsNeededNearLoadOneRunIntoMillions();
    void steinsTwoStagesAreChecked_data();
    void steinsTwoStagesAreChecked();
    void precisionOutOfRangeIsRefused();
    void swappedBoundsMarkEachTabsFigures();
};

// Follows one comparison from the button to the clipboard: first the model's figures against the
// stored ones, then the same figures as the table, the reading, the skewness text and the copied
// text write them. A failure in the first part points to the model, a failure only later to the
// wording or the rounding.
void IntervalComparisonWindowTest::comparisonShowsTheModelsFigures()
{
    // The first text is the longest service s and the second the longest gap g, the order used for
    // the bounds throughout these tests. At 6 and 5 the load is above 1, so the wait is long
    // (20.87 min) and the idle time short (0.05 min).
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    // B and the runs per series are left at the window's own starting values here, and the stored
    // figures were made with 999 and 5. Checking them first makes a changed default show up as
    // itself and not as forty wrong counts.
    QCOMPARE(Part<TCountEdit>(window, "edtResamples")->Count(), 999);
    QCOMPARE(Part<TCountEdit>(window, "edtCompareRuns")->Count(), 5);
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(400);
    // The comparison is ready once its signal comes, so ShownComparison() is dereferenced only
    // after this wait has succeeded.
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    const TIntervalComparisonFigures &shown = *window->ShownComparison();
    QCOMPARE(shown.resamples, 999);
    Compare(shown.queue, FiveRuns[0], 400);
    Compare(shown.idle, FiveRuns[1], 400);
    // Only the first element has to name std::pair: it fixes the type of the list, and the braces
    // of the second convert to it. Each pair holds a pointer to the shown average and a copy of
    // its stored skewness.
    for (const auto &[average, stored] : {std::pair{&shown.queue, FiveRunsSkewness[0]}, {&shown.idle, FiveRunsSkewness[1]}}) {
        QCOMPARE(average->skewness.runs, stored.runs);
        QCOMPARE(average->skewness.skewness, stored.skewness);
        QCOMPARE(average->skewness.error, stored.error);
        // The prediction is worked out from the pooled skewness and the runs per series, so it is
        // checked after them: if the skewness is wrong, this fails as a consequence.
        QCOMPARE(average->predicted.below, stored.below);
        QCOMPARE(average->predicted.above, stored.above);
    }

    // The table, a row a method and average: the idle time's BCa and bootstrap-t rows.
    auto *table = Part<QTableWidget>(window, "tblCompare");
    // Two averages of four methods give eight rows, the wait in rows 0 to 3 and the idle time in 4
    // to 7. Row 6 is therefore 4 + 2, the idle time's third method, and row 7 its fourth.
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(table->verticalHeaderItem(6)->text(), QStringLiteral("Простой продавца, BCa"));
    // The expected cells in column order: covered, share, the share's interval, misses below,
    // misses above, agreed, width ratio. 327 of 400 is 81.75 %, shown as 81,8, and the ratio
    // 0.6605 as 0,66. The space before the per cent sign is a no-break one, so an ordinary space
    // would fail the comparison.
    const QStringList bca = {QStringLiteral("327 из 400"), QStringLiteral("81,8\u00A0%"), QStringLiteral("от 77,7 до 85,2\u00A0%"),
                             QStringLiteral("64"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("0,66")};
    const QStringList bootstrapT = {QStringLiteral("382 из 400"), QStringLiteral("95,5\u00A0%"), QStringLiteral("от 93,0 до 97,1\u00A0%"),
                                    QStringLiteral("15"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1,71")};
    // The loop runs over the table's columns and indexes both lists with them, so a column added
    // to the table needs an entry in each list, or the index runs past their seven entries.
    for (int c = 0; c < table->columnCount(); ++c) {
        QCOMPARE(table->item(6, c)->text(), bca[c]);
        QCOMPARE(table->item(7, c)->text(), bootstrapT[c]);
    }

    // The text is taken once, before any field is touched, because the edit at the end of the test
    // puts a mark in front of it.
    const QString reading = Reading(window);
    QVERIFY2(reading.startsWith(QStringLiteral("400 серий по 5 прогонов, каждая на своём зерне из зерна сравнения 7, и в каждой четыре "
                                               "95-процентных интервала для математического ожидания; у бутстрепа — по 999 повторных выборок.")),
             qPrintable(reading));
    // The wait: Johnson's 380 of 400 is nearest to 95 %; BCa's interval (81,2…88,2 %) lies
    // wholly below t's (92,7…96,9 %); Johnson's overlaps t's.
    for (const QString &sentence : {
             // Johnson's interval and the bootstrap-t both cover 380 of 400, exactly 95 %. On such
             // a tie the sentence names the method that comes first in the order of methods, so
             // the expected name here is Johnson's and not the bootstrap-t.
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
    // This sentence belongs to the case where the bootstrap-t reaches its share through endless
    // intervals. At 5 runs the wait has none, and the idle time's finite ones cover 95.4 %, so
    // neither average calls for it.
    QVERIFY(!reading.contains(QStringLiteral("Честно 95")));
    QVERIFY(!reading.contains(QStringLiteral("Ни один")));
    // The note about the few distinct resamples applies to series of 2 runs, and here there are 5.
    QVERIFY(!reading.contains(TwoRunsNote));

    // Why t falls short: 11,75 % of the idle time's intervals missed below, 0,5 % above; the
    // prediction from γ = 2,04: 10,2 % and −5,2 %, which is no share.
    const QString skewness = Part<QLabel>(window, "lblSkewness")->text();
    // The shares are written with one decimal and a half goes up: 5 of 400 is 1.25 % and reads
    // 1,3, 47 of 400 is 11.75 % and reads 11,8. The predictions are the stored ones, 0.0397 as 4,0
    // and −0.0523 as −5,2.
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
    // Empty parts are skipped so that a line break at the end of the copied text does not count as
    // one more line.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // Two lines come before the eight rows, the caption among them, so the rows have the indices 2
    // to 9 and index 9 is the idle time's bootstrap-t.
    QCOMPARE(lines.size(), 2 + 8);
    QCOMPARE(lines[0], QStringLiteral("Четыре интервала: 400 серий по 5 прогонов, B = 999, наибольшая длительность обслуживания s = 6\u00A0мин, "
                                      "наибольший промежуток между приходами g = 5\u00A0мин; зерно сравнения 7."));
    // The copy carries more digits than the table: 0,9550 for 95,5 % and 1,7070 for 1,71. From 382
    // on the fields are covered, share, its two bounds, misses below, misses above, width ratio
    // and endless intervals. The tab after 97 makes sure the whole number is compared and not just
    // its beginning.
    QVERIFY2(lines[9].startsWith(QStringLiteral("Простой продавца\tбутстреп-t\t400\t0\t400\t5\t0,0512\t382\t0,9550\t0,9300\t0,9713\t15\t3\t1,7070\t97\t")),
             qPrintable(lines[9]));

    // Another B no longer gives these figures: they are marked as the previous ones.
    Part<QLineEdit>(window, "edtResamples")->setText("199");
    // The key presses go on from the text just set: with the cursor at the end, one more 9 turns
    // 199 into 1999. That is a B within the allowed range but not the 999 of the figures shown.
    // Keys are used for the last digit because setText does not emit textEdited, while typing
    // does.
    QTest::keyClick(Part<QLineEdit>(window, "edtResamples"), Qt::Key_End);
    QTest::keyClicks(Part<QLineEdit>(window, "edtResamples"), "9");
    QVERIFY2(Reading(window).startsWith(QStringLiteral("Таблица выше и этот текст")), qPrintable(Reading(window)));
}

// With 2 runs a resample draws twice from two values: both the first, both the second, or one of
// each. Half of the resamples thus consist of equal runs, far more than the 2.5 % at which an end
// of the bootstrap-t becomes infinite. The test checks that the window says so instead of praising
// the resulting coverage.
void IntervalComparisonWindowTest::twoRunsSayTheBootstrapHasThreeResamples()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(400);
    // The stored figures were made with 2 runs, so the starting value of 5 has to be replaced. B
    // stays at the window's own 999.
    Part<TCountEdit>(window, "edtCompareRuns")->SetCount(2);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    // These rows have series whose runs agreed, so the shares are out of fewer than 400: 377 of
    // 399 for the wait's t interval, 347 of 348 for the idle time's.
    Compare(window->ShownComparison()->queue, TwoRuns[0], 400);
    Compare(window->ShownComparison()->idle, TwoRuns[1], 400);
    const QString reading = Reading(window);
    // BCa between the two runs covers 199 of 399; every bootstrap-t interval is endless.
    for (const QString &sentence : {
             // The percentages leave out the one series that agreed: 199 / 399 is 49,9 % and 377 /
             // 399 is 94,5 %. Johnson's interval ties with t at 377, and the last sentence of the
             // list names t, the earlier of the two.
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
    // Row 3 is the wait's bootstrap-t and column 6 the width ratio. Its median is infinite, which
    // the table writes as a dash, while the reading says it in words.
    QCOMPARE(Part<QTableWidget>(window, "tblCompare")->item(3, 6)->text(), QStringLiteral("—"));
}

// Each row gives the bounds and the runs, the index of the stored figures, sentences that must
// appear, words that must not, and a count of warnings. The cases lie close to the edges between
// two wordings, where a rounded figure and the unrounded one could lead to different sentences.
void IntervalComparisonWindowTest::comparisonNearLoadOneReadsItsEdges_data()
{
    // The columns are filled in the order they are added here, and QFETCH finds them by name and
    // type. A new column must go in at the same place in the rows below, and its name must match
    // the fetching test.
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("gaps");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("stored");  // in NearOne and NearOneSkewness
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    // Counts the averages whose prediction above the expectation is negative before rounding. It
    // follows from NearOneSkewness: at load 1.1 both −0.0002 and −0.0391 count, which gives 2,
    // while at 0.91 only the wait's −0.0524 does, which gives 1.
    QTest::addColumn<int>("belowZero");  // predictions above the expectation shown below zero
    // Just above 1 the wait's skewness is 0,67, and Edgeworth's prediction of t's misses above
    // the expectation −0,024 %: shown as it is, not as 0,0 % said to be below zero. The idle
    // time's bootstrap-t covers 352 of its 377 finite intervals, 93,4 %, whose Wilson
    // interval (90,4 … 95,5 %) reaches 95 %: nothing says it falls short.
    QTest::newRow("load 1,1") << "10" << "9" << 5 << 0
                              << QStringList{
                                     QStringLiteral("Время в очереди (математическое ожидание 26,14\u00A0мин): ближе всех к 95\u00A0% подошёл "
                                                    "интервал бутстреп-t — 95,3\u00A0% (доверительный интервал доли от 92,7 до 96,9\u00A0%)."),
                                     QStringLiteral("по t при 5 прогонах: ниже математического ожидания — 5,0\u00A0%, выше — \u22120,02\u00A0%; "
                                                    "в сравнении вышло ниже — 5,5\u00A0%, выше — 2,0\u00A0%. Предсказание выше "
                                                    "математического ожидания меньше нуля"),
                                     // 323 and 347 of 400: Wilson's intervals 76,6 … 84,3 and 83,1 … 89,7 % overlap,
                                     // six points apart, which is no «almost as often».
                                     QStringLiteral("BCa и интервал по t накрыли в 80,8\u00A0% и 86,8\u00A0% серий: доверительные интервалы "
                                                    "этих долей пересекаются, и разницу проверка не различает; медиана ширины BCa — 0,65 "
                                                    "ширины интервала по t."),
                                     QStringLiteral("В 23 сериях интервал бутстрепа-t уходит в бесконечность — там больше 2,5\u00A0% повторных "
                                                    "выборок состоят из одинаковых прогонов, — и накрывает даром. Из остальных 377 серий с "
                                                    "конечным интервалом он накрыл 93,4\u00A0%."),
                                 }
                              << QStringList{QStringLiteral("Честно 95"), QStringLiteral("Ни один"), QStringLiteral("выше — 0,0\u00A0%"),
                                             QStringLiteral("почти одинаково")}
                              << 2;
    // Just below 1 the wait is the skewed one (2,05): every method's share interval lies
    // below 95 %, the bootstrap-t's too (89,8 … 94,9 %).
    QTest::newRow("load 0,91") << "9" << "10" << 5 << 1
                               << QStringList{
                                      QStringLiteral("Время в очереди (математическое ожидание 8,39\u00A0мин): ближе всех к 95\u00A0% подошёл "
                                                     "интервал бутстреп-t — 92,8\u00A0% (доверительный интервал доли от 89,8 до 94,9\u00A0%)."),
                                      QStringLiteral("Интервал по t промахнулся ниже математического ожидания в 12,0\u00A0% серий с интервалом, "
                                                     "выше — в 1,0\u00A0%."),
                                      QStringLiteral("Бутстреп-t тоже не держит 95\u00A0%: 92,8\u00A0%, весь доверительный интервал доли ниже; "
                                                     "медиана его ширины — 1,43 ширины интервала по t. Ни один из четырёх интервалов здесь "
                                                     "не держит 95\u00A0%: у каждого весь доверительный интервал доли ниже."),
                                      QStringLiteral("В 1 серии интервал бутстрепа-t уходит в бесконечность"),
                                      QStringLiteral("Из остальных 399 серий с конечным интервалом он накрыл 97,0\u00A0%."),
                                      QStringLiteral("по t при 5 прогонах: ниже математического ожидания — 10,2\u00A0%, выше — \u22125,2\u00A0%;"),
                                      QStringLiteral("ниже математического ожидания — 4,4\u00A0%, выше — 0,6\u00A0%; в сравнении вышло ниже — "
                                                     "4,0\u00A0%, выше — 0,8\u00A0%."),
                                  }
                               << QStringList{QStringLiteral("Честно 95")} << 1;
    // At 3 runs every resample of the same run thrice is one in nine: every bootstrap-t
    // interval is endless, none finite to judge it by, and the reading says it holds its
    // share by them alone.
    QTest::newRow("load 1,1, three runs")
        << "10" << "9" << 3 << 2
        << QStringList{
               QStringLiteral("В 400 сериях интервал бутстрепа-t уходит в бесконечность — там больше 2,5\u00A0% повторных выборок "
                              "состоят из одинаковых прогонов, — и накрывает даром. Честно 95\u00A0% здесь не держит ни один: у трёх "
                              "весь доверительный интервал доли ниже, а бутстреп-t добирает свою долю бесконечными интервалами."),
               QStringLiteral("В 397 сериях интервал бутстрепа-t уходит в бесконечность — там больше 2,5\u00A0% повторных выборок "
                              "состоят из одинаковых прогонов, — и накрывает даром. Честно 95\u00A0% здесь не держит ни один"),
               QStringLiteral("Ещё в 3 сериях все прогоны дали одно и то же значение"),
               QStringLiteral("по t при 3 прогонах: ниже математического ожидания — 5,9\u00A0%, выше — \u22120,9\u00A0%;"),
           }
        << QStringList{QStringLiteral("Из остальных")} << 2;
}

// One body serves the three loads: it makes the comparison for the row's bounds, checks the
// figures through Compare, and only then the sentences built on them.
void IntervalComparisonWindowTest::comparisonNearLoadOneReadsItsEdges()
{
    QFETCH(QString, service);
    QFETCH(QString, gaps);
    QFETCH(int, runs);
    QFETCH(int, stored);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    QFETCH(int, belowZero);
    // The bounds arrive as text because they are handed to the window's helper as typed values,
    // service first and gaps second.
    TSeriesWindow *window = OpenSeriesWindow(*form, service, gaps);
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(400);
    Part<TCountEdit>(window, "edtCompareRuns")->SetCount(runs);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    const TIntervalComparisonFigures &shown = *window->ShownComparison();
    QCOMPARE(shown.runsPerSeries, runs);
    // The stored index picks the case and the second index the average, 0 for the wait and 1 for
    // the idle time. The row's bounds and runs must belong to that index, or the whole table fails
    // at once.
    Compare(shown.queue, NearOne[stored][0], 400);
    Compare(shown.idle, NearOne[stored][1], 400);
    for (const auto &[average, skewness] : {std::pair{&shown.queue, NearOneSkewness[stored][0]}, {&shown.idle, NearOneSkewness[stored][1]}}) {
        QCOMPARE(average->skewness.skewness, skewness.skewness);
        QCOMPARE(average->skewness.error, skewness.error);
        QCOMPARE(average->predicted.below, skewness.below);
        QCOMPARE(average->predicted.above, skewness.above);
    }
    // The comparison's reading and the skewness text are joined, so an expected sentence may stand
    // in either label, and forbidden words must be absent from both.
    const QString reading = Reading(window) + u' ' + Part<QLabel>(window, "lblSkewness")->text();
    for (const QString &sentence : said)
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    for (const QString &words : unsaid)
        QVERIFY2(!reading.contains(words), qPrintable(words + u'\n' + reading));
    // The text is counted and not just looked for, because both averages can carry the warning. It
    // catches one that is missing for the wait although the idle time has it, and one that appears
    // for a positive prediction such as 0.0059.
    QCOMPARE(reading.count(QStringLiteral("Предсказание выше математического ожидания меньше нуля")), belowZero);
}

// Covers the comparison with no spread at all. The series with an interval number 50 − 50 = 0, so
// there is no share to work out, no nearest method to name and no skewness, and each text must say
// so instead of showing a figure.
void IntervalComparisonWindowTest::runsThatAllAgreeLeaveNothingToCompare()
{
    // At 1 and 1 nobody waits and the seller is never idle: every run gives 0 for both.
    TSeriesWindow *window = OpenSeriesWindow(*form, "1", "1");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(50);
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    const TIntervalComparisonFigures &shown = *window->ShownComparison();
    // Against 0.0 the tolerance of QCOMPARE shrinks to nothing, so these lines demand an exact
    // zero and not a small rest of a calculation.
    QCOMPARE(shown.exact.avgQueue, 0.0);
    QCOMPARE(shown.exact.avgIdle, 0.0);
    for (const TAverageComparison *a : {&shown.queue, &shown.idle}) {
        // The agreed series are counted for a method as well, so the t interval reports 50 of 50
        // although it was not built once.
        QCOMPARE((*a)[TIntervalMethod::Student].coverage.agreed, 50);
        QCOMPARE(a->skewness.error, 0.0);
    }
    const QString reading = Reading(window);
    // The two sentences are expected side by side, wait first, in place of the usual ones about
    // the nearest method and the misses.
    QVERIFY2(reading.contains(QStringLiteral("Для времени в очереди интервалы не строятся: в каждой из 50 серий все прогоны дали одно и то же "
                                             "значение, так что сравнивать нечего. Для простоя продавца интервалы не строятся")),
             qPrintable(reading));
    QVERIFY(!reading.contains(QStringLiteral("ближе всех")));
    QCOMPARE(Part<QLabel>(window, "lblSkewness")->text(),
             QStringLiteral("Время в очереди: скошенность не определяется — все прогоны сравнения дали одно и то же значение. Простой "
                            "продавца: скошенность не определяется — все прогоны сравнения дали одно и то же значение."));
    auto *table = Part<QTableWidget>(window, "tblCompare");
    for (int r = 0; r < table->rowCount(); ++r) {
        // Column 0 has nothing to count covered intervals out of and shows a dash, while column 5,
        // the agreed series, shows 50. This must hold in all eight rows, whichever the method.
        QCOMPARE(table->item(r, 0)->text(), QStringLiteral("—"));
        QCOMPARE(table->item(r, 5)->text(), QStringLiteral("50"));
    }
}

// When the exact expectation cannot be computed there is nothing to judge an interval by, so the
// window must offer neither the comparison nor the curve. The test then goes back to ordinary
// bounds to show that the refusal does not stick.
void IntervalComparisonWindowTest::noExactValueOffersNoComparison()
{
    TSeriesWindow window(form.get());
    window.SetBounds({2'000'000, 10});
    // The buttons are disabled as soon as the bounds are set, before anything is pressed, so a run
    // without an expectation cannot be started from them.
    QVERIFY(!Part<QPushButton>(&window, "btnCompare")->isEnabled());
    QVERIFY(!Part<QPushButton>(&window, "btnCurve")->isEnabled());
    for (const char *reading : {"lblCompareReading", "lblCurveReading"})
        QCOMPARE(Part<QLabel>(&window, reading)->text(),
                 QStringLiteral("При таких наибольшей длительности обслуживания s и наибольшем промежутке между приходами g "
                                "математическое ожидание не вычисляется: проверять интервал не с чем."));
    window.SetBounds({6, 5});
    QVERIFY(Part<QPushButton>(&window, "btnCompare")->isEnabled());
    // Nothing has been compared yet in this window, so with usable bounds the label goes back to
    // saying that there has been no comparison.
    QVERIFY(Part<QLabel>(&window, "lblCompareReading")->text().startsWith(QStringLiteral("Сравнения ещё не было")));
}

// Both tabs have a field for B with the same limits, so the rows carry the names of the field, the
// button and the refusal label, and one test body checks them both.
void IntervalComparisonWindowTest::resamplesOutOfRangeAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("typed");
    // 198 and 10000 are the nearest values outside 199 to 9999, and 0 is a number that is far too
    // small. The typed text is part of the row's name, which keeps the names distinct.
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
    // A plain click is used here and not PressAndWait: a refused press starts nothing, so there
    // would be no signal to wait for.
    QTest::mouseClick(Part<QPushButton>(window, qPrintable(button)), Qt::LeftButton);
    QVERIFY(!window->IsRunning());
    // The range in the message is the same for both fields; the end depends on the button and says
    // which of the two results was not made.
    const QString notRun = button == u"btnCompare" ? QStringLiteral("; сравнение не проведено.") : QStringLiteral("; кривые не построены.");
    QCOMPARE(Part<QLabel>(window, qPrintable(refusal))->text(),
             QStringLiteral("«Повторных выборок B» — целое число от 199 до 9999") + notRun);
    // The refused text stays in the field, so the user can correct it instead of typing it anew.
    QCOMPARE(edit->text(), typed);
    // 199 is the smallest B allowed. The refusal has to go as soon as the text changes, without
    // another press of the button.
    edit->setText("199");
    QVERIFY(Part<QLabel>(window, qPrintable(refusal))->text().isEmpty());
}

// Makes the curve once and reads it in five ways: the figures, the table, the sentences, the
// copied text and the chart. Halfway through it switches from the wait to the idle time, which
// must change what is shown without a new run.
void IntervalComparisonWindowTest::curveHasAPointPerRunsForTheAverageChosen()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    Part<TCountEdit>(window, "edtCurveSeries")->SetCount(100);
    Part<TCountEdit>(window, "edtCurveResamples")->SetCount(199);
    QVERIFY(PressAndWait(*window, "btnCurve", &TSeriesWindow::curveShown));
    const std::vector<TIntervalComparisonFigures> &points = window->ShownCurve();
    // The sizes are compared before the loop because the loop uses one index for the shown points,
    // CurveRuns and the stored rows. A failure here ends the test before it can read past the end
    // of one of them.
    QCOMPARE(points.size(), CurveRuns.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].runsPerSeries, CurveRuns[i]);
        // The points share the seed of the comparison, so they can be checked together against one
        // set of stored counts. It is also what the reading tells the user about the curve.
        QCOMPARE(points[i].seed, 7u);
        for (std::size_t m = 0; m < 4; ++m) {
            QCOMPARE(points[i].queue.methods[m].coverage.series, 100);
            QCOMPARE(points[i].queue.methods[m].coverage.covered, CurveCovered[i][m]);
        }
        // The operator takes the method by name, where the loop above goes by position; both lead
        // to the same entries.
        QCOMPARE(points[i].queue[TIntervalMethod::BootstrapT].unbounded, CurveEndless[i]);
    }
    auto *table = Part<QTableWidget>(window, "tblCurve");
    QCOMPARE(table->rowCount(), 9);
    // The header takes the plural form that goes with its number: «2 прогона» here, «200 прогонов»
    // on the last point.
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("2 прогона"));
    // At 2 runs: BCa 47 of 100, from Wilson's 37,5 to 56,7 %.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("47,0\u00A0% (от 37,5 до 56,7\u00A0%)"));
    const QString reading = Part<QLabel>(window, "lblCurveReading")->text();
    // The runs from which on each method's share interval reaches 95 % at every point: t's
    // and Johnson's from 5 (3 runs: up to 93,7 %), BCa's from 20 (10: up to 93,0 %), the
    // bootstrap-t's at 100 only up to 95,9 %, so from 2.
    for (const QString &sentence : {
             // A method is said to hold 95 % from the first number of runs after which no point
             // falls short. BCa covers 47, 66, 83 and 88 of 100 at 2, 3, 5 and 10 runs, all too
             // few, and from 20 runs on its lowest count is 93, whose interval reaches 95 %.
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
    // Each point holds the figures of both averages from the same run, so choosing the other one
    // only rewrites the table, the text and the chart.
    QVERIFY(!window->IsRunning());
    // The reference to the points is still good here, because switching the average leaves the
    // stored curve as it was. Point 0 is the one for 2 runs, where equal runs are likeliest to
    // occur.
    const TCoverage &idle = points[0].idle[TIntervalMethod::Student].coverage;
    // The first four columns belong to the four methods and the fifth to the series that agreed,
    // hence column 4.
    QVERIFY(table->item(0, 4)->text() == QString::number(idle.agreed));
    QVERIFY(Part<QLabel>(window, "lblCurveReading")->text().startsWith(QStringLiteral("Простой продавца: для каждого числа прогонов")));
    QTest::mouseClick(Part<QPushButton>(window, "btnCopyCurveTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // Nine points after two lines at the top, so index 10 is the last point. The copy follows the
    // average now chosen, which is why its caption speaks of the idle time.
    QCOMPARE(lines.size(), 2 + 9);
    QVERIFY2(lines[0].startsWith(QStringLiteral("По числу прогонов: простой продавца, 100 серий")), qPrintable(lines[0]));
    // The tab after 200 makes the whole first field count, so another number that merely begins
    // with 200 would not pass.
    QVERIFY(lines[10].startsWith(QStringLiteral("200\t")));
    // The chart names its points.
    auto *tabs = window->findChild<QTabWidget *>("tabs");
    // The chart's page has to be in front first: a widget on a hidden page is not visible and may
    // not have its final size yet.
    tabs->setCurrentWidget(window->findChild<QWidget *>("tabCurve"));
    auto *chart = Part<TCoverageCurveChart>(window, "chartCurve");
    // Showing and laying out the page goes through the event loop, so the condition is tried
    // repeatedly until it holds. The scan below relies on the width measured after that.
    QTRY_VERIFY(chart->isVisible() && chart->width() > 100);
    // The rightmost place with a hover text is in the column of 200 runs.
    QString hover;
    // The places are tried column by column from the right edge, and both loops stop at the first
    // text found. The points stand in order of runs, so that first hit belongs to the last of
    // them, 200, whichever method's point it is.
    for (int x = chart->width() - 1; x >= 0 && hover.isEmpty(); --x) {
        for (int y = 0; y < chart->height() && hover.isEmpty(); ++y)
            hover = chart->HoverText(QPointF(x, y));
    }
    QVERIFY2(hover.contains(QStringLiteral("200 прогонов")), qPrintable(hover));
}

// Here the points that fall short are not just the first ones, so the sentence cannot say from how
// many runs on a method holds. It must name the points instead, and BCa, whose failures do all
// come first, shows the other wording in the same text.
void IntervalComparisonWindowTest::curveNearLoadOneNamesThePointsThatFallShort()
{
    // The idle time at 9 and 10, seed 16: t's and Johnson's share intervals reach 95 % at
    // every point but 200 runs (90 of 100, up to 94,5 %); the bootstrap-t's at every point
    // but 10 (88, up to 93,0 %) and 200; BCa's from 50 runs on (30: 90, up to 94,5 %).
    TSeriesWindow *window = OpenSeriesWindow(*form, "9", "10");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("16");
    Part<TCountEdit>(window, "edtCurveSeries")->SetCount(100);
    Part<TCountEdit>(window, "edtCurveResamples")->SetCount(199);
    // The idle time is chosen before the button is pressed, so the reading is written for it when
    // the curve arrives. The other curve test switches afterwards; together they cover both
    // orders.
    Part<QRadioButton>(window, "rdoCurveIdle")->click();
    QVERIFY(PressAndWait(*window, "btnCurve", &TSeriesWindow::curveShown));
    const std::vector<TIntervalComparisonFigures> &points = window->ShownCurve();
    QCOMPARE(points.size(), CurveRuns.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t m = 0; m < 4; ++m) {
            QCOMPARE(points[i].idle.methods[m].coverage.series, 100);
            // With no series agreed the shares are out of the full 100, so the stored covered
            // counts can be read directly as per cent.
            QCOMPARE(points[i].idle.methods[m].coverage.agreed, 0);
            QCOMPARE(points[i].idle.methods[m].coverage.covered, NearOneIdleCurve[i][m]);
        }
    }
    const QString reading = Part<QLabel>(window, "lblCurveReading")->text();
    // The bootstrap-t covers 88 at 10 runs, recovers from 20 to 100, and falls to 90 at 200, so
    // two points are named. For t and Johnson's interval a single late failure at 200 gives the
    // same form with one number.
    for (const QString &sentence : {
             QStringLiteral("Простой продавца: для каждого числа прогонов — 100 серий с одним и тем же зерном 16, B = 199"),
             QStringLiteral("Интервал по t не держит 95\u00A0% при 200 прогонах, при остальных держит."),
             QStringLiteral("Интервал Джонсона не держит 95\u00A0% при 200 прогонах, при остальных держит."),
             QStringLiteral("BCa держит 95\u00A0% начиная с 50 прогонов."),
             QStringLiteral("Бутстреп-t не держит 95\u00A0% при 10 и 200 прогонах, при остальных держит."),
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    // It holds at fewer runs: «not even at 200» would say it never does.
    QVERIFY2(!reading.contains(QStringLiteral("даже при")), qPrintable(reading));
}

// Stopping a curve halfway must leave no partial points behind, give the button back and say in
// the status line what was cancelled.
void IntervalComparisonWindowTest::cancelStopsTheCurve()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    // 100,000 series with 9999 resamples at nine numbers of runs are far too much work to be done
    // between two clicks, so the cancel below meets a curve that is still being made.
    Part<TCountEdit>(window, "edtCurveSeries")->SetCount(100'000);
    Part<TCountEdit>(window, "edtCurveResamples")->SetCount(9999);
    // The click is not followed by a wait, because curveShown does not come for a curve that is
    // cancelled.
    QTest::mouseClick(Part<QPushButton>(window, "btnCurve"), Qt::LeftButton);
    QVERIFY(window->IsRunning());
    auto *cancel = Part<QPushButton>(window, "btnCancel");
    // A child widget counts as visible only if its window is shown too, so the second half lets
    // the check pass when the window itself is hidden.
    QVERIFY(cancel->isVisible() || !window->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Checked straight after the click, without a wait: the cancel button must have ended the
    // running state by the time its handler returns.
    QVERIFY(!window->IsRunning());
    // No curve was shown before this one, so an empty list means that the points already finished
    // were dropped.
    QVERIFY(window->ShownCurve().empty());
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(), QStringLiteral("Кривые отменены."));
    QVERIFY(Part<QPushButton>(window, "btnCurve")->isEnabled());
}

// The number of runs for a wanted precision rests on the spread s of a short series, and s is
// itself uncertain. The test checks that the answer comes with the range that follows from σ's
// interval, and that it changes with the precision alone, without a new series.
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
    // 2373 agrees with (t · s / h)²: with t = 1.961 for that many runs, (1.961 · 12.419 / 0.5)² is
    // about 2372.5, rounded up. For the idle time, 3 runs give a half-width of 4.303 · 0.2037 / √3
    // = 0.506, still over 0.5, and 4 runs give 0.324.
    const TRunsRange stored = RunsForRange(window->ShownSeries()->queue, 0.5);
    QCOMPARE(stored.runs, 2373);
    QCOMPARE(stored.fewest, 854);
    QCOMPARE(stored.most, 19573);
    // The whole text is compared, so the figures, the plural forms and the no-break spaces must
    // all fit: «2373 прогона» but «от 3 до 8» without a noun, and 19 573 with its thousands set
    // apart.
    QCOMPARE(reading->text(),
             QStringLiteral("По серии из 5 прогонов (зерно 7). Чтобы 95-процентный интервал времени в очереди сузился до ±0,50\u00A0мин, "
                            "нужно 2373 прогона — если принять разброс серии s = 12,419\u00A0мин за истинный σ. Но s из 5 прогонов сам "
                            "неточен: с вероятностью 95\u00A0% σ лежит от 7,441 до 35,688\u00A0мин, и прогонов тогда нужно от 854 до "
                            "19\u00A0573. Чтобы 95-процентный интервал простоя продавца сузился до ±0,50\u00A0мин, нужно 4 прогона — если "
                            "принять разброс серии s = 0,204\u00A0мин за истинный σ. Но s из 5 прогонов сам неточен: с вероятностью "
                            "95\u00A0% σ лежит от 0,122 до 0,585\u00A0мин, и прогонов тогда нужно от 3 до 8."));
    // Another precision: the same series, another answer, at once.
    Part<QLineEdit>(window, "edtPrecision")->setText("0,2");
    // No button is pressed between the new precision and this check. The answer is worked out
    // again from the series already shown, whose s does not depend on h.
    QVERIFY2(reading->text().contains(QStringLiteral("сузился до ±0,20\u00A0мин, нужно ")), qPrintable(reading->text()));
    // A series whose runs all agree: no spread to go by.
    window->SetBounds({1, 1});
    // With s = 0 the formula would ask for almost no runs at all, which says nothing about the
    // precision. The text must say that the number cannot be found from such a series.
    QVERIFY(RunSeriesIn(*window, "7", 5));
    QVERIFY2(reading->text().contains(QStringLiteral("Все прогоны серии дали одно и то же значение времени в очереди: разброс по ним "
                                                     "нулевой, и число прогонов по этой серии не найти.")),
             qPrintable(reading->text()));
}

// Goes through ever finer precisions on one series, from millions of runs to numbers the model no
// longer counts. The runs needed grow with 1/h², so each step checks the arithmetic and the way
// such large numbers are written.
void IntervalComparisonWindowTest::runsNeededNearLoadOneRunIntoMillions()
{
    // The series of 100 runs at 10 and 9 (load 1,1), seed 7, as the model made it: the
    // wait's s is 12,825 мин, and RunsForRange gives 6 318 727 runs for ±0,01 мин (4 871 082
    // … 8 527 053 from σ's interval, 11,261 … 14,899 мин), the idle time's 0,186 мин 1331
    // (1027 … 1795); for ±0,0004 мин 3 949 202 270 and 830 133.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "9");
    QVERIFY(window);
    QVERIFY(RunSeriesIn(*window, "7", 100));
    // The deviations are checked first, since every count below is derived from them; if one of
    // these fails, the rest fail as a consequence.
    QCOMPARE(window->ShownSeries()->queue.deviation, 12.825272138757523);
    QCOMPARE(window->ShownSeries()->idle.deviation, 0.18594514728536859);
    const TRunsRange queue = RunsForRange(window->ShownSeries()->queue, 0.01), idle = RunsForRange(window->ShownSeries()->idle, 0.01);
    QCOMPARE(queue.runs, 6318727);
    QCOMPARE(queue.fewest, 4871082);
    QCOMPARE(queue.most, 8527053);
    QCOMPARE(idle.runs, 1331);
    // This no longer fits into 32 bits, so the count has to stay in a 64-bit type throughout. It
    // also fits the growth with 1/h²: 0.0004 is 25 times finer than 0.01, and 625 · 6,318,727 is
    // about 3.949 billion.
    QCOMPARE(RunsForRange(window->ShownSeries()->queue, 0.0004).runs, 3949202270);
    QCOMPARE(RunsForRange(window->ShownSeries()->idle, 0.0004).runs, 830133);
    auto *reading = Part<QLabel>(window, "lblRunsNeeded");
    auto *precision = Part<QLineEdit>(window, "edtPrecision");
    // The precision is typed with a decimal comma, and the text writes it back with three
    // decimals, as ±0,010.
    precision->setText("0,01");
    QCOMPARE(reading->text(),
             QStringLiteral("По серии из 100 прогонов (зерно 7). Чтобы 95-процентный интервал времени в очереди сузился до ±0,010\u00A0мин, "
                            "нужно 6\u00A0318\u00A0727 прогонов — если принять разброс серии s = 12,825\u00A0мин за истинный σ. Но s из "
                            "100 прогонов сам неточен: с вероятностью 95\u00A0% σ лежит от 11,261 до 14,899\u00A0мин, и прогонов тогда "
                            "нужно от 4\u00A0871\u00A0082 до 8\u00A0527\u00A0053. Чтобы 95-процентный интервал простоя продавца сузился "
                            "до ±0,010\u00A0мин, нужно 1331 прогон — если принять разброс серии s = 0,186\u00A0мин за истинный σ. Но s из "
                            "100 прогонов сам неточен: с вероятностью 95\u00A0% σ лежит от 0,163 до 0,216\u00A0мин, и прогонов тогда нужно "
                            "от 1027 до 1795."));
    // A precision finer than a thousandth is written with its own digits, not as ±0,000.
    precision->setText("0,0004");
    // The noun follows the last digits of the number, so 3 949 202 270 takes «прогонов» and 830
    // 133 takes «прогона».
    for (const QString &sentence : {
             QStringLiteral("времени в очереди сузился до ±0,0004\u00A0мин, нужно 3\u00A0949\u00A0202\u00A0270 прогонов"),
             QStringLiteral("простоя продавца сузился до ±0,0004\u00A0мин, нужно 830\u00A0133 прогона"),
         })
        QVERIFY2(reading->text().contains(sentence), qPrintable(sentence + u'\n' + reading->text()));
    // Beyond 9·10¹⁵ runs the model stops counting: at ±0,0000003 мин the wait needs
    // 7 020 804 030 957 587 by s, from 5 412 309 888 709 546 by σ's lower end and more than
    // it counts by its upper; at ±0,0000002 мин more than it counts by all three.
    const std::int64_t uncounted = std::numeric_limits<std::int64_t>::max();
    // From 3e-7 to 2e-7 the runs grow by (3 / 2)² = 2.25. The lower end then goes from 5.4·10¹⁵ to
    // about 12.2·10¹⁵, beyond the limit of 9·10¹⁵, so with it the other two pass the limit as
    // well.
    const TRunsRange three = RunsForRange(window->ShownSeries()->queue, 3e-7), two = RunsForRange(window->ShownSeries()->queue, 2e-7);
    QCOMPARE(three.runs, 7020804030957587);
    QCOMPARE(three.fewest, 5412309888709546);
    // A count beyond the limit is reported as the largest 64-bit integer, a mark and not a number
    // of runs. Code that prints or calculates with these fields must test for it first.
    QCOMPARE(three.most, uncounted);
    QCOMPARE(two.fewest, uncounted);
    // The limit lies just below 2⁵³ = 9 007 199 254 740 992, up to which a double holds every
    // whole number exactly.
    QCOMPARE(MostCountedRuns, 9'000'000'000'000'000);
    precision->setText("0,0000003");
    // Here only the upper end is beyond the limit, so the text gives the limit followed by «и
    // больше» and keeps the other two numbers in full.
    QVERIFY2(reading->text().contains(QStringLiteral(
                 "сузился до ±0,0000003\u00A0мин, нужно 7\u00A0020\u00A0804\u00A0030\u00A0957\u00A0587 прогонов — если принять разброс "
                 "серии s = 12,825\u00A0мин за истинный σ. Но s из 100 прогонов сам неточен: с вероятностью 95\u00A0% σ лежит от 11,261 "
                 "до 14,899\u00A0мин, и прогонов тогда нужно от 5\u00A0412\u00A0309\u00A0888\u00A0709\u00A0546 до "
                 "9\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000 и больше.")),
             qPrintable(reading->text()));
    precision->setText("0,0000002");
    // With all three beyond the limit a range from the limit to the limit would mean nothing, so
    // the text says «в любом случае не меньше» once instead.
    QVERIFY2(reading->text().contains(QStringLiteral(
                 "сузился до ±0,0000002\u00A0мин, нужно не меньше 9\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000 прогонов — если "
                 "принять разброс серии s = 12,825\u00A0мин за истинный σ. Но s из 100 прогонов сам неточен: с вероятностью 95\u00A0% σ "
                 "лежит от 11,261 до 14,899\u00A0мин, и прогонов тогда нужно в любом случае не меньше "
                 "9\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000.")),
             qPrintable(reading->text()));
    QVERIFY(!reading->text().contains(QStringLiteral("неисчислимо")));
}

// Each row sets up one check of the two-stage procedure and the verdict its result deserves: too
// few, more, in agreement, or too little to tell. The unsaid words are taken from the other
// verdicts, so a row also fails if two of them appear together.
void IntervalComparisonWindowTest::steinsTwoStagesAreChecked_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("gaps");
    // 0 stands for the wait and 1 for the idle time; the test picks the radio button and the
    // expected row header by it.
    QTest::addColumn<int>("average");
    // Kept as text because it is typed into the field. The rows use both a decimal point and a
    // decimal comma, so both ways of writing are exercised.
    QTest::addColumn<QString>("precision");
    // The counts in the rows are wrapped in qint64() because a test column accepts only values of
    // its own type, and a plain int literal would be refused when the row is added. Misses above
    // have no column: they are what is left, as in 200 − 182 − 10 = 8.
    QTest::addColumn<qint64>("repetitions");
    QTest::addColumn<qint64>("covered");
    QTest::addColumn<qint64>("below");
    // Counts the repetitions that were stopped at the limit of 1,000,000 runs and so had fewer
    // than the procedure asked for. Only one row has such a repetition, and only there may the
    // text speak of it.
    QTest::addColumn<qint64>("capped");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QStringList>("unsaid");
    // RunSteinCheck with n0 = 10 and 200 repetitions from seed 7, as the model made them.
    QTest::newRow("wait at 10, 10") << "10" << "10" << 0 << "1" << qint64(200) << qint64(182) << qint64(10) << qint64(0)
                                    << QStringList{
                                           QStringLiteral("Интервал времени в очереди накрыл математическое ожидание, 16,04\u00A0мин, в 182 "
                                                          "повторениях из 200 — 91,0\u00A0%; доверительный интервал доли — от 86,2 до "
                                                          "94,2\u00A0%. Ниже — в 10 повторениях, выше — в 8."),
                                           QStringLiteral("Прогонов понадобилось: медиана — 418,5, 5-й процентиль — 157,1, 95-й — 1151,8."),
                                           QStringLiteral("Это меньше обещанных 95\u00A0%, и весь доверительный интервал доли ниже. "
                                                          "Гарантия Стейна держится на нормальности"),
                                       }
                                    << QStringList{QStringLiteral("согласуется"), QStringLiteral("Это больше")};
    // 168 of 200 leaves 26 misses below and 6 above. The 5th percentile of 11 is one run more than
    // the first stage of 10, the fewest seen in these rows.
    QTest::newRow("idle at 6, 5") << "6" << "5" << 1 << "0.02" << qint64(200) << qint64(168) << qint64(26) << qint64(0)
                                  << QStringList{
                                         QStringLiteral("200 повторений, каждое на своём зерне из зерна 7: первый этап — 10 прогонов"),
                                         QStringLiteral("среднее всех N ±0,020\u00A0мин."),
                                         QStringLiteral("в 168 повторениях из 200 — 84,0\u00A0%"),
                                         QStringLiteral("Прогонов понадобилось: медиана — 34,5, 5-й процентиль — 11, 95-й — 125,8."),
                                     }
                                  << QStringList{QStringLiteral("понадобилось бы больше")};
    // Just above load 1 the wait covers 185 of 200, 92,5 %: less than 95 %, but its Wilson
    // interval (88,0 … 95,4 %) takes them in, and shares below 90 % too: the check cannot
    // tell, as an interval check of that spread cannot.
    QTest::newRow("wait at 10, 9") << "10" << "9" << 0 << "1" << qint64(200) << qint64(185) << qint64(10) << qint64(0)
                                   << QStringList{
                                          QStringLiteral("Интервал времени в очереди накрыл математическое ожидание, 26,14\u00A0мин, в 185 "
                                                         "повторениях из 200 — 92,5\u00A0%; доверительный интервал доли — от 88,0 до "
                                                         "95,4\u00A0%. Ниже — в 10 повторениях, выше — в 5."),
                                          QStringLiteral("Прогонов понадобилось: медиана — 815,5, 5-й процентиль — 284,7, 95-й — 1686."),
                                          QStringLiteral("Повторений слишком мало, чтобы судить: доверительный интервал доли включает и "
                                                         "95\u00A0%, и доли ниже 90\u00A0%. Но гарантия Стейна доказана только для "
                                                         "нормальной величины: у скошенной она может и не выполниться."),
                                      }
                                   << QStringList{QStringLiteral("не меньше обещанных"), QStringLiteral("весь доверительный интервал"),
                                                  QStringLiteral("согласуется")};
    // The idle time there covers 199 of 200, the whole Wilson interval (97,2 … 99,9 %) above
    // 95 %; its N is mostly n0 + 1.
    QTest::newRow("idle at 10, 9") << "10" << "9" << 1 << "0,1" << qint64(200) << qint64(199) << qint64(0) << qint64(0)
                                   << QStringList{
                                          QStringLiteral("Интервал простоя продавца накрыл математическое ожидание, 0,15\u00A0мин, в 199 "
                                                         "повторениях из 200 — 99,5\u00A0%; доверительный интервал доли — от 97,2 до "
                                                         "99,9\u00A0%. Ниже — в 0 повторениях, выше — в 1."),
                                          QStringLiteral("Прогонов понадобилось: медиана — 11, 5-й процентиль — 11, 95-й — 34."),
                                          QStringLiteral("Это больше обещанных 95\u00A0%: весь доверительный интервал доли выше. Но гарантия "
                                                         "Стейна доказана только для нормальной величины"),
                                      }
                                   << QStringList{QStringLiteral("не меньше обещанных"), QStringLiteral("согласуется")};
    // To ±0,03 мин the wait's second repetition would need more than a series may make
    // (its N 1 000 000, the first's 381 192); it misses above, and the shortfall is put down
    // to the stop at the limit, not to misses below.
    QTest::newRow("wait at 10, 9 to ±0,03") << "10" << "9" << 0 << "0.03" << qint64(2) << qint64(1) << qint64(0) << qint64(1)
                                            << QStringList{
                                                   QStringLiteral("2 повторения, каждое на своём зерне из зерна 7"),
                                                   QStringLiteral("среднее всех N ±0,030\u00A0мин."),
                                                   QStringLiteral("в 1 повторении из 2 — 50,0\u00A0%"),
                                                   QStringLiteral("Прогонов понадобилось: медиана — 690\u00A0596, 5-й процентиль — "
                                                                  "381\u00A0192, 95-й — 1\u00A0000\u00A0000. В 1 повторении прогонов "
                                                                  "понадобилось бы больше 1\u00A0000\u00A0000: там серия остановлена на "
                                                                  "этом пределе."),
                                                   QStringLiteral("Ниже — в 0 повторениях, выше — в 1."),
                                                   // 1 of 2 from a sound 95 % procedure: 1 − 0,95² = 9,75 %.
                                                   QStringLiteral("Повторений слишком мало, чтобы судить: и процедура, которая держит свои "
                                                                  "95\u00A0%, накрывает математическое ожидание не больше чем в 1 из 2 "
                                                                  "повторений с вероятностью 9,8\u00A0%. Но гарантия Стейна доказана "
                                                                  "только для нормальной величины: у скошенной она может и не выполниться. "
                                                                  "В повторениях, остановленных на "
                                                                  "пределе, прогонов меньше, чем назначила процедура, и её гарантия к ним не "
                                                                  "относится."),
                                               }
                                            << QStringList{QStringLiteral("чаще ложится ниже"), QStringLiteral("Это меньше обещанных")};
    // 17 of 20: Wilson's interval of the share (64,0 … 94,8 %) lies below 95 %, but a sound
    // procedure covers in at most 17 of 20 in 7,5 % of checks (the binomial tail), so the
    // check cannot tell; 3 of 3 cannot tell either, its interval reaching down to 43,9 %.
    QTest::newRow("wait at 10, 10, 20 repetitions")
        << "10" << "10" << 0 << "1" << qint64(20) << qint64(17) << qint64(2) << qint64(0)
        << QStringList{QStringLiteral("в 17 повторениях из 20 — 85,0\u00A0%; доверительный интервал доли — от 64,0 до 94,8\u00A0%."),
                       QStringLiteral("Повторений слишком мало, чтобы судить: и процедура, которая держит свои 95\u00A0%, накрывает "
                                      "математическое ожидание не больше чем в 17 из 20 повторений с вероятностью 7,5\u00A0%. Но "
                                      "гарантия Стейна доказана только для нормальной величины")}
        << QStringList{QStringLiteral("Это меньше обещанных"), QStringLiteral("Гарантия Стейна держится"), QStringLiteral("остановленных")};
    // 190 of 200 of the idle time at 5, 6 to ±0,1: Wilson's 91,0 … 97,3 % takes in 95 % and
    // no share below 90 %.
    QTest::newRow("idle at 5, 6") << "5" << "6" << 1 << "0,1" << qint64(200) << qint64(190) << qint64(7) << qint64(0)
                                  << QStringList{QStringLiteral("в 190 повторениях из 200 — 95,0\u00A0%; доверительный интервал доли — от "
                                                                "91,0 до 97,3\u00A0%. Ниже — в 7 повторениях, выше — в 3."),
                                                 QStringLiteral("Это согласуется с обещанными 95\u00A0%: доверительный интервал доли их "
                                                                "включает. Но гарантия Стейна доказана только для нормальной величины")}
                                  << QStringList{QStringLiteral("слишком мало"), QStringLiteral("Это больше")};
    // Even a full score does not settle it: Wilson's lower bound for 3 of 3 is 3 / (3 + 1.96²) =
    // 43,9 %, so the interval takes in 95 % together with much lower shares. Neither agreement nor
    // a surplus may be claimed.
    QTest::newRow("wait at 10, 10, 3 repetitions")
        << "10" << "10" << 0 << "1" << qint64(3) << qint64(3) << qint64(0) << qint64(0)
        << QStringList{QStringLiteral("в 3 повторениях из 3 — 100,0\u00A0%; доверительный интервал доли — от 43,9 до 100,0\u00A0%."),
                       QStringLiteral("Повторений слишком мало, чтобы судить: доверительный интервал доли включает и 95\u00A0%, и доли ниже "
                                      "90\u00A0%. Но гарантия Стейна доказана только для нормальной величины")}
        << QStringList{QStringLiteral("согласуется"), QStringLiteral("Это больше")};
}

// Runs the check for one row through the window, compares the counts, then the sentences, and last
// the copied text against the runs of each repetition.
void IntervalComparisonWindowTest::steinsTwoStagesAreChecked()
{
    QFETCH(QString, service);
    QFETCH(QString, gaps);
    QFETCH(int, average);
    QFETCH(QString, precision);
    QFETCH(qint64, repetitions);
    QFETCH(qint64, covered);
    QFETCH(qint64, below);
    QFETCH(qint64, capped);
    QFETCH(QStringList, sentences);
    QFETCH(QStringList, unsaid);
    TSeriesWindow *window = OpenSeriesWindow(*form, service, gaps);
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    // The size of the first stage is not set here, and the expected figures were made with 10, so
    // a changed starting value is caught before the long run.
    QCOMPARE(Part<TCountEdit>(window, "edtFirstStage")->Count(), 10);
    Part<TCountEdit>(window, "edtSteinRepetitions")->SetCount(repetitions);
    Part<QLineEdit>(window, "edtPrecision")->setText(precision);
    // The average has to be chosen before the button is pressed, since the check is made for that
    // one average and its counts depend on it.
    Part<QRadioButton>(window, average == 1 ? "rdoSteinIdle" : "rdoSteinQueue")->click();
    QVERIFY(PressAndWait(*window, "btnStein", &TSeriesWindow::steinShown));
    const TSteinFigures &shown = *window->ShownStein();
    QCOMPARE(shown.coverage.series, repetitions);
    QCOMPARE(shown.coverage.covered, covered);
    QCOMPARE(shown.coverage.below, below);
    QCOMPARE(shown.capped, capped);
    // One total N is kept for each repetition. The cast makes the unsigned size comparable with
    // the signed number of repetitions.
    QCOMPARE(static_cast<qsizetype>(shown.runs.size()), repetitions);
    const QString reading = Part<QLabel>(window, "lblSteinReading")->text();
    for (const QString &sentence : sentences)
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    for (const QString &words : unsaid)
        QVERIFY2(!reading.contains(words), qPrintable(words + u'\n' + reading));
    // The table's row is named after the average that was checked, so a check made for the wrong
    // one is caught here even if the counts happened to fit.
    QCOMPARE(Part<QTableWidget>(window, "tblStein")->verticalHeaderItem(0)->text(),
             AverageName(average == 0 ? TAverage::Queue : TAverage::Idle));
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySteinTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    // Four lines come before the list of repetitions, then one line for each.
    QCOMPARE(lines.size(), 4 + repetitions);
    // The repetitions are numbered from 1, so the last line carries their total and the last N.
    // The N is compared with the model's own list, not with a stored number.
    QCOMPARE(lines.last(), QStringLiteral("%1\t%2").arg(repetitions).arg(shown.runs.back()));
}

// The precision must be above 0 and at most 1000. An entry outside that range must start nothing
// and bring up a message with the limits and an example.
void IntervalComparisonWindowTest::precisionOutOfRangeIsRefused()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    auto *edit = Part<QLineEdit>(window, "edtPrecision");
    auto *refusal = Part<QLabel>(window, "lblSteinRefusal");
    // 0 is the excluded lower limit, −1 lies below it, 1001 is above the upper one, and the word
    // is no number at all. They share one message. The word is not ASCII, which is why the text
    // goes through fromUtf8.
    for (const char *typed : {"0", "-1", "полминуты", "1001"}) {
        edit->setText(QString::fromUtf8(typed));
        QTest::mouseClick(Part<QPushButton>(window, "btnStein"), Qt::LeftButton);
        QVERIFY(!window->IsRunning());
        QCOMPARE(refusal->text(), QStringLiteral("«Точность ±h, мин» — число больше 0 и не больше 1000, например 0,5; проверка Стейна не "
                                                 "проведена."));
    }
    // A valid entry removes the message without another press. It is written with a point, while
    // the message shows a comma, and both must be read as the same kind of number.
    edit->setText("0.25");
    QVERIFY(refusal->text().isEmpty());
    QCOMPARE(PrecisionOf(edit->text()), 0.25);
}

// Checks that figures made for other bounds are marked as earlier ones in each of the three tabs,
// and that the mark is put in front of the old text and taken off again without changing it.
void IntervalComparisonWindowTest::swappedBoundsMarkEachTabsFigures()
{
    // Figures made at 10 and 9 (load 1,1) no longer stand for 9 and 10 (load 0,91): each tab
    // marks its own with its seed and what it made, and unmarks them once the bounds are back.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "9");
    QVERIFY(window);
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    // 21 is chosen for the counts below because in Russian it takes the singular, «21 серия» and
    // «21 прогон», where 5 takes «прогонов». A fixed plural in the marks would therefore fail.
    Part<TCountEdit>(window, "edtCompareSeries")->SetCount(21);
    Part<TCountEdit>(window, "edtCurveSeries")->SetCount(21);
    Part<TCountEdit>(window, "edtCurveResamples")->SetCount(199);
    Part<TCountEdit>(window, "edtFirstStage")->SetCount(21);
    Part<TCountEdit>(window, "edtSteinRepetitions")->SetCount(21);
    Part<QLineEdit>(window, "edtPrecision")->setText("1");
    // The three runs are made one after the other, each waited for by its own signal, so that the
    // window is free again when the next button is pressed.
    QVERIFY(PressAndWait(*window, "btnCompare", &TSeriesWindow::comparisonShown));
    QVERIFY(PressAndWait(*window, "btnCurve", &TSeriesWindow::curveShown));
    QVERIFY(PressAndWait(*window, "btnStein", &TSeriesWindow::steinShown));
    QCOMPARE(window->ShownStein()->firstStageRuns, 21);
    // Each mark names what its tab shows and what was made: the comparison gives series and runs,
    // the curve only series, as its runs vary, and the two-stage check the size of the first
    // stage. The order must be kept, since the loops below go by index.
    const std::pair<const char *, QString> marks[] = {
        {"lblCompareReading", QStringLiteral("Таблица выше и этот текст — прежние итоги (зерно 7, 21 серия по 5 прогонов)")},
        {"lblCurveReading", QStringLiteral("Таблица, этот текст и график — прежние итоги (зерно 7, 21 серия)")},
        {"lblSteinReading", QStringLiteral("Таблица выше и этот текст — прежние итоги (зерно 7, 21 прогон в первом этапе)")},
    };
    // Keeps the texts as they are while the figures still fit the bounds. They are the reference
    // for both later checks and must be taken before SetBounds.
    QStringList unmarked;
    for (const auto &[reading, mark] : marks) {
        unmarked << Part<QLabel>(window, reading)->text();
        QVERIFY2(!unmarked.back().contains(QStringLiteral("прежние итоги")), qPrintable(unmarked.back()));
    }
    window->SetBounds({9, 10});
    const QString other = QStringLiteral(": в полях или в главном окне теперь другие числа. ");
    // The whole text is compared: the tab's mark, the shared ending, then the earlier text
    // unchanged. A reading rewritten for the new bounds would fail here, because its figures
    // belong to the old ones.
    for (qsizetype i = 0; i < unmarked.size(); ++i)
        QCOMPARE(Part<QLabel>(window, marks[i].first)->text(), marks[i].second + other + unmarked[i]);
    // Setting the first bounds again must bring back exactly the earlier texts, with no new run:
    // whether figures are out of date depends on the values now set, not on whether something was
    // changed in between.
    window->SetBounds({10, 9});
    for (qsizetype i = 0; i < unmarked.size(); ++i)
        QCOMPARE(Part<QLabel>(window, marks[i].first)->text(), unmarked[i]);
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class, at the end. Without that line the test's slots would not be linked in.
QUEUE_TEST_MAIN(IntervalComparisonWindowTest)
#include "IntervalComparisonWindowTest.moc"
