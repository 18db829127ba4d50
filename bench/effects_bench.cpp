// Every effect kind applied to a frame of 40 objects of 50 nodes (2000 nodes), with one value for
// all objects and with a fan per object. An effect runs on every rendered frame of every
// projector, so the figure printed is the time per apply and its share of the time the frame
// takes to scan at 30 000 points per second (one point per node), the real-time budget of one
// projector. Path Motion and Camera follow a line of an animation; Multiply and Rotated Copies
// include the copies they make.
#include "engine/effects/kinds/accentintensityeffect.h"
#include "engine/effects/kinds/accentintensityeffect2.h"
#include "engine/effects/kinds/cameraeffect.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/complementarycoloreffect.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/gradienteffect.h"
#include "engine/effects/kinds/multiplyeffect.h"
#include "engine/effects/kinds/pathmotioneffect.h"
#include "engine/effects/kinds/perspectiveeffect.h"
#include "engine/effects/kinds/rotatedcopieseffect.h"
#include "engine/effects/kinds/rotateyeffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/scaleeffect3d.h"
#include "engine/effects/kinds/subpatheffect.h"
#include "engine/effects/kinds/twirleffect.h"
#include "engine/effects/kinds/waveeffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/kernel/colorstop.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "effecttiming.h"
#include "timesreporter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// 40 objects of 50 nodes give 2000 points, which at 30 000 points per second take about 66 667 us
// to scan. main derives the budget from these three constants, so changing one moves the
// percentages too.
constexpr int objectCount = 40;
constexpr int nodesPerObject = 50;
constexpr double pointsPerSecond = 30000.0;

// The name becomes the first part of the benchmark name and so of the key in the results map; it
// must be unique, or two kinds would share one entry. Each id must be one that
// ShowFileItem::create turns into a KX::Effect, since makeEffect uses the result directly.
const std::pair<uint32_t, const char*> kinds[] = {
    {KX::TypeId::RotateEffect, "Rotate"},
    {KX::TypeId::ScaleEffect, "Scale"},
    {KX::TypeId::ShearEffect, "Shear"},
    {KX::TypeId::ScaleEffect3D, "Scale3D"},
    {KX::TypeId::RotateXEffect, "RotateX"},
    {KX::TypeId::LinearMotionEffect, "LinearMotion"},
    {KX::TypeId::SaturationEffect, "Saturation"},
    {KX::TypeId::HueEffect, "Hue"},
    {KX::TypeId::ComplementaryColorEffect, "Complementary"},
    {KX::TypeId::IntensityEffect, "Intensity"},
    {KX::TypeId::ColorParametersEffect, "ColorParameters"},
    {KX::RotateYEffect::kTypeId, "RotateY"},
    {KX::MultiplyEffect::kTypeId, "Multiply"},
    {KX::CropEffect::kTypeId, "Crop"},
    {KX::SubPathEffect::kTypeId, "SubPath"},
    {KX::TwirlEffect::kTypeId, "Twirl"},
    {KX::WaveEffect::kTypeId, "Wave"},
    {KX::PerspectiveEffect::kTypeId, "Perspective"},
    {KX::RotatedCopiesEffect::kTypeId, "RotatedCopies"},
    {KX::AccentIntensityEffect::kTypeId, "AccentIntensity"},
    {KX::AccentIntensityEffect2::kTypeId, "AccentIntensity2"},
    {KX::PathMotionEffect::kTypeId, "PathMotion"},
    {KX::CameraEffect::kTypeId, "Camera"},
    {KX::GradientEffect::kTypeId, "Gradient"},
    {KX::ColorKeyFramesEffect::kTypeId, "ColorKeyFrames"},
};

// Builds a row of rings centred from x = -20000 to 19000 in steps of 1000. Their radius of 400
// leaves a gap of 200 between neighbours.
std::unique_ptr<KX::Frame> testFrame()
{
    auto frame = std::make_unique<KX::Frame>();
    for (int o = 0; o < objectCount; ++o) {
        std::vector<std::pair<double, double>> points;
        // Stops before the full turn, so the first point is not repeated and each object is given
        // exactly 50 points, the number the scan budget counts on.
        for (int i = 0; i < nodesPerObject; ++i) {
            const double a = i * 6.283185307179586 / nodesPerObject;
            points.emplace_back(1000.0 * o - 20000 + 400 * std::cos(a), 400 * std::sin(a));
        }
        KXEffectTest::addObject(*frame, points, 0xff000000u | (0x3a5b7cu * (o + 1)));
    }
    return frame;
}

// The path the path-following kinds follow: one frame holding a line across the frame. It
// outlives every effect that links it.
KX::Sequence& pathAnimation()
{
    // The lambda runs on the first call only. Later calls return the same sequence, so the effects
    // linked to it share one path.
    static KX::Sequence* animation = [] {
        auto* a = new KX::Sequence;
        auto* frame = new KX::Frame;
        a->frames()->appendChild(frame);
        KXEffectTest::addObject(*frame, {{-20000, -5000}, {0, 8000}, {20000, -5000}}, 0xff336699u);
        return a;
    }();
    return *animation;
}

