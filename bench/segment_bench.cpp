// Sampling cost of cubic segments: the output sampler asks, for every point it emits, the
// parameter at an arc length and the point there. The budget is 0.5 µs per point on one core.

#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/curveintersection.h"
#include "engine/geometry/kernel/quadraticsegment.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Callers pass 8 in flags for the inner control points and leave it 0 for the ends. The two
// colours differ, so that the ends of a segment are not of one colour.
KX::PathNode node(double x, double y, int32_t flags = 0)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.flags = flags;
    n.colourOut = 0xff00ff00u;
    n.colourIn = 0xffff0000u;
    return n;
}

// The seed is fixed, so that repeated runs of one build measure the same curves, and the sampling
// and intersection benchmarks share them.
std::vector<KX::CubicSegment> cubics(int count)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(-30000, 30000);
    std::vector<KX::CubicSegment> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(node(d(rng), d(rng)), node(d(rng), d(rng), 8), node(d(rng), d(rng), 8), node(d(rng), d(rng)));
    return out;
}

// Walks each cubic in equal steps of arc length, as the sampler does.
void sampleCubics(benchmark::State& state, bool coarse)
{
    const std::vector<KX::CubicSegment> curves = cubics(64);
    const int perCurve = static_cast<int>(state.range(0));
    double sink = 0.0;
    for (auto _ : state) {
        for (const KX::CubicSegment& c : curves) {
            // The length is asked once per curve in every pass, inside the timing, so its cost is
            // spread over perCurve points and weighs more at 16 points than at 256.
            const double step = c.length() / perCurve;
            // Starts at 1, so the curve's start is left out and its end is included: a length of
            // 51200 in 256 steps gives 200, 400 and so on up to 51200.
            for (int i = 1; i <= perCurve; ++i) {
                const double t = c.parameterAtLength(step * i, coarse);
                const KX::Vector p = c.pointAt(t);
                // Both position and colour go into the sum, so that the compiler cannot drop the
                // work on either.
                sink += p.x + p.colour;
            }
        }
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(curves.size()) * perCurve);
    // Shown in seconds per point ("437n" is 437 ns).
    state.counters["time_per_point"] =
        benchmark::Counter(static_cast<double>(curves.size()) * perCurve,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CubicParameterAtLengthAndPoint(benchmark::State& state)
{
    sampleCubics(state, false);
}
BENCHMARK(BM_CubicParameterAtLengthAndPoint)->Arg(16)->Arg(256);

void BM_CubicParameterAtLengthCoarse(benchmark::State& state)
{
    sampleCubics(state, true);
}
BENCHMARK(BM_CubicParameterAtLengthCoarse)->Arg(256);

void BM_QuadraticParameterAtLengthAndPoint(benchmark::State& state)
{
    // One fixed curve, walked as the cubics are, from the first step to the full length.
    const KX::QuadraticSegment q(node(-20000, -10000), node(3000, 25000, 8), node(20000, -5000));
    const int n = 256;
    double sink = 0.0;
    for (auto _ : state) {
        const double step = q.length() / n;
        for (int i = 1; i <= n; ++i)
            sink += q.pointAt(q.parameterAtLength(step * i, false)).y;
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_QuadraticParameterAtLengthAndPoint);

void BM_CurveIntersection(benchmark::State& state)
{
    const std::vector<KX::CubicSegment> curves = cubics(64);
    std::vector<KX::SegmentIntersection> results;
    results.reserve(64);
    for (auto _ : state) {
        // Takes the curves in separate pairs, 0 with 1 up to 62 with 63. One pass is therefore 32
        // intersections, which is what the items processed count.
        for (size_t i = 0; i + 1 < curves.size(); i += 2) {
            // Clearing keeps the reserved room, so that allocation stays out of the figures.
            results.clear();
            KX::intersectCurves(curves[i], curves[i + 1], results);
        }
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(curves.size() / 2));
}
BENCHMARK(BM_CurveIntersection);

// The worst case the clipping budget allows: two curves a hair apart everywhere.
void BM_CurveIntersectionNearlyCoincident(benchmark::State& state)
{
    const KX::CubicSegment a(node(0, 0), node(100, 300, 8), node(400, -200, 8), node(500, 100));
    // Each control point is that of a raised by 0.0001 in y, so the whole curve is a shifted by
    // that much: the two stay close along their full length yet are never the same curve.
    const KX::CubicSegment b(node(0, 1e-4), node(100, 300.0001, 8), node(400, -199.9999, 8), node(500, 100.0001));
    std::vector<KX::SegmentIntersection> results;
    int calls = 0;
    for (auto _ : state) {
        results.clear();
        // The inputs stay the same from pass to pass, so the count of the last pass is the one
        // reported.
        calls = KX::intersectCurves(a, b, results);
    }
    state.counters["clip_calls"] = calls;
}
BENCHMARK(BM_CurveIntersectionNearlyCoincident);

}  // namespace

BENCHMARK_MAIN();
