// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesTexts.h"

#include "Explanation.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "Series.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns the figures of a series and of a dependence into Russian text: readings in sentences,
// table cells, captions, hover texts, chart descriptions and tab-separated tables for copying. The
// functions keep no state; they build on small helpers that choose the decimals, the noun's case
// and the wording of ranges. Two conditions steer nearly all of the longer texts: whether the runs
// all agree, when no interval is written, and whether an exact expectation exists to compare with.
// The readings and descriptions of a dependence take its points in order of growing service bound,
// since they use the first and the last as the ends of the range.
QString TableExact(const std::optional<TExpectedAverages> &exact, TAverage average)
{
    const std::optional<double> value = Exact(exact, average);
    return value ? TableNumber(*value) : QString();
}

QString LoadText(double load)
{
    return QStringLiteral("ρ = %1").arg(LoadNumber(load));
}

// What the load is: the mean service over the mean gap, both drawn uniformly from 1 up.
const QString LoadMeaning = QStringLiteral("ρ = (s + 1) / (g + 1) — средняя длительность обслуживания, делённая на средний "
                                           "промежуток между приходами; s — наибольшая длительность обслуживания, g — "
                                           "наибольший промежуток между приходами");

// A half width with the digits that tell it from 0: "±0,35", "±0,005".
QString HalfText(double half)
{
    // Decimals are added until the text differs from that of 0: 0.004 reads as zero with two
    // decimals, so it is written with three. The loop stops at six decimals, and a half width of
    // exactly 0 keeps two.
    int decimals = 2;
    while (decimals < 6 && half > 0 && FixedText(half, decimals) == FixedText(0, decimals))
        ++decimals;
    return QStringLiteral("±%1").arg(DecimalText(half, decimals));
}

// A count after a non-distributive «по» (by so many runs), in the dative: «по 21 прогону»,
// «по 2 прогонам», «по 5 прогонам».
QString ByRunsText(std::int64_t runs)
{
    // The form follows the last digit, except after 11: 21 and 101 take «прогону», 11 and 111
    // «прогонам».
    const bool endsInOne = Magnitude(runs) % 10 == 1 && Magnitude(runs) % 100 != 11;
    return NumberText(runs) + (endsInOne ? QStringLiteral(" прогону") : QStringLiteral(" прогонам"));
}

// The runs an interval needs, rounded to two significant digits, as the estimate it is good
// for: «около 21 прогона», «около 1200 прогонов», «около 5,6 млрд прогонов».
QString RoundedRunsText(std::int64_t runs)
{
    // After the loop runs / scale has at most two digits, the ones that are kept: for 1234 the
    // scale is 100 and the quotient 12.
    std::int64_t scale = 1;
    while (runs / scale >= 100)
        scale *= 10;
    // Rounds half up: 1234 leaves 34 and gives 1200, 1250 leaves 50 and gives 1300, and 995
    // carries over to 1000. Up to 99 runs the scale is 1 and scale / 2 is 0, so without the test
    // for scale > 1 a count of 21 would become 22.
    const std::int64_t rounded = (runs / scale + (runs % scale >= scale / 2 && scale > 1 ? 1 : 0)) * scale;
    if (LargeNumberScale(static_cast<double>(rounded)))  // a count written in words, as DecimalText writes it
        return DecimalText(static_cast<double>(rounded)) + QStringLiteral(" прогонов");
    return RunsText(rounded, TGoverned::Genitive);
}

// The skewness's standard error for n values of a normal variable:
// √(6n(n − 1) / ((n − 2)(n + 1)(n + 3))).
double SkewnessError(std::int64_t n)
{
    // Needs n above 2, as n = 2 makes the divisor 0; SeriesReading checks this before it calls.
    // The products are taken in double so that a large n cannot overflow an integer. For n = 10 it
    // is √(540 / 1144), about 0.69.
    const double v = static_cast<double>(n);
    return std::sqrt(6 * v * (v - 1) / ((v - 2) * (v + 1) * (v + 3)));
}


// The averages a bin holds, as its bar covers them on the axis: "от 10 до 12 мин",
// "от 0,3 до 0,4 мин", its end not included.
QString BinRange(const THistogram &histogram, std::size_t bin)
{
    return QStringLiteral("от %1 до %2\u00A0мин")
        .arg(FixedText(histogram.BinStart(bin), histogram.Decimals()), FixedText(histogram.BinEnd(bin), histogram.Decimals()));
}

// The half width of an interval by t, which its upper end keeps where its lower end is cut.
double HalfWidth(const TSampleStatistics &s)
{
    return s.high - s.mean;
}

// "растёт", "убывает" or "меняется", from the first point's mean to the last one's.
// How an average goes from the first point to the last: "растёт от 3,12 мин при ρ = 0,33 до
// 20,87 мин при ρ = 1,83", or "не меняется: 0,00 мин" where both read the same; the loads
// are left out where empty.
QString Change(double first, double last, const QString &firstAt = {}, const QString &lastAt = {})
{
    // The texts are compared, not the numbers: means of 3.121 and 3.124 both read 3,12, and a rise
    // from 3,12 to 3,12 would make no sense. Past this test the two means differ, so it is enough
    // to ask which is larger.
    const QString from = DecimalMinutesText(first), to = DecimalMinutesText(last);
    if (from == to)
        return QStringLiteral("не меняется: %1").arg(from);
    const auto at = [](const QString &load) { return load.isEmpty() ? QString() : QStringLiteral(" при ") + load; };
    return QStringLiteral("%1 от %2%3 до %4%5")
        .arg(last > first ? QStringLiteral("растёт") : QStringLiteral("убывает"), from, at(firstAt), to, at(lastAt));
}

