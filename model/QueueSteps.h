// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

struct TSimulationResult;

// From the minute `from` on, until the next step, `waiting` customers stand in the queue:
// they have arrived and the seller has not yet started serving them.
struct TQueueStep
{
    std::int64_t from = 0;
    int waiting = 0;

    friend bool operator==(const TQueueStep &, const TQueueStep &) = default;
};

// How many customers of a run waited at each moment: the first step from minute 0, each
// later one where the number changes, in time order, the last one back at 0 once the
// last customer's service has started. A customer served on arrival never waits.
std::vector<TQueueStep> QueueSteps(const TSimulationResult &result);

// The longest queue of the steps and when it first stood: from `from` for `minutes`.
struct TLongestQueue
{
    int waiting = 0;
    std::int64_t from = 0;
    std::int64_t minutes = 0;
};
TLongestQueue LongestQueue(const std::vector<TQueueStep> &steps);
