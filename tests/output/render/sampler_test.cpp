/*
 * Checks the exact points PathSampler::sample makes from a path: blank and lit dwell at the ends,
 * interior samples, corner dwell, accents, gradients and limits. Most expectations sit in one
 * table, where runs() shortens the sampled list to position, colour and repeat count before
 * comparing. The separate tests handle what that form cannot show well, such as node flags,
 * spacing along a curve and bounds for extreme input. Each sampled path is appended to the
 * caller's list as one part, or as nothing if there is nothing to render.
 */
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/output/render/pathsampler.h"
#include "engine/output/render/rendersettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using namespace KX;

namespace {

constexpr uint32_t B = 0xff000000u;  // blank
constexpr uint32_t R = 0xffff0000u;
constexpr uint32_t G = 0xff00ff00u;
constexpr uint32_t A = 0xff0000ffu;  // accent colour
constexpr int32_t kClosed = 1;
constexpr int32_t kPointsOnly = 2;

// The in colour applies to the piece arriving at the node, the out colour to the piece leaving it;
// anchor() sets both alike.
PathNode node(double x, double y, uint32_t in, uint32_t out, float accent = 0.0f, int32_t flags = 0)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = in;
    n.colourOut = out;
    n.accentColour = A;
    n.accentIntensity = accent;
    n.flags = flags;
    return n;
}

PathNode anchor(double x, double y, uint32_t c = R) { return node(x, y, c, c); }
PathNode handle(double x, double y) { return node(x, y, B, B, 0.0f, PathNode::Handle); }

// Consecutive equal points, compared by position (to 1e-6), colour and count.
struct PointRun
{
    double x, y;
    uint32_t colour;
    size_t count;
    // Positions are compared with a tolerance because interior samples are computed, while colours
    // and counts must match exactly.
    bool operator==(const PointRun& o) const
    {
        return std::fabs(x - o.x) < 1e-6 && std::fabs(y - o.y) < 1e-6 && colour == o.colour && count == o.count;
    }
};

// Lets the test framework print a readable run when a comparison fails. The stream goes back to
// decimal before the count, which would otherwise appear in hex.
std::ostream& operator<<(std::ostream& os, const PointRun& r)
{
    return os << "{" << r.x << "," << r.y << ",0x" << std::hex << r.colour << std::dec << " x" << r.count << "}";
}

std::vector<PointRun> runs(const OutputPointList& points)
{
    std::vector<PointRun> out;
    for (const OutputPoint& p : points) {
        // Merging uses exact equality, so two points that differ by a rounding error form two runs
        // and change the result. Flags and z are not looked at.
        if (!out.empty() && out.back().x == p.x && out.back().y == p.y && out.back().colour == p.colour)
            ++out.back().count;
        else
            out.push_back(PointRun{p.x, p.y, p.colour, 1});
    }
    return out;
}

struct Case
{
    const char* name;
    std::vector<PathNode> nodes;
    int32_t flags;
    std::vector<PointRun> expected;
    // Rows that leave this out are sampled at full intensity.
    double intensity = 1.0;
};

// Builds the n evenly spaced samples strictly between two ends on the x axis. For 0 to 10000 and n
// = 6 they lie 10000 / 7, about 1428.57, apart.
std::vector<PointRun> interior(double x0, double x1, int n, uint32_t c)
{
    std::vector<PointRun> r;
    for (int k = 1; k <= n; ++k)
        r.push_back(PointRun{x0 + (x1 - x0) * k / (n + 1), 0.0, c, 1});
    return r;
}

