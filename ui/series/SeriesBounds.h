// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The bounds a series is run with: those in force in the main window when it starts.
struct TSeriesBounds
{
    std::int32_t maxService = 0;
    std::int32_t maxInterval = 0;
};
