/*
 * Checks what the effect kinds have in common: how a time becomes progress, how the base apply
 * calls its hooks, how a track reaches an effect, and what creating, reading, copying and applying
 * do. A probe subclass records the base's calls, while a table of expected facts drives the tests
 * that run over the kinds. Those tests create effects by type id through the factory, so
 * registration is tested along with the classes. Where a test applies an effect it first sets the
 * end, because a new effect has the empty span 0 to 0.
 */
#include "engine/effects/kinds/colorparameterseffect.h"
#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/rotateeffect.h"
#include "engine/effects/kinds/rotatexeffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/vectorparameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/lighting/preset.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/timeline/track.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using KXEffectTest::addSquare;
using KXEffectTest::makeConstant;
using KXEffectTest::makeLinear;

// An effect that keeps the base's apply and records what reaches its hooks.
class ProbeEffect : public KX::Effect
{
  public:
    ProbeEffect() : Effect(2, true) {}
    bool acceptsChild(int typeId) const override { return typeId == int(KX::TypeId::Parameter); }
    // Borrows the id of a real kind; the probe is built directly and never through the factory.
    int typeId() const override { return int(KX::TypeId::RotateEffect); }
    void applyAtProgress(KX::Frame& frame, double progress) const override
    {
        appliedAt.push_back(progress);
        // Only the address is kept, for comparing with the frame passed in; it is not followed
        // later.
        appliedTo = &frame;
    }
    void progressChanged(double progress) const override { changedTo.push_back(progress); }

    // The hooks are const, so what they record has to be mutable.
    mutable std::vector<double> appliedAt;
    mutable std::vector<double> changedTo;
    mutable const KX::Frame* appliedTo = nullptr;
};

// One row of expected facts per kind. The range and defaults hold for each of its parameters, so
// the four colour channels share one set.
struct Kind
{
    uint32_t typeId;
    int version;
    std::vector<std::string> parameters;
    double minimum, maximum, defaultStart, defaultEnd;
    std::string unit;
    // What apply answers when there are no objects. It differs between kinds: three rows say
    // false.
    bool resultOnEmptyFrame;
};

// The ids are written as numbers, so the table also pins the values stored in files. A new kind
// with parameters of unlike ranges would not fit this row layout.
const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> list = {
        {0xB479B3, 2, {"Rotation Angle"}, -360, 360, 0, 360, "°", true},
        {0xB479B4, 2, {"Scale"}, -200, 200, 100, 10, "%", true},
        {0xB479FF, 2, {"Shear Angle"}, -100, 100, 0, 100, "%", true},
        {0xB47A03, 2, {"Scale"}, -100, 100, 100, 10, "%", false},
        {0xB479B1, 1, {"X Rotation Angle"}, -360, 360, 0, 360, "°", false},
        {0xB479B2, 1, {"Y Rotation Angle"}, -360, 360, 0, 360, "°", false},
        {0xB479D7, 1, {"Position"}, -100000, 100000, -32768, 32767, "", true},
        {0xB479D9, 1, {"Saturation"}, -100, 100, 0, -100, "", true},
        {0xB479D8, 1, {"Hue Shift"}, -360, 360, 0, 360, "", true},
        {0xB479DB, 1, {"Complementary"}, 0, 100, 0, 100, "%", true},
        {0xB479DE, 2, {"Intensity"}, 0, 100, 0, 100, "%", true},
        {0xB47A06, 1, {"Red", "Green", "Blue", "Alpha"}, 0, 255, 0, 255, "", true},
    };
    return list;
}

std::unique_ptr<KX::Effect> make(uint32_t typeId)
{
    return std::unique_ptr<KX::Effect>(dynamic_cast<KX::Effect*>(KX::ShowFileItem::create(typeId)));
}

const KX::RenderSettings settings;
const KX::RenderContext context;

} // namespace

