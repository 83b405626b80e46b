// SPDX-License-Identifier: GPL-3.0-or-later
#include "Explanation.h"

#include "MomentText.h"
#include "NumberText.h"
#include "QueueModel.h"
#include "QueueSteps.h"
#include "ShopMoment.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Puts a run's figures into Russian sentences for a student: why a time, an average or a bound is
// what it is, and what the tables and charts show. The figures explained come from the model's
// result, and the moments or sums they follow from are set beside them. The accounts of one
// customer are lines joined by line breaks, and those that speak of moments end with the line
// below. CustomerExplanation relies on that form: it splits the accounts into lines, drops
// repeated ones and moves this line to the end, so a change of wording in one account can bring a
// repetition back.
const QString TimeAxis = QStringLiteral("Моменты отсчитываются от прихода покупателя 1.");

// "to − from = figure мин": the two moments the figure lies between, and the model's own
// figure, so that the explanation always agrees with its field.
QString Difference(std::int64_t to, std::int64_t from, std::int64_t figure)
{
    return QStringLiteral("%1 − %2 = %3").arg(NumberText(to), NumberText(from), MinutesInText(figure));
}

// "342 / 72 = 4,75; дробная часть отбрасывается: 4 мин". A quotient by 72 = 8 × 9 either
// ends within three decimals, and is written exactly after "=", or never ends, and is
// rounded to two decimals after "≈"; a remainder r from 1 to 71 gives r / 72 from 0,0139
// to 0,9861, so the rounded decimals are never 00 and never carry into the whole part.
// The last figure is the model's average.
QString Division(std::int64_t sum, std::int64_t average)
{
    static_assert(AveragedCount == 72, "the decimals above are worked out for a divisor of 72");
    const QString division = QStringLiteral("%1 / %2").arg(NumberText(sum), NumberText(AveragedCount));
    // The remainder is taken from the magnitude, so that the decimals come out the same for a
    // negative sum; the sign is put on the whole part alone.
    const std::uint64_t magnitude = Magnitude(sum), rest = magnitude % AveragedCount;
    if (rest == 0)
        return QStringLiteral("%1 = %2; дробной части нет: %3.").arg(division, NumberText(sum / AveragedCount), MinutesInText(average));

    // The whole part with its sign, kept for a quotient between −1 and 0.
    const QString whole = NumberText(sum < 0, magnitude / AveragedCount);
    QString quotient;
    // 1000r divides by 72 just when r is a multiple of 9. For 342 the whole part is 4 and r = 54:
    // 54000 / 72 = 750, and without its last zero the quotient reads 4,75. As r is not 0 here, the
    // loop stops at a digit other than 0.
    if (rest * 1000 % AveragedCount == 0) {
        QString decimals = QString::number(rest * 1000 / AveragedCount).rightJustified(3, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        quotient = QStringLiteral("= %1,%2").arg(whole, decimals);
    } else {
        // Adding half the divisor rounds to the nearest hundredth: for 100 / 72, r = 28 and (2800
        // + 36) / 72 = 39, so "≈ 1,39". The padding matters for small remainders: r = 1 gives 1,
        // which must read "01".
        const std::uint64_t hundredths = (rest * 100 + AveragedCount / 2) / AveragedCount;
        quotient = QStringLiteral("≈ %1,%2").arg(whole, QString::number(hundredths).rightJustified(2, u'0'));
    }
    return QStringLiteral("%1 %2; дробная часть отбрасывается: %3.").arg(division, quotient, MinutesInText(average));
}

QString NoSuchCustomer(std::int32_t customerNo)
{
    return QStringLiteral("Покупателя с номером %1 нет: покупатели пронумерованы от 1 до %2.")
        .arg(NumberText(customerNo), NumberText(CustomerCount));
}

QString Lines(const QStringList &sentences)
{
    return sentences.join(u'\n');
}

// Why customer 73 has no time in the shop or in the queue: both follow from the end of
// its service, which the run never works out.
QString UnfinishedInShop()
{
    return Lines({ServiceEndExplanation(), QStringLiteral("Поэтому модель не вычисляет и его время в магазине.")});
}

QString UnfinishedInQueue()
{
    return Lines({ServiceEndExplanation(),
                  QStringLiteral("Время в очереди модель получает как время в магазине минус длительность обслуживания, "
                                 "а время в магазине — от прихода до конца обслуживания, поэтому время в очереди "
                                 "покупателя %1 модель тоже не вычисляет.")
                      .arg(NumberText(CustomerCount)),
                  QStringLiteral("Сколько он ждал, можно найти по таблице окна «Ход моделирования»: начало его "
                                 "обслуживания минус приход.")});
}

// How a bound is named, with its letter, and what each of its draws is.
struct TBoundWords
{
    QString name;    // Наибольшая длительность обслуживания s
    QString symbol;  // s
    QString draw;    // обслуживание каждого покупателя длится %1
    QString exact;   // where every draw is 1
};

const TBoundWords ServiceBound{QStringLiteral("Наибольшая длительность обслуживания s"), QStringLiteral("s"),
                               QStringLiteral("обслуживание каждого покупателя длится %1"),
                               QStringLiteral("обслуживание каждого покупателя длится ровно 1\u00A0мин")};
const TBoundWords IntervalBound{QStringLiteral("Наибольший промежуток между приходами g"), QStringLiteral("g"),
                                QStringLiteral("каждый следующий покупатель приходит через %1 после предыдущего"),
                                QStringLiteral("каждый следующий покупатель приходит ровно через 1\u00A0мин после предыдущего")};

// What a bound in force makes of every draw, by the model's rule for bounds.
QString BoundMeaning(std::int32_t bound, const TBoundWords &words)
{
    // A negative bound is told first, since no run can be made with it. Then 0 and 1 are told
    // apart although both make every draw 1 minute: 0 needs the reason why it does not mean a time
    // of zero.
    if (!IsAcceptedBound(bound))
        return QStringLiteral("Значение %1 меньше 0: при нажатии кнопки «моделировать очередь» появится "
                              "сообщение об ошибке, а моделирование не запустится.")
            .arg(NumberText(bound));
    if (bound == 0)
        return Lines({QStringLiteral("%1 = 0: %2, как при %3 = 1.").arg(words.name, words.exact, words.symbol),
                      QStringLiteral("Модель прибавляет 1 к случайному числу от генератора, а при %1 = 0 "
                                     "генератор всегда даёт 0: 0 + 1 = 1\u00A0мин.")
                          .arg(words.symbol)});
    if (bound == 1)
        return QStringLiteral("%1 = 1\u00A0мин: %2.").arg(words.name, words.exact);
    // The range goes into the words of the draw first, and the finished phrase into the sentence:
    // for s = 10 it ends "от 1 до 10".
    return QStringLiteral("%1 = %2: %3.")
        .arg(words.name, MinutesInText(bound),
             words.draw.arg(QStringLiteral("случайное целое число минут от 1 до %1").arg(NumberText(bound))));
}

// One bound of a run, named: "наибольшая длительность обслуживания s = 10 мин".
QString RunBound(std::int32_t bound, const TBoundWords &words)
{
    QString name = words.name;
    // The name opens a sentence in BoundMeaning but stands inside one here, so the first letter of
    // a copy is lowered; the shared words stay as they are.
    name[0] = name[0].toLower();
    if (bound == 0)
        // (0 is also how the model reads a main window's field where nothing is typed yet)
        return QStringLiteral("%1 = 0 (или пустое поле: как при 1\u00A0мин)").arg(name);
    return QStringLiteral("%1 = %2").arg(name, MinutesInText(bound));
}

// An average: the sentence with the sum (its %1 the sum in minutes), then the division.
QString AverageOf(const QString &total, std::int64_t sum, std::int64_t average)
{
    // `total` comes with one marker still open. QString::arg fills the lowest number left, so it
    // may be %2 where the caller has already filled %1.
    return Lines({total.arg(MinutesInText(sum)), Division(sum, average)});
}

QString InForce(const QString &meaning, std::int32_t value, TInputText text)
{
    // `meaning` is worded for the value in force, not for the text in the field. Unless the text
    // was converted, a first line says where that value came from; otherwise the student would
    // read about a number that the field does not show.
    switch (text) {
    case TInputText::Converted:
        return meaning;
    case TInputText::NothingTyped:
        return Lines({QStringLiteral("Число в поле ещё не введено, поэтому используется начальное значение %1.").arg(NumberText(value)),
                      meaning});
    case TInputText::NotConverted:
        break;
    }
    using Limits = std::numeric_limits<std::int32_t>;
    return Lines({QStringLiteral("Текст в поле не читается как целое число от %1 до %2, поэтому используется "
                                 "прежнее значение %3.")
                      .arg(NumberText(Limits::min()), NumberText(Limits::max()), NumberText(value)),
                  meaning});
}

} // namespace

