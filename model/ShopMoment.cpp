// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShopMoment.h"

#include "QueueModel.h"
#include "QueueSteps.h"

#include <algorithm>

// Turns a run's arrival, start and end times, indexed by customer number from 1, into a list of
// event times, a picture of the shop at one minute, and the two sides of Little's law. The last
// customer's start of service is the common horizon to which the list, the minute and the area are
// cut. The result is only read and nothing is kept between calls, so they may come in any order.
std::int64_t LastShownMoment(const TSimulationResult &result)
{
    return result.serviceStart[CustomerCount];
}

std::vector<std::int64_t> EventMoments(const TSimulationResult &result)
{
    std::vector<std::int64_t> moments;
    moments.reserve(3 * CustomerCount);
    for (int k = 1; k <= CustomerCount; ++k) {
        moments.push_back(result.arrival[k]);
        moments.push_back(result.serviceStart[k]);
        if (IsFinished(k))
            moments.push_back(result.serviceEnd[k]);
    }
    std::sort(moments.begin(), moments.end());
    // std::unique drops only neighbouring duplicates and upper_bound needs order, so the sort must
    // come first.
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    // An end of service after the last start lies past what the run shows.
    moments.erase(std::upper_bound(moments.begin(), moments.end(), LastShownMoment(result)), moments.end());
    return moments;
}

TShopMoment ShopAt(const TSimulationResult &result, std::int64_t minute)
{
    TShopMoment shop;
    shop.minute = std::clamp<std::int64_t>(minute, 0, LastShownMoment(result));
    const std::int64_t t = shop.minute;
    for (std::int32_t k = 1; k <= CustomerCount; ++k) {
        const bool arrived = result.arrival[k] <= t, started = result.serviceStart[k] <= t;
        // A customer without a worked-out end never counts as ended, so the last one called stays
        // at the counter.
        const bool ended = IsFinished(k) && result.serviceEnd[k] <= t;
        if (arrived && !started) {
            shop.firstWaiting = shop.firstWaiting ? shop.firstWaiting : k;
            shop.lastWaiting = k;
        }
        if (started && !ended) {
            shop.inService = k;
            shop.serviceEnd = IsFinished(k) ? std::optional(result.serviceEnd[k]) : std::nullopt;
        }
        // If several customers arrive at t, the highest number is kept.
        if (result.arrival[k] == t)
            shop.arrived = k;
        if (result.serviceStart[k] == t)
            shop.started = k;
        if (IsFinished(k) && result.serviceEnd[k] == t)
            shop.departed = k;
        if (!arrived && !shop.nextArrival) {
            shop.nextArrival = k;
            shop.nextArrivalAt = result.arrival[k];
        }
    }
    return shop;
}

TLittlesLaw LittlesLaw(const TSimulationResult &result, const std::vector<TQueueStep> &steps)
{
    TLittlesLaw law;
    law.span = LastShownMoment(result);
    law.customers = CustomerCount;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Steps past the span shrink to zero width: with steps from 0, 5 and 12 and a span of 10,
        // the widths are 5, 5 and 0.
        const std::int64_t from = std::min(steps[i].from, law.span);
        const std::int64_t to = i + 1 < steps.size() ? std::min(steps[i + 1].from, law.span) : law.span;
        law.queueArea += steps[i].waiting * (to - from);
    }
    for (int k = 1; k <= AveragedCount; ++k)
        law.finishedWaitSum += result.timeInQueue[k];
    law.lastArrival = result.arrival[CustomerCount];
    law.lastStart = result.serviceStart[CustomerCount];
    return law;
}
