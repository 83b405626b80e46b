// SPDX-License-Identifier: GPL-3.0-or-later
#include "MomentText.h"

#include "NumberText.h"
#include "QueueModel.h"
#include "ShopMoment.h"

#include <QStringList>

#include <cstdlib>

namespace {

// Nominative form, for a customer who is the subject of a sentence, as in «пришёл покупатель 5».
// It starts in lower case because it mostly lands mid-sentence; where it opens one, Capitalised
// raises the letter.
QString Customer(std::int32_t k)
{
    return QStringLiteral("покупатель %1").arg(NumberText(k));
}

// Genitive form, needed after «обслуживать» and «обслуживания». Only the noun changes; the number
// stays in digits.
QString CustomerGenitive(std::int32_t k)
{
    return QStringLiteral("покупателя %1").arg(NumberText(k));
}

// Takes its argument by value, so the caller's string stays as it was. Applying it twice changes
// nothing, which Happenings relies on when its first part is already capitalised.
QString Capitalised(QString text)
{
    // Indexing the first character of an empty string would be out of range.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "219 / 439 ≈ 0,50" or "219 / 73 = 3": a quotient of whole numbers, written exactly after
// "=" where two decimals hold it, else rounded to two after "≈"; `division` is how the
// numerator is written over the denominator.
QString Quotient(std::int64_t numerator, std::int64_t denominator, const QString &division)
{
    // Without a denominator there is no value to state, so the bare division is returned with no
    // "=" or "≈". This must come before the remainders below, since integer division by zero is
    // undefined.
    if (denominator == 0)
        return division;
    const double value = static_cast<double>(numerator) / static_cast<double>(denominator);
    // Exactness is decided on integers, not on the rounded double: two decimals hold the value
    // only if a hundred times the numerator divides evenly. 21900 % 439 leaves 389, so 219 / 439
    // gets "≈". The product has to fit in 64 bits.
    if (numerator * 100 % denominator != 0)
        return QStringLiteral("%1 ≈ %2").arg(division, FixedText(value, 2));
    // Picks the fewest decimals that are still exact: 219 / 73 takes none, 36 / 72 takes one (360
    // % 72 is 0, giving 0,5), and 18 / 72 takes two (180 % 72 is 36, giving 0,25).
    const int decimals = numerator % denominator == 0 ? 0 : numerator * 10 % denominator == 0 ? 1 : 2;
    return QStringLiteral("%1 = %2").arg(division, FixedText(value, decimals));
}

// The plain case, where the numerator is written as a single number. LittlesLawText calls the
// three-argument form instead, to show its numerator as a sum.
QString Quotient(std::int64_t numerator, std::int64_t denominator)
{
    return Quotient(numerator, denominator, QStringLiteral("%1 / %2").arg(NumberText(numerator), NumberText(denominator)));
}

// CountedText gets the three Russian forms in the order of 1, 2 and 5: «1 покупатель», «2
// покупателя», «5 покупателей».
QString Customers(std::int64_t n)
{
    return CountedText(n, QStringLiteral("покупатель"), QStringLiteral("покупателя"), QStringLiteral("покупателей"));
}

// The quotient with «покупатель» in the form its value takes: a whole value as a count
// ("0 / 72 = 0 покупателей", "= 1 покупатель"), a fraction in the genitive singular
// ("≈ 0,50 покупателя", "= 0,5 покупателя").
QString CustomersQuotient(std::int64_t numerator, std::int64_t denominator)
{
    const QString quotient = Quotient(numerator, denominator);
    // The zero test stands first so that the remainder is never taken by zero; such a quotient
    // falls through to the genitive ending below.
    if (denominator != 0 && numerator % denominator == 0)
        return QStringLiteral("%1 %2").arg(quotient, PluralForm(numerator / denominator, QStringLiteral("покупатель"),
                                                               QStringLiteral("покупателя"), QStringLiteral("покупателей")));
    return quotient + QStringLiteral(" покупателя");
}

// What happens at the moment: an end of service, a start of service of a customer who
// waited, an arrival, each at most once, since every duration is at least a minute.
QString Happenings(const TShopMoment &shop)
{
    // The customer numbers in the shop state double as flags: 0 means that nothing of the kind
    // happened at this minute. Parts are added in the order end of service, start of service,
    // arrival.
    QStringList parts;
    if (shop.departed)
        parts << QStringLiteral("%1 ушёл").arg(Capitalised(Customer(shop.departed)));
    // A customer served on arrival is left to the arrival clause, which tells both events; without
    // the second test the start would be told twice.
    if (shop.started && shop.started != shop.arrived)
        parts << QStringLiteral("продавец начал обслуживать %1").arg(CustomerGenitive(shop.started));
    // One «и» to a sentence, and the one served named where two customers came before.
    QString arrival;
    if (shop.arrived) {
        const QString who = Customer(shop.arrived);
        if (shop.started == shop.arrived)
            arrival = shop.departed ? QStringLiteral("и в тот же момент пришёл %1, которого продавец сразу начал обслуживать").arg(who)
                                : QStringLiteral("пришёл %1, и продавец сразу начал его обслуживать").arg(who);
        else
            arrival = shop.departed ? QStringLiteral("в тот же момент пришёл %1 и встал в очередь").arg(who)
                                : QStringLiteral("пришёл %1 и встал в очередь").arg(who);
    }
    // An empty result tells MomentExplanation to leave the sentence out.
    if (parts.isEmpty() && arrival.isEmpty())
        return {};
    QString sentence = parts.join(QStringLiteral(", "));
    // The separator follows the arrival's wording. A clause opening with «и» takes a comma:
    // «Покупатель 3 ушёл, и в тот же момент пришёл покупатель 4, которого…». A customer who joins
    // the queue comes after a semicolon, because commas already part the events before it.
    if (!arrival.isEmpty())
        sentence = sentence.isEmpty()             ? arrival
                   : shop.started == shop.arrived ? QStringLiteral("%1, %2").arg(sentence, arrival)
                                                  : QStringLiteral("%1; %2").arg(sentence, arrival);
    return Capitalised(sentence) + u'.';
}

// Whom the seller serves, and until when; or how long the seller stands idle.
QString Seller(const TShopMoment &shop)
{
    // Idleness is tested first, and its sentence names the next arrival unchecked, so an idle
    // seller must have a next customer.
    if (!shop.inService)
        return QStringLiteral("Продавец простаивает до момента %1, когда придёт %2.")
            .arg(MinutesInText(shop.nextArrivalAt), Customer(shop.nextArrival));
    // Only the last customer's service has no end, and its start is the last moment shown,
    // which the happenings have told.
    if (!shop.serviceEnd)
        return QStringLiteral("Конца обслуживания %1 модель не вычисляет, поэтому дальше этого момента прогон не показан.")
            .arg(CustomerGenitive(shop.inService));
    // Dereferencing the end is valid only after the check above. With an end at 14 and the minute
    // at 9, 5 minutes remain.
    const std::int64_t remaining = *shop.serviceEnd - shop.minute;
    return QStringLiteral("Продавец обслуживает %1 до момента %2, ещё %3.")
        .arg(CustomerGenitive(shop.inService), MinutesInText(*shop.serviceEnd), MinutesInText(remaining));
}

QString Queue(const TShopMoment &shop)
{
    const int waiting = shop.Waiting();
    if (waiting == 0)
        return QStringLiteral("В очереди никого.");
    return QStringLiteral("В очереди %1: %2.").arg(Customers(waiting), WaitingCustomersText(shop));
}

QString Next(const TShopMoment &shop)
{
    // This test precedes the idle one, so the end of arrivals is told whatever the seller is
    // doing.
    if (!shop.nextArrival)
        return QStringLiteral("Больше никто не придёт: покупателей всего %1.").arg(NumberText(CustomerCount));
    if (!shop.inService)  // the seller's sentence has said it
        return {};
    return QStringLiteral("Следующим придёт %1, в момент %2.")
        .arg(Customer(shop.nextArrival), MinutesInText(shop.nextArrivalAt));
}

} // namespace

// Builds three to five sentences: the caption, the seller and the queue are there every time,
// while the happenings and the next arrival drop out when empty. Each sentence brings its own full
// stop, so a space is enough to join them.
QString MomentExplanation(const TShopMoment &shop)
{
    QStringList sentences{MomentCaption(shop.minute)};
    const QString happenings = Happenings(shop);
    if (!happenings.isEmpty())
        sentences << happenings;
    sentences << Seller(shop) << Queue(shop);
    if (const QString next = Next(shop); !next.isEmpty())
        sentences << next;
    return sentences.join(u' ');
}

// Gives bare numbers without a noun: «4» for one waiting, «4 и 5» for two, «4–6» for three. The
// dash form names only the ends, so it reads correctly only while those waiting have consecutive
// numbers.
QString WaitingCustomersText(const TShopMoment &shop)
{
    if (shop.Waiting() == 0)
        return {};
    QString who = NumberText(shop.firstWaiting);
    if (shop.Waiting() == 2)
        who += QStringLiteral(" и ") + NumberText(shop.lastWaiting);
    else if (shop.Waiting() > 2)
        who += QStringLiteral("–") + NumberText(shop.lastWaiting);
    return who;
}

QString MomentCaption(std::int64_t minute)
{
    return QStringLiteral("Момент %1.").arg(MinutesInText(minute));
}

// A label rather than a sentence, hence the lower case and no full stop. The count comes first and
// the numbers follow in brackets: «в очереди: 3 покупателя (4–6)».
QString PictureQueueText(const TShopMoment &shop)
{
    const int waiting = shop.Waiting();
    if (waiting == 0)
        return QStringLiteral("в очереди никого");
    return QStringLiteral("в очереди: %1 (%2)").arg(Customers(waiting), WaitingCustomersText(shop));
}

// Both branches return two strings. Unlike Next, it names the coming customer even while the
// seller is idle.
QStringList PictureDoorText(const TShopMoment &shop)
{
    if (!shop.nextArrival)
        return {QStringLiteral("больше никто"), QStringLiteral("не придёт")};
    return {QStringLiteral("следующий: %1").arg(NumberText(shop.nextArrival)),
            QStringLiteral("придёт в момент %1").arg(MinutesInText(shop.nextArrivalAt))};
}

// Goes through the same three cases as Seller in the same order, so the label and the sentence
// agree. The idle case likewise relies on there being a next arrival.
QString PictureCounterText(const TShopMoment &shop)
{
    if (!shop.inService)
        return QStringLiteral("продавец простаивает до момента %1").arg(MinutesInText(shop.nextArrivalAt));
    if (!shop.serviceEnd)
        return QStringLiteral("у прилавка: конец не вычисляется");
    return QStringLiteral("у прилавка: ещё %1, до момента %2")
        .arg(MinutesInText(*shop.serviceEnd - shop.minute), MinutesInText(*shop.serviceEnd));
}

QString LittlesLawText(const TLittlesLaw &law)
{
    // Writes the numerator as its two parts, while the value is computed from WaitSum(), so the
    // parts must add up to that sum. With 200, 19 and 73 the text reads «(200 + 19) / 73 = 3».
    const QString waits = QStringLiteral("(%1 + %2) / %3")
                              .arg(NumberText(law.finishedWaitSum), NumberText(law.LastWait()), NumberText(law.customers));
    // The arrival rate stays an unreduced fraction, which avoids a second rounding. With an area
    // of 219, a span of 439 and 73 customers, the left side is 219 / 439 ≈ 0,50 and the right side
    // is 73 / 439 × 3, the same value.
    return QStringLiteral("Закон Литтла: в очереди в среднем %1 = интенсивность прихода %2 / %3 покупателя в минуту "
                          "× среднее время в очереди %4\u00A0мин.")
        .arg(CustomersQuotient(law.queueArea, law.span), NumberText(law.customers), NumberText(law.span),
             Quotient(law.WaitSum(), law.customers, waits));
}

QString LittlesLawSums(const TLittlesLaw &law)
{
    // The customer count also serves as the last customer's number, since customers are numbered
    // from 1.
    const QString last = NumberText(law.customers);
    return QStringLiteral("Сумма ожиданий — это %1, сумма столбца «В очереди» по покупателям 1–%2, и %3 покупателя %4: "
                          "начало его обслуживания %5 минус приход %6; клетку «В очереди» покупателя %4 таблица "
                          "оставляет пустой, потому что конца его обслуживания модель не вычисляет.")
        .arg(MinutesInText(law.finishedWaitSum), NumberText(AveragedCount), MinutesInText(law.LastWait()), last,
             MinutesInText(law.lastStart), MinutesInText(law.lastArrival));
}

// One statement to a line, joined by line breaks, going from the law itself to this run's figures,
// its sums and why the two sides agree. LittlesLawSums supplies the fourth line, so that wording
// is kept in one place.
QString LittlesLawExplanation(const TLittlesLaw &law)
{
    const QString last = NumberText(law.customers);
    return QStringList{
        QStringLiteral("Закон Литтла: среднее по времени число ждущих в очереди равно интенсивности прихода "
                       "(покупателей в минуту), умноженной на среднее время в очереди."),
        QStringLiteral("Здесь всё считается от момента 0 до момента %1, когда продавец начал обслуживать покупателя %2: "
                       "дальше прогон не показан, а к этому моменту все %3 пришли и дождались обслуживания.")
            .arg(MinutesInText(law.span), last, Customers(law.customers)),
        QStringLiteral("Слева — площадь под графиком очереди на диаграмме, %1, делённая на %2; справа — интенсивность "
                       "прихода %3 / %4 покупателя в минуту, умноженная на среднее время в очереди, то есть на сумму "
                       "ожиданий %5, делённую на %3.")
            .arg(CountedText(law.queueArea, QStringLiteral("человеко-минута"), QStringLiteral("человеко-минуты"),
                             QStringLiteral("человеко-минут")),
                 MinutesInText(law.span), last, NumberText(law.span), MinutesInText(law.WaitSum())),
        LittlesLawSums(law),
        QStringLiteral("Каждая минута ожидания одного покупателя — это одна человеко-минута под графиком, поэтому "
                       "обе стороны всегда совпадают."),
        QStringLiteral("Сумма и среднее времени в очереди рядом — по покупателям 1–%1, а простоя продавца — по простоям "
                       "перед покупателями 2–%2, как в главном окне.")
            .arg(NumberText(AveragedCount), last),
    }
        .join(u'\n');
}