TEST(Effect, ProgressThroughTheSpan)
{
    struct Case
    {
        int64_t start, end, time;
        double progress;
    };
    // With big, the last case covers the whole int64 range, where end minus start does not fit
    // into an int64.
    const int64_t big = std::numeric_limits<int64_t>::max();
    // Times outside the span are held to 0 or 1, and 1999 in 1000..2000 gives 999/1000. The empty
    // span 500..500 jumps from 0 just before it to 1 at its start, with no division by zero. In
    // the full range, time 0 lies half way.
    const Case cases[] = {
        {1000, 2000, 999, 0.0},  {1000, 2000, 1000, 0.0}, {1000, 2000, 1999, 0.999}, {1000, 2000, 2000, 1.0},
        {1000, 2000, 9000, 1.0}, {500, 500, 499, 0.0},    {500, 500, 500, 1.0},      {-big - 1, big, 0, 0.5},
    };
    for (const Case& c : cases) {
        ProbeEffect effect;
        effect.setStart(c.start);
        effect.setEnd(c.end);
        EXPECT_DOUBLE_EQ(effect.progressAt(c.time), c.progress)
            << c.start << ".." << c.end << " at " << c.time;
        // One query gives exactly one notification, also for times outside the span, and it
        // carries the limited value.
        ASSERT_EQ(effect.changedTo.size(), 1u);
        EXPECT_DOUBLE_EQ(effect.changedTo[0], c.progress);
    }
}

TEST(Effect, TheBaseApplyHandsTheProgressToItsHooksAndAnswersFalse)
{
    ProbeEffect effect;
    effect.setStart(0);
    effect.setEnd(1000);
    KX::Frame frame;
    // The base answers false although both hooks ran: 250 of 1000 reaches each of them once as
    // 0.25.
    EXPECT_FALSE(effect.apply(frame, 250, settings, context));
    EXPECT_EQ(effect.changedTo, std::vector<double>{0.25});
    EXPECT_EQ(effect.appliedAt, std::vector<double>{0.25});
    EXPECT_EQ(effect.appliedTo, &frame);
    EXPECT_EQ(effect.startTime(), 0);
    EXPECT_EQ(effect.endTime(), 1000);
}

TEST(Effect, TheTrackReachesTheEffectThroughTheTrackItemOperations)
{
    KX::Track track;
    auto* effect = new KX::IntensityEffect;
    effect->setStart(1000);
    effect->setEnd(2000);
    makeConstant(*effect->parameterAt(0), 50);
    // The effect is still used through the plain pointer below, so the track has to stay alive
    // until the end of the test.
    track.appendChild(effect);

    KX::Frame frame;
    addSquare(frame, 0, 0, 100, 0xffffffffu);
    EXPECT_TRUE(track.renderAt(frame, 1500, settings, context));
    // Half of 255 is 127.5, which is cut to 0x7f rather than rounded up. The alpha stays ff.
    EXPECT_EQ(KXEffectTest::nodeOf(frame, 0).colourIn, 0xff7f7f7fu);
    // 2500 lies past the end at 2000, so the track finds nothing to play and answers false.
    EXPECT_FALSE(track.renderAt(frame, 2500, settings, context));

    KX::Lighting::Preset preset;
    preset.setFixtureValue("Spot", "Dimmer", 0.8);
    EXPECT_TRUE(track.lightingPresetAt(preset, 1500, settings, context));
    double dimmer = 0;
    preset.fixtureValue("Spot", "Dimmer", dimmer);
    // Half of 0.8: the same parameter that dims the colours also dims the fixture.
    EXPECT_DOUBLE_EQ(dimmer, 0.4);

    // An effect plays on every bus, and outside any.
    KX::Frame someItem;
    // A frame serves as the bus here, since the answer does not depend on which item is passed.
    EXPECT_TRUE(effect->isOnBus(nullptr));
    EXPECT_TRUE(effect->isOnBus(&someItem));
    EXPECT_TRUE(effect->appliesToBus(&someItem));
}

