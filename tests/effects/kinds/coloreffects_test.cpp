/*
 * Runs five colour effects on small frames built in memory and compares the resulting node colours
 * with literal hex strings. The helpers build an effect with constant parameters, and runOn
 * applies it to a frame of one object and hands back the path and accent colours of its first
 * node. Tests of fans and of object removal build their own frames, since they need several
 * objects. Two tests also pass a lighting preset through the intensity effect, which changes the
 * dimmer values in place. Effects and frames are made afresh inside the tests, so no state passes
 * from one to the next.
 */
#include "engine/effects/kinds/colorparameterseffect.h"
#include "engine/effects/kinds/complementarycoloreffect.h"
#include "engine/effects/kinds/hueeffect.h"
#include "engine/effects/kinds/intensityeffect.h"
#include "engine/effects/kinds/saturationeffect.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/lighting/preset.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using KX::ColorEffect;
using KX::Frame;
using KXEffectTest::addObject;
using KXEffectTest::makeConstant;
using KXEffectTest::makeLinear;
using KXEffectTest::nodeOf;

const KX::RenderSettings settings;
const KX::RenderContext context;

// Comparing colours as text makes a failure print alpha, red, green and blue as two hex digits
// each. The zero padding keeps a leading alpha of 00 visible, and eight digits with the terminator
// fit into the 12 bytes.
std::string hexColour(uint32_t c)
{
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

// The path colour and the accent colour of the first node of an object after the effect ran
// over one object of these colours at the time.
struct Result
{
    bool applied;
    std::string path, accent;
};

Result runOn(const ColorEffect& effect, uint32_t path, uint32_t accent, int64_t time = 0)
{
    Frame frame;
    addObject(frame, {{0, 0}, {100, 0}}, path, accent);
    Result r;
    r.applied = effect.apply(frame, time, settings, context);
    // An effect may remove the object, as intensity 0 does. There is then no node to read, so this
    // return has to come before nodeOf.
    if (frame.objects().empty())
        return r;
    const KX::PathNode n = nodeOf(frame, 0);
    r.path = hexColour(n.colourIn);
    // Only colourIn is handed back, so an effect that changed one end of the node and not the
    // other would go unseen without this check.
    EXPECT_EQ(n.colourIn, n.colourOut);
    r.accent = hexColour(n.accentColour);
    return r;
}

// T needs a default constructor and at least one parameter, because only parameter 0 is set. The
// concrete type is kept in the return value, so callers can use members of T as well as those of
// ColorEffect.
template <class T> std::unique_ptr<T> constantEffect(double value)
{
    auto effect = std::make_unique<T>();
    effect->setEnd(1000);
    makeConstant(*effect->parameterAt(0), value);
    return effect;
}

// Parameters 0 to 3 are red, green, blue and alpha, in that order. The values are handed on as
// they come, because the colour table passes 300, -5 and 7.9 to see how the effect holds and
// truncates them.
std::unique_ptr<KX::ColorParametersEffect> colourParameters(double r, double g, double b, double a)
{
    auto effect = std::make_unique<KX::ColorParametersEffect>();
    effect->setEnd(1000);
    const double values[4] = {r, g, b, a};
    for (unsigned i = 0; i < 4; ++i)
        makeConstant(*effect->parameterAt(i), values[i]);
    return effect;
}

} // namespace

