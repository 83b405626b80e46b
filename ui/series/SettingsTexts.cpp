// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsTexts.h"

#include "Average.h"
#include "IntervalCheck.h"
#include "IntervalCheckTexts.h"
#include "NumberText.h"
#include "SeriesComparison.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Below this the two intervals' widths are called about the same.
constexpr double SameWidth = 1.05;

// Gives a reference into `f`, so `f` must outlive it. An average other than Queue reads the idle
// figures.
const TAverageDifference &DifferenceOf(const TSeriesComparisonFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.queue : f.idle;
}

// Decimals that show an interval of this width with two significant digits, at least two.
int DecimalsFor(double width)
{
    // Written as a negation so that NaN, which compares false with everything, ends here too,
    // along with zero and negative widths; their logarithm could not be turned into a count of
    // digits.
    if (!(width > 0) || !std::isfinite(width))
        return 2;
    // The floor of the logarithm is the place of the first significant digit, and one more decimal
    // shows the second. A width of 0.037 has the floor −2, which gives 3 decimals; 0.37 gives 2;
    // 12 would give 0 and is raised to 2. Very narrow intervals stop at 6.
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(width))), 2, 6);
}

// With 2 decimals the threshold is 0.005: −0.004 is written as zero, while −0.006 keeps its sign
// and rounds to −0.01. The no-break space holds the unit on the number's line.
QString Minutes(double value, int decimals)
{
    // A difference that rounds to nothing is written without a sign.
    const double shown = std::abs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
    return FixedText(shown, decimals) + QStringLiteral("\u00A0мин");
}

// Leaves out the seed of `s`, so a setting made up just for this text may carry any seed, as the
// check's reading and caption do with 0.
QString SettingText(const TComparedSetting &s)
{
    return QStringLiteral("s\u00A0=\u00A0%1, g\u00A0=\u00A0%2").arg(NumberText(s.maxService), NumberText(s.maxInterval));
}

// "1 степень свободы", "998 степеней свободы"; a fractional count takes the genitive singular.
QString FreedomText(double freedom)
{
    // Within 0.05 of a whole number, one decimal would show a zero after the point, so the count
    // is written whole: 17.96 reads as 18, while 17.9 stays fractional and takes the other ending.
    const double whole = std::round(freedom);
    if (std::abs(freedom - whole) < 0.05)
        return CountedText(static_cast<std::int64_t>(whole), QStringLiteral("степень свободы"), QStringLiteral("степени свободы"),
                           QStringLiteral("степеней свободы"));
    return QStringLiteral("%1 степени свободы").arg(FixedText(freedom, 1));
}

// Where the exact difference stands against an interval.
QString CoversText(const TDifferenceInterval &interval, std::optional<double> exact)
{
    // The result is a tail for the interval's own sentence: it starts with a semicolon, and is
    // empty where there is no exact difference to compare with.
    if (!exact)
        return QString();
    if (interval.Covers(*exact))
        return QStringLiteral("; он накрывает точную разность");
    // The exact difference is outside the interval by now, so if the upper end is not below it,
    // the whole interval lies above it.
    return interval.high < *exact ? QStringLiteral("; он не накрывает точную разность: весь интервал ниже неё")
                                  : QStringLiteral("; он не накрывает точную разность: весь интервал выше неё");
}

// The unit is written once, after the upper end; both ends take the same decimals so that they can
// be compared digit by digit.
QString IntervalEnds(const TDifferenceInterval &interval, int decimals)
{
    return QStringLiteral("от %1 до %2").arg(FixedText(interval.low, decimals), Minutes(interval.high, decimals));
}

// The ratio is Welch's width over the paired one, so above 1 the paired interval is the narrower.
// 2 reads as 2 times narrower, and 0.5 is turned over to read as 2 times wider. Between 1/1.05,
// about 0.952, and 1.05 the widths count as about the same, and the ratio is given with two
// decimals because one would often show just 1.
QString RatioText(double ratio)
{
    if (ratio >= SameWidth)
        return QStringLiteral("Парный интервал в %1 раза уже интервала Уэлча").arg(DecimalText(ratio, 1));
    if (ratio <= 1 / SameWidth)
        return QStringLiteral("Парный интервал в %1 раза шире интервала Уэлча").arg(DecimalText(1 / ratio, 1));
    return QStringLiteral("Парный интервал почти той же ширины, что интервал Уэлча (отношение ширин %1)").arg(DecimalText(ratio, 2));
}