TEST(Effect, EveryKindReplacesItsStandInWithItsParametersInOrder)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(testing::Message() << std::hex << k.typeId);
        // The id must lead to the real class and not to the generic item that can take the place
        // of an unknown type.
        EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(k.typeId));
        std::unique_ptr<KX::Effect> effect = make(k.typeId);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->typeId(), int(k.typeId));
        EXPECT_EQ(effect->version(), k.version);
        EXPECT_TRUE(effect->propagates());
        EXPECT_EQ(effect->startTime(), 0);
        EXPECT_EQ(effect->endTime(), 0);
        EXPECT_TRUE(effect->acceptsChild(int(KX::TypeId::Parameter)));
        EXPECT_FALSE(effect->acceptsChild(int(KX::TypeId::Frame)));
        // Among the kinds in the table only the X rotation takes a vector parameter.
        EXPECT_EQ(effect->acceptsChild(int(KX::TypeId::VectorParameter)),
                  k.typeId == KX::TypeId::RotateXEffect);
        ASSERT_EQ(effect->childCount(), k.parameters.size());
        for (unsigned i = 0; i < effect->childCount(); ++i) {
            const KX::Parameter* p = effect->parameterAt(i);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->name(), k.parameters[i]);
            const KX::ParameterDescriptor& d = p->descriptor();
            EXPECT_EQ(d.minimum, k.minimum);
            EXPECT_EQ(d.maximum, k.maximum);
            EXPECT_EQ(d.defaultStart, k.defaultStart);
            EXPECT_EQ(d.defaultEnd, k.defaultEnd);
            // The step is a twentieth of the range: 720 / 20 = 36 for the rotations, 255 / 20 =
            // 12.75 for the colour channels.
            EXPECT_DOUBLE_EQ(d.step, (k.maximum - k.minimum) / 20);
            EXPECT_EQ(d.unit, k.unit);
            EXPECT_FALSE(d.clamp);
            // A new parameter is the constant 0 with the end 100, both brought into the range.
            EXPECT_EQ(p->sourceKind(), uint32_t(KX::ParameterCurve::SourceConstant));
            // Each range in the table contains both 0 and 100, so here the limits leave the two
            // values as they are.
            EXPECT_EQ(p->startValue(), d.clampToRange(0));
            EXPECT_EQ(p->endValue(), d.clampToRange(100));
        }
    }
}

TEST(Effect, WithoutItsParametersNoKindChangesTheFrame)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(testing::Message() << std::hex << k.typeId);
        std::unique_ptr<KX::Effect> effect = make(k.typeId);
        // Places time 500 half way through the span, so an unchanged frame is due to the lost
        // parameter and not to the time.
        effect->setEnd(1000);
        // Colour Parameters needs all four.
        if (k.parameters.size() > 1)
            effect->deleteChildAt(effect->childCount() - 1);
        else
            effect->clearChildren();
        KX::Frame frame;
        addSquare(frame, 100, 100, 50, 0xff123456u);
        // A copy of the node, so the application below cannot alter what it is compared with.
        const KX::PathNode before = KXEffectTest::nodeOf(frame, 0);
        EXPECT_FALSE(effect->apply(frame, 500, settings, context));
        ASSERT_EQ(frame.objects().size(), 1u);
        const KX::PathNode after = KXEffectTest::nodeOf(frame, 0);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.colourIn, before.colourIn);
        KX::Lighting::Preset preset;
        preset.setFixtureValue("Spot", "Dimmer", 1.0);
        // The lighting side must cope with the lost parameter too, intensity included.
        EXPECT_FALSE(effect->applyToLighting(preset, 500, settings, context));
    }
}

TEST(Effect, AnEmptyFrameGivesEachKindsUsualResult)
{
    for (const Kind& k : kinds()) {
        std::unique_ptr<KX::Effect> effect = make(k.typeId);
        effect->setEnd(1000);
        KX::Frame frame;
        // Some kinds report a change even without objects, so the answer is compared with the
        // table row; the frame must stay empty either way.
        EXPECT_EQ(effect->apply(frame, 500, settings, context), k.resultOnEmptyFrame) << std::hex << k.typeId;
        EXPECT_EQ(frame.childCount(), 0u);
    }
}

