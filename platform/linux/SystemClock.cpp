// SPDX-License-Identifier: GPL-3.0-or-later
// The model's clock on Linux.

#include "SystemClock.h"

#include <time.h>

// Tries two clocks in turn and returns the first that can be read, cut to 32 bits, or 0 when
// neither can.
std::uint32_t ReadSystemClock()
{
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) == 0) {
        // Widened to 64 bits before multiplying; the 32 bits kept wrap about every 4.29 seconds.
        const auto nanoseconds = static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u
                                 + static_cast<std::uint64_t>(now.tv_nsec);
        return static_cast<std::uint32_t>(nanoseconds);
    }
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u
                                  + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
        return static_cast<std::uint32_t>(milliseconds);
    }
    return 0;
}