// Both forms start with a small letter, as the text usually follows the width's sentence after a
// semicolon; AverageReading raises the first letter where it stands alone.
QString CorrelationText(std::optional<double> correlation)
{
    if (!correlation)
        return QStringLiteral("корреляция парных средних не вычисляется: в одной из серий все прогоны дали одно и то же значение.");
    const double r = *correlation;
    QString why;
    // The variance of a difference is the sum of the two variances less twice the covariance. For
    // equal variances v and a correlation of 0.5 that is v, against 2v for independent runs; at
    // −0.5 it is 3v. Between the two limits the text calls the link weak.
    if (r >= 0.5)
        why = QStringLiteral(": прогоны на одних и тех же случайных числах идут вместе, и их разность колеблется меньше, чем "
                             "разность независимых");
    else if (r <= -0.5)
        why = QStringLiteral(": прогоны на одних и тех же случайных числах расходятся, и их разность колеблется больше, чем "
                             "разность независимых");
    else
        why = QStringLiteral(": общие случайные числа здесь почти не связывают прогоны");
    return QStringLiteral("корреляция парных средних — %1%2.").arg(FixedText(r, 2), why);
}

// Whether the widths go against what the correlation says of the paired difference: wider at
// a strong positive one, narrower at a strong negative one.
bool WidthsGoAgainst(double ratio, double r)
{
    // The limits are those of RatioText and CorrelationText, so this holds just where their two
    // sentences would contradict each other. A ratio of 0.8 with a correlation of 0.7 does; a
    // ratio of 0.98 does not, being called about the same width. A change of a limit there has to
    // be made here too.
    return (ratio <= 1 / SameWidth && r >= 0.5) || (ratio >= SameWidth && r <= -0.5);
}

// Why the widths went that way all the same: the spreads of K runs are chance, and the paired
// interval has K − 1 degrees of freedom against Welch's up to 2K − 2, which widens it (fewer
// never narrow it).
QString AgainstCorrelationText(double ratio, double r, const TDifferenceInterval &welch, const TDifferenceInterval &paired,
                               std::int64_t runs)
{
    // Meant for widths that WidthsGoAgainst has singled out: their ratio is at least 5 % away from
    // 1, so comparing with 1 is enough to tell the two cases apart.
    const bool wider = ratio < 1;
    QString text = QStringLiteral("%1, хотя корреляция парных средних — %2: по ней разность парных прогонов колеблется %3 разности "
                                  "независимых, но разбросы серий из %4 случайны")
                       .arg(RatioText(ratio), FixedText(r, 2),
                            wider ? QStringLiteral("меньше") : QStringLiteral("больше"), RunsText(runs, TGoverned::Genitive));
    // Fewer degrees of freedom can explain a wider paired interval, not a narrower one, so the
    // clause is added for the wider case alone. With 10 runs the paired interval has 9 against
    // Welch's up to 18. A gap under 0.05 is left out, since at one decimal both numbers could read
    // the same.
    if (wider && welch.freedom - paired.freedom >= 0.05)
        text += QStringLiteral(", а степеней свободы у парного интервала меньше — %1 против %2")
                    .arg(NumberText(static_cast<std::int64_t>(std::round(paired.freedom))), FixedText(welch.freedom, 1));
    return text + u'.';
}