// Whole minutes from one bound to another: "от 1 до 20 мин", or "5 мин" for one.
QString MinutesRange(std::int64_t first, std::int64_t last)
{
    return first == last ? MinutesInText(first) : QStringLiteral("от %1 до %2").arg(NumberText(first), MinutesInText(last));
}

// The service bounds of a dependence after their «s»: "от 1 до 20 мин", or "= 5 мин" for one.
QString ServiceRange(std::int64_t first, std::int64_t last)
{
    return first == last ? QStringLiteral("= ") + MinutesInText(first) : MinutesRange(first, last);
}

// The loads from the first point to the last: "ρ от 0,33 до 1,83", "ρ от 0,002 до 1,001" near
// 1, or "ρ = 0,55" for one.
QString LoadRange(double first, double last)
{
    // Compared as text for the same reason as in Change: two loads that read alike are written as
    // one.
    const QString from = LoadNumber(first), to = LoadNumber(last);
    return from == to ? QStringLiteral("ρ = %1").arg(from) : QStringLiteral("ρ от %1 до %2").arg(from, to);
}

// After the nominative and the two genitives come the dative singular, then the prepositional
// singular and plural. For this noun the dative and the prepositional singular are the same word.
const TNounForms Points{QStringLiteral("точка"), QStringLiteral("точки"), QStringLiteral("точек"),
                        QStringLiteral("точке"), QStringLiteral("точке"), QStringLiteral("точках")};

// The misses a sound 95 % interval makes at `points` points, one in twenty: "1 промах",
// "0,25 промаха", "2 промаха".
QString ExpectedMisses(std::int64_t points)
{
    // A whole number of misses is declined with its count; a fraction takes the genitive singular
    // whatever its value. So 40 points give 2 misses, 30 points 1.5 and 5 points 0.25.
    if (points % 20 == 0)
        return CountedText(points / 20, QStringLiteral("промах"), QStringLiteral("промаха"), QStringLiteral("промахов"));
    return QStringLiteral("%1 промаха").arg(DecimalText(static_cast<double>(points) / 20));
}

// The points of a dependence with an exact expectation, those of them with an interval (not
// every run the same), and those of these whose interval covers it.
struct TPointCount
{
    // `exact` is the sum of `agreed` and `checked`, and `covered` is at most `checked`. Points
    // without an exact expectation are in none of the four.
    std::int64_t exact = 0, agreed = 0, checked = 0, covered = 0;
};

// Sorts each point into one of three: no exact expectation, which is skipped; all runs equal,
// which has no interval to test; or an interval that does or does not cover the expectation. The
// middle group is kept apart so that it counts neither as a hit nor as a miss.
TPointCount CountPoints(const std::vector<TDependencePoint> &points, TAverage average)
{
    TPointCount count;
    for (const TDependencePoint &p : points) {
        const std::optional<double> e = Exact(p.exact, average);
        if (!e)
            continue;
        ++count.exact;
        const TSampleStatistics &s = Of(p, average);
        if (s.Agrees()) {
            ++count.agreed;
            continue;
        }
        ++count.checked;
        count.covered += s.Covers(*e);
    }
    return count;
}

// In lower case, for use inside a sentence; AverageName gives the forms that stand as names.
QString AverageInSentence(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("среднее время в очереди") : QStringLiteral("средний простой продавца");
}

} // namespace

// The refusal begins with a semicolon because it continues another sentence. The text about
// cancelling has no full stop, because CancelledText either adds one or goes on with a further
// clause.
const TJobTexts SeriesJobTexts{
    QStringLiteral("; серия не проведена."),
    QStringLiteral("Серия отменена"),
    QStringLiteral("зерно этой серии: %1"),
    QStringLiteral("идёт серия с зерном %1"),
    QStringLiteral("Таблица выше, этот текст и гистограммы ниже"),
};

const TJobTexts DependenceJobTexts{
    QStringLiteral("; зависимость не построена."),
    QStringLiteral("Построение зависимости отменено"),
    QStringLiteral("зерно этой зависимости: %1"),
    QStringLiteral("строится зависимость с зерном %1"),
    QStringLiteral("Этот текст и графики ниже"),
};

// `kept` tells whether earlier results are still on show, which the message then says.
QString CancelledText(const TJobTexts &job, bool kept)
{
    return job.cancelled + (kept ? QStringLiteral("; показаны прежние итоги.") : QStringLiteral("."));
}

// Ends in a space because it is put straight in front of a reading. Its first word comes from
// `place`, which therefore has to begin with a capital and name what the mark covers.
QString PreviousMark(const QString &place, std::uint32_t seed, const QString &runs)
{
    return QStringLiteral("%1 — прежние итоги (зерно %2, %3): в полях или в главном окне теперь другие числа. ")
        .arg(place, QString::number(seed), runs);
}

// The distributive form, so many runs at each point, unlike ByRunsText, which speaks of one total.
QString PointRunsText(std::int64_t runs)
{
    return QStringLiteral("по %1 в точке").arg(RunsText(runs, TGoverned::Distributive));
}

// The upper end comes from the seed's type, 4294967295, so the message follows if the type is
// changed.
QString SeedRefusal(const QString &field, const QString &notRun)
{
    return QStringLiteral("«%1» — целое число от 0 до %2").arg(field, NumberText(std::numeric_limits<std::uint32_t>::max()))
           + notRun;
}

