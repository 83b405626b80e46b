// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandWorkedRun.h"
#include "QueueModel.h"
#include "QueueSteps.h"
#include "ShopMoment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MomentCase
{
    std::int64_t minute;
    std::int32_t inService;
    std::optional<std::int64_t> serviceEnd;
    std::int32_t firstWaiting, lastWaiting;
    std::int32_t arrived, departed, started;
};

// Runs of every kind: a quiet shop, a busy one, a queue that only grows, and the bounds
// of 1 that draw every duration as 1 minute.
struct Bounds
{
    std::int32_t maxService, maxInterval;
};
constexpr Bounds Kinds[] = {{10, 10}, {3, 10}, {6, 5}, {10, 4}, {1, 1}, {2, 1}, {100, 7}};

} // namespace

TEST(ShopMomentTest, HandWorkedRunAtItsMoments)
{
    const TSimulationResult run = HandWorkedRun();
    const MomentCase cases[] = {
        {0, 1, 8, 0, 0, 1, 0, 1},       // 1 arrives and is served at once
        {4, 1, 8, 2, 2, 2, 0, 0},       // 2 arrives and waits
        {61, 9, 63, 10, 10, 10, 0, 0},  // 10 arrives and waits
        {63, 10, 67, 11, 11, 11, 9, 10},// 9 leaves, 10 is served, 11 arrives and waits
        // three wait from minute 141 to 143 and from 146 to 149
        {140, 20, 144, 21, 22, 0, 0, 0},
        {141, 20, 144, 21, 23, 23, 0, 0},
        {143, 20, 144, 21, 23, 0, 0, 0},
        {144, 21, 150, 22, 23, 0, 20, 21},
        {146, 21, 150, 22, 24, 24, 0, 0},
        {149, 21, 150, 22, 24, 0, 0, 0},
        {150, 22, 152, 23, 24, 0, 21, 22},
        {250, 40, 252, 0, 0, 40, 39, 40},
        {252, 0, std::nullopt, 0, 0, 0, 40, 0},  // the seller is idle until 254
        {254, 41, 255, 0, 0, 41, 0, 41},
        {433, 72, 439, 73, 73, 73, 0, 0},
        {439, 73, std::nullopt, 0, 0, 0, 72, 73}, // the last moment shown
    };
    for (const MomentCase &c : cases) {
        SCOPED_TRACE(c.minute);
        const TShopMoment shop = ShopAt(run, c.minute);
        EXPECT_EQ(shop.minute, c.minute);
        EXPECT_EQ(shop.inService, c.inService);
        EXPECT_EQ(shop.serviceEnd, c.serviceEnd);
        EXPECT_EQ(shop.firstWaiting, c.firstWaiting);
        EXPECT_EQ(shop.lastWaiting, c.lastWaiting);
        EXPECT_EQ(shop.arrived, c.arrived);
        EXPECT_EQ(shop.departed, c.departed);
        EXPECT_EQ(shop.started, c.started);
    }
    EXPECT_EQ(ShopAt(run, 252).nextArrival, 41);
    EXPECT_EQ(ShopAt(run, 439).nextArrival, 0);
    EXPECT_EQ(LastShownMoment(run), 439);
    // Minutes outside the run are held within it.
    EXPECT_EQ(ShopAt(run, -5).minute, 0);
    EXPECT_EQ(ShopAt(run, 10'000).minute, 439);
}

TEST(ShopMomentTest, EventsAreEveryChangeOfTheShopInTimeOrder)
{
    // Between two events the shop stays as it was; at every event something happens; and
    // the queue agrees with the steps of the time chart at every minute.
    for (const Bounds &bounds : Kinds) {
        for (std::uint32_t reading : {1u, 151u, 1051u, 0xDEADBEEFu}) {
            SCOPED_TRACE(testing::Message() << bounds.maxService << ", " << bounds.maxInterval << ", reading " << reading);
            const TSimulationResult run = RunOn(bounds.maxService, bounds.maxInterval, reading);
            const std::vector<std::int64_t> events = EventMoments(run);
            const std::vector<TQueueStep> steps = QueueSteps(run);
            ASSERT_FALSE(events.empty());
            EXPECT_EQ(events.front(), 0);
            EXPECT_EQ(events.back(), LastShownMoment(run));
            std::size_t next = 0;
            TShopMoment before;
            for (std::int64_t t = 0; t <= LastShownMoment(run); ++t) {
                const TShopMoment shop = ShopAt(run, t);
                const bool event = next < events.size() && events[next] == t;
                next += event;
                EXPECT_EQ(event, shop.arrived || shop.departed || shop.started) << "minute " << t;
                if (!event) {
                    EXPECT_EQ(shop.inService, before.inService) << "minute " << t;
                    EXPECT_EQ(shop.firstWaiting, before.firstWaiting) << "minute " << t;
                    EXPECT_EQ(shop.lastWaiting, before.lastWaiting) << "minute " << t;
                }
                int stepped = 0;
                for (const TQueueStep &step : steps)
                    stepped = step.from <= t ? step.waiting : stepped;
                EXPECT_EQ(shop.Waiting(), stepped) << "minute " << t;
                // The seller works whenever anyone waits.
                EXPECT_TRUE(shop.inService || shop.Waiting() == 0) << "minute " << t;
                before = shop;
            }
            EXPECT_EQ(next, events.size());
        }
    }
}

TEST(ShopMomentTest, LittlesLawHoldsForEveryRun)
{
    // The hand-worked run: 219 customer-minutes under the queue over 439 minutes, and 73
    // customers who waited 219 minutes in all: 213 of customers 1-72, the table's column,
    // and 6 of customer 73, from its arrival at 433 to its start at 439.
    const TSimulationResult run = HandWorkedRun();
    const TLittlesLaw hand = LittlesLaw(run, QueueSteps(run));
    EXPECT_EQ(hand.queueArea, 219);
    EXPECT_EQ(hand.finishedWaitSum, 213);
    EXPECT_EQ(hand.lastArrival, 433);
    EXPECT_EQ(hand.lastStart, 439);
    EXPECT_EQ(hand.LastWait(), 6);
    EXPECT_EQ(hand.WaitSum(), 219);
    EXPECT_EQ(hand.span, 439);
    EXPECT_EQ(hand.customers, 73);
}

TEST(ShopMomentTest, LittlesLawAreaIsTheTablesColumnAndTheLastWait)
{
    // An identity: at every bound, the area under the queue's steps up to the start of the
    // last service is the sum of the table's «В очереди» over customers 1-72 (the run's own
    // queue sum) and the last customer's start minus arrival; where the last customer waits,
    // the area is larger than the column's sum by just that wait.
    constexpr Bounds Edges[] = {{0, 0},   {1, 1},    {1, 100},     {100, 1},     {3, 10},  {10, 10},
                                {6, 5},   {9, 10},   {10, 9},      {11, 10},     {101, 100}, {1001, 1000},
                                {999, 1000}, {14085, 1}, {2147483647, 2147483647}};
    int lastWaited = 0;
    for (const Bounds &bounds : Edges) {
        for (std::uint32_t reading = 1; reading <= 40; ++reading) {
            SCOPED_TRACE(testing::Message() << bounds.maxService << ", " << bounds.maxInterval << ", reading " << reading);
            const TSimulationResult other = RunOn(bounds.maxService, bounds.maxInterval, reading * 7919);
            const TLittlesLaw law = LittlesLaw(other, QueueSteps(other));
            std::int64_t column = 0;
            for (int k = 1; k <= AveragedCount; ++k)
                column += other.serviceStart[k] - other.arrival[k];
            const std::int64_t lastWait = other.serviceStart[CustomerCount] - other.arrival[CustomerCount];
            EXPECT_EQ(column, other.queueSum);
            EXPECT_EQ(law.finishedWaitSum, column);
            EXPECT_EQ(law.LastWait(), lastWait);
            EXPECT_EQ(law.queueArea, column + lastWait);
            EXPECT_EQ(law.span, other.serviceStart[CustomerCount]);
            EXPECT_EQ(law.customers, CustomerCount);
            lastWaited += lastWait > 0;
        }
    }
    EXPECT_GT(lastWaited, 100);
}

// Who arrives next, and when, at the hand-worked run's moments, by its table: at an
// arrival, the next one is the customer after; after the last arrival, nobody.
TEST(ShopMomentTest, NextArrivalIsTheTablesNextCustomer)
{
    struct Next { std::int64_t minute; std::int32_t customer; std::int64_t at; };
    const Next cases[] = {
        {0, 2, 4},      {3, 2, 4},      {4, 3, 13},     {140, 23, 141}, {141, 24, 146}, {145, 24, 146},
        {146, 25, 154}, {150, 25, 154}, {252, 41, 254}, {432, 73, 433}, {433, 0, 0},     {439, 0, 0},
    };
    const TSimulationResult run = HandWorkedRun();
    for (const Next &c : cases) {
        SCOPED_TRACE(c.minute);
        const TShopMoment shop = ShopAt(run, c.minute);
        EXPECT_EQ(shop.nextArrival, c.customer);
        EXPECT_EQ(shop.nextArrivalAt, c.at);
    }
    // At every minute of runs of every kind: the first customer not yet come, at its arrival.
    for (const Bounds &bounds : Kinds) {
        const TSimulationResult other = RunOn(bounds.maxService, bounds.maxInterval, 1051);
        for (std::int64_t t = 0; t <= LastShownMoment(other); ++t) {
            const TShopMoment shop = ShopAt(other, t);
            SCOPED_TRACE(testing::Message() << bounds.maxService << ", " << bounds.maxInterval << ", minute " << t);
            if (shop.nextArrival == 0) {
                EXPECT_LE(other.arrival[CustomerCount], t);
                continue;
            }
            EXPECT_GT(other.arrival[shop.nextArrival], t);
            EXPECT_TRUE(shop.nextArrival == 1 || other.arrival[shop.nextArrival - 1] <= t);
            EXPECT_EQ(shop.nextArrivalAt, other.arrival[shop.nextArrival]);
        }
    }
}
