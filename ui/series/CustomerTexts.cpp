// SPDX-License-Identifier: GPL-3.0-or-later
#include "CustomerTexts.h"

#include "Explanation.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "Series.h"
#include "SeriesTexts.h"

#include <QStringList>

#include <cmath>

namespace {

// How customer 73's wait is measured: it starts its service, but never ends it.
const QString LastCustomer = QStringLiteral("у 73-го — начало его обслуживания минус приход: обслуживание он не заканчивает, "
                                            "и в средние главного окна не входит");

// The exact wait of customer n, from 1 to 73. It reads f.exact without a check, so a caller must
// first make sure that it is set, as each one here does.
double ExactWait(const TSeriesFigures &f, int n)
{
    return f.exact->customerWait[static_cast<std::size_t>(n)];
}

// The wait has levelled off where the last ten customers' expected waits differ by less
// than this share.
constexpr double LevelShare = 0.01;
// The customers the ρ = 1 sentence compares: a quarter of 72 and 72, whose waits differ
// about twofold when the wait grows as √n.
constexpr int QuarterCustomer = 18;

} // namespace

const QString CustomerChartName = QStringLiteral("Время в очереди по покупателям");
const QString NoSeriesForCustomers = QStringLiteral("Серии ещё не было.");
const QString CustomerAxisTitle = QStringLiteral("покупатель");
const QString CustomerWaitAxisTitle = QStringLiteral("время в очереди, мин");
const QString LegendCustomerMean = QStringLiteral("среднее серии");

// Joins an opening sentence, the same for every series, with one chosen by the load: below 1,
// exactly 1 or above 1. The exact waits at a few customers supply the numbers.
QString CustomerReading(const TSeriesFigures &f)
{
    QStringList sentences;
    sentences << QStringLiteral("Среднее время в очереди главного окна — среднее по покупателям с 1-го по 72-й магазина, который "
                                "открывается пустым: первый покупатель не ждёт вовсе. Здесь — каждый покупатель отдельно, по %1 "
                                "серии (%2).")
                     .arg(RunsText(f.queue.count, TGoverned::Distributive), LastCustomer);
    // Everything after this branch reads f.exact, so the return has to stay ahead of it.
    if (!f.exact) {
        sentences << QStringLiteral("Математическое ожидание при таких границах не вычисляется.");
        return sentences.join(u' ');
    }
    // The load is compared through these whole numbers, not through the rounded text or a
    // quotient: s = g is exactly ρ = 1, with no tolerance needed.
    const std::int32_t s = LongestDraw(f.maxService), g = LongestDraw(f.maxInterval);
    const QString load = DecimalText(Load(f.maxService, f.maxInterval));
    // Customers 73 and 63: their difference is the growth over ten customers.
    const double last = ExactWait(f, CustomerCount), earlier = ExactWait(f, CustomerCount - 10);
    if (s < g) {
        // With 20 min at customer 73 the limit is 0.2 min: 19.9 at customer 63 counts as level,
        // 19.5 as still growing. Multiplying instead of dividing lets a wait of 0 pass as level.
        if (last - earlier <= LevelShare * last)
            sentences << QStringLiteral("При ρ = %1 < 1 ожидание выходит на постоянный уровень: у последних покупателей около %2. "
                                        "Среднее главного окна, %3, ниже: в него входят и первые, почти не ждущие покупатели.")
                             .arg(load, DecimalMinutesText(last), DecimalMinutesText(f.exact->avgQueue));
        else
            sentences << QStringLiteral("При ρ = %1 < 1 ожидание со временем выходит на постоянный уровень, но к 73-му покупателю ещё "
                                        "растёт: %2 у 63-го, %3 у 73-го. Среднее главного окна, %4, — ещё не установившееся значение.")
                             .arg(load, DecimalMinutesText(earlier), DecimalMinutesText(last), DecimalMinutesText(f.exact->avgQueue));
    } else if (s == g) {
        // Customers 18 and 72 are compared, not 73, because the sentence speaks of a number four
        // times as large. The 72 is written into the text, while 18 is filled in from its
        // constant, so a change to AveragedCount must be made in the wording as well.
        sentences << QStringLiteral("При ρ = 1 установившегося значения нет: ожидание растёт без конца, примерно как √n, — %1 у %2-го "
                                    "покупателя, %3 у 72-го, при вчетверо большем номере примерно вдвое больше.")
                         .arg(DecimalMinutesText(ExactWait(f, QuarterCustomer)), NumberText(QuarterCustomer),
                              DecimalMinutesText(ExactWait(f, AveragedCount)));
    } else {
        // The growth per customer averaged over the last ten: 50 min at customer 63 and 60 at
        // customer 73 give 1 min.
        const double perCustomer = (last - earlier) / 10;
        // The sentence sets the measured growth beside its estimate: s = 12 and g = 9 give 1.5
        // min. The cast to double keeps that half, which whole-number division would drop.
        sentences << QStringLiteral("При ρ = %1 > 1 продавец не успевает, и установившегося значения нет: каждый следующий покупатель "
                                    "ждёт в среднем на %2 дольше — почти на разность средних обслуживания и промежутка, "
                                    "(%3 − %4) / 2 = %5.")
                         .arg(load, DecimalMinutesText(perCustomer), NumberText(s), NumberText(g),
                              DecimalMinutesText((static_cast<double>(s) - g) / 2));
    }
    return sentences.join(u' ');
}

