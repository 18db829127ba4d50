/*
 * Checks colour mixing, the conversions between HSV and RGB, the colour wheel and the distance
 * between two colours. Most tests run a table of inputs with exact results, which pins down where
 * a value is truncated, rounded, wrapped or limited. Others convert there and back and allow a
 * small tolerance.
 */
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/colorconversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using KX::Hsv;

// The factor becomes a whole number k from t * 255, of which the low byte counts: 0.5 gives 127,
// and 2.0 gives 510, so 254. NaN and huge values count as 0 and return the first colour.
TEST(BlendColor, MixesEveryChannel)
{
    struct Case {
        uint32_t from, to;
        double t;
        uint32_t out;
    } cases[] = {
        {0xff000000u, 0xffffffffu, 0.5, 0xff7f7f7fu},  // k = 127
        {0xff000000u, 0xffffffffu, 0.0, 0xff000000u},
        {0xff000000u, 0xffffffffu, 1.0, 0xffffffffu},
        {0x00000000u, 0xff0000ffu, 0.5, 0x7f00007fu},  // alpha mixes too
        {0x12345678u, 0x12345678u, 0.3, 0x12345678u},  // equal colours: from unchanged
        {0xff000000u, 0xffffffffu, 2.0, 0xfffefefeu},  // low byte of 510 is 254
        {0xff000000u, 0xffffffffu, -1.0 / 255.0, 0xffffffffu},  // -1 has the low byte 255
        {0xff000000u, 0xffffffffu, std::numeric_limits<double>::quiet_NaN(), 0xff000000u},
        {0xff000000u, 0xffffffffu, 1e300, 0xff000000u},  // huge: no undefined conversion
    };
    for (const Case& c : cases)
        EXPECT_EQ(KX::blendColor(c.from, c.to, c.t), c.out) << std::hex << c.from << " " << c.to << " " << c.t;
}

TEST(BlendColor, SourceOver)
{
    // An opaque colour replaces the base, and a fully transparent one leaves it unchanged.
    EXPECT_EQ(KX::blendOver(0xff102030u, 0xffabcdefu), 0xffabcdefu);
    EXPECT_EQ(KX::blendOver(0xff102030u, 0x00abcdefu), 0xff102030u);
    // a = 128 over opaque black: k = 255·127/255 = 127, alpha 255, red (255·128)/255 = 128.
    EXPECT_EQ(KX::blendOver(0xff000000u, 0x80ff0000u), 0xff800000u);
    // Over a transparent base the colour keeps its own alpha.
    EXPECT_EQ(KX::blendOver(0x00000000u, 0x40ff8000u), 0x40ff8000u);
}

