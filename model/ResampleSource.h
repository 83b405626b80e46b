// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The generator of a series' bootstrap resamples, apart from the runs' own: PCG32 (O'Neill's
// permuted congruential generator, XSH RR), 64-bit state and 32-bit output, whose integer
// arithmetic is the same everywhere. Its output is mapped to an index here, not by a
// standard distribution (those differ between standard libraries), so the same seed gives
// the same resamples on every platform.
class TResampleSource
{
public:
    // PCG32's own seeding: `state` the start, `stream` which of its 2^63 sequences.
    TResampleSource(std::uint64_t state, std::uint64_t stream);
    // The resamples of the series made from `seriesSeed`.
    static TResampleSource ForSeries(std::uint32_t seriesSeed);

    std::uint32_t Next()
    {
        const std::uint64_t old = state;
        state = old * Multiplier + increment;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<std::uint32_t>(old >> 59);
        return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
    }

    // A whole number from 0 to n − 1, each equally likely (n from 1 up): Lemire's
    // multiply-and-shift, drawing again in the rare case that would favour some.
    std::uint32_t Below(std::uint32_t n)
    {
        std::uint64_t product = std::uint64_t{Next()} * n;
        if (static_cast<std::uint32_t>(product) < n) {
            const std::uint32_t threshold = (0u - n) % n;
            while (static_cast<std::uint32_t>(product) < threshold)
                product = std::uint64_t{Next()} * n;
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005u;

    std::uint64_t state = 0;
    std::uint64_t increment = 1;
};
