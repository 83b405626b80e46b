// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLink.h"

#include "NumberText.h"
#include "QueueModel.h"

#include <QUrlQuery>

#include <array>
#include <limits>

namespace {

// Turns the four values of a run into a link's query and back, and reads the same four from typed
// fields. A link and the fields share one path: ReadRunValue checks each text against Range, and
// Link builds the result only when no value was refused. Otherwise the reasons are gathered for
// the user, as one text for a link and as a list for the fields. The order here is also the order
// of the arrays of values and texts, so Link's positions must change along with it.
constexpr std::array Values = {TRunValue::Service, TRunValue::Interval, TRunValue::Customer, TRunValue::Seed};

// A quoted value is cut after this many characters: a link can carry anything.
constexpr int QuotedLength = 40;

// Both ends belong to the range. They are 64 bits wide because a seed's upper end does not fit a
// signed 32-bit number.
struct TRange
{
    std::int64_t least, most;
};

TRange Range(TRunValue which)
{
    switch (which) {
    case TRunValue::Service:
    case TRunValue::Interval:
        return {0, std::numeric_limits<std::int32_t>::max()};
    case TRunValue::Customer:
        return {1, CustomerCount};
    case TRunValue::Seed:
        break;
    }
    return {0, std::numeric_limits<std::uint32_t>::max()};
}

// These names are compared exactly, case included, and RunLinkAddress spells them out again in its
// own text, so a name changed here must be changed there too.
QString ParameterName(TRunValue which)
{
    switch (which) {
    case TRunValue::Service:
        return QStringLiteral("s");
    case TRunValue::Interval:
        return QStringLiteral("g");
    case TRunValue::Customer:
        return QStringLiteral("n");
    case TRunValue::Seed:
        break;
    }
    return QStringLiteral("seed");
}

// What the parameter stands for, after its name in a refusal.
QString ParameterMeaning(TRunValue which)
{
    switch (which) {
    case TRunValue::Service:
        return QStringLiteral("наибольшая длительность обслуживания");
    case TRunValue::Interval:
        return QStringLiteral("наибольший промежуток между приходами");
    case TRunValue::Customer:
        return QStringLiteral("номер покупателя");
    case TRunValue::Seed:
        break;
    }
    return QStringLiteral("зерно прогона");
}

// The field of «Прогон по зерну…» with its verb, which agrees with it.
QString FieldMust(TRunValue which)
{
    switch (which) {
    case TRunValue::Service:
        return QStringLiteral("Наибольшая длительность обслуживания s должна быть");
    case TRunValue::Interval:
        return QStringLiteral("Наибольший промежуток между приходами g должен быть");
    case TRunValue::Customer:
        return QStringLiteral("Номер покупателя n должен быть");
    case TRunValue::Seed:
        break;
    }
    return QStringLiteral("Зерно прогона должно быть");
}

// What a value must be, after «должен быть».
QString Rule(TRunValue which)
{
    const TRange range = Range(which);
    const QString unit = which == TRunValue::Service || which == TRunValue::Interval ? QStringLiteral(" минут")
                                                                                     : QString();
    return QStringLiteral("целым числом%1 от %2 до %3").arg(unit, NumberText(range.least), NumberText(range.most));
}

// The limit counts the text alone: 40 characters stay whole, while 41 become the first 40 and an
// ellipsis.
QString Quoted(const QString &text)
{
    return u'«' + (text.size() > QuotedLength ? text.left(QuotedLength) + u'…' : text) + u'»';
}

// Expects values in the order of Values that have passed ReadRunValue; their ranges are what keeps
// these narrowing casts from losing anything.
TRunLink Link(const std::array<std::int64_t, Values.size()> &values)
{
    return {static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]),
            static_cast<std::int32_t>(values[2]), static_cast<std::uint32_t>(values[3])};
}

} // namespace

// Gives the number, or nothing for text that is empty, holds anything but digits or is out of
// range; callers find the reason for the refusal themselves.
std::optional<std::int64_t> ReadRunValue(TRunValue which, const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Checked by hand because toLongLong would also take a sign or surrounding spaces; only 0 to 9
    // pass, not the digits of other scripts.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Past its leading zeros, no value in range has more than ten digits.
    qsizetype first = 0;
    // Stops before the last character, so that "000" still leaves "0" to convert.
    while (first < text.size() - 1 && text[first] == u'0')
        ++first;
    // "00000000007" has eleven characters but one digit that counts, and reads as 7. Ten digits
    // always fit 64 bits, so the conversion cannot overflow; 4294967296 gets this far and is
    // refused by the range.
    if (text.size() - first > 10)
        return std::nullopt;
    const std::int64_t value = text.mid(first).toLongLong();
    const TRange range = Range(which);
    if (value < range.least || value > range.most)
        return std::nullopt;
    return value;
}

