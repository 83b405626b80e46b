// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expectation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

// The exact expectation of a run's averages against values worked out independently, and
// against every possible run of a few customers with tiny bounds.

TEST(ExpectationTest, MatchesReferenceValues)
{
    const struct { std::int32_t maxService, maxInterval; double queue, idle; } cases[] = {
        {10, 10, 16.041347, 0.351479},
        {5, 6, 3.116759, 0.551175},
        {6, 5, 20.866759, 0.051175},
        {3, 10, 0.172563, 3.502442},
        {0, 0, 0, 0},
        {1, 1, 0, 0},
        // Every service 1: nobody waits, and the seller idles gap - 1, on average (g - 1) / 2.
        {1, 2147483647, 0, 1073741823},
        // Every gap 1: customer k waits the sum of k - 1 services less k - 1 minutes, on
        // average (k - 1) / 2, so the queue sum is 2556 / 2 and the seller never idles.
        {2, 1, 17.75, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxService << ", " << c.maxInterval);
        const auto e = ExpectedAverages(c.maxService, c.maxInterval);
        ASSERT_TRUE(e.has_value());
        EXPECT_NEAR(e->avgQueue, c.queue, 5e-7);
        EXPECT_NEAR(e->avgIdle, c.idle, 5e-7);
    }
    // A long queue: only the wait's mean of about 17 626 minutes.
    const auto longQueue = ExpectedAverages(1000, 7);
    ASSERT_TRUE(longQueue.has_value());
    EXPECT_NEAR(longQueue->avgQueue, 17625.757930, 5e-6);
}

// The expected wait of customer n, against an independent recursion; customer 1 waits 0, and
// customers 1 to 72 average to the window's expectation.
TEST(ExpectationTest, EachCustomersWaitMatchesReferenceValues)
{
    constexpr int Customers[] = {2, 3, 5, 10, 20, 40, 72, 73};
    const struct { std::int32_t maxService, maxInterval; double waits[8]; } cases[] = {
        {10, 10, {1.650000, 2.808300, 4.565128, 7.686938, 12.015203, 18.076977, 25.115433, 25.306466}},
        {5, 6, {0.666667, 1.076667, 1.614198, 2.350664, 3.011361, 3.480330, 3.681866, 3.684635}},
        {6, 5, {1.166667, 2.076667, 3.614198, 6.850664, 12.511361, 22.980330, 39.181866, 39.684635}},
        {3, 10, {0.133333, 0.163333, 0.174444, 0.175847, 0.175858, 0.175858, 0.175858, 0.175858}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxService << ", " << c.maxInterval);
        const auto e = ExpectedAverages(c.maxService, c.maxInterval);
        ASSERT_TRUE(e.has_value());
        ASSERT_EQ(e->customerWait.size(), std::size_t{CustomerCount + 1});
        EXPECT_EQ(e->customerWait[1], 0);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(e->customerWait[static_cast<std::size_t>(Customers[i])], c.waits[i], 5e-7) << "customer " << Customers[i];
        double sum = 0;
        for (int n = 1; n <= AveragedCount; ++n)
            sum += e->customerWait[static_cast<std::size_t>(n)];
        EXPECT_NEAR(sum / AveragedCount, e->avgQueue, 1e-9);
    }
}

