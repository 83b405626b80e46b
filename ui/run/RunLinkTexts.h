// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRun.h"

#include <QString>

#include <cstdint>

// What the run window says of its run's seed and of the link that names the run.

// The label of the seed's field: where the seed came from.
QString SeedCaption(TRunOrigin origin);
// The seed's explanation, its field's tooltip: the number, plain, as it is typed back,
// where it came from and what it gives.
QString SeedExplanation(std::uint32_t seed, TRunOrigin origin);
// What a press's seed is on this platform, as the line names it: the clock's reading, or
// what stands for it. Each platform answers in its own platform/linux/, platform/windows/
// or platform/web/ ClockReading.cpp.
QString ClockReadingName();

// «Ссылка на этот прогон»'s tooltip: what it copies, with the address itself.
QString LinkButtonExplanation(const QString &address);
// Its tooltip while it is disabled: no customer of the run is chosen, and a link names one.
QString NoLinkExplanation();
