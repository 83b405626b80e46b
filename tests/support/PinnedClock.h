#pragma once

#include "RandomSource.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// The reading that the generator turns into seed 4160191484, about 0.9686 of 2^32: a draw
// below n then gives the whole part of 0.9686 n, near the top of every range. A clock
// that always reads it gives every gap and every service the same length.
constexpr std::uint32_t HighReading = 0xFFFFFFFF;

// A clock that reads HighReading at the given draws and 0 at all others. The source reads
// the clock once before each draw, so read N feeds draw N of the first run, counted from 1.
// Reading 0 gives seed 1: those draws are 0 and their durations 1.
inline TRandomSource::Clock ClockHighAt(std::vector<int> draws)
{
    return [draws = std::move(draws), read = 0]() mutable {
        ++read;
        return std::find(draws.begin(), draws.end(), read) != draws.end() ? HighReading : std::uint32_t{0};
    };
}

// The hand-worked run of the tests, on bounds 10 and 10: high readings feed the service of
// customer 1 and the gaps before customers 40 and 41 (draws 1, 78 and 80); every other draw
// is 1. Customers 2 to 39 wait 9 each, customer 40 arrives just as 39 is done, and the
// seller stands idle 9 minutes before customer 41.
inline TRandomSource::Clock HandWorkedClock()
{
    return ClockHighAt({1, 78, 80});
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