// Builds one paragraph: the means and their difference, the exact difference, Welch's interval,
// then, where a series on common random numbers was made, the paired interval and how the two
// widths compare. It stops early where there is no such series or its differences have no spread.
QString AverageReading(const TSeriesComparisonFigures &f, TAverage average)
{
    const TAverageDifference &d = DifferenceOf(f, average);
    const TSampleStatistics &first = Of(f.firstSeries, average), &second = Of(f.secondSeries, average);
    const TDifferenceInterval &w = d.independent;
    // Welch's width sets the decimals for the means, the difference and the ends, so that they
    // line up. Without a spread there is no width to go by, and 0 gives the least, 2 decimals.
    const int decimals = DecimalsFor(w.agrees ? 0 : w.Width());
    QStringList s;
    s << QStringLiteral("%1: среднее первой серии — %2, второй — %3; разность (вторая минус первая) — %4.")
             .arg(AverageName(average), Minutes(first.mean, decimals), Minutes(second.mean, decimals), Minutes(w.difference, decimals));
    s << (d.exact ? QStringLiteral("Точная разность математических ожиданий — %1.").arg(Minutes(*d.exact, std::max(decimals, 2)))
                  : QStringLiteral("Точной разности нет: хотя бы при одних границах математическое ожидание не вычисляется."));
    if (w.agrees)
        s << QStringLiteral("В обеих сериях все прогоны дали одно и то же значение, так что интервала Уэлча нет: разность средних "
                            "известна без разброса.");
    else
        s << QStringLiteral("95-процентный доверительный интервал разности по Уэлчу (серии независимы, %1): %2%3.")
                 .arg(FreedomText(w.freedom), IntervalEnds(w, decimals), CoversText(w, d.exact));
    if (!d.common)
        return s.join(u' ');
    const TDifferenceInterval &c = *d.common;
    const QString pairs = CountedText(f.runs, QStringLiteral("парная разность"), QStringLiteral("парные разности"),
                                      QStringLiteral("парных разностей"));
    // At equal bounds run k of the pair has the same seed and the same setting, so it repeats its
    // partner exactly and each difference is 0. That needs words of its own: it says nothing about
    // the settings, unlike equal differences at different bounds.
    const bool sameBounds = f.first.maxService == f.second.maxService && f.first.maxInterval == f.second.maxInterval;
    if (c.agrees) {
        s << (sameBounds
                  ? QStringLiteral("С общими случайными числами все %1 равны 0: при одних и тех же границах второй прогон повторяет "
                                   "первый, так что парного интервала нет, а вся разница интервала Уэлча — от разных случайных чисел.")
                        .arg(pairs)
                  : QStringLiteral("С общими случайными числами все %1 равны %2, так что парного интервала нет: разность "
                                   "прогонов на одних и тех же случайных числах не колеблется.")
                        .arg(pairs, Minutes(c.difference, decimals)));
        return s.join(u' ');
    }
    // A paired interval is often much narrower than Welch's and then needs more decimals: with
    // widths of 0.37 and 0.037 the first part shows 2 and this one 3. The larger count is taken,
    // so the paired figures are not shown more coarsely than those above.
    const int commonDecimals = std::max(decimals, DecimalsFor(c.Width()));
    s << QStringLiteral("С общими случайными числами (%1, %2): средняя разность — %3, интервал %4%5.")
             .arg(pairs, FreedomText(c.freedom), Minutes(c.difference, commonDecimals), IntervalEnds(c, commonDecimals),
                  CoversText(c, d.exact));
    const std::optional<double> ratio = d.WidthRatio();
    QString correlation = CorrelationText(d.correlation);
    // Two points lie on a line whatever they are, so their correlation is 1 or −1 by arithmetic
    // alone. The usual explanation would read a meaning into it, so it is replaced by one that
    // says so.
    if (d.correlation && f.runs == 2)
        correlation = QStringLiteral("корреляция парных средних — %1, но при двух парах она всегда равна 1 или −1 и ничего не говорит.")
                          .arg(FixedText(*d.correlation, 2));
    // Needs more than two runs for the same reason: at two the correlation is at its extreme by
    // necessity, and any width could seem to go against it.
    if (ratio && d.correlation && f.runs > 2 && WidthsGoAgainst(*ratio, *d.correlation))
        s << AgainstCorrelationText(*ratio, *d.correlation, w, c, f.runs);
    else
        s << (ratio ? RatioText(*ratio) + QStringLiteral("; ") + correlation : correlation.replace(0, 1, QStringLiteral("К")));
    return s.join(u' ');
}

} // namespace

