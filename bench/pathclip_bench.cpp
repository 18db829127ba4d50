// Clipping a set of 100 open paths of 200 line segments each by one mask: a rectangle, a circle
// of 16 cubic Bezier segments, and a 16-sided polygon. Aim: the whole set under 5 ms on one core.

#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/pathboolean.h"
#include "engine/geometry/frames/vectorobject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace KX;

namespace {

// Times clipPathByMask over a fixed set of generated paths, once for each mask shape. The three
// benchmark functions differ in the mask they build; clipSet does the rest. It generates the paths
// before the timed loop, so the measurement covers the clipping and the release of its results.
// The mask builders lay out a contour's nodes and leave closing it and setting the masking rule to
// maskOf.
PathNode node(double x, double y, int32_t flags = 0)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = 0xffffffffu;
    n.flags = flags;
    return n;
}

std::vector<std::unique_ptr<Path>> subjects()
{
    // The fixed seed repeats the same paths from run to run, so timings can be compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-120.0, 120.0);
    std::vector<std::unique_ptr<Path>> out;
    for (int p = 0; p < 100; ++p) {
        auto path = std::make_unique<Path>();
        double x = -1000.0 + 20.0 * p, y = -1000.0;
        // 201 nodes bound 200 segments; the position computed after the last node goes unused.
        for (int i = 0; i <= 200; ++i) {
            path->appendNode(node(x, y));
            x = std::clamp(x + step(random), -1000.0, 1000.0);
            // The drift of 10 a step adds up to 2000 over 200 steps, the full height from -1000 to
            // 1000, while the random part moves y by up to 60 either way.
            y = std::clamp(y + 10.0 + step(random) * 0.5, -1000.0, 1000.0);
        }
        out.push_back(std::move(path));
    }
    return out;
}

std::unique_ptr<VectorObject> maskOf(std::unique_ptr<Path> contour)
{
    auto mask = std::make_unique<VectorObject>();
    // Has to come before the move, which leaves contour null. Closing joins the last node to the
    // first, so the builders don't repeat their starting node.
    contour->setFlags(Path::Closed);
    mask->appendPath(std::move(contour));
    mask->setMasking(VectorObject::NonZeroMask);
    return mask;
}

std::unique_ptr<VectorObject> rectangleMask()
{
    auto p = std::make_unique<Path>();
    // The first element is spelled out as a pair because the element type is deduced from it; the
    // bare braces after it can't supply one.
    for (auto [x, y] : {std::pair{-500.0, -500.0}, {500.0, -500.0}, {500.0, 500.0}, {-500.0, 500.0}})
        p->appendNode(node(x, y));
    return maskOf(std::move(p));
}

std::unique_ptr<VectorObject> circleMask()
{
    const int n = 16;
    const double r = 600.0;
    // Handle length, as a share of the radius, for an arc of 2 pi / n. With n = 16 it is about
    // 0.1313, so the handles lie 78.8 from their anchors.
    const double k = 4.0 / 3.0 * std::tan(M_PI / (2.0 * n));
    auto p = std::make_unique<Path>();
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        const double b = 2.0 * M_PI * (i + 1) / n;
        // Each round adds the anchor at a and the two handles towards b; the anchor at b comes
        // from the next round, or for the last arc from closing the path. For i = 0 the anchor is
        // (600, 0) and its handle (600, 78.8).
        p->appendNode(node(r * std::cos(a), r * std::sin(a)));
        p->appendNode(node(r * (std::cos(a) - k * std::sin(a)), r * (std::sin(a) + k * std::cos(a)), PathNode::Handle));
        p->appendNode(node(r * (std::cos(b) + k * std::sin(b)), r * (std::sin(b) - k * std::cos(b)), PathNode::Handle));
    }
    return maskOf(std::move(p));
}

std::unique_ptr<VectorObject> polygonMask()
{
    auto p = std::make_unique<Path>();
    for (int i = 0; i < 16; ++i) {
        // The corners fall on the anchors of circleMask, so the two masks differ in straight
        // against curved sides.
        const double a = 2.0 * M_PI * i / 16;
        p->appendNode(node(600.0 * std::cos(a), 600.0 * std::sin(a)));
    }
    return maskOf(std::move(p));
}

void clipSet(benchmark::State& state, const VectorObject& mask)
{
    const auto paths = subjects();
    size_t pieces = 0;
    for (auto _ : state) {
        // Reset in each pass, so the counter reports the pieces of one pass and doesn't grow with
        // the iteration count.
        pieces = 0;
        for (const auto& p : paths) {
            auto out = clipPathByMask(*p, mask);
            pieces += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    // The 100 is the number of paths subjects() makes and has to change with it.
    state.counters["paths/s"] = benchmark::Counter(100.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_ClipByRectangle(benchmark::State& state)
{
    // The temporary mask lives until the end of this statement, so the reference stays valid for
    // the whole run.
    clipSet(state, *rectangleMask());
}

void BM_ClipByCircle16(benchmark::State& state)
{
    clipSet(state, *circleMask());
}

void BM_ClipByPolygon16(benchmark::State& state)
{
    clipSet(state, *polygonMask());
}

}  // namespace

BENCHMARK(BM_ClipByRectangle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipByCircle16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipByPolygon16)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
