/*
 * Checks how a colour ramp turns a position into a packed colour, and how its segments are built.
 * A table of small ramps drives setSegments and colorAt, covering each blending code, moved
 * middles, gaps and positions out of range. The blend functions are then called directly with
 * extreme arguments, and the last test builds segments from stops and from appended colours.
 * Expected colours are exact, so they pin the rounding as well as the shape of each blend.
 */
#include "tests/geometry/kernel/support/geometrytesthelpers.h"
#include "engine/geometry/kernel/colorramp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using KX::ColorRamp;
using KX::GradientSegment;

namespace {

using GeometryTest::segment;

// Colours are packed with alpha in the top byte, then red, green and blue, so both constants are
// opaque.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One lookup on a ramp of its own. A status of 0 means a segment answered and -1 means none did;
// the colour is compared in both cases, and a failed lookup is expected to give opaque black.
struct ColourCase
{
    const char* what;
    std::vector<GradientSegment> segments;
    double position;
    int status;
    uint32_t colour;
};

}  // namespace

TEST(ColorRamp, ColourAtTable)
{
    // The arguments of segment are left, middle, right, blending code, left colour and right
    // colour. At a quarter of a linear black to white segment the change is 255 * 0.25 = 63.75,
    // cut to 63 = 0x3F. From white to black the same change is cut before it is applied, so the
    // result is 255 - 63 = 192 = 0xC0 and not 0xBF. With the middle at 0.25, position 0.625 is
    // half way through the right part, which gives the factor 0.75 and 0xBF. Curved with that
    // middle has the exponent log(0.5) / log(0.25) = 0.5, so 0.0625 becomes 0.25.
    const ColourCase cases[] = {
        {"linear quarter", {segment(0, 0.5, 1, 0, kBlack, kWhite)}, 0.25, 0, 0xFF3F3F3Fu},
        {"linear half", {segment(0, 0.5, 1, 0, kBlack, kWhite)}, 0.5, 0, 0xFF7F7F7Fu},
        {"linear three quarters", {segment(0, 0.5, 1, 0, kBlack, kWhite)}, 0.75, 0, 0xFFBFBFBFu},
        {"linear, middle moved", {segment(0, 0.25, 1, 0, kBlack, kWhite)}, 0.25, 0, 0xFF7F7F7Fu},
        {"linear, before moved middle", {segment(0, 0.25, 1, 0, kBlack, kWhite)}, 0.125, 0, 0xFF3F3F3Fu},
        {"linear, after moved middle", {segment(0, 0.25, 1, 0, kBlack, kWhite)}, 0.625, 0, 0xFFBFBFBFu},
        {"falling channels truncate toward zero", {segment(0, 0.5, 1, 0, kWhite, kBlack)}, 0.25, 0, 0xFFC0C0C0u},
        {"alpha blends too", {segment(0, 0.5, 1, 0, 0x00FF0000u, 0xFFFF0000u)}, 0.5, 0, 0x7FFF0000u},
        {"curved at middle 0.5 is linear", {segment(0, 0.5, 1, 1, kBlack, kWhite)}, 0.25, 0, 0xFF3F3F3Fu},
        {"curved at middle 0.5, 0.75", {segment(0, 0.5, 1, 1, kBlack, kWhite)}, 0.75, 0, 0xFFBFBFBFu},
        {"curved reaches half at its middle", {segment(0, 0.25, 1, 1, kBlack, kWhite)}, 0.25, 0, 0xFF7F7F7Fu},
        {"curved, square root", {segment(0, 0.25, 1, 1, kBlack, kWhite)}, 0.0625, 0, 0xFF3F3F3Fu},
        {"curved, middle at the right end", {segment(0, 1, 1, 1, kBlack, kWhite)}, 0.5, 0, kBlack},
        {"curved, middle at the right end, end", {segment(0, 1, 1, 1, kBlack, kWhite)}, 1.0, 0, kWhite},
        {"curved, middle at the left end", {segment(0, 0, 1, 1, kBlack, kWhite)}, 0.5, 0, 0xFFF9F9F9u},
        {"curved, middle at the left end, start", {segment(0, 0, 1, 1, kBlack, kWhite)}, 0.0, 0, kBlack},
        {"sine quarter", {segment(0, 0.5, 1, 2, kBlack, kWhite)}, 0.25, 0, 0xFF252525u},
        {"sine three quarters", {segment(0, 0.5, 1, 2, kBlack, kWhite)}, 0.75, 0, 0xFFD9D9D9u},
        {"sphere increasing", {segment(0, 0.5, 1, 3, kBlack, kWhite)}, 0.25, 0, 0xFFA8A8A8u},
        {"sphere increasing at 0", {segment(0, 0.5, 1, 3, kBlack, kWhite)}, 0.0, 0, kBlack},
        {"sphere decreasing", {segment(0, 0.5, 1, 4, kBlack, kWhite)}, 0.75, 0, 0xFF565656u},
        {"sphere decreasing at 1", {segment(0, 0.5, 1, 4, kBlack, kWhite)}, 1.0, 0, kWhite},
        {"step (GIMP 5) shows the left colour", {segment(0, 0.5, 1, 5, 0xFF102030u, kWhite)}, 0.9, 0, 0xFF102030u},
        {"unknown blending", {segment(0, 0.5, 1, -1, 0xFF102030u, kWhite)}, 0.9, 0, 0xFF102030u},
        {"degenerate segment uses its middle", {segment(0.5, 0.5, 0.5, 0, kBlack, kWhite)}, 0.5, 0, 0xFF7F7F7Fu},
        {"below 0 is 0", {segment(0, 0.5, 1, 0, kBlack, kWhite)}, -3, 0, kBlack},
        {"above 1 is 1", {segment(0, 0.5, 1, 0, kBlack, kWhite)}, 7, 0, kWhite},
        {"not a number", {segment(0, 0.5, 1, 0, kBlack, kWhite)}, kNaN, -1, kBlack},
        {"no segments", {}, 0.5, -1, kBlack},
        {"past the last segment", {segment(0.2, 0.5, 0.8, 0, 0xFFFF0000u, 0xFF0000FFu)}, 0.9, -1, kBlack},
        // A gap before the answering segment stays at its left colour instead of running past it.
        {"before the first segment", {segment(0.2, 0.5, 0.8, 0, 0xFFFF0000u, 0xFF0000FFu)}, 0.1, 0, 0xFFFF0000u},
        {"in a gap",
         {segment(0, 0.1, 0.2, 0, kBlack, kBlack), segment(0.6, 0.8, 1.0, 0, 0xFF00FF00u, kWhite)},
         0.4,
         0,
         0xFF00FF00u},
        // A middle outside its segment is taken to the nearer end.
        {"middle past the right end", {segment(0, 1.5, 1, 0, kBlack, kWhite)}, 0.5, 0, 0xFF3F3F3Fu},
        {"middle before the left end", {segment(0, -0.5, 1, 0, kBlack, kWhite)}, 0.5, 0, 0xFFBFBFBFu},
        {"sphere, middle outside", {segment(0, 2, 1, 4, kBlack, kWhite)}, 0.5, 0, 0xFF080808u},
        {"second segment",
         {segment(0, 0.25, 0.5, 0, 0xFFFF0000u, 0xFF00FF00u), segment(0.5, 0.75, 1, 0, 0xFF00FF00u, 0xFF0000FFu)},
         0.75,
         0,
         0xFF00807Fu},
    };
    for (const ColourCase& c : cases) {
        ColorRamp ramp;
        ramp.setSegments(c.segments);
        // Starts from a value that no case expects, so a lookup that fails without writing the
        // colour is caught too.
        uint32_t colour = 0x12345678u;
        EXPECT_EQ(ramp.colorAt(c.position, colour), c.status) << c.what;
        EXPECT_EQ(colour, c.colour) << c.what << std::hex << " got 0x" << colour;
    }
}

