// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomerTexts.h"
#include "Expectation.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "NumberText.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The series window's readings at the bounds, run counts and check sizes where one of their
// claims changes: each row names the claim it shows, reads the text at that row, and says
// what the text must and must not say there. The numbers it quotes come from the model at
// that row: the exact expectation, the series' and the check's figures.

namespace {

// Checks the Russian explanatory texts by substring: a table row runs a simulation or fills in
// figures by hand, passes them to one of the reading functions, and returns the text along with
// phrases that have to be present and phrases that must be absent. One parameterised test calls
// the row's function and compares. Expected numbers are formatted with the same text helpers but
// computed apart from the reading, from the exact curve, the figures or formulas restated here, so
// a row fails when wording and model drift apart. Many rows first assert the condition that makes
// their claim meaningful, so a model change that moves the boundary shows up as such.
struct TReading
{
    QString text;
    QStringList says;   // every one of these
    QStringList never;  // none of these
};

// Rows are copied into the test parameters, so they hold only literals and a callable, and no
// simulation result.
struct TRow
{
    const char *name;   // the test's name
    const char *claim;  // what the row shows
    // Deferred on purpose: the simulations and the EXPECT checks inside run in the test body, so a
    // failure belongs to that row's test and building the table costs no runs.
    std::function<TReading()> read;
};

// Expected minutes go through the same formatter as a reading's, so comparing two results of this
// function tells whether two values look alike to the reader, not whether they are equal.
QString Minutes(double minutes)
{
    return DecimalMinutesText(minutes);
}

// The result is dereferenced without a check, so the bounds must be ones for which the model gives
// an expectation. It returns a copy that the caller owns.
TExpectedAverages ExactAt(std::int32_t s, std::int32_t g)
{
    return *ExpectedAverages(s, g);
}

// The expected wait's slope from customer 63 to 73, over (s − g) / 2.
double SlopeOverDifference(std::int32_t s, std::int32_t g)
{
    // Binding the reference to a member of the returned temporary keeps the whole temporary alive
    // until the function ends.
    const std::vector<double> &w = ExactAt(s, g).customerWait;
    // The quotient is 1 when each customer waits longer than the one before by exactly the
    // difference of the means: at 100 and 1 the slope 49.5 over (100 − 1) / 2 = 49.5. The bounds
    // must differ, or this divides by zero.
    return (w[73] - w[63]) / 10 / ((s - g) / 2.0);
}

// The chance of at most k covering intervals of n where each covers with 95 %, summed term
// by term.
double BinomialAtMost(int n, int k)
{
    // For n = 2 and k = 1 the terms are 0.05² = 0.0025 and 2 · 0.95 · 0.05 = 0.095, together
    // 0.0975. The factorials come from tgamma, which overflows a double once n exceeds 170, so
    // this suits small n only.
    double chance = 0;
    for (int i = 0; i <= k; ++i)
        chance += std::tgamma(n + 1.0) / (std::tgamma(i + 1.0) * std::tgamma(n - i + 1.0)) * std::pow(0.95, i) * std::pow(0.05, n - i);
    return chance;
}

// A run count to two significant digits.
std::int64_t TwoDigits(std::int64_t n)
{
    // The scale is the power of ten of the second digit: for 12 345 the logarithm's floor is 4,
    // the scale 1000, and 12.345 rounds to 12, giving 12 000. Below 100 the scale is at most 1 and
    // the count is returned untouched. Negative counts have no logarithm and must not be passed.
    const double scale = std::pow(10.0, std::floor(std::log10(static_cast<double>(n))) - 1);
    return scale <= 1 ? n : static_cast<std::int64_t>(std::llround(static_cast<double>(n) / scale) * scale);
}

// A check of `series` series whose `covered` cover, as a hundred thousand series give it.
TIntervalCheckFigures MadeUpCheck(std::int64_t series, std::int64_t covered)
{
    // Setting the counts directly places the share exactly where a verdict changes, which a
    // simulated check would hit only by luck. The bounds, runs and seed merely complete the
    // figures.
    TIntervalCheckFigures f;
    f.maxService = f.maxInterval = 10;
    f.runsPerSeries = 5;
    f.seed = 1;
    f.exact = ExactAt(10, 10);
    // Both averages get the same counts, so a phrase found in the text may come from either one's
    // paragraph.
    for (TCoverage *c : {&f.queue, &f.idle}) {
        c->series = series;
        c->covered = covered;
        // Every miss is put below the expectation, which keeps covered and missed adding up to the
        // series count.
        c->below = series - covered;
    }
    return f;
}

// The ratio of the half width t · s / √n to s: t / √n.
double HalfOverDeviation(std::int64_t runs)
{
    // The deviation s cancels out, so the ratio depends on the run count alone: with 2 runs 12.706
    // / √2 ≈ 8.98, with 6 runs 2.571 / √6 ≈ 1.05, with 7 runs 2.447 / √7 ≈ 0.92. At least 2 runs
    // are needed, since the quantile takes runs − 1 degrees of freedom.
    return StudentQuantile975(runs - 1) / std::sqrt(static_cast<double>(runs));
}

// The standard error of the skewness G1 of n values of a normal variable.
double SkewnessError(double n)
{
    // For n = 3 this is √(36 / 24) ≈ 1.22, for n = 5 √(120 / 144) ≈ 0.91. The factor n − 2 makes
    // it undefined for 2 values, so n must be at least 3.
    return std::sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)));
}

