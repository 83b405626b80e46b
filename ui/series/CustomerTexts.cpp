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
const QString LastCustomer = QStringLiteral("у 73-го — начало его обслуживания минус приход: обслуживание он не заканчивает, и его "
                                            "время в очереди в среднее главного окна не входит, а простой продавца перед ним в "
                                            "средний простой входит");

// Dereferences the exact figures without a test, so each caller must first know that they exist.
// The customer's number is the index, with element 0 unused.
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
// Above ρ = 1 the wait grows by (s − g) / 2 a customer once the spread no longer counts:
// "nearly" that where the slope from customer 63 to 73 is within this share of it.
constexpr double NearlyShare = 0.03;
// Customer 63. The sentences name the 63rd customer in words and the slope is divided by a literal
// 10, so this constant can't change without them.
constexpr int SlopeFrom = CustomerCount - 10;

} // namespace

const QString CustomerChartName = QStringLiteral("Время в очереди по покупателям");
const QString CustomerFiguresPlace = QStringLiteral("Этот текст и график ниже");
const QString NoSeriesForCustomers = QStringLiteral("Серии ещё не было.");
const QString CustomerAxisTitle = QStringLiteral("покупатель");
const QString CustomerWaitAxisTitle = QStringLiteral("время в очереди, мин");
const QString LegendCustomerMean = QStringLiteral("среднее серии");

// Joins an opening sentence, the same for any bounds, with one chosen by comparing the longest
// service s with the longest gap g: nobody waits at s = 1, the wait levels off at s < g, grows
// about as √n at s = g, and steadily at s > g. Without exact figures it says so instead and stops.
QString CustomerReading(const TSeriesFigures &f)
{
    QStringList sentences;
    sentences << QStringLiteral("Среднее время в очереди в главном окне — среднее по покупателям с 1-го по 72-й; магазин открывается "
                                "пустым, и первый покупатель не ждёт вовсе. Здесь — каждый покупатель с номером n от 1 до 73 "
                                "отдельно, в среднем за %1 серии (%2).")
                     .arg(RunsText(f.queue.count), LastCustomer);
    // This return also guards everything below, where ExactWait and avgQueue need the exact
    // figures.
    if (!f.exact) {
        sentences << QStringLiteral("Математическое ожидание при таких границах не вычисляется.");
        return sentences.join(u' ');
    }
    // The case is chosen on these whole numbers, not on the load, so that ρ = 1 is an exact
    // comparison and no rounding can tip it. The load is (s + 1) / (g + 1): s = 4 and g = 5 give 5
    // / 6, below 1 just as s < g.
    const std::int32_t s = LongestDraw(f.maxService), g = LongestDraw(f.maxInterval);
    const QString load = LoadNumber(Load(f.maxService, f.maxInterval));
    const double last = ExactWait(f, CustomerCount), earlier = ExactWait(f, SlopeFrom);
    // Tested first because s = g = 1 would otherwise reach the ρ = 1 branch, where every wait is 0
    // and the ratio of two waits would be 0 / 0.
    if (s == 1) {
        // Every service takes 1 minute and every gap at least 1: nobody ever waits.
        sentences << QStringLiteral("Обслуживание всегда длится 1\u00A0мин, а следующий покупатель приходит не раньше чем через 1\u00A0мин: "
                                    "никто не ждёт, время в очереди каждого покупателя — 0\u00A0мин.");
    } else if (s < g) {
        // The two are compared below as texts, so the words for "the same to the hundredth" appear
        // exactly when the reader sees two equal numbers, whatever their further digits.
        const QString level = DecimalMinutesText(last), average = DecimalMinutesText(f.exact->avgQueue);
        // With 5.00 at customer 73 the limit is 0.05: 4.96 at customer 63 counts as level, 4.90 as
        // still growing.
        if (last - earlier <= LevelShare * last)
            sentences << QStringLiteral("При ρ = %1 < 1 время в очереди выходит на постоянный уровень: у последних покупателей около %2. "
                                        "Математическое ожидание среднего главного окна (до того, как окно отбросит дробную часть), %3, %4")
                             .arg(load, level, average,
                                  level == average ? QStringLiteral("с точностью до сотых то же: первые, почти не ждущие покупатели его "
                                                                    "почти не меняют.")
                                                   : QStringLiteral("ниже: в него входят и первые, почти не ждущие покупатели."));
        else
            sentences << QStringLiteral("При ρ = %1 < 1 время в очереди со временем выходит на постоянный уровень, но к 73-му покупателю ещё "
                                        "растёт: %2 у 63-го, %3 у 73-го. Математическое ожидание среднего главного окна, %4, — ещё не "
                                        "установившееся значение.")
                             .arg(load, DecimalMinutesText(earlier), level, average);
    } else if (s == g) {
        // 72 is four times 18, so pure √n growth would make the ratio 2; the sentence prints the
        // ratio found, not that 2. Here s is at least 2, so the wait of customer 18 is above 0 and
        // can be divided by.
        const double quarter = ExactWait(f, QuarterCustomer), whole = ExactWait(f, AveragedCount);
        sentences << QStringLiteral("При ρ = 1 (s = g = %1) продавец в среднем успевает, но установившегося значения нет: из-за разброса "
                                    "время в очереди растёт без конца, примерно как √n, где n — номер покупателя: %2 у %3-го, %4 у 72-го "
                                    "— при вчетверо большем номере в %5 раза больше.")
                         .arg(NumberText(s), DecimalMinutesText(quarter), NumberText(QuarterCustomer), DecimalMinutesText(whole),
                              DecimalText(whole / quarter));
    } else {
        // From 63 to 73 against (s − g) / 2: exact where every gap is 1 (the seller never
        // waits), near it well above ρ = 1, and larger close to 1, where the spread still adds
        // its √n.
        const double perCustomer = (last - earlier) / 10, difference = (static_cast<double>(s) - g) / 2;
        // Since s > g, the difference is at least 0.5 and never 0. A slope of 1.02 against a
        // difference of 1 gives 1.02, within the share that counts as nearly; 1.10 gives the last
        // sentence.
        const double times = perCustomer / difference;
        const QString head = QStringLiteral("При ρ = %1 > 1 продавец не успевает, и установившегося значения нет: от 63-го покупателя к 73-му "
                                            "каждый следующий ждёт в среднем на %2 дольше — ")
                                 .arg(load, DecimalMinutesText(perCustomer));
        const QString formula = QStringLiteral("(%1 − %2) / 2 = %3").arg(NumberText(s), NumberText(g), DecimalMinutesText(difference));
        // Tested before the near case, so that an exact equality isn't called a near one. For s =
        // 3 the mean service is 2, the gap always 1, and each customer waits 2 − 1 = 1 longer,
        // which is (3 − 1) / 2.
        if (g == 1)
            sentences << head + QStringLiteral("ровно на разность средних обслуживания и промежутка, %1: промежуток всегда 1\u00A0мин, и "
                                               "продавец не простаивает.")
                                    .arg(formula);
        else if (std::abs(times - 1) <= NearlyShare)
            sentences << head + QStringLiteral("почти на разность средних обслуживания и промежутка, %1.").arg(formula);
        else
            sentences << head + QStringLiteral("в %1 раза больше разности средних обслуживания и промежутка, %2: при ρ так близко к 1 "
                                               "ещё сказывается разброс, и время в очереди растёт отчасти как √n, где n — номер "
                                               "покупателя.")
                                    .arg(DecimalText(times), formula);
    }
    return sentences.join(u' ');
}

