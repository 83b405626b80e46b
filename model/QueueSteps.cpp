// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueueSteps.h"

#include "QueueModel.h"

#include <algorithm>

std::vector<TQueueStep> QueueSteps(const TSimulationResult &result)
{
    // Each wait adds one at its customer's arrival and takes one away at its start of
    // service; changes at the same minute are summed, so that a customer who arrives just
    // as another is called up makes no step.
    struct Change { std::int64_t at; int by; };
    std::vector<Change> changes;
    changes.reserve(2 * CustomerCount);
    for (int k = 1; k <= CustomerCount; ++k) {
        if (result.serviceStart[k] > result.arrival[k]) {
            changes.push_back({result.arrival[k], +1});
            changes.push_back({result.serviceStart[k], -1});
        }
    }
    std::stable_sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.at < b.at; });

    std::vector<TQueueStep> steps{{0, 0}};
    int waiting = 0;
    for (std::size_t i = 0; i < changes.size();) {
        const std::int64_t at = changes[i].at;
        for (; i < changes.size() && changes[i].at == at; ++i)
            waiting += changes[i].by;
        if (waiting == steps.back().waiting)
            continue;
        if (steps.back().from == at)
            steps.back().waiting = waiting;
        else
            steps.push_back({at, waiting});
    }
    return steps;
}

TLongestQueue LongestQueue(const std::vector<TQueueStep> &steps)
{
    TLongestQueue longest;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].waiting > longest.waiting) {
            longest.waiting = steps[i].waiting;
            longest.from = steps[i].from;
            longest.minutes = i + 1 < steps.size() ? steps[i + 1].from - steps[i].from : 0;
        }
    }
    return longest;
}