// Shared between the row that requires the phrase and the rows that forbid it. If the reading is
// reworded, the requiring row fails, so the forbidding ones cannot go on passing unnoticed against
// an outdated phrase.
QString Nearly()
{
    return QStringLiteral("почти на разность средних обслуживания и промежутка");
}

// Like the phrase above, required by some rows and forbidden by others; keep one copy so that both
// sides change together.
QString Spread()
{
    return QStringLiteral("ещё сказывается разброс, и время в очереди растёт отчасти как √n");
}

// The ρ > 1 reading where the slope is not (s − g) / 2: its ratio from the exact curve.
TReading AboveOneWithSpread(std::int32_t s, std::int32_t g, const char *load)
{
    // Two runs are enough, because the slope and ratio expected below come from the exact curve
    // and not from the simulated runs.
    const TSeriesFigures f = RunSeries(s, g, 7, 2);
    const double ratio = SlopeOverDifference(s, g);
    // More than 3 % off is where the plain comparison with the difference of the means stops being
    // fair; the row at 6 and 5 asserts the other side of the same limit.
    EXPECT_GT(ratio, 1.03);
    // The text 0,50 is fixed, so this helper fits only bounds with s − g = 1. The load is passed
    // as text because 1001 and 1000 need a third decimal. The forbidden load ends in a space so
    // that it catches a value rounded to 1,00 without also matching 1,001.
    return {CustomerReading(f),
            {QStringLiteral("При ρ = %1 > 1").arg(QString::fromUtf8(load)),
             QStringLiteral("в %1 раза больше разности средних обслуживания и промежутка, (%2 − %3) / 2 = 0,50\u00A0мин")
                 .arg(DecimalText(ratio), NumberText(s), NumberText(g)),
             Spread()},
            {Nearly(), QStringLiteral("ρ = 1,00 ")}};
}

// Nobody ever waits where every service takes 1 minute.
TReading NobodyWaits(std::int32_t s, std::int32_t g)
{
    // With a service of 1 minute and gaps of at least 1 minute, the seller is free again whenever
    // the next customer comes, whatever the seed.
    const TSeriesFigures f = RunSeries(s, g, 7, 5);
    // The curve is indexed by customer number, starting from 1. The comparison with 0 is exact,
    // since no rounding error can arise from waits that are all zero.
    for (int n = 1; n <= CustomerCount; ++n)
        EXPECT_EQ(f.exact->customerWait[static_cast<std::size_t>(n)], 0) << "customer " << n;
    // The forbidden words belong to the other cases of the reading: growth, a level, and a
    // comparison with the main window's average. Any of them would contradict a curve that is flat
    // at zero.
    return {CustomerReading(f),
            {QStringLiteral("никто не ждёт, время в очереди каждого покупателя — 0\u00A0мин")},
            {QStringLiteral("√n"), QStringLiteral("растёт"), QStringLiteral("ниже"), QStringLiteral("постоянный уровень")}};
}

// The half width against the deviation at 10 and 10 with `runs` runs.
TReading HalfAgainstDeviation(std::int64_t runs)
{
    const TSeriesFigures f = RunSeries(10, 10, 7, runs);
    const double ratio = HalfOverDeviation(runs);
    // The interval is symmetric about the mean, so high − mean is its half width. Checking the
    // figures first separates a wrong interval from a wrong sentence about it.
    EXPECT_NEAR((f.queue.high - f.queue.mean) / f.queue.deviation, ratio, 1e-9);
    // The run count is put in the prepositional case that the sentence needs, and the space after
    // it keeps the match at a word's end.
    const QString at = QStringLiteral("при %1 ").arg(CountedText(runs, TNounForms{QStringLiteral("прогон"), QStringLiteral("прогона"),
                                                                                  QStringLiteral("прогонов"), QStringLiteral("прогону"),
                                                                                  QStringLiteral("прогоне"), QStringLiteral("прогонах")},
                                                              TGoverned::Prepositional));
    // The text names the larger of the two, so the quoted factor is above 1 either way: at 5 runs
    // it is 1.24 directly, at 7 runs the inverse 1 / 0.92 ≈ 1.08. The change falls between 6 and 7
    // runs, which is why both have a row.
    if (ratio > 1)
        return {SeriesReading(f), {at + QStringLiteral("больше него, в %1 раза").arg(DecimalText(ratio))}, {QStringLiteral("уже")}};
    return {SeriesReading(f), {at + QStringLiteral("меньше него, в %1 раза").arg(DecimalText(1 / ratio))}, {QStringLiteral("больше него")}};
}

