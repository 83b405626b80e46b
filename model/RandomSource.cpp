// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <utility>

namespace {

constexpr std::uint32_t SeedMultiplier = 134775813;

}

TRandomSource::TRandomSource(Clock clock)
    : clock(std::move(clock))
{
}

void TRandomSource::ReseedFromClock()
{
    seed = clock();
}

std::uint32_t TRandomSource::RandomBelow(std::uint32_t n)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition.
    seed = seed * SeedMultiplier + 1;
    return static_cast<std::uint32_t>((std::uint64_t{seed} * n) >> 32);
}

TRandomSource &ProgramRandomSource()
{
    static TRandomSource source{ReadSystemClock};
    return source;
}
