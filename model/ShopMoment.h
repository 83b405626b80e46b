// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct TSimulationResult;
struct TQueueStep;

// The last moment a run shows: the start of the last customer's service. Its end is never
// worked out, so nothing later is known.
std::int64_t LastShownMoment(const TSimulationResult &result);

// Every moment at which something happens in the shop: an arrival, a start or an end of
// service, in time order and each once, from 0 to LastShownMoment.
std::vector<std::int64_t> EventMoments(const TSimulationResult &result);

// The shop at one minute, as a customer entering then would find it. At a minute where a
// service ends and another starts, the one leaving is gone and the next is at the counter.
// Customers are served in order of arrival, so those waiting are always the customers from
// firstWaiting to lastWaiting; customer numbers of 0 stand for nobody.
struct TShopMoment
{
    std::int64_t minute = 0;
    std::int32_t inService = 0;               // at the counter
    std::optional<std::int64_t> serviceEnd;   // when that service ends, where the run works it out
    std::int32_t firstWaiting = 0;            // the first in the queue
    std::int32_t lastWaiting = 0;             // the last in the queue
    std::int32_t arrived = 0;                 // who arrives at this minute
    std::int32_t departed = 0;                // whose service ends at this minute: who leaves
    std::int32_t started = 0;                 // whose service starts at this minute
    std::int32_t nextArrival = 0;             // who arrives next, after this minute
    std::int64_t nextArrivalAt = 0;           // and when

    int Waiting() const { return firstWaiting ? lastWaiting - firstWaiting + 1 : 0; }
};

// The shop at `minute`, held within 0 and LastShownMoment.
TShopMoment ShopAt(const TSimulationResult &result, std::int64_t minute);

// Little's law over a run up to LastShownMoment, for all its customers: the time-average
// number in the queue, queueArea / span, equals the arrival rate, customers / span, times
// their mean wait, WaitSum() / customers. By LastShownMoment every customer has arrived and
// been called, so the area under the queue's steps is every customer's wait, and the law
// holds exactly. The waits are those of the run's table: the times in the queue of
// customers 1 to 72, as the run sums them, and the last customer's, which the table leaves
// out, from its arrival to its start of service. The area is the queue curve's, the waits
// the customers' own, so that the two sides are worked out apart.
struct TLittlesLaw
{
    std::int64_t queueArea = 0;        // customer-minutes under the queue's steps
    std::int64_t span = 0;             // minutes from 0 to LastShownMoment
    std::int64_t finishedWaitSum = 0;  // times in the queue of customers 1 to 72
    std::int64_t lastArrival = 0;      // the last customer's arrival
    std::int64_t lastStart = 0;        // and start of service: LastShownMoment
    int customers = 0;

    std::int64_t LastWait() const { return lastStart - lastArrival; }
    std::int64_t WaitSum() const { return finishedWaitSum + LastWait(); }
};
TLittlesLaw LittlesLaw(const TSimulationResult &result, const std::vector<TQueueStep> &steps);
