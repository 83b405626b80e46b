// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandWorkedRun.h"
#include "QueueModel.h"
#include "QueueSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The number waiting at minute t, counted customer by customer.
int WaitingAt(const TSimulationResult &result, std::int64_t t)
{
    int waiting = 0;
    for (int k = 1; k <= CustomerCount; ++k)
        waiting += result.arrival[k] <= t && t < result.serviceStart[k];
    return waiting;
}

// The number the steps give for minute t.
int StepAt(const std::vector<TQueueStep> &steps, std::int64_t t)
{
    int waiting = 0;
    for (const TQueueStep &step : steps)
        if (step.from <= t)
            waiting = step.waiting;
    return waiting;
}

} // namespace

TEST(QueueStepsTest, HandWorkedRunRisesAndEmptiesAgain)
{
    // Worked out from the run's table of arrivals and starts: customer 2 waits from 4 to 8,
    // customers 21 to 25 keep a queue from 137 to 159, three at its longest; from 287 on
    // short queues come and go, and customer 73 waits from 433 until its start at 439.
    const std::vector<TQueueStep> expected{
        {0, 0},   {4, 1},   {8, 0},   {17, 1},  {18, 0},  {61, 1},  {67, 0},  {71, 1},  {76, 0},
        {77, 1},  {83, 0},  {137, 1}, {138, 2}, {141, 3}, {144, 2}, {146, 3}, {150, 2}, {152, 1},
        {154, 2}, {158, 1}, {159, 0}, {180, 1}, {186, 2}, {188, 1}, {189, 0}, {211, 1}, {212, 0},
        {287, 1}, {290, 0}, {302, 1}, {303, 0}, {306, 1}, {311, 0}, {313, 1}, {319, 0}, {321, 1},
        {322, 0}, {328, 1}, {338, 2}, {342, 1}, {343, 2}, {344, 1}, {354, 0}, {359, 1}, {360, 2},
        {362, 1}, {364, 0}, {366, 1}, {368, 2}, {372, 1}, {378, 2}, {381, 1}, {391, 0}, {398, 1},
        {400, 0}, {402, 1}, {405, 2}, {410, 1}, {412, 2}, {424, 1}, {426, 0}, {429, 1}, {432, 0},
        {433, 1}, {439, 0}};
    const std::vector<TQueueStep> steps = QueueSteps(HandWorkedRun());
    EXPECT_EQ(steps, expected);

    // Three wait twice, from 141 to 144 and from 146 to 150: the first one counts.
    const TLongestQueue longest = LongestQueue(steps);
    EXPECT_EQ(longest.waiting, 3);
    EXPECT_EQ(longest.from, 141);
    EXPECT_EQ(longest.minutes, 3);
}

TEST(QueueStepsTest, NobodyWaitsWhenEachIsServedOnArrival)
{
    TRandomSource source{FixedClock(0)};  // bounds 0: every gap and service 1
    const std::vector<TQueueStep> steps = QueueSteps(RunSimulation(0, 0, source));
    EXPECT_EQ(steps, std::vector<TQueueStep>({{0, 0}}));
    EXPECT_EQ(LongestQueue(steps).waiting, 0);
}

// Against a count of each moment, on runs of a growing queue, a waiting seller, mixed
// readings and bounds so large that the times pass 32 bits.
TEST(QueueStepsTest, EachStepHoldsTheCountOfItsMoments)
{
    struct Case { const char *name; std::int32_t service, interval; std::uint32_t reading; };
    const Case cases[] = {
        {"queue grows", 10, 4, GrowingQueueReading},
        {"seller waits", 3, 10, 2654435761u},
        {"mixed", 7, 6, 2246822519u},
        {"huge", 2147483647, 2147483647, 3266489917u},
        {"negative", -1, -1, 668265263u},
    };
    for (const Case &c : cases) {
        TRandomSource source{FixedClock(c.reading)};
        const TSimulationResult result = RunSimulation(c.service, c.interval, source);
        const std::vector<TQueueStep> steps = QueueSteps(result);
        ASSERT_FALSE(steps.empty()) << c.name;
        EXPECT_EQ(steps.front().from, 0) << c.name;
        EXPECT_EQ(steps.back().waiting, 0) << c.name;
        for (std::size_t i = 1; i < steps.size(); ++i) {
            EXPECT_LT(steps[i - 1].from, steps[i].from) << c.name;
            EXPECT_NE(steps[i - 1].waiting, steps[i].waiting) << c.name;
        }
        // Every moment where a count can change, and the minute before it.
        for (int k = 1; k <= CustomerCount; ++k) {
            for (std::int64_t t : {result.arrival[k], result.serviceStart[k]}) {
                EXPECT_EQ(StepAt(steps, t), WaitingAt(result, t)) << c.name << ", minute " << t;
                EXPECT_EQ(StepAt(steps, t - 1), WaitingAt(result, t - 1)) << c.name << ", minute " << t - 1;
            }
        }
        int most = 0;
        for (const TQueueStep &step : steps)
            most = std::max(most, step.waiting);
        EXPECT_EQ(LongestQueue(steps).waiting, most) << c.name;
    }
}