// To be called where at least one of the two bounds is refused. The last branch does not test the
// gap again: it is reached when the service bound is accepted, and takes it that the gap is the
// one at fault.
QString NegativeBoundsText(std::int32_t maxService, std::int32_t maxInterval, const QString &notRun)
{
    const bool service = !IsAcceptedBound(maxService), gaps = !IsAcceptedBound(maxInterval);
    const QString which = service && gaps ? QStringLiteral("Наибольшая длительность обслуживания s и наибольший промежуток между "
                                                           "приходами g в главном окне отрицательны: модель их не принимает")
                          : service ? QStringLiteral("Наибольшая длительность обслуживания s в главном окне отрицательна: "
                                                     "модель её не принимает")
                                    : QStringLiteral("Наибольший промежуток между приходами g в главном окне отрицателен: "
                                                     "модель его не принимает");
    return which + notRun;
}

// The order is shared with FigureTips and FigureCells, which are matched to these columns by
// position; a column added or moved here has to be added or moved in both of them.
const QStringList FigureColumns = {
    QStringLiteral("Среднее"),
    QStringLiteral("Стандартное\nотклонение"),
    QStringLiteral("Асимметрия"),
    QStringLiteral("95-процентный доверительный интервал\nдля математического ожидания"),
    QStringLiteral("Наименьшее"),
    QStringLiteral("Наибольшее"),
    QStringLiteral("Математическое\nожидание"),
};

const QStringList FigureTips = {
    QStringLiteral("Среднее серии: сумма средних всех прогонов, делённая на их число."),
    QStringLiteral("Стандартное отклонение одного прогона: насколько средние отдельных прогонов разбросаны вокруг "
                   "среднего серии (с делителем n − 1). С числом прогонов оно не убывает."),
    QStringLiteral("Асимметрия одного прогона (скорректированный коэффициент G1): 0 — средние прогонов разбросаны "
                   "симметрично, больше 0 — у разброса длинный хвост вправо. Чем дальше от нуля истинная асимметрия величины, "
                   "тем реже интервал небольшой серии накрывает математическое ожидание. По немногим прогонам эта оценка "
                   "грубая: даже у нормально распределённой величины её стандартная ошибка около √(6 / n), а по модулю она не бывает больше √n."),
    QStringLiteral("95-процентный доверительный интервал для математического ожидания по распределению Стьюдента: "
                   "среднее серии ± t · s / √n. "
                   "Он сужается с ростом числа прогонов n. Время не бывает отрицательным, поэтому нижний конец ниже нуля "
                   "обрезается до 0; если все прогоны дали одно значение, интервал по ним не строится."),
    QStringLiteral("Самое маленькое среднее одного прогона в серии."),
    QStringLiteral("Самое большое среднее одного прогона в серии."),
    QStringLiteral("Математическое ожидание среднего одного прогона, вычисленное моделью точно, без случайных чисел: "
                   "вокруг него ложатся средние серий."),
};

// Returns one cell for each of FigureColumns, in that order. No cell is left empty: a missing
// skewness, interval or expectation has its own words or a dash.
QStringList FigureCells(const TSampleStatistics &s, std::optional<double> exact)
{
    return {DecimalMinutesText(s.mean), DecimalMinutesText(s.deviation), SkewnessText(s), IntervalText(s),
            DecimalMinutesText(s.least), DecimalMinutesText(s.greatest),
            exact ? DecimalMinutesText(*exact) : QStringLiteral("не вычисляется")};
}

// Four decimals and a decimal comma, as the copied tables use. QString::number writes a point
// whatever the locale, which is why replacing it is enough: 2.5 becomes 2,5000.
QString TableNumber(double value)
{
    return QString::number(value, 'f', 4).replace(u'.', u',');
}

const QString LegendRuns = QStringLiteral("прогоны");
const QString LegendInterval = QStringLiteral("95-процентный доверительный интервал для математического ожидания");
const QString LegendExact = QStringLiteral("математическое ожидание");
const QString LegendMean = QStringLiteral("среднее серии");
const QString RunsAxisTitle = QStringLiteral("прогонов");
const QString ServiceAxisTitle = QStringLiteral("наибольшая длительность обслуживания s, мин");
const QString LoadAxisTitle = QStringLiteral("загрузка ρ");

// Equal runs give a sentence in place of an interval, so callers can insert the result without
// testing for it, as PointText does.
QString IntervalText(const TSampleStatistics &s)
{
    if (s.Agrees())
        return QStringLiteral("не строится: все прогоны равны");
    // As many decimals as tell the ends apart.
    int decimals = 2;
    // Ends at 1.0012 and 1.0034 read the same with two decimals and apart with three, so three are
    // used for both. Six is the limit, even if the ends still look equal.
    while (decimals < 6 && FixedText(s.low, decimals) == FixedText(s.high, decimals))
        ++decimals;
    // A cut end is written as a bare 0 with a remark, so that it is not taken for a computed
    // value.
    const QString low = s.lowCut ? QStringLiteral("0 (обрезано)") : DecimalText(s.low, decimals);
    return QStringLiteral("от %1 до %2\u00A0мин").arg(low, DecimalText(s.high, decimals));
}

// A load near 1 must not read as 1, because the texts treat ρ = 1 as a case of its own: 1.001 gets
// three decimals instead of two. A load of exactly 1 keeps two, and beyond six decimals the
// difference is no longer shown.
QString LoadNumber(double load)
{
    int decimals = 2;
    while (decimals < 6 && load != 1 && DecimalText(load, decimals) == DecimalText(1, decimals))
        ++decimals;
    return DecimalText(load, decimals);
}

