// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountEdit.h"
#include "FormFixture.h"
#include "IntervalCheck.h"
#include "PairCustomerChart.h"
#include "PairHistogramChart.h"
#include "QueueTestMain.h"
#include "Series.h"
#include "SeriesComparison.h"
#include "SeriesTexts.h"
#include "SeriesWindow.h"
#include "SeriesWindowSteps.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// Comparisons the window makes, as the model made them once (RunSeriesComparison at these
// bounds, the first seed 7 and the second 8, printed and written here), so that a fault in
// the model fails these tests instead of moving what they expect along with what is shown.
struct TStoredInterval
{
    // The ends lie symmetrically about the difference: for the neighbours' queue, 13.25 stands
    // midway between 9.87 and 16.63.
    double difference, low, high;
    // True where there was no spread, so that no interval can be built; both ends then equal the
    // difference. The flag is stored apart from the ends because the window words and fills such a
    // case differently from a narrow interval.
    bool agrees;
};
struct TStoredAverage
{
    // Empty where the expectation cannot be computed at one of the settings at least; an exact
    // difference of 0, as for equal bounds, is a value and not the same as empty.
    std::optional<double> exact;
    // Welch's interval, from two series on seeds of their own; it is there for each comparison,
    // with or without common numbers.
    TStoredInterval independent;
    // The paired interval, from run k of the first series against run k of a further one on the
    // same seed. Empty when the comparison was made without common random numbers.
    std::optional<TStoredInterval> common;
    // Empty in two cases: without common numbers, and with them when the runs of one series all
    // gave the same value. So it can be empty while the paired interval is there, as for the idle
    // time at 1, 1 against 1, 2.
    std::optional<double> correlation;
};
struct TStoredComparison
{
    // The customers' time in the queue and the seller's idle time; both are differences of the
    // second setting minus the first, so a faster flow of work shows as a negative idle
    // difference.
    TStoredAverage queue, idle;
};

// 10, 10 against 11, 10, 100 runs, common random numbers.
const TStoredComparison Neighbours{
    {11.537584486922633, {13.250555555555557, 9.8670371834708401, 16.634073927640276, false},
     TStoredInterval{11.206527777777771, 10.111948482622401, 12.30110707293314, false}, 0.96229523459384192},
    {-0.16831743547212744, {-0.20694444444444465, -0.27794765853258019, -0.13594123035630912, false},
     TStoredInterval{-0.16513888888888895, -0.19220563022480691, -0.13807214755297098, false}, 0.91804687267777707},
};
// 10, 10 against itself on another seed, common random numbers: the paired runs are the same.
const TStoredComparison SameBounds{
    {0.0, {1.3430555555555621, -1.3480710685335282, 4.0341821796446524, false}, TStoredInterval{0, 0, 0, true}, 1.0},
    {0.0, {-0.041666666666666796, -0.12403190339457219, 0.040698570061238601, false}, TStoredInterval{0, 0, 0, true}, 1.0},
};
// 1, 1 against itself: no customer waits, the seller is never idle.
const TStoredComparison Ones{
    {0.0, {0, 0, 0, true}, TStoredInterval{0, 0, 0, true}, std::nullopt},
    {0.0, {0, 0, 0, true}, TStoredInterval{0, 0, 0, true}, std::nullopt},
};
// 1, 1 against 1, 2: no customer waits at either; the seller idles only at the second.
const TStoredComparison OnesAgainstTwo{
    {0.0, {0, 0, 0, true}, TStoredInterval{0, 0, 0, true}, std::nullopt},
    {0.5, {0.50861111111111101, 0.49765903791674154, 0.51956318430548043, false},
     TStoredInterval{0.49999999999999989, 0.48921578189904025, 0.51078421810095953, false}, std::nullopt},
};
// 10, 10 against 11, 10 at 2 runs.
const TStoredComparison TwoRuns{
    {11.537584486922633, {5.527777777777775, -48.11722807744755, 59.172783633003093, false},
     TStoredInterval{14.361111111111111, -0.63926948016483287, 29.361491702387056, false}, 1.0},
    {-0.16831743547212744, {0.0069444444444444753, -1.6058975926544776, 1.6197864815433665, false},
     TStoredInterval{-0.055555555555555552, -0.58498075289470663, 0.47386964178359547, false}, -1.0},
};
// 10, 10 against 11, 10, 30 runs, the first seed 114: Welch's interval lies above the exact
// difference, the paired one below it.
const TStoredComparison Misses{
    {11.537584486922633, {18.853703703703705, 13.039881476094804, 24.667525931312603, false},
     TStoredInterval{8.8203703703703695, 7.1053402171740405, 10.535400523566699, false}, 0.94573499172523223},
    {-0.16831743547212744, {-0.30509259259259264, -0.41617676860129915, -0.19400841658388612, false},
     TStoredInterval{-0.25648148148148148, -0.30679548237957799, -0.20616748058338494, false}, 0.88467371752487767},
};
// 10, 9 against 9, 10, 5 runs, common random numbers: loads just above and just below 1.
const TStoredComparison NearOneFiveRuns{
    {-17.749999999999893, {-26.108333333333331, -47.171323834965037, -5.0453428317016247, false},
     TStoredInterval{-24.958333333333332, -40.24258825726362, -9.6740784094030463, false}, 0.94103911879562308},
    {0.50000000000000189, {0.4194444444444444, 0.1141722125978214, 0.7247166762910674, false},
     TStoredInterval{0.31666666666666665, -0.065736690844654444, 0.69907002417798769, false}, 0.53690897734632115},
};
// 10, 10 against 20 000, 10, without common numbers: the second has no exact expectation.
const TStoredComparison NoExact{
    {std::nullopt, {361838.57944444451, 355932.81428261439, 367744.34460627462, false}, std::nullopt, std::nullopt},
    {std::nullopt, {-0.37166666666666681, -0.43180272471790193, -0.31153060861543169, false}, std::nullopt, std::nullopt},
};

// A failed QCOMPARE returns from this function only, not from the test that called it, so the
// caller goes on to its further checks and the test is still reported as failed. On plain doubles
// QCOMPARE allows a relative rounding error of about 1e-12, but an expected 0 is met only by 0.
void Compare(const TDifferenceInterval &shown, const TStoredInterval &stored)
{
    QCOMPARE(shown.difference, stored.difference);
    QCOMPARE(shown.low, stored.low);
    QCOMPARE(shown.high, stored.high);
    QCOMPARE(shown.agrees, stored.agrees);
}

// Checks one average through the interval overload above, once for Welch's interval and once for
// the paired one where the stored comparison has it.
void Compare(const TAverageDifference &shown, const TStoredAverage &stored)
{
    QCOMPARE(shown.exact, stored.exact);
    Compare(shown.independent, stored.independent);
    // Must come before the values are read: where one side has a paired interval and the other has
    // none, this returns, and the dereference below is not reached.
    QCOMPARE(shown.common.has_value(), stored.common.has_value());
    if (stored.common)
        Compare(*shown.common, *stored.common);
    // Compared as optionals, so a correlation that should be absent but is shown fails just as a
    // wrong number does.
    QCOMPARE(shown.correlation, stored.correlation);
}

