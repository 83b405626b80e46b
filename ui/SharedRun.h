#pragma once

#include <memory>

struct TSimulationResult;

// One run, made by a press and never changed afterwards: the main window keeps the last one
// and hands the same run to every view that shows it.
using TSharedRun = std::shared_ptr<const TSimulationResult>;