// One wording for all the accounts that need it: CustomerExplanation tells it once for customer 73
// because the lines for the shop and for the queue are the same to the letter.
QString ServiceEndExplanation()
{
    return QStringLiteral("Покупатель %1 — последний: момент конца его обслуживания модель не вычисляет.")
        .arg(NumberText(CustomerCount));
}

QString BoundsText(std::int32_t maxService, std::int32_t maxInterval)
{
    return QStringLiteral("%1, %2").arg(RunBound(maxService, ServiceBound), RunBound(maxInterval, IntervalBound));
}

QString RunBoundsText(std::int32_t maxService, std::int32_t maxInterval)
{
    const QString bounds = BoundsText(maxService, maxInterval);
    // Raises the first letter alone, as toUpper() on the whole text would also change the letters
    // s and g that name the bounds.
    return bounds.left(1).toUpper() + bounds.mid(1);
}

QString RunChartCaption(std::int32_t maxService, std::int32_t maxInterval, std::int32_t customerNo)
{
    QStringList lines{QStringLiteral("Ход прогона: приход, ожидание в очереди и обслуживание каждого из %1 покупателей, "
                                     "работа и простой продавца, длина очереди.")
                          .arg(NumberText(CustomerCount)),
                      RunBoundsText(maxService, maxInterval) + u'.'};
    // A number outside the run is left out without a word: the caption describes the whole run,
    // and the chosen customer is an addition to it.
    if (IsGenerated(customerNo))
        lines << QStringLiteral("Выбран покупатель %1.").arg(NumberText(customerNo));
    return Lines(lines);
}