// Bounds the exact sum cannot afford, or that the window refuses, get no value.
// The three shapes of the curve the window reads, from the exact waits: with every service 1
// nobody ever waits; with every gap 1 the seller never idles, and each customer waits
// (s - 1) / 2 longer than the one before; at s = g the wait grows without a level, close to
// σ(0.787 √(n - 1) - 0.46) with σ² = (s² - 1) / 6, so about as √n.
TEST(ExpectationTest, CustomerWaitsByTheirCase)
{
    for (std::int32_t g : {0, 1, 2, 100, 1000}) {
        const std::vector<double> w = ExpectedAverages(1, g)->customerWait;
        EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](double v) { return v == 0; })) << "1 and " << g;
    }
    for (std::int32_t s : {2, 100, 14'085}) {
        const std::vector<double> w = ExpectedAverages(s, 1)->customerWait;
        for (int n = 2; n <= 73; ++n)
            EXPECT_NEAR(w[static_cast<std::size_t>(n)] - w[static_cast<std::size_t>(n - 1)], (s - 1) / 2.0, 1e-9 * s)
                << s << " and 1, customer " << n;
    }
    for (std::int32_t s : {3, 10, 100, 1000}) {
        const std::vector<double> w = ExpectedAverages(s, s)->customerWait;
        const double sigma = std::sqrt((static_cast<double>(s) * s - 1) / 6);
        for (int n = 18; n <= 73; ++n)
            EXPECT_NEAR(w[static_cast<std::size_t>(n)] / (sigma * (0.787 * std::sqrt(n - 1.0) - 0.46)), 1, 0.03)
                << s << " and " << s << ", customer " << n;
        EXPECT_NEAR(w[72] / w[18], 2.23, 0.02);
    }
}

TEST(ExpectationTest, TooLargeOrRefusedBoundsHaveNone)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // The last wait's support is 71 (s - 1) + 1 values.
    constexpr std::int32_t LargestService = static_cast<std::int32_t>((LongestExactSupport - 1) / 71 + 1);
    EXPECT_TRUE(HasExactExpectation(LargestService, Max));
    EXPECT_FALSE(HasExactExpectation(LargestService + 1, 1));
    EXPECT_FALSE(ExpectedAverages(Max, Max).has_value());
    EXPECT_FALSE(ExpectedAverages(-1, 10).has_value());
    EXPECT_FALSE(ExpectedAverages(10, -1).has_value());
    EXPECT_TRUE(ExpectedAverages(0, Max).has_value());
}

namespace {

// The means of both averages over every run of `customers` customers, by enumerating each
// combination of services and gaps, all equally likely. A run as the model makes it: each
// start of service is the later of the arrival and the previous end of service.
struct Enumerated
{
    double queue = 0, idle = 0;
};

Enumerated Enumerate(int s, int g, int customers)
{
    const int draws = 2 * customers - 1;  // services of all, gaps of all but the first
    std::vector<int> digit(draws, 1);
    double queueTotal = 0, idleTotal = 0, count = 0;
    for (;;) {
        // digit[0] is the service of customer 1; then gap, service for each later customer.
        std::int64_t arrival = 0, start = 0, end = digit[0], queueSum = 0, idleSum = 0;
        for (int k = 2; k <= customers; ++k) {
            const int gap = digit[2 * k - 3], service = digit[2 * k - 2];
            arrival += gap;
            const std::int64_t startK = std::max(end, arrival);
            idleSum += startK - end;
            if (k < customers)
                queueSum += startK - arrival;
            start = startK;
            end = start + service;
        }
        queueTotal += static_cast<double>(queueSum) / (customers - 1);
        idleTotal += static_cast<double>(idleSum) / (customers - 1);
        ++count;

        int i = 0;
        while (i < draws) {
            const int top = i % 2 == 0 ? s : g;
            if (digit[i] < top) {
                ++digit[i];
                break;
            }
            digit[i++] = 1;
        }
        if (i == draws)
            break;
    }
    return {queueTotal / count, idleTotal / count};
}

} // namespace

TEST(ExpectationTest, AgreesWithEveryRunOfAFewCustomers)
{
    const struct { int s, g, customers; } cases[] = {
        {2, 2, 2}, {2, 2, 5}, {3, 2, 4}, {2, 3, 4}, {3, 3, 5}, {4, 1, 4}, {1, 4, 4}, {5, 3, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << ", " << c.g << ", " << c.customers << " customers");
        const Enumerated all = Enumerate(c.s, c.g, c.customers);
        const auto e = ExpectedAverages(c.s, c.g, c.customers);
        ASSERT_TRUE(e.has_value());
        EXPECT_NEAR(e->avgQueue, all.queue, 1e-12);
        EXPECT_NEAR(e->avgIdle, all.idle, 1e-12);
    }
}