TEST(Effect, OnlyIntensityChangesTheLighting)
{
    for (const Kind& k : kinds()) {
        std::unique_ptr<KX::Effect> effect = make(k.typeId);
        effect->setEnd(1000);
        for (unsigned i = 0; i < effect->childCount(); ++i)
            makeConstant(*effect->parameterAt(i), 10);
        KX::Lighting::Preset preset;
        preset.setFixtureValue("Spot", "Dimmer", 1.0);
        // The preset holds a dimmer for the effect to act on. The other kinds answer false
        // although their parameters are all set.
        EXPECT_EQ(effect->applyToLighting(preset, 500, settings, context),
                  k.typeId == KX::TypeId::IntensityEffect)
            << std::hex << k.typeId;
    }
}

TEST(Effect, ReadingDropsChildrenOfTypesTheKindDoesNotAccept)
{
    KX::RotateXEffect source;
    source.appendChild(new KX::VectorParameter);
    source.insertChild(0, new KX::Frame);
    // Adding a child in memory does not ask acceptsChild: the frame goes in and is written out.
    // The filter works when the block is read.
    ASSERT_EQ(source.childCount(), 3u);
    std::unique_ptr<KX::ShowFileItem> read = KXTest::readFromBuffer(KXTest::writeToBuffer(source));
    ASSERT_NE(read, nullptr);
    // The frame in front is gone and the other two have moved up in their old order.
    ASSERT_EQ(read->childCount(), 2u);
    EXPECT_EQ(read->child(0)->typeId(), int(KX::TypeId::Parameter));
    EXPECT_EQ(read->child(1)->typeId(), int(KX::TypeId::VectorParameter));

    KX::RotateEffect rotate;
    // The same child that the X rotation keeps is dropped by the plain rotation, so the filter
    // depends on the kind.
    rotate.appendChild(new KX::VectorParameter);
    read = KXTest::readFromBuffer(KXTest::writeToBuffer(rotate));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->childCount(), 1u);
}

TEST(Effect, OneValueForAllObjectsReportsTwoChangesOfTheFrame)
{
    // The observer outlives the frame, which tells it about its end.
    KXTest::RecordingObserver observer;
    KX::Frame frame;
    for (int i = 0; i < 5; ++i)
        addSquare(frame, 1000.0 * i, 0, 50);
    // Attached after the squares went in, so adding them is not counted.
    observer.attach(&frame);
    KX::RotateEffect effect;
    effect.setEnd(1000);
    // A constant without a fan gives the same angle to each object.
    makeConstant(*effect.parameterAt(0), 90);
    ASSERT_TRUE(effect.apply(frame, 500, settings, context));
    int frameChanges = 0;
    // Only changes reported for the frame itself count, not those of its children; the comparison
    // adds 0 or 1.
    for (const auto& e : observer.events())
        frameChanges += e.kind == KXTest::RecordingObserver::Kind::Changed && e.item == &frame;
    // The number stays 2 with five objects in the frame, so it does not grow with each object
    // turned.
    EXPECT_EQ(frameChanges, 2);
}

TEST(Effect, CopiesKeepTheSpanTheFieldsAndTheParameters)
{
    KX::RotateEffect effect;
    effect.setStart(10);
    effect.setEnd(20);
    effect.setOrigin(KX::Vector(1, 2, 3));
    effect.setAxis(KX::Vector(0, 1, 0));
    // Only this flag is set; moveOrigins stays off, so a copy that mixed the two up would fail
    // below.
    effect.setEachObject(true);
    makeLinear(*effect.parameterAt(0), 10, 20);
    std::unique_ptr<KX::ShowFileItem> copy(effect.clone());
    auto* rotate = dynamic_cast<KX::RotateEffect*>(copy.get());
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->startTime(), 10);
    EXPECT_EQ(rotate->endTime(), 20);
    EXPECT_EQ(rotate->origin().z, 3.0);
    EXPECT_EQ(rotate->axis().y, 1.0);
    EXPECT_TRUE(rotate->eachObject());
    EXPECT_FALSE(rotate->moveOrigins());
    ASSERT_NE(rotate->parameterAt(0), nullptr);
    EXPECT_EQ(rotate->parameterAt(0)->endValue(), 20.0);
    // The copy keeps the parameter's random key instead of getting one of its own.
    EXPECT_EQ(rotate->parameterAt(0)->randomKey(), effect.parameterAt(0)->randomKey());
}