// The first text begins with a semicolon because it continues a reason given before it. Each %1
// takes a seed.
const TJobTexts SettingsJobTexts{
    QStringLiteral("; сравнение двух настроек не проведено."),
    QStringLiteral("Сравнение двух настроек отменено"),
    QStringLiteral("зерно первой серии сравнения: %1"),
    QStringLiteral("идёт сравнение двух настроек с зерном %1"),
    QStringLiteral("Этот текст и графики ниже"),
};

// Unsigned arithmetic wraps round, so each seed has a second one different from it: 7 gives 8, and
// 4294967295 gives 0.
std::uint32_t SecondSeed(std::uint32_t seed)
{
    return seed + 1u;
}

// Three paragraphs parted by empty lines: how the series were made, then the queue and the idle
// time, each read by AverageReading.
QString SettingsReading(const TSeriesComparisonFigures &f)
{
    QStringList s;
    s << QStringLiteral("Первая серия — при %1 на зерне %2, вторая — при %3 на зерне %4; по %5 в каждой.")
             .arg(SettingText(f.first), QString::number(f.first.seed), SettingText(f.second), QString::number(f.second.seed),
                  RunsText(f.runs, TGoverned::Distributive));
    if (f.commonNumbers)
        s << QStringLiteral("С общими случайными числами сделана ещё одна серия при %1: её прогон k идёт на том же зерне, что прогон k "
                            "первой серии, и вытягивает те же случайные числа.")
                 .arg(SettingText(f.second));
    // Two runs leave the paired interval one degree of freedom, where the 95 % factor of Student's
    // distribution is about 12.7 against 1.96 for very many runs.
    if (f.runs < 3)
        s << QStringLiteral("При %1 в серии разброс оценён грубо, и интервалы очень широки.").arg(RunsText(f.runs, TGoverned::Prepositional));
    QStringList text{s.join(u' ')};
    for (TAverage average : {TAverage::Queue, TAverage::Idle})
        text << AverageReading(f, average);
    return text.join(QStringLiteral("\n\n"));
}

namespace {

// An interval's cells: its ends, empty where it has no spread.
QStringList IntervalCells(const TDifferenceInterval &interval)
{
    // Two empty cells rather than none, so that the cells after them stay under their headings.
    return interval.agrees ? QStringList{QString(), QString()} : QStringList{TableNumber(interval.low), TableNumber(interval.high)};
}

} // namespace

QString SettingsCaption(const TSeriesComparisonFigures &f)
{
    return QStringLiteral("Сравнение двух настроек: первая серия при %1 на зерне %2, вторая при %3 на зерне %4; по %5 в каждой%6.")
        .arg(SettingText(f.first), QString::number(f.first.seed), SettingText(f.second), QString::number(f.second.seed),
             RunsText(f.runs, TGoverned::Distributive),
             f.commonNumbers ? QStringLiteral("; с общими случайными числами (третья серия при %1 на зерне первой)")
                                   .arg(SettingText(f.second))
                             : QString());
}

