/*
 * Checks how a gradient effect turns a time into a placed fill and how that fill reaches the nodes
 * of a frame. fillAt combines the stored gradient with the start point, the end point and the
 * phase parameter, and apply then colours paths, accents or whole objects as the flags say.
 * Several tests take their expected value from fillAt and compare it with what apply left in the
 * frame, so the two have to stay in step. The last test carries an effect through clone, save and
 * load and compares the resulting bytes.
 */
#include "engine/effects/kinds/gradienteffect.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/support/showfiletestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using KX::Frame;
using KX::GradientEffect;
using KX::GradientFill;
using KX::Vector;
using KXEffectTest::addSquare;
using KXEffectTest::makeConstant;
using KXEffectTest::makeLinear;
using KXEffectTest::nodeOf;

const KX::RenderSettings settings;
const KX::RenderContext noContext;
constexpr double tolerance = 1e-9;

void expectSameMatrix(const KX::Matrix4& a, const KX::Matrix4& b)
{
    // The origin exposes the translation, and the other three probes are linearly independent, so
    // two affine matrices that agree on all four points are the same map. The non-zero z values
    // bring the third column into play.
    const Vector probes[] = {{0, 0}, {1000, -500, 7}, {32768, 32768}, {-12345, 678, -9}};
    for (const Vector& p : probes) {
        const Vector pa = a.map(p);
        const Vector pb = b.map(p);
        EXPECT_NEAR(pa.x, pb.x, 1e-9);
        EXPECT_NEAR(pa.y, pb.y, 1e-9);
        EXPECT_NEAR(pa.z, pb.z, 1e-9);
    }
}

} // namespace

TEST(GradientEffect, DefaultsAndParameter)
{
    GradientEffect effect;
    EXPECT_EQ(effect.typeId(), 0xB479A1);
    EXPECT_EQ(effect.version(), 2);
    EXPECT_TRUE(effect.propagates());
    EXPECT_FALSE(effect.eachObject());
    EXPECT_FALSE(effect.colorEachObject());
    EXPECT_TRUE(effect.applyToPaths());
    EXPECT_TRUE(effect.applyToAccents());
    EXPECT_EQ(effect.fill().mode(), GradientFill::Linear);
    EXPECT_EQ(effect.fill().spread(), GradientFill::Reflect);
    EXPECT_EQ(effect.fill().gradient().colorAt(0.0), 0xFFFF0000u);
    EXPECT_EQ(effect.fill().gradient().colorAt(1.0), 0xFF00FF00u);
    // Asserted because parameterAt(0) is used next; the other tests also reach the phase parameter
    // through index 0.
    ASSERT_EQ(effect.childCount(), 1u);
    const KX::Parameter* p = effect.parameterAt(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->name(), "Gradient Phase");
    EXPECT_DOUBLE_EQ(GradientEffect::parameterDescriptor().step, 36);
    EXPECT_TRUE(effect.acceptsChild(static_cast<int>(KX::TypeId::Parameter)));
    EXPECT_FALSE(effect.acceptsChild(static_cast<int>(KX::TypeId::PaletteColor)));
}

TEST(GradientEffect, PhaseRunsOnePeriodOverTheSpan)
{
    struct Case
    {
        bool linear;
        int64_t time;
        double phase;
    };
    // The phase is minus the parameter's value divided by 360. At time 250 of 1000 the ramp from 0
    // to 360 stands at 90, which gives -0.25; at 999 it gives -0.999, just short of a full period.
    // A constant 0 leaves the phase at 0 whatever the time.
    const Case cases[] = {{true, 0, 0.0},      {true, 250, -0.25}, {true, 500, -0.5}, {true, 750, -0.75},
                          {true, 999, -0.999}, {false, 0, 0.0},    {false, 700, 0.0}};
    for (const Case& c : cases) {
        GradientEffect effect;
        effect.setEnd(1000);
        if (c.linear)
            makeLinear(*effect.parameterAt(0), 0, 360);
        else
            makeConstant(*effect.parameterAt(0), 0);
        const GradientFill placed = effect.fillAt(c.time, noContext, 0, 0);
        EXPECT_NEAR(placed.phase(), c.phase, tolerance) << "time " << c.time;
        // The placed matrix maps start to 0 and end to length 1 along x.
        const Vector s = placed.matrix().map(effect.start());
        // end() is the gradient's end point, the one setEndPoint changes, whereas setEnd(1000)
        // above sets the end time.
        const Vector e = placed.matrix().map(effect.end());
        EXPECT_NEAR(s.x, 0, tolerance);
        EXPECT_NEAR(e.x, 1, tolerance);
        EXPECT_NEAR(e.y, 0, tolerance);
    }
}

