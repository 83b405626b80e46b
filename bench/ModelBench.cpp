// SPDX-License-Identifier: GPL-3.0-or-later
// The model's cost: a run on the real clock against its floor, the same work written
// straight in one loop; the model alone on a pinned clock, and its cost across the bounds;
// the exact expectation of a run's averages; and the series window's work: a series of
// 100 000 runs (with and without each customer's wait), the interval check and the
// dependence on the service bound with its defaults; and two settings compared, with common
// random numbers, and the check of the comparison's intervals.
#include "Expectation.h"
#include "IntervalCheck.h"
#include "MedianReporter.h"
#include "QueueModel.h"
#include "Series.h"
#include "SeriesComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// The bounds of the window's picture.
constexpr std::int32_t ServiceBound = 6;
constexpr std::int32_t IntervalBound = 5;

// A deterministic clock that still gives every run a different seed.
TRandomSource PinnedSource()
{
    return TRandomSource{[reading = std::uint32_t{0}]() mutable { return reading += 2654435761u; }};
}

// The work of a run from its seed, written straight in one loop: the 145 draws of the
// generator and the recurrence, filling the same figures a run hands back.
TSimulationResult RunFrom(std::uint32_t seed, std::int32_t maxService, std::int32_t maxInterval)
{
    TSimulationResult r;
    const auto s = static_cast<std::uint32_t>(maxService), g = static_cast<std::uint32_t>(maxInterval);
    const auto draw = [&seed](std::uint32_t n) {
        seed = seed * 134775813u + 1;
        return static_cast<std::int64_t>((std::uint64_t{seed} * n) >> 32) + 1;
    };
    r.service[1] = draw(s);
    for (int i = 2; i <= CustomerCount; ++i) {
        r.arrival[i] = r.arrival[i - 1] + draw(g);
        r.service[i] = draw(s);
        const std::int64_t end = r.serviceStart[i - 1] + r.service[i - 1];
        r.serviceEnd[i - 1] = end;
        r.serviceStart[i] = std::max(end, r.arrival[i]);
        r.timeInShop[i - 1] = end - r.arrival[i - 1];
        r.timeInQueue[i - 1] = r.timeInShop[i - 1] - r.service[i - 1];
        r.sellerIdle[i] = r.serviceStart[i] - end;
        r.queueSum += r.timeInQueue[i - 1];
        r.idleSum += r.sellerIdle[i];
    }
    r.avgQueue = r.queueSum / AveragedCount;
    r.avgIdle = r.idleSum / AveragedCount;
    return r;
}

// The floor of a run: one clock read, then the run's work in one loop.
TSimulationResult FloorRun(std::int32_t maxService, std::int32_t maxInterval)
{
    return RunFrom(ReadSystemClock(), maxService, maxInterval);
}

void RunFloor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FloorRun(ServiceBound, IntervalBound));
}
BENCHMARK(RunFloor);

// The floor of a run on a pinned clock: the clock, the generator and the recurrence all
// in code the compiler sees whole, nothing called out of line.
TSimulationResult InlinedRun(std::uint32_t &reading, std::int32_t maxService, std::int32_t maxInterval)
{
    return RunFrom(reading += 2654435761u, maxService, maxInterval);
}

void RunInlinedFloor(benchmark::State &state)
{
    std::uint32_t reading = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(InlinedRun(reading, 10, 10));
}
BENCHMARK(RunInlinedFloor);

void RunOnSystemClock(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSimulation(ServiceBound, IntervalBound));
}
BENCHMARK(RunOnSystemClock);

void RunOnPinnedClock(benchmark::State &state)
{
    TRandomSource source = PinnedSource();
    const auto bound = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSimulation(bound, bound, source));
}
constexpr std::int64_t Bounds[] = {0, 1, 10, 1000, 1000000, std::numeric_limits<std::int32_t>::max()};
BENCHMARK(RunOnPinnedClock)->Apply([](benchmark::internal::Benchmark *b) {
    for (std::int64_t bound : Bounds)
        b->Arg(bound);
});