QString SkewnessText(const TSampleStatistics &s)
{
    // The skewness can be missing, and a dash then keeps it from being read as 0, which would mean
    // symmetry.
    return s.skewness ? FixedText(*s.skewness, 2) : QStringLiteral("—");
}

const TNounForms Runs{QStringLiteral("прогон"),  QStringLiteral("прогона"), QStringLiteral("прогонов"),
                      QStringLiteral("прогону"), QStringLiteral("прогоне"), QStringLiteral("прогонах")};

QString RunsText(std::int64_t runs)
{
    return CountedText(runs, Runs.nominative, Runs.genitiveSingular, Runs.genitivePlural);
}

// The count after a preposition: «около», «из», «при», «по».
QString RunsText(std::int64_t runs, TGoverned governed)
{
    return CountedText(runs, Runs, governed);
}

QString AverageName(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("Время в очереди") : QStringLiteral("Простой продавца");
}

QString AverageAxisTitle(TAverage average)
{
    return AverageInSentence(average) + QStringLiteral(", мин");
}

// Collects whole sentences and joins them with spaces. The queue comes first with its mean, its
// deviation and the runs it needs, then the idle time, then a warning for a small series, and the
// seed last. Sentences that rest on an interval are left out for an average whose runs all agree.
QString SeriesReading(const TSeriesFigures &f)
{
    QStringList sentences;
    // One sentence on how the mean stands to the expectation. It tells apart runs without spread,
    // an expectation that is not computed, and one that lies inside or outside the interval.
    const auto exactSentence = [&](TAverage average) {
        const TSampleStatistics &s = Of(f, average);
        const std::optional<double> exact = Exact(f.exact, average);
        const QString name = AverageInSentence(average);
        if (s.Agrees()) {
            // No spread, no interval: [mean, mean] would claim a certainty the runs do not give.
            QString text = QStringLiteral("Каждый из %1 дал %2 %3: по ним разброс не оценить, и 95-процентный доверительный интервал не строится")
                               .arg(RunsText(s.count, TGoverned::Genitive), name, DecimalMinutesText(s.mean));
            if (!exact)
                return text + QStringLiteral("; математическое ожидание при таких границах не вычисляется.");
            // Both values are floating-point results, so they are compared with a tolerance:
            // relative to the mean above 1, absolute below it. For a mean of 20 the two may differ
            // by 2e-8.
            if (std::abs(*exact - s.mean) <= 1e-9 * std::max(1.0, std::abs(s.mean)))
                return text + QStringLiteral("; математическое ожидание то же: при этих границах иначе не бывает.");
            return text + QStringLiteral("; математическое ожидание — %1: одинаковые прогоны его не показывают.")
                              .arg(DecimalMinutesText(*exact));
        }
        QString text;
        if (!exact)
            text = QStringLiteral("Серия даёт %1 %2, 95-процентный доверительный интервал %3; математическое ожидание при таких границах не вычисляется.")
                .arg(name, DecimalMinutesText(s.mean), IntervalText(s));
        else if (s.Covers(*exact))
            text = QStringLiteral("Серия даёт %1 %2; математическое ожидание, %3, лежит в 95-процентном доверительном интервале для "
                                  "математического ожидания, %4.")
                .arg(name, DecimalMinutesText(s.mean), DecimalMinutesText(*exact), IntervalText(s));
        else
            text = QStringLiteral("Серия даёт %1 %2; математическое ожидание, %3, лежит вне 95-процентного доверительного интервала для "
                                  "математического ожидания (%4). У интервала, который держит свои 95\u00A0%, так бывает примерно в одной "
                                  "серии из двадцати, а у скошенной величины при немногих прогонах — чаще.")
                .arg(name, DecimalMinutesText(s.mean), DecimalMinutesText(*exact), IntervalText(s));
        if (s.lowCut)
            text += QStringLiteral(" Нижний конец этого интервала по t меньше нуля и обрезан до 0: время не бывает отрицательным.");
        return text;
    };
    // How many runs would narrow an interval to ±0,5 мин, by t, from this series' spread.
    const auto runsSentence = [&](TAverage average) {
        const TSampleStatistics &s = Of(f, average);
        const QString name = average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя");
        // Measured from the mean to the upper end, as the lower end may have been cut at 0 and
        // would make the interval look narrower than t gives.
        const double half = HalfWidth(s);
        // An interval that is already narrow enough needs no estimate, so the sentence just states
        // its present half width.
        if (half <= 0.5)
            return QStringLiteral("Интервал %1 и так не шире ±0,5\u00A0мин: %2\u00A0мин при %3.")
                .arg(name, HalfText(half), RunsText(s.count, TGoverned::Prepositional));
        // The largest 64-bit value stands for a count too big to work out; it must not be printed
        // as a number.
        const std::int64_t needed = s.RunsFor(0.5);
        // Beyond what the model counts, the count is a floor, not a rounding.
        const QString neededText = needed == std::numeric_limits<std::int64_t>::max()
                                       ? QStringLiteral("не меньше ") + RunsText(MostCountedRuns, TGoverned::Genitive)
                                       : QStringLiteral("около ") + RoundedRunsText(needed);
        // Where the estimate exceeds what a series in this window may have, the sentence says so,
        // since the reader could not follow the advice here.
        QString text = needed > MostSeriesRuns
                           ? QStringLiteral("Чтобы сузить интервал %1 до ±0,5\u00A0мин, судя по разбросу этой серии, нужно %2 — больше "
                                            "%3, наибольшего числа прогонов серии в этом окне; сейчас он %4\u00A0мин при %5.")
                                 .arg(name, neededText, NumberText(MostSeriesRuns), HalfText(half),
                                      RunsText(s.count, TGoverned::Prepositional))
                           : QStringLiteral("Чтобы сузить интервал %1 до ±0,5\u00A0мин, судя по разбросу этой серии, нужно %2; сейчас "
                                            "он %3\u00A0мин при %4.")
                                 .arg(name, neededText, HalfText(half), RunsText(s.count, TGoverned::Prepositional));
        // The estimate is only as good as the deviation it starts from, so a small series adds a
        // caution.
        if (s.count < SmallSeries)
            text += QStringLiteral(" Разброс оценён всего по %1, так что это лишь прикидка.").arg(ByRunsText(s.count));
        return text;
    };
    sentences << exactSentence(TAverage::Queue);
    const TSampleStatistics &q = f.queue;
    if (!q.Agrees()) {
        // The half width is the deviation times t / √n, which is above 1 up to 6 runs.
        const double half = HalfWidth(q), times = half > q.deviation ? half / q.deviation : q.deviation / half;
        // `times` is the larger value over the smaller, so it is never below 1. With a deviation
        // of 10 and 100 runs the half width is about 1.98 and the ratio reads 5,04; from 10
        // upwards one decimal is enough.
        const QString ratio = DecimalText(times, times < 10 ? 2 : 1);
        // Which wording applies depends on t / √n: for 6 runs it is 2.571 / 2.449, above 1, and
        // for 7 runs 2.447 / 2.646, below 1. Both wordings take the same four values in the same
        // order, so one call of arg serves them.
        sentences << (half > q.deviation
                          ? QStringLiteral("Стандартное отклонение, %1, — разброс отдельных прогонов; полуширина доверительного интервала "
                                           "для математического ожидания, %2\u00A0мин, при %3 больше него, в %4 раза: она равна "
                                           "стандартному отклонению, умноженному на t / √n, а до 6 прогонов t / √n больше 1. С ростом "
                                           "числа прогонов n полуширина убывает, а разброс — нет.")
                          : QStringLiteral("Стандартное отклонение, %1, — разброс отдельных прогонов; полуширина доверительного интервала "
                                           "для математического ожидания, %2\u00A0мин, при %3 меньше него, в %4 раза: она равна "
                                           "стандартному отклонению, умноженному на t / √n, и с ростом числа прогонов n убывает, а "
                                           "разброс — нет."))
                             .arg(DecimalMinutesText(q.deviation), HalfText(half), RunsText(q.count, TGoverned::Prepositional), ratio);
        sentences << runsSentence(TAverage::Queue);
    }
    // The idle time gets no sentence on its deviation, since the one for the queue has already
    // explained how deviation and half width differ.
    sentences << exactSentence(TAverage::Idle);
    if (!f.idle.Agrees())
        sentences << runsSentence(TAverage::Idle);
    // A small series of a skewed average: its interval keeps less than its 95 %. Only about
    // the averages that have an interval; the skewness of so few runs is a rough estimate.
    if (q.count < SmallSeries && (!q.Agrees() || !f.idle.Agrees())) {
        // Holds the averages that have an interval, each with its skewness where there is one; an
        // average whose runs all agree is passed over.
        QStringList skews;
        for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
            const TSampleStatistics &s = Of(f, average);
            if (s.Agrees())
                continue;
            const QString name = average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя");
            skews << (s.skewness ? QStringLiteral("%1 %2").arg(name, FixedText(*s.skewness, 2)) : name);
        }
        QString text = QStringLiteral("При %1 (меньше %2) интервал скошенной величины накрывает математическое ожидание реже, чем в "
                                      "95\u00A0% серий, и промахивается в основном в одну сторону.")
                           .arg(RunsText(q.count, TGoverned::Prepositional), NumberText(SmallSeries));
        // The skewness takes at least three values, and SkewnessError would divide by zero at two,
        // so this test also guards the call below.
        if (q.count < 3)
            text += QStringLiteral(" Асимметрию по %1 не оценить.").arg(ByRunsText(q.count));
        else
            text += QStringLiteral(" Асимметрия, оценённая по %1, грубая: %2 (0 — симметрично); стандартная ошибка такой "
                                   "оценки даже у нормально распределённой величины около %3.")
                        .arg(ByRunsText(q.count), skews.join(QStringLiteral(", ")), DecimalText(SkewnessError(q.count)));
        sentences << text + QStringLiteral(" Сколько на деле накрывает интервал, покажет вкладка «Проверка интервала».");
    }
    // Seed, bounds and number of runs together determine the series, so the reading closes with
    // the seed needed to repeat it.
    sentences << QStringLiteral("Зерно серии %1: с тем же зерном, теми же границами и тем же числом прогонов выходит та же серия.")
                     .arg(QString::number(f.seed));
    return sentences.join(u' ');
}