QString RunTableCaption(const TSimulationResult &result, std::int32_t maxService, std::int32_t maxInterval,
                        std::int32_t customerNo)
{
    QStringList lines{QStringLiteral("Таблица прогона: для каждого из %1 покупателей — промежуток, обслуживание, приход, "
                                     "начало и конец обслуживания, время в магазине и в очереди, простой продавца перед "
                                     "ним; все величины — целые минуты, моменты отсчитываются от прихода покупателя 1.")
                          .arg(NumberText(CustomerCount)),
                      RunBoundsText(maxService, maxInterval) + u'.'};
    if (IsGenerated(customerNo))
        lines << QStringLiteral("Выбран покупатель %1.").arg(NumberText(customerNo));
    // As the run window's labels name the sums and averages.
    lines << QStringLiteral("Суммарное время в очереди (покупатели 1–%1): %2; среднее время, проведённое в очереди: %3 "
                            "(целая часть от %4 / %5).")
                 .arg(NumberText(AveragedCount), MinutesInText(result.queueSum), MinutesInText(result.avgQueue),
                      NumberText(result.queueSum), NumberText(AveragedCount))
          << QStringLiteral("Суммарный простой продавца (перед покупателями 2–%1): %2; средний простой продавца: %3 "
                            "(целая часть от %4 / %5).")
                 .arg(NumberText(CustomerCount), MinutesInText(result.idleSum), MinutesInText(result.avgIdle),
                      NumberText(result.idleSum), NumberText(AveragedCount));
    // The queue's steps are worked out again from the same result, so the law's figures belong to
    // the run in the caption and the caller need not pass them.
    const TLittlesLaw law = LittlesLaw(result, QueueSteps(result));
    lines << LittlesLawText(law) << LittlesLawSums(law);
    return Lines(lines);
}