// A table's number, written with a decimal comma, within its four decimals of `value`.
bool Near(const QString &cell, double value)
{
    bool read = false;
    const double number = QString(cell).replace(u',', u'.').toDouble(&read);
    // Half a unit of the fourth decimal is the most that rounding can move a number: 13.250555…
    // written as 13,2506 is off by about 0.44e-4 and passes, while 13,2507 is off by 1.4e-4 and
    // does not.
    return read && std::abs(number - value) <= 0.5e-4;
}

// The cells of an interval's ends: empty where it has no spread, else its stored ends.
QString IntervalCellsDiffer(const QStringList &cells, qsizetype from, const TStoredInterval &stored)
{
    // Without spread both cells have to be empty; ends written as equal numbers would be taken for
    // an interval of zero width, and count as a fault here.
    if (stored.agrees)
        return cells[from].isEmpty() && cells[from + 1].isEmpty() ? QString() : QStringLiteral("ends of no interval written");
    // The caller gives the index of the lower end, and the upper end is taken from the next cell;
    // both must exist, which the caller's check of the row's length ensures.
    return Near(cells[from], stored.low) && Near(cells[from + 1], stored.high) ? QString() : QStringLiteral("ends differ");
}

// Where the row of an average in the comparison's copied table differs from the model's
// stored figures; empty where they agree.
QString CopiedRowDiffers(const QStringList &cells, const TStoredAverage &stored, const TSampleStatistics &first,
                         const TSampleStatistics &second)
{
    // The length comes first because all that follows reads cells by index. The order is: name,
    // first mean, second mean, difference, exact difference, Welch's two ends and degrees of
    // freedom, paired difference, its two ends, the ratio of widths, correlation.
    if (cells.size() != 13)
        return QStringLiteral("%1 cells").arg(cells.size());
    // The two means are taken from the series the window holds, since the stored comparisons keep
    // only differences; the difference is held against the stored one.
    if (!Near(cells[1], first.mean) || !Near(cells[2], second.mean) || !Near(cells[3], stored.independent.difference))
        return QStringLiteral("means or difference");
    // A missing exact difference must leave the cell empty. Writing 0 there would be read as equal
    // expectations, which is a different result.
    if (stored.exact ? !Near(cells[4], *stored.exact) : !cells[4].isEmpty())
        return QStringLiteral("exact difference");
    if (const QString ends = IntervalCellsDiffer(cells, 5, stored.independent); !ends.isEmpty())
        return QStringLiteral("Welch: ") + ends;
    // Only presence is checked: degrees of freedom exist exactly where Welch's interval does.
    // Their values, such as 167,2 for the neighbours' queue, are checked in the sentences of the
    // reading.
    if (cells[7].isEmpty() != stored.independent.agrees)
        return QStringLiteral("Welch's degrees of freedom");
    // Three cases are kept apart from here on: no common numbers, common numbers without spread,
    // and a true paired interval.
    if (!stored.common) {
        // Cells 8 to 11 are the paired difference, its ends and the ratio of widths. The
        // correlation in cell 12 is left to the check at the end, which also covers series without
        // spread.
        for (qsizetype c = 8; c < 12; ++c)
            if (!cells[c].isEmpty())
                return QStringLiteral("a paired cell without common numbers");
    } else {
        // The paired difference is written even where it has no spread, so it is checked before
        // the flag is looked at: equal bounds must show 0 here with empty ends after it.
        if (!Near(cells[8], stored.common->difference))
            return QStringLiteral("paired difference");
        if (const QString ends = IntervalCellsDiffer(cells, 9, *stored.common); !ends.isEmpty())
            return QStringLiteral("paired: ") + ends;
        // The ratio needs both intervals. Where the paired one has no spread its width is 0, and
        // the division would have no meaning, so the cell is expected to be empty.
        const bool widths = !stored.independent.agrees && !stored.common->agrees;
        // Welch's width over the paired one, so above 1 where pairing helped. For the neighbours'
        // queue: (16.634 − 9.867) / (12.301 − 10.112) = 6.767 / 2.189, about 3.09, which the
        // reading gives as 3,1 times narrower.
        const double ratio = widths ? (stored.independent.high - stored.independent.low) / (stored.common->high - stored.common->low) : 0;
        if (widths ? !Near(cells[11], ratio) : !cells[11].isEmpty())
            return QStringLiteral("widths' ratio");
    }
    // Follows the correlation's own optional and not the paired interval's, because a paired
    // interval can stand without a correlation.
    if (stored.correlation ? !Near(cells[12], *stored.correlation) : !cells[12].isEmpty())
        return QStringLiteral("correlation");
    // An empty string means agreement; the caller verifies that it is empty and prints it
    // otherwise, so each return above has to name what differed.
    return {};
}

// Looks the label up and takes its text anew on each call, so a test can call it before and after
// a change and compare what is shown at that moment.
QString Reading(TSeriesWindow *window)
{
    return Part<QLabel>(window, "lblSettingsReading")->text();
}

// Compares in the window: the first bounds from the main window, the second typed.
const TSeriesComparisonFigures *CompareIn(TSeriesWindow &window, const QString &service, const QString &gaps,
                                          std::int64_t runs, bool common, std::uint32_t seed = 7)
{
    // The seed goes in before the button is pressed; the first series runs on it and the second on
    // the next one, 7 and 8 by default.
    Part<QLineEdit>(&window, "edtSeed")->setText(QString::number(seed));
    // Selecting all and typing over it enters the bounds as a user would. Setting them from code
    // would not show that typed bounds take the place of those that follow the main window.
    QTest::keyClick(Part<TCountEdit>(&window, "edtSecondService"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Part<TCountEdit>(&window, "edtSecondService"), service);
    QTest::keyClick(Part<TCountEdit>(&window, "edtSecondInterval"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Part<TCountEdit>(&window, "edtSecondInterval"), gaps);
    Part<TCountEdit>(&window, "edtSettingsRuns")->SetCount(runs);
    Part<QCheckBox>(&window, "chkCommonNumbers")->setChecked(common);
    // Waits for the signal that the figures are shown, since the comparison does not end within
    // the click. A null result means that it never came, and callers must check for it before they
    // read a figure.
    if (!PressAndWait(window, "btnCompareSettings", &TSeriesWindow::settingsShown))
        return nullptr;
    return window.ShownSettings();
}

} // namespace

// The tab «Сравнение»: two settings side by side, with and without common random numbers;
// every figure the model's, every sentence where it changes.
class SettingsComparisonWindowTest : public FormFixture
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: the latter fills the
    // table, and the test then runs once for each row. Renaming one of them without the other
    // breaks the pair.
    void readingSaysWhatTheFiguresSay_data();
    void readingSaysWhatTheFiguresSay();
    void secondBoundsFollowTheMainWindowUntilTyped();
    void editedOptionMarksThePreviousFigures();
    void chartsShowBothSettings();
    void dependenceOnCommonNumbersSaysSo();
    void checkCountsBothIntervals();
    void checkWithoutSpreadCountsApart();
    void checkNearLoadOneSaysWhereAnIntervalHasRoomToSpare();
    void cancelStopsTheCheck();
};