TEST(ColorEffects, TheColourTable)
{
    struct Case
    {
        const char* what;
        // A factory rather than an effect, since std::function can be copied into the table while
        // a unique_ptr cannot, and each run gets an effect of its own.
        std::function<std::unique_ptr<ColorEffect>()> make;
        uint32_t before;
        const char* after;
    };
    // The expected values follow from integer arithmetic that rounds down. Intensity 50 % turns
    // 0xff8000 into 255 * 127 / 255 = 127 (7f) and 128 * 127 / 255 = 63 (3f). A complementary
    // amount of 254 leaves 1 of a channel at 255 and lifts a channel at 0 to 254, hence 01fefe.
    // Saturation -100 sets all three channels to the largest one, so 402010 becomes 404040.
    const Case cases[] = {
        {"saturation -100: grey of its own value", [] { return constantEffect<KX::SaturationEffect>(-100); },
         0xffff8000u, "ffffffff"},
        {"saturation -100 keeps alpha", [] { return constantEffect<KX::SaturationEffect>(-100); },
         0x80402010u, "80404040"},
        {"saturation 100 on grey: hue 359", [] { return constantEffect<KX::SaturationEffect>(100); },
         0xff808080u, "ff800002"},
        {"hue 120: red to green", [] { return constantEffect<KX::HueEffect>(120); }, 0xffff0000u, "ff00ff00"},
        {"hue 360: unchanged", [] { return constantEffect<KX::HueEffect>(360); }, 0xffff0000u, "ffff0000"},
        {"hue -120: red to blue", [] { return constantEffect<KX::HueEffect>(-120); }, 0xffff0000u,
         "ff0000ff"},
        {"complementary 100 %: amount 254", [] { return constantEffect<KX::ComplementaryColorEffect>(100); },
         0xffff0000u, "ff01fefe"},
        {"complementary 50 %: amount 127", [] { return constantEffect<KX::ComplementaryColorEffect>(50); },
         0xffff0000u, "ff807f7f"},
        {"complementary 101 % acts as 1",
         [] {
             // Beyond the range only through a wider descriptor, as a file may hold.
             auto e = std::make_unique<KX::ComplementaryColorEffect>();
             e->setEnd(1000);
             // Widening the range to 200 comes before the constant is set, so 101 already lies
             // inside the descriptor when it is written. The outcome is that of amount 1: red
             // falls from 255 to 254 and the other channels rise from 0 to 1.
             e->parameterAt(0)->setDescriptor(KX::ParameterDescriptor::ranged(0, 200, 0, 100, false, "%"));
             makeConstant(*e->parameterAt(0), 101);
             return e;
         },
         0xffff0000u, "fffe0101"},
        {"complementary 0 %: unchanged", [] { return constantEffect<KX::ComplementaryColorEffect>(0); },
         0xff123456u, "ff123456"},
        {"intensity 50 %: k = 127", [] { return constantEffect<KX::IntensityEffect>(50); }, 0xffff8000u,
         "ff7f3f00"},
        {"intensity 100 %: unchanged", [] { return constantEffect<KX::IntensityEffect>(100); }, 0xffff8000u,
         "ffff8000"},
        {"intensity above 100 % is held", [] { return constantEffect<KX::IntensityEffect>(150); },
         0xffff8000u, "ffff8000"},
        {"colour parameters alpha 0: unchanged", [] { return colourParameters(10, 20, 30, 0); }, 0xff123456u,
         "ff123456"},
        {"colour parameters alpha 255: the colour", [] { return colourParameters(10, 20, 30, 255); },
         0xff123456u, "ff0a141e"},
        {"colour parameters held to 0..255, truncated", [] { return colourParameters(300, -5, 7.9, 400); },
         0xff123456u, "ffff0007"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ColorEffect> effect = c.make();
        // Path and accent start from the same colour, so one expected string serves for both.
        const Result r = runOn(*effect, c.before, c.before);
        EXPECT_TRUE(r.applied) << c.what;
        EXPECT_EQ(r.path, c.after) << c.what;
        EXPECT_EQ(r.accent, c.after) << c.what;
    }
}

TEST(ColorEffects, SaturationAtItsDefaultsStartsUnchanged)
{
    auto effect = std::make_unique<KX::SaturationEffect>();
    effect->setEnd(1000);
    KX::Parameter& p = *effect->parameterAt(0);
    // The curve runs between the descriptor's own defaults, so a change of those defaults shows up
    // here. Halfway, red has lost half its saturation and the channels at 0 rise to 128 (80). At
    // 999 they come to about 254.7, which rounds to ff, and the alpha of 40 is kept.
    makeLinear(p, p.descriptor().defaultStart, p.descriptor().defaultEnd);
    EXPECT_EQ(runOn(*effect, 0xffff0000u, 0xffff0000u, 0).path, "ffff0000");
    EXPECT_EQ(runOn(*effect, 0xffff0000u, 0xffff0000u, 500).path, "ffff8080");
    EXPECT_EQ(runOn(*effect, 0x40ff0000u, 0xffff0000u, 999).path, "40ffffff");
}

TEST(ColorEffects, TheFlagsChooseBetweenPathAndAccentColours)
{
    struct Case
    {
        bool paths, accents;
    };
    // Each maker has to change pure red visibly, because the checks below only ask whether the
    // colour differs from ffff0000. A setting that leaves red alone, such as hue 360, would fail
    // the cases with a flag on.
    const std::function<std::unique_ptr<ColorEffect>()> makers[] = {
        [] { return constantEffect<KX::HueEffect>(120); },
        [] { return constantEffect<KX::SaturationEffect>(-100); },
        [] { return constantEffect<KX::ComplementaryColorEffect>(100); },
        [] { return constantEffect<KX::IntensityEffect>(50); },
        [] { return colourParameters(0, 0, 255, 255); },
    };
    for (const auto& make : makers) {
        for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
            std::unique_ptr<ColorEffect> effect = make();
            effect->setApplyToPaths(c.paths);
            effect->setApplyToAccents(c.accents);
            const Result r = runOn(*effect, 0xffff0000u, 0xffff0000u);
            SCOPED_TRACE(testing::Message() << std::hex << effect->typeId() << " " << c.paths << c.accents);
            // With both flags off the effect still reports that it was applied, although no colour
            // changes.
            EXPECT_TRUE(r.applied);
            EXPECT_EQ(r.path != "ffff0000", c.paths);
            EXPECT_EQ(r.accent != "ffff0000", c.accents);
        }
    }
}

