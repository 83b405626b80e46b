// SPDX-License-Identifier: GPL-3.0-or-later
#include "QueueModel.h"

namespace {

// The next draw from 1 to bound. A bound is taken as an unsigned 32-bit number, so a
// bound of 0 draws 1 and a negative bound draws from nearly the whole 32-bit range.
std::int64_t Draw(std::uint32_t &seed, std::int32_t bound)
{
    return std::int64_t{TRandomSource::Below(seed, static_cast<std::uint32_t>(bound))} + 1;
}

} // namespace

TSimulationResult RunSimulation(std::int32_t maxService, std::int32_t maxInterval,
                                TRandomSource &source)
{
    TSimulationResult result;
    TCustomerMinutes &service = result.service;
    TCustomerMinutes &arrival = result.arrival;
    TCustomerMinutes &serviceStart = result.serviceStart;
    TCustomerMinutes &serviceEnd = result.serviceEnd;
    TCustomerMinutes &timeInShop = result.timeInShop;
    TCustomerMinutes &timeInQueue = result.timeInQueue;
    TCustomerMinutes &sellerIdle = result.sellerIdle;

    // One reseed per run: the draws then follow one another from the clock's reading, so
    // they are as independent as the generator makes them. Reseeding before every draw
    // would make them follow the clock's steps instead.
    source.ReseedFromClock();
    std::uint32_t seed = source.Seed();
    result.seed = seed;

    // Customer 1 arrives at time 0 and is served at once.
    service[1] = Draw(seed, maxService);

    // Each pass starts customer i and finishes customer i - 1, so customer 73 gets an
    // arrival, a start of service and an idle gap, but no end of service.
    for (int i = 2; i <= CustomerCount; ++i) {
        const std::int64_t interval = Draw(seed, maxInterval);
        service[i] = Draw(seed, maxService);
        arrival[i] = arrival[i - 1] + interval;
        serviceEnd[i - 1] = serviceStart[i - 1] + service[i - 1];
        serviceStart[i] = serviceEnd[i - 1] > arrival[i] ? serviceEnd[i - 1] : arrival[i];
        timeInShop[i - 1] = serviceEnd[i - 1] - arrival[i - 1];
        timeInQueue[i - 1] = timeInShop[i - 1] - service[i - 1];
        sellerIdle[i] = serviceStart[i] - serviceEnd[i - 1];
        result.queueSum += timeInQueue[i - 1];
        result.idleSum += sellerIdle[i];
    }

    source.Continue(seed);

    // Whole-number division truncates toward zero, as the averages must.
    result.avgQueue = result.queueSum / AveragedCount;
    result.avgIdle = result.idleSum / AveragedCount;
    return result;
}

TCustomerFigures CustomerFigures(const TSimulationResult &result, std::int32_t customerNo)
{
    TCustomerFigures figures;
    if (IsFinished(customerNo)) {
        figures.timeInShop = result.timeInShop[customerNo];
        figures.timeInQueue = result.timeInQueue[customerNo];
    }
    if (IsGenerated(customerNo))
        figures.sellerIdle = result.sellerIdle[customerNo];
    return figures;
}

TSimulationResult RunSimulation(std::int32_t maxService, std::int32_t maxInterval)
{
    return RunSimulation(maxService, maxInterval, ProgramRandomSource());
}

TSimulationResult RunFromSeed(std::int32_t maxService, std::int32_t maxInterval, std::uint32_t seed)
{
    TRandomSource source([seed] { return seed; });
    return RunSimulation(maxService, maxInterval, source);
}