TEST(ColorRamp, BlendFactorsStayInTheUnitRange)
{
    // The order matters: the check at the end of the loop relies on the first three entries being
    // the blends that pass through one half.
    double (*const blends[])(double, double) = {KX::blendLinear, KX::blendCurved, KX::blendSine,
                                                 KX::blendSphereIncreasing, KX::blendSphereDecreasing};
    // Used both as middle and as position, so each pairing of huge, tiny, out of range, infinite
    // and NaN arguments is tried.
    const double values[] = {-1e300, -1, -1e-12, 0, 1e-12, 1e-10, 0.3, 0.5, 1 - 1e-12, 1, 1.5, 1e300, kNaN,
                             std::numeric_limits<double>::infinity()};
    for (int b = 0; b < 5; ++b) {
        const auto blend = blends[b];
        for (double m : values) {
            for (double t : values) {
                const double f = blend(m, t);
                // Both comparisons are false for NaN, so this also demands that a NaN argument
                // still yields a number.
                EXPECT_TRUE(f >= 0.0 && f <= 1.0) << "m=" << m << " t=" << t << " f=" << f;
            }
        }
        // Every factor runs from 0 to 1 across the segment.
        EXPECT_NEAR(blend(0.5, 0.0), 0.0, 1e-15);
        EXPECT_NEAR(blend(0.5, 1.0), 1.0, 1e-15);
        // The sphere blends are left out because their arcs miss one half: at 0.5 they give sqrt(1
        // - 0.25), about 0.866, and 1 - 0.866 = 0.134.
        if (b < 3) {  // linear, curved and sine are half way at the middle
            EXPECT_NEAR(blend(0.5, 0.5), 0.5, 1e-15);
        }
    }
}

