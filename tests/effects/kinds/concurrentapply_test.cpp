/*
 * Checks that one effect can be applied from two threads at once. For each type in the list it
 * builds an effect whose result depends on the time, works out on the main thread what two
 * different times give, then lets two threads repeat those two applications against the same
 * effect object. Each application gets a fresh frame, so the effect, the animations it links and
 * the process's globals are what the threads share. Results are compared as text, and a value that
 * leaks from one thread into the other shows up as a mismatch.
 */
#include "engine/effects/kinds/cameraeffect.h"
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/effects/kinds/cropeffect.h"
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/pathmotioneffect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/scaleeffect3d.h"
#include "engine/effects/kinds/subpatheffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A type added here may also need a setting in makeEffect: one that changes nothing, or the same
// at both times, stops the test at its check that the two results differ.
const uint32_t kinds[] = {
    KX::TypeId::RotateEffect,       KX::TypeId::ScaleEffect,
    KX::TypeId::ShearEffect,        KX::TypeId::ScaleEffect3D,
    KX::TypeId::RotateXEffect,      KX::TypeId::RotateYEffect,
    KX::TypeId::LinearMotionEffect, KX::TypeId::SaturationEffect,
    KX::TypeId::HueEffect,          KX::TypeId::ComplementaryColorEffect,
    KX::TypeId::IntensityEffect,    KX::TypeId::ColorParametersEffect,
    KX::TypeId::GradientEffect,     KX::TypeId::ColorKeyFramesEffect,
    KX::TypeId::MultiplyEffect,     KX::TypeId::CropEffect,
    KX::TypeId::RotatedCopiesEffect, KX::TypeId::SubPathEffect,
    KX::TypeId::TwirlEffect,        KX::TypeId::WaveEffect,
    KX::TypeId::PerspectiveEffect,  KX::TypeId::AccentIntensityEffect,
    KX::TypeId::AccentIntensityEffect2, KX::TypeId::PathMotionEffect,
    KX::TypeId::CameraEffect,
};

// The animations the path-following kinds link: one line each, frame 0.
struct Paths
{
    // The effects get plain pointers to these two, so a Paths object has to outlive each effect
    // made with it.
    KX::Sequence eye;
    KX::Sequence target;
    Paths()
    {
        auto* a = new KX::Frame;
        KXEffectTest::addObject(*a, {{-10000, 0}, {10000, 20000}}, 0xff336699u);
        eye.frames()->appendChild(a);
        auto* b = new KX::Frame;
        KXEffectTest::addObject(*b, {{0, -5000}, {3000, 5000}});
        target.frames()->appendChild(b);
    }
};

// Every parameter runs over its range and fans per object, so two times give different values
// for every object.
std::unique_ptr<KX::Effect> makeEffect(uint32_t typeId, Paths& paths)
{
    std::unique_ptr<KX::Effect> effect(dynamic_cast<KX::Effect*>(KX::ShowFileItem::create(typeId)));
    // The span becomes 0 to 1000000, which places both of the test's times inside it.
    effect->setEnd(1000000);
    // The scales change nothing until an axis is flagged.
    if (auto* scale = dynamic_cast<KX::ScaleEffect*>(effect.get()))
        scale->setScaleY(true);
    if (auto* scale = dynamic_cast<KX::ScaleEffect3D*>(effect.get()))
        scale->setScaleX(true);
    // Without stops the key-frame colour is transparent and changes nothing.
    if (auto* keys = dynamic_cast<KX::ColorKeyFramesEffect*>(effect.get()))
        keys->setStops({{0.0, 0xFFFF0000u}, {0.5, 0x8000FF00u}, {1.0, 0xFF0000FFu}});
    // Without a side the crop keeps everything at any value.
    if (auto* crop = dynamic_cast<KX::CropEffect*>(effect.get()))
        crop->setCropLeft(true);
    // Rotation and colour are switched on as well, so the path's direction and colours are read
    // besides its positions.
    if (auto* motion = dynamic_cast<KX::PathMotionEffect*>(effect.get())) {
        motion->setPathSequence(&paths.eye, 0);
        motion->setRotateAlongPath(true);
        motion->setColorFromPath(true);
    }
    if (auto* camera = dynamic_cast<KX::CameraEffect*>(effect.get())) {
        camera->setPathSequence(&paths.eye);
        camera->setLookAtSequence(&paths.target);
    }
    // Only parameters are expected as children here, as each one is used without a null check. The
    // SubPathEffect setting has to follow this loop, which would otherwise overwrite it.
    for (unsigned i = 0; i < effect->childCount(); ++i) {
        KX::Parameter* p = effect->parameterAt(i);
        KXEffectTest::makeLinear(*p, p->descriptor().minimum, p->descriptor().maximum);
        p->setFanType(KX::ParameterCurve::FanObjectIndex);
        // The fan gives each of the six squares its own value, so per-object evaluation is
        // exercised too.
        p->setFanAmount(0.05);
    }
    // Start and End running together would keep nothing at any time.
    if (dynamic_cast<KX::SubPathEffect*>(effect.get()))
        KXEffectTest::makeConstant(*effect->parameterAt(0), 0);
    return effect;
}

