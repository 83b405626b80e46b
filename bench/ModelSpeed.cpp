// SPDX-License-Identifier: GPL-3.0-or-later
// The model's work as the series window gives it, timed on its own: the same program built
// natively and for the page (run in node), so that scripts/web-bench.sh can set the
// page's speed beside the desktop's. It needs nothing but the model and the standard
// library, as the page's build has no benchmark library. Each task runs a few times and
// its fastest time is reported, with the sum of the fastest times last:
//   task NAME MS
//   total MS
// The figures each task gives are folded into a checksum, printed too, so that no
// compiler drops the work, and so that both builds are seen to do the same work.
// usage: ModelSpeed [--brief]   (--brief: each task once, on a tenth of its work, to prove
//                                that the program runs; its times mean nothing)
#include "Expectation.h"
#include "IntervalCheck.h"
#include "Series.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

namespace {

struct TTask
{
    const char *name;
    // Does the task's work on this share of it (1 in full) and returns a figure of it.
    std::function<double(std::int64_t tenths)> work;
};

// A series' figures folded into one number.
double Fold(const TSeriesFigures &f)
{
    return f.queue.mean + f.idle.mean + f.queue.deviation + f.idle.deviation;
}

double Fold(const TIntervalCheckFigures &f)
{
    return static_cast<double>(f.queue.covered + 3 * f.idle.covered + 7 * f.queue.below + 11 * f.idle.above);
}

const TTask Tasks[] = {
    // The interval check as its test makes it: 20 000 series of 5 runs of a skewed
    // figure, and of 30 runs.
    {"IntervalCheck20000x5", [](std::int64_t tenths) {
         return Fold(RunIntervalCheck(6, 5, 2026, 5, 2'000 * tenths));
     }},
    {"IntervalCheck20000x30", [](std::int64_t tenths) {
         return Fold(RunIntervalCheck(10, 10, 2026, 30, 2'000 * tenths));
     }},
    // A series of 100 000 runs with its histograms and each customer's wait.
    {"Series100000", [](std::int64_t tenths) { return Fold(RunSeries(10, 10, 2026, 10'000 * tenths)); }},
    // The dependence with its defaults for gap bound 10.
    {"Dependence", [](std::int64_t tenths) {
         double sum = 0;
         for (std::int64_t i = 0; i < tenths; ++i)
             for (const TDependencePoint &point : RunDependence(10, DefaultTopService(10), DefaultPointRuns, 2026))
                 sum += point.queue.mean + point.idle.mean;
         return sum;
     }},
    // The exact expectation at large bounds.
    {"Expectation1000", [](std::int64_t tenths) {
         double sum = 0;
         for (std::int64_t i = 0; i < tenths; ++i)
             sum += ExpectedAverages(1000, 1000)->avgQueue;
         return sum;
     }},
};

} // namespace

int main(int argc, char **argv)
{
    const bool brief = argc > 1 && std::strcmp(argv[1], "--brief") == 0;
    const std::int64_t tenths = brief ? 1 : 10;
    const int repetitions = brief ? 1 : 5;
    using Clock = std::chrono::steady_clock;

    double total = 0, checksum = 0;
    for (const TTask &task : Tasks) {
        double fastest = std::numeric_limits<double>::infinity();
        for (int i = 0; i < repetitions; ++i) {
            const Clock::time_point start = Clock::now();
            const double figure = task.work(tenths);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            fastest = ms < fastest ? ms : fastest;
            if (i == 0)
                checksum += figure;
        }
        std::printf("task %s %.1f\n", task.name, fastest);
        total += fastest;
    }
    std::printf("total %.1f\n", total);
    std::printf("checksum %.9g\n", checksum);
    return 0;
}
