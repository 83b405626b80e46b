#pragma once

#include "RandomSource.h"

#include <utility>

// Pins the clock of the program's generator while it lives.
class PinnedClock
{
public:
    explicit PinnedClock(TRandomSource::Clock clock) { ProgramRandomSource() = TRandomSource{std::move(clock)}; }
    ~PinnedClock() { ProgramRandomSource() = TRandomSource{ReadSystemClock}; }
};
