// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Round steps, 1, 2 or 5 times a power of ten, for an axis's ticks and a histogram's bins:
// the smallest such step, from `least` up, for which `fits(step)` holds. For whole numbers
// the steps start at 1 (and end at the largest that a 64-bit number holds, 5 × 10¹⁸);
// for real numbers at the power of ten at or below `least`.
template <typename T, typename Fits>
T SmallestRoundStep(T least, Fits fits)
{
    static_assert(std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>);
    T power = 1;
    if constexpr (std::is_same_v<T, double>)
        power = std::pow(10.0, std::floor(std::log10(least > 0 ? least : std::numeric_limits<double>::min())));
    for (;; power *= 10) {
        for (const T multiple : {T(1), T(2), T(5)}) {
            if (fits(multiple * power))
                return multiple * power;
        }
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (power > std::numeric_limits<std::int64_t>::max() / 50)
                return 5 * power;
        }
    }
}