QString SellerAtExplanation(const TSimulationResult &result, const TShopMoment &shop, std::int64_t minute)
{
    const QString moment = QStringLiteral("В момент %1").arg(MinutesInText(minute));
    // `inService` is 0 when nobody is being served, which is no customer's number, as they start
    // from 1.
    if (!shop.inService) {
        // Everyone who came has been served: the seller waits for the next to come.
        const std::int32_t k = shop.nextArrival;
        // Customer k − 1 was the last one served, so the idle time before k runs from that
        // service's end to k's arrival: an end at 15 and an arrival at 20 give "20 − 15 = 5 мин".
        // This needs k to be at least 2.
        const std::int64_t end = result.serviceEnd[k - 1], arrival = shop.nextArrivalAt;
        return Lines({QStringLiteral("%1 продавец простаивает: он закончил обслуживать покупателя %2 в момент %3, "
                                     "а покупатель %4 придёт в момент %5.")
                          .arg(moment, NumberText(k - 1), MinutesInText(end), NumberText(k), MinutesInText(arrival)),
                      QStringLiteral("Простой перед покупателем %1: %2.")
                          .arg(NumberText(k), Difference(arrival, end, result.sellerIdle[k]))});
    }
    const QString serving = QStringLiteral("%1 продавец обслуживает покупателя %2: с момента %3")
                                .arg(moment, NumberText(shop.inService), MinutesInText(result.serviceStart[shop.inService]));
    // The end is missing for the last customer, whose service the run leaves open, so the sentence
    // closes after the start and the reason follows. The end may be read only past this check.
    if (!shop.serviceEnd)
        return Lines({serving + u'.', ServiceEndExplanation()});
    return serving + QStringLiteral(" до момента %1.").arg(MinutesInText(*shop.serviceEnd));
}

// The number waiting and their names come from `shop`, the times between which it holds from
// `steps`, so both must be of the same run and `shop` must be taken at `minute`.
QString QueueAtExplanation(const TShopMoment &shop, const std::vector<TQueueStep> &steps, std::int64_t minute)
{
    // The step that stands at `minute`: the last one from that minute or before.
    const auto after = std::upper_bound(steps.begin(), steps.end(), minute,
                                        [](std::int64_t m, const TQueueStep &step) { return m < step.from; });
    // No step has begun by this minute, or there are none at all: the text is empty, and stepping
    // back from the first one would leave the vector.
    if (after == steps.begin())
        return {};
    const TQueueStep &step = *(after - 1);
    const QString moment = QStringLiteral("В момент %1").arg(MinutesInText(minute));
    const int waiting = shop.Waiting();
    const QString line =
        waiting == 0 ? QStringLiteral("%1 в очереди никого нет.").arg(moment)
                     : QStringLiteral("%1 в очереди %2: %3 %4.")
                           .arg(moment,
                                CountedText(waiting, QStringLiteral("покупатель"), QStringLiteral("покупателя"), QStringLiteral("покупателей")),
                                waiting == 1 ? QStringLiteral("покупатель") : QStringLiteral("покупатели"),
                                WaitingCustomersText(shop));
    // The next step's start is where this one ends; the last step has no next, so it is said to
    // hold to the end of the run.
    const QString since = after == steps.end()
                              ? QStringLiteral("Число ждущих не меняется с момента %1 и до конца прогона.").arg(MinutesInText(step.from))
                              : QStringLiteral("Число ждущих не меняется с момента %1 до момента %2.")
                                    .arg(MinutesInText(step.from), MinutesInText(after->from));
    return Lines({line, since});
}

