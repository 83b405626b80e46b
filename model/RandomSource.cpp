// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <utility>

// Takes ownership of the clock callable and builds the shared generator at its first use.
TRandomSource::TRandomSource(Clock clock)
    : clock(std::move(clock))
{
}

void TRandomSource::ReseedFromClock()
{
    seed = clock();
}

TRandomSource &ProgramRandomSource()
{
    static TRandomSource source{ReadSystemClock};
    return source;
}
