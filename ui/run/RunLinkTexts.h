// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedRun.h"

#include <QString>

#include <cstdint>

// What the run window says of its run's seed and of the link that names the run.

// The line of the seed: the number, plain, as it is typed back, and where it came from.
QString SeedLine(std::uint32_t seed, TRunOrigin origin);

// «Ссылка на этот прогон»'s tooltip: what it copies, with the address itself.
QString LinkButtonExplanation(const QString &address);
// Its tooltip while it is disabled: no customer of the run is chosen, and a link names one.
QString NoLinkExplanation();
