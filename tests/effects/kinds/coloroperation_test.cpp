/*
 * Checks the per-colour arithmetic of blendColor and of four operations that can be applied to a
 * single colour or to a whole path node. The operations are plain objects: a test sets their
 * fields and then calls applyToColor or applyToNode, which returns the changed value. Most checks
 * use tables of input and expected colour. The node tests also confirm that whatever an operation
 * is not meant to touch comes back unchanged.
 */
#include "engine/effects/kinds/accentintensityoperation.h"
#include "engine/effects/kinds/complementblendoperation.h"
#include "engine/effects/kinds/hsvadjustoperation.h"
#include "engine/effects/kinds/invertcoloroperation.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/colorconversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

std::string hexColour(uint32_t c)
{
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08x", c);
    return buf;
}

// The three colours are separate arguments, so a test can tell which of them an operation changed.
// Coordinates and flags get non-zero values, so that losing them in the returned copy would show.
KX::PathNode node(uint32_t in, uint32_t out, uint32_t accent, float accentIntensity = 0.5f)
{
    KX::PathNode n;
    n.x = 1;
    n.y = 2;
    n.z = 3;
    n.colourIn = in;
    n.colourOut = out;
    n.accentColour = accent;
    n.accentIntensity = accentIntensity;
    n.flags = KX::PathNode::CurveStart;
    return n;
}

} // namespace

TEST(BlendColor, MixesEveryChannelWithTheLowByteOfTheScaledFactor)
{
    struct Case
    {
        uint32_t from, to;
        double t;
        uint32_t expected;
    };
    // The factor is scaled to k = 127 for 0.5, and each channel becomes (from * (255 - k) + to *
    // k) / 255, rounded down. In the fourth row 0x20 gives 32 * 127 / 255 = 15 (0f), and alpha
    // goes from 0 to 7f in the same way. Equal colours come back unchanged even for a factor of 7.
    const Case cases[] = {
        {0xff000000u, 0xffffffffu, 0.5, 0xff7f7f7fu}, // k = 127
        {0xff000000u, 0xffffffffu, 0.0, 0xff000000u}, {0xff000000u, 0xffffffffu, 1.0, 0xffffffffu},
        {0x00000000u, 0xff204060u, 0.5, 0x7f0f1f2fu}, // alpha mixes too; integer division
        {0x12345678u, 0x12345678u, 0.3, 0x12345678u}, // equal colours: from
        {0x12345678u, 0x12345678u, 7.0, 0x12345678u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexColour(KX::blendColor(c.from, c.to, c.t)), hexColour(c.expected)) << c.t;
}

TEST(HsvAdjustOperation, ShiftsHueAndMovesSaturationAndValue)
{
    struct Case
    {
        uint32_t colour;
        double hueShift, saturationDelta, valueDelta;
        uint32_t expected;
    };
    // Saturation and value are moved by addition and then held to their range: value 1 plus 2 ends
    // at 1. Black stays black when saturation is added, because its value is 0.
    const Case cases[] = {
        // A grey has no hue: it takes hueShift - 1 (359 here), seen once saturation is added.
        {0xff808080u, 0, 1, 0, KX::hsvToRgb({359.0, 1.0, 128.0 / 255.0})},
        {0xff808080u, 120, 1, 0, KX::hsvToRgb({119.0, 1.0, 128.0 / 255.0})},
        {0xffff0000u, 120, 0, 0, 0xff00ff00u},
        {0x80ff0000u, 120, 0, 0, 0x8000ff00u}, // alpha kept
        {0xffff0000u, -120, 0, 0, 0xff0000ffu},
        {0xffff8000u, 0, -1, 0, 0xffffffffu}, // no saturation left: grey of its own value
        {0x40ff8000u, 0, -1, 0, 0x40ffffffu},
        {0xffff0000u, 0, 0, -0.5, KX::hsvToRgb({0.0, 1.0, 0.5})},
        {0xffff0000u, 0, 0, 2, 0xffff0000u}, // value held to 1
        {0xff000000u, 0, 1, 0, 0xff000000u},
    };
    for (const Case& c : cases) {
        KX::HsvAdjustOperation op;
        op.hueShift = c.hueShift;
        op.saturationDelta = c.saturationDelta;
        op.valueDelta = c.valueDelta;
        EXPECT_EQ(hexColour(op.applyToColor(c.colour)), hexColour(c.expected))
            << hexColour(c.colour) << " " << c.hueShift << " " << c.saturationDelta << " " << c.valueDelta;
    }
    // The grey case spelt out: dark red with a trace of blue.
    KX::HsvAdjustOperation op;
    // At hue 359 blue is one sixtieth of the value: 128 / 60 is about 2.1, hence 02.
    op.saturationDelta = 1;
    EXPECT_EQ(hexColour(op.applyToColor(0xff808080u)), "ff800002");
}

TEST(HsvAdjustOperation, AFullTurnGivesTheColourBack)
{
    KX::HsvAdjustOperation op;
    op.hueShift = 360;
    for (uint32_t c : {0xff123456u, 0xffabcdefu, 0xff7f0011u, 0xff00ff80u}) {
        const uint32_t out = op.applyToColor(c);
        // A difference of 1 per channel is allowed, since the way to HSV and back can round. The
        // channels are compared as doubles because unsigned subtraction would wrap around when the
        // result is the smaller one.
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(double((out >> shift) & 0xff), double((c >> shift) & 0xff), 1.0) << hexColour(c);
    }
}

// Converting NaN or a number that is too large to an integer is undefined in C++, and 1e300 is
// finite but beyond any integer type. Only the alpha is checked, so the test makes no promise
// about the red, green and blue that come out.
TEST(HsvAdjustOperation, ValuesThatAreNoNumbersGiveAColourWithoutFault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {nan, inf, -inf, 1e300}) {
        KX::HsvAdjustOperation op;
        op.hueShift = v;
        op.saturationDelta = v;
        op.valueDelta = v;
        EXPECT_EQ(op.applyToColor(0x80ff8000u) >> 24, 0x80u);
    }
}