// Describes the dependence from its first point to its last, then how often the intervals cover
// the expectation, and finally what the load means for the queue. The points have to be in order
// of growing service bound.
QString DependenceReading(const std::vector<TDependencePoint> &points, std::int32_t maxInterval, std::int64_t runs,
                          std::uint32_t seed)
{
    if (points.empty())
        return {};
    const TDependencePoint &first = points.front(), &last = points.back();
    // The service bounds are put through the same LongestDraw where they are compared with g
    // below, so that both sides of the tests for ρ = 1 and ρ > 1 are measured alike.
    const std::int32_t g = LongestDraw(maxInterval);
    QStringList sentences;
    sentences << QStringLiteral("Наибольший промежуток между приходами g = %1\u00A0мин; наибольшая длительность обслуживания s %2, по %3 в "
                                "точке, зерно серии %4.")
                     .arg(NumberText(g), ServiceRange(first.maxService, last.maxService), RunsText(runs, TGoverned::Distributive),
                          QString::number(seed));
    // The loads are named for the queue alone; the idle time runs between the same two points, and
    // its phrase leaves them out.
    sentences << QStringLiteral("Среднее время в очереди %1; простой продавца %2.")
                     .arg(Change(first.queue.mean, last.queue.mean, LoadText(first.load), LoadText(last.load)),
                          Change(first.idle.mean, last.idle.mean));
    const TPointCount queue = CountPoints(points, TAverage::Queue), idle = CountPoints(points, TAverage::Idle);
    // Asking about the queue is enough, as both averages read their expectation from the same
    // field of a point.
    if (queue.exact == 0) {
        sentences << QStringLiteral("Математическое ожидание при таких границах не вычисляется.");
    } else if (queue.checked + idle.checked > 0) {
        // Where an average has no interval at any point, it says so instead of reporting 0 of 0.
        const auto covered = [](const TPointCount &c, const QString &name) {
            return c.checked == 0 ? QStringLiteral("для %1 интервал не построен ни в одной точке").arg(name)
                                  : QStringLiteral("для %1 — в %2 из %3").arg(name, CountedText(c.covered, Points, TGoverned::Prepositional),
                                                                            NumberText(c.checked));
        };
        sentences << QStringLiteral("95-процентный доверительный интервал для математического ожидания накрывает его: %1, %2.")
                         .arg(covered(queue, QStringLiteral("времени в очереди")), covered(idle, QStringLiteral("простоя")));
        // One phrase serves both averages if they have equally many intervals, or if one has none;
        // the larger count is then the right one. With 20 and 15 points each gets its own number,
        // 1 miss and 0.75.
        const QString expected =
            queue.checked == idle.checked || queue.checked == 0 || idle.checked == 0
                ? QStringLiteral("при %1 ожидается %2 на каждую величину")
                      .arg(CountedText(std::max(queue.checked, idle.checked), Points, TGoverned::Prepositional),
                           ExpectedMisses(std::max(queue.checked, idle.checked)))
                : QStringLiteral("при %1 для времени в очереди ожидается %2, при %3 для простоя — %4")
                      .arg(CountedText(queue.checked, Points, TGoverned::Prepositional), ExpectedMisses(queue.checked),
                           CountedText(idle.checked, Points, TGoverned::Prepositional), ExpectedMisses(idle.checked));
        sentences << QStringLiteral("Интервал, который держит свои 95\u00A0%, промахивается в среднем в одной точке из двадцати: %1; у "
                                    "скошенной величины при немногих прогонах в точке промахов больше.")
                         .arg(expected);
    }
    // `agreed` counts points that have an expectation but no interval, so this explains why the
    // totals above can be smaller than the number of points.
    if (queue.exact > 0 && queue.agreed + idle.agreed > 0) {
        QStringList agreed;
        if (queue.agreed > 0)
            agreed << QStringLiteral("времени в очереди — %1").arg(NumberText(queue.agreed));
        if (idle.agreed > 0)
            agreed << QStringLiteral("простоя — %1").arg(NumberText(idle.agreed));
        sentences << QStringLiteral("Точки, где все прогоны дали одно и то же значение, не считаются: интервала там нет (%1).")
                         .arg(agreed.join(QStringLiteral(", ")));
    }
    sentences << QStringLiteral("Загрузка %1; здесь %2.").arg(LoadMeaning, LoadRange(first.load, last.load));
    // The load grows with the service bound. At ρ = 1 the seller keeps up on average, and the
    // queue grows from the spread alone; at 1 and 1 there is no spread and nobody waits.
    const bool even = std::any_of(points.begin(), points.end(), [g](const TDependencePoint &p) { return LongestDraw(p.maxService) == g; });
    // Asked before the general case, because s = g = 1 also satisfies `even`, and the sentence
    // about a growing queue would be false where nothing varies.
    if (even && g == 1)
        sentences << QStringLiteral("При s = g = 1 (ρ = 1) никто не ждёт: обслуживание и промежуток между приходами всегда длятся 1\u00A0мин.");
    else if (even)
        sentences << QStringLiteral("При ρ = 1 продавец в среднем успевает, но из-за разброса очередь всё равно растёт без конца, примерно "
                                    "как корень из номера покупателя.");
    // Looking at the last point is enough: its service bound is the largest, so if it does not
    // exceed g, no other does. The bounds are compared instead of the loads because s > g and (s +
    // 1) / (g + 1) > 1 mean the same.
    if (LongestDraw(last.maxService) > g)
        sentences << QStringLiteral("При ρ > 1 продавец в среднем не успевает за покупателями, и очередь растёт с каждым покупателем.");
    return sentences.join(u' ');
}

