#pragma once

// The console report, keeping the real time per iteration (ns) of every repetition by benchmark
// name ("BM_Name", or "BM_Name/arguments" for a benchmark with arguments), and the summary line
// of a benchmark: its median against an aim.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class AimReporter : public benchmark::ConsoleReporter
{
  public:
    std::map<std::string, std::vector<double>> ns;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                ns[r.run_name.args.empty() ? r.run_name.function_name
                                           : r.run_name.function_name + "/" + r.run_name.args]
                    .push_back(r.real_accumulated_time * 1e9 / double(r.iterations));
        ConsoleReporter::ReportRuns(runs);
    }
};

// "what: median unit (median of n runs, best b); aim a unit: ratio r"; nothing when it did not run.
inline void summary(const AimReporter& reporter, const char* name, const char* what, double aimNs, double unit,
                    const char* unitName)
{
    const auto it = reporter.ns.find(name);
    if (it == reporter.ns.end() || it->second.empty())
        return;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const double median = v[v.size() / 2];
    std::printf("%s: %.3f %s (median of %zu runs, best %.3f); aim %.3f %s: ratio %.3f\n", what, median / unit,
                unitName, v.size(), v.front() / unit, aimNs / unit, unitName, median / aimNs);
}
