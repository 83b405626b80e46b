// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, which also keeps each benchmark's median real time per iteration
// and its counters' medians (its only run's figures when it ran once), so that a
// benchmark's main can print ratios and goals.
class TMedianReporter : public benchmark::ConsoleReporter
{
public:
    // In colour only on a terminal, as the library's own report.
    TMedianReporter();

    void ReportRuns(const std::vector<Run> &runs) override;

    // Seconds per iteration of the benchmark with this name ("Function/args");
    // 0 when it did not run.
    double Median(const std::string &name) const;
    // The same benchmark's median of one of its own counters; 0 when it has none.
    double MedianCounter(const std::string &name, const std::string &counter) const;

    // Whether a benchmark stopped with an error, such as a check that failed.
    bool Failed() const { return failed; }

private:
    std::map<std::string, double> medians;
    std::map<std::string, benchmark::UserCounters> counters;
    bool failed = false;
};

// Starts the library with the benchmarks' default flags put before the given ones, so that
// the given ones win: this many repetitions of at least 0.1 s each, in random order, with
// the aggregates alone reported. Leaves in argc and argv what the library does not take;
// false when a flag is unknown.
bool InitializeBenchmarks(int &argc, char **&argv, int repetitions);
