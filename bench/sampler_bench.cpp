// One projector frame of 50 paths through the output road: sampling, joining with blank moves,
// output geometry (keystone and pincushion on) and the end-of-frame fill. Prints the time per
// output point and its ratio to the aim of 50 ns (the budget is 0.5 us per point on one core).
#include "engine/output/render/beamstate.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/output/render/outputgeometry.h"
#include "engine/geometry/frames/path.h"
#include "engine/output/render/rendersettings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Used only for a counter and for the ratio in the closing summary: a run over the aim still ends
// with exit code 0.
constexpr double kAimNsPerPoint = 50.0;

// A point on the curve. Its two colours let the colour jump at the node: in the accent polyline
// the second node comes in with c and leaves white, the third comes in white and leaves with c, so
// the stretch between them is white.
KX::PathNode anchor(double x, double y, uint32_t in, uint32_t out, float accent = 0.0f)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = in;
    n.colourOut = out;
    n.accentColour = 0xffffffffu;
    n.accentIntensity = accent;
    return n;
}

KX::PathNode handle(double x, double y)
{
    KX::PathNode n = anchor(x, y, 0xff000000u, 0xff000000u);
    n.flags = KX::PathNode::Handle;
    return n;
}

// A fixed mix, ten paths of each of five shapes, so that the times of different runs can be
// compared. i picks both place and shape: i = 37 is column 7, row 3, so it starts at x 11200, y
// 5000 and is a square.
std::vector<std::unique_ptr<KX::Path>> makeFrame()
{
    std::vector<std::unique_ptr<KX::Path>> paths;
    const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u, 0xffff00ffu};
    for (int i = 0; i < 50; ++i) {
        std::unique_ptr<KX::Path> p(new KX::Path());
        const double ox = -28000.0 + (i % 10) * 5600.0, oy = -28000.0 + (i / 10) * 11000.0;
        // Shape and colour share the index i % 5, so each shape keeps one colour.
        const uint32_t c = colours[i % 5];
        KX::PathNodeList n;
        switch (i % 5) {
        case 0:  // a long straight line
            n = KX::PathNodeList{anchor(ox, oy, c, c), anchor(ox + 5000, oy + 9000, c, c)};
            break;
        case 1:  // a smooth curve of several cubics
            // Seven nodes make two cubics that share the anchor at 2500, 1500. The handles on
            // either side lie 500 along x and 1500 along y from it, in opposite directions, so the
            // curve passes without a corner.
            n = KX::PathNodeList{anchor(ox, oy, c, c), handle(ox + 1000, oy + 3000), handle(ox + 2000, oy + 3000),
                 anchor(ox + 2500, oy + 1500, c, c), handle(ox + 3000, oy), handle(ox + 4000, oy),
                 anchor(ox + 5000, oy + 3000, c, c)};
            break;
        case 2:  // a square with corners, closed (with run-in)
            // Only three sides are listed; the Closed flag gives the fourth, from the last anchor
            // back to the first.
            n = KX::PathNodeList{anchor(ox, oy, c, c), anchor(ox, oy + 4000, c, c), anchor(ox + 4000, oy + 4000, c, c),
                 anchor(ox + 4000, oy, c, c)};
            p->setFlags(KX::Path::Closed);
            break;
        case 3:  // accents along a polyline with colour steps
            n = KX::PathNodeList{anchor(ox, oy, c, c, 2.0f), anchor(ox + 2000, oy + 500, c, 0xffffffffu, 3.0f),
                 anchor(ox + 4000, oy, 0xffffffffu, c), anchor(ox + 5000, oy + 5000, c, c, 1.0f)};
            break;
        case 4: {  // a circle of cubics coloured by a gradient
            // With r = 2500 the handles stand k = 1379.46 from their anchors, which brings each
            // cubic close to a quarter circle. The list ends on two handles, so the fourth cubic
            // needs the Closed flag to reach the first anchor again.
            const double r = 2500, k = 0.551784 * r, cx = ox + 2500, cy = oy + 2500;
            n = KX::PathNodeList{anchor(cx - r, cy, c, c), handle(cx - r, cy - k), handle(cx - k, cy - r), anchor(cx, cy - r, c, c),
                 handle(cx + k, cy - r), handle(cx + r, cy - k), anchor(cx + r, cy, c, c), handle(cx + r, cy + k),
                 handle(cx + k, cy + r), anchor(cx, cy + r, c, c), handle(cx - k, cy + r), handle(cx - r, cy + k)};
            p->setFlags(KX::Path::Closed);
            KX::GradientFill fill;
            fill.setLine(KX::Vector(cx - r, cy), KX::Vector(cx + r, cy),
                         {{0.0, 0xffff0000u}, {0.5, 0x8000ff00u}, {1.0, 0xff0000ffu}}, 1, 3);
            p->applyGradientFill(fill);
            break;
        }
        }
        p->setNodeList(n);
        paths.push_back(std::move(p));
    }
    return paths;
}

