#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>

// Customers generated per run, numbered 1 to CustomerCount.
constexpr int CustomerCount = 73;
// Divisor of both averages: customers 1 to 72 are the ones with complete figures.
constexpr int AveragedCount = 72;

// Minutes per customer: entry k belongs to customer k; entry 0 is unused.
using TCustomerMinutes = std::array<std::int64_t, CustomerCount + 1>;

// The figures of one run. Times are whole minutes, computed in 64 bits so that no
// sum wraps for any 32-bit bounds.
struct TSimulationResult
{
    std::int64_t avgQueue = 0;   // average time in the queue over customers 1 to 72
    std::int64_t avgIdle = 0;    // average idle time of the seller before customers 2 to 73
    TCustomerMinutes timeInShop{};  // customers 1 to 72; entry 73 stays 0
    TCustomerMinutes timeInQueue{}; // customers 1 to 72; entry 73 stays 0
    TCustomerMinutes sellerIdle{};  // customers 1 to 73; entry 1 is 0
};

// One run of the single-seller queue: every service duration is drawn from 1 to
// maxService and every gap between arrivals from 1 to maxInterval. The source is
// reseeded from its clock before each of the run's 145 draws.
TSimulationResult RunSimulation(std::int32_t maxService, std::int32_t maxInterval,
                                TRandomSource &source);

// The same run on the program's shared generator.
TSimulationResult RunSimulation(std::int32_t maxService, std::int32_t maxInterval);
