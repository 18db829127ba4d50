#pragma once

// Summary figures of a benchmark's timings.
#include <algorithm>
#include <vector>

// The upper middle value.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The value at fraction p (0..1) of the sorted timings, by nearest rank.
inline double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}
