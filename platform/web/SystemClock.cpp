// SPDX-License-Identifier: GPL-3.0-or-later
// The model's clock in the browser.

#include "SystemClock.h"

#include <random>

// A browser coarsens its clock to a tenth of a millisecond or more and adds jitter, so two
// runs' reseeds close together could read the same value. The reading is instead the
// browser's random source (crypto.getRandomValues, behind the library's random device),
// never the same as the reading before it.
std::uint32_t ReadSystemClock()
{
    static std::uint32_t previous = 0;
    std::random_device device;
    std::uint32_t reading = device();
    while (reading == previous)
        reading = device();
    previous = reading;
    return reading;
}
