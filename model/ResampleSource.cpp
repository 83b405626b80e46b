// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResampleSource.h"

namespace {

// The sequence every series' resamples come from; the series' seed is where it starts.
constexpr std::uint64_t ResampleStream = 0x5EED'B007'57AB'0001u;

} // namespace

TResampleSource::TResampleSource(std::uint64_t start, std::uint64_t stream)
    : increment((stream << 1) | 1)
{
    Next();
    state += start;
    Next();
}

TResampleSource TResampleSource::ForSeries(std::uint32_t seriesSeed)
{
    return TResampleSource(seriesSeed, ResampleStream);
}
