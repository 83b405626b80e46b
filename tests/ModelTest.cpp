// SPDX-License-Identifier: GPL-3.0-or-later
#include "PinnedClock.h"
#include "QueueModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>

// Seeds and draws worked out by hand from seed' = seed * 134775813 + 1 (mod 2^32) and
// draw = (seed' * n) >> 32.
TEST(RandomSourceTest, AdvancesSeedAndDrawsHighBitsOfProduct)
{
    struct Case { std::uint32_t seed, n, nextSeed, draw; };
    const Case cases[] = {
        {0, 10, 1, 0},
        {1, 100, 134775814, 3},
        {0xFFFFFFFF, 100, 4160191484, 96},
        {0xFFFFFFFF, 0, 4160191484, 0},
        {12345, 0xFFFFFFFF, 1655067934, 1655067933},
        {0x80000000, 7, 2147483649, 3},
        {0xDEADBEEF, 1000, 1599076012, 372},
    };
    for (const Case &c : cases) {
        TRandomSource source{FixedClock(c.seed)};
        source.ReseedFromClock();
        EXPECT_EQ(source.RandomBelow(c.n), c.draw) << "seed " << c.seed << ", n " << c.n;
        EXPECT_EQ(source.Seed(), c.nextSeed) << "seed " << c.seed << ", n " << c.n;
    }
}

TEST(RandomSourceTest, DrawsWithoutReseedFollowTheSequence)
{
    TRandomSource source{FixedClock(0)};
    source.ReseedFromClock();
    EXPECT_EQ(source.RandomBelow(100), 0u);  // seed 1
    EXPECT_EQ(source.RandomBelow(100), 3u);  // seed 134775814
    EXPECT_EQ(source.Seed(), 134775814u);
}

// Two presses within a millisecond give different runs only where the clock the program
// reseeds from counts finer than milliseconds. Its count is weighed against the standard
// library's steady clock over a span waited for, whatever the machine's speed: a count of
// milliseconds (or the 16 ms tick count) advances by about the span's milliseconds, the
// nanoseconds (Linux) or the performance counter (Windows, 10 MHz) by far more than ten for
// each. The span is the steady clock's between the two readings, at least 20 ms; a span
// stretched past a second by a busy machine, where 32 bits of nanoseconds could wrap, is
// measured again.
TEST(RandomSourceTest, SystemClockIsFinerThanMilliseconds)
{
    using Steady = std::chrono::steady_clock;
    using Milliseconds = std::chrono::milliseconds;
    for (int attempt = 0;; ++attempt) {
        const Steady::time_point before = Steady::now();
        const std::uint32_t first = ReadSystemClock();
        const Steady::time_point from = Steady::now();
        while (Steady::now() - from < Milliseconds(20)) {
        }
        const Steady::time_point to = Steady::now();
        const std::uint32_t last = ReadSystemClock();
        const Steady::time_point after = Steady::now();
        if (after - before > std::chrono::seconds(1) && attempt < 10)
            continue;
        // Within the readings: from `from` to `to` at least.
        const auto span = std::chrono::duration_cast<Milliseconds>(to - from).count();
        EXPECT_GE(static_cast<std::uint32_t>(last - first), 10u * static_cast<std::uint32_t>(span))
            << first << " then " << last << " over " << span << " ms";
        break;
    }
}

TEST(RunSimulationTest, ReadsTheClockOncePerRun)
{
    int reads = 0;
    TRandomSource source{[&reads] { return static_cast<std::uint32_t>(++reads); }};
    RunSimulation(5, 5, source);
    EXPECT_EQ(reads, 1);
    RunSimulation(5, 5, source);
    EXPECT_EQ(reads, 2);
}

