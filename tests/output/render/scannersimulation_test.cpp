#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/render/scannersimulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using KX::PathNode;
using KX::Vector;

struct Cubic
{
    Vector from, control1, control2, to;
};

struct CubicRecorder : KX::Paintable
{
    std::vector<Cubic> cubics;
    size_t others = 0;
    size_t count = 0;
    bool keep = true;
    void drawAccent(const Vector&, double) override { ++others; }
    void drawLine(const Vector&, const Vector&, const KX::GradientFill*) override { ++others; }
    void drawQuadratic(const Vector&, const Vector&, const Vector&, const KX::GradientFill*) override
    {
        ++others;
    }
    void drawCubic(const Vector& a, const Vector& b, const Vector& c, const Vector& d,
                   const KX::GradientFill* fill) override
    {
        EXPECT_EQ(fill, nullptr);
        ++count;
        if (keep)
            cubics.push_back({a, b, c, d});
    }
};

PathNode point(double x, double y, uint32_t colour, float accent = 0.0f)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = colour;
    n.colourOut = 0xff123456u; // never used for points
    n.accentIntensity = accent;
    return n;
}

// Nodes at the origin, then a jump of 10000 in x and -10000 in y. The filters start at rest on
// 0, so by hand (k = 0.1190945, beta1 = -0.4112212, see the filter's test):
//   P0 = P1 = 0;
//   P2: the position steps 2146 + 0.3·7854 = 4502.2, filtered k·4502.2 = 536.1873;
//   P3: the position steps 2146 + 0.3·(10000 - 4502.2 - 2146) = 3151.54 to 7653.74; filtered
//       w = k·7653.74 - beta1·536.1873 = 1132.0100, out = w + 2·536.1873 = 2204.3846.
// One cubic piece: S = (P0 + 4P1 + P2)/6 = 89.3646, C1 = (2P1 + P2)/3 = 178.7291,
// C2 = (P1 + 2P2)/3 = 357.4582, E = (P1 + 4P2 + P3)/6 = 724.8556.
// Colours lag two samples: P0, P1 black, P2 red (node 0), P3 green (node 1); S's red is
// 255/6 = 42, E's red 4·255/6 = 170 and green 255/6 = 42.
TEST(ScannerSimulation, OneCubicPieceFromFourSamplesByHand)
{
    const PathNode nodes[] = {point(0, 0, 0xffff0000u), point(0, 0, 0xff00ff00u),
                              point(10000, -10000, 0xff0000ffu), point(10000, -10000, 0xffffffffu)};
    CubicRecorder painter;
    KX::ScannerSimulation::paintPoints(nodes, 4, painter);
    ASSERT_EQ(painter.cubics.size(), 1u);
    EXPECT_EQ(painter.others, 0u);
    const Cubic& c = painter.cubics[0];
    const struct
    {
        const char* name;
        const Vector& v;
        double at;
        uint32_t colour;
    } expected[] = {
        {"start", c.from, 89.3645514, 0xff2a0000u},
        {"first control", c.control1, 178.7291029, 0xff000000u},
        {"second control", c.control2, 357.4582058, 0xff000000u},
        {"end", c.to, 724.8556460, 0xffaa2a00u},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(e.v.x, e.at, 1e-4) << e.name;
        EXPECT_NEAR(e.v.y, -e.at, 1e-4) << e.name;
        EXPECT_EQ(e.v.z, 0.0) << e.name;
        EXPECT_EQ(e.v.flags, 0) << e.name;
        EXPECT_EQ(e.v.colour, e.colour) << e.name;
    }
}

TEST(ScannerSimulation, SampleCountsDecideThePieces)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        std::vector<float> accents;
        size_t cubics;
    } cases[] = {
        {"no nodes", {}, 0},
        {"three nodes", {0, 0, 0}, 0},
        {"four nodes", {0, 0, 0, 0}, 1},
        {"ten nodes", std::vector<float>(10, 0.0f), 7},
        // ceil(2) + 1 = 3 samples, and one more from the second node.
        {"an accent of 2 repeats its node twice", {2.0f, 0}, 1},
        {"an accent of 0.2 repeats it once", {0.2f, 0, 0}, 1},
        {"negative and NaN accents repeat nothing", {-5.0f, nan, 0}, 0},
        {"one node of accent 2.5", {2.5f}, 1},
    };
    for (const auto& c : cases) {
        std::vector<PathNode> nodes;
        for (size_t i = 0; i < c.accents.size(); ++i)
            nodes.push_back(point(1000.0 * i, 500.0 * i, 0xffffffffu, c.accents[i]));
        CubicRecorder painter;
        KX::ScannerSimulation::paintPoints(nodes.data(), nodes.size(), painter);
        EXPECT_EQ(painter.cubics.size(), c.cubics) << c.name;
    }
}

TEST(ScannerSimulation, TheFirstTwoSamplesAreBlackWhateverTheColours)
{
    // Five samples give two pieces; the colour of each spline point is the (1, 4, 1) / 6 blend
    // of samples coloured black, black, then the nodes' colours two samples late.
    std::vector<PathNode> nodes;
    for (int i = 0; i < 5; ++i)
        nodes.push_back(point(3000.0 * i, 0, 0xffffffffu));
    CubicRecorder painter;
    KX::ScannerSimulation::paintPoints(nodes.data(), nodes.size(), painter);
    ASSERT_EQ(painter.cubics.size(), 2u);
    EXPECT_EQ(painter.cubics[0].from.colour, 0xff2a2a2au); // black, black, white
    EXPECT_EQ(painter.cubics[0].to.colour, 0xffd4d4d4u);   // black, white, white: 5·255/6
    EXPECT_EQ(painter.cubics[1].from.colour, painter.cubics[0].to.colour);
    EXPECT_EQ(painter.cubics[1].to.colour, 0xffffffffu);
    // The pieces join: each starts where the one before ended.
    EXPECT_EQ(painter.cubics[1].from.x, painter.cubics[0].to.x);
}

TEST(ScannerSimulation, AHugeAccentIsBounded)
{
    const PathNode nodes[] = {point(0, 0, 0xffffffffu, 1e30f), point(100, 0, 0xffffffffu)};
    CubicRecorder painter;
    painter.keep = false;
    KX::ScannerSimulation::paintPoints(nodes, 2, painter);
    EXPECT_EQ(painter.count, KX::ScannerSimulation::MaxSamples - 3);
}

} // namespace