// Each row is one comparison: the bounds to enter, the stored figures it must give, sentences the
// reading must hold and words it must not. The rows cover each form the sentences take, so a new
// wording needs a row of its own.
void SettingsComparisonWindowTest::readingSaysWhatTheFiguresSay_data()
{
    // Both bounds go in one string, the service bound first and the interval bound second, with
    // one space between them; the test splits there.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The column types have to be the very types that QFETCH names in the test, hence qint64 and
    // uint and the explicit wrapping of the numbers in the rows.
    QTest::addColumn<qint64>("runs");
    QTest::addColumn<bool>("common");
    QTest::addColumn<uint>("seed");
    // A pointer to one of the constants above, which outlive the table, so that rows share them
    // without copies.
    QTest::addColumn<const TStoredComparison *>("stored");
    QTest::addColumn<QStringList>("said");
    // Words that belong to another case. Without this column a reading that said everything at
    // once would pass the check for what has to be said.
    QTest::addColumn<QStringList>("unsaid");

    // The plain case: both intervals cover the exact 11,54 and the runs correlate strongly. For
    // the idle time the ratio is 0.142 / 0.054, about 2.6. The words forbidden here belong to
    // intervals that miss and to series with very few runs.
    QTest::newRow("neighbours, common numbers")
        << "10 10" << "11 10" << qint64(100) << true << 7u << &Neighbours
        << QStringList{
               QStringLiteral("Первая серия — при s\u00A0=\u00A010, g\u00A0=\u00A010 на зерне 7, вторая — при s\u00A0=\u00A011, "
                              "g\u00A0=\u00A010 на зерне 8; по 100 прогонов в каждой."),
               QStringLiteral("Время в очереди: среднее первой серии — 15,23\u00A0мин, второй — 28,49\u00A0мин; разность (вторая минус "
                              "первая) — 13,25\u00A0мин. Точная разность математических ожиданий — 11,54\u00A0мин. 95-процентный "
                              "доверительный интервал разности по Уэлчу (серии независимы, 167,2 степени свободы): от 9,87 до "
                              "16,63\u00A0мин; он накрывает точную разность."),
               // The paired interval is 3,1 times narrower, at a correlation of 0,96.
               QStringLiteral("С общими случайными числами (100 парных разностей, 99 степеней свободы): средняя разность — "
                              "11,21\u00A0мин, интервал от 10,11 до 12,30\u00A0мин; он накрывает точную разность. Парный интервал в "
                              "3,1 раза уже интервала Уэлча; корреляция парных средних — 0,96: прогоны на одних и тех же случайных "
                              "числах идут вместе"),
               // The idle time's paired interval, 0,054 wide, with three decimals.
               QStringLiteral("Простой продавца: среднее первой серии — 0,37\u00A0мин, второй — 0,16\u00A0мин; разность (вторая минус "
                              "первая) — \u22120,21\u00A0мин."),
               QStringLiteral("Точная разность математических ожиданий — \u22120,17\u00A0мин."),
               QStringLiteral("(серии независимы, 168,3 степени свободы): от \u22120,28 до \u22120,14\u00A0мин; он накрывает точную разность.")
                   ,
               QStringLiteral("средняя разность — \u22120,165\u00A0мин, интервал от \u22120,192 до \u22120,138\u00A0мин; он накрывает точную "
                              "разность. Парный интервал в 2,6 раза уже интервала Уэлча; корреляция парных средних — 0,92")
                   ,
           }
        << QStringList{QStringLiteral("не накрывает"), QStringLiteral("ничего не говорит"), QStringLiteral("грубо")};
    // Paired runs on equal bounds and equal seeds repeat each other, so their differences are all
    // 0. The stored correlation is 1, yet the reading must not mention it, nor speak of a paired
    // interval; Welch's interval remains, as its two series ran on different seeds.
    QTest::newRow("same bounds, common numbers")
        << "10 10" << "10 10" << qint64(100) << true << 7u << &SameBounds
        << QStringList{
               QStringLiteral("Точная разность математических ожиданий — 0,00\u00A0мин. 95-процентный доверительный интервал "
                              "разности по Уэлчу (серии независимы, 196,1 степени свободы): от \u22121,35 до 4,03\u00A0мин; он накрывает "
                              "точную разность."),
               QStringLiteral("С общими случайными числами все 100 парных разностей равны 0: при одних и тех же границах второй "
                              "прогон повторяет первый, так что парного интервала нет, а вся разница интервала Уэлча — от разных "
                              "случайных чисел."),
           }
        << QStringList{QStringLiteral("Парный интервал"), QStringLiteral("корреляция")};
    // Here even the independent series have no spread, so Welch's interval is missing too. The
    // stem of the word for degrees is forbidden so that no form of it slips through, and so is the
    // claim that an interval covers anything.
    QTest::newRow("bounds 1 and 1")
        << "1 1" << "1 1" << qint64(100) << true << 7u << &Ones
        << QStringList{
               QStringLiteral("Время в очереди: среднее первой серии — 0,00\u00A0мин, второй — 0,00\u00A0мин; разность (вторая минус "
                              "первая) — 0,00\u00A0мин. Точная разность математических ожиданий — 0,00\u00A0мин. В обеих сериях все "
                              "прогоны дали одно и то же значение, так что интервала Уэлча нет: разность средних известна без "
                              "разброса."),
               QStringLiteral("все 100 парных разностей равны 0: при одних и тех же границах"),
           }
        << QStringList{QStringLiteral("степен"), QStringLiteral("накрывает")};
    // The paired waits are all 0 although the bounds differ, so the reading must not explain that
    // by equal bounds, as it does in the two rows above. Welch's degrees of freedom are 99 for the
    // idle time because the first series adds no variance, which leaves the 100 − 1 of the second.
    QTest::newRow("bounds 1 and 1 against 1 and 2")
        << "1 1" << "1 2" << qint64(100) << true << 7u << &OnesAgainstTwo
        << QStringList{
               QStringLiteral("С общими случайными числами все 100 парных разностей равны 0,00\u00A0мин, так что парного интервала нет: "
                              "разность прогонов на одних и тех же случайных числах не колеблется."),
               QStringLiteral("Простой продавца: среднее первой серии — 0,000\u00A0мин, второй — 0,509\u00A0мин; разность (вторая минус "
                              "первая) — 0,509\u00A0мин. Точная разность математических ожиданий — 0,500\u00A0мин."),
               QStringLiteral("(серии независимы, 99 степеней свободы): от 0,498 до 0,520\u00A0мин; он накрывает точную разность."),
               // The widths' ratio 1,016; the first series' idle time has no spread.
               QStringLiteral("средняя разность — 0,500\u00A0мин, интервал от 0,489 до 0,511\u00A0мин; он накрывает точную разность. "
                              "Парный интервал почти той же ширины, что интервал Уэлча (отношение ширин 1,02); корреляция парных "
                              "средних не вычисляется: в одной из серий все прогоны дали одно и то же значение."),
           }
        << QStringList{QStringLiteral("при одних и тех же границах")};
    // The fewest runs among these rows. Both averages get a correlation of exactly 1 or −1, which
    // two pairs give whenever both series vary, so the reading must not conclude from it that the
    // runs go together.
    QTest::newRow("two runs")
        << "10 10" << "11 10" << qint64(2) << true << 7u << &TwoRuns
        << QStringList{
               QStringLiteral("по 2 прогона в каждой. С общими случайными числами сделана ещё одна серия при s\u00A0=\u00A011, "
                              "g\u00A0=\u00A010: её прогон k идёт на том же зерне, что прогон k первой серии, и вытягивает те же "
                              "случайные числа. При 2 прогонах в серии разброс оценён грубо, и интервалы очень широки."),
               QStringLiteral("(серии независимы, 1,8 степени свободы): от \u221248,12 до 59,17\u00A0мин; он накрывает точную разность.")
                   ,
               QStringLiteral("С общими случайными числами (2 парные разности, 1 степень свободы): средняя разность — 14,36\u00A0мин, "
                              "интервал от \u22120,64 до 29,36\u00A0мин; он накрывает точную разность. Парный интервал в 3,6 раза уже "
                              "интервала Уэлча; корреляция парных средних — 1,00, но при двух парах она всегда равна 1 или \u22121 и "
                              "ничего не говорит."),
               QStringLiteral("корреляция парных средних — \u22121,00, но при двух парах"),
           }
        << QStringList{QStringLiteral("идут вместе")};
    // A seed at which the intervals miss, on both sides: 13,04 is above the exact 11,54 for Welch,
    // 10,54 is below it for the pairs. The forbidden words carry the semicolon and pronoun because
    // the bare verb is also part of the sentence that denies covering.
    QTest::newRow("both miss")
        << "10 10" << "11 10" << qint64(30) << true << 114u << &Misses
        << QStringList{
               QStringLiteral("Первая серия — при s\u00A0=\u00A010, g\u00A0=\u00A010 на зерне 114, вторая — при s\u00A0=\u00A011, "
                              "g\u00A0=\u00A010 на зерне 115; по 30 прогонов в каждой."),
               QStringLiteral("(серии независимы, 42,1 степени свободы): от 13,04 до 24,67\u00A0мин; он не накрывает точную разность: "
                              "весь интервал выше неё."),
               QStringLiteral("С общими случайными числами (30 парных разностей, 29 степеней свободы): средняя разность — "
                              "8,82\u00A0мин, интервал от 7,11 до 10,54\u00A0мин; он не накрывает точную разность: весь интервал "
                              "ниже неё. Парный интервал в 3,4 раза уже интервала Уэлча; корреляция парных средних — 0,95"),
               // The idle time: both below the exact difference; the paired interval 0,10 wide, so
               // two decimals.
               QStringLiteral("(серии независимы, 42,3 степени свободы): от \u22120,42 до \u22120,19\u00A0мин; он не накрывает точную "
                              "разность: весь интервал ниже неё."),
               QStringLiteral("средняя разность — \u22120,26\u00A0мин, интервал от \u22120,31 до \u22120,21\u00A0мин; он не накрывает точную разность: весь интервал ниже "
                              "неё. Парный интервал в 2,2 раза уже интервала Уэлча; корреляция парных средних — 0,88"),
           }
        << QStringList{QStringLiteral("; он накрывает")};
    // The idle time's paired interval comes out wider than Welch's (0,765 against 0,611)
    // though its runs correlate at 0,54: it has 4 degrees of freedom against Welch's 4,3,
    // and the spreads of five runs are chance; the reading says so, not that the paired
    // difference varied less.
    QTest::newRow("load near 1, five runs")
        << "10 9" << "9 10" << qint64(5) << true << 7u << &NearOneFiveRuns
        << QStringList{
               QStringLiteral("Первая серия — при s\u00A0=\u00A010, g\u00A0=\u00A09 на зерне 7, вторая — при s\u00A0=\u00A09, "
                              "g\u00A0=\u00A010 на зерне 8; по 5 прогонов в каждой."),
               QStringLiteral("Точная разность математических ожиданий — \u221217,75\u00A0мин. 95-процентный доверительный интервал "
                              "разности по Уэлчу (серии независимы, 4,5 степени свободы): от \u221247,17 до \u22125,05\u00A0мин; он "
                              "накрывает точную разность."),
               QStringLiteral("С общими случайными числами (5 парных разностей, 4 степени свободы): средняя разность — "
                              "\u221224,96\u00A0мин, интервал от \u221240,24 до \u22129,67\u00A0мин; он накрывает точную разность. "
                              "Парный интервал в 1,4 раза уже интервала Уэлча; корреляция парных средних — 0,94: прогоны на одних "
                              "и тех же случайных числах идут вместе"),
               QStringLiteral("Точная разность математических ожиданий — 0,50\u00A0мин."),
               QStringLiteral("С общими случайными числами (5 парных разностей, 4 степени свободы): средняя разность — 0,32\u00A0мин, "
                              "интервал от \u22120,07 до 0,70\u00A0мин; он накрывает точную разность. Парный интервал в 1,3 раза "
                              "шире интервала Уэлча, хотя корреляция парных средних — 0,54: по ней разность парных прогонов "
                              "колеблется меньше разности независимых, но разбросы серий из 5 прогонов случайны, а степеней "
                              "свободы у парного интервала меньше — 4 против 4,3."),
           }
        << QStringList{QStringLiteral("шире интервала Уэлча; корреляция"), QStringLiteral("грубо")};
    // Without common numbers the first paragraph must end after the number of runs, which the two
    // line breaks in the expected text pin down. With no exact difference the intervals are still
    // given, but nothing may be said of covering.
    QTest::newRow("no exact value")
        << "10 10" << "20000 10" << qint64(100) << false << 7u << &NoExact
        << QStringList{
               QStringLiteral("вторая — при s\u00A0=\u00A020\u00A0000, g\u00A0=\u00A010 на зерне 8; по 100 прогонов в каждой.\n\n"),
               QStringLiteral("разность (вторая минус первая) — 361\u00A0838,58\u00A0мин. Точной разности нет: хотя бы при одних "
                              "границах математическое ожидание не вычисляется. 95-процентный доверительный интервал разности по "
                              "Уэлчу (серии независимы, 99 степеней свободы): от 355\u00A0932,81 до 367\u00A0744,34\u00A0мин."),
           }
        << QStringList{QStringLiteral("накрывает"), QStringLiteral("общими случайными")};
}

