// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes RunSimulation with arbitrary bounds and arbitrary clock readings.
//
// An input is the service bound and the gap bound (two 32-bit numbers, low byte first)
// followed by the clock's readings, four bytes each; when the readings run out the clock
// starts again from the first one (it reads 0 when there are none). Every input must run
// without a sanitizer report. For bounds the run accepts, the run must read the clock once,
// and its figures are checked against the draws worked out here from that one reading, the
// generator stepping once per draw: every service and gap lies
// from 1 to the longest draw of its bound, waits and idle times are never negative, time
// in shop is wait plus service, customers arrive in order and the seller starts each one
// at the later of its arrival and the previous end of service, and both averages are
// their sums divided by 72, truncated.

#include "QueueModel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {


[[noreturn]] void Finding(const char *what, int customer)
{
    std::fprintf(stderr, "QueueModelFuzz: %s (customer %d)\n", what, customer);
    __builtin_trap();
}

void Expect(bool holds, const char *what, int customer = 0)
{
    if (!holds)
        Finding(what, customer);
}

std::uint32_t ReadWord(const std::uint8_t *bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8
           | std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
}

// The next duration as the generator gives it: the seed steps once and the draw is the
// high half of seed times bound, plus one.
std::int64_t NextDraw(std::uint32_t &seed, std::int32_t bound)
{
    seed = seed * 134775813u + 1u;
    const std::uint64_t product = std::uint64_t{seed} * static_cast<std::uint32_t>(bound);
    return static_cast<std::int64_t>(product >> 32) + 1;
}

void CheckRun(std::int32_t maxService, std::int32_t maxInterval,
              const std::vector<std::uint32_t> &readings, const TSimulationResult &r)
{
    // The run's one reading seeds all its draws, in order: service of customer 1, then for
    // each later customer its gap and its service. Arrivals are the running sum of the
    // gaps, the first at time 0.
    std::uint32_t seed = readings.empty() ? 0u : readings.front();
    std::array<std::int64_t, CustomerCount + 1> service{}, arrival{};
    service[1] = NextDraw(seed, maxService);
    for (int k = 2; k <= CustomerCount; ++k) {
        arrival[k] = arrival[k - 1] + NextDraw(seed, maxInterval);
        service[k] = NextDraw(seed, maxService);
    }

    for (int k = 1; k <= CustomerCount; ++k) {
        Expect(r.service[k] >= 1 && r.service[k] <= LongestDraw(maxService),
               "service outside 1 to its bound's longest draw", k);
        Expect(k == 1 || (r.arrival[k] - r.arrival[k - 1] >= 1
                          && r.arrival[k] - r.arrival[k - 1] <= LongestDraw(maxInterval)),
               "gap outside 1 to its bound's longest draw", k);
    }
    Expect(r.timeInQueue[1] == 0 && r.sellerIdle[1] == 0, "customer 1 not served at once", 1);
    Expect(r.timeInShop[CustomerCount] == 0 && r.timeInQueue[CustomerCount] == 0,
           "figures for the unfinished customer", CustomerCount);

    // Starts of service as the result tells them: the previous end plus the idle time.
    std::int64_t start = 0;
    std::int64_t seenArrival = 0;
    std::int64_t queueSum = 0, idleSum = 0;
    for (int k = 1; k <= CustomerCount; ++k) {
        if (k > 1) {
            const std::int64_t previousEnd = start + service[k - 1];
            Expect(r.sellerIdle[k] >= 0, "negative idle time", k);
            start = previousEnd + r.sellerIdle[k];
            Expect(start == std::max(arrival[k], previousEnd),
                   "service does not start at the later of arrival and previous end", k);
            idleSum += r.sellerIdle[k];
        }
        if (k > AveragedCount)
            break;
        Expect(r.timeInQueue[k] >= 0, "negative wait", k);
        Expect(r.timeInShop[k] == r.timeInQueue[k] + service[k],
               "time in shop is not wait plus service", k);
        const std::int64_t previousArrival = seenArrival;
        seenArrival = start - r.timeInQueue[k];
        Expect(seenArrival == arrival[k], "arrival differs from the drawn gaps", k);
        Expect(k == 1 || seenArrival > previousArrival, "arrivals out of order", k);
        queueSum += r.timeInQueue[k];
    }
    Expect(r.avgQueue == queueSum / AveragedCount, "queue average is not the sum over 72");
    Expect(r.avgIdle == idleSum / AveragedCount, "idle average is not the sum over 72");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    const auto maxService = static_cast<std::int32_t>(ReadWord(data));
    const auto maxInterval = static_cast<std::int32_t>(ReadWord(data + 4));
    std::vector<std::uint32_t> readings;
    for (std::size_t k = 8; k + 4 <= size; k += 4)
        readings.push_back(ReadWord(data + k));

    std::size_t calls = 0;
    TRandomSource source{[&] {
        const std::uint32_t value = readings.empty() ? 0u : readings[calls % readings.size()];
        ++calls;
        return value;
    }};
    const TSimulationResult result = RunSimulation(maxService, maxInterval, source);

    // A bound the run does not accept only has to run cleanly: the window never passes one.
    if (!IsAcceptedBound(maxService) || !IsAcceptedBound(maxInterval))
        return 0;
    Expect(calls == 1, "the clock was not read once per run");
    CheckRun(maxService, maxInterval, readings, result);
    return 0;
}