void BM_SampleJoinAndCorrectFrame(benchmark::State& state)
{
    const auto paths = makeFrame();
    KX::RenderSettings settings;
    KX::OutputGeometry geometry;
    geometry.setKeystoneX(12);
    geometry.setKeystoneY(-8);
    geometry.setPincushionX(4);
    geometry.setPincushionY(3);
    geometry.setRotation(5);
    geometry.setSizeX(90);
    // Made once, outside the loop, so that a frame goes on from the state the one before left in
    // it.
    KX::BeamState beam;
    KX::OutputPartList parts;
    KX::OutputPointList frame;
    // Room for a frame within the budget is taken here, so that the timed loop does not pay for
    // growing the list.
    frame.reserve(settings.pointBudget());
    size_t points = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame.clear();
        for (const auto& p : paths)
            p->render(settings, parts);
        KX::sampleFrame(settings, beam, frame, parts);
        bool outOfRange = false;
        geometry.transformPoints(frame, outOfRange);
        KX::finishFrame(settings, beam, frame);
        // Counted after finishFrame, so that the fill's points share the cost with the sampled
        // ones.
        points += frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["points_per_frame"] = static_cast<double>(frame.size());
    // Timed by hand because the cost is wanted per point, and the points are known only after the
    // loop: 1000 frames of 20 000 points in one second give 50 ns.
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    // AimReporter looks this counter up by name, so the two strings must stay the same.
    state.counters["ns_per_point"] = points ? ns / static_cast<double>(points) : 0.0;
    state.counters["aim_ns"] = kAimNsPerPoint;
    state.counters["budget_ns"] = 500.0;
}
BENCHMARK(BM_SampleJoinAndCorrectFrame)->Unit(benchmark::kMicrosecond);

void BM_GeometryOnly(benchmark::State& state)
{
    KX::OutputGeometry geometry;
    geometry.setKeystoneX(12);
    geometry.setPincushionX(4);
    KX::OutputPointList pts(30000);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Both coordinates run from -30000 to just under 30000 and wrap at different steps, which
        // spreads the points over the field: i = 2000 gives x -16000 and y -28000.
        pts[i].x = std::fmod(i * 37.0, 60000.0) - 30000.0;
        pts[i].y = std::fmod(i * 91.0, 60000.0) - 30000.0;
        pts[i].colour = 0xffffffffu;
    }
    KX::OutputPointList work(pts.size());
    for (auto _ : state) {
        // transformPoints changes the points in place, so each pass starts from a fresh copy;
        // otherwise it would correct the last pass's result again. The copy is part of the
        // measured time.
        std::copy(pts.begin(), pts.end(), work.begin());
        bool out = false;
        geometry.transformPoints(work, out);
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pts.size()));
}
BENCHMARK(BM_GeometryOnly)->Unit(benchmark::kMicrosecond);

// Keeps the full frame's time per point of every run for the summary printed at the end.
class AimReporter : public benchmark::ConsoleReporter
{
public:
    AimReporter() : benchmark::ConsoleReporter(OO_None) {}

    std::vector<double> nsPerPoint;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            // The geometry benchmark has no such counter and drops out here. With repetitions the
            // library also reports rows such as mean and median; the run type keeps them from
            // counting as runs.
            auto it = r.counters.find("ns_per_point");
            if (it != r.counters.end() && r.run_type == Run::RT_Iteration)
                nsPerPoint.push_back(it->second);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    AimReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<double> v = reporter.nsPerPoint;
    // Empty when a command line filter left the full frame out; the median and the best need at
    // least one run.
    if (!v.empty()) {
        std::sort(v.begin(), v.end());
        // The upper middle value: the third of four runs, and for a single run the same figure as
        // the best.
        const double median = v[v.size() / 2];
        std::printf("full frame: %.1f ns per output point (median of %zu runs, best %.1f); aim %.0f ns: ratio %.2f\n",
                    median, v.size(), v.front(), kAimNsPerPoint, median / kAimNsPerPoint);
    }
    benchmark::Shutdown();
    return 0;
}