// Hue wraps at 360 in both directions, so 120, 840 and -240 are all the same green.
TEST(Colour, HsvToRgbExamples)
{
    struct Case {
        double h, s, v;
        uint32_t rgb;
    } cases[] = {
        {0, 1, 1, 0xffff0000u},     {360, 1, 1, 0xffff0000u},   {-360, 1, 1, 0xffff0000u},
        {120, 1, 1, 0xff00ff00u},   {240, 1, 1, 0xff0000ffu},   {720.0 + 120, 1, 1, 0xff00ff00u},
        {-240, 1, 1, 0xff00ff00u},  {33, 0, 0.5, 0xff7f7f7fu},  // grey: truncated
        {60, 1, 0.5, 0xff807f00u},  // chromatic: 127.5 rounds to 128, V truncated to 127
        {30, 1, 1, 0xffff8000u},    // 127.5 again, rounded to even
        {300, 0.5, 1, 0xffff80ffu}, {200, 0.25, 0.8, 0xff99bbccu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KX::hsvToRgb(Hsv{c.h, c.s, c.v}), c.rgb) << c.h << " " << c.s << " " << c.v;
    // Non-numbers give some colour, never undefined behaviour.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the alpha byte is checked, because the colour itself is left open for such input.
    EXPECT_EQ(KX::hsvToRgb(Hsv{nan, 1, 1}) >> 24, 0xffu);
    EXPECT_EQ(KX::hsvToRgb(Hsv{0, nan, 1}) >> 24, 0xffu);
    EXPECT_EQ(KX::hsvToRgb(Hsv{0, 1, std::numeric_limits<double>::infinity()}) >> 24, 0xffu);
}

TEST(Colour, HsvComponentsAndBack)
{
    double r, g, b;
    KX::hsvToRgbComponents(Hsv{60, 2.0, 0.5}, r, g, b);  // saturation limited to 1
    EXPECT_DOUBLE_EQ(r, 0.5);
    EXPECT_DOUBLE_EQ(g, 0.5);
    EXPECT_DOUBLE_EQ(b, 0.0);
    KX::hsvToRgbComponents(Hsv{10, 0, 0.25}, r, g, b);
    // Without saturation every component is the value itself, so the comparison can be exact.
    EXPECT_EQ(r, 0.25);
    EXPECT_EQ(b, 0.25);
    // Round trips over the wheel.
    for (double h = 0; h < 360; h += 7.5) {
        // Goes through 48 hues and stops short of 360, which is the same colour as 0.
        KX::hsvToRgbComponents(Hsv{h, 0.8, 0.9}, r, g, b);
        const Hsv back = KX::rgbToHsv(r, g, b);
        EXPECT_NEAR(back.hue, h, 1e-4) << h;
        EXPECT_NEAR(back.saturation, 0.8, 1e-6);
        EXPECT_NEAR(back.value, 0.9, 1e-12);
    }
}

// Greys and black have no hue and report -1. Components are limited to 0..1 first, so (2, 2, 0)
// gives the same as (1, 1, 0). For (1, 0, 0.5) the hue would be -30 and is brought round to 330.
TEST(Colour, RgbToHsvExamples)
{
    struct Case {
        double r, g, b, h, s, v;
    } cases[] = {
        {1, 1, 0, 60, 1, 1}, {0, 0, 1, 240, 1, 1},   {0.5, 0.5, 0.5, -1, 0, 0.5}, {0, 0, 0, -1, 0, 0},
        {2, 2, 0, 60, 1, 1}, {1, 0, 0.5, 330, 1, 1}, {-1, 0, 1, 240, 1, 1},
    };
    for (const Case& c : cases) {
        const Hsv h = KX::rgbToHsv(c.r, c.g, c.b);
        EXPECT_NEAR(h.hue, c.h, 1e-12) << c.r << " " << c.g << " " << c.b;
        EXPECT_NEAR(h.saturation, c.s, 1e-12);
        EXPECT_NEAR(h.value, c.v, 1e-12);
    }
}

TEST(Colour, WheelAndDistance)
{
    // On the wheel, hue 0 points to negative y, 90 to positive x and 180 to positive y. The
    // distance from the centre is the saturation.
    const Hsv h = KX::hsvFromWheel(KX::Vector(0, 0.5));
    EXPECT_NEAR(h.hue, 180, 1e-12);
    EXPECT_NEAR(h.saturation, 0.5, 1e-12);
    EXPECT_EQ(h.value, 1.0);
    // The vector's length is 5, limited to a saturation of 1.
    EXPECT_EQ(KX::hsvFromWheel(KX::Vector(3, 4)).saturation, 1.0);
    const KX::Vector p90 = KX::polarToVector(Hsv{90, 1, 1});
    EXPECT_NEAR(p90.x, 1, 1e-12);
    EXPECT_NEAR(p90.y, 0, 1e-12);
    const KX::Vector p0 = KX::polarToVector(Hsv{0, 1, 1});
    EXPECT_NEAR(p0.y, -1, 1e-12);
    for (double hue = 0; hue < 720; hue += 37) {
        const Hsv back = KX::hsvFromWheel(KX::polarToVector(Hsv{hue, 0.6, 1}));
        // The loop covers two turns, and a position on the wheel cannot tell them apart: 370 and
        // 10 are the same. Both sides are therefore reduced to one turn before comparing.
        EXPECT_NEAR(std::fmod(back.hue, 360.0), std::fmod(hue, 360.0), 1e-9) << hue;
        EXPECT_NEAR(back.saturation, 0.6, 1e-12);
    }
    // Alpha is ignored; the channels differ by 1, 2 and 3.
    EXPECT_EQ(KX::colorDistanceSquared(0xff102030u, 0x00112233u), 1 + 4 + 9);
    EXPECT_EQ(KX::colorDistanceSquared(0xff000000u, 0xffffffffu), 3 * 255 * 255);
}