TEST(ColorEffects, AFanPerObjectGivesEachObjectItsOwnValue)
{
    auto effect = std::make_unique<KX::HueEffect>();
    effect->setEnd(1000);
    KX::Parameter& p = *effect->parameterAt(0);
    makeLinear(p, 0, 360);
    p.setFanType(KX::ParameterCurve::FanObjectIndex);
    // An object's position is the progress minus its index times the fan amount, so a negative
    // amount moves later objects forward: object 1 stands at 0 - 1 * (-1/3) = 1/3.
    p.setFanAmount(-1.0 / 3.0);
    Frame frame;
    for (int i = 0; i < 3; ++i)
        addObject(frame, {{0, 0}}, 0xffff0000u);
    EXPECT_TRUE(effect->apply(frame, 0, settings, context));
    // Positions 0, 1/3, 2/3: shifts of 0, 120 and 240 degrees.
    EXPECT_EQ(hexColour(nodeOf(frame, 0).colourIn), "ffff0000");
    EXPECT_EQ(hexColour(nodeOf(frame, 1).colourIn), "ff00ff00");
    EXPECT_EQ(hexColour(nodeOf(frame, 2).colourIn), "ff0000ff");
}

TEST(IntensityEffect, ZeroRemovesTheObjectsWhateverTheFlags)
{
    for (bool flags : {true, false}) {
        auto effect = constantEffect<KX::IntensityEffect>(0);
        // Removal at 0 % does not depend on the flags, which otherwise choose the colours to
        // change, so both settings must end with an empty frame.
        effect->setApplyToPaths(flags);
        effect->setApplyToAccents(flags);
        Frame frame;
        for (int i = 0; i < 3; ++i)
            addObject(frame, {{0, 0}});
        EXPECT_TRUE(effect->apply(frame, 0, settings, context));
        EXPECT_EQ(frame.childCount(), 0u);

        KX::Lighting::Preset preset;
        preset.setFixtureValue("Spot", "Dimmer", 0.5);
        EXPECT_TRUE(effect->applyToLighting(preset, 0, settings, context));
        // Starting from 1 shows that the 0 below was read from the preset and is not left over
        // from this variable.
        double dimmer = 1;
        preset.fixtureValue("Spot", "Dimmer", dimmer);
        EXPECT_EQ(dimmer, 0.0);
    }
}