TEST(ColorRamp, StopsAndAppendedColours)
{
    ColorRamp ramp;
    // An empty list is refused, while a single stop is accepted but has no neighbour to form a
    // segment with.
    EXPECT_EQ(ramp.setStops({}), -1);
    EXPECT_EQ(ramp.setStops({{0.3, 0xFFFF0000u}}), 0);
    EXPECT_EQ(ramp.segmentCount(), 0);
    // Unsorted stops are taken in list order.
    ASSERT_EQ(ramp.setStops({{0.0, kBlack}, {1.0, kWhite}, {0.5, 0xFFFF0000u}}), 0);
    // Each pair of neighbours in the list makes one segment, so three stops give two. The second
    // runs backwards from 1.0 to 0.5 and its middle is still the mean, 0.75.
    ASSERT_EQ(ramp.segmentCount(), 2);
    EXPECT_DOUBLE_EQ(ramp.segments()[1].left, 1.0);
    EXPECT_DOUBLE_EQ(ramp.segments()[1].middle, 0.75);
    EXPECT_DOUBLE_EQ(ramp.segments()[1].right, 0.5);

    ColorRamp appended;
    for (uint32_t c : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, kWhite})
        appended.appendColor(c);
    // Four colours make three segments of equal width, whatever the widths were while the ramp was
    // growing.
    const std::vector<GradientSegment>& s = appended.segments();
    ASSERT_EQ(s.size(), 3u);
    // There is one more bound and one more colour than segments: entry i + 1 closes segment i and
    // opens the next, so neighbours must meet in both position and colour.
    const double bounds[] = {0.0, 1.0 / 3, 2.0 / 3, 1.0};
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, kWhite};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(s[i].left, bounds[i], 1e-15);
        EXPECT_NEAR(s[i].right, bounds[i + 1], 1e-15);
        EXPECT_NEAR(s[i].middle, (bounds[i] + bounds[i + 1]) / 2, 1e-15);
        EXPECT_EQ(s[i].leftColor, colours[i]);
        EXPECT_EQ(s[i].rightColor, colours[i + 1]);
        EXPECT_EQ(s[i].blending, 0);
    }
}
