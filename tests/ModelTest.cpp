#include "PinnedClock.h"
#include "QueueModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

namespace {

TRandomSource::Clock ConstantClock(std::uint32_t reading)
{
    return [reading] { return reading; };
}

} // namespace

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
        TRandomSource source{ConstantClock(c.seed)};
        source.ReseedFromClock();
        EXPECT_EQ(source.RandomBelow(c.n), c.draw) << "seed " << c.seed << ", n " << c.n;
        EXPECT_EQ(source.Seed(), c.nextSeed) << "seed " << c.seed << ", n " << c.n;
    }
}

TEST(RandomSourceTest, DrawsWithoutReseedFollowTheSequence)
{
    TRandomSource source{ConstantClock(0)};
    source.ReseedFromClock();
    EXPECT_EQ(source.RandomBelow(100), 0u);  // seed 1
    EXPECT_EQ(source.RandomBelow(100), 3u);  // seed 134775814
    EXPECT_EQ(source.Seed(), 134775814u);
}

TEST(RandomSourceTest, SystemClockIsFinerThanMilliseconds)
{
    // A hundred reads take microseconds: a millisecond count would give one value.
    std::set<std::uint32_t> readings;
    for (int i = 0; i < 100; ++i)
        readings.insert(ReadSystemClock());
    EXPECT_GT(readings.size(), 1u);
}

TEST(RunSimulationTest, ReseedsBeforeEachDraw)
{
    int reads = 0;
    TRandomSource source{[&reads] { return static_cast<std::uint32_t>(++reads); }};
    RunSimulation(5, 5, source);
    EXPECT_EQ(reads, DrawCount);
}

// With a clock that stands still every gap is the same G and every service the same S.
// When S > G customer k waits (k - 1)(S - G), so the queue sum over customers 1 to 72 is
// 2556 (S - G) and the seller is never idle; otherwise nobody waits and the seller
// stands idle G - S before each of customers 2 to 73.
struct SteadyCase
{
    const char *name;
    std::int32_t maxService, maxInterval;
    std::uint32_t reading;
    std::int64_t avgQueue, avgIdle;
    std::int64_t shop1, shop72, queue72, idle2, idle73;
};

void PrintTo(const SteadyCase &c, std::ostream *os)
{
    *os << c.name;
}

class SteadyRunTest : public testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyRunTest, MatchesFiguresWorkedOutByHand)
{
    const SteadyCase &c = GetParam();
    TRandomSource source{ConstantClock(c.reading)};
    const TSimulationResult r = RunSimulation(c.maxService, c.maxInterval, source);

    EXPECT_EQ(r.avgQueue, c.avgQueue);
    EXPECT_EQ(r.avgIdle, c.avgIdle);
    // Customer 1 is served on arrival: time in shop is its own service duration.
    EXPECT_EQ(r.timeInShop[1], c.shop1);
    EXPECT_EQ(r.timeInQueue[1], 0);
    EXPECT_EQ(r.sellerIdle[1], 0);
    EXPECT_EQ(r.timeInShop[72], c.shop72);
    EXPECT_EQ(r.timeInQueue[72], c.queue72);
    EXPECT_EQ(r.sellerIdle[2], c.idle2);
    EXPECT_EQ(r.sellerIdle[73], c.idle73);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteadyRunTest,
    testing::Values(
        // Bounds 0: every draw is 0, so every duration is 1 and nobody waits.
        SteadyCase{"BoundsZero", 0, 0, HighReading, 0, 0, 1, 1, 0, 0, 0},
        // Bounds 1 draw 0 as well.
        SteadyCase{"BoundsOne", 1, 1, HighReading, 0, 0, 1, 1, 0, 0, 0},
        // S = 10, G = 4: waits grow by 6; 2556 * 6 / 72 = 213.
        SteadyCase{"QueueGrows", 10, 4, HighReading, 213, 0, 10, 436, 426, 0, 0},
        // S = 3, G = 2: 2556 / 72 = 35.5, truncated to 35.
        SteadyCase{"AverageTruncates", 3, 2, HighReading, 35, 0, 3, 74, 71, 0, 0},
        // S = 4, G = 10: the seller waits 6 before every customer after the first.
        SteadyCase{"SellerWaits", 4, 10, HighReading, 0, 6, 4, 4, 0, 6, 6},
        // S = 2080095742, G = 1: customer 72 waits 71 * 2080095741 and the queue sum is
        // 2556 * 2080095741 = 5316724713996, far past the 32-bit range.
        SteadyCase{"PastThirtyTwoBits", 2147483647, 1, HighReading, 73843398805, 0,
                   2080095742, 149766893353, 147686797611, 0, 0}),
    [](const testing::TestParamInfo<SteadyCase> &info) { return info.param.name; });

