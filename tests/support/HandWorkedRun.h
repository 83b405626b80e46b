// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PinnedClock.h"
#include "QueueModel.h"

#include <cstdint>

// The run the model draws on these bounds from a clock pinned at `reading`.
inline TSimulationResult RunOn(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t reading)
{
    TRandomSource source{FixedClock(reading)};
    return RunSimulation(maxService, maxInterval, source);
}

// The hand-worked run (see HandWorkedClock), on bounds 10 and 10: its table, worked out by
// hand, is in RunWindowTest.
inline TSimulationResult HandWorkedRun()
{
    return RunOn(10, 10, HandWorkedReading);
}