// Two tab-separated tables in one text, under a caption and parted by an empty line: the averages,
// then the customers. Each row of the first must have the 13 cells of its heading, so a figure
// that is not there leaves an empty cell and does not shift the rest.
QString SettingsTable(const TSeriesComparisonFigures &f)
{
    QStringList lines;
    lines << SettingsCaption(f);
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Первая серия: среднее, мин"),
                         QStringLiteral("Вторая серия: среднее, мин"), QStringLiteral("Разность (вторая минус первая), мин"),
                         QStringLiteral("Точная разность, мин"), QStringLiteral("Интервал Уэлча: от, мин"),
                         QStringLiteral("Интервал Уэлча: до, мин"), QStringLiteral("Степеней свободы Уэлча"),
                         QStringLiteral("Общие случайные числа: средняя разность, мин"), QStringLiteral("Парный интервал: от, мин"),
                         QStringLiteral("Парный интервал: до, мин"), QStringLiteral("Во сколько раз парный уже"),
                         QStringLiteral("Корреляция парных средних")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TAverageDifference &d = DifferenceOf(f, average);
        const TDifferenceInterval &w = d.independent;
        QStringList cells{AverageName(average), TableNumber(Of(f.firstSeries, average).mean),
                          TableNumber(Of(f.secondSeries, average).mean), TableNumber(w.difference),
                          d.exact ? TableNumber(*d.exact) : QString()};
        cells << IntervalCells(w) << (w.agrees ? QString() : TableNumber(w.freedom));
        // Three cells either way: the mean paired difference and the two ends of its interval.
        if (d.common)
            cells << TableNumber(d.common->difference) << IntervalCells(*d.common);
        else
            cells << QString() << QString() << QString();
        const std::optional<double> ratio = d.WidthRatio();
        cells << (ratio ? TableNumber(*ratio) : QString()) << (d.correlation ? TableNumber(*d.correlation) : QString());
        lines << cells.join(u'\t');
    }
    lines << QString();
    lines << QStringLiteral("Покупатель\tпервая серия: среднее время в очереди, мин\tпервая серия: математическое ожидание, мин\t"
                            "вторая серия: среднее время в очереди, мин\tвторая серия: математическое ожидание, мин");
    for (int n = 1; n <= CustomerCount; ++n) {
        QStringList cells{QString::number(n)};
        for (const TSeriesFigures *s : {&f.firstSeries, &f.secondSeries}) {
            // The customer's number is the index itself, with no shift by one, so `customerWait`
            // must hold at least CustomerCount + 1 elements; element 0 is not shown.
            const auto k = static_cast<std::size_t>(n);
            cells << TableNumber(s->customerWait[k].mean) << (s->exact ? TableNumber(s->exact->customerWait[k]) : QString());
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n');
}

// The order in which globals of different source files are initialised is not fixed, so an
// initialiser of a global elsewhere must not read these.
const QString LegendFirstSeries = QStringLiteral("первая серия");
const QString LegendSecondSeries = QStringLiteral("вторая серия");
const QString PairCustomerChartName = QStringLiteral("Время в очереди по покупателям при двух настройках");

namespace {

// The flag picks the setting and SeriesOf picks the series; callers pass the same flag to both,
// which keeps a legend's bounds and its figures together. The reference is into `f`.
const TComparedSetting &SettingOf(const TSeriesComparisonFigures &f, bool second)
{
    return second ? f.second : f.first;
}

const TSeriesFigures &SeriesOf(const TSeriesComparisonFigures &f, bool second)
{
    return second ? f.secondSeries : f.firstSeries;
}

} // namespace

// The average's name is put in small letters because it follows a colon here, while elsewhere it
// opens a sentence.
QString PairHistogramName(TAverage average)
{
    return QStringLiteral("Гистограммы двух серий: %1").arg(AverageName(average).toLower());
}

QString PairHistogramDescription(const TSeriesComparisonFigures &f, TAverage average)
{
    return QStringLiteral("%1 в прогоне: первая серия при %2 — среднее %3, вторая при %4 — среднее %5.")
        .arg(AverageName(average), SettingText(f.first), DecimalMinutesText(Of(f.firstSeries, average).mean), SettingText(f.second),
             DecimalMinutesText(Of(f.secondSeries, average).mean));
}

QString SeriesLegend(const TSeriesComparisonFigures &f, bool second)
{
    return QStringLiteral("%1, %2").arg(second ? LegendSecondSeries : LegendFirstSeries, SettingText(SettingOf(f, second)));
}

// Where there is no expectation the legend says so instead of being empty, so a missing line on
// the chart is explained.
QString ExactLegend(const TSeriesComparisonFigures &f, bool second, TAverage average)
{
    const std::optional<double> exact = Exact(SeriesOf(f, second), average);
    const QString at = SettingText(SettingOf(f, second));
    return exact ? QStringLiteral("%1 при %2: %3").arg(LegendExact, at, DecimalMinutesText(*exact))
                 : QStringLiteral("%1 при %2 не вычисляется").arg(LegendExact, at);
}

// Carries no value, unlike ExactLegend: each customer has an expectation of their own, and one
// number would not describe the line.
QString CustomerExactLegend(const TSeriesComparisonFigures &f, bool second)
{
    const QString at = SettingText(SettingOf(f, second));
    return SeriesOf(f, second).exact ? QStringLiteral("%1 при %2").arg(LegendExact, at)
                                     : QStringLiteral("%1 при %2 не вычисляется").arg(LegendExact, at);
}

// `bin` must be a valid index of the histogram's counts; it is not checked here.
QString PairBinText(const TSeriesComparisonFigures &f, bool second, TAverage average, std::size_t bin)
{
    const TSeriesFigures &s = SeriesOf(f, second);
    const THistogram &h = average == TAverage::Queue ? s.queueHistogram : s.idleHistogram;
    // The divisor is at least 1, so figures without runs do not divide by zero. 25 runs of 200 in
    // a bin give 12.5 %.
    const double share = 100.0 * static_cast<double>(h.counts[bin]) / static_cast<double>(std::max<std::int64_t>(f.runs, 1));
    // The upper end is used twice, the second time to say that it is not included: a value on the
    // edge of two bins belongs to the later one.
    return QStringLiteral("%1: от %2 до %3\u00A0мин, не включая %3, — %4 из %5 (%6\u00A0%)")
        .arg(second ? LegendSecondSeries : LegendFirstSeries, FixedText(h.BinStart(bin), h.Decimals()),
             FixedText(h.BinEnd(bin), h.Decimals()), RunsText(h.counts[bin]), NumberText(f.runs), DecimalText(share, 1));
}

// `customer` counts from 1 as in the table and indexes the waits directly. Both series are listed,
// the first one first, each with its own expectation or a note that there is none.
QString PairCustomerText(const TSeriesComparisonFigures &f, int customer)
{
    QStringList lines{QStringLiteral("Покупатель %1").arg(customer)};
    for (bool second : {false, true}) {
        const TSeriesFigures &s = SeriesOf(f, second);
        const auto n = static_cast<std::size_t>(customer);
        lines << QStringLiteral("%1: среднее %2, математическое ожидание %3")
                     .arg(second ? LegendSecondSeries : LegendFirstSeries, DecimalMinutesText(s.customerWait[n].mean),
                          s.exact ? DecimalMinutesText(s.exact->customerWait[n]) : QStringLiteral("не вычисляется"));
    }
    return lines.join(u'\n');
}

const TJobTexts SettingsCheckJobTexts{
    QStringLiteral("; проверка сравнения не проведена."),
    QStringLiteral("Проверка сравнения отменена"),
    QStringLiteral("зерно этой проверки сравнения: %1"),
    QStringLiteral("идёт проверка сравнения с зерном %1"),
    QStringLiteral("Таблица проверки и текст под ней"),
};

// Columns, tips and the cells of SettingsCheckCells are matched by position, seven of each, so a
// column added or moved here has to be added or moved in all three.
const QStringList SettingsCheckColumns = {
    QStringLiteral("Накрыл"),
    QStringLiteral("Доля"),
    QStringLiteral("95-процентный доверительный\nинтервал доли (Уилсона)"),
    QStringLiteral("Весь интервал\nниже"),
    QStringLiteral("Весь интервал\nвыше"),
    QStringLiteral("Все разности\nравны"),
    QStringLiteral("Точная\nразность"),
};

const QStringList SettingsCheckTips = {
    QStringLiteral("В скольких сравнениях 95-процентный интервал разности накрыл точную разность, из сравнений, где интервал "
                   "построен."),
    QStringLiteral("Доля таких сравнений среди сравнений с интервалом: для честного 95-процентного интервала около 95 %."),
    QStringLiteral("95-процентный доверительный интервал (Уилсона) для истинной доли накрывающих интервалов: проверка тоже "
                   "случайна."),
    QStringLiteral("В скольких сравнениях весь интервал лёг ниже точной разности."),
    QStringLiteral("В скольких сравнениях весь интервал лёг выше точной разности."),
    QStringLiteral("В скольких сравнениях разброса не было вовсе: интервал там не строится, и в долю эти сравнения не входят."),
    QStringLiteral("Разность математических ожиданий, вторые границы минус первые, вычисленная моделью точно."),
};

// The order is a contract with TSettingsCheckJob::Finish, which fills the rows by number: for each
// average Welch's interval, then the paired one.
QStringList SettingsCheckRows()
{
    QStringList rows;
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        rows << QStringLiteral("%1, интервал Уэлча").arg(AverageName(average));
        rows << QStringLiteral("%1, парный интервал").arg(AverageName(average));
    }
    return rows;
}

