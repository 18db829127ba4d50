// Cost of a gradient's colour at a position, asked for every node of a gradient-filled path and
// every sampled point of the gradient effect: neighbouring positions (the remembered segment
// answers) and scattered ones (a scan of the segments). The output sampler's budget is 0.5 µs
// per point on one core; the figures print their ratio to it.

#include "engine/geometry/kernel/colorramp.h"
#include "engine/geometry/kernel/colorscience.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr double kBudgetPerPoint = 0.5e-6;  // seconds

KX::ColorRamp rainbow(int blending)
{
    const uint32_t colours[] = {0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF, 0xFFFF0000};
    std::vector<KX::ColorStop> stops;
    for (int i = 0; i < 7; ++i)
        stops.push_back({i / 6.0, colours[i]});
    KX::ColorRamp ramp;
    ramp.setStops(stops);
    std::vector<KX::GradientSegment> segments = ramp.segments();
    for (KX::GradientSegment& s : segments)
        s.blending = blending;
    ramp.setSegments(segments);
    return ramp;
}

void report(benchmark::State& state, int64_t points)
{
    state.SetItemsProcessed(state.iterations() * points);
    state.counters["time_per_point"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Fraction of the per-point budget one query takes (0.01 is a hundredth of it); the library
    // prints it with a seconds suffix, as it prints every inverted rate.
    state.counters["of_budget"] = benchmark::Counter(static_cast<double>(points) * kBudgetPerPoint,
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ColourAtNeighbouringPositions(benchmark::State& state)
{
    const KX::ColorRamp ramp = rainbow(static_cast<int>(state.range(0)));
    constexpr int points = 4096;
    uint32_t sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < points; ++i)
            sink += ramp.colorAt(i / double(points - 1));
    }
    benchmark::DoNotOptimize(sink);
    report(state, points);
}

void BM_ColourAtScatteredPositions(benchmark::State& state)
{
    const KX::ColorRamp ramp = rainbow(static_cast<int>(state.range(0)));
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> d(0.0, 1.0);
    std::vector<double> positions(4096);
    for (double& p : positions)
        p = d(rng);
    uint32_t sink = 0;
    for (auto _ : state) {
        for (double p : positions)
            sink += ramp.colorAt(p);
    }
    benchmark::DoNotOptimize(sink);
    report(state, static_cast<int64_t>(positions.size()));
}

void BM_WavelengthToRgb(benchmark::State& state)
{
    uint32_t sink = 0;
    for (auto _ : state) {
        for (int nm = 380; nm <= 780; ++nm)
            sink += KX::wavelengthToRgb(nm);
    }
    benchmark::DoNotOptimize(sink);
    report(state, 401);
}

}  // namespace

// Argument: the blending function (0 linear, 1 curved, 2 sine, 3 and 4 spheres).
BENCHMARK(BM_ColourAtNeighbouringPositions)->DenseRange(0, 4);
BENCHMARK(BM_ColourAtScatteredPositions)->Arg(0)->Arg(1);
BENCHMARK(BM_WavelengthToRgb);

BENCHMARK_MAIN();