QString QueueAverageExplanation(const TSimulationResult &result)
{
    // The count fills %1 here and leaves %2 open for the sum, which AverageOf puts in.
    return AverageOf(QStringLiteral("Покупатели 1–%1 простояли в очереди в сумме %2.").arg(NumberText(AveragedCount)),
                     result.queueSum, result.avgQueue);
}

QString IdleAverageExplanation(const TSimulationResult &result)
{
    // Customer 1 has no idle time before them, so customers 2 to 73 make 72 idle times, the same
    // divisor as for the waits of customers 1 to 72.
    return AverageOf(QStringLiteral("Простой продавца перед покупателями 2–%1 в сумме: %2.").arg(NumberText(CustomerCount)),
                     result.idleSum, result.avgIdle);
}

QString TimeInShopExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    // The number is checked before any array is read with it: first that such a customer exists,
    // then that their service has an end. The same order holds in the account of the queue.
    if (!IsGenerated(customerNo))
        return NoSuchCustomer(customerNo);
    if (!IsFinished(customerNo))
        return UnfinishedInShop();
    const std::int64_t arrival = result.arrival[customerNo], end = result.serviceEnd[customerNo];
    // Both moments of the subtraction are told in the first line, so the student can find them in
    // the second: an arrival at 10 and an end at 17 give "17 − 10 = 7 мин".
    return Lines({QStringLiteral("Покупатель %1 пришёл в момент %2; продавец обслуживал его с момента %3 до момента %4.")
                      .arg(NumberText(customerNo), MinutesInText(arrival), MinutesInText(result.serviceStart[customerNo]), MinutesInText(end)),
                  QStringLiteral("В магазине: %1.").arg(Difference(end, arrival, result.timeInShop[customerNo])),
                  TimeAxis});
}

QString TimeInQueueExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    if (!IsGenerated(customerNo))
        return NoSuchCustomer(customerNo);
    if (!IsFinished(customerNo))
        return UnfinishedInQueue();
    const std::int64_t arrival = result.arrival[customerNo], start = result.serviceStart[customerNo];
    const std::int64_t wait = result.timeInQueue[customerNo];
    const QString customer = NumberText(customerNo), previous = NumberText(customerNo - 1);
    QString story;
    // Customer 1 is told apart because the cases below name the previous customer and read their
    // service end, and there is no customer 0.
    if (customerNo == 1) {
        story = QStringLiteral("Покупатель 1 пришёл первым, в момент %1, и продавец сразу начал его обслуживать.")
                    .arg(MinutesInText(arrival));
    } else if (start > arrival) {
        // The start of this service stands for the end of the previous one: with one seller and a
        // customer already waiting, the two are the same moment.
        story = QStringLiteral("Покупатель %1 пришёл в момент %2, но продавец до момента %3 обслуживал покупателя %4.")
                    .arg(customer, MinutesInText(arrival), MinutesInText(start), previous);
    } else if (result.serviceEnd[customerNo - 1] == arrival) {
        // Without a wait the previous end tells two cases apart. For an arrival at 12, an end at
        // 12 means the seller became free just then, and an end at 9 that they had been idle since
        // 9.
        story = QStringLiteral("Покупатель %1 пришёл в момент %2, как раз когда продавец закончил обслуживать покупателя %3, "
                               "и ждать ему не пришлось.")
                    .arg(customer, MinutesInText(arrival), previous);
    } else {
        story = QStringLiteral("Покупатель %1 пришёл в момент %2; продавец был свободен с момента %3 и сразу начал его обслуживать.")
                    .arg(customer, MinutesInText(arrival), MinutesInText(result.serviceEnd[customerNo - 1]));
    }
    // A wait is shown as a subtraction, such as "15 − 12 = 3 мин"; without one, the bare figure is
    // clearer than a moment minus itself.
    const QString inQueue = start > arrival ? Difference(start, arrival, wait) : MinutesInText(wait);
    return Lines({story, QStringLiteral("В очереди: %1.").arg(inQueue), TimeAxis});
}

