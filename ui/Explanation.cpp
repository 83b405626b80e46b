/*
 * Builds the Russian sentences that explain a run's figures and its three input values. The
 * explanations of results read a finished TSimulationResult and simulate nothing. Those about one
 * customer check the number first, then compare its arrival with a start or end of service to pick
 * the wording. Both averages share one path, which also shows what the division dropped. The input
 * explanations share another, which adds a notice when the field held no integer. Nothing is kept
 * between calls.
 */
#include "Explanation.h"

#include "QueueModel.h"

#include <QStringList>

namespace {

// Plain digits without group separators, whatever the locale.
QString Number(std::int64_t n)
{
    return QString::number(n);
}

const QString TimeAxis = QStringLiteral("Минуты отсчитываются от прихода покупателя 1.");

// "a − b = c мин", with a true minus sign, as a screen reader reads it.
QString Difference(std::int64_t from, std::int64_t to)
{
    // The later moment is printed first although it is the second parameter: from 5 and to 12 read
    // "12 − 5 = 7 мин".
    return QStringLiteral("%1 − %2 = %3").arg(Number(to), Number(from), MinutesText(to - from));
}

// "s / 72 = a", and what the truncation dropped.
QString Division(std::int64_t sum, std::int64_t average)
{
    // The remainder is rebuilt from the truncated average. With 72 customers, a sum of 150 and an
    // average of 2 leave 150 − 2 × 72 = 6, so the text ends with 6 minutes dropped.
    const std::int64_t remainder = sum - average * AveragedCount;
    const QString division = QStringLiteral("%1 / %2 = %3").arg(Number(sum), Number(AveragedCount), Number(average));
    if (remainder == 0)
        return division + QStringLiteral(" без остатка.");
    return division + QStringLiteral(", остаток %1 отброшен.").arg(MinutesText(remainder));
}

QString NoSuchCustomer(std::int32_t customerNo)
{
    return QStringLiteral("Покупателя %1 нет: номера покупателей — от 1 до %2.").arg(Number(customerNo), Number(CustomerCount));
}

// Why customer 73 has no time in the shop or in the queue.
QString Unfinished(const QString &figure)
{
    return QStringLiteral("Покупатель %1 — последний: модель не доводит его обслуживание до конца, поэтому %2 не считается.")
        .arg(Number(CustomerCount), figure);
}

QString Lines(const QStringList &sentences)
{
    return sentences.join(u'\n');
}

// What a bound in force makes of every draw: from 1 up to it; 0 and 1 both give 1.
QString BoundMeaning(std::int32_t bound, const QString &what)
{
    // Negative bounds must be caught first, as the next test would take them too and promise a
    // service or interval of 1 minute.
    if (bound < 0)
        return QStringLiteral("Число %1 меньше 0: с ним моделирование не запустится.").arg(Number(bound));
    if (bound <= 1)
        return QStringLiteral("%1 ровно 1 мин.").arg(what);
    return QStringLiteral("%1 от 1 до %2.").arg(what, MinutesText(bound));
}

// An average: the sentence with the total (its %1 the total in minutes), then the division.
QString AverageOf(const QString &total, std::int64_t sum, std::int64_t average)
{
    // arg() fills the lowest-numbered marker left. The callers have already filled %1 with a
    // customer number, so the sum lands in their %2.
    return Lines({total.arg(MinutesText(sum)), Division(sum, average)});
}

QString InForce(const QString &meaning, std::int32_t value, bool converted)
{
    // An unconverted field did not change the value, so the text first names the value still in
    // force and then explains that one, not what was typed.
    if (converted)
        return meaning;
    return Lines({QStringLiteral("В поле нет целого числа, поэтому в силе остаётся прежнее значение: %1.").arg(Number(value)),
                  meaning});
}

} // namespace

QString MinutesText(std::int64_t minutes)
{
    return QString::number(minutes) + QStringLiteral(" мин");
}

QString QueueAverageExplanation(const TSimulationResult &result)
{
    return AverageOf(QStringLiteral("Покупатели 1–%1 простояли в очереди всего %2.").arg(Number(AveragedCount)),
                     result.queueSum, result.avgQueue);
}

QString IdleAverageExplanation(const TSimulationResult &result)
{
    // No idle time precedes customer 1, so the range starts at 2. Customers 2 to 73 are again 72,
    // which is why the same divisor serves both averages.
    return AverageOf(QStringLiteral("Перед покупателями 2–%1 продавец простоял без дела всего %2.").arg(Number(CustomerCount)),
                     result.idleSum, result.avgIdle);
}

QString TimeInShopExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    // Both checks come before the arrays are read: the first keeps the index in range, the second
    // turns away the last customer, who has no end of service to show.
    if (!IsGenerated(customerNo))
        return NoSuchCustomer(customerNo);
    if (!IsFinished(customerNo))
        return Unfinished(QStringLiteral("его время в магазине"));
    const std::int64_t arrival = result.arrival[customerNo], end = result.serviceEnd[customerNo];
    return Lines({QStringLiteral("Покупатель %1 пришёл на %2-й минуте, продавец начал его обслуживать на %3-й и закончил на %4-й минуте.")
                      .arg(Number(customerNo), Number(arrival), Number(result.serviceStart[customerNo]), Number(end)),
                  QStringLiteral("В магазине: %1.").arg(Difference(arrival, end)), TimeAxis});
}