// The fan must use the index an object had before any removal. If object 1 moved up to index 0
// once object 0 was gone, it would get 0 % as well and the frame would end up empty.
TEST(IntensityEffect, FannedRemovalKeepsCountingInTheOriginalOrder)
{
    auto effect = std::make_unique<KX::IntensityEffect>();
    effect->setEnd(1000);
    KX::Parameter& p = *effect->parameterAt(0);
    makeLinear(p, 0, 100);
    p.setFanType(KX::ParameterCurve::FanObjectIndex);
    p.setFanAmount(0.5);
    Frame frame;
    for (int i = 0; i < 3; ++i)
        addObject(frame, {{100.0 * i, 0}});
    // At progress 0: object 0 at position 0 (0 %), object 1 at -0.5 (50 %), object 2 at -1
    // (0 % again, the start of a run), so only the middle one stays, dimmed.
    EXPECT_TRUE(effect->apply(frame, 0, settings, context));
    ASSERT_EQ(frame.objects().size(), 1u);
    // The x of 100 identifies the survivor as the object that was added second.
    EXPECT_EQ(nodeOf(frame, 0).x, 100.0);
    EXPECT_EQ(hexColour(nodeOf(frame, 0).colourIn), "ff7f7f7f");
}

TEST(IntensityEffect, DimsTheDimmerOfEveryEntryBelowFullIntensity)
{
    auto effect = constantEffect<KX::IntensityEffect>(50);
    KX::Lighting::Preset preset;
    preset.setFixtureValue("Spot", "Dimmer", 0.8);
    preset.setFixtureValue("Spot", "Pan", 0.8);
    // Wash has no dimmer entry, and the effect must not create one for it, as the EXPECT_FALSE
    // below checks.
    preset.setFixtureValue("Wash", "Red", 0.8);
    preset.setGroupValue("Front", "Dimmer", 0.6);
    EXPECT_TRUE(effect->applyToLighting(preset, 0, settings, context));
    double v = 0;
    EXPECT_TRUE(preset.fixtureValue("Spot", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.4);
    EXPECT_TRUE(preset.fixtureValue("Spot", "Pan", v));
    EXPECT_DOUBLE_EQ(v, 0.8);
    EXPECT_FALSE(preset.fixtureValue("Wash", "Dimmer", v));
    EXPECT_TRUE(preset.groupValue("Front", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.3);

    auto full = constantEffect<KX::IntensityEffect>(100);
    // At 100 % the lighting call returns false and leaves the values as the first effect dimmed
    // them. The frame call differs: the colour table expects it to return true at 100 %.
    EXPECT_FALSE(full->applyToLighting(preset, 0, settings, context));
    EXPECT_TRUE(preset.fixtureValue("Spot", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.4);
}

TEST(ColorParametersEffect, NeedsAllFourParameters)
{
    auto effect = colourParameters(10, 20, 30, 255);
    // Taking away the last child leaves three parameters. The effect then refuses to run and
    // returns false instead of assuming a value for the missing one.
    effect->deleteChildAt(3);
    EXPECT_FALSE(runOn(*effect, 0xff123456u, 0xff123456u).applied);
    EXPECT_EQ(runOn(*effect, 0xff123456u, 0xff123456u).path, "ff123456");
}

TEST(ColorParametersEffect, AnyFannedChannelColoursEachObjectApart)
{
    auto effect = colourParameters(0, 0, 0, 255);
    KX::Parameter& red = *effect->parameterAt(0);
    makeLinear(red, 0, 255);
    red.setFanType(KX::ParameterCurve::FanObjectIndex);
    // A fan on one channel is enough to give each object its own colour. Object 1 stands at 0 +
    // 0.5, where red is 127.5 and is truncated to 127 (7f), while green and blue stay at 0.
    red.setFanAmount(-0.5);
    Frame frame;
    addObject(frame, {{0, 0}}, 0xffffffffu);
    addObject(frame, {{0, 0}}, 0xffffffffu);
    EXPECT_TRUE(effect->apply(frame, 0, settings, context));
    EXPECT_EQ(hexColour(nodeOf(frame, 0).colourIn), "ff000000");
    EXPECT_EQ(hexColour(nodeOf(frame, 1).colourIn), "ff7f0000");
}
