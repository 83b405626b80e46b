// The model's cost: a run on the real clock against its floor, the clock reads that a run
// makes before its draws; the model alone on a pinned clock; and its cost across the bounds.
#include "MedianReporter.h"
#include "QueueModel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// The bounds of the window's picture.
constexpr std::int32_t ServiceBound = 6;
constexpr std::int32_t IntervalBound = 5;

// A deterministic clock that still gives every draw a different seed.
TRandomSource PinnedSource()
{
    return TRandomSource{[reading = std::uint32_t{0}]() mutable { return reading += 2654435761u; }};
}

void ClockReads(benchmark::State &state)
{
    for (auto _ : state) {
        for (int i = 0; i < DrawCount; ++i)
            benchmark::DoNotOptimize(ReadSystemClock());
    }
}
BENCHMARK(ClockReads);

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

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeBenchmarks(argc, argv, 25))
        return 1;
    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double reads = reporter.Median("ClockReads");
    const double real = reporter.Median("RunOnSystemClock");
    if (reads > 0 && real > 0)
        std::printf("Run on the system clock / %d clock reads: %.2f (goal: at most 1.5)\n", DrawCount,
                    real / reads);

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
