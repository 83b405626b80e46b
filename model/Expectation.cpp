// SPDX-License-Identifier: GPL-3.0-or-later
#include "Expectation.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The last wait's support: values 0 to (customers - 2)(s - 1).
std::int64_t LastWaitSupport(std::int64_t s, int customers)
{
    return std::int64_t{customers - 2} * (s - 1) + 1;
}

// Probabilities below this add nothing a double keeps to a mean of at most 2^31 × 72
// minutes, nor to the rest of the distribution.
constexpr double Negligible = 1e-300;

} // namespace

bool HasExactExpectation(std::int32_t maxService, std::int32_t maxInterval, int customers)
{
    return IsAcceptedBound(maxService) && IsAcceptedBound(maxInterval) && customers >= 2
           && LastWaitSupport(LongestDraw(maxService), customers) <= LongestExactSupport;
}

std::optional<TExpectedAverages> ExpectedAverages(std::int32_t maxService, std::int32_t maxInterval, int customers)
{
    if (!HasExactExpectation(maxService, maxInterval, customers))
        return std::nullopt;
    const std::int64_t s = LongestDraw(maxService), g = LongestDraw(maxInterval);
    const double sd = static_cast<double>(s), gd = static_cast<double>(g);

    // wait[w] = P(wait of the current customer = w) for w from lo to hi; customer 1 waits 0.
    // Every array is indexed by minutes, so it is sized once for the last customer.
    const auto size = static_cast<std::size_t>(LastWaitSupport(s, customers) + s + 2);
    std::vector<double> wait(size, 0.0), sum(size + 1, 0.0), arrival(size, 0.0);
    wait[0] = 1.0;
    std::int64_t lo = 0, hi = 0;
    double queueSum = 0, idleSum = 0;
    std::vector<double> customerWait(static_cast<std::size_t>(customers) + 1, 0.0);  // customer 1 waits 0
    for (int k = 2; k <= customers; ++k) {
        // X = wait(k - 1) + service(k - 1) on lo + 1..hi + s: a moving sum of the wait's
        // distribution over s values, from its prefix sums (sum[w + 1] = P(wait <= w)).
        sum[lo] = 0;
        for (std::int64_t w = lo; w <= hi; ++w)
            sum[w + 1] = sum[w] + wait[w];
        const std::int64_t first = lo + 1, last = hi + s;
        for (std::int64_t x = first; x <= last; ++x)
            arrival[x] = (sum[std::min(x - 1, hi) + 1] - sum[std::max(x - s, lo)]) / sd;

        // The seller's idle time before k is G - X where the gap is longer:
        // E[max(G - x, 0)] = (g - x)(g - x + 1) / 2g for x < g.
        double idle = 0;
        for (std::int64_t x = first; x <= std::min(last, g - 1); ++x) {
            const double rest = static_cast<double>(g - x);
            idle += arrival[x] * rest * (rest + 1) / (2 * gd);
        }
        idleSum += idle;

        // The wait of k is X - G where that is positive: P(wait = d) = P(d + 1 <= X <= d + g) / g
        // for d >= 1, and the rest of the probability at 0.
        sum[first] = 0;
        for (std::int64_t x = first; x <= last; ++x)
            sum[x + 1] = sum[x] + arrival[x];
        const std::int64_t from = std::max<std::int64_t>(first - g, 1);
        double waited = 0, mean = 0;
        for (std::int64_t d = from; d < last; ++d) {
            const double p = (sum[std::min(d + g, last) + 1] - sum[std::max(d + 1, first)]) / gd;
            wait[d] = p;
            waited += p;
            mean += p * static_cast<double>(d);
        }
        wait[0] = std::max(0.0, 1.0 - waited);
        customerWait[static_cast<std::size_t>(k)] = mean;
        if (k == customers)
            break;  // the last customer is never finished: its wait is not averaged
        queueSum += mean;

        // The support's far ends hold probabilities far below what a double adds to the
        // mean; dropping them keeps the sums off subnormal numbers, which are slow.
        lo = wait[0] > Negligible ? 0 : from;
        hi = last - 1;
        while (hi > lo && wait[hi] < Negligible)
            wait[hi--] = 0;
        if (lo > 0) {
            while (lo < hi && wait[lo] < Negligible)
                wait[lo++] = 0;
        }
        for (std::int64_t w = 1; w < lo; ++w)
            wait[w] = 0;
    }
    const double averaged = customers - 1;
    return TExpectedAverages{queueSum / averaged, idleSum / averaged, std::move(customerWait)};
}