QStringList SettingsCheckCells(const TCoverage &c, double exact)
{
    QStringList cells = CheckCells(c, exact);
    // The last cell is the exact difference. It is written again through Minutes, with the four
    // decimals the reading uses and no sign on a value that rounds to zero. The list must not be
    // empty.
    cells.last() = Minutes(exact, 4);
    return cells;
}

namespace {

// How an interval's share stands against the promised 95 %.
QString Verdict(const QString &name, const TCoverage &c)
{
    // With no interval built there is no share to judge, so this comes before the share and its
    // range are asked for.
    if (c.Checked() == 0)
        return QStringLiteral("%1 не построен ни в одном сравнении.").arg(name);
    const QString share = QStringLiteral("%1 накрыл точную разность в %2 из %3 — %4 (доверительный интервал доли %5)")
                              .arg(name, NumberText(c.covered), NumberText(c.Checked()), PercentText(c.Share()), ShareRangeText(c));
    // The range of the share decides, not the share itself, since the check is subject to chance
    // too. By Wilson's formula 930 of 1000 gives about 91.3 to 94.4 %, wholly below 95 %, so the
    // interval falls short; 940 of 1000 gives about 92.4 to 95.3 %, which still agrees with the
    // promise.
    if (c.ShareHigh() < 0.95)
        return share + QStringLiteral(": меньше обещанных 95\u00A0%, и весь доверительный интервал доли ниже 95\u00A0%.");
    if (c.ShareLow() > 0.95)
        return share + QStringLiteral(": больше 95\u00A0%, интервал здесь с запасом.");
    return share + QStringLiteral(": это согласуется с обещанными 95\u00A0%.");
}

QString CheckAverageReading(const TComparisonCheckFigures &f, TAverage average)
{
    const TDifferenceCoverage &d = average == TAverage::Queue ? f.queue : f.idle;
    const double exact = average == TAverage::Queue ? f.exactQueue : f.exactIdle;
    QStringList s;
    s << QStringLiteral("%1 (точная разность %2).").arg(AverageName(average), Minutes(exact, 4));
    s << Verdict(QStringLiteral("Интервал Уэлча"), d.independent);
    s << Verdict(QStringLiteral("Парный интервал"), d.common);
    // The names are in the genitive here, so those passed to Verdict cannot be used again.
    // Pointers avoid copying the coverages.
    for (const auto &[name, c] : {std::pair{QStringLiteral("интервала Уэлча"), &d.independent},
                                  std::pair{QStringLiteral("парного интервала"), &d.common}}) {
        // Says why the counts above may not add up to the number of comparisons: of 1000 with 3
        // lacking any spread, the share is taken from 997.
        if (c->agreed > 0)
            s << QStringLiteral("Ещё в %1 %2 нет: разброса не было, и в долю такие сравнения не входят.")
                     .arg(CountedText(c->agreed, QStringLiteral("сравнении"), QStringLiteral("сравнениях"), QStringLiteral("сравнениях")),
                          name);
    }
    return s.join(u' ');
}

} // namespace