// Checks one row at three levels: the figures the window holds, the sentences made from them, and
// the table it copies to the clipboard. A fault in the model shows at the first, a fault in
// wording or layout at the later ones.
void SettingsComparisonWindowTest::readingSaysWhatTheFiguresSay()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(qint64, runs);
    QFETCH(bool, common);
    QFETCH(uint, seed);
    QFETCH(const TStoredComparison *, stored);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const QStringList firstBounds = first.split(u' '), secondBounds = second.split(u' ');
    // The first bounds are entered in the main window and reach the series window on opening; only
    // the second pair is typed there.
    TSeriesWindow *window = OpenSeriesWindow(*form, firstBounds[0], firstBounds[1]);
    QVERIFY(window);
    const TSeriesComparisonFigures *shown = CompareIn(*window, secondBounds[0], secondBounds[1], runs, common, seed);
    // Comes before the first use of the figures: null here means that the run did not finish or
    // was not shown.
    QVERIFY(shown);
    QCOMPARE(shown->first.seed, seed);
    // The independent series must not share a seed, or Welch's interval would be built on series
    // that depend on each other.
    QCOMPARE(shown->second.seed, seed + 1);
    QCOMPARE(shown->runs, runs);
    // Compared before the text, so that when both fail the report names the wrong number ahead of
    // the sentence that repeats it.
    Compare(shown->queue, stored->queue);
    Compare(shown->idle, stored->idle);
    const QString reading = Reading(window);
    // Sentences are looked for anywhere in the text, so their order is not fixed. On failure the
    // sentence is printed with the whole reading, as the two often differ by one digit or a space
    // that does not break.
    for (const QString &sentence : said)
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    for (const QString &words : unsaid)
        QVERIFY2(!reading.contains(words), qPrintable(words + u'\n' + reading));

    // The table's copy: its caption, the header, a row for each average with the model's
    // figures, then each customer's mean wait and exact expectation at both settings.
    QGuiApplication::clipboard()->clear();
    // The clipboard was cleared just before, so a button that copies nothing leaves it empty and
    // cannot pass on the text of the row before.
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySettingsTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // The six lines beside the customers' are the caption, the header, the two averages, an empty
    // line and the header of the customers' part. The lines are counted first because they are
    // then read by index.
    QCOMPARE(lines.size(), 6 + CustomerCount);
    QVERIFY2(lines[0].contains(QStringLiteral("на зерне %1, вторая").arg(seed)), qPrintable(lines[0]));
    // Checked in both directions: the caption must name common random numbers when they were used
    // and must be silent about them when they were not.
    QCOMPARE(lines[0].contains(QStringLiteral("общими случайными числами")), common);
    for (const auto &[line, average, storedAverage] : {std::tuple{2, TAverage::Queue, &stored->queue},
                                                       std::tuple{3, TAverage::Idle, &stored->idle}}) {
        const QStringList cells = lines[line].split(u'\t');
        QCOMPARE(cells[0], AverageName(average));
        // The means are picked for the same average from both series, first and then second, the
        // order in which the row writes them.
        const QString difference = CopiedRowDiffers(cells, *storedAverage, Of(shown->firstSeries, average),
                                                    Of(shown->secondSeries, average));
        QVERIFY2(difference.isEmpty(), qPrintable(difference + u'\n' + lines[line]));
    }
    // The empty line separates the two parts of the copied text, so that they stay two tables when
    // pasted.
    QVERIFY(lines[4].isEmpty());
    for (int n = 1; n <= CustomerCount; ++n) {
        const QStringList cells = lines[5 + n].split(u'\t');
        QCOMPARE(cells.size(), 5);
        QCOMPARE(cells[0].toInt(), n);
        // The index is the customer's number itself: element 1 of customerWait belongs to customer
        // 1, with no shift by one.
        const auto k = static_cast<std::size_t>(n);
        // Each series takes two neighbouring columns, the mean and then the exact expectation: 1
        // and 2 for the first setting, 3 and 4 for the second.
        for (const auto &[column, series] : {std::pair{1, &shown->firstSeries}, std::pair{3, &shown->secondSeries}}) {
            QVERIFY2(Near(cells[column], series->customerWait[k].mean), qPrintable(lines[5 + n]));
            // Decided for each series on its own: against 20 000, 10 the second setting's
            // expectations are empty for all customers, while the first setting keeps its numbers.
            QVERIFY2(series->exact ? Near(cells[column + 1], series->exact->customerWait[k]) : cells[column + 1].isEmpty(),
                     qPrintable(lines[5 + n]));
        }
    }
}

