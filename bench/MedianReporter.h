#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, which also keeps each benchmark's median real time per iteration
// (its only run's time when it ran once), so that a benchmark's main can print ratios.
class TMedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;

    // Seconds per iteration of the benchmark with this name ("Function/args");
    // 0 when it did not run.
    double Median(const std::string &name) const;

private:
    std::map<std::string, double> medians;
};

// Default flags for a benchmark's main, placed before the given ones so that those win:
// interleaved repetitions, reported as aggregates. Returns the new argument list.
std::vector<char *> WithDefaultFlags(int argc, char **argv, std::vector<char *> defaults);
