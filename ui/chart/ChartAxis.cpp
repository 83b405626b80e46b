// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartAxis.h"

#include "NumberText.h"
#include "RoundStep.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Decimals of a unit an axis label may take in words: ticks are round, so this many do.
constexpr int MostDecimals = 3;
// Decimals a number may take on an axis.
constexpr int MostPlainDecimals = 15;

// Whether `value` is written exactly with `decimals` decimals.
bool ExactWith(double value, int decimals)
{
    const double scaled = value * std::pow(10.0, decimals);
    return std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::abs(scaled));
}

// The fewest decimals, up to MostDecimals, that write every tick in `unit` exactly; none
// when it takes more.
std::optional<int> DecimalsIn(const std::vector<double> &ticks, double unit)
{
    for (int decimals = 0; decimals <= MostDecimals; ++decimals) {
        if (std::all_of(ticks.begin(), ticks.end(), [&](double tick) { return ExactWith(tick / unit, decimals); }))
            return decimals;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::int64_t> AxisTicks(std::int64_t end, int most)
{
    most = std::max(most, 2);
    end = std::max<std::int64_t>(end, 0);
    const std::int64_t step = SmallestRoundStep<std::int64_t>(1, [&](std::int64_t s) { return end / s + 1 <= most; });
    std::vector<std::int64_t> ticks;
    for (std::int64_t t = 0; t <= end; t += step)
        ticks.push_back(t);
    return ticks;
}

double AxisStep(double from, double to, int most)
{
    const double range = std::max(to - from, 1e-9);
    most = std::max(most, 2);
    return SmallestRoundStep<double>(range / most, [&](double step) {
        return std::floor(to / step) - std::ceil(from / step) + 1 <= most;
    });
}

std::vector<double> AxisTicks(double from, double to, double step)
{
    std::vector<double> ticks;
    for (double k = std::ceil(from / step - 1e-9); k * step <= to + step * 1e-9; ++k)
        ticks.push_back(k * step);
    return ticks;
}

QStringList AxisLabels(const std::vector<double> &ticks, double step)
{
    double largest = 0;
    for (const double tick : ticks)
        largest = std::max(largest, std::abs(tick));
    // In the words the largest is written in, where every tick takes few enough decimals.
    const TLargeNumberWord *unit = LargeNumberScale(largest);
    QStringList labels;
    if (unit) {
        if (const std::optional<int> decimals = DecimalsIn(ticks, static_cast<double>(unit->size))) {
            for (const double tick : ticks)
                labels << (tick == 0 ? QStringLiteral("0") : InWordsText(tick, *unit, *decimals));
            return labels;
        }
    }
    // As many decimals as write the step exactly.
    int decimals = 0;
    while (decimals < MostPlainDecimals && !ExactWith(step, decimals))
        ++decimals;
    for (const double tick : ticks)
        labels << FixedText(tick, decimals);
    return labels;
}

QStringList AxisLabels(const std::vector<std::int64_t> &ticks)
{
    return AxisLabels(std::vector<double>(ticks.begin(), ticks.end()), 1);
}

QString AxisLabel(double value, double step)
{
    return AxisLabels({value}, step).front();
}
