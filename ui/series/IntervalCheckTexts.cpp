// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntervalCheckTexts.h"

#include "Explanation.h"
#include "IntervalCheck.h"
#include "NumberText.h"
#include "SeriesTexts.h"

#include <QStringList>

namespace {

// Turns the finished figures of an interval check into Russian text: a reading, a chart's name and
// description, a hover text, a caption and a tab-separated table. The functions keep no state
// between calls; a TAverage picks the queue or the idle half of the figures through the small
// selectors, and the reading and the table go over both halves in that order. Whether an interval
// holds the expectation is decided by one shared test, so the chart's description, the hover text
// and the table agree. The noun forms here let a count of series stand in the case its sentence
// asks for.
const TNounForms Series{QStringLiteral("серия"), QStringLiteral("серии"), QStringLiteral("серий"),
                        QStringLiteral("серии"), QStringLiteral("серии"), QStringLiteral("сериях")};

// The promised share.
constexpr double Promised = 0.95;

// The reference points into `f`, so the figures must outlive its use; the callers here hold it for
// one pass of a loop.
const TCoverage &CoverageOf(const TIntervalCheckFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.queue : f.idle;
}

double ExactOf(const TIntervalCheckFigures &f, TAverage average)
{
    return average == TAverage::Queue ? f.exact.avgQueue : f.exact.avgIdle;
}

QString Genitive(TAverage average)
{
    return average == TAverage::Queue ? QStringLiteral("времени в очереди") : QStringLiteral("простоя продавца");
}

// Both ends belong to the interval: an expectation of 5 is covered by an interval from 5 to 7. The
// verdicts below and above in the other functions rest on this, since they take a strict
// comparison as a miss.
bool CoversExact(const TCheckedInterval &c, double exact)
{
    return exact >= c.low && exact <= c.high;
}

} // namespace

const QString NoCheckYet = QStringLiteral("Проверки ещё не было.");
const QString CheckAxisTitle = QStringLiteral("серия");
const QString LegendCovers = QStringLiteral("интервал накрывает математическое ожидание");
const QString LegendMisses = QStringLiteral("интервал промахивается");

// Takes a share from 0 to 1, not a percentage: 0.9056 gives "90,6" and the sign. The no-break
// space keeps the number and its sign on one line when the text wraps.
QString PercentText(double share)
{
    return DecimalText(100 * share, 1) + QStringLiteral("\u00A0%");
}

QString CheckReading(const TIntervalCheckFigures &f)
{
    // Zero series means that there was no expectation to check against. Returning here keeps the
    // sentences below from asking for a share, and its range, of nothing.
    if (f.queue.series == 0)
        return QStringLiteral("Математическое ожидание при таких границах не вычисляется: проверять интервал не с чем.");
    QStringList sentences;
    sentences << QStringLiteral("%1 по %2, каждая на своём зерне из зерна проверки %3; в каждой — 95-процентный доверительный интервал среднего, как на вкладке «Повторения».")
                     .arg(CountedText(f.queue.series, Series.nominative, Series.genitiveSingular, Series.genitivePlural),
                          RunsText(f.runsPerSeries, TGoverned::Distributive), QString::number(f.seed));
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TCoverage &c = CoverageOf(f, average);
        // One call of arg() fills the seven places in a single pass, so the percent sign that
        // PercentText brings in is not read as a place marker, as it could be in a chain of calls.
        QString text = QStringLiteral("Интервал %1 накрыл математическое ожидание, %2, в %3 из %4 — %5 (95-процентный диапазон этой доли: от %6 до %7).")
                           .arg(Genitive(average), DecimalMinutesText(ExactOf(f, average)),
                                CountedText(c.covered, Series, TGoverned::Prepositional), NumberText(c.series),
                                PercentText(c.Share()), DecimalText(100 * c.ShareLow(), 1), PercentText(c.ShareHigh()));
        if (c.below + c.above > 0)
            text += QStringLiteral(" Промахи: весь интервал ниже ожидания — в %1, выше — в %2.")
                        .arg(CountedText(c.below, Series, TGoverned::Prepositional), NumberText(c.above));
        // The verdict compares the whole range of the share with 0.95, not the share itself. A
        // range from 0.886 to 0.923 lies under it and reads as less, one from 0.96 to 0.98 as
        // more, and one from 0.94 to 0.97 holds it and so agrees. A range that ends exactly at
        // 0.95 agrees too.
        if (c.ShareHigh() < Promised)
            text += QStringLiteral(" Это заметно меньше обещанных 95\u00A0%.");
        else if (c.ShareLow() > Promised)
            text += QStringLiteral(" Это больше 95\u00A0%: интервал здесь с запасом.");
        else
            text += QStringLiteral(" Это согласуется с обещанными 95\u00A0%.");
        sentences << text;
    }
    // One average that falls short is enough for the explanation by skewness; the general remark
    // about one series in twenty is left for when neither does.
    if (f.queue.ShareHigh() < Promised || f.idle.ShareHigh() < Promised)
        sentences << QStringLiteral("Интервал по t точен для величины с нормальным распределением. Среднее прогона скошено вправо: в небольшой серии "
                                    "его среднее и разброс чаще оказываются малы вместе, интервал выходит узким и ложится ниже ожидания. С ростом "
                                    "числа прогонов в серии доля приближается к 95\u00A0%: попробуйте 30 и 200.");
    else
        sentences << QStringLiteral("95\u00A0% — это доля серий, чей интервал накрывает ожидание; в одной серии из двадцати он промахивается, и "
                                    "какой из них досталась ваша серия, по ней самой не узнать.");
    return sentences.join(u' ');
}