QString SellerIdleExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    // There is no check for a finished service here: the idle time needs this customer's arrival
    // and the previous one's service end, and both are known for customer 73 too.
    if (!IsGenerated(customerNo))
        return NoSuchCustomer(customerNo);
    const std::int64_t idle = result.sellerIdle[customerNo];
    // Returns before index customerNo − 1 is used. The first line must stay the same to the letter
    // as customer 1's line in TimeInQueueExplanation, or CustomerExplanation will tell it twice.
    if (customerNo == 1)
        return Lines({QStringLiteral("Покупатель 1 пришёл первым, в момент %1, и продавец сразу начал его обслуживать.")
                          .arg(MinutesInText(result.arrival[1])),
                      QStringLiteral("Простоя продавца нет: %1.").arg(MinutesInText(idle)), TimeAxis});
    const std::int64_t arrival = result.arrival[customerNo], end = result.serviceEnd[customerNo - 1];
    const QString customer = NumberText(customerNo), previous = NumberText(customerNo - 1);
    QString story, idleLine;
    // The seller was idle only if the arrival came after the previous end. An equal moment and an
    // earlier arrival both give no idle time but different stories: the customer came just then,
    // or was already waiting.
    if (arrival > end) {
        story = QStringLiteral("Продавец закончил обслуживать покупателя %1 в момент %2, а покупатель %3 пришёл в момент %4.")
                    .arg(previous, MinutesInText(end), customer, MinutesInText(arrival));
        idleLine = QStringLiteral("Простой продавца: %1.").arg(Difference(arrival, end, idle));
    } else {
        story = arrival == end
                    ? QStringLiteral("Продавец закончил обслуживать покупателя %1 в момент %2, и в тот же момент пришёл покупатель %3.")
                          .arg(previous, MinutesInText(end), customer)
                    : QStringLiteral("Продавец закончил обслуживать покупателя %1 в момент %2, а покупатель %3 уже ждал: "
                                     "он пришёл в момент %4.")
                          .arg(previous, MinutesInText(end), customer, MinutesInText(arrival));
        idleLine = QStringLiteral("Простоя продавца нет: %1.").arg(MinutesInText(idle));
    }
    return Lines({story, idleLine, TimeAxis});
}

QString ServiceBoundExplanation(std::int32_t maxService, TInputText text)
{
    return InForce(BoundMeaning(maxService, ServiceBound), maxService, text);
}

QString IntervalBoundExplanation(std::int32_t maxInterval, TInputText text)
{
    return InForce(BoundMeaning(maxInterval, IntervalBound), maxInterval, text);
}

// Speaks of what a run will show, so it needs no result and can be asked before any run. The order
// of the checks matters: a number outside the run must not be taken for that of the last customer,
// whose idle time is shown.
QString CustomerNoExplanation(std::int32_t customerNo, TInputText text)
{
    QString meaning;
    if (!IsGenerated(customerNo))
        meaning = Lines({NoSuchCustomer(customerNo),
                         QStringLiteral("После моделирования поля этого покупателя останутся пустыми.")});
    else if (!IsFinished(customerNo))
        meaning = Lines({QStringLiteral("Моделирование покажет только простой продавца перед покупателем %1.")
                             .arg(NumberText(customerNo)),
                         QStringLiteral("Покупатель %1 — последний: момент конца его обслуживания модель не вычисляет, "
                                        "поэтому поля времени в магазине и в очереди останутся пустыми.")
                             .arg(NumberText(customerNo))});
    else
        meaning = QStringLiteral("Моделирование покажет время покупателя %1 в магазине, его время в очереди "
                                 "и простой продавца перед ним.")
                      .arg(NumberText(customerNo));
    return InForce(meaning, customerNo, text);
}