void SettingsComparisonWindowTest::secondBoundsFollowTheMainWindowUntilTyped()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    auto *service = Part<TCountEdit>(window, "edtSecondService");
    auto *gaps = Part<TCountEdit>(window, "edtSecondInterval");
    QCOMPARE(service->Count(), 6);
    QCOMPARE(gaps->Count(), 5);
    // Stands for a change of the bounds in the main window; as nothing has been typed here yet,
    // both fields of the second setting take it over.
    window->SetBounds({8, 9});
    QCOMPARE(service->Count(), 8);
    QCOMPARE(gaps->Count(), 9);
    // Typing goes through key events, because it is the user's typing that ends the following.
    QTest::keyClick(service, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(service, "12");
    window->SetBounds({3, 4});
    QCOMPARE(service->Count(), 12);
    // Still 9 and not 4: typing in one of the two fields frees the pair. If the other field went
    // on following, the second setting would be a mix of typed and inherited bounds.
    QCOMPARE(gaps->Count(), 9);
}

void SettingsComparisonWindowTest::editedOptionMarksThePreviousFigures()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(CompareIn(*window, "11", "10", 100, true));
    const QString mark = QStringLiteral("Этот текст и графики ниже — прежние итоги (зерно 7, 100 прогонов)");
    // Asked right after the run, so that the mark found below is known to come from the edit and
    // not from the comparison itself.
    QVERIFY(!Reading(window).contains(mark));
    // Nothing is run after this change. The figures stay on view, but no longer match the options,
    // and the mark has to stand at the head of the text, before any figure is read.
    Part<QCheckBox>(window, "chkCommonNumbers")->setChecked(false);
    QVERIFY2(Reading(window).startsWith(mark), qPrintable(Reading(window)));
    Part<QCheckBox>(window, "chkCommonNumbers")->setChecked(true);
    // Setting the option back takes the mark away without a new run: what counts is whether the
    // options equal those of the shown figures, not whether they were touched.
    QVERIFY(!Reading(window).contains(mark));
}

