// An act of one clip and six effects rendered at 100 times over its span: the clip plays a frame
// of 200 objects moved along a cubic key-frame curve; above it Rotate (fanned per object with
// the Noise waveform), Hue, Gradient, Twirl, Sub-Path and Crop All each run on a track of their
// own. Prints the time per rendered frame against the time the frame takes to scan at 30 000
// points per second, the real-time budget of one projector; the aim is under 10 % of it.
#include "engine/effects/keyframetrack.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/gradienteffect.h"
#include "engine/effects/kinds/hueeffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/subpatheffect.h"
#include "engine/effects/kinds/twirleffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "engine/output/render/beamstate.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/model/timeline/support/smallcomposition.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

using KXTimelineTest::s;

// The grid in Scene is 20 columns wide, so 200 objects fill rows 0 to 9. A larger count adds rows
// upwards, 3000 units apart, while the columns stay as they are.
constexpr int objectCount = 200;
constexpr int nodesPerObject = 12;
constexpr int frameCount = 100;
constexpr int64_t actLength = 10 * s;
constexpr double pointsPerSecond = 30000.0;
constexpr double aim = 0.10;
constexpr uint32_t noiseWaveform = 33;

// Carries the result from the benchmark to main. Each call of the benchmark function overwrites
// it, so the last run counts, and it stays 0 when the benchmark does not run, which main takes as
// nothing to print.
double lastMicrosecondsPerFrame = 0.0;

// A cubic curve through three key frames, turning and shrinking the clip on its way.
KX::KeyFrameTrack cubicTrack()
{
    // Positions run from 0 to 1 in ascending order, the order copySorted is handed. The first key
    // sets just handle2 and the last just handle1, as the curve has no segment before the one or
    // after the other.
    KX::KeyFrame a;
    a.position = 0.0;
    a.state.interpolation = KX::KeyFrameState::Cubic;
    a.state.point = KX::Vector(-8000, -4000);
    a.state.handle2 = KX::Vector(-8000, 6000);
    KX::KeyFrame b;
    b.position = 0.5;
    b.state.interpolation = KX::KeyFrameState::Cubic;
    b.state.point = KX::Vector(0, 2000);
    // Read as positions, the two handles lie at (-4000, 4000) and (4000, -4000) from the point,
    // equal and opposite, so the curve passes the middle key without a corner.
    b.state.handle1 = KX::Vector(-4000, 6000);
    b.state.handle2 = KX::Vector(4000, -2000);
    b.state.rotation = 0.5;
    b.state.scale = KX::Vector(0.8, 0.8, 1.0);
    KX::KeyFrame c;
    c.position = 1.0;
    c.state.point = KX::Vector(8000, -4000);
    c.state.handle1 = KX::Vector(8000, 4000);
    c.state.intensity = 0.6;
    KX::KeyFrameTrack track;
    track.copySorted({a, b, c});
    return track;
}

// Puts a new track at the given index and one item of type T on it, lasting the whole act.
// Inserting at 0 pushes the earlier tracks down, so effects added in the order Rotate, Hue,
// Gradient end up as Gradient, Hue, Rotate from the top.
template <class T> T* addEffect(KX::TrackGroup& group, int index)
{
    auto* track = new KX::Track;
    group.insertChild(static_cast<unsigned>(index), track);
    return KXTimelineTest::addItem<T>(*track, 0, actLength);
}

struct Scene
{
    // Members are initialised in the order they are declared, so this must stay above root: the
    // types are then registered before the first show item is built. The comma expression only
    // gives the call a value to store.
    bool registered = (KXEffectTest::registerAllTypes(), true);
    KX::ShowFile root;
    // A plain pointer into the tree below root, valid as long as the Scene is.
    KX::Act* act = nullptr;
    std::vector<int64_t> times;
    // Mean points per frame over the point rate: 300 000 points in 100 frames are 3000 each, or
    // 0.1 s at 30 000 points per second.
    double meanScanSeconds = 0.0;
    size_t meanObjects = 0;
    size_t meanPoints = 0;