TEST(GradientEffect, CoincidentEndsKeepTheStoredPlacement)
{
    GradientEffect effect;
    effect.setEnd(1000);
    makeLinear(*effect.parameterAt(0), 0, 360);
    GradientFill stored = effect.fill();
    stored.setTransform(KX::Matrix4::uniformScaling(0.001));
    // With both points at (5, 5) there is no direction to place the gradient along, so the stored
    // matrix and phase are used. The ramp alone would give -0.5 at time 500, so 0.125 shows which
    // phase came through.
    stored.setPhase(0.125);
    effect.setGradient(stored);
    effect.setStartPoint(Vector(5, 5));
    effect.setEndPoint(Vector(5, 5));
    const GradientFill placed = effect.fillAt(500, noContext, 0, 0);
    EXPECT_DOUBLE_EQ(placed.phase(), 0.125);
    expectSameMatrix(placed.matrix(), stored.matrix());
}

TEST(GradientEffect, FlagsDecideWhatIsColoured)
{
    struct Case
    {
        bool paths;
        bool accents;
        bool eachObject;
        bool colorEachObject;
    };
    const Case cases[] = {{true, true, false, false},  {true, false, false, false},
                          {false, true, false, false}, {false, false, false, false},
                          {true, true, true, false},   {true, false, true, true},
                          {false, true, true, true},   {false, false, true, true}};
    for (const Case& c : cases) {
        GradientEffect effect;
        effect.setEnd(1000);
        effect.setApplyToPaths(c.paths);
        effect.setApplyToAccents(c.accents);
        effect.setEachObject(c.eachObject);
        effect.setColorEachObject(c.colorEachObject);
        makeConstant(*effect.parameterAt(0), 0);
        Frame frame;
        addSquare(frame, 16384, 16384, 100, 0xFFFFFFFFu);
        EXPECT_TRUE(effect.apply(frame, 500, settings, noContext));
        const KX::PathNode n = nodeOf(frame, 0, 0);
        SCOPED_TRACE(testing::Message() << c.paths << c.accents << c.eachObject << c.colorEachObject);
        // A coloured path shows in one of two ways: it carries a gradient fill, or its nodes have
        // taken a plain colour as in the per-object colour mode. Either one counts as changed.
        const bool pathChanged =
            KXEffectTest::pathOf(frame, 0).gradientFill() != nullptr || n.colourOut != 0xFFFFFFFFu;
        EXPECT_EQ(pathChanged, c.paths);
        // 0xFF00FF00 is the fixture's accent colour and also the default gradient's colour at
        // position 1. An accent that landed on that position would look untouched, so keep the
        // square away from it.
        if (c.accents)
            EXPECT_NE(n.accentColour, 0xFF00FF00u);
        else
            EXPECT_EQ(n.accentColour, 0xFF00FF00u);
    }
}

TEST(GradientEffect, ColourEachObjectTakesTheColourAtItsCentroid)
{
    GradientEffect effect;
    effect.setEnd(1000);
    effect.setEachObject(true);
    effect.setColorEachObject(true);
    effect.setApplyToAccents(false);
    makeConstant(*effect.parameterAt(0), 0);
    Frame frame;
    addSquare(frame, 0, 0, 100);
    addSquare(frame, 16384, 16384, 100);
    // Same centre as the square before but half the size, which shows that the extent of an object
    // plays no part in its colour.
    addSquare(frame, 16384, 16384, 50);
    ASSERT_TRUE(effect.apply(frame, 0, settings, noContext));
    const GradientFill placed = effect.fillAt(0, noContext, 0, 0);
    for (size_t object = 0; object < 3; ++object) {
        // The expected colour comes from the common fill, sampled once at the centroid and not
        // node by node, so the four corners of a square must agree.
        const uint32_t expected = placed.colorAt(frame.objects().at(object)->centroid());
        for (size_t node = 0; node < 4; ++node)
            EXPECT_EQ(nodeOf(frame, object, node).colourOut, expected) << object << " " << node;
    }
    EXPECT_EQ(nodeOf(frame, 1, 0).colourOut, nodeOf(frame, 2, 0).colourOut);
    EXPECT_EQ(nodeOf(frame, 0, 0).colourOut, 0xFFFF0000u);
}