namespace {

// The histograms' averages are not the main window's.
const QString FractionKept = QStringLiteral("Средние прогонов с дробной частью; главное окно показывает их без неё.");

} // namespace

QString HistogramName(TAverage average)
{
    return QStringLiteral("Гистограмма: %1").arg(AverageName(average).toLower());
}

// Puts the histogram into words: the range of the runs' averages, the fullest bin, the mean with
// its interval and the expectation. The middle part is left without a full stop, since the clause
// about the expectation continues it and ends the sentence.
QString HistogramDescription(TAverage average, const THistogram &h, const TSampleStatistics &s, std::optional<double> exact)
{
    if (h.counts.empty())
        return QStringLiteral("Серии ещё не было.");
    // A tie goes to the lowest bin, because a later one has to hold strictly more. Index 0 exists
    // here, as empty counts have returned above.
    std::size_t most = 0;
    for (std::size_t i = 1; i < h.counts.size(); ++i) {
        if (h.counts[i] > h.counts[most])
            most = i;
    }
    const QString what = QStringLiteral("%1 с дробной частью (главное окно показывает его без неё)").arg(AverageInSentence(average));
    // If the least and the greatest are the same, neither a range nor a most frequent bin would
    // say anything, and one value is given for all runs.
    QString text = s.least == s.greatest
                       ? QStringLiteral("%1: %2 — %3 у всех.").arg(RunsText(s.count), what, DecimalMinutesText(s.least))
                       : QStringLiteral("%1: %2 от %3 до %4; чаще всего %5 — %6.")
                             .arg(RunsText(s.count), what, DecimalText(s.least), DecimalMinutesText(s.greatest), BinRange(h, most),
                                  RunsText(h.counts[most]));
    if (s.Agrees()) {
        text += QStringLiteral(" Интервал по одинаковым прогонам не строится");
    } else {
        text += QStringLiteral(" Среднее серии %1, 95-процентный доверительный интервал %2").arg(DecimalMinutesText(s.mean), IntervalText(s));
        if (s.lowCut)
            text += QStringLiteral(" (нижний конец обрезан до 0)");
    }
    // Inside or outside is stated only where there is an interval; for runs that all agree the
    // expectation stands alone.
    if (exact)
        text += QStringLiteral("; математическое ожидание %1%2.")
                    .arg(DecimalMinutesText(*exact), s.Agrees() ? QString()
                                                                : s.Covers(*exact) ? QStringLiteral(" — внутри интервала")
                                                                                   : QStringLiteral(" — вне интервала"));
    else
        text += QStringLiteral("; математическое ожидание не вычисляется.");
    return text;
}

