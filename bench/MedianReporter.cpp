#include "MedianReporter.h"

#include <unistd.h>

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
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!single && !median)
            continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty())
            name += '/' + run.run_name.args;
        medians[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

double TMedianReporter::Median(const std::string &name) const
{
    const auto found = medians.find(name);
    return found == medians.end() ? 0.0 : found->second;
}

std::vector<char *> WithDefaultFlags(int argc, char **argv, std::vector<char *> defaults)
{
    std::vector<char *> args{argv[0]};
    args.insert(args.end(), defaults.begin(), defaults.end());
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}
