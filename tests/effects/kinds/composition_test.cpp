/*
 * Checks effects inside a whole act instead of on a frame made by hand. Each test builds two
 * copies of the same small act, puts an effect on the added track of one, and renders both at the
 * same times. The untouched copy gives the expected values, so no coordinate or dimmer level of
 * the act is written here. One test follows the frames the act renders, the other the lighting
 * preset it answers for a time.
 */
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/linearmotioneffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/lighting/preset.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/model/timeline/support/smallcomposition.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using KXTimelineTest::s;

// The small composition of the timeline tests with one more track before its two: an effect
// there acts on what the later tracks of the group rendered.
struct Composition
{
    // Must stay declared before c: members are initialised in declaration order, and c is built
    // into root.
    KX::ShowFile root;
    KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, nullptr);
    KX::Track* effects = nullptr;

    Composition()
    {
        effects = new KX::Track;
        // Index 0 puts the track ahead of the group's own two. From here the tree holds it, and
        // effects is only a way to reach it.
        c.act->child(0)->insertChild(0, effects);
        root.resolveLinks();
    }
};

const KX::RenderSettings settings;
const KX::RenderContext context;

} // namespace

TEST(EffectsInAComposition, AnEffectTrackMovesTheClipsBeneathIt)
{
    Composition with;
    auto* motion = KXTimelineTest::addItem<KX::LinearMotionEffect>(*with.effects, 0, 2 * s);
    // A constant value makes the shift independent of the time, so the same 1000 is expected at
    // each time below.
    KXEffectTest::makeConstant(*motion->parameterAt(0), 1000);
    Composition without;
    for (int64_t t : {int64_t(0), int64_t(500000), int64_t(1500000)}) {
        const std::unique_ptr<KX::Frame> moved = with.c.act->renderFrameAt(t, settings, context);
        const std::unique_ptr<KX::Frame> plain = without.c.act->renderFrameAt(t, settings, context);
        ASSERT_EQ(moved->objects().size(), plain->objects().size());
        // With no objects the loop below would pass without having compared anything.
        ASSERT_FALSE(moved->objects().empty());
        // The media clip's raster object has no geometry to move; the animation's objects do.
        for (size_t i = 0; i < plain->objects().size(); ++i) {
            if (!dynamic_cast<const KX::VectorObject*>(plain->objects()[i]))
                continue;
            EXPECT_NEAR(moved->objects()[i]->centroid().x, plain->objects()[i]->centroid().x + 1000, 1e-6)
                << t;
        }
    }
    // After the effect's span (the pattern clip plays then) nothing moves.
    const std::unique_ptr<KX::Frame> later = with.c.act->renderFrameAt(3 * s, settings, context);
    const std::unique_ptr<KX::Frame> laterPlain = without.c.act->renderFrameAt(3 * s, settings, context);
    ASSERT_EQ(later->objects().size(), laterPlain->objects().size());
    for (size_t i = 0; i < later->objects().size(); ++i)
        EXPECT_EQ(later->objects()[i]->centroid().x, laterPlain->objects()[i]->centroid().x);
}

TEST(EffectsInAComposition, AnIntensityEffectDimsTheCueListsDimmer)
{
    Composition with;
    auto* dim = KXTimelineTest::addItem<KX::IntensityEffect>(*with.effects, 4 * s, 10 * s);
    KXEffectTest::makeConstant(*dim->parameterAt(0), 50);
    Composition without;
    const std::unique_ptr<KX::Lighting::Preset> dimmed =
        with.c.act->lightingPresetAt(8 * s, settings, context);
    const std::unique_ptr<KX::Lighting::Preset> full =
        without.c.act->lightingPresetAt(8 * s, settings, context);
    // Start at -1, a level no dimmer has.
    double a = -1, b = -1;
    ASSERT_TRUE(full->fixtureValue("Par 1", "Dimmer", b));
    ASSERT_TRUE(dimmed->fixtureValue("Par 1", "Dimmer", a));
    // A level of 0 would satisfy the halving check even if the effect did nothing.
    EXPECT_GT(b, 0.0);
    EXPECT_DOUBLE_EQ(a, b * 0.5);
}