TLinkReading ReadRunLink(const QString &query)
{
    TLinkReading reading;
    // QUrlQuery does not drop a leading question mark; left in, it would become part of the first
    // parameter's name.
    const QString items = query.startsWith(u'?') ? query.mid(1) : query;
    const QList<std::pair<QString, QString>> parameters = QUrlQuery(items).queryItems(QUrl::FullyDecoded);
    // With no parameters the reading stays as constructed, with neither a link nor a refusal set
    // here.
    if (parameters.isEmpty())
        return reading;
    reading.named = true;

    QStringList faults;
    std::array<std::int64_t, Values.size()> values{};
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const TRunValue which = Values[i];
        const QString name = ParameterName(which);
        const QString named = QStringLiteral("Параметр %1 (%2)").arg(name, ParameterMeaning(which));
        QStringList given;
        for (const auto &[key, value] : parameters)
            if (key == name)
                given << value;
        // A repeated parameter is refused even when its values agree, as in s=5&s=5, so no
        // occurrence silently wins.
        if (given.isEmpty()) {
            faults << QStringLiteral("В адресе нет параметра %1 (%2).").arg(name, ParameterMeaning(which));
        } else if (given.size() > 1) {
            faults << QStringLiteral("%1 задан в адресе больше одного раза.").arg(named);
        } else if (const std::optional<std::int64_t> value = ReadRunValue(which, given.first())) {
            values[i] = *value;
        } else if (given.first().isEmpty()) {
            faults << QStringLiteral("%1 пуст, а должен быть %2.").arg(named, Rule(which));
        } else {
            faults << QStringLiteral("%1 равен %2, а должен быть %3.").arg(named, Quoted(given.first()), Rule(which));
        }
    }
    // Unknown names alone refuse nothing: four good values with an extra parameter still give a
    // link, and the extra one is mentioned only beside another fault.
    if (faults.isEmpty()) {
        reading.link = Link(values);
        return reading;
    }
    // A name that is none of the four is most likely one of them misspelt.
    QStringList unknown;
    for (const auto &[key, value] : parameters) {
        bool known = false;
        for (const TRunValue which : Values)
            known = known || key == ParameterName(which);
        if (!known && !unknown.contains(key))
            unknown << key;
    }
    for (const QString &key : std::as_const(unknown))
        faults << QStringLiteral("Параметра %1 программа не знает.").arg(Quoted(key));
    reading.refusal = QStringLiteral("Прогон по ссылке не сделан. ") + faults.join(u' ');
    return reading;
}

QString RunLinkAddress(const QString &page, const TRunLink &link)
{
    // Plain digits, as the link is read back.
    return page + QStringLiteral("?s=%1&g=%2&n=%3&seed=%4")
                      .arg(QString::number(link.maxService), QString::number(link.maxInterval),
                           QString::number(link.customerNo), QString::number(link.seed));
}

TFieldsReading ReadRunFields(const QString &service, const QString &interval, const QString &customer,
                             const QString &seed)
{
    TFieldsReading reading;
    const std::array<QString, Values.size()> texts = {service.trimmed(), interval.trimmed(), customer.trimmed(),
                                                      seed.trimmed()};
    // A refused value leaves its place at 0, which goes no further because one refusal is enough
    // to withhold the link.
    std::array<std::int64_t, Values.size()> values{};
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (const std::optional<std::int64_t> value = ReadRunValue(Values[i], texts[i]))
            values[i] = *value;
        else if (texts[i].isEmpty())
            reading.refusals << QStringLiteral("%1 %2; поле пусто.").arg(FieldMust(Values[i]), Rule(Values[i]));
        else
            reading.refusals << QStringLiteral("%1 %2, а не %3.").arg(FieldMust(Values[i]), Rule(Values[i]), Quoted(texts[i]));
    }
    if (reading.refusals.isEmpty())
        reading.link = Link(values);
    return reading;
}
