// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

struct TSimulationResult;

// One run, made by a press and never changed afterwards: the main window keeps the last one
// and hands the same run to every view that shows it.
using TSharedRun = std::shared_ptr<const TSimulationResult>;

// The bounds a run was made with, which the input fields may no longer hold.
struct TRunBounds
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
};

// Where a run's seed came from: the clock, as a press of the main window's button reads it,
// or a seed given for the run («Прогон по зерну…», a link to the page).
enum class TRunOrigin { Clock, GivenSeed };