QString CustomerExplanation(const TSimulationResult &result, std::int32_t customerNo)
{
    QStringList parts{TimeInShopExplanation(result, customerNo), TimeInQueueExplanation(result, customerNo),
                      SellerIdleExplanation(result, customerNo)};
    // The line break is part of the ending, so it goes together with the line and leaves no empty
    // line behind.
    const QString axisLine = u'\n' + TimeAxis;
    bool moments = false;
    for (QString &part : parts) {
        if (part.endsWith(axisLine)) {
            part.chop(axisLine.size());
            moments = true;
        }
    }
    // A line one figure's account shares with an earlier one's (customer 1's arrival, told
    // for its wait and for the seller's idle time) is told once.
    QStringList told;
    for (QString &part : parts) {
        QStringList lines = part.split(u'\n');
        // Lines are compared whole with those of the earlier accounts. They join `told` only after
        // the filter, so an account is not compared with itself.
        lines.removeIf([&](const QString &line) { return told.contains(line); });
        told << lines;
        part = lines.join(u'\n');
    }
    // An account may lose all its lines: for a customer who does not exist the three are the same
    // sentence, so the second and third become empty. Without this they would leave blank
    // paragraphs.
    parts.removeAll(QString());
    // Added last, after the filter, and just when an account had it: where no moments are told,
    // there is nothing for it to explain.
    if (moments)
        parts << TimeAxis;
    return parts.join(QStringLiteral("\n\n"));
}

QString RunChartDescription(const TSimulationResult &result, const TLongestQueue &longest)
{
    QStringList sentences{QStringLiteral("Для каждого из %1 покупателей — ожидание в очереди от прихода до начала "
                                         "обслуживания и само обслуживание; сверху — когда продавец обслуживал, когда "
                                         "был простой продавца и сколько покупателей ждало в очереди.")
                              .arg(NumberText(CustomerCount))};
    // With nobody waiting there is no longest queue to give times for. Otherwise its end is its
    // start plus its length: from 30 for 12 minutes reads as 30 to 42.
    if (longest.waiting == 0)
        sentences << QStringLiteral("Никто не ждал в очереди.");
    else
        sentences << QStringLiteral("Самая длинная очередь — %1, с момента %2 до момента %3.")
                         .arg(CountedText(longest.waiting, QStringLiteral("покупатель"), QStringLiteral("покупателя"),
                                          QStringLiteral("покупателей")),
                              MinutesInText(longest.from), MinutesInText(longest.from + longest.minutes));
    // `longestBefore` holds a customer's number, with 0 for none found yet. The loop starts from
    // 2, as customer 1 has no idle time before them.
    int idleTimes = 0, longestBefore = 0;
    for (int k = 2; k <= CustomerCount; ++k) {
        if (result.sellerIdle[k] > 0) {
            ++idleTimes;
            // The strict comparison keeps the earliest of equal idle times: 4 minutes before
            // customer 5 and again before customer 9 name customer 5.
            if (longestBefore == 0 || result.sellerIdle[k] > result.sellerIdle[longestBefore])
                longestBefore = k;
        }
    }
    // Once an idle time is counted, `longestBefore` is a real customer's number, so the branch
    // that reads the array with it does not meet the 0.
    if (idleTimes == 0)
        sentences << QStringLiteral("Простоя продавца не было.");
    else
        sentences << QStringLiteral("Простой продавца — %1, в сумме %2; самый долгий — %3 перед покупателем %4.")
                         .arg(CountedText(idleTimes, QStringLiteral("раз"), QStringLiteral("раза"), QStringLiteral("раз")),
                              MinutesInText(result.idleSum), MinutesInText(result.sellerIdle[longestBefore]),
                              NumberText(longestBefore));
    return sentences.join(u'\n');
}
