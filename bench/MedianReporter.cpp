// SPDX-License-Identifier: GPL-3.0-or-later
#include "MedianReporter.h"

#include <unistd.h>

// Prints benchmark results as usual and keeps one time and one set of counters per benchmark name,
// which the lookups return once the run is over. InitializeBenchmarks has to come before the run,
// since it sets the repetitions the medians are taken over.
TMedianReporter::TMedianReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
{
}

void TMedianReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred) {
            failed = true;
            continue;
        }
        // A benchmark run once gets no aggregates, so its only run stands in for the median.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median)
            continue;
        // Built from function and arguments alone, so suffixes such as "/iterations:1" or
        // "/manual_time" stay out of the key: "MegabytePaste/0".
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += '/' + run.run_name.args;
        // The time comes in the run's own unit: 12 ms / 1000 gives 0.012 s.
        medians[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        counters[name] = run.counters;
    }
}

double TMedianReporter::MedianCounter(const std::string &name, const std::string &counter) const
{
    const auto found = counters.find(name);
    if (found == counters.end())
        return 0.0;
    const auto value = found->second.find(counter);
    return value == found->second.end() ? 0.0 : value->second.value;
}

double TMedianReporter::Median(const std::string &name) const
{
    const auto found = medians.find(name);
    return found == medians.end() ? 0.0 : found->second;
}

bool InitializeBenchmarks(int &argc, char **&argv, int repetitions)
{
    // The command line outlives main's own use of it, as argv does.
    static std::vector<std::string> defaults;
    static std::vector<char *> args;
    defaults = {"--benchmark_repetitions=" + std::to_string(repetitions), "--benchmark_min_time=0.1",
                "--benchmark_enable_random_interleaving=true", "--benchmark_report_aggregates_only=true"};
    args = {argv[0]};
    // The pointers lead into the strings themselves, so defaults must not change after this.
    for (std::string &flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    // The closing null is not counted: with two given flags, args holds 8 entries and argc is 7.
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}
