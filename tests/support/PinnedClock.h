#pragma once

#include "RandomSource.h"

#include <cstdint>
#include <utility>

// The reading that the generator turns into seed 4160191484, about 0.9686 of 2^32: a draw
// below n then gives the whole part of 0.9686 n, near the top of every range. A clock
// that always reads it gives every gap and every service the same length.
constexpr std::uint32_t HighReading = 0xFFFFFFFF;

// Pins the clock of the program's generator while it lives.
class PinnedClock
{
public:
    explicit PinnedClock(TRandomSource::Clock clock) { ProgramRandomSource() = TRandomSource{std::move(clock)}; }
    ~PinnedClock() { ProgramRandomSource() = TRandomSource{ReadSystemClock}; }
};
