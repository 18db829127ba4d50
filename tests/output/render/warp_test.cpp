/*
 * Feeds single points and one path node through the geometry warps and compares position, colour
 * and flags with values worked out by hand. The sphere, cylinder, cone and twirl rows are centred
 * on -0.5 with a half-width of 32767.5, so -0.5 is the middle and 32767 the edge; the taper and
 * perspective rows scale about 0 instead. Separate tests cover points that have no image, the
 * perspective distance, and the warp built on the output correction.
 */
#include "engine/geometry/kernel/conewarp.h"
#include "engine/geometry/kernel/cylinderwarp.h"
#include "engine/output/render/geometrywarp.h"
#include "engine/geometry/kernel/identitywarp.h"
#include "engine/output/render/outputgeometry.h"
#include "engine/geometry/kernel/perspectivewarp.h"
#include "engine/geometry/kernel/spherewarp.h"
#include "engine/geometry/kernel/taperwarp.h"
#include "engine/geometry/kernel/twirlwarp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace KX;

namespace {

// The default colour has a different value in each byte and the flags are not 0, so a warp that
// loses or reorders either one fails the comparison.
Vector v(double x, double y, double z = 0, uint32_t colour = 0xff112233u, int32_t flags = 9)
{
    return Vector(x, y, z, colour, flags);
}

// One row of the table: a warp call, its input, and the expected position, colour and flags. The
// flags are listed per row because the cone and twirl rows expect 0 where the others keep the 9
// they were given.
struct WarpCase
{
    const char* name;
    std::function<Vector(const Vector&)> warp;
    Vector in;
    double ex, ey, ez;
    uint32_t colour;
    int32_t flags;
};

TEST(Warp, PointTable)
{
    // The warps are static so that the lambdas in the table can name them without capturing
    // anything.
    static const SphereWarp sphere;
    static const CylinderWarp cylinder;
    static const ConeWarp cone;
    static TwirlWarp twirl0, twirl1;
    twirl1.setAmount(1.0);
    static const TaperWarp taper0(0.0), taper(0.5);
    static const PerspectiveWarp perspective;
    static const IdentityWarp identity;
    // Some rows by hand. Cone: 700 lies 700.5 above the centre and is mirrored to -0.5 - 700.5 =
    // -701. Taper 0.5 at the top edge: 1000 · 1.5 = 1500. Perspective with eye distance d =
    // 147802.3855: the scale is d / (d + 32767 - z), so z = 32767 gives 1, and z = 32767 - d gives
    // d / 2d = 1/2, which turns (1000, 2000) into (500, 1000).
    const WarpCase cases[] = {
        {"sphere centre", [](const Vector& p) { return sphere.warpPoint(p); }, v(-0.5, -0.5), -0.5, -0.5, 32767, 0xff112233u, 9},
        {"sphere top", [](const Vector& p) { return sphere.warpPoint(p); }, v(-0.5, 32767), -0.5, 32767, -0.5, 0xff112233u, 9},
        {"cylinder keeps y", [](const Vector& p) { return cylinder.warpPoint(p); }, v(1000, 1234), 32767.5 * std::sin(1000.5 * M_PI / 32767.5) - 0.5, 1234, 32767.5 * std::cos(1000.5 * M_PI / 32767.5) - 0.5, 0xff112233u, 9},
        {"cone at alpha pi", [](const Vector& p) { return cone.warpPoint(p); }, v(-0.5, 700), -0.5, -701, -1, 0xff112233u, 0},
        {"twirl amount 0 is a full turn", [](const Vector& p) { return twirl0.warpPoint(p); }, v(1000, 2000), 1000, 2000, 0, 0xff112233u, 0},
        {"twirl keeps the centre", [](const Vector& p) { return twirl1.warpPoint(p); }, v(-0.5, -0.5), -0.5, -0.5, 0, 0xff112233u, 0},
        {"twirl keeps the unit circle", [](const Vector& p) { return twirl1.warpPoint(p); }, v(32767, -0.5), 32767, -0.5, 0, 0xff112233u, 0},
        {"taper 0 is the identity", [](const Vector& p) { return taper0.warpPoint(p); }, v(1000, 2000), 1000, 2000, 0, 0xff112233u, 9},
        {"taper widens along y", [](const Vector& p) { return taper.warpPoint(p); }, v(1000, 32767), 1500, 32767, 0, 0xff112233u, 9},
        {"perspective at z 32767", [](const Vector& p) { return perspective.warpPoint(p); }, v(1000, 2000, 32767), 1000, 2000, 32767, 0xff112233u, 9},
        {"perspective shrinks", [](const Vector& p) { return perspective.warpPoint(p); }, v(1000, 2000, 32767 - 147802.38553949463), 500, 1000, 32767 - 147802.38553949463, 0xff112233u, 9},
        {"identity", [](const Vector& p) { return identity.warpPoint(p); }, v(1, 2, 3), 1, 2, 3, 0xff112233u, 9},
    };
    for (const WarpCase& c : cases) {
        const Vector out = c.warp(c.in);
        // Positions go through sines, cosines and divisions, so they get a tolerance; colour and
        // flags are integers and must match exactly.
        EXPECT_NEAR(out.x, c.ex, 1e-6) << c.name;
        EXPECT_NEAR(out.y, c.ey, 1e-6) << c.name;
        EXPECT_NEAR(out.z, c.ez, 1e-6) << c.name;
        EXPECT_EQ(out.colour, c.colour) << c.name;
        EXPECT_EQ(out.flags, c.flags) << c.name;
    }
}

TEST(Warp, NodesKeepColoursAccentAndFlags)
{
    ConeWarp cone;
    PathNode n;
    // The same point as the cone row of the table, so y must again become -701. The flags differ:
    // warpPoint gives 0 for the cone, while warpNode has to keep the node's own.
    n.x = -0.5;
    n.y = 700;
    n.colourIn = 0xff010203u;
    n.colourOut = 0xff040506u;
    n.accentColour = 0x80070809u;
    n.accentIntensity = 1.5f;
    n.flags = PathNode::Handle;
    const PathNode out = cone.warpNode(n);
    EXPECT_NEAR(out.y, -701, 1e-6);
    EXPECT_EQ(out.colourIn, n.colourIn);
    EXPECT_EQ(out.colourOut, n.colourOut);
    EXPECT_EQ(out.accentColour, n.accentColour);
    EXPECT_EQ(out.accentIntensity, n.accentIntensity);
    EXPECT_EQ(out.flags, PathNode::Handle);
}

// Points a warp cannot place come out NaN in x and y (z and colour kept), for the frame objects
// to drop, instead of staying where they were or turning by an arbitrary angle.
TEST(Warp, PointsAWarpCannotPlaceComeOutNotANumber)
{
    // The eye sits at z = 32767 + d, where the divisor d + 32767 - z is 0. For the twirl, 16383.75
    // is half of 32767.5, which puts the point at radius 0.5 with amount 2.
    const PerspectiveWarp perspective;
    TwirlWarp twirl;
    twirl.setAmount(2.0);
    const struct
    {
        const char* name;
        Vector out;
    } cases[] = {
        {"perspective on the eye plane", perspective.warpPoint(v(1000, 2000, 32767 + 147802.38553949463))},
        {"perspective of an infinite depth", perspective.warpPoint(v(1000, 2000, -INFINITY))},
        {"twirl whose divisor vanishes", twirl.warpPoint(v(16383.75 - 0.5, -0.5, 7))},
    };
    for (const auto& c : cases) {
        // NaN is unequal even to itself, so an equality check could not detect it.
        EXPECT_TRUE(std::isnan(c.out.x)) << c.name;
        EXPECT_TRUE(std::isnan(c.out.y)) << c.name;
        EXPECT_EQ(c.out.colour, 0xff112233u) << c.name;
    }
    // The loop above does not look at z; this call shows that the 7 passed in survives.
    EXPECT_EQ(twirl.warpPoint(v(16383.75 - 0.5, -0.5, 7)).z, 7);
}

TEST(Warp, PerspectiveFieldOfView)
{
    PerspectiveWarp p;
    // The default equals a field of view of 25 degrees: 32767 / tan(12.5°) = 147802.3855. Setting
    // that angle explicitly must lead back to the same distance.
    EXPECT_DOUBLE_EQ(p.distance(), 147802.38553949463);
    p.setFieldOfView(25.0 * M_PI / 180.0);
    EXPECT_NEAR(p.distance(), 147802.38553949463, 1e-6);
}

TEST(Warp, GeometryWarpUsesTheOutputCorrectionAndKeepsColour)
{
    OutputGeometry g;
    g.setPincushionX(10);
    GeometryWarp w(g);
    const Vector in = v(30000, 0, 0, 0xffffffffu);
    const Vector out = w.warpPoint(in);
    // Exact equality works here because the clamp yields the limit itself, not a computed value
    // near it.
    EXPECT_EQ(out.x, 32767.0);     // pushed out and clamped
    EXPECT_EQ(out.colour, 0xffffffffu);  // but not blanked
    OutputGeometry plain;
    GeometryWarp identity(plain);
    const Vector same = identity.warpPoint(v(123, -456));
    EXPECT_NEAR(same.x, 123, 1e-9);
    EXPECT_NEAR(same.y, -456, 1e-9);
}

}  // namespace