    Scene()
    {
        auto* show = new KX::Show;
        show->setName("Bench");
        root.firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
        KX::Sequence* animation = KXTimelineTest::addAnimation(*show, "Field");
        KX::Frame* frame = KXTimelineTest::addFrameTo(*animation);
        // 200 small rings of 12 nodes on a 20 x 10 grid, each its own colour.
        for (int o = 0; o < objectCount; ++o) {
            // Object 0 is centred at (-28500, -13500) and object 199, in column 19 and row 9, at
            // (28500, 13500). With a radius of 1000 and a pitch of 3000, neighbouring rings stay
            // 1000 apart.
            const double cx = -28500.0 + 3000.0 * (o % 20), cy = -13500.0 + 3000.0 * (o / 20);
            std::vector<std::pair<double, double>> points;
            // The bound is inclusive: the 13th point falls on the first again and closes the ring.
            for (int i = 0; i <= nodesPerObject; ++i) {
                const double a = i * 6.283185307179586 / nodesPerObject;
                points.emplace_back(cx + 1000.0 * std::cos(a), cy + 1000.0 * std::sin(a));
            }
            // From the fifth object on the product spills past 24 bits; the OR sets the top byte
            // to ff whatever landed there.
            KXEffectTest::addObject(*frame, points, 0xff000000u | (0x3a5b7cu * uint32_t(o + 1)));
        }

        act = new KX::Act;
        act->endTime = actLength;
        show->appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        // The clip's track goes in first. The six inserts at index 0 below then move it to the end
        // of the group, where each effect track stands before it and so acts on its output.
        auto* clip = KXTimelineTest::addItem<KX::Clip>(*KXTimelineTest::addTrackTo(*group), 0, actLength);
        clip->setSequence(animation, 0, 0);
        clip->setKeyFrames(cubicTrack());

        // The first track of a group acts on what the later ones rendered: Crop last.
        auto* rotate = addEffect<KX::RotateEffect>(*group, 0);
        rotate->setEachObject(true);
        KX::Parameter* angle = rotate->parameterAt(0);
        KXEffectTest::makeLinear(*angle, 0, 360);
        angle->setWaveform(noiseWaveform);
        angle->setFanType(KX::ParameterCurve::FanObjectIndex);
        angle->setFanAmount(0.005);
        KXEffectTest::makeLinear(*addEffect<KX::HueEffect>(*group, 0)->parameterAt(0), 0, 360);
        KXEffectTest::makeLinear(*addEffect<KX::GradientEffect>(*group, 0)->parameterAt(0), 0, 720);
        KXEffectTest::makeLinear(*addEffect<KX::TwirlEffect>(*group, 0)->parameterAt(0), 0, 40);
        auto* trace = addEffect<KX::SubPathEffect>(*group, 0);
        KXEffectTest::makeConstant(*trace->parameterAt(0), 5);
        KXEffectTest::makeConstant(*trace->parameterAt(1), 95);
        auto* crop = addEffect<KX::CropEffect>(*group, 0);
        crop->setCropLeft(true);
        crop->setCropRight(true);
        crop->setCropTop(true);
        crop->setCropBottom(true);
        KXEffectTest::makeConstant(*crop->parameterAt(0), 4000);
        // Runs once the tree is complete and before the first render below.
        root.resolveLinks();

        // The samples are a hundredth of the act apart, from 0 to 99/100 of it, so the exact end,
        // where the items stop, is not rendered.
        for (int i = 0; i < frameCount; ++i)
            times.push_back(actLength * i / frameCount);
        // The scan time of each frame: its objects sampled into one projector frame.
        KX::RenderSettings settings;
        settings.pointsPerSecond = static_cast<int>(pointsPerSecond);
        // Declared outside the loop, so the same beam state is handed to the frames one after
        // another in time order.
        KX::BeamState beam;
        size_t points = 0, objects = 0;
        for (int64_t t : times) {
            const auto rendered = act->renderFrameAt(t, settings, KX::RenderContext());
            objects += rendered->objects().size();
            KX::OutputPartList parts;
            for (const KX::LaserObject* object : rendered->objects())
                object->render(settings, parts);
            KX::OutputPointList out;
            // The size is read after finishFrame, so the count covers the points as they stand
            // once the frame is finished.
            KX::sampleFrame(settings, beam, out, parts);
            KX::finishFrame(settings, beam, out);
            points += out.size();
        }
        meanScanSeconds = double(points) / frameCount / pointsPerSecond;
        // Whole-number division drops the fraction; these two means are just for the printed line,
        // while the scan time above is computed in double.
        meanObjects = objects / frameCount;
        meanPoints = points / frameCount;
    }
};

// Builds the scene on the first call and returns the same one afterwards, so the repeated calls of
// the benchmark function and main share one act and one set of times.
Scene& scene()
{
    static Scene s;
    return s;
}

void BM_RenderActWithSixEffects(benchmark::State& state)
{
    // Fetched before the clock starts, so building the scene and sampling its frames stay out of
    // the measured time.
    Scene& sc = scene();
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    size_t frames = 0;
    // A clock of its own beside the library's, because main needs the time per frame as a plain
    // number after the run.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // One iteration renders the 100 times in turn, so the library's own time per iteration is
        // for 100 frames; the counters below are per frame.
        for (int64_t t : sc.times) {
            auto frame = sc.act->renderFrameAt(t, settings, context);
            // Keeps the compiler from dropping a render whose result is not used.
            benchmark::DoNotOptimize(frame.get());
        }
        frames += sc.times.size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perFrame = frames ? seconds / double(frames) : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(frames));
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["scan_us_per_frame"] = sc.meanScanSeconds * 1e6;
    state.counters["ratio_to_scan"] = sc.meanScanSeconds > 0 ? perFrame / sc.meanScanSeconds : 0.0;
    lastMicrosecondsPerFrame = perFrame * 1e6;
}
BENCHMARK(BM_RenderActWithSixEffects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Scene& sc = scene();
    const double scan = sc.meanScanSeconds * 1e6;
    // Skips the line if the benchmark was filtered out or no points were sampled, which also
    // avoids dividing by zero.
    if (lastMicrosecondsPerFrame > 0.0 && scan > 0.0) {
        // For example, 2000 us to render against 100 000 us to scan is a share of 0.02, printed as
        // 2.00% and as 0.200 of the aim.
        const double share = lastMicrosecondsPerFrame / scan;
        std::printf("act with six effects over %d objects (%zu after the effects, %zu points sampled): %.1f us to "
                    "render a frame, %.0f us to scan it at %.0f points/s: %.2f%% of the scan time, %.3f of the aim "
                    "(%.0f%%)\n",
                    objectCount, sc.meanObjects, sc.meanPoints, lastMicrosecondsPerFrame, scan, pointsPerSecond,
                    100.0 * share, share / aim, 100.0 * aim);
    }
    return 0;
}
