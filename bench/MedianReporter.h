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
    // In colour only on a terminal, as the library's own report.
    TMedianReporter();

    void ReportRuns(const std::vector<Run> &runs) override;

    // Seconds per iteration of the benchmark with this name ("Function/args");
    // 0 when it did not run.
    double Median(const std::string &name) const;

    // Whether a benchmark stopped with an error, such as a check that failed.
    bool Failed() const { return failed; }

private:
    std::map<std::string, double> medians;
    bool failed = false;
};

// The command line with a benchmark's default flags put before the given ones, so that
// the given ones win; ends in a null pointer, as argv does.
std::vector<char *> WithDefaultFlags(int argc, char **argv, std::vector<char *> defaults);