QString SettingsCheckReading(const TComparisonCheckFigures &f)
{
    // No series counted stands for a check that had no exact difference to work with; the shares
    // and the exact values would mean nothing, so the reading ends here.
    if (f.queue.independent.series == 0)
        return QStringLiteral("Хотя бы при одних границах математическое ожидание не вычисляется: проверять интервалы разности не с "
                              "чем.");
    // The zeros fill the seed, which SettingText does not show. No single seed would be right, as
    // the comparisons take their own from the check's.
    const TComparedSetting first{f.firstService, f.firstInterval, 0}, second{f.secondService, f.secondInterval, 0};
    QStringList text;
    text << QStringLiteral("%1 по %2 в каждой серии: в каждом — серия при %3 и серия при %4 на своих зёрнах из зерна проверки %5, "
                           "и ещё одна при %4 на зерне первой, для парного интервала.")
                .arg(CountedText(f.queue.independent.series, QStringLiteral("сравнение"), QStringLiteral("сравнения"),
                                 QStringLiteral("сравнений")),
                     RunsText(f.runsPerSeries, TGoverned::Distributive), SettingText(first), SettingText(second),
                     QString::number(f.seed));
    for (TAverage average : {TAverage::Queue, TAverage::Idle})
        text << CheckAverageReading(f, average);
    return text.join(QStringLiteral("\n\n"));
}

