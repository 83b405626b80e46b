// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The reading the program's random source is reseeded from. Each platform has its own, in
// platform/linux/, platform/windows/ and platform/web/ (SystemClock.cpp):
// Linux: low 32 bits of the monotonic clock in nanoseconds; where that clock cannot be read,
// the milliseconds since the system started. Windows: low 32 bits of the performance
// counter, or else the millisecond tick count. The browser, whose clock is too coarse: a
// random reading that differs from the one before it.
std::uint32_t ReadSystemClock();