// After its one reseed a run's draws follow the generator: the service of customer 1, then
// for each later customer its gap first and its service second. Bounds of different sizes
// show a swapped order; a negative bound is drawn as 2^32 plus it.
TEST(RunSimulationTest, DrawsFollowTheGeneratorFromOneReading)
{
    const struct { std::uint32_t reading; std::int32_t maxService, maxInterval; } cases[] = {
        {HandWorkedReading, 10, 10}, {0, 7, 1000}, {0xDEADBEEF, 1000, 7}, {12345, -1, 3}, {1, 0, 2147483647},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.reading << ": " << c.maxService << ", " << c.maxInterval);
        TRandomSource source{FixedClock(c.reading)};
        const TSimulationResult r = RunSimulation(c.maxService, c.maxInterval, source);

        TRandomSource generator{FixedClock(c.reading)};
        generator.ReseedFromClock();
        const auto service = static_cast<std::uint32_t>(c.maxService), gap = static_cast<std::uint32_t>(c.maxInterval);
        EXPECT_EQ(r.service[1], std::int64_t{generator.RandomBelow(service)} + 1);
        for (int k = 2; k <= CustomerCount; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(r.arrival[k] - r.arrival[k - 1], std::int64_t{generator.RandomBelow(gap)} + 1);
            EXPECT_EQ(r.service[k], std::int64_t{generator.RandomBelow(service)} + 1);
        }
        EXPECT_EQ(source.Seed(), generator.Seed());
    }
}

// Bounds 0 and 1 draw every gap and every service 1, whatever the reading: customers arrive
// at 0, 1, 2, ... and are served on arrival.
TEST(RunSimulationTest, BoundsZeroAndOneDrawOne)
{
    for (const std::int32_t bound : {0, 1}) {
        for (const std::uint32_t reading : {0u, HandWorkedReading, 0xFFFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << bound << ", " << reading);
            TRandomSource source{FixedClock(reading)};
            const TSimulationResult r = RunSimulation(bound, bound, source);
            EXPECT_EQ(r.queueSum, 0);
            EXPECT_EQ(r.idleSum, 0);
            EXPECT_EQ(r.arrival[73], 72);
            EXPECT_EQ(r.timeInShop[1], 1);
            EXPECT_EQ(r.timeInShop[72], 1);
        }
    }
}

// Figures worked out by hand for other bounds, from the same reading as the hand-worked run.
TEST(RunSimulationTest, MatchesFiguresWorkedOutByHand)
{
    const struct {
        std::int32_t maxService, maxInterval;
        std::int64_t queueSum, idleSum, avgQueue, avgIdle, shop72, queue72, idle2, idle73;
    } cases[] = {
        // Every service 1, gaps up to 10: nobody waits and the seller idles gap - 1 each time.
        {1, 10, 0, 361, 0, 5, 1, 0, 3, 3},
        // Every gap 1 and services up to 2^31 - 1: the queue sum is far past the 32-bit range.
        {2147483647, 1, 2436369094580, 0, 33838459646, 0, 69071607933, 67715940470, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxService << ", " << c.maxInterval);
        TRandomSource source{HandWorkedClock()};
        const TSimulationResult r = RunSimulation(c.maxService, c.maxInterval, source);
        EXPECT_EQ(r.queueSum, c.queueSum);
        EXPECT_EQ(r.idleSum, c.idleSum);
        EXPECT_EQ(r.avgQueue, c.avgQueue);
        EXPECT_EQ(r.avgIdle, c.avgIdle);
        EXPECT_EQ(r.timeInShop[72], c.shop72);
        EXPECT_EQ(r.timeInQueue[72], c.queue72);
        EXPECT_EQ(r.sellerIdle[2], c.idle2);
        EXPECT_EQ(r.sellerIdle[73], c.idle73);
        // Customer 1 is served on arrival: time in shop is its own service duration.
        EXPECT_EQ(r.timeInShop[1], r.service[1]);
        EXPECT_EQ(r.timeInQueue[1], 0);
        EXPECT_EQ(r.sellerIdle[1], 0);
    }
}

TEST(RunSimulationTest, IdleAverageCoversTheGapBeforeCustomer73)
{
    // Reading 10 on bounds 10 and 10: customer 72 is done at 408, customer 73 arrives at
    // 410, and the idle sum of 42 includes those 2 minutes.
    TRandomSource source{FixedClock(10)};
    const TSimulationResult r = RunSimulation(10, 10, source);
    EXPECT_EQ(r.serviceEnd[72], 408);
    EXPECT_EQ(r.arrival[73], 410);
    EXPECT_EQ(r.sellerIdle[73], 2);
    EXPECT_EQ(r.idleSum, 42);
    EXPECT_EQ(r.avgIdle, 0);
}

