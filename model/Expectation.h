// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "QueueModel.h"

#include <cstdint>
#include <optional>
#include <vector>

// The expected figures of a run whose draws are independent and uniform: the means of
// queueSum / 72 and idleSum / 72 over all runs, before the averages drop their fraction.
struct TExpectedAverages
{
    double avgQueue = 0;
    double avgIdle = 0;
    // The expected wait in the queue of each customer: entry n for customer n, from 1 to the
    // last one, who starts its service though it never ends it; entry 0 is unused.
    std::vector<double> customerWait;
};

// The longest support of a wait's distribution the exact sum works through: the wait of
// customer k is at most (k - 1)(service bound - 1), and one customer's step costs that
// many values, so this bounds the whole sum to a fraction of a second.
constexpr std::int64_t LongestExactSupport = 1'000'000;

// The largest service bound with an exact expectation for a run of CustomerCount customers.
constexpr std::int32_t LargestExactService = static_cast<std::int32_t>((LongestExactSupport - 1) / (CustomerCount - 2) + 1);

// Whether ExpectedAverages computes a value for these bounds: both accepted, and the
// last wait's support within LongestExactSupport.
bool HasExactExpectation(std::int32_t maxService, std::int32_t maxInterval, int customers = CustomerCount);

// The exact expectation, by Lindley's recursion on the distribution of the wait: customer
// 1 waits 0; for customer k the difference D = wait(k - 1) + service(k - 1) - gap(k) gives
// the wait of k as max(D, 0) and the seller's idle time before k as max(-D, 0). Services
// are uniform on 1..LongestDraw(maxService), gaps on 1..LongestDraw(maxInterval). With
// `customers` in a run, the averages divide by customers - 1, as a run does by 72. Empty
// where HasExactExpectation is false.
std::optional<TExpectedAverages> ExpectedAverages(std::int32_t maxService, std::int32_t maxInterval,
                                                  int customers = CustomerCount);