// The customer must be from 1 to 73, as the number is used as an index; the chart's hover text
// asks only after ruling out 0.
QString CustomerText(const TSeriesFigures &f, int n)
{
    const TSampleStatistics &s = f.customerWait[static_cast<std::size_t>(n)];
    QString text = QStringLiteral("Покупатель %1: в очереди в среднем %2, 95-процентный доверительный интервал %3")
                       .arg(NumberText(n), DecimalMinutesText(s.mean), IntervalText(s));
    // Both endings close the sentence with a full stop, so the remark on customer 73 can follow as
    // a sentence of its own.
    text += f.exact ? QStringLiteral("; математическое ожидание %1.").arg(DecimalMinutesText(ExactWait(f, n)))
                    : QStringLiteral("; математическое ожидание не вычисляется.");
    if (n == CustomerCount)
        text += QStringLiteral(" Его время — начало обслуживания минус приход: обслуживание он не заканчивает.");
    return text;
}

QString CustomerCaption(const TSeriesFigures &f)
{
    // The seed is written in plain digits, without grouping.
    return QStringLiteral("Время в очереди по покупателям, серия из %1: %2; зерно серии %3.")
        .arg(RunsText(f.queue.count, TGoverned::Genitive), BoundsText(f.maxService, f.maxInterval), QString::number(f.seed));
}

// Tab-separated text: the caption, a row of headings and one row per customer, 75 lines for 73
// customers. The headings and the cells below are separate lists, so a column added, removed or
// moved in one must be changed in the other.
QString CustomerTable(const TSeriesFigures &f)
{
    QStringList lines;
    lines << CustomerCaption(f);
    lines << QStringList{QStringLiteral("Покупатель"), QStringLiteral("Прогонов"), QStringLiteral("Время в очереди: среднее, мин"),
                         QStringLiteral("95-процентный доверительный интервал: от, мин"),
                         QStringLiteral("95-процентный доверительный интервал: до, мин"), QStringLiteral("Математическое ожидание, мин")}
                 .join(u'\t');
    for (int n = 1; n <= CustomerCount; ++n) {
        const TSampleStatistics &s = f.customerWait[static_cast<std::size_t>(n)];
        // A figure that is left out becomes an empty cell, not a missing one: its tab stays, so
        // the expectation keeps to the sixth column even where both bounds are blank.
        lines << QStringList{QString::number(n), QString::number(s.count), TableNumber(s.mean),
                             s.Agrees() ? QString() : TableNumber(s.low), s.Agrees() ? QString() : TableNumber(s.high),
                             f.exact ? TableNumber(ExactWait(f, n)) : QString()}
                     .join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}
