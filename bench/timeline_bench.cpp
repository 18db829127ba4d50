// The small composition of the timeline tests (two tracks: a key-framed clip, a pattern clip,
// a media clip and a cue-list clip) rendered at 100 times spread over its length. Prints the
// time per rendered frame against the time the frame takes to scan at 30 000 points per second,
// the real-time budget of one projector.
#include "engine/output/render/beamstate.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/model/timeline/support/smallcomposition.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int frameCount = 100;

// The figures of the last run of the frame benchmark, printed once at the end.
double lastMicrosecondsPerFrame = 0.0;

struct Scene
{
    // Before the root: a workspace makes its standard children through the factory.
    bool registered = (KXTimelineTest::registerAllTypes(), true);
    KX::ShowFile root;
    KXTimelineTest::SmallComposition c;
    std::vector<int64_t> times;
    double meanScanSeconds = 0.0;

    Scene()
    {
        c = KXTimelineTest::buildSmallComposition(root, KXTimelineTest::toneBuffer());
        const int64_t length = c.act->endTime - c.act->startTime;
        for (int i = 0; i < frameCount; ++i)
            times.push_back(c.act->startTime + length * i / frameCount);
        // The scan time of each frame: its objects sampled into one projector frame.
        KX::RenderSettings settings;
        settings.pointsPerSecond = 30000;
        KX::BeamState beam;
        size_t points = 0;
        for (int64_t t : times) {
            const auto frame = c.act->renderFrameAt(t, settings, KX::RenderContext());
            KX::OutputPartList parts;
            for (const KX::LaserObject* object : frame->objects())
                object->render(settings, parts);
            KX::OutputPointList out;
            KX::sampleFrame(settings, beam, out, parts);
            KX::finishFrame(settings, beam, out);
            points += out.size();
        }
        meanScanSeconds = double(points) / frameCount / settings.pointsPerSecond;
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_RenderCompositionFrame(benchmark::State& state)
{
    Scene& s = scene();
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    size_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int64_t t : s.times) {
            auto frame = s.c.act->renderFrameAt(t, settings, context);
            benchmark::DoNotOptimize(frame.get());
        }
        frames += s.times.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perFrame = frames ? seconds / double(frames) : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["scan_us_per_frame"] = s.meanScanSeconds * 1e6;
    state.counters["ratio_to_scan"] = s.meanScanSeconds > 0 ? perFrame / s.meanScanSeconds : 0.0;
    lastMicrosecondsPerFrame = perFrame * 1e6;
}
BENCHMARK(BM_RenderCompositionFrame)->Unit(benchmark::kMicrosecond);

void BM_LightingAndAudio(benchmark::State& state)
{
    Scene& s = scene();
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    KX::AudioBuffer block(44100, 441, 2);
    int64_t startFrame = 0;
    for (auto _ : state) {
        for (int64_t t : s.times) {
            auto preset = s.c.act->lightingPresetAt(t, settings, context);
            benchmark::DoNotOptimize(preset.get());
        }
        block.clear();
        s.c.act->mixAudio(startFrame, block);
        startFrame = (startFrame + 441) % (44100 * 10);
        benchmark::DoNotOptimize(block.samples());
    }
}
BENCHMARK(BM_LightingAndAudio)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double scan = scene().meanScanSeconds * 1e6;
    if (lastMicrosecondsPerFrame > 0.0 && scan > 0.0)
        std::printf(
            "timeline frame: %.2f us to render, %.1f us to scan at 30000 points/s: %.2f%% of the scan time\n",
            lastMicrosecondsPerFrame, scan, 100.0 * lastMicrosecondsPerFrame / scan);
    return 0;
}