std::unique_ptr<KX::Frame> makeFrame()
{
    auto frame = std::make_unique<KX::Frame>();
    for (int i = 0; i < 6; ++i)
    {
        // The squares run from x -2500 to 2500 and y 0 to 1500. Their colours are multiples of
        // 0x2a3b4c; the sixth is 0xfd63c8, still within 24 bits, so each square keeps its own
        // opaque colour.
        KX::VectorObject* square = KXEffectTest::addSquare(*frame, 1000.0 * i - 2500, 300.0 * i, 200,
                                                           0xff000000u | (0x2a3b4cu * (i + 1)));
        // The list is edited as a copy and set back. A middle accent intensity leaves the accent
        // effects something to raise or lower.
        KX::PathNodeList nodes = square->paths().front()->nodes();
        for (KX::PathNode& n : nodes)
            n.accentIntensity = 0.5f;
        square->paths().front()->setNodeList(nodes);
    }
    return frame;
}

// Every node of the frame as text: what the two threads' results are compared by.
std::string contents(const KX::Frame& frame)
{
    std::string out;
    char buf[160];
    for (const KX::LaserObject* object : frame.objects()) {
        // The cast to a reference throws for an object that is not a VectorObject, so an
        // unexpected kind ends the test instead of being skipped.
        for (const KX::Path* path : dynamic_cast<const KX::VectorObject&>(*object).paths()) {
            for (const KX::PathNode& n : path->nodes()) {
                // Coordinates are compared to nine significant digits and the accent intensity to
                // six; smaller differences go unseen. The longest possible line is under 100
                // characters, so buf never cuts one off.
                std::snprintf(buf, sizeof buf, "%.9g %.9g %.9g %08x %08x %08x %.6g;", n.x, n.y, n.z, n.colourIn,
                              n.colourOut, n.accentColour, double(n.accentIntensity));
                out += buf;
            }
            // The separators keep the grouping in the text: the same nodes split differently over
            // paths or objects give a different string.
            out += "/";
        }
        out += "|";
    }
    return out;
}

std::string appliedOnce(const KX::Effect& effect, int64_t time, const KX::RenderContext& context)
{
    // The frame is built anew for each call, because apply changes it in place and a second
    // application would start from altered nodes.
    std::unique_ptr<KX::Frame> frame = makeFrame();
    effect.apply(*frame, time, KX::RenderSettings(), context);
    return contents(*frame);
}

} // namespace

TEST(ConcurrentApply, TwoThreadsOnOneEffectGetTheSingleThreadResults)
{
    // Progress 0.21 and 0.73 of the span. A rotation running from -360 to 360 stands at -208.8 and
    // 165.6 there, before the fan.
    const int64_t times[2] = {210000, 730000};
    Paths paths;
    for (uint32_t kind : kinds) {
        SCOPED_TRACE(testing::Message() << std::hex << kind);
        const std::unique_ptr<KX::Effect> effect = makeEffect(kind, paths);
        KX::RenderContext contexts[2];
        // The threads differ in their context as well as in their time.
        contexts[1].busIndexX = 3;
        // Worked out before any thread starts, so these are the single-thread results.
        const std::string expected[2] = {appliedOnce(*effect, times[0], contexts[0]),
                                         appliedOnce(*effect, times[1], contexts[1])};
        // If both times gave the same text, a value taken from the other thread could not be
        // noticed.
        ASSERT_NE(expected[0], expected[1]);

        std::atomic<int> mismatches{0};
        // Holds both threads until the second exists; otherwise the first could finish its rounds
        // before there is anything to collide with.
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 2; ++t) {
            // The index is captured by value, since the loop changes t while the thread is already
            // running. The rest is shared by reference and lives until the joins below.
            threads.emplace_back([&, t] {
                while (!go.load())
                    std::this_thread::yield();
                for (int round = 0; round < 200; ++round) {
                    // Counted here and checked on the main thread after the joins.
                    if (appliedOnce(*effect, times[t], contexts[t]) != expected[t])
                        ++mismatches;
                }
            });
        }
        go = true;
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(mismatches.load(), 0);
    }
}
