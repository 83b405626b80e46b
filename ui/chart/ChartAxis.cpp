#include "ChartAxis.h"

#include "NumberText.h"

#include <algorithm>
#include <iterator>

namespace {

// Decimals of a unit an axis label may need: ticks are round, so this many always do.
constexpr int MostDecimals = 3;

// `value` in `unit`, or nothing when it would need more decimals than a label has.
QString InUnit(std::int64_t value, const TLargeNumberWord &unit)
{
    if (value == 0)
        return QStringLiteral("0");
    QString decimals = QString::number(value % unit.size).rightJustified(QString::number(unit.size).size() - 1, u'0');
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (decimals.size() > MostDecimals)
        return {};
    const QString whole = NumberText(value / unit.size);
    return (decimals.isEmpty() ? whole : whole + u',' + decimals) + u' ' + QString::fromUtf8(unit.word);
}

} // namespace

std::vector<std::int64_t> AxisTicks(std::int64_t end, int most)
{
    most = std::max(most, 2);
    end = std::max<std::int64_t>(end, 0);
    std::int64_t step = 1;
    for (std::int64_t power = 1;; power *= 10) {
        const std::int64_t candidates[] = {power, 2 * power, 5 * power};
        const auto fits = std::find_if(std::begin(candidates), std::end(candidates),
                                       [&](std::int64_t s) { return end / s + 1 <= most; });
        if (fits != std::end(candidates)) {
            step = *fits;
            break;
        }
    }
    std::vector<std::int64_t> ticks;
    for (std::int64_t t = 0; t <= end; t += step)
        ticks.push_back(t);
    return ticks;
}

QStringList AxisLabels(const std::vector<std::int64_t> &ticks)
{
    const std::int64_t largest = ticks.empty() ? 0 : *std::max_element(ticks.begin(), ticks.end());
    const auto unit = std::find_if(std::begin(LargeNumberWords), std::end(LargeNumberWords), [&](const TLargeNumberWord &u) { return largest >= u.size; });
    QStringList labels;
    if (unit != std::end(LargeNumberWords)) {
        for (const std::int64_t tick : ticks)
            labels << InUnit(tick, *unit);
        if (!labels.contains(QString()))
            return labels;
        labels.clear();
    }
    for (const std::int64_t tick : ticks)
        labels << NumberText(tick);
    return labels;
}