std::vector<PointRun> concat(std::initializer_list<std::vector<PointRun>> parts)
{
    std::vector<PointRun> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<Case> cases()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const uint32_t half = 0x7f7f0000u;  // R at intensity 0.5: every channel * 127 / 255
    // How the counts arise with default settings: an end has 4 blank points and 5 lit ones, the
    // node plus 4 dwell. A run is cut into ceil(length / 1500) steps, so 10000 gives 7 steps and 6
    // interior samples, and 1000 gives none. A right angle has the node plus 6 dwell points on
    // both sides, 14 in all; 45 degrees gives 2 * (1 + 4) = 10. An accent of 2 on a single node
    // gives 4 + 2 + 4 = 10 accent points.
    return {
        {"line of 1000: dwell only, 18 points", {anchor(0, 0), anchor(1000, 0)}, 0,
         {{0, 0, B, 4}, {0, 0, R, 5}, {1000, 0, R, 5}, {1000, 0, B, 4}}},
        {"line of 10000: six equal interior samples", {anchor(0, 0), anchor(10000, 0)}, 0,
         concat({{{0, 0, B, 4}, {0, 0, R, 5}}, interior(0, 10000, 6, R), {{10000, 0, R, 5}, {10000, 0, B, 4}}})},
        {"closed square: three 90-degree corners of 7 in and 7 out, none at the closing node",
         {anchor(0, 0), anchor(0, 1000), anchor(1000, 1000), anchor(1000, 0)}, kClosed,
         {{0, 0, B, 4}, {0, 0, R, 5}, {0, 1000, R, 14}, {1000, 1000, R, 14}, {1000, 0, R, 14}, {0, 0, R, 5},
          {0, 0, B, 4}}},
        {"collinear segments with a colour change are two runs without corner dwell",
         {anchor(0, 0), node(1000, 0, R, G), anchor(2000, 0, G)}, 0,
         {{0, 0, B, 4}, {0, 0, R, 5}, {1000, 0, R, 1}, {1000, 0, G, 1}, {2000, 0, G, 5}, {2000, 0, B, 4}}},
        {"a turn of under 0.1 degree in one colour joins into one run",
         {anchor(0, 0), anchor(700, 0), anchor(1400, 1.19)}, 0,
         {{0, 0, B, 4}, {0, 0, R, 5}, {1400, 1.19, R, 5}, {1400, 1.19, B, 4}}},
        {"a 45-degree turn dwells 4 extra points each side",
         {anchor(0, 0), anchor(1000, 0), anchor(2000, 1000)}, 0,
         {{0, 0, B, 4}, {0, 0, R, 5}, {1000, 0, R, 10}, {2000, 1000, R, 5}, {2000, 1000, B, 4}}},
        {"single node with accent 2: start, 2 accent dwell, end",
         {node(5, 5, R, R, 2.0f)}, 0,
         {{5, 5, B, 4}, {5, 5, A, 10}, {5, 5, B, 4}}},
        {"single node without accent renders nothing", {anchor(5, 5)}, 0, {}},
        {"accent on the first node: accent start, dwell, 4 out points",
         {node(0, 0, R, R, 3.0f), anchor(1000, 0)}, 0,
         {{0, 0, B, 4}, {0, 0, A, 7}, {0, 0, R, 4}, {1000, 0, R, 5}, {1000, 0, B, 4}}},
        {"inner accent: 4 in, dwell, 4 out; negative and NaN accents dwell nothing",
         {anchor(0, 0), node(1000, 0, R, R, 2.0f), node(2000, 0, R, R, -1.0f), node(3000, 0, R, R, nan),
          anchor(4000, 0)}, 0,
         {{0, 0, B, 4}, {0, 0, R, 5}, {1000, 0, R, 4}, {1000, 0, A, 2}, {1000, 0, R, 4}, {2000, 0, R, 8}, {3000, 0, R, 8}, {4000, 0, R, 5}, {4000, 0, B, 4}}},
        {"points only: accent 0, 0.5 and 2 repeat 1, 2 and 3 times",
         {anchor(0, 0, G), node(10, 0, R, R, 0.5f), node(20, 0, G, G, 2.0f)}, kPointsOnly,
         {{0, 0, B, 4}, {0, 0, G, 5}, {10, 0, R, 2}, {20, 0, G, 3}, {20, 0, A, 4}, {20, 0, B, 4}}},
        {"intensity 0.5 scales every lit channel, alpha included; blanks stay",
         {anchor(0, 0), anchor(1000, 0)}, 0,
         {{0, 0, B, 4}, {0, 0, half, 5}, {1000, 0, half, 5}, {1000, 0, B, 4}}, 0.5},
        {"almost straight quadratic, then a corner: sampled like the line it nearly is",
         {anchor(0, 0), handle(5000, 0.000001), anchor(10000, 0), anchor(10000, 1000)}, 0,
         concat({{{0, 0, B, 4}, {0, 0, R, 5}}, interior(0, 10000, 6, R),
                 {{10000, 0, R, 14}, {10000, 1000, R, 5}, {10000, 1000, B, 4}}})},
        {"cubic whose last handle lies on its end anchor makes a 90-degree corner",
         {anchor(0, 0), handle(300, 0), handle(1000, 0), anchor(1000, 0), anchor(1000, 1000)}, 0,
         {{0, 0, B, 4}, {0, 0, R, 5}, {1000, 0, R, 14}, {1000, 1000, R, 5}, {1000, 1000, B, 4}}},
    };
}

class SamplerTable : public ::testing::TestWithParam<Case> {};

TEST_P(SamplerTable, ExactPointList)
{
    const Case& c = GetParam();
    RenderSettings s;
    s.intensity = c.intensity;
    OutputPartList parts;
    PathSampler::sample(c.nodes.data(), c.nodes.size(), c.flags, nullptr, s, parts);
    // A path that renders nothing must add no part at all, not an empty one.
    if (c.expected.empty()) {
        EXPECT_TRUE(parts.empty());
        return;
    }
    // Each path yields a single part, with its corners and colour changes inside; the check also
    // guards the access to the first element.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(runs(parts[0]), c.expected);
}

// The rows are built once by cases() and each becomes a test of its own, so a failing row does not
// hide the others.
INSTANTIATE_TEST_SUITE_P(Paths, SamplerTable, ::testing::ValuesIn(cases()));