// The loads quoted in the rows follow (s + 1) / (g + 1), the ratio of the means of whole minutes
// from 1 to each bound: 3 and 10 give 4 / 11 ≈ 0.36, 6 and 5 give 7 / 6 ≈ 1.17. Simulation
// arguments are the bounds, the seed and the number of runs; for a check, the runs per series and
// then the number of series.
const TRow Rows[] = {
    // «По покупателям»: the curve by case.
    {"EmptyFieldsNobodyWaits", "0 and 0 (the empty fields): every wait is 0, no √n growth",
     [] { return NobodyWaits(0, 0); }},
    {"OnesNobodyWaits", "1 and 1: ρ = 1, yet every wait is 0", [] { return NobodyWaits(1, 1); }},
    {"ServiceOfOneNobodyWaits", "1 and 100: nobody waits, so no «ниже» for 0,00 against 0,00",
     [] { return NobodyWaits(1, 100); }},
    {"GapOfOneExactSlope", "100 and 1: every gap 1, the wait grows by exactly (s − g) / 2",
     [] {
         const std::vector<double> w = ExactAt(100, 1).customerWait;
         // Services last at least as long as the fixed gap of 1, so the seller is never idle
         // between customers and each one adds the mean service less the gap: 50.5 − 1 = 49.5. Ten
         // customers lie between the two points.
         EXPECT_NEAR((w[73] - w[63]) / 10, 49.5, 1e-9);
         return TReading{CustomerReading(RunSeries(100, 1, 7, 5)),
                         {QStringLiteral("ждёт в среднем на %1 дольше — ровно на разность").arg(Minutes((w[73] - w[63]) / 10)),
                          QStringLiteral("(100 − 1) / 2 = 49,50\u00A0мин")},
                         {Nearly(), Spread()}};
     }},
    {"LargestGapOfOne", "14 085 and 1: exactly (s − g) / 2, ρ = 7043",
     [] {
         const std::vector<double> w = ExactAt(14'085, 1).customerWait;
         return TReading{CustomerReading(RunSeries(14'085, 1, 7, 2)),
                         {QStringLiteral("При ρ = 7043,00 > 1"), QStringLiteral("на %1 дольше — ровно").arg(Minutes((w[73] - w[63]) / 10)),
                          QStringLiteral("(14\u00A0085 − 1) / 2 = 7042,00\u00A0мин")},
                         {Nearly()}};
     }},
    {"LevelBelowOne", "3 and 10: ρ < 1, a level; the main window's expectation is lower",
     [] {
         const TExpectedAverages e = ExactAt(3, 10);
         // The two values must differ once rounded to two decimals, or the reading would have no
         // grounds to call one of them lower.
         EXPECT_NE(Minutes(e.customerWait[73]), Minutes(e.avgQueue));
         return TReading{CustomerReading(RunSeries(3, 10, 7, 30)),
                         {QStringLiteral("При ρ = 0,36 < 1 время в очереди выходит на постоянный уровень: у последних покупателей около %1")
                              .arg(Minutes(e.customerWait[73])),
                          QStringLiteral("(до того, как окно отбросит дробную часть), %1, ниже").arg(Minutes(e.avgQueue))},
                         {QStringLiteral("ожидание выходит")}};
     }},
    {"LevelAsLowAsTheAverage", "2 and 1000: the level and the main window's expectation both read 0,00 мин: «то же», not «ниже»",
     [] {
         const TExpectedAverages e = ExactAt(2, 1000);
         // These two assertions together define the row: the values differ, yet print alike. The
         // reading therefore has to compare what it shows, not the raw numbers.
         EXPECT_EQ(Minutes(e.customerWait[73]), Minutes(e.avgQueue));
         EXPECT_GT(e.customerWait[73], e.avgQueue);
         return TReading{CustomerReading(RunSeries(2, 1000, 7, 5)),
                         {QStringLiteral("%1, с точностью до сотых то же").arg(Minutes(e.avgQueue))}, {QStringLiteral("ниже")}};
     }},
    {"StillGrowingBelowOne", "9 and 10: ρ < 1, still growing at customer 73",
     [] {
         // Here the load is 10 / 11 ≈ 0.91, and the queue is still building up at the last
         // customers, so the reading has to quote two points of the curve instead of a level.
         const TExpectedAverages e = ExactAt(9, 10);
         return TReading{CustomerReading(RunSeries(9, 10, 7, 30)),
                         {QStringLiteral("При ρ = 0,91 < 1"),
                          QStringLiteral("%1 у 63-го, %2 у 73-го").arg(Minutes(e.customerWait[63]), Minutes(e.customerWait[73]))},
                         {QStringLiteral("√n")}};
     }},
    {"LoadJustBelowOne", "999 and 1000: ρ = 0,999 is told from 1", [] {
         // The load is 1000 / 1001 ≈ 0.999, which two decimals would turn into 1,00 and so into
         // the wrong case.
         return TReading{CustomerReading(RunSeries(999, 1000, 7, 2)), {QStringLiteral("При ρ = 0,999 < 1")}, {QStringLiteral("ρ = 1,00 ")}};
     }},
    {"EvenBoundsGrowAsRootN", "10 and 10: ρ = 1, the seller keeps up on average, growth as √n with n the customer's number",
     [] {
         // Customers 18 and 72 are chosen because 72 = 4 · 18: growth as √n would double the wait.
         // The factor in the text is taken from the exact curve, so it need not be exactly 2.
         const std::vector<double> w = ExactAt(10, 10).customerWait;
         return TReading{CustomerReading(RunSeries(10, 10, 7, 3)),
                         {QStringLiteral("При ρ = 1 (s = g = 10) продавец в среднем успевает"),
                          QStringLiteral("где n — номер покупателя: %1 у 18-го, %2 у 72-го — при вчетверо большем номере в %3 раза больше")
                              .arg(Minutes(w[18]), Minutes(w[72]), DecimalText(w[72] / w[18]))},
                         {Nearly()}};
     }},
    {"WellAboveOneNearly", "6 and 5: ρ = 1,17, the slope within 3 % of (s − g) / 2: «почти»",
     [] {
         const std::vector<double> w = ExactAt(6, 5).customerWait;
         // Asserts that these bounds are on the near side of the 3 % limit, where the reading may
         // call the slope almost equal to the difference but not exactly equal.
         EXPECT_LE(std::abs(SlopeOverDifference(6, 5) - 1), 0.03);
         return TReading{CustomerReading(RunSeries(6, 5, 7, 5)),
                         {QStringLiteral("При ρ = 1,17 > 1"),
                          QStringLiteral("на %1 дольше — ").arg(Minutes((w[73] - w[63]) / 10)) + Nearly(),
                          QStringLiteral("(6 − 5) / 2 = 0,50\u00A0мин")},
                         {Spread(), QStringLiteral("ровно")}};
     }},
    {"TenAndNineSpread", "10 and 9: ρ = 1,10, the slope 7 % above (s − g) / 2: no «почти»",
     [] { return AboveOneWithSpread(10, 9, "1,10"); }},
    {"ElevenAndTenSpread", "11 and 10: ρ = 1,09", [] { return AboveOneWithSpread(11, 10, "1,09"); }},
    {"HundredOneSpread", "101 and 100: ρ = 1,01, the slope 4,5 times (s − g) / 2",
     [] { return AboveOneWithSpread(101, 100, "1,01"); }},
    {"ThousandOneSpread", "1001 and 1000: ρ = 1,001 is told from 1, the slope 40 times (s − g) / 2",
     [] { return AboveOneWithSpread(1001, 1000, "1,001"); }},
    {"LastCustomersIdleCounts", "customer 73: its wait is not in the main window's average, its idle time is",
     [] {
         return TReading{CustomerReading(RunSeries(6, 5, 7, 5)),
                         {QStringLiteral("его время в очереди в среднее главного окна не входит, а простой продавца перед ним в средний "
                                         "простой входит"),
                          QStringLiteral("с 1-го по 72-й; магазин открывается пустым"), QStringLiteral("в среднем за 5 прогонов серии")},
                         {QStringLiteral("72-й магазина"), QStringLiteral("по 5 прогонов серии")}};
     }},

    // «Серия»: the interval, its half width, the runs needed, the skewness.
    {"AgreeingRunsNoSkewWarning", "1 and 1, 2 runs: no interval, so no warning about a skewed interval",
     [] {
         const TSeriesFigures f = RunSeries(1, 1, 7, 2);
         // Where all runs give one value there is no spread to build an interval from, so remarks
         // on its skewness would describe something the text has just said is not there.
         EXPECT_TRUE(f.queue.Agrees() && f.idle.Agrees());
         return TReading{SeriesReading(f), {QStringLiteral("не строится")}, {QStringLiteral("скошенной"), QStringLiteral("Асимметри")}};
     }},
    {"TwoRunsHalfWidthLarger", "2 runs: the half width t · s / √n is 8,98 times the deviation",
     [] {
         TReading r = HalfAgainstDeviation(2);
         // The standard error of the skewness has the factor n − 2 in its denominator, so with 2
         // runs the text has to say it cannot be estimated rather than quote a number.
         r.says << QStringLiteral("Асимметрию по 2 прогонам не оценить") << QStringLiteral("Разброс оценён всего по 2 прогонам");
         r.never << QStringLiteral("гораздо уже") << QStringLiteral("из 2 прогонов");
         return r;
     }},
    {"ThreeRunsRoughSkewness", "3 runs: the skewness is a rough estimate, its standard error quoted",
     [] {
         TReading r = HalfAgainstDeviation(3);
         // The full stop after the number is part of the match: 1,22 has to end there and not run
         // on into further digits.
         r.says << QStringLiteral("Асимметрия, оценённая по 3 прогонам, грубая")
                << QStringLiteral("около %1.").arg(DecimalText(SkewnessError(3)));
         return r;
     }},
    {"FiveRunsHalfWidthLarger", "5 runs: 1,24 times; the skewness's standard error 0,91",
     [] {
         TReading r = HalfAgainstDeviation(5);
         r.says << QStringLiteral("около %1.").arg(DecimalText(SkewnessError(5)));
         return r;
     }},
    {"SixRunsHalfWidthLarger", "6 runs: t / √n still above 1", [] { return HalfAgainstDeviation(6); }},
    {"SevenRunsHalfWidthSmaller", "7 runs: t / √n below 1, the half width the smaller",
     [] { return HalfAgainstDeviation(7); }},
    {"ThirtyRunsNoSmallSeries", "30 runs: no small-series warning",
     [] {
         // The small-series remark is for fewer than 30 runs, so exactly 30 is the first count
         // without it.
         return TReading{SeriesReading(RunSeries(10, 10, 7, 30)), {QStringLiteral("с тем же зерном, теми же границами и тем же числом прогонов")},
                         {QStringLiteral("меньше 30"), QStringLiteral("прикидка")}};
     }},
    {"RunsNeededRounded", "1000 runs at 10 and 10: the runs needed to two significant digits",
     [] {
         const TSeriesFigures f = RunSeries(10, 10, 2024, 1000);
         const std::int64_t needed = f.queue.RunsFor(0.5);
         // The needed count must change when rounded. Otherwise the same number would be both
         // required and forbidden below, and the row could not pass.
         EXPECT_NE(TwoDigits(needed), needed);
         return TReading{SeriesReading(f),
                         {QStringLiteral("судя по разбросу этой серии, нужно около %1 прогонов;").arg(NumberText(TwoDigits(needed)))},
                         {NumberText(needed), QStringLiteral("больше 1\u00A0000\u00A0000")}};
     }},
    {"RunsNeededBeyondTheWindow", "14 085 and 1, 2 runs: the runs needed, rounded, are beyond the window's 1 000 000",
     [] {
         const TSeriesFigures f = RunSeries(14'085, 1, 7, 2);
         const std::int64_t needed = f.queue.RunsFor(0.5);
         // The extra clause about the window's limit is due only above this limit, so the row
         // first makes sure that it is exceeded.
         EXPECT_GT(needed, MostSeriesRuns);
         return TReading{SeriesReading(f),
                         {QStringLiteral("нужно около %1 прогонов — больше 1\u00A0000\u00A0000, наибольшего числа прогонов серии в этом окне")
                              .arg(DecimalText(static_cast<double>(TwoDigits(needed))))},
                         {NumberText(needed)}};
     }},
    {"RunsNeededBeyondCounting", "100 000 000 and 1, 10 runs: more runs needed than the model counts, said as at least that",
     [] {
         const TSeriesFigures f = RunSeries(100'000'000, 1, 7, 10);
         // The count stops at the largest 64-bit value, about 9.22 · 10¹⁸, instead of overflowing.
         // That is only a lower bound, so the text rounds it down to 9 · 10¹⁸ and says at least,
         // not about.
         EXPECT_EQ(f.queue.RunsFor(0.5), std::numeric_limits<std::int64_t>::max());
         return TReading{SeriesReading(f),
                         {QStringLiteral("Чтобы сузить интервал времени в очереди до ±0,5\u00A0мин, судя по разбросу этой серии, нужно не "
                                         "меньше 9\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000 прогонов — больше 1\u00A0000\u00A0000")},
                         {QStringLiteral("около 9"), QStringLiteral("квинтиллион")}};
     }},
    {"NarrowEnoughAlready", "3 and 10, 1000 runs: the idle interval is «и так не шире ±0,5 мин»",
     [] {
         return TReading{SeriesReading(RunSeries(3, 10, 7, 1000)), {QStringLiteral("Интервал простоя и так не шире ±0,5\u00A0мин")},
                         {QStringLiteral("уже не шире")}};
     }},
    {"TinyHalfWidthDigits", "2 and 100, 1000 runs: a half width below 0,005 min shown with the digits that tell it from 0",
     [] {
         const TSeriesFigures f = RunSeries(2, 100, 7, 1000);
         // Below 0.005 two decimals would print the half width as 0,00. The expected phrase breaks
         // off after ±0,0 so that it leaves room for the digits that follow, while the forbidden
         // one catches the bare zero.
         EXPECT_LT(f.queue.high - f.queue.mean, 0.005);
         return TReading{SeriesReading(f), {QStringLiteral("Интервал времени в очереди и так не шире ±0,5\u00A0мин: ±0,0")},
                         {QStringLiteral("±0,00\u00A0мин")}};
     }},
    {"MissIsNotOneInTwenty", "6 and 5, 5 runs, a series that misses: not said to happen in one series of twenty only",
     [] {
         std::uint32_t seed = 1;
         // Looks for the first seed whose idle interval exists and misses the exact average; a
         // series whose runs all agree has no interval and does not count as a miss. The reading
         // below runs the series again, relying on the same seed to give the same figures.
         while (RunSeries(6, 5, seed, 5).idle.Covers(ExactAt(6, 5).avgIdle) || RunSeries(6, 5, seed, 5).idle.Agrees())
             ++seed;
         return TReading{SeriesReading(RunSeries(6, 5, seed, 5)),
                         {QStringLiteral("лежит вне 95-процентного доверительного интервала для математического ожидания"),
                          QStringLiteral("а у скошенной величины при немногих прогонах — чаще")},
                         {QStringLiteral("интервала среднего")}};
     }},

    // «Проверка интервала»: series whose runs all agree apart, the share's interval and
    // its verdict.
    {"CheckEmptyFieldsNothingToCheck", "0 and 0, 100 series: every run agrees, nothing to check, never 100 % or «с запасом»",
     [] {
         const TIntervalCheckFigures f = RunIntervalCheck(0, 0, 7, 5, 100);
         // Joins the reading and the chart's description so that the phrases are sought, and the
         // forbidden ones ruled out, in both at once.
         return TReading{CheckReading(f) + u'\n' + IntervalChartDescription(TAverage::Queue, f.queueIntervals, f.exact.avgQueue),
                         {QStringLiteral("В каждой из 100 серий все прогоны дали одно и то же время в очереди и один и тот же простой: "
                                         "интервал не строится ни в одной серии, так что проверять нечего."),
                          QStringLiteral("Серии 1–100: в каждой все прогоны дали одно и то же значение")},
                         {QStringLiteral("100,0"), QStringLiteral("запас"), QStringLiteral("накрыл"), QStringLiteral("Первые")}};
     }},
    {"CheckTableCountsAgreeingApart", "0 and 0: the copy counts the agreeing series apart, with no share",
     [] {
         const QStringList lines = CheckTable(RunIntervalCheck(0, 0, 7, 5, 100)).split(u'\n');
         // Picks the queue's row and the note from the copied table by position.
         // QStringList::value gives an empty string past the end, so a shorter table fails as
         // missing text and not as an access out of range.
         return TReading{lines.value(2) + u'\n' + lines.value(6),
                         {QStringLiteral("Время в очереди\t100\t100\t0\t5\t0,0000\t0\t\t\t\t0\t0"),
                          QStringLiteral("все прогоны равны, интервала нет")},
                         {QStringLiteral("\tда"), QStringLiteral("\tнет")}};
     }},
    {"CheckOneSeries", "1 and 10, 1 series: «Серия 1», the wait in its only series, too few to tell",
     [] {
         // A service of 1 minute makes every wait 0, so the queue has no interval, while the idle
         // time varies with the gaps and has one. A single series thus shows both cases.
         const TIntervalCheckFigures f = RunIntervalCheck(1, 10, 7, 5, 1);
         EXPECT_EQ(f.idle.covered, 1);
         return TReading{CheckReading(f) + u'\n' + IntervalChartDescription(TAverage::Queue, f.queueIntervals, f.exact.avgQueue),
                         {QStringLiteral("Интервал времени в очереди не строится: в единственной серии"),
                          QStringLiteral("в 1 серии из 1 — 100,0\u00A0%"), QStringLiteral("Серий с интервалом слишком мало, чтобы судить"),
                          QStringLiteral("Серия 1: в ней все прогоны")},
                         {QStringLiteral("Первые"), QStringLiteral("Серии 1–1"), QStringLiteral("запас")}};
     }},
    {"CheckTwentyOneSeries", "1 and 10, 21 series: «Серии 1–21», the misses with their numbers",
     [] {
         const TIntervalCheckFigures f = RunIntervalCheck(1, 10, 7, 5, 21);
         // Misses are counted on both sides of the expectation, and the text names the ones below
         // separately.
         const std::int64_t missed = f.idle.below + f.idle.above;
         return TReading{IntervalChartDescription(TAverage::Idle, f.idleIntervals, f.exact.avgIdle),
                         {QStringLiteral("Серии 1–21: интервал простоя продавца"),
                          QStringLiteral("из 21; промахов: %1, из них ниже математического ожидания: %2").arg(missed).arg(f.idle.below)},
                         {QStringLiteral("Первые"), QStringLiteral("промахиваются")}};
     }},
    {"CheckTwoSeriesTooFew", "10 and 10, 2 series: one miss in two is no evidence against 95 %",
     [] {
         std::uint32_t seed = 1;
         // Looks for the first seed where exactly one of the two series covers, the case that the
         // probability below describes.
         while (RunIntervalCheck(10, 10, seed, 5, 2).queue.covered != 1)
             ++seed;
         const TIntervalCheckFigures f = RunIntervalCheck(10, 10, seed, 5, 2);
         // The share's interval alone already excludes 95 % here. Yet one miss in two has the
         // chance 0.0975 even when intervals cover as promised, so the reading must not call the
         // shortfall proven.
         EXPECT_LT(f.queue.ShareHigh(), 0.95);
         return TReading{CheckReading(f),
                         {QStringLiteral("не больше чем в 1 из 2 серий с вероятностью %1").arg(PercentText(BinomialAtMost(2, 1)))},
                         {QStringLiteral("недобор не случаен"), QStringLiteral("согласуется")}};
     }},
    {"CheckAgreeingSeriesApart", "6 and 5, 2 runs, 100 series: the idle time's agreeing series neither cover nor miss",
     [] {
         const TIntervalCheckFigures f = RunIntervalCheck(6, 5, 7, 2, 100);
         // More than one agreeing series is needed for the plural wording expected below.
         EXPECT_GT(f.idle.agreed, 1);
         // The denominator leaves out the series without an interval. The forbidden phrase is the
         // same covered count set against all 100, which would count those series as misses. The
         // first arg call fills %1 and %2 in one pass, the next one %3.
         return TReading{CheckReading(f),
                         {QStringLiteral("Интервал простоя продавца накрыл математическое ожидание, %1, в %2 из %3")
                              .arg(Minutes(f.exact.avgIdle), CountedText(f.idle.covered, TNounForms{QStringLiteral("серия"), QStringLiteral("серии"), QStringLiteral("серий"), QStringLiteral("серии"), QStringLiteral("серии"), QStringLiteral("сериях")}, TGoverned::Prepositional))
                              .arg(f.idle.series - f.idle.agreed),
                          QStringLiteral("Ещё в %1 сериях все прогоны дали одно и то же значение").arg(f.idle.agreed),
                          QStringLiteral("На рисунке первых серий у серий без интервала места пусты")},
                         {QStringLiteral("сериях из 100 — ").prepend(NumberText(f.idle.covered) + u' ')}};
     }},
    {"CheckAgreeingSeriesNotShown", "10 and 10, 3 runs: one idle series agrees, but not among the 100 drawn: the chart's gaps go unmentioned",
     [] {
         const TIntervalCheckFigures f = RunIntervalCheck(10, 10, 7, 3, 1000);
         EXPECT_EQ(f.idle.agreed, 1);
         // The only agreeing series has to lie outside the drawn ones. If it were among them, the
         // chart would have a gap and the remark forbidden below would be right.
         EXPECT_TRUE(std::none_of(f.idleIntervals.begin(), f.idleIntervals.end(), [](const TCheckedInterval &k) { return k.agrees; }));
         return TReading{CheckReading(f), {QStringLiteral("Ещё в 1 серии все прогоны дали одно и то же значение: интервала там нет, и в долю она не входит.")},
                         {QStringLiteral("места пусты")}};
     }},
    {"CheckShortfallInPoints", "6 and 5, 5 runs, 1000 series: how far below 95 % the idle share is",
     [] {
         const TIntervalCheckFigures f = RunIntervalCheck(6, 5, 7, 5, 1000);
         // The whole interval of the share lies below 95 %, which is what entitles the reading to
         // state a shortfall; its size is then given in percentage points to one decimal.
         EXPECT_LT(f.idle.ShareHigh(), 0.95);
         return TReading{CheckReading(f),
                         {QStringLiteral("Это на %1 процентного пункта меньше обещанных 95\u00A0%").arg(DecimalText(100 * (0.95 - f.idle.Share()), 1)),
                          QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли накрывающих интервалов — от"),
                          QStringLiteral("в 95 проверках из 100 он накрывает истинную долю")},
                         {QStringLiteral("заметно"), QStringLiteral("диапазон"), QStringLiteral("с вероятностью 95\u00A0% лежит")}};
     }},
    {"CheckHundredThousandJustBelow", "100 000 series, 94 850 covering: a small shortfall, said small, its range told from 95 %",
     [] {
         const TIntervalCheckFigures f = MadeUpCheck(100'000, 94'850);
         // The share is 94.85 % and its interval reaches up to about 94.99 %. One decimal would
         // show that end as 95,0 and hide that 95 % is excluded, so two decimals are expected
         // below.
         EXPECT_LT(f.queue.ShareHigh(), 0.95);
         return TReading{CheckReading(f),
                         {QStringLiteral("от %1 до %2\u00A0%").arg(DecimalText(100 * f.queue.ShareLow(), 2), DecimalText(100 * f.queue.ShareHigh(), 2)),
                          QStringLiteral("Это немного, на 0,15 процентного пункта, меньше обещанных 95\u00A0%")},
                         {QStringLiteral("до 95,0\u00A0%"), QStringLiteral("заметно")}};
     }},
    {"CheckHundredThousandFarBelow", "100 000 series, 87 800 covering: 7,2 points below",
     [] {
         return TReading{CheckReading(MadeUpCheck(100'000, 87'800)), {QStringLiteral("Это на 7,2 процентного пункта меньше обещанных 95\u00A0%")},
                         {QStringLiteral("немного")}};
     }},
    {"CheckHundredThousandAgrees", "100 000 series, 95 000 covering: agrees with 95 %",
     [] {
         return TReading{CheckReading(MadeUpCheck(100'000, 95'000)), {QStringLiteral("Это согласуется с обещанными 95\u00A0%")},
                         {QStringLiteral("меньше обещанных"), QStringLiteral("слишком мало")}};
     }},
    {"CheckHundredSeriesWide", "100 series, 95 covering: the range reaches below 90 %, too few to tell",
     [] {
         // With 95 of 100 the share's interval runs from about 88.8 % to 97.8 %. It contains 95 %,
         // but shares below 90 % too, so agreement must not be claimed.
         return TReading{CheckReading(MadeUpCheck(100, 95)), {QStringLiteral("включает и 95\u00A0%, и доли ниже 90\u00A0%")},
                         {QStringLiteral("согласуется")}};
     }},

    // «Зависимость»: only points with an interval counted; ρ = 1 apart from ρ > 1.
    {"DependenceCountsPointsWithAnInterval", "gap bound 5, top 400, 22 runs: idle points whose runs all agree are not misses",
     [] {
         const std::vector<TDependencePoint> points = RunDependence(5, 400, 22, 7);
         int checked = 0, covered = 0, agreed = 0;
         for (const TDependencePoint &p : points) {
             // A point whose runs all agree has no interval that could cover or miss, so it is
             // counted apart and kept out of the denominator.
             if (p.idle.Agrees()) {
                 ++agreed;
                 continue;
             }
             ++checked;
             covered += p.idle.Covers(p.exact->avgIdle);
         }
         // Makes sure the row bites: with few agreeing points, a wrong denominator would hardly
         // differ from the right one.
         EXPECT_GT(agreed, 100);
         const auto points_ = [](int n) { return CountedText(n, TNounForms{QStringLiteral("точка"), QStringLiteral("точки"), QStringLiteral("точек"), QStringLiteral("точке"), QStringLiteral("точке"), QStringLiteral("точках")}, TGoverned::Prepositional); };
         return TReading{DependenceReading(points, 5, 22, 7) + u'\n' + DependenceDescription(TAverage::Idle, points),
                         {QStringLiteral("для простоя — в %1 из %2").arg(points_(covered)).arg(checked),
                          QStringLiteral("простоя — %1)").arg(agreed),
                          QStringLiteral("накрывает его в %1 из %2").arg(points_(covered)).arg(checked)},
                         {QStringLiteral("из 300")}};
     }},
    {"DependenceOnesNobodyWaits", "gap bound 0 (the empty field): at s = g = 1 nobody waits, above it ρ > 1",
     [] {
         // The bound 0 of the empty field is reported as g = 1. At s = 1 the load is 1 but nobody
         // waits, so this point needs its own sentence and cannot share one with the points above
         // it.
         return TReading{DependenceReading(RunDependence(0, 3, 5, 7), 0, 5, 7),
                         {QStringLiteral("При s = g = 1 (ρ = 1) никто не ждёт"),
                          QStringLiteral("При ρ > 1 продавец в среднем не успевает"), QStringLiteral("g = 1\u00A0мин")},
                         {QStringLiteral("ρ ≥ 1"), QStringLiteral("При ρ = 1 продавец")}};
     }},
    {"DependenceLoadToldFromOne", "gap bound 1000, top 1001: the last load, 1,001, is told from 1",
     [] {
         // Two points filled in by hand put the loads right beside 1 without simulating a thousand
         // bounds.
         std::vector<TDependencePoint> points(2);
         for (std::size_t i = 0; i < 2; ++i)
             for (TSampleStatistics *st : {&points[i].queue, &points[i].idle})
                 st->count = 5, st->deviation = 1, st->mean = 10.0 * (i + 1), st->low = st->mean - 1, st->high = st->mean + 1;
         points[0].maxService = 999;
         points[0].load = Load(999, 1000);
         points[1].maxService = 1001;
         points[1].load = Load(1001, 1000);
         // The forbidden forms end in a space or a full stop, so they catch a load cut to two
         // decimals but let 1,001 through.
         return TReading{DependenceReading(points, 1000, 5, 7) + u'\n' + PointText(TAverage::Queue, points[0]),
                         {QStringLiteral("здесь ρ от 0,999 до 1,001"), QStringLiteral("при ρ = 1,001"), QStringLiteral("(ρ = 0,999)")},
                         {QStringLiteral("1,00 "), QStringLiteral("1,00.")}};
     }},
    {"DependenceUpToOne", "gap bound 10, top 10: ρ reaches 1, where the seller keeps up on average",
     [] {
         // The service bound stops at the gap bound, so the load gets to 1 and no further, and the
         // text must not speak of loads above 1.
         return TReading{DependenceReading(RunDependence(10, 10, 5, 7), 10, 5, 7),
                         {QStringLiteral("При ρ = 1 продавец в среднем успевает, но из-за разброса очередь всё равно растёт")},
                         {QStringLiteral("ρ > 1"), QStringLiteral("ρ ≥ 1")}};
     }},
};

// A row by its claim, in the test's report.
void PrintTo(const TRow &row, std::ostream *out)
{
    *out << row.claim;
}

// Empty because the rows carry everything; it only gives the parameterised test its parameter
// type.
class SeriesReadingsTest : public testing::TestWithParam<TRow>
{
};

TEST_P(SeriesReadingsTest, SaysWhatHoldsThere)
{
    const TRow &row = GetParam();
    // Attaches the claim to every failure below, including those raised inside the row's function
    // and its helpers.
    SCOPED_TRACE(row.claim);
    const TReading reading = row.read();
    // EXPECT rather than ASSERT, so one run reports all missing and unwanted phrases of a row,
    // each with the full text.
    for (const QString &part : reading.says)
        EXPECT_TRUE(reading.text.contains(part)) << "missing «" << part.toStdString() << "» in\n" << reading.text.toStdString();
    for (const QString &part : reading.never)
        EXPECT_FALSE(reading.text.contains(part)) << "has «" << part.toStdString() << "» in\n" << reading.text.toStdString();
}

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// contain only letters, digits and underscores; GoogleTest rejects other names.
INSTANTIATE_TEST_SUITE_P(Bounds, SeriesReadingsTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<TRow> &info) { return std::string(info.param.name); });

} // namespace
