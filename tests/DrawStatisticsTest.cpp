// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expectation.h"
#include "QueueModel.h"
#include "SystemClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>

// Runs in a row on the program's own generator and system clock, as presses of the button
// make them, against the exact expectation for independent uniform draws: the means of both
// averages (before they drop their fraction) and the share of equal consecutive services,
// which independent draws make 1 / service bound. A source whose draws follow the clock's
// steps, as reseeding before every draw makes them, misses by hundreds of standard errors.

namespace {

constexpr int Runs = 20000;
// Five standard errors: a sound source fails one check in about 1.7 million.
constexpr double Tolerance = 5;

// A sample's mean and the standard error of that mean.
class Sample
{
public:
    void Add(double x)
    {
        ++count;
        sum += x;
        squares += x * x;
    }
    double Mean() const { return sum / count; }
    double StandardError() const
    {
        const double variance = (squares - sum * sum / count) / (count - 1);
        return std::sqrt(std::max(variance, 0.0) / count);
    }

private:
    double count = 0, sum = 0, squares = 0;
};

// Whether a mean lies within Tolerance standard errors of what it estimates; a sample
// without spread must hit it exactly.
testing::AssertionResult Near(const char *what, double mean, double standardError, double expected)
{
    const double allowed = standardError > 0 ? Tolerance * standardError : 1e-9;
    if (std::abs(mean - expected) <= allowed)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << what << ": mean " << mean << ", expected " << expected << ", standard error "
                                       << standardError << " (" << std::abs(mean - expected) / standardError
                                       << " standard errors off)";
}

struct Bounds
{
    std::int32_t maxService, maxInterval;
};

void PrintTo(const Bounds &b, std::ostream *os)
{
    *os << b.maxService << ", " << b.maxInterval;
}

class DrawStatisticsTest : public testing::TestWithParam<Bounds> {};

TEST_P(DrawStatisticsTest, RunsInARowAgreeWithTheExactExpectation)
{
    const Bounds b = GetParam();
    const auto expected = ExpectedAverages(b.maxService, b.maxInterval);
    ASSERT_TRUE(expected.has_value());

    Sample queue, idle;
    std::int64_t equal = 0;
    for (int run = 0; run < Runs; ++run) {
        const TSimulationResult r = RunSimulation(b.maxService, b.maxInterval);
        queue.Add(static_cast<double>(r.queueSum) / AveragedCount);
        idle.Add(static_cast<double>(r.idleSum) / AveragedCount);
        for (int k = 2; k <= CustomerCount; ++k)
            equal += r.service[k] == r.service[k - 1];
    }
    // The figures themselves, for comparing platforms.
    std::printf("bounds %d, %d: queue %.4f ± %.4f (exact %.4f), idle %.4f ± %.4f (exact %.4f)", b.maxService,
                b.maxInterval, queue.Mean(), queue.StandardError(), expected->avgQueue, idle.Mean(), idle.StandardError(),
                expected->avgIdle);
    EXPECT_TRUE(Near("queue", queue.Mean(), queue.StandardError(), expected->avgQueue));
    EXPECT_TRUE(Near("idle", idle.Mean(), idle.StandardError(), expected->avgIdle));

    // Each pair of neighbours is equal with chance p; for independent draws the pairs of a
    // run are pairwise independent, so the share's variance is p (1 - p) / pairs.
    const double pairs = double{Runs} * (CustomerCount - 1);
    const double p = 1.0 / LongestDraw(b.maxService);
    const double share = static_cast<double>(equal) / pairs;
    std::printf(", equal services %.4f (exact %.4f)\n", share, p);
    EXPECT_TRUE(Near("equal consecutive services", share, std::sqrt(p * (1 - p) / pairs), p));
}

INSTANTIATE_TEST_SUITE_P(Bounds, DrawStatisticsTest,
                         testing::Values(Bounds{10, 10}, Bounds{5, 6}, Bounds{6, 5}, Bounds{3, 10}, Bounds{2, 1},
                                         Bounds{100, 100}),
                         [](const testing::TestParamInfo<Bounds> &info) {
                             return "Service" + std::to_string(info.param.maxService) + "Gap"
                                    + std::to_string(info.param.maxInterval);
                         });

// Two presses read the clock at different moments, so they never give the same run. Two
// presses by hand are milliseconds apart at the least; here each waits until the clock has
// moved on from the reading after the one before, whatever the clock's resolution (the
// browser's reading differs from the last at every read).
TEST(DrawStatisticsTest, PressesInARowGiveDifferentRuns)
{
    const auto afterTheClockMoves = [] {
        const std::uint32_t reading = ReadSystemClock();
        while (ReadSystemClock() == reading) {
        }
        return RunSimulation(1000, 1000);
    };
    TSimulationResult previous = afterTheClockMoves();
    for (int press = 0; press < 1000; ++press) {
        const TSimulationResult next = afterTheClockMoves();
        ASSERT_NE(next.service, previous.service) << "press " << press;
        previous = next;
    }
}

} // namespace