// The number is used as an index unchecked, so it must be 1 to 73; the chart's hover text leaves
// out 0 before calling.
QString CustomerText(const TSeriesFigures &f, int n)
{
    const TSampleStatistics &s = f.customerWait[static_cast<std::size_t>(n)];
    QString text = QStringLiteral("Покупатель %1: в очереди в среднем %2, 95-процентный доверительный интервал %3")
                       .arg(NumberText(n), DecimalMinutesText(s.mean), IntervalText(s));
    // The first part ends without a full stop, because either branch here goes on with a semicolon
    // and closes the sentence.
    text += f.exact ? QStringLiteral("; математическое ожидание %1.").arg(DecimalMinutesText(ExactWait(f, n)))
                    : QStringLiteral("; математическое ожидание не вычисляется.");
    if (n == CustomerCount)
        text += QStringLiteral(" Его время — начало обслуживания минус приход: обслуживание он не заканчивает.");
    return text;
}

QString CustomerCaption(const TSeriesFigures &f)
{
    // The genitive is what «серия из» asks for. The seed is written in plain digits without
    // grouping.
    return QStringLiteral("Время в очереди по покупателям, серия из %1: %2; зерно серии %3.")
        .arg(RunsText(f.queue.count, TGoverned::Genitive), BoundsText(f.maxService, f.maxInterval), QString::number(f.seed));
}

// Gives the caption, a header line and 73 rows as tab-separated text, which spreadsheets paste as
// columns. The caption is part of the text, so the clipboard and the report both get it from here.
QString CustomerTable(const TSeriesFigures &f)
{
    QStringList lines;
    lines << CustomerCaption(f);
    // These six headings must keep the order and number of the cells in the rows below.
    lines << QStringList{QStringLiteral("Покупатель"), QStringLiteral("Прогонов"), QStringLiteral("Время в очереди: среднее, мин"),
                         QStringLiteral("95-процентный доверительный интервал для математического ожидания: от, мин"),
                         QStringLiteral("95-процентный доверительный интервал для математического ожидания: до, мин"), QStringLiteral("Математическое ожидание, мин")}
                 .join(u'\t');
    for (int n = 1; n <= CustomerCount; ++n) {
        const TSampleStatistics &s = f.customerWait[static_cast<std::size_t>(n)];
        // A missing interval or expectation leaves an empty cell, not a shorter row, so the later
        // columns stay under their headings.
        lines << QStringList{QString::number(n), QString::number(s.count), TableNumber(s.mean),
                             s.Agrees() ? QString() : TableNumber(s.low), s.Agrees() ? QString() : TableNumber(s.high),
                             f.exact ? TableNumber(ExactWait(f, n)) : QString()}
                     .join(u'\t');
    }
    // The last row ends in a line break too, like the others.
    return lines.join(u'\n') + u'\n';
}