// The run's draws stepped the seed DrawCount times from the clock's one reading: those steps
// undone give the reading, which must lie between the system clock's readings taken before and
// after the run. The clock's low 32 bits may wrap in between, so the readings are compared
// by their distances from the first one, modulo 2^32. A source that never reseeded would
// land anywhere among the 2^32 seeds, not within the microseconds of the run.
TEST(RunSimulationTest, ProgramSourceIsReseededFromTheSystemClock)
{
    constexpr std::uint32_t Multiplier = 134775813;
    constexpr std::uint32_t InverseMultiplier = 3645876429;
    static_assert(static_cast<std::uint32_t>(Multiplier * InverseMultiplier) == 1);

    const std::uint32_t before = ReadSystemClock();
    const TSimulationResult r = RunSimulation(0, 0);
    const std::uint32_t after = ReadSystemClock();
    std::uint32_t reading = ProgramRandomSource().Seed();
    for (int draw = 0; draw < DrawCount; ++draw)
        reading = (reading - 1) * InverseMultiplier;
    EXPECT_LE(static_cast<std::uint32_t>(reading - before), static_cast<std::uint32_t>(after - before))
        << "reading " << reading << ", clock " << before << " before and " << after << " after the run";
    EXPECT_EQ(r.avgQueue, 0);
    EXPECT_EQ(r.timeInShop[72], 1);
}

TEST(CustomerFiguresTest, ExistOnlyWhereTheRunWorkedThemOut)
{
    TRandomSource source{HandWorkedClock()};
    const TSimulationResult r = RunSimulation(10, 10, source);
    using Minutes = std::optional<std::int64_t>;
    const struct { std::int32_t customer; Minutes shop, queue, idle; } cases[] = {
        {1, 8, 0, 0},
        {2, 9, 4, 0},
        {41, 1, 0, 2},
        {72, 10, 3, 0},
        {73, {}, {}, 0},  // generated, never finished
        {0, {}, {}, {}},
        {74, {}, {}, {}},
        {-1, {}, {}, {}},
        {std::numeric_limits<std::int32_t>::min(), {}, {}, {}},
        {std::numeric_limits<std::int32_t>::max(), {}, {}, {}},
    };
    for (const auto &c : cases) {
        const TCustomerFigures figures = CustomerFigures(r, c.customer);
        SCOPED_TRACE(c.customer);
        EXPECT_EQ(figures.timeInShop, c.shop);
        EXPECT_EQ(figures.timeInQueue, c.queue);
        EXPECT_EQ(figures.sellerIdle, c.idle);
    }
    // The idle time before customer 73 is the run's own figure.
    TRandomSource late{FixedClock(10)};
    EXPECT_EQ(CustomerFigures(RunSimulation(10, 10, late), 73).sellerIdle, Minutes{2});
}

