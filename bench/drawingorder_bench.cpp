// The frame's drawing-order optimiser against references written here: N = 100, 1000 and 10 000
// random short open paths (one vector object each, spread over the frame).
// Time: at most 1.3 x a plain nearest-neighbour with reversal that builds the same new frame,
// 1000 paths under 20 ms and 10 000 under 50 ms. Blank travel (the dark moves from the laser's
// rest corner through every path): within 1 % of the plain nearest-neighbour's; against exact
// brute force with reversals for N <= 8 and a 2-opt tour beyond. Aim beyond: within 5 % of
// 2-opt at N = 1000.

#include "bench/aimreporter.h"
#include "engine/geometry/frames/drawingorder.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/typeids.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <memory>
#include <random>
#include <vector>

using namespace KX;

namespace {

// Where the laser rests before a frame (top-left corner, y up).
constexpr double kRestX = -32768, kRestY = 32767;

struct Point
{
    double x, y;
};

double dist(Point a, Point b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// N objects of one open path of 2 to 4 nodes, each a few hundred to a few thousand units long.
std::unique_ptr<Frame> randomFrame(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> where(-30000.0, 30000.0), step(-1500.0, 1500.0);
    std::uniform_int_distribution<int> nodes(2, 4);
    auto frame = std::make_unique<Frame>();
    for (int i = 0; i < n; ++i) {
        auto path = std::make_unique<Path>();
        double x = where(random), y = where(random);
        const int count = nodes(random);
        for (int k = 0; k < count; ++k) {
            PathNode node;
            node.x = x;
            node.y = y;
            node.colourIn = node.colourOut = 0xffffffffu;
            path->appendNode(node);
            x += step(random);
            y += step(random);
        }
        auto* object = new VectorObject;
        object->appendPath(std::move(path));
        frame->appendChild(object);
    }
    return frame;
}

// The two ends of every path of the frame's vector objects, in frame order.
struct Ends
{
    Point a, b;
};

std::vector<Ends> endsOf(const Frame& frame)
{
    std::vector<Ends> out;
    for (const ShowFileItem* child : frame.children()) {
        if (uint32_t(child->typeId()) != TypeId::VectorObject)
            continue;
        for (const Path* p : static_cast<const VectorObject*>(child)->paths()) {
            if (p->nodeCount() == 0)
                continue;
            const PathNode& f = p->node(0);
            const PathNode& l = p->node(p->nodeCount() - 1);
            out.push_back({{f.x, f.y}, {l.x, l.y}});
        }
    }
    return out;
}

// Blank travel of drawing the ends in this order: from the rest corner to the first start and
// from each end to the next start; with `back`, also the return from the last end to the first
// start (the move that closes the loop when the frame repeats).
double travel(const std::vector<Ends>& order, bool back)
{
    Point pen{kRestX, kRestY};
    double sum = 0;
    for (const Ends& e : order) {
        sum += dist(pen, e.a);
        pen = e.b;
    }
    if (back && !order.empty())
        sum += dist(pen, order.front().a);
    return sum;
}

// --- Reference: plain nearest-neighbour with reversal -----------------------------------------

// Indices into `ends` with a reversal flag, nearest end first, strict minimum.
struct Step
{
    size_t index;
    bool reversed;
};

std::vector<Step> nearestNeighbourOrder(const std::vector<Ends>& ends)
{
    std::vector<size_t> left(ends.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    std::vector<Step> order;
    order.reserve(ends.size());
    Point pen{kRestX, kRestY};
    while (!left.empty()) {
        double best = std::numeric_limits<double>::max();
        size_t at = 0;
        bool reversed = false;
        for (size_t k = 0; k < left.size(); ++k) {
            const Ends& e = ends[left[k]];
            const double da = dist(pen, e.a), db = dist(pen, e.b);
            if (da < best) {
                best = da;
                at = k;
                reversed = false;
            }
            if (db < best) {
                best = db;
                at = k;
                reversed = true;
            }
        }
        const Ends& e = ends[left[at]];
        pen = reversed ? e.a : e.b;
        order.push_back({left[at], reversed});
        left.erase(left.begin() + long(at));
    }
    return order;
}

std::vector<Ends> applied(const std::vector<Ends>& ends, const std::vector<Step>& order)
{
    std::vector<Ends> out;
    out.reserve(order.size());
    for (const Step& s : order)
        out.push_back(s.reversed ? Ends{ends[s.index].b, ends[s.index].a} : ends[s.index]);
    return out;
}

// The reference as a frame optimiser: the order, then the new frame with its path copies.
std::unique_ptr<Frame> nearestNeighbourFrame(const Frame& source)
{
    std::vector<const VectorObject*> objects;
    for (const ShowFileItem* child : source.children())
        objects.push_back(static_cast<const VectorObject*>(child));
    const std::vector<Step> order = nearestNeighbourOrder(endsOf(source));
    auto frame = std::make_unique<Frame>();
    std::vector<std::unique_ptr<ShowFileItem>> items;
    items.reserve(order.size());
    for (const Step& s : order) {
        auto object = std::make_unique<VectorObject>();
        object->copyData(*objects[s.index]);
        std::unique_ptr<Path> copy(static_cast<Path*>(objects[s.index]->paths()[0]->clone()));
        if (s.reversed)
            copy->reverse();
        object->appendPath(std::move(copy));
        items.push_back(std::move(object));
    }
    appendToEmpty(*frame, items);
    return frame;
}

// --- Reference: exact brute force with reversals (N <= 8) -------------------------------------

void bruteForce(const std::vector<Ends>& ends, std::vector<bool>& used, Point pen, size_t placed, double sum,
                double& best)
{
    if (sum >= best)
        return; // cannot beat the best: travel only grows
    if (placed == ends.size()) {
        best = sum;
        return;
    }
    for (size_t i = 0; i < ends.size(); ++i) {
        if (used[i])
            continue;
        used[i] = true;
        bruteForce(ends, used, ends[i].b, placed + 1, sum + dist(pen, ends[i].a), best);
        bruteForce(ends, used, ends[i].a, placed + 1, sum + dist(pen, ends[i].b), best);
        used[i] = false;
    }
}

double exactTravel(const std::vector<Ends>& ends)
{
    std::vector<bool> used(ends.size(), false);
    double best = std::numeric_limits<double>::max();
    bruteForce(ends, used, Point{kRestX, kRestY}, 0, 0.0, best);
    return best;
}

// --- Reference: 2-opt with reversals ------------------------------------------------------------

// Improves the order by reversing runs (each path in a run is then drawn the other way) while
// any reversal shortens the travel; the first path follows the fixed rest corner. Returns
// whether it converged within the time limit.
bool twoOpt(std::vector<Ends>& tour, double seconds, int& sweeps)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const size_t n = tour.size();
    sweeps = 0;
    bool improved = true;
    while (improved) {
        improved = false;
        ++sweeps;
        for (size_t i = 0; i < n; ++i) {
            const Point before = i == 0 ? Point{kRestX, kRestY} : tour[i - 1].b;
            for (size_t j = i; j < n; ++j) {
                // Reversing i..j: before -> b_j instead of before -> a_i, and a_i -> a_{j+1}
                // instead of b_j -> a_{j+1}; the moves inside the run keep their lengths.
                double delta = dist(before, tour[j].b) - dist(before, tour[i].a);
                if (j + 1 < n)
                    delta += dist(tour[i].a, tour[j + 1].a) - dist(tour[j].b, tour[j + 1].a);
                if (delta < -1e-9) {
                    std::reverse(tour.begin() + long(i), tour.begin() + long(j) + 1);
                    for (size_t k = i; k <= j; ++k)
                        std::swap(tour[k].a, tour[k].b);
                    improved = true;
                }
            }
            if (std::chrono::steady_clock::now() > until)
                return false;
        }
    }
    return true;
}

// --- Timed runs ---------------------------------------------------------------------------------

void BM_Optimizer(benchmark::State& state)
{
    const auto frame = randomFrame(int(state.range(0)), 11);
    OptimizeOptions options;
    for (auto _ : state) {
        auto out = optimizeDrawingOrder(*frame, options);
        benchmark::DoNotOptimize(out.get());
    }
}

void BM_NearestNeighbour(benchmark::State& state)
{
    const auto frame = randomFrame(int(state.range(0)), 11);
    for (auto _ : state) {
        auto out = nearestNeighbourFrame(*frame);
        benchmark::DoNotOptimize(out.get());
    }
}

void BM_NearestNeighbourOrderOnly(benchmark::State& state)
{
    const auto frame = randomFrame(int(state.range(0)), 11);
    const std::vector<Ends> ends = endsOf(*frame);
    for (auto _ : state) {
        auto order = nearestNeighbourOrder(ends);
        benchmark::DoNotOptimize(order.data());
    }
}

double medianNs(const AimReporter& r, const std::string& name)
{
    const auto it = r.ns.find(name);
    if (it == r.ns.end() || it->second.empty())
        return 0;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void printTravel(int n, int frames, bool withTwoOpt)
{
    double sum[2] = {0, 0}, worst[2] = {0, 0}, twoSum = 0, twoWorst = 0;
    int sweepsMax = 0;
    bool allConverged = true;
    for (int f = 0; f < frames; ++f) {
        const auto frame = randomFrame(n, 11u + unsigned(f));
        const std::vector<Ends> ends = endsOf(*frame);
        const std::vector<Ends> optimised = endsOf(*optimizeDrawingOrder(*frame, OptimizeOptions()));
        const std::vector<Ends> nn = applied(ends, nearestNeighbourOrder(ends));
        for (int back = 0; back < 2; ++back) {
            const double r = travel(optimised, back) / travel(nn, back);
            sum[back] += r;
            worst[back] = std::max(worst[back], r);
        }
        if (!withTwoOpt)
            continue;
        std::vector<Ends> tour = nn;
        int sweeps = 0;
        allConverged = twoOpt(tour, 60.0, sweeps) && allConverged;
        sweepsMax = std::max(sweepsMax, sweeps);
        const double r = travel(optimised, false) / travel(tour, false);
        twoSum += r;
        twoWorst = std::max(twoWorst, r);
    }
    for (int back = 0; back < 2; ++back)
        std::printf("N = %5d (%d frames), return move %s: optimiser / nearest-neighbour mean %.4f, worst %.4f "
                    "(aim <= 1.01)\n",
                    n, frames, back ? "counted    " : "not counted", sum[back] / frames, worst[back]);
    if (withTwoOpt)
        std::printf("N = %5d (%d frames), return move not counted: optimiser / 2-opt mean %.4f, worst %.4f "
                    "(2-opt up to %d sweeps, %s)%s\n",
                    n, frames, twoSum / frames, twoWorst, sweepsMax, allConverged ? "converged" : "stopped at 60 s",
                    n == 1000 ? "; aim beyond the Part <= 1.05" : "");
}

} // namespace

BENCHMARK(BM_Optimizer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_NearestNeighbour)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_NearestNeighbourOrderOnly)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    for (int n : {100, 1000, 10000}) {
        const std::string arg = "/" + std::to_string(n);
        const double opt = medianNs(reporter, "BM_Optimizer" + arg);
        const double nn = medianNs(reporter, "BM_NearestNeighbour" + arg);
        const double order = medianNs(reporter, "BM_NearestNeighbourOrderOnly" + arg);
        if (opt <= 0 || nn <= 0)
            continue;
        std::printf("N = %5d: optimiser %.3f ms, nearest-neighbour with reversal %.3f ms: ratio %.3f (aim <= 1.3); "
                    "order alone %.3f ms: ratio %.3f\n",
                    n, opt / 1e6, nn / 1e6, opt / nn, order / 1e6, order > 0 ? opt / order : 0.0);
        if (n == 1000)
            std::printf("N =  1000: optimiser %.3f ms; aim under 20 ms: ratio %.3f\n", opt / 1e6, opt / 20e6);
        if (n == 10000)
            std::printf("N = 10000: optimiser %.3f ms (median of 5); aim under 50 ms: ratio %.3f\n", opt / 1e6,
                        opt / 50e6);
    }
    std::printf("\n");
    // Exact optimum, many small frames: the worst and the mean ratio.
    for (int n : {4, 6, 8}) {
        double worst = 0, sum = 0, worstNn = 0;
        const int frames = n == 8 ? 20 : 50;
        for (int s = 0; s < frames; ++s) {
            const auto frame = randomFrame(n, 100u + unsigned(s));
            const std::vector<Ends> ends = endsOf(*frame);
            const double exact = exactTravel(ends);
            const double opt = travel(endsOf(*optimizeDrawingOrder(*frame, OptimizeOptions())), false);
            const double nn = travel(applied(ends, nearestNeighbourOrder(ends)), false);
            worst = std::max(worst, opt / exact);
            worstNn = std::max(worstNn, opt / nn);
            sum += opt / exact;
        }
        std::printf("N = %d (%d frames), return move not counted: optimiser / exact mean %.4f, worst %.4f; "
                    "optimiser / nearest-neighbour worst %.4f (aim <= 1.01)\n",
                    n, frames, sum / frames, worst, worstNn);
    }
    printTravel(100, 10, true);
    printTravel(1000, 10, true);
    printTravel(10000, 3, true);
    benchmark::Shutdown();
    return 0;
}
