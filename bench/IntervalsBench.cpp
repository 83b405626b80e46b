// SPDX-License-Identifier: GPL-3.0-or-later
// The four intervals' cost: one comparison of 1000 series of 30 runs with all four intervals
// and 999 resamples each (a resample is 30 indices into the series' 30 runs: no run is made
// again), and the whole curve of coverage by runs per series, nine counts of runs, 1000
// series and 999 resamples each. Both on one thread.
#include "IntervalComparison.h"
#include "MedianReporter.h"

#include <cstdint>
#include <cstdio>

namespace {

void Comparison1000x30(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunIntervalComparison(10, 10, ++seed, 30, 1000, DefaultResamples));
}
BENCHMARK(Comparison1000x30)->Unit(benchmark::kMillisecond);

void Curve1000(benchmark::State &state)
{
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunIntervalCurve(10, 10, ++seed, 1000, DefaultResamples));
}
BENCHMARK(Curve1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!InitializeBenchmarks(argc, argv, 5))
        return 1;
    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double comparison = reporter.Median("Comparison1000x30");
    if (comparison > 0)
        std::printf("Four intervals on 1000 series of 30 runs, 999 resamples, at bounds 10 and 10: %.0f ms (goal: under 500)\n",
                    comparison * 1e3);
    const double curve = reporter.Median("Curve1000");
    if (curve > 0)
        std::printf("Coverage curve, 9 counts of runs, 1000 series, 999 resamples: %.2f s (goal: under 5)\n", curve);
    return reporter.Failed() ? 1 : 0;
}