// One high reading among zeros shows which draw it feeds: draws go service of customer
// 1, then for each later customer its gap first and its service second.
TEST(RunSimulationTest, DrawsInTheOrderServiceThenGapThenService)
{
    struct Case { int highCall; std::int64_t avgQueue, avgIdle, shop1, shop2, queue2, idle2, queue3; };
    const Case cases[] = {
        // Service of customer 1 is 10: everyone after waits 9; 71 * 9 / 72 = 8.
        {1, 8, 0, 10, 10, 9, 0, 9},
        // Gap before customer 2 is 10: the seller idles 9; 9 / 72 = 0.
        {2, 0, 0, 1, 1, 0, 9, 0},
        // Service of customer 2 is 10: customers 3 to 72 wait 9; 70 * 9 / 72 = 8.
        {3, 8, 0, 1, 10, 0, 0, 9},
    };
    for (const Case &c : cases) {
        TRandomSource source{ClockHighAt({c.highCall})};
        const TSimulationResult r = RunSimulation(10, 10, source);
        SCOPED_TRACE(c.highCall);
        EXPECT_EQ(r.avgQueue, c.avgQueue);
        EXPECT_EQ(r.avgIdle, c.avgIdle);
        EXPECT_EQ(r.timeInShop[1], c.shop1);
        EXPECT_EQ(r.timeInShop[2], c.shop2);
        EXPECT_EQ(r.timeInQueue[2], c.queue2);
        EXPECT_EQ(r.sellerIdle[2], c.idle2);
        EXPECT_EQ(r.timeInQueue[3], c.queue3);
    }
}

TEST(RunSimulationTest, IdleAverageCoversTheGapBeforeCustomer73)
{
    // The last draw but one is the gap before customer 73: G = 10, the seller idles 9
    // before it.
    TRandomSource source{ClockHighAt({DrawCount - 1})};
    const TSimulationResult r = RunSimulation(10, 10, source);
    EXPECT_EQ(r.sellerIdle[73], 9);
    EXPECT_EQ(r.sellerIdle[72], 0);
    // 8 customers' gaps of 10 give idle 9 each: 72 / 72 = 1.
    TRandomSource eight{ClockHighAt({2, 4, 6, 8, 10, 12, 14, 16})};
    EXPECT_EQ(RunSimulation(10, 10, eight).avgIdle, 1);
}

// The run's last draw stepped the seed once from the clock's last reading: that step undone
// gives the reading, which must lie between the system clock's readings taken before and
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
    const std::uint32_t reading = (ProgramRandomSource().Seed() - 1) * InverseMultiplier;
    EXPECT_LE(static_cast<std::uint32_t>(reading - before), static_cast<std::uint32_t>(after - before))
        << "reading " << reading << ", clock " << before << " before and " << after << " after the run";
    EXPECT_EQ(r.avgQueue, 0);
    EXPECT_EQ(r.timeInShop[72], 1);
}

TEST(CustomerFiguresTest, ExistOnlyWhereTheRunWorkedThemOut)
{
    // Service 10 and gap 4 for everyone: customer k waits 6 (k - 1) and the seller is
    // never idle.
    TRandomSource source{ConstantClock(HighReading)};
    const TSimulationResult r = RunSimulation(10, 4, source);
    using Minutes = std::optional<std::int64_t>;
    const struct { std::int32_t customer; Minutes shop, queue, idle; } cases[] = {
        {1, 10, 0, 0},
        {2, 16, 6, 0},
        {72, 436, 426, 0},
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
    TRandomSource late{ClockHighAt({DrawCount - 1})};
    EXPECT_EQ(CustomerFigures(RunSimulation(10, 10, late), 73).sellerIdle, Minutes{9});
}

// The run behind the figures, worked out by hand: draws of 10 feed the service of
// customer 1 and the gaps before customers 40 and 41, every other draw is 1. Customers 2
// to 39 wait 9 each; customer 40 arrives just as 39 is done; the seller idles 9 before 41.
TEST(RunSimulationTest, HandsBackTheRunBehindItsFigures)
{
    TRandomSource source{HandWorkedClock()};
    const TSimulationResult r = RunSimulation(10, 10, source);

    EXPECT_EQ(r.queueSum, 342);
    EXPECT_EQ(r.idleSum, 9);
    EXPECT_EQ(r.avgQueue, 4);
    EXPECT_EQ(r.avgIdle, 0);
    const struct { int customer; std::int64_t arrival, service, start, end; } customers[] = {
        {1, 0, 10, 0, 10}, {2, 1, 1, 10, 11}, {10, 9, 1, 18, 19}, {39, 38, 1, 47, 48},
        {40, 48, 1, 48, 49}, {41, 58, 1, 58, 59}, {72, 89, 1, 89, 90},
        {73, 90, 1, 90, 0},  // never finished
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

// The bound rule against the run itself. Reading 0x4D60AE66 gives seed 0xFFFFFFFF, which
// draws n - 1 below every n: the top of every range, so the first service and the first
// gap are each the longest draw of their bound. Reading 0 draws the bottom, 1.
TEST(BoundRuleTest, LongestDrawIsTheTopOfWhatTheRunDraws)
{
    constexpr std::uint32_t TopReading = 0x4D60AE66;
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
        TRandomSource top{ConstantClock(TopReading)};
        const TSimulationResult r = RunSimulation(c.bound, c.bound, top);
        EXPECT_EQ(top.Seed(), 0xFFFFFFFFu);
        EXPECT_EQ(r.service[1], c.top);
        EXPECT_EQ(r.arrival[2], c.top);
        if (c.accepted) {
            EXPECT_EQ(LongestDraw(c.bound), c.top);
        }
        TRandomSource bottom{ConstantClock(0)};
        EXPECT_EQ(RunSimulation(c.bound, c.bound, bottom).service[1], 1);
    }
}