QString BinText(TAverage average, const THistogram &h, std::size_t bin, std::int64_t runs)
{
    // Without any runs the share is 0 instead of a division by zero. Otherwise 37 of 250 runs make
    // 14.8 %.
    const double share = runs > 0 ? 100.0 * static_cast<double>(h.counts[bin]) / static_cast<double>(runs) : 0;
    // The bin's end is named twice because it belongs to the next bin; one argument fills both
    // places of %3.
    return QStringLiteral("%1 от %2 до %3\u00A0мин, не включая %3: %4 из %5 (%6\u00A0%)")
               .arg(AverageName(average), FixedText(h.BinStart(bin), h.Decimals()), FixedText(h.BinEnd(bin), h.Decimals()),
                    RunsText(h.counts[bin]), NumberText(runs), DecimalText(share, 1))
           + u'\n' + FractionKept;
}

// The table, the copied picture and the report all use this caption, so it carries what is needed
// to repeat the series: the runs, the bounds and the seed.
QString SeriesCaption(const TSeriesFigures &f)
{
    return QStringLiteral("Серия из %1: среднее время в очереди и простой продавца в прогоне, с дробной частью (главное окно "
                          "показывает их без неё). %2; зерно серии %3.")
        .arg(RunsText(f.queue.count, TGoverned::Genitive), RunBoundsText(f.maxService, f.maxInterval),
             QString::number(f.seed));
}

QString DependenceName(TAverage average)
{
    return QStringLiteral("Зависимость от наибольшей длительности обслуживания: %1").arg(AverageName(average).toLower());
}

// The spoken counterpart of a dependence chart: the range of the service bound and the load, how
// the average changes from end to end, and how often the interval covers the expectation.
QString DependenceDescription(TAverage average, const std::vector<TDependencePoint> &points)
{
    if (points.empty())
        return QStringLiteral("Зависимость ещё не строилась.");
    const TDependencePoint &first = points.front(), &last = points.back();
    const TSampleStatistics &a = Of(first, average), &b = Of(last, average);
    const TPointCount count = CountPoints(points, average);
    QString text = QStringLiteral("Наибольшая длительность обслуживания s %1, %2; %3 %4.")
                       .arg(ServiceRange(first.maxService, last.maxService), LoadRange(first.load, last.load),
                            AverageInSentence(average), Change(a.mean, b.mean));
    // Without any exact expectation CountPoints leaves all its counts at 0, so both this sentence
    // and the next one drop out.
    if (count.checked > 0)
        text += QStringLiteral(" 95-процентный доверительный интервал для математического ожидания накрывает его в %1 из %2.")
                    .arg(CountedText(count.covered, Points, TGoverned::Prepositional), NumberText(count.checked));
    if (count.agreed > 0)
        text += QStringLiteral(" В %1 все прогоны дали одно и то же значение: интервала там нет, и они не считаются.")
                    .arg(CountedText(count.agreed, Points, TGoverned::Prepositional));
    return text;
}

// One point in a sentence, with the meaning of ρ on a second line. Runs that all agree need no
// branch here, as IntervalText then gives the reason instead of two ends.
QString PointText(TAverage average, const TDependencePoint &p)
{
    const TSampleStatistics &s = Of(p, average);
    QString text = QStringLiteral("Наибольшая длительность обслуживания s = %1\u00A0мин (%2): %3 %4, 95-процентный доверительный интервал %5")
                       .arg(NumberText(p.maxService), LoadText(p.load), AverageInSentence(average), DecimalMinutesText(s.mean),
                            IntervalText(s));
    if (const std::optional<double> e = Exact(p.exact, average))
        text += QStringLiteral("; математическое ожидание %1.").arg(DecimalMinutesText(*e));
    else
        text += QStringLiteral("; математическое ожидание не вычисляется.");
    return text + u'\n' + QStringLiteral("Загрузка %1.").arg(LoadMeaning);
}