// The run behind the figures, worked out by hand (see HandWorkedClock): customer 2 waits 4,
// customer 10 waits 2, customer 40 arrives just as 39 is done, the seller idles 2 minutes
// before 41, and customer 73 arrives at 433 while 72 is served until 439.
TEST(RunSimulationTest, HandsBackTheRunBehindItsFigures)
{
    TRandomSource source{HandWorkedClock()};
    const TSimulationResult r = RunSimulation(10, 10, source);

    EXPECT_EQ(r.queueSum, 213);
    EXPECT_EQ(r.idleSum, 81);
    EXPECT_EQ(r.avgQueue, 2);
    EXPECT_EQ(r.avgIdle, 1);
    const struct { int customer; std::int64_t arrival, service, start, end; } customers[] = {
        {1, 0, 8, 0, 8}, {2, 4, 5, 8, 13}, {10, 61, 4, 63, 67}, {39, 246, 4, 246, 250},
        {40, 250, 2, 250, 252}, {41, 254, 1, 254, 255}, {72, 429, 7, 432, 439},
        {73, 433, 2, 439, 0},  // never finished
    };
    for (const auto &c : customers) {
        SCOPED_TRACE(c.customer);
        EXPECT_EQ(r.arrival[c.customer], c.arrival);
        EXPECT_EQ(r.service[c.customer], c.service);
        EXPECT_EQ(r.serviceStart[c.customer], c.start);
        EXPECT_EQ(r.serviceEnd[c.customer], c.end);
    }
    // Every figure follows from the run it hands back.
    for (int k = 1; k <= AveragedCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.serviceEnd[k], r.serviceStart[k] + r.service[k]);
        EXPECT_EQ(r.timeInShop[k], r.serviceEnd[k] - r.arrival[k]);
        EXPECT_EQ(r.timeInQueue[k], r.serviceStart[k] - r.arrival[k]);
    }
    for (int k = 2; k <= CustomerCount; ++k)
        EXPECT_EQ(r.sellerIdle[k], r.serviceStart[k] - r.serviceEnd[k - 1]) << k;
}

// The bound rule against the run itself. Seed 0xFFFFFFFF draws n - 1 below every n, the top
// of every range: reading 0x4D60AE66 steps to it at the first draw, the service of customer
// 1, and reading 0xD708EEE1 at the second, the gap before customer 2. Reading 0 steps to
// seed 1, which draws the bottom, 1.
TEST(BoundRuleTest, LongestDrawIsTheTopOfWhatTheRunDraws)
{
    constexpr std::uint32_t TopReading = 0x4D60AE66, TopGapReading = 0xD708EEE1;
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const struct { std::int32_t bound; bool accepted; std::int64_t top; } cases[] = {
        // A negative bound is drawn as 2^32 plus it: past the 32-bit signed range.
        {Min, false, 2147483648}, {-1, false, 4294967295},
        {0, true, 1}, {1, true, 1}, {2, true, 2}, {12, true, 12}, {Max, true, Max},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bound);
        EXPECT_EQ(IsAcceptedBound(c.bound), c.accepted);
        TRandomSource top{FixedClock(TopReading)};
        EXPECT_EQ(RunSimulation(c.bound, c.bound, top).service[1], c.top);
        TRandomSource topGap{FixedClock(TopGapReading)};
        EXPECT_EQ(RunSimulation(c.bound, c.bound, topGap).arrival[2], c.top);
        if (c.accepted) {
            EXPECT_EQ(LongestDraw(c.bound), c.top);
        }
        TRandomSource bottom{FixedClock(0)};
        EXPECT_EQ(RunSimulation(c.bound, c.bound, bottom).service[1], 1);
    }
}

// A run keeps the reading its draws started from, and the run of a seed is the run of that
// reading: the same customers, on every platform the model is built for.
TEST(RunFromSeedTest, IsTheRunOfThatClockReading)
{
    for (const std::uint32_t reading : {HandWorkedReading, GrowingQueueReading, 0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(reading);
        TRandomSource source{FixedClock(reading)};
        const TSimulationResult pressed = RunSimulation(10, 4, source);
        EXPECT_EQ(pressed.seed, reading);
        const TSimulationResult seeded = RunFromSeed(10, 4, reading);
        EXPECT_EQ(seeded.seed, reading);
        EXPECT_EQ(seeded.service, pressed.service);
        EXPECT_EQ(seeded.arrival, pressed.arrival);
        EXPECT_EQ(seeded.serviceStart, pressed.serviceStart);
        EXPECT_EQ(seeded.timeInQueue, pressed.timeInQueue);
        EXPECT_EQ(seeded.sellerIdle, pressed.sellerIdle);
    }
    // The hand-worked run, and the growing queue, from their seeds alone.
    EXPECT_EQ(RunFromSeed(10, 10, HandWorkedReading).queueSum, 213);
    EXPECT_EQ(RunFromSeed(10, 10, HandWorkedReading).idleSum, 81);
    EXPECT_EQ(RunFromSeed(10, 4, GrowingQueueReading).queueSum, 10080);
}