// Creates an effect by type id and gives it what its kind needs before setting its parameters. The
// types must be registered by then, which registerAll sees to. The casts pick out the kinds that
// need more than parameters; for the others they yield null and the block is skipped.
std::unique_ptr<KX::Effect> makeEffect(uint32_t typeId, bool fanned)
{
    std::unique_ptr<KX::Effect> effect(dynamic_cast<KX::Effect*>(KX::ShowFileItem::create(typeId)));
    // The end lies beyond the 400000 that BM_Apply passes on, at two fifths of the span counted
    // from 0.
    effect->setEnd(1000000);
    if (auto* motion = dynamic_cast<KX::PathMotionEffect*>(effect.get()))
        motion->setPathSequence(&pathAnimation(), 0);
    // The camera's own path and the path it looks at are the same sequence.
    if (auto* camera = dynamic_cast<KX::CameraEffect*>(effect.get())) {
        camera->setPathSequence(&pathAnimation());
        camera->setLookAtSequence(&pathAnimation());
    }
    if (auto* keys = dynamic_cast<KX::ColorKeyFramesEffect*>(effect.get()))
        keys->setStops({{0.0, 0xffff0000u}, {0.5, 0xff00ff00u}, {1.0, 0xff0000ffu}});
    if (auto* scale = dynamic_cast<KX::ScaleEffect*>(effect.get()))
        scale->setScaleX(true);
    if (auto* scale = dynamic_cast<KX::ScaleEffect3D*>(effect.get()))
        scale->setScaleX(true);
    for (unsigned i = 0; i < effect->childCount(); ++i) {
        // parameterAt can give null for a child index, so such children are passed over. The
        // others run from half their maximum up to it: a maximum of 100 gives a ramp from 50 to
        // 100.
        KX::Parameter* p = effect->parameterAt(i);
        if (!p)
            continue;
        // Intensity stays above 0 %, so no object is removed.
        KXEffectTest::makeLinear(*p, p->descriptor().maximum / 2, p->descriptor().maximum);
        // The fan is added on top of the same ramp, so the two variants of a kind differ in
        // nothing but the fan.
        if (fanned) {
            p->setFanType(KX::ParameterCurve::FanObjectIndex);
            p->setFanAmount(0.01);
        }
    }
    return effect;
}

// Makes a fresh effect and source frame on each call, before the timing helper takes over, so
// parameter settings do not carry over from one benchmark to the next.
void BM_Apply(benchmark::State& state, uint32_t typeId, bool fanned)
{
    const std::unique_ptr<KX::Effect> effect = makeEffect(typeId, fanned);
    const std::unique_ptr<KX::Frame> source = testFrame();
    timeApplies(state, *effect, *source, 400000);
}

// Registers the types first, then two benchmarks for each kind, 50 for the 25 kinds in the table.
// Nothing is measured here: the effects are created later, when the library calls the lambdas.
void registerAll()
{
    KXEffectTest::registerAllTypes();
    for (const auto& kind : kinds) {
        for (bool fanned : {false, true}) {
            const std::string name = std::string(kind.second) + (fanned ? "/fanned" : "/one value");
            // The lambda runs after this loop has ended, so it captures the pair and the flag by
            // value; references to the loop variables would dangle by then.
            benchmark::RegisterBenchmark(name.c_str(), [kind, fanned](benchmark::State& state) {
                BM_Apply(state, kind.first, fanned);
            })->Unit(benchmark::kMicrosecond);
        }
    }
}

} // namespace

// The benchmarks are added at run time rather than by macro, so registerAll must come before
// runBenchmarks, which would otherwise find none.
int main(int argc, char** argv)
{
    registerAll();
    const std::map<std::string, double> results = runBenchmarks(argc, argv);
    // The integer product, 2000, is divided by a double, so no fraction is lost.
    const double budgetMicroseconds = objectCount * nodesPerObject / pointsPerSecond * 1e6;
    std::printf("\n%zu effect kinds measured.\n", std::size(kinds));
    std::printf("Frame of %d nodes: scan time at %.0f points/s is %.0f us.\n", objectCount * nodesPerObject,
                pointsPerSecond, budgetMicroseconds);
    // The map hands out its entries sorted by name, not in table order, which puts "Hue/fanned"
    // right before "Hue/one value". A result of 66.67 us prints as about 0.100 % of the budget.
    for (const auto& r : results)
        std::printf("%-28s %9.2f us per apply, %6.3f %% of the scan time\n", r.first.c_str(), r.second,
                    100.0 * r.second / budgetMicroseconds);
    return 0;
}