// The exact expectation: its cost grows with the service bound, the length of the wait's
// support.
void Expectation(benchmark::State &state)
{
    const auto bound = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpectedAverages(bound, bound));
}
BENCHMARK(Expectation)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A series of 100 000 runs at bounds 10 and 10, with its statistics, histograms and exact
// expectation, on one core.
void Series100000(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSeries(10, 10, ++seed, 100'000));
}
BENCHMARK(Series100000)->Unit(benchmark::kMillisecond);

// The same series without each customer's wait: what the per-customer figures add.
void Series100000WithoutCustomers(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        TSeriesSource readings(++seed);
        TRandomSource source([&readings] { return readings.NextReading(); });
        TRunAverages averages;
        std::vector<std::int64_t> queueSums, idleSums;
        queueSums.reserve(100'000);
        idleSums.reserve(100'000);
        averages.Make(10, 10, source, 100'000, 100'000, [&](const TSimulationResult &run) {
            queueSums.push_back(run.queueSum);
            idleSums.push_back(run.idleSum);
        });
        benchmark::DoNotOptimize(averages.Queue());
        benchmark::DoNotOptimize(averages.Idle());
        benchmark::DoNotOptimize(MakeHistogram(queueSums, AveragedCount));
        benchmark::DoNotOptimize(MakeHistogram(idleSums, AveragedCount));
        benchmark::DoNotOptimize(ExpectedAverages(10, 10));
    }
}
BENCHMARK(Series100000WithoutCustomers)->Unit(benchmark::kMillisecond);

// The interval check with its default 1000 series, of 30 runs each, at bounds 10 and 10.
void IntervalCheck1000x30(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunIntervalCheck(10, 10, ++seed, 30, DefaultCheckSeries));
}
BENCHMARK(IntervalCheck1000x30)->Unit(benchmark::kMillisecond);

// The dependence with its defaults for gap bound 10: service bounds 1 to 20, 200 runs each,
// and the exact expectation at each.
void DependenceDefaults(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunDependence(10, DefaultTopService(10), DefaultPointRuns, ++seed));
}
BENCHMARK(DependenceDefaults)->Unit(benchmark::kMillisecond);

// Two settings compared, 10 and 10 against 11 and 10, 1000 runs each, with common random
// numbers: three series, their exact expectations and both intervals of each average.
void Comparison1000(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) {
        ++seed;
        benchmark::DoNotOptimize(RunSeriesComparison({10, 10, seed}, {11, 10, seed + 1}, 1000, true));
    }
}
BENCHMARK(Comparison1000)->Unit(benchmark::kMillisecond);

// The comparison's check with its default runs: 1000 comparisons of 3 × 10 runs.
void ComparisonCheck1000x10(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunComparisonCheck(10, 10, 11, 10, ++seed, DefaultComparisonRuns, DefaultCheckSeries));
}
BENCHMARK(ComparisonCheck1000x10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeBenchmarks(argc, argv, 25))
        return 1;
    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double floor = reporter.Median("RunFloor");
    const double real = reporter.Median("RunOnSystemClock");
    if (floor > 0 && real > 0)
        std::printf("Run on the system clock / its floor: %.2f (goal: at most 1.3)\n", real / floor);
    const double inlined = reporter.Median("RunInlinedFloor");
    const double pinned = reporter.Median("RunOnPinnedClock/10");
    if (inlined > 0 && pinned > 0)
        std::printf("Run on a pinned clock / its floor with everything inlined: %.2f (goal: at most 1.05)\n", pinned / inlined);
    const double exact = reporter.Median("Expectation/1000");
    if (exact > 0)
        std::printf("Exact expectation at bounds 1000 and 1000: %.1f ms (goal: under 20)\n", exact * 1e3);
    const double series = reporter.Median("Series100000");
    if (series > 0)
        std::printf("Series of 100 000 runs at bounds 10 and 10: %.1f ms (goal: under 50)\n", series * 1e3);
    const double bare = reporter.Median("Series100000WithoutCustomers");
    if (series > 0 && bare > 0)
        std::printf("Series of 100 000 runs / the same without each customer's wait: %.2f (goal: at most 1.10)\n", series / bare);
    const double check = reporter.Median("IntervalCheck1000x30");
    if (check > 0)
        std::printf("Interval check of 1000 series of 30 runs at bounds 10 and 10: %.1f ms (goal: under 50)\n", check * 1e3);
    const double dependence = reporter.Median("DependenceDefaults");
    if (dependence > 0)
        std::printf("Dependence for gap bound 10 with its defaults: %.1f ms (goal: under 100)\n", dependence * 1e3);
    const double comparison = reporter.Median("Comparison1000");
    if (comparison > 0)
        std::printf("Comparison of 10, 10 and 11, 10, 1000 runs, common numbers: %.1f ms (goal: under 20)\n", comparison * 1e3);
    const double comparisonCheck = reporter.Median("ComparisonCheck1000x10");
    if (comparisonCheck > 0)
        std::printf("Comparison check of 1000 comparisons of 10 runs: %.1f ms (goal: under 50)\n", comparisonCheck * 1e3);

    // Cost by bound, with the dearest over the cheapest: about 1 when bounds cost nothing.
    std::string costs;
    double cheapest = 0, dearest = 0;
    for (std::int64_t bound : Bounds) {
        const double cost = reporter.Median("RunOnPinnedClock/" + std::to_string(bound));
        if (cost <= 0)
            continue;
        costs += (costs.empty() ? "" : ", ") + std::to_string(bound) + ": " + std::to_string(std::lround(cost * 1e9));
        cheapest = cheapest == 0 || cost < cheapest ? cost : cheapest;
        dearest = cost > dearest ? cost : dearest;
    }
    if (cheapest > 0)
        std::printf("Run on a pinned clock, ns by bound: %s (dearest / cheapest: %.2f)\n", costs.c_str(),
                    dearest / cheapest);
    return reporter.Failed() ? 1 : 0;
}
