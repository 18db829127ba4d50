#pragma once

// The console report, keeping each run's time per iteration (in the run's time unit) by
// benchmark name for the summary a program prints at the end.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TimesReporter : public benchmark::ConsoleReporter
{
  public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
};

// Runs the registered benchmarks the command line selects; their times by benchmark name.
inline std::map<std::string, double> runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.times;
}
