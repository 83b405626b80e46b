// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SystemClock.h"

#include <cstdint>
#include <functional>

// The program's pseudo-random generator: a 32-bit seed, reseeded from a clock at the start
// of every run. The clock is a constructor argument so that a run can be pinned.
class TRandomSource
{
public:
    using Clock = std::function<std::uint32_t()>;

    explicit TRandomSource(Clock clock);

    // The seed becomes the clock's current reading.
    void ReseedFromClock();

    // Advances the seed and returns a whole number from 0 to n - 1 (0 for n = 0). Inline,
    // as a run makes 145 of these in its loop.
    std::uint32_t RandomBelow(std::uint32_t n) { return Below(seed, n); }

    // The same step on a copy of the seed, for a loop of draws that keeps it in a register
    // (a member is reloaded after every store the compiler cannot tell apart from it);
    // Continue then hands the source the seed the loop reached.
    static std::uint32_t Below(std::uint32_t &seed, std::uint32_t n)
    {
        // Unsigned arithmetic wraps modulo 2^32 by definition.
        seed = seed * SeedMultiplier + 1;
        return static_cast<std::uint32_t>((std::uint64_t{seed} * n) >> 32);
    }
    void Continue(std::uint32_t reached) { seed = reached; }

    std::uint32_t Seed() const { return seed; }

private:
    static constexpr std::uint32_t SeedMultiplier = 134775813;

    Clock clock;
    std::uint32_t seed = 0;
};

// The one generator the program shares, reading the system clock.
TRandomSource &ProgramRandomSource();