// The range is written from 1, so `topService` is the largest bound of a dependence that begins at
// s = 1.
QString DependenceCaption(std::int32_t maxInterval, std::int64_t runs, std::uint32_t seed, std::int32_t topService)
{
    return QStringLiteral("Среднее время в очереди и простой продавца в зависимости от наибольшей длительности обслуживания s (%1) при "
                          "наибольшем промежутке между приходами g = %2; по %3 в точке, зерно серии %4.")
        .arg(ServiceRange(1, topService), MinutesInText(LongestDraw(maxInterval)), RunsText(runs, TGoverned::Distributive),
             QString::number(seed));
}

// Lines of tab-separated cells: the caption, the headings, a row for each average, and then for
// each histogram an empty line, its heading and a row for each bin.
QString SeriesTable(const TSeriesFigures &f)
{
    QStringList lines;
    lines << SeriesCaption(f);
    // The rows below fill these eleven columns by position. Unlike the table in the window, the
    // interval takes two columns for its ends and a third for a remark.
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Прогонов"), QStringLiteral("Среднее, мин"),
                         QStringLiteral("Стандартное отклонение, мин"), QStringLiteral("Асимметрия"),
                         QStringLiteral("95-процентный доверительный интервал для математического ожидания: от, мин"),
                         QStringLiteral("95-процентный доверительный интервал для математического ожидания: до, мин"), QStringLiteral("Об интервале"),
                         QStringLiteral("Наименьшее, мин"), QStringLiteral("Наибольшее, мин"), QStringLiteral("Математическое ожидание, мин")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TSampleStatistics &s = Of(f, average);
        // The remark carries what the numbers cannot: why the ends are empty, or that the lower
        // one is 0 because it was cut.
        const QString note = s.Agrees() ? QStringLiteral("не строится: все прогоны равны")
                             : s.lowCut ? QStringLiteral("нижний конец по t меньше нуля, обрезан до 0")
                                        : QString();
        // Missing values become empty cells and are not left out, because the cells after them
        // would otherwise move under the wrong headings.
        lines << QStringList{AverageName(average), QString::number(s.count), TableNumber(s.mean), TableNumber(s.deviation),
                             s.skewness ? TableNumber(*s.skewness) : QString(),
                             s.Agrees() ? QString() : TableNumber(s.low), s.Agrees() ? QString() : TableNumber(s.high), note,
                             TableNumber(s.least), TableNumber(s.greatest), TableExact(f.exact, average)}
                     .join(u'\t');
    }
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const THistogram &h = average == TAverage::Queue ? f.queueHistogram : f.idleHistogram;
        lines << QString();
        lines << QStringLiteral("%1: от, мин\tдо (не включая), мин\tПрогонов").arg(AverageName(average));
        // The first arg fills %1 and %2 in one pass; the second then fills the lowest number left,
        // which is %3. The edges are written with the histogram's own decimals, not the four of
        // TableNumber.
        for (std::size_t bin = 0; bin < h.counts.size(); ++bin)
            lines << QStringLiteral("%1\t%2\t%3")
                         .arg(QString::number(h.BinStart(bin), 'f', h.Decimals()).replace(u'.', u','),
                              QString::number(h.BinEnd(bin), 'f', h.Decimals()).replace(u'.', u','))
                         .arg(h.counts[bin]);
    }
    return lines.join(u'\n') + u'\n';
}

// One row for each point under a row of headings, with no caption among the lines. The number of
// runs is read from the queue's statistics.
QString DependenceTable(const std::vector<TDependencePoint> &points)
{
    QStringList lines;
    lines << QStringList{QStringLiteral("Наибольшая длительность обслуживания s, мин"),
                         QStringLiteral("Загрузка ρ"),
                         QStringLiteral("Прогонов"),
                         QStringLiteral("Время в очереди: среднее, мин"),
                         QStringLiteral("Время в очереди: 95-процентный доверительный интервал от, мин"),
                         QStringLiteral("Время в очереди: 95-процентный доверительный интервал до, мин"),
                         QStringLiteral("Время в очереди: математическое ожидание, мин"),
                         QStringLiteral("Простой продавца: среднее, мин"),
                         QStringLiteral("Простой продавца: 95-процентный доверительный интервал от, мин"),
                         QStringLiteral("Простой продавца: 95-процентный доверительный интервал до, мин"),
                         QStringLiteral("Простой продавца: математическое ожидание, мин")}
                 .join(u'\t');
    for (const TDependencePoint &p : points) {
        // A point whose runs all agree has no interval: its ends stay empty.
        const auto end = [](const TSampleStatistics &s, double value) { return s.Agrees() ? QString() : TableNumber(value); };
        // Eleven cells in the order of the headings: the bound, the load and the runs, then mean,
        // both ends and expectation, first for the queue and then for the idle time.
        lines << QStringList{QString::number(p.maxService), TableNumber(p.load), QString::number(p.queue.count),
                             TableNumber(p.queue.mean), end(p.queue, p.queue.low), end(p.queue, p.queue.high),
                             TableExact(p.exact, TAverage::Queue), TableNumber(p.idle.mean), end(p.idle, p.idle.low),
                             end(p.idle, p.idle.high), TableExact(p.exact, TAverage::Idle)}
                     .join(u'\t');
    }
    // The last row ends in a line break too, as in SeriesTable.
    return lines.join(u'\n') + u'\n';
}
