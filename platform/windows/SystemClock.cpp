// SPDX-License-Identifier: GPL-3.0-or-later
// The model's clock on Windows.

#include "SystemClock.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

std::uint32_t ReadSystemClock()
{
    LARGE_INTEGER counter{};
    if (QueryPerformanceCounter(&counter))
        return static_cast<std::uint32_t>(counter.QuadPart);
    return static_cast<std::uint32_t>(GetTickCount());
}