TEST(Sampler, LineOfThousandHasEighteenPointsWithNodeFlags)
{
    std::vector<PathNode> n = {anchor(0, 0), anchor(1000, 0)};
    // Only the first node has a flag, so the ends of the list can be told apart: point 0 takes it
    // from the first node, point 17 takes 0 from the second. The table cannot show this, as runs()
    // drops the flags.
    n[0].flags = PathNode::CurveStart;
    RenderSettings s;
    OutputPartList parts;
    PathSampler::sample(n.data(), n.size(), 0, nullptr, s, parts);
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0].size(), 18u);
    EXPECT_EQ(parts[0][0].flags, PathNode::CurveStart);
    EXPECT_EQ(parts[0][17].flags, 0);
}

TEST(Sampler, EmptyPathAppendsNothing)
{
    RenderSettings s;
    OutputPartList parts;
    // With a count of zero the node pointer may be null.
    PathSampler::sample(nullptr, 0, 0, nullptr, s, parts);
    EXPECT_TRUE(parts.empty());
}

TEST(Sampler, InteriorSamplesOfCurveAreEvenlySpacedByArcLength)
{
    // A quarter circle as a cubic: one smooth run sampled at equal arc steps.
    const double r = 10000, k = 0.551784 * r;
    // Runs from angle 0 at (r, 0) counterclockwise to 90 degrees at (0, r), so the angle of a
    // sample measures the arc covered so far.
    std::vector<PathNode> n = {anchor(r, 0), handle(r, k), handle(k, r), anchor(0, r)};
    RenderSettings s;
    OutputPartList parts;
    PathSampler::sample(n.data(), n.size(), 0, nullptr, s, parts);
    ASSERT_EQ(parts.size(), 1u);
    const OutputPointList& p = parts[0];
    // 9 dwell points at the start, then the interior samples up to the end dwell.
    std::vector<double> angles;
    // Skips the 4 blank and 5 lit points at both ends, leaving the interior samples.
    for (size_t i = 9; i < p.size() - 9; ++i)
        angles.push_back(std::atan2(p[i].y, p[i].x));
    ASSERT_EQ(angles.size(), 10u);  // ceil(15708 / 1500) - 1
    // Ten samples divide the quarter circle into 11 steps of about 8.18 degrees. The tolerance of
    // 0.002 radians is about 20 units at this radius.
    const double step = (3.14159265358979 / 2) / 11;
    for (size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], step * (i + 1), 2e-3) << i;
}

TEST(Sampler, GradientAlphaZeroKeepsAndOpaqueReplacesNodeColour)
{
    std::vector<PathNode> n = {anchor(0, 0), anchor(1000, 0)};
    RenderSettings s;
    GradientFill clear;
    // Both stops have the same colour, so the result does not depend on where along the gradient a
    // point falls.
    clear.setLine(Vector(), Vector(), {{0.0, 0x00123456u}, {1.0, 0x00123456u}}, 1, 1);
    GradientFill opaque;
    opaque.setLine(Vector(), Vector(), {{0.0, G}, {1.0, G}}, 1, 1);
    OutputPartList parts;
    PathSampler::sample(n.data(), n.size(), 0, &clear, s, parts);
    // Appends to the same list, so the second path is found at index 1 and the first must still be
    // intact. In both parts the blank points stay blank, whatever the gradient.
    PathSampler::sample(n.data(), n.size(), 0, &opaque, s, parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(runs(parts[0]), (std::vector<PointRun>{{0, 0, B, 4}, {0, 0, R, 5}, {1000, 0, R, 5}, {1000, 0, B, 4}}));
    EXPECT_EQ(runs(parts[1]), (std::vector<PointRun>{{0, 0, B, 4}, {0, 0, G, 5}, {1000, 0, G, 5}, {1000, 0, B, 4}}));
}

TEST(Sampler, CountsFromDataAreBoundedByOneSecondOfPoints)
{
    struct Bound { const char* name; std::vector<PathNode> nodes; int32_t flags; uint32_t rate; };
    // An accent of 3e38 is close to the largest float and far beyond any integer count, and the
    // squared length of the long line overflows a double. The limit therefore has to hold before
    // such a number becomes a point count.
    const Bound bounds[] = {
        {"huge accent repeat", {node(0, 0, R, R, 3e38f)}, kPointsOnly, 30000},
        {"huge accent dwell", {node(0, 0, R, R, 3e38f)}, 0, 30000},
        {"very long line", {anchor(-1e300, 0), anchor(1e300, 0)}, 0, 30000},
        {"rate zero counts as one", {anchor(0, 0), anchor(1e6, 0)}, 0, 0},
    };
    for (const Bound& b : bounds) {
        RenderSettings s;
        s.pointsPerSecond = b.rate;
        OutputPartList parts;
        PathSampler::sample(b.nodes.data(), b.nodes.size(), b.flags, nullptr, s, parts);
        ASSERT_EQ(parts.size(), 1u) << b.name;
        // A rate of 0 is treated as 1, so that path must come out as exactly one point, given the
        // lower bound below.
        EXPECT_LE(parts[0].size(), std::max<uint32_t>(b.rate, 1)) << b.name;
        EXPECT_GE(parts[0].size(), 1u) << b.name;
    }
}

}  // namespace
