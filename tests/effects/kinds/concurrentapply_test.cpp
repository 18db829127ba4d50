#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/scaleeffect.h"
#include "engine/effects/kinds/scaleeffect3d.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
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

const uint32_t kinds[] = {
    KX::TypeId::RotateEffect,       KX::TypeId::ScaleEffect,
    KX::TypeId::ShearEffect,        KX::TypeId::ScaleEffect3D,
    KX::TypeId::RotateXEffect,      KX::TypeId::RotateYEffect,
    KX::TypeId::LinearMotionEffect, KX::TypeId::SaturationEffect,
    KX::TypeId::HueEffect,          KX::TypeId::ComplementaryColorEffect,
    KX::TypeId::IntensityEffect,    KX::TypeId::ColorParametersEffect,
};

// Every parameter runs over its range and fans per object, so two times give different values
// for every object.
std::unique_ptr<KX::Effect> makeEffect(uint32_t typeId)
{
    std::unique_ptr<KX::Effect> effect(dynamic_cast<KX::Effect*>(KX::ShowFileItem::create(typeId)));
    effect->setEnd(1000000);
    // The scales change nothing until an axis is flagged.
    if (auto* scale = dynamic_cast<KX::ScaleEffect*>(effect.get()))
        scale->setScaleY(true);
    if (auto* scale = dynamic_cast<KX::ScaleEffect3D*>(effect.get()))
        scale->setScaleX(true);
    for (unsigned i = 0; i < effect->childCount(); ++i) {
        KX::Parameter* p = effect->parameterAt(i);
        KXEffectTest::makeLinear(*p, p->descriptor().minimum, p->descriptor().maximum);
        p->setFanType(KX::ParameterCurve::FanObjectIndex);
        p->setFanAmount(0.05);
    }
    return effect;
}

std::unique_ptr<KX::Frame> makeFrame()
{
    auto frame = std::make_unique<KX::Frame>();
    for (int i = 0; i < 6; ++i)
        KXEffectTest::addSquare(*frame, 1000.0 * i - 2500, 300.0 * i, 200,
                                0xff000000u | (0x2a3b4cu * (i + 1)));
    return frame;
}

// Every node of the frame as text: what the two threads' results are compared by.
std::string contents(const KX::Frame& frame)
{
    std::string out;
    char buf[160];
    for (size_t o = 0; o < frame.objects().size(); ++o) {
        for (const KX::PathNode& n : KXEffectTest::pathOf(frame, o).nodes()) {
            std::snprintf(buf, sizeof buf, "%.9g %.9g %.9g %08x %08x %08x;", n.x, n.y, n.z, n.colourIn,
                          n.colourOut, n.accentColour);
            out += buf;
        }
        out += "|";
    }
    return out;
}

std::string appliedOnce(const KX::Effect& effect, int64_t time, const KX::RenderContext& context)
{
    std::unique_ptr<KX::Frame> frame = makeFrame();
    effect.apply(*frame, time, KX::RenderSettings(), context);
    return contents(*frame);
}

} // namespace

TEST(ConcurrentApply, TwoThreadsOnOneEffectGetTheSingleThreadResults)
{
    const int64_t times[2] = {210000, 730000};
    for (uint32_t kind : kinds) {
        SCOPED_TRACE(testing::Message() << std::hex << kind);
        const std::unique_ptr<KX::Effect> effect = makeEffect(kind);
        KX::RenderContext contexts[2];
        contexts[1].busIndexX = 3;
        const std::string expected[2] = {appliedOnce(*effect, times[0], contexts[0]),
                                         appliedOnce(*effect, times[1], contexts[1])};
        ASSERT_NE(expected[0], expected[1]);

        std::atomic<int> mismatches{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 2; ++t) {
            threads.emplace_back([&, t] {
                while (!go.load())
                    std::this_thread::yield();
                for (int round = 0; round < 200; ++round) {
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