QString TimeInQueueExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    if (!IsGenerated(customerNo))
        return NoSuchCustomer(customerNo);
    if (!IsFinished(customerNo))
        return Unfinished(QStringLiteral("его время в очереди"));
    const std::int64_t arrival = result.arrival[customerNo], start = result.serviceStart[customerNo];
    const QString customer = Number(customerNo), previous = Number(customerNo - 1);
    QString story;
    // Customer 1 is handled apart because the branches below refer to the customer before, and
    // there is none.
    if (customerNo == 1) {
        story = QStringLiteral("Покупатель 1 пришёл первым, на 0-й минуте, и продавец сразу начал его обслуживать.");
    } else if (start > arrival) {
        // The customer had to wait, so the start of service is also the minute when the seller
        // finished with the previous customer. For an arrival at 5 and a start at 8, the seller
        // was busy until minute 8.
        story = QStringLiteral("Покупатель %1 пришёл на %2-й минуте, но продавец до %3-й минуты обслуживал покупателя %4.")
                    .arg(customer, Number(arrival), Number(start), previous);
    } else if (result.serviceEnd[customerNo - 1] == arrival) {
        // From here on there was no wait. An exact meeting of the two moments gets its own
        // sentence, since the last branch says that the seller was already free.
        story = QStringLiteral("Покупатель %1 пришёл на %2-й минуте, как раз когда продавец закончил с покупателем %3, и его сразу начали обслуживать.")
                    .arg(customer, Number(arrival), previous);
    } else {
        story = QStringLiteral("Покупатель %1 пришёл на %2-й минуте; продавец был свободен с %3-й минуты и сразу начал его обслуживать.")
                    .arg(customer, Number(arrival), Number(result.serviceEnd[customerNo - 1]));
    }
    // The subtraction is written out only for a real wait; otherwise a bare "0 мин" avoids a line
    // such as "5 − 5 = 0 мин".
    const QString wait = start > arrival ? Difference(arrival, start) : MinutesText(start - arrival);
    return Lines({story, QStringLiteral("В очереди: %1.").arg(wait), TimeAxis});
}

QString SellerIdleExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    if (!IsGenerated(customerNo))
        return NoSuchCustomer(customerNo);
    // Must return before the previous customer's end of service is read below.
    if (customerNo == 1)
        return QStringLiteral("Первого покупателя продавец обслуживает сразу по приходе, простоя перед ним нет: 0 мин.");
    // Only the previous customer's end is needed, so the last customer gets an answer here
    // although its own service is never finished. That is why IsFinished is not asked.
    const std::int64_t arrival = result.arrival[customerNo], end = result.serviceEnd[customerNo - 1];
    const QString customer = Number(customerNo), previous = Number(customerNo - 1);
    QString story, idle;
    if (arrival > end) {
        story = QStringLiteral("Продавец закончил обслуживать покупателя %1 на %2-й минуте, а покупатель %3 пришёл на %4-й.")
                    .arg(previous, Number(end), customer, Number(arrival));
        idle = QStringLiteral("Простой: %1.").arg(Difference(end, arrival));
    } else {
        // No idle time: either both moments coincide or the customer was already waiting. With an
        // end at 9, an arrival at 9 takes the first text and an arrival at 7 the second.
        story = arrival == end
                    ? QStringLiteral("Продавец закончил обслуживать покупателя %1 на %2-й минуте, и как раз тогда пришёл покупатель %3.")
                          .arg(previous, Number(end), customer)
                    : QStringLiteral("Продавец закончил обслуживать покупателя %1 на %2-й минуте, а покупатель %3 уже ждал: он пришёл на %4-й.")
                          .arg(previous, Number(end), customer, Number(arrival));
        // Taken from the run instead of written as a difference, which would be negative for a
        // customer who was already waiting.
        idle = QStringLiteral("Простоя нет: %1.").arg(MinutesText(result.sellerIdle[customerNo]));
    }
    return Lines({story, idle, TimeAxis});
}

QString ServiceBoundExplanation(std::int32_t maxService, bool converted)
{
    return InForce(BoundMeaning(maxService, QStringLiteral("Обслуживание каждого покупателя длится")), maxService,
                   converted);
}

QString IntervalBoundExplanation(std::int32_t maxInterval, bool converted)
{
    return InForce(BoundMeaning(maxInterval, QStringLiteral("Промежуток между приходами покупателей —")), maxInterval,
                   converted);
}

QString CustomerNoExplanation(std::int32_t customerNo, bool converted)
{
    // The three cases go from least to most shown: no figures for a number out of range, only the
    // seller's idle time for the last customer, and all three figures for the others.
    QString meaning;
    if (!IsGenerated(customerNo))
        meaning = Lines({NoSuchCustomer(customerNo),
                         QStringLiteral("Поля этого покупателя после моделирования останутся пустыми.")});
    else if (!IsFinished(customerNo))
        meaning = QStringLiteral("Моделирование покажет только простой продавца перед покупателем %1: его обслуживание модель не заканчивает.")
                      .arg(Number(customerNo));
    else
        meaning = QStringLiteral("Моделирование покажет время покупателя %1 в магазине и в очереди и простой продавца перед ним.")
                      .arg(Number(customerNo));
    return InForce(meaning, customerNo, converted);
}
