// SPDX-License-Identifier: GPL-3.0-or-later
#include "MomentText.h"

#include "NumberText.h"
#include "QueueModel.h"
#include "ShopMoment.h"

#include <QStringList>

#include <cstdlib>

namespace {

// Turns one moment of a shop simulation, or the Little's law figures of a run, into Russian
// sentences. MomentExplanation asks one helper per sentence in a fixed order: caption, happenings,
// seller, queue, next arrival. Happenings and Next return an empty string when they have nothing
// to say, and that sentence is left out. The helpers only read the TShopMoment they are given, in
// which customer number 0 stands for nobody.
QString Customer(std::int32_t k)
{
    return QStringLiteral("покупатель %1").arg(NumberText(k));
}

QString CustomerGenitive(std::int32_t k)
{
    return QStringLiteral("покупателя %1").arg(NumberText(k));
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "219 / 439 ≈ 0,50" or "219 / 73 = 3": a quotient of whole numbers, written exactly after
// "=" where two decimals hold it, else rounded to two after "≈".
QString Quotient(std::int64_t numerator, std::int64_t denominator)
{
    const QString division = QStringLiteral("%1 / %2").arg(NumberText(numerator), NumberText(denominator));
    // Must come before the remainders below, since an integer remainder by zero is undefined. The
    // bare division, such as "0 / 0", is then the whole text.
    if (denominator == 0)
        return division;
    const double value = static_cast<double>(numerator) / static_cast<double>(denominator);
    // Decided in whole numbers, so floating-point error cannot turn "≈" into "=". For 219 / 439,
    // 21900 leaves remainder 389, so the text ends in "≈ 0,50".
    if (numerator * 100 % denominator != 0)
        return QStringLiteral("%1 ≈ %2").arg(division, FixedText(value, 2));
    // The fewest decimals that are still exact: 219 / 73 needs none, 3 / 2 one ("1,5"), 3 / 4 two
    // ("0,75").
    const int decimals = numerator % denominator == 0 ? 0 : numerator * 10 % denominator == 0 ? 1 : 2;
    return QStringLiteral("%1 = %2").arg(division, FixedText(value, decimals));
}

// What happens at the moment: an end of service, a start of service of a customer who
// waited, an arrival, each at most once, since every duration is at least a minute.
QString Happenings(const TShopMoment &shop)
{
    QStringList parts;
    if (shop.left)
        parts << QStringLiteral("%1 ушёл").arg(Capitalised(Customer(shop.left)));
    // A customer served on arrival has started == arrived and is told once, in the arrival part
    // below.
    if (shop.started && shop.started != shop.arrived)
        parts << QStringLiteral("продавец начал обслуживать %1").arg(CustomerGenitive(shop.started));
    if (shop.arrived) {
        const QString arrival = shop.left ? QStringLiteral("и в тот же момент пришёл %1").arg(Customer(shop.arrived))
                                          : QStringLiteral("пришёл %1").arg(Customer(shop.arrived));
        if (shop.started == shop.arrived)
            parts << arrival + (shop.left ? QStringLiteral(": продавец сразу начал его обслуживать")
                                          : QStringLiteral(", и продавец сразу начал его обслуживать"));
        else
            parts << arrival + QStringLiteral(" и встал в очередь");
    }
    if (parts.isEmpty())
        return {};
    // The first part may be the seller's or the arrival's, which start in lower case, so the
    // joined sentence is capitalised as a whole.
    return Capitalised(parts.join(QStringLiteral(", "))) + u'.';
}

// Whom the seller serves, and until when; or how long the seller stands idle.
QString Seller(const TShopMoment &shop)
{
    // Idleness is tested first, so a missing serviceEnd below can only concern a customer at the
    // counter. The sentence names nextArrival unchecked: an idle seller must have a customer still
    // to come.
    if (!shop.inService)
        return QStringLiteral("Продавец простаивает до момента %1, когда придёт %2.")
            .arg(MinutesInText(shop.nextArrivalAt), Customer(shop.nextArrival));
    // This return also guards the dereferences of serviceEnd below.
    if (!shop.serviceEnd)
        return QStringLiteral("Продавец обслуживает покупателя %1 — последнего: конец его обслуживания модель не "
                              "вычисляет, поэтому этот момент — последний, который показан.")
            .arg(NumberText(shop.inService));
    const std::int64_t left = *shop.serviceEnd - shop.minute;
    return QStringLiteral("Продавец обслуживает %1 до момента %2, осталось %3.")
        .arg(CustomerGenitive(shop.inService), MinutesInText(*shop.serviceEnd), MinutesInText(left));
}

QString Customers(std::int64_t n)
{
    return CountedText(n, QStringLiteral("покупатель"), QStringLiteral("покупателя"), QStringLiteral("покупателей"));
}

QString Queue(const TShopMoment &shop)
{
    const int waiting = shop.Waiting();
    if (waiting == 0)
        return QStringLiteral("В очереди никого.");
    const QString count = Customers(waiting);
    // Those waiting have consecutive numbers, so the two ends name them all: "5" for one, "5 и 6"
    // for two, "5–8" for four.
    QString who = NumberText(shop.firstWaiting);
    if (waiting == 2)
        who += QStringLiteral(" и ") + NumberText(shop.lastWaiting);
    else if (waiting > 2)
        who += QStringLiteral("–") + NumberText(shop.lastWaiting);
    return QStringLiteral("В очереди %1: %2.").arg(count, who);
}

QString Next(const TShopMoment &shop)
{
    // Comes before the idle test, so that the end of arrivals is announced whatever the seller
    // does.
    if (!shop.nextArrival)
        return QStringLiteral("Больше никто не придёт: покупатель %1 — последний.").arg(NumberText(CustomerCount));
    if (!shop.inService)  // the seller's sentence has said it
        return {};
    return QStringLiteral("Следующим придёт %1, в момент %2.")
        .arg(Customer(shop.nextArrival), MinutesInText(shop.nextArrivalAt));
}

} // namespace

QString MomentExplanation(const TShopMoment &shop)
{
    QStringList sentences{MomentCaption(shop.minute)};
    const QString happenings = Happenings(shop);
    if (!happenings.isEmpty())
        sentences << happenings;
    sentences << Seller(shop) << Queue(shop);
    // Joining an empty string would leave a stray space at the end of the text.
    if (const QString next = Next(shop); !next.isEmpty())
        sentences << next;
    return sentences.join(u' ');
}

QString MomentCaption(std::int64_t minute)
{
    return QStringLiteral("Момент %1.").arg(MinutesInText(minute));
}

QString LittlesLawText(const TLittlesLaw &law)
{
    const QString customers = Customers(law.customers);
    // Little's law holds here because the queue area equals the sum of waits: area / span =
    // (customers / span) × (waitSum / customers). Each quotient is rounded on its own, so the
    // printed decimals need not multiply out exactly.
    return QStringLiteral("Закон Литтла: в очереди в среднем %1 покупателя = %2 за %3 × среднее ожидание %4\u00A0мин.")
        .arg(Quotient(law.queueArea, law.span), customers, MinutesInText(law.span),
             Quotient(law.waitSum, law.customers));
}

QString LittlesLawExplanation(const TLittlesLaw &law)
{
    // One list entry becomes one line of the tooltip. Within an entry a repeated place number,
    // such as %2, takes the same argument each time, so the order of the arguments must follow the
    // numbers.
    return QStringList{
        QStringLiteral("Закон Литтла: среднее по времени число ждущих в очереди равно интенсивности прихода "
                       "(покупателей в минуту), умноженной на среднее время ожидания в очереди."),
        QStringLiteral("Здесь всё считается до момента %1, начала обслуживания последнего покупателя, и по всем "
                       "%2 покупателям, включая покупателя %2.")
            .arg(MinutesInText(law.span), NumberText(law.customers)),
        QStringLiteral("Слева — площадь под графиком очереди на диаграмме, %1, делённая на %2; справа — %3 за %2, "
                       "умноженные на их среднее ожидание: сумма ожиданий %4, делённая на %5.")
            .arg(CountedText(law.queueArea, QStringLiteral("покупателе-минута"), QStringLiteral("покупателе-минуты"),
                             QStringLiteral("покупателе-минут")),
                 MinutesInText(law.span), Customers(law.customers), MinutesInText(law.waitSum), NumberText(law.customers)),
        QStringLiteral("Каждая минута ожидания одного покупателя — это одна покупателе-минута под графиком, поэтому "
                       "обе стороны всегда совпадают."),
        QStringLiteral("Суммы и средние рядом — по покупателям 1–%1, как в главном окне.").arg(NumberText(AveragedCount)),
    }
        .join(u'\n');
}