TEST(HsvAdjustOperation, NodesChangeOnlyTheColoursTheFlagsName)
{
    struct Case
    {
        bool colors, accent;
        uint32_t in, out, accentColour;
    };
    // A shift of 120 takes red to green and green to blue. applyToColors covers colourIn and
    // colourOut together, applyToAccent covers the accent colour alone, and the accent's alpha of
    // 80 is kept.
    const Case cases[] = {
        {true, true, 0xff00ff00u, 0xff0000ffu, 0x800000ffu},
        {true, false, 0xff00ff00u, 0xff0000ffu, 0x8000ff00u},
        {false, true, 0xffff0000u, 0xff00ff00u, 0x800000ffu},
        {false, false, 0xffff0000u, 0xff00ff00u, 0x8000ff00u},
    };
    for (const Case& c : cases) {
        KX::HsvAdjustOperation op;
        op.hueShift = 120;
        op.applyToColors = c.colors;
        op.applyToAccent = c.accent;
        const KX::PathNode out = op.applyToNode(node(0xffff0000u, 0xff00ff00u, 0x8000ff00u));
        EXPECT_EQ(hexColour(out.colourIn), hexColour(c.in));
        EXPECT_EQ(hexColour(out.colourOut), hexColour(c.out));
        EXPECT_EQ(hexColour(out.accentColour), hexColour(c.accentColour));
        EXPECT_EQ(out.x, 1.0);
        EXPECT_EQ(out.z, 3.0);
        EXPECT_EQ(out.flags, KX::PathNode::CurveStart);
        EXPECT_EQ(out.accentIntensity, 0.5f);
    }
}

// Each channel becomes 255 minus itself, so 12 turns into ed, while alpha is left alone. That is
// why 00000000 gives 00ffffff and not ffffffff.
TEST(InvertColorOperation, InvertsRedGreenAndBlueOfEveryColour)
{
    KX::InvertColorOperation op;
    EXPECT_EQ(hexColour(op.applyToColor(0xff123456u)), "ffedcba9");
    EXPECT_EQ(hexColour(op.applyToColor(0x00000000u)), "00ffffff");
    const KX::PathNode out = op.applyToNode(node(0xff123456u, 0x80000000u, 0x40ffffffu));
    EXPECT_EQ(hexColour(out.colourIn), "ffedcba9");
    EXPECT_EQ(hexColour(out.colourOut), "80ffffff");
    EXPECT_EQ(hexColour(out.accentColour), "40000000");
}

TEST(ComplementBlendOperation, BlendsTowardsTheComplementByTheAmount)
{
    struct Case
    {
        uint32_t amount, colour, expected;
    };
    // Each channel is mixed as (c * (255 - amount) + (255 - c) * amount) / 255. For 128 a channel
    // at 255 gives 127 and one at 0 gives 128. An amount of 511 acts as 255, since 511 & 0xff is
    // 255.
    const Case cases[] = {
        {255, 0xff123456u, 0xffedcba9u},                                        // the inversion
        {0, 0xff123456u, 0xff123456u},         {128, 0xffff0000u, 0xff7f8080u}, // red 255 -> 127, 0 -> 128
        {254, 0xffff0000u, 0xff01fefeu},       {127, 0x80ff0000u, 0x80807f7fu}, // alpha kept
        {256 + 255, 0xff123456u, 0xffedcba9u},                                  // only the low byte counts
    };
    for (const Case& c : cases) {
        KX::ComplementBlendOperation op;
        op.amount = c.amount;
        EXPECT_EQ(hexColour(op.applyToColor(c.colour)), hexColour(c.expected)) << c.amount;
    }
    KX::ComplementBlendOperation op;
    op.amount = 255;
    // With this flag off the accent keeps its colour, while both path colours are still inverted.
    op.applyToAccent = false;
    const KX::PathNode out = op.applyToNode(node(0xff000000u, 0xffffffffu, 0xff123456u));
    EXPECT_EQ(hexColour(out.colourIn), "ffffffff");
    EXPECT_EQ(hexColour(out.colourOut), "ff000000");
    EXPECT_EQ(hexColour(out.accentColour), "ff123456");
}

TEST(AccentIntensityOperation, ScalesOrReplacesTheAccentIntensityOnly)
{
    struct Case
    {
        bool replace;
        double factor;
        float before, after;
    };
    // With replace set, the factor becomes the new intensity, but only where the old one is above
    // 0, so a node without accent does not gain one. Otherwise the old intensity is multiplied:
    // 0.4 * 0.5 = 0.2.
    const Case cases[] = {
        {true, 0.8, 0.0f, 0.0f}, // a 0 stays 0
        {true, 0.8, 0.4f, 0.8f},
        {false, 0.5, 0.4f, 0.2f},
        {false, 0.5, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        KX::AccentIntensityOperation op;
        op.factor = c.factor;
        op.replace = c.replace;
        const KX::PathNode out = op.applyToNode(node(0xff123456u, 0xff654321u, 0xffabcdefu, c.before));
        // The factor is a double and the intensity a float, so the comparison allows for float
        // rounding.
        EXPECT_FLOAT_EQ(out.accentIntensity, c.after);
        EXPECT_EQ(out.colourIn, 0xff123456u);
        EXPECT_EQ(out.accentColour, 0xffabcdefu);
        // The operation works on a node's intensity, which a bare colour does not have, so
        // applyToColor returns its input.
        EXPECT_EQ(op.applyToColor(0x12345678u), 0x12345678u);
    }
}
