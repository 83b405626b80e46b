// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <optional>

// Customers generated per run, numbered 1 to CustomerCount.
constexpr int CustomerCount = 73;
// Divisor of both averages: the last customer is generated but never finished, so
// customers 1 to 72 are the ones with complete figures.
constexpr int AveragedCount = CustomerCount - 1;
// Draws per run, all from one reseed: the service of customer 1, then a gap and a
// service for each later customer.
constexpr int DrawCount = 2 * CustomerCount - 1;

// Minutes per customer: entry k belongs to customer k; entry 0 is unused.
using TCustomerMinutes = std::array<std::int64_t, CustomerCount + 1>;

// The figures of one run, and the run itself, so that each figure can be traced back to
// it. Times are whole minutes, computed in 64 bits so that no sum wraps for any 32-bit
// bounds; moments are counted from the arrival of customer 1.
struct TSimulationResult
{
    std::int64_t avgQueue = 0;   // queueSum / 72, truncated
    std::int64_t avgIdle = 0;    // idleSum / 72, truncated
    TCustomerMinutes timeInShop{};  // customers 1 to 72; entry 73 stays 0
    TCustomerMinutes timeInQueue{}; // customers 1 to 72; entry 73 stays 0
    TCustomerMinutes sellerIdle{};  // customers 1 to 73; entry 1 is 0

    std::int64_t queueSum = 0;  // time in the queue of customers 1 to 72
    std::int64_t idleSum = 0;   // idle time of the seller before customers 2 to 73
    TCustomerMinutes arrival{};       // customers 1 to 73; entry 1 is 0
    TCustomerMinutes service{};       // drawn duration of service, customers 1 to 73
    TCustomerMinutes serviceStart{};  // customers 1 to 73; entry 1 is 0
    TCustomerMinutes serviceEnd{};    // customers 1 to 72; entry 73 stays 0

    std::uint32_t seed = 0;  // the reading the run's draws start from
};

// One customer's own figures, each present only where the run worked it out.
struct TCustomerFigures
{
    std::optional<std::int64_t> timeInShop;
    std::optional<std::int64_t> timeInQueue;
    std::optional<std::int64_t> sellerIdle;
};

// Which customers a run has figures for: customers 1 to 72 have all three; customer 73 is
// generated, so the seller's idle time before it counts, but its service is never
// finished; any other number is no customer at all.
constexpr bool IsGenerated(std::int32_t customerNo) { return customerNo >= 1 && customerNo <= CustomerCount; }
constexpr bool IsFinished(std::int32_t customerNo) { return customerNo >= 1 && customerNo <= AveragedCount; }

// Which bounds a run is started with: a negative bound would be drawn as an unsigned
// number, from nearly the whole 32-bit range, so the window refuses it and makes no run.
// A bound the run accepts draws every duration from 1 to LongestDraw(bound): 0 and 1
// both draw 1.
constexpr bool IsAcceptedBound(std::int32_t bound) { return bound >= 0; }
constexpr std::int32_t LongestDraw(std::int32_t bound) { return bound > 1 ? bound : 1; }

// The figures of customer `customerNo` that the run worked out, by the rule above.
TCustomerFigures CustomerFigures(const TSimulationResult &result, std::int32_t customerNo);

// One run of the single-seller queue: every service duration is drawn from 1 to
// maxService and every gap between arrivals from 1 to maxInterval. The source is
// reseeded from its clock once, before the first of the run's DrawCount draws.
TSimulationResult RunSimulation(std::int32_t maxService, std::int32_t maxInterval,
                                TRandomSource &source);

// The same run on the program's shared generator.
TSimulationResult RunSimulation(std::int32_t maxService, std::int32_t maxInterval);

// The run the model makes when its clock reads `seed`: the same run on every platform.
TSimulationResult RunFromSeed(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed);