TEST(GradientEffect, EachObjectMovesTheFillByItsOwnCentroidOnly)
{
    GradientEffect effect;
    effect.setEnd(1000);
    effect.setEachObject(true);
    effect.setApplyToAccents(false);
    makeConstant(*effect.parameterAt(0), 0);
    Frame frame;
    // Unevenly spaced, so that an offset taken from the frame's middle or from a neighbouring
    // object would give a different matrix.
    const double centres[] = {0, 8000, 20000};
    for (double c : centres)
        addSquare(frame, c, 0, 100);
    ASSERT_TRUE(effect.apply(frame, 0, settings, noContext));
    const GradientFill common = effect.fillAt(0, noContext, 0, 0);
    for (size_t object = 0; object < 3; ++object) {
        // A new copy for each object, because transform changes the fill in place and the
        // translations would otherwise add up.
        GradientFill own = common;
        own.transform(KX::Matrix4::translation(frame.objects().at(object)->centroid()));
        const GradientFill* taken = KXEffectTest::pathOf(frame, object).gradientFill();
        ASSERT_NE(taken, nullptr) << object;
        SCOPED_TRACE(object);
        expectSameMatrix(taken->matrix(), own.matrix());
        EXPECT_DOUBLE_EQ(taken->phase(), common.phase());
    }
}

TEST(GradientEffect, FalseWithoutItsParameterAndTrueOnAnEmptyFrame)
{
    Frame frame;
    GradientEffect effect;
    effect.setEachObject(true);
    EXPECT_TRUE(effect.apply(frame, 0, settings, noContext));
    // Removes the effect's only child. The frame is still the empty one that gave true above, so
    // the missing parameter alone accounts for the false.
    effect.deleteChildAt(0);
    EXPECT_FALSE(effect.apply(frame, 0, settings, noContext));
}

TEST(GradientEffect, BlockRoundTripAndClone)
{
    KXEffectTest::registerAllTypes();
    GradientEffect effect;
    // setStart and setEnd take times; setStartPoint and setEndPoint below take positions. The
    // values differ from the defaults wherever the first test states one, so a field lost on the
    // way shows up.
    effect.setStart(100);
    effect.setEnd(900);
    effect.setEachObject(true);
    effect.setColorEachObject(true);
    effect.setApplyToAccents(false);
    effect.setStartPoint(Vector(1, 2, 3));
    effect.setEndPoint(Vector(-400, 500, 0));
    GradientFill fill = effect.fill();
    fill.setMode(GradientFill::Radial);
    fill.setSpread(GradientFill::Pad);
    effect.setGradient(fill);
    makeLinear(*effect.parameterAt(0), 10, 20);

    // clone returns a raw pointer that the caller must own. The byte comparison covers fields
    // without a getter, and the differing child pointers show that the parameter was copied and
    // not shared.
    std::unique_ptr<KX::ShowFileItem> copy(effect.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(KXTest::plainBlockBytes(*copy), KXTest::plainBlockBytes(effect));
    EXPECT_NE(copy->child(0), effect.child(0));

    QTemporaryDir dir;
    const std::string path = dir.filePath("gradient.bin").toStdString();
    ASSERT_EQ(effect.saveToFile(path), 0);
    std::unique_ptr<KX::ShowFileItem> read(KX::ShowFileItem::create(GradientEffect::kTypeId));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->loadFromFile(path), 0);
    EXPECT_EQ(KXTest::plainBlockBytes(*read), KXTest::plainBlockBytes(effect));
    auto* back = dynamic_cast<GradientEffect*>(read.get());
    ASSERT_NE(back, nullptr);
    // A new effect already has one parameter, so a count of 1 shows that loading did not leave a
    // second one beside it.
    EXPECT_EQ(back->childCount(), 1u);
    EXPECT_TRUE(back->colorEachObject());
    EXPECT_FALSE(back->applyToAccents());
    EXPECT_EQ(back->fill().mode(), GradientFill::Radial);
    EXPECT_DOUBLE_EQ(back->end().x, -400);
}