QString IntervalChartName(TAverage average)
{
    return QStringLiteral("Первые интервалы проверки: %1").arg(AverageName(average).toLower());
}

QString IntervalChartDescription(TAverage average, const std::vector<TCheckedInterval> &intervals, double exact)
{
    if (intervals.empty())
        return NoCheckYet;
    std::int64_t covered = 0, below = 0;
    for (const TCheckedInterval &c : intervals) {
        // The test's bool adds as 0 or 1. With 100 intervals, 91 covering and 7 ending under the
        // expectation, the text names 9 misses, 7 of them below; the other 2 lie above.
        covered += CoversExact(c, exact);
        below += c.high < exact;
    }
    const auto shown = static_cast<std::int64_t>(intervals.size());
    return QStringLiteral("Первые %1: интервал %2 накрывает математическое ожидание, %3, в %4 из %5; промахиваются %6, из них ниже ожидания — %7.")
        .arg(CountedText(shown, Series.nominative, Series.genitiveSingular, Series.genitivePlural), Genitive(average),
             DecimalMinutesText(exact), CountedText(covered, Series, TGoverned::Prepositional), NumberText(shown),
             NumberText(shown - covered), NumberText(below));
}

QString CheckedIntervalText(TAverage average, std::size_t index, const TCheckedInterval &c, double exact)
{
    TSampleStatistics s;
    s.count = 2;
    s.mean = c.mean;
    s.low = c.low;
    s.high = c.high;
    s.lowCut = c.lowCut;
    s.deviation = c.high > c.low || c.lowCut ? 1 : 0;  // only whether the runs agreed matters here
    // The order matters: once covering is ruled out, an upper end under the expectation means
    // below, and what remains is above.
    const QString verdict = CoversExact(c, exact) ? QStringLiteral("накрывает математическое ожидание %1").arg(DecimalMinutesText(exact))
                            : c.high < exact      ? QStringLiteral("ниже математического ожидания %1").arg(DecimalMinutesText(exact))
                                                  : QStringLiteral("выше математического ожидания %1").arg(DecimalMinutesText(exact));
    return QStringLiteral("Серия %1 (зерно %2): %3 %4, интервал %5 — %6")
        .arg(NumberText(static_cast<std::int64_t>(index) + 1), QString::number(c.seed), AverageName(average).toLower(),
             DecimalMinutesText(c.mean), IntervalText(s), verdict);
}

QString CheckCaption(const TIntervalCheckFigures &f)
{
    return QStringLiteral("Проверка интервала: %1 по %2, %3; зерно проверки %4.")
        .arg(CountedText(f.queue.series, Series.nominative, Series.genitiveSingular, Series.genitivePlural),
             RunsText(f.runsPerSeries, TGoverned::Distributive), BoundsText(f.maxService, f.maxInterval), QString::number(f.seed));
}

QString CheckTable(const TIntervalCheckFigures &f)
{
    QStringList lines;
    lines << CheckCaption(f);
    // Ten columns, in the order in which the loop below lists its values; a column added here
    // needs its value at the same place there. The shares go out as fractions, 0.906 as "0,9060",
    // unlike the percentages of the reading.
    lines << QStringList{QStringLiteral("Величина"), QStringLiteral("Серий"), QStringLiteral("Прогонов в серии"),
                         QStringLiteral("Математическое ожидание, мин"), QStringLiteral("Накрыл"), QStringLiteral("Доля"),
                         QStringLiteral("Доля: от"), QStringLiteral("Доля: до"), QStringLiteral("Ниже"), QStringLiteral("Выше")}
                 .join(u'\t');
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const TCoverage &c = CoverageOf(f, average);
        lines << QStringList{AverageName(average), QString::number(c.series), QString::number(f.runsPerSeries),
                             TableNumber(ExactOf(f, average)), QString::number(c.covered), TableNumber(c.Share()),
                             TableNumber(c.ShareLow()), TableNumber(c.ShareHigh()), QString::number(c.below), QString::number(c.above)}
                     .join(u'\t');
    }
    for (TAverage average : {TAverage::Queue, TAverage::Idle}) {
        const std::vector<TCheckedInterval> &kept = average == TAverage::Queue ? f.queueIntervals : f.idleIntervals;
        lines << QString();
        lines << QStringLiteral("%1: серия\tзерно\tсреднее, мин\tот, мин\tдо, мин\tнакрывает").arg(AverageName(average));
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const TCheckedInterval &c = kept[i];
            // The chained calls fill the lowest numbers left: the series' number takes %1, the
            // seed %2, and the last call the four places from %3 to %6.
            lines << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                         .arg(i + 1)
                         .arg(c.seed)
                         .arg(TableNumber(c.mean), TableNumber(c.low), TableNumber(c.high),
                              CoversExact(c, ExactOf(f, average)) ? QStringLiteral("да") : QStringLiteral("нет"));
        }
    }
    return lines.join(u'\n') + u'\n';
}