void SettingsComparisonWindowTest::chartsShowBothSettings()
{
    // The exact expectations of the wait at 10, 10 and 11, 10, and of customer 73's, as
    // ExpectedAverages gives them: 16,04 and 27,58 мин; 25,31 and 49,19 мин.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    QVERIFY(CompareIn(*window, "11", "10", 100, true));
    auto *queue = Part<TPairHistogramChart>(window, "chartSettingsQueue");
    QCOMPARE(queue->accessibleName(), QStringLiteral("Гистограммы двух серий: время в очереди"));
    const QList<TLegendEntry> entries = queue->Legend().Entries();
    // The count comes before the entries are read by index: two series first, then their two
    // expectations in the same order.
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries[0].text, QStringLiteral("первая серия, s\u00A0=\u00A010, g\u00A0=\u00A010"));
    QCOMPARE(entries[1].text, QStringLiteral("вторая серия, s\u00A0=\u00A011, g\u00A0=\u00A010"));
    QCOMPARE(entries[2].text, QStringLiteral("математическое ожидание при s\u00A0=\u00A010, g\u00A0=\u00A010: 16,04\u00A0мин"));
    QCOMPARE(entries[3].text, QStringLiteral("математическое ожидание при s\u00A0=\u00A011, g\u00A0=\u00A010: 27,58\u00A0мин"));
    // Each setting in a colour of its own, its expectation's line in the same.
    QVERIFY(entries[0].colour != entries[1].colour);
    QCOMPARE(entries[2].colour, entries[0].colour);
    QCOMPARE(entries[3].colour, entries[1].colour);
    QCOMPARE(queue->accessibleDescription(),
             QStringLiteral("Время в очереди в прогоне: первая серия при s\u00A0=\u00A010, g\u00A0=\u00A010 — среднее 15,23\u00A0мин, "
                            "вторая при s\u00A0=\u00A011, g\u00A0=\u00A010 — среднее 28,49\u00A0мин."));
    auto *customers = Part<TPairCustomerChart>(window, "chartSettingsCustomers");
    // Gives the chart a known size, so that the search below and the middle of the height do not
    // depend on how the window was laid out.
    customers->resize(800, 400);
    // Customer 73 stands at the plot's right end.
    QString text;
    // Moves left from the right edge one pixel at a time until some text appears. The margin
    // beside the plot gives none, so the first text found belongs to the last customer, and the
    // margin's width need not be known here. If no text is found, the check that follows fails on
    // the empty string.
    for (int x = customers->width() - 1; x > 0 && text.isEmpty(); --x)
        text = customers->HoverText(QPointF(x, customers->height() / 2.0));
    QVERIFY2(text.startsWith(QStringLiteral("Покупатель 73\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("первая серия: среднее ")) && text.contains(QStringLiteral("математическое ожидание 25,31\u00A0мин")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("математическое ожидание 49,19\u00A0мин")), qPrintable(text));

    // The picture's copy: the caption above both histograms and the curves, at twice the
    // screen's resolution.
    QGuiApplication::clipboard()->clear();
    // As with the table, the clipboard is emptied beforehand, so a picture found there must come
    // from this click.
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySettingsChart"), Qt::LeftButton);
    const QImage picture = QGuiApplication::clipboard()->image();
    QVERIFY(!picture.isNull());
    const int charts = queue->height() + Part<TPairHistogramChart>(window, "chartSettingsIdle")->height() + customers->height();
    // The three charts at double resolution already take 2 × their summed height in pixels, so a
    // picture with a caption has to be taller than that. Equal height would mean that the caption
    // is missing.
    QVERIFY2(picture.height() > 2 * charts, qPrintable(QStringLiteral("%1 against %2").arg(picture.height()).arg(charts)));
    // Equality is allowed for the width, since the caption goes above the charts and need not
    // widen the picture.
    QVERIFY(picture.width() >= 2 * customers->width());
}

void SettingsComparisonWindowTest::dependenceOnCommonNumbersSaysSo()
{
    // The wait's means at s = 1 … 6, g = 10, 50 runs a point, seed 7, as RunDependence made
    // them once: on a seed of its own for each point, then on common numbers.
    const double own[] = {0, 0.051666666666666673, 0.16972222222222219, 0.37333333333333329, 0.69055555555555548,
                          1.3080555555555557};
    // One value for each s from 1 to 6, as in the array above. Both begin with 0, as nobody waits
    // at s = 1, so it is the later points that tell the two ways of seeding apart.
    const double common[] = {0, 0.061111111111111109, 0.17722222222222223, 0.36555555555555552, 0.6791666666666667,
                             1.2388888888888885};
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "10");
    QVERIFY(window);
    const QString note = QStringLiteral("Прогон k каждой точки — на одном и том же зерне: точки вытягивают одни и те же случайные "
                                        "числа, и кривая средних идёт плавно, а не скачет от точки к точке из-за шума каждой.");
    // The note beside the option is there before any run; it explains the option, while the
    // sentence below describes a result.
    QCOMPARE(Part<QLabel>(window, "lblDependenceCommonNote")->text(), note);
    const QString said = QStringLiteral("Точки построены на общих случайных числах: прогон k каждой точки идёт на одном и том же "
                                        "зерне, поэтому кривая средних идёт плавно, но интервалы соседних точек ошибаются заодно.");
    Part<QLineEdit>(window, "edtSeed")->setText("7");
    QTest::keyClick(Part<TCountEdit>(window, "edtTop"), Qt::Key_A, Qt::ControlModifier);
    // The top of the range sets the number of points: 6 gives s = 1 … 6, the length of both stored
    // arrays.
    QTest::keyClicks(Part<TCountEdit>(window, "edtTop"), "6");
    Part<TCountEdit>(window, "edtPointRuns")->SetCount(50);
    auto *option = Part<QCheckBox>(window, "chkDependenceCommon");
    auto *reading = Part<QLabel>(window, "lblDependenceReading");
    // Off first, then on, in one window: the second pass also shows that the switch replaces the
    // points and the text of the first.
    for (bool on : {false, true}) {
        option->setChecked(on);
        QVERIFY(PressAndWait(*window, "btnRunDependence", &TSeriesWindow::dependenceShown));
        // Fetched again after each run, since it refers to the points shown at that time.
        const std::vector<TDependencePoint> &points = window->ShownPoints();
        // Guards the loop below, which uses the same index for the points and for arrays of six.
        QCOMPARE(points.size(), std::size_t(6));
        for (std::size_t k = 0; k < points.size(); ++k)
            QCOMPARE(points[k].queue.mean, (on ? common : own)[k]);
        // The sentence has to close the reading when the option is on, and must not close it when
        // it is off; one comparison covers both passes.
        QCOMPARE(reading->text().endsWith(said), on);
        // Before the second pass the option was changed under figures already shown; the new run
        // has to leave no mark of previous figures.
        QVERIFY(!reading->text().contains(QStringLiteral("прежние итоги")));
    }
    // The last run had the option on, so switching it off makes the shown points previous ones.
    // The mark names the seed and the runs at each point, which is what identifies them.
    option->setChecked(false);
    QVERIFY2(reading->text().contains(QStringLiteral("прежние итоги (зерно 7, по 50 прогонов в точке)")), qPrintable(reading->text()));
}

namespace {

// Runs a check of coverage, many comparisons in a row, with the second bounds typed and the first
// ones left as the window was opened. It has number fields of its own for runs and comparisons,
// apart from those of the single comparison. Null means that no result was shown.
const TComparisonCheckFigures *CheckIn(TSeriesWindow &window, const QString &service, const QString &gaps, std::int64_t runs,
                                       std::int64_t comparisons)
{
    Part<QLineEdit>(&window, "edtSeed")->setText("7");
    QTest::keyClick(Part<TCountEdit>(&window, "edtSecondService"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Part<TCountEdit>(&window, "edtSecondService"), service);
    QTest::keyClick(Part<TCountEdit>(&window, "edtSecondInterval"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Part<TCountEdit>(&window, "edtSecondInterval"), gaps);
    Part<TCountEdit>(&window, "edtSettingsCheckRuns")->SetCount(runs);
    Part<TCountEdit>(&window, "edtSettingsChecks")->SetCount(comparisons);
    // Waits for the check's own signal; the one a single comparison sends does not come here.
    if (!PressAndWait(window, "btnCheckSettings", &TSeriesWindow::settingsCheckShown))
        return nullptr;
    return window.ShownSettingsCheck();
}

struct TStoredCoverage
{
    // The four add up to the number of comparisons, as each falls into just one: no interval for
    // lack of spread, covered, or missed on one side or the other. For the paired idle time at 6,
    // 5 against 7, 5: 1 + 346 + 1 + 52 = 400.
    std::int64_t agreed, covered, below, above;
};

// The number of comparisons is passed apart from the stored counts, since it is the same for all
// four intervals of a check. As in the overloads above, a failure returns only from here.
void Compare(const TCoverage &shown, const TStoredCoverage &stored, std::int64_t series)
{
    QCOMPARE(shown.series, series);
    QCOMPARE(shown.agreed, stored.agreed);
    QCOMPARE(shown.covered, stored.covered);
    QCOMPARE(shown.below, stored.below);
    QCOMPARE(shown.above, stored.above);
}

} // namespace

void SettingsComparisonWindowTest::checkCountsBothIntervals()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    // The value the field has on opening, read before anything is entered; the check below then
    // sets the same 10 itself and does not lean on it.
    QCOMPARE(Part<TCountEdit>(window, "edtSettingsCheckRuns")->Count(), 10);
    // RunComparisonCheck at 6, 5 against 7, 5, seed 7, 10 runs a series, 400 comparisons.
    const TComparisonCheckFigures *shown = CheckIn(*window, "7", "5", 10, 400);
    QVERIFY(shown);
    // The exact differences do not depend on seed or runs; they are what each interval is tested
    // against. At load above 1 the idle time hardly differs between the settings, hence the small
    // second value.
    QCOMPARE(shown->exactQueue, 16.326410410626714);
    QCOMPARE(shown->exactIdle, -0.025976445821171434);
    Compare(shown->queue.independent, {0, 377, 11, 12}, 400);
    Compare(shown->queue.common, {0, 379, 5, 16}, 400);
    Compare(shown->idle.independent, {0, 371, 3, 26}, 400);
    Compare(shown->idle.common, {1, 346, 1, 52}, 400);
    auto *table = Part<QTableWidget>(window, "tblSettingsCheck");
    // Two averages by two intervals: the queue by Welch and paired, then the idle time by Welch
    // and paired, so row 3 is the paired idle time.
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->verticalHeaderItem(3)->text(), QStringLiteral("Простой продавца, парный интервал"));
    // The share is taken of the comparisons that have an interval: one had no spread, so it is 346
    // of 399, or 86,7 %, and not 346 of 400, which would be 86,5 %. This row was chosen because it
    // is the one with such a comparison.
    const QStringList idleCommon = {QStringLiteral("346 из 399"), QStringLiteral("86,7\u00A0%"),
                                    QStringLiteral("от 83,0 до 89,7\u00A0%"), QStringLiteral("1"), QStringLiteral("52"),
                                    QStringLiteral("1"), QStringLiteral("\u22120,0260\u00A0мин")};
    for (int c = 0; c < table->columnCount(); ++c)
        QCOMPARE(table->item(3, c)->text(), idleCommon[c]);
    // The table's copy: its caption, the header, and the stored counts of each average and
    // interval with the exact difference and the share of the model.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Part<QPushButton>(window, "btnCopySettingsCheckTable"), Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // Caption and header, then one line for each of the four rows of the table.
    QCOMPARE(lines.size(), 2 + 4);
    QCOMPARE(lines[0], QStringLiteral("Проверка сравнения: 400 сравнений по 10 прогонов в каждой серии; первые границы s\u00A0=\u00A06, "
                                      "g\u00A0=\u00A05, вторые — s\u00A0=\u00A07, g\u00A0=\u00A05; зерно проверки 7."));
    // The counts checked above, put in the order of the copied rows so that the loop can take them
    // by index.
    const std::array<TStoredCoverage, 4> counts{{{0, 377, 11, 12}, {0, 379, 5, 16}, {0, 371, 3, 26}, {1, 346, 1, 52}}};
    for (int row = 0; row < 4; ++row) {
        const QStringList cells = lines[2 + row].split(u'\t');
        QCOMPARE(cells.size(), 13);
        // Even rows are Welch's and odd ones paired, by the alternation within each average.
        QCOMPARE(cells[1], row % 2 == 0 ? QStringLiteral("Уэлча") : QStringLiteral("парный"));
        const TStoredCoverage &c = counts[static_cast<std::size_t>(row)];
        // Comparisons made, those without an interval, those with one, and runs in a series. For
        // the last row this is 400, 1, 399, 10.
        const QStringList whole{QStringLiteral("400"), QString::number(c.agreed), QString::number(400 - c.agreed), QStringLiteral("10")};
        QCOMPARE(cells.mid(2, 4), whole);
        // The first two rows belong to the queue and the last two to the idle time; both intervals
        // of an average share one exact difference.
        QVERIFY2(Near(cells[6], row < 2 ? 16.326410410626714 : -0.025976445821171434), qPrintable(lines[2 + row]));
        QCOMPARE(cells[7].toLongLong(), c.covered);
        // The copy gives the share as a fraction and not in per cent: 377 / 400 = 0.9425 in the
        // first row. The divisor leaves out comparisons without spread, as in the table on view.
        QVERIFY2(Near(cells[8], static_cast<double>(c.covered) / static_cast<double>(400 - c.agreed)), qPrintable(lines[2 + row]));
        QCOMPARE(cells[11].toLongLong(), c.below);
        QCOMPARE(cells[12].toLongLong(), c.above);
    }
    const QString reading = Part<QLabel>(window, "lblSettingsCheckReading")->text();
    for (const QString &sentence : {
             QStringLiteral("400 сравнений по 10 прогонов в каждой серии: в каждом — серия при s\u00A0=\u00A06, g\u00A0=\u00A05 и "
                            "серия при s\u00A0=\u00A07, g\u00A0=\u00A05 на своих зёрнах из зерна проверки 7, и ещё одна при "
                            "s\u00A0=\u00A07, g\u00A0=\u00A05 на зерне первой, для парного интервала."),
             QStringLiteral("Время в очереди (точная разность 16,3264\u00A0мин)."),
             // 377 and 379 of 400: Wilson's intervals reach 95 %.
             QStringLiteral("Интервал Уэлча накрыл точную разность в 377 из 400"),
             QStringLiteral("(доверительный интервал доли от 91,5 до 96,1\u00A0%): это согласуется с обещанными 95\u00A0%. Парный "
                            "интервал накрыл точную разность в 379 из 400"),
             QStringLiteral("Простой продавца (точная разность \u22120,0260\u00A0мин)."),
             // 371 of 400 (89,8 … 94,9 %) and 346 of 399 (83,0 … 89,7 %): both short of 95 %.
             QStringLiteral("(доверительный интервал доли от 89,8 до 94,9\u00A0%): меньше обещанных 95\u00A0%, и весь доверительный "
                            "интервал доли ниже 95\u00A0%."),
             QStringLiteral("Парный интервал накрыл точную разность в 346 из 399 — 86,7\u00A0% (доверительный интервал доли от 83,0 до "
                            "89,7\u00A0%): меньше обещанных 95\u00A0%"),
             QStringLiteral("Ещё в 1 сравнении парного интервала нет: разброса не было, и в долю такие сравнения не входят."),
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    // One of the four intervals has comparisons without spread, so the remark on them may appear
    // once; a remark with a count of 0 for the others would raise this number.
    QCOMPARE(reading.count(QStringLiteral("Ещё в")), 1);
    // Both queue intervals agree with 95 % and both idle ones fall short, so the word has to occur
    // exactly twice. Finding the sentences above would not reveal an extra verdict.
    QCOMPARE(reading.count(QStringLiteral("согласуется")), 2);
    // Another count of runs marks these figures as previous, named by what the check made:
    // comparisons, not series.
    auto *runs = Part<TCountEdit>(window, "edtSettingsCheckRuns");
    runs->selectAll();
    // The field is changed but no check is run, so the mark must still name the 10 runs of the
    // figures on view and not the 11 just typed.
    QTest::keyClicks(runs, "11");
    const QString marked = Part<QLabel>(window, "lblSettingsCheckReading")->text();
    QVERIFY2(marked.contains(QStringLiteral("прежние итоги (зерно 7, 400 сравнений по 10 прогонов в каждой серии)")),
             qPrintable(marked));
}

void SettingsComparisonWindowTest::checkWithoutSpreadCountsApart()
{
    // At 1, 1 no customer waits; against 1, 2 the seller's idle time varies, but in 5 of 50
    // comparisons of 2 runs neither series' idle time did (4 for the paired runs).
    TSeriesWindow *window = OpenSeriesWindow(*form, "1", "1");
    QVERIFY(window);
    const TComparisonCheckFigures *shown = CheckIn(*window, "1", "2", 2, 50);
    QVERIFY(shown);
    // All 50 comparisons fall out for lack of spread. None counts as covered, although the
    // difference of 0 equals the exact one.
    Compare(shown->queue.independent, {50, 0, 0, 0}, 50);
    Compare(shown->queue.common, {50, 0, 0, 0}, 50);
    // The 45 comparisons left all cover, so the share is 45 of 45, or 100,0 %, and not 45 of 50.
    Compare(shown->idle.independent, {5, 45, 0, 0}, 50);
    Compare(shown->idle.common, {4, 46, 0, 0}, 50);
    const QString reading = Part<QLabel>(window, "lblSettingsCheckReading")->text();
    // Covers an interval that was never built, the remark on missing intervals in its forms for
    // 50, 5 and 4 comparisons, and a share of the full 100 %.
    for (const QString &sentence : {
             QStringLiteral("Время в очереди (точная разность 0,0000\u00A0мин). Интервал Уэлча не построен ни в одном сравнении. "
                            "Парный интервал не построен ни в одном сравнении. Ещё в 50 сравнениях интервала Уэлча нет"),
             QStringLiteral("Простой продавца (точная разность 0,5000\u00A0мин). Интервал Уэлча накрыл точную разность в 45 из 45 — "
                            "100,0\u00A0%"),
             QStringLiteral("Ещё в 5 сравнениях интервала Уэлча нет: разброса не было, и в долю такие сравнения не входят. Ещё в 4 "
                            "сравнениях парного интервала нет"),
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    // Against bounds with no exact expectation, nothing is checked, and the reading says why.
    shown = CheckIn(*window, "20000", "1", 2, 50);
    QVERIFY(shown);
    // No comparison is counted at all, which differs from 50 comparisons without spread as above.
    // The result itself is still delivered, so the wait ends and the pointer is not null.
    QCOMPARE(shown->queue.independent.series, 0);
    // The whole text is compared, not a part of it, so nothing of the earlier check may remain
    // beside the explanation.
    QCOMPARE(Part<QLabel>(window, "lblSettingsCheckReading")->text(),
             QStringLiteral("Хотя бы при одних границах математическое ожидание не вычисляется: проверять интервалы разности не с чем."));
}

void SettingsComparisonWindowTest::checkNearLoadOneSaysWhereAnIntervalHasRoomToSpare()
{
    // RunComparisonCheck at 10, 10 (load 1) against 10, 9 (load 1,1), seed 7, 10 runs a
    // series, 400 comparisons: the idle time's paired interval covers 389, its Wilson interval
    // from 95,14 % wholly above 95 %; the others' take 95 % in.
    TSeriesWindow *window = OpenSeriesWindow(*form, "10", "10");
    QVERIFY(window);
    // The second setting differs from the first in the interval bound alone; the service bound is
    // the same 10 in both.
    const TComparisonCheckFigures *shown = CheckIn(*window, "10", "9", 10, 400);
    QVERIFY(shown);
    QCOMPARE(shown->exactQueue, 10.095755063874606);
    QCOMPARE(shown->exactIdle, -0.19778782586568855);
    Compare(shown->queue.independent, {0, 373, 12, 15}, 400);
    Compare(shown->queue.common, {0, 377, 9, 14}, 400);
    Compare(shown->idle.independent, {0, 388, 2, 10}, 400);
    Compare(shown->idle.common, {0, 389, 0, 11}, 400);
    // The verdict turns on the lower end of the share's interval, and one comparison decides it
    // here: 389 of 400 lies just above 95 %, 388 of 400 just below, with 94,8. These two pin the
    // threshold from both sides.
    QVERIFY(shown->idle.common.ShareLow() > 0.95 && shown->idle.independent.ShareLow() < 0.95);
    const QString reading = Part<QLabel>(window, "lblSettingsCheckReading")->text();
    for (const QString &sentence : {
             QStringLiteral("Время в очереди (точная разность 10,0958\u00A0мин). Интервал Уэлча накрыл точную разность в 373 из 400 — "
                            "93,3\u00A0% (доверительный интервал доли от 90,4 до 95,3\u00A0%): это согласуется с обещанными 95\u00A0%."),
             QStringLiteral("Простой продавца (точная разность \u22120,1978\u00A0мин). Интервал Уэлча накрыл точную разность в 388 из 400 — "
                            "97,0\u00A0% (доверительный интервал доли от 94,8 до 98,3\u00A0%): это согласуется с обещанными 95\u00A0%. "
                            "Парный интервал накрыл точную разность в 389 из 400 — 97,3\u00A0% (доверительный интервал доли от 95,1 "
                            "до 98,5\u00A0%): больше 95\u00A0%, интервал здесь с запасом."),
         })
        QVERIFY2(reading.contains(sentence), qPrintable(sentence + u'\n' + reading));
    // Welch's idle interval and both of the queue's take 95 % in; the fourth gets the sentence
    // about room to spare in place of this one.
    QCOMPARE(reading.count(QStringLiteral("согласуется")), 3);
    // Each comparison gave an interval for both averages, so the remark on missing ones must not
    // appear, not even with a zero.
    QVERIFY(!reading.contains(QStringLiteral("Ещё в")));
}

void SettingsComparisonWindowTest::cancelStopsTheCheck()
{
    TSeriesWindow *window = OpenSeriesWindow(*form, "6", "5");
    QVERIFY(window);
    // Together with the runs below this asks for 100 000 × 10 000, a billion runs for each series
    // of the check, so that it cannot end by itself before the cancel.
    Part<TCountEdit>(window, "edtSettingsChecks")->SetCount(100'000);
    Part<TCountEdit>(window, "edtSettingsCheckRuns")->SetCount(10'000);
    // A bare click and not PressAndWait, which would wait for a result that is not meant to come.
    QTest::mouseClick(Part<QPushButton>(window, "btnCheckSettings"), Qt::LeftButton);
    // The window has to count as running as soon as the click returns; without this the checks
    // after the cancel would also pass if nothing had ever started.
    QVERIFY(window->IsRunning());
    // While one calculation runs the other cannot be started, so their results do not mix in the
    // window.
    QVERIFY(!Part<QPushButton>(window, "btnCompareSettings")->isEnabled());
    QTest::mouseClick(Part<QPushButton>(window, "btnCancel"), Qt::LeftButton);
    // Asked straight after the click without waiting for a signal, so the cancel has to take
    // effect within the click itself.
    QVERIFY(!window->IsRunning());
    // A cancelled check leaves no figures, not even those of the comparisons it had finished: a
    // share from a part of them would not be the one asked for.
    QVERIFY(!window->ShownSettingsCheck());
    QCOMPARE(Part<QLabel>(window, "lblStatus")->text(), QStringLiteral("Проверка сравнения отменена."));
    // The button must come back after a cancel just as after a full run, or the window would have
    // to be reopened for another check.
    QVERIFY(Part<QPushButton>(window, "btnCheckSettings")->isEnabled());
}

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it has to be
// included here, after the class, for its slots to be known to Qt.
QUEUE_TEST_MAIN(SettingsComparisonWindowTest)
#include "SettingsComparisonWindowTest.moc"
