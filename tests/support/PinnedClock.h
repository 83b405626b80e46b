// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <utility>

// A run reads the clock once, at its start, and draws everything from that reading, so a
// clock that always gives the same reading gives the same run on every press.
inline TRandomSource::Clock FixedClock(std::uint32_t reading)
{
    return [reading] { return reading; };
}

// The hand-worked run of the tests, on bounds 10 and 10: customer 1 is served from 0 to 8,
// customer 2 arrives at 4 and waits 4, customer 10 arrives at 61 and waits 2, customer 40
// arrives at 250 just as customer 39 is done, the seller stands idle 2 minutes before
// customer 41 (252 to 254), and customer 73 arrives at 433 and starts at 439. Queue sum 213,
// idle sum 81.
constexpr std::uint32_t HandWorkedReading = 151;

inline TRandomSource::Clock HandWorkedClock()
{
    return FixedClock(HandWorkedReading);
}

// A queue that grows, on bounds 10 and 4: customer 1 is served for 10, customer 2 arrives
// at 1 and waits 9, customer 3 arrives at 2 and waits 17, customer 30 waits 120 and customer
// 72 waits 272. The seller is never idle. Queue sum 10080 = 140 * 72.
constexpr std::uint32_t GrowingQueueReading = 1051;

inline TRandomSource::Clock GrowingQueueClock()
{
    return FixedClock(GrowingQueueReading);
}

// Pins the clock of the program's generator while it lives.
class PinnedClock
{
public:
    explicit PinnedClock(TRandomSource::Clock clock) { ProgramRandomSource() = TRandomSource{std::move(clock)}; }
    ~PinnedClock() { ProgramRandomSource() = TRandomSource{ReadSystemClock}; }

    // A copy would put the system clock back when it goes, while the first still lives.
    PinnedClock(const PinnedClock &) = delete;
    PinnedClock &operator=(const PinnedClock &) = delete;
};