const QString DependenceCommonNote =
    QStringLiteral("Прогон k каждой точки — на одном и том же зерне: точки вытягивают одни и те же случайные числа, и кривая "
                   "средних идёт плавно, а не скачет от точки к точке из-за шума каждой.");

// Shared random numbers push neighbouring points the same way, so a smooth curve is no proof of
// accuracy: the whole stretch may lie too high or too low together.
const QString DependenceCommonReading =
    QStringLiteral("Точки построены на общих случайных числах: прогон k каждой точки идёт на одном и том же зерне, поэтому кривая "
                   "средних идёт плавно, но интервалы соседних точек ошибаются заодно.");

// Used both in the table's caption and in the mark put before previous figures, so that the two
// name a check in the same words.
QString ComparisonRunsText(std::int64_t comparisons, std::int64_t runsPerSeries)
{
    return QStringLiteral("%1 по %2 в каждой серии")
        .arg(CountedText(comparisons, QStringLiteral("сравнение"), QStringLiteral("сравнения"), QStringLiteral("сравнений")),
             RunsText(runsPerSeries, TGoverned::Distributive));
}

QString SettingsCheckCaption(const TComparisonCheckFigures &f)
{
    const TComparedSetting first{f.firstService, f.firstInterval, 0}, second{f.secondService, f.secondInterval, 0};
    return QStringLiteral("Проверка сравнения: %1; первые границы %2, вторые — %3; зерно проверки %4.")
        .arg(ComparisonRunsText(f.queue.independent.series, f.runsPerSeries), SettingText(first), SettingText(second),
             QString::number(f.seed));
}

// The text for the clipboard and the report. It has one row for each pair of average and interval,
// four in all, with the caption first so that pasted figures keep their bounds and seed.
QString SettingsCheckTable(const TComparisonCheckFigures &f)
{
    QStringList lines;
    lines << SettingsCheckCaption(f);
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Интервал"), QStringLiteral("Сравнений"),
                         QStringLiteral("Все разности равны, интервала нет"), QStringLiteral("Сравнений с интервалом"),
                         QStringLiteral("Прогонов в серии"), QStringLiteral("Точная разность, мин"), QStringLiteral("Накрыл"),
                         QStringLiteral("Доля"), QStringLiteral("Доверительный интервал доли (Уилсона): от"),
                         QStringLiteral("Доверительный интервал доли (Уилсона): до"), QStringLiteral("Ниже"), QStringLiteral("Выше")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TDifferenceCoverage &d = average == TAverage::Queue ? f.queue : f.idle;
        const double exact = average == TAverage::Queue ? f.exactQueue : f.exactIdle;
        for (const auto &[name, c] : {std::pair{QStringLiteral("Уэлча"), &d.independent}, std::pair{QStringLiteral("парный"), &d.common}}) {
            // Two cells are named here, and CoverageTableCells has to supply the other 11 of the
            // 13 headings, in their order.
            lines << (QStringList{AverageName(average), name} + CoverageTableCells(*c, f.runsPerSeries, exact)).join(u'\t');
        }
    }
    return lines.join(u'\n');
}

QString SettingsCheckHeading(const QString &tab)
{
    return QStringLiteral("%1: проверка интервалов разности").arg(tab);
}
