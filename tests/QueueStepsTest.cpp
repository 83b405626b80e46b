#include "PinnedClock.h"
#include "QueueModel.h"
#include "QueueSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The hand-worked run of the explanation tests, bounds 10 and 10: high readings at draws
// 1, 78 and 80 (customer 1's service, the gaps before customers 40 and 41), 1 elsewhere.
// Customers 2 to 39 arrive at k - 1 and start at k + 8; from 40 on nobody waits.
TSimulationResult HandWorkedRun()
{
    TRandomSource source{[count = 0]() mutable {
        ++count;
        return count == 1 || count == 78 || count == 80 ? HighReading : 0u;
    }};
    return RunSimulation(10, 10, source);
}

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

TEST(QueueStepsTest, HandWorkedRunRisesToNineHoldsAndEmpties)
{
    // One more each minute from 1 to 9 (customer 2 to 10 arriving while customer 1 is
    // served); from 10 each start is matched by an arrival until customer 39 arrives at 38;
    // then one fewer each minute from 39 until customer 39 is called up at 47.
    std::vector<TQueueStep> expected{{0, 0}};
    for (int t = 1; t <= 9; ++t)
        expected.push_back({t, t});
    for (int t = 39; t <= 47; ++t)
        expected.push_back({t, 47 - t});
    const std::vector<TQueueStep> steps = QueueSteps(HandWorkedRun());
    EXPECT_EQ(steps, expected);

    const TLongestQueue longest = LongestQueue(steps);
    EXPECT_EQ(longest.waiting, 9);
    EXPECT_EQ(longest.from, 9);
    EXPECT_EQ(longest.minutes, 30);
}

TEST(QueueStepsTest, NobodyWaitsWhenEachIsServedOnArrival)
{
    TRandomSource source{[] { return 0u; }};  // every gap and service 1
    const std::vector<TQueueStep> steps = QueueSteps(RunSimulation(0, 0, source));
    EXPECT_EQ(steps, std::vector<TQueueStep>({{0, 0}}));
    EXPECT_EQ(LongestQueue(steps).waiting, 0);
}

// Against a count of each moment, on runs of a growing queue, a waiting seller, mixed
// readings and bounds so large that the times pass 32 bits.
TEST(QueueStepsTest, EachStepHoldsTheCountOfItsMoments)
{
    struct Case { const char *name; std::int32_t service, interval; std::uint32_t multiplier; };
    const Case cases[] = {
        {"queue grows", 10, 4, 0},
        {"seller waits", 3, 10, 2654435761u},
        {"mixed", 7, 6, 2246822519u},
        {"huge", 2147483647, 2147483647, 3266489917u},
        {"negative", -1, -1, 668265263u},
    };
    for (const Case &c : cases) {
        TRandomSource source{[m = c.multiplier, n = 0u]() mutable { return m == 0 ? HighReading : ++n * m; }};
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
