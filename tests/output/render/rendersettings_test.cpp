/*
 * Covers the steps that turn sampled parts into a finished frame: the default settings, the dwell
 * at corners, the blank moves between parts, the joining of parts and the padding of short frames.
 * sampleFrame and finishFrame share a BeamState that remembers where the beam stopped, so blank
 * moves and padding start from its last point. Point counts are bounded by the settings' points
 * per second. The final test checks what a RenderContext copies by value and what it shares.
 */
#include "engine/output/render/beamstate.h"
#include "engine/output/render/rendersettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KX;

namespace {

// Opaque white by default, in contrast to a default OutputPoint, which is black; a point left
// blank by mistake therefore stands out.
OutputPoint at(double x, double y, uint32_t colour = 0xffffffffu, int32_t flags = 0, double z = 0)
{
    OutputPoint p;
    p.x = x;
    p.y = y;
    p.z = z;
    p.colour = colour;
    p.flags = flags;
    return p;
}

TEST(RenderSettings, DefaultsAndDefaultPoint)
{
    RenderSettings s;
    EXPECT_EQ(s.projector, nullptr);
    EXPECT_EQ(s.pointsPerSecond, 30000u);
    // Together with one point for each end, these 16 make up the 18 points of a short line.
    EXPECT_EQ(s.preBlankPoints + s.startDwellPoints + s.endDwellPoints + s.postBlankPoints, 16u);
    EXPECT_EQ(s.maxLitStep, 1500u);
    EXPECT_EQ(s.blankStep, 1500u);
    EXPECT_EQ(s.minFramePoints, 100u);
    EXPECT_FALSE(s.singleSource);
    EXPECT_TRUE(s.returnToCenter);
    EXPECT_FALSE(s.linearBlankMoves);
    EXPECT_EQ(s.closedPathRunIn, 4500.0);
    EXPECT_EQ(s.closedPathMinFraction, 0.0);
    EXPECT_EQ(s.intensity, 1.0);
    EXPECT_EQ(s.accentFactor, 1.0);
    const OutputPoint p;
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.colour, 0xff000000u);
    EXPECT_EQ(p.flags, 0);
}

TEST(RenderSettings, CornerDwellPoints)
{
    // The angle is the turn in radians. The count grows from 3 for going straight on to 6 at a
    // right angle and stays there up to a full reversal; 45 degrees gives 4. NaN is treated like
    // no turn.
    const struct { double angle; unsigned count; } cases[] = {
        {M_PI / 2, 6}, {M_PI, 6}, {3.0, 6}, {M_PI / 4, 4}, {0.01, 3}, {0.0, 3}, {NAN, 3},
    };
    RenderSettings s;
    for (const auto& c : cases)
        EXPECT_EQ(cornerDwellPoints(s, c.angle), c.count) << c.angle;
}

TEST(BlankMove, CountsAndEasedFractions)
{
    // The number of points is the distance in x and y divided by the step of 1500, rounded down:
    // 1499 gives none, 6000 gives 4. They start on the beam and stop short of the target. With t =
    // 0, 0.25, 0.5, 0.75, the eased positions are t - sin(2πt) / 2π, so 0.25 becomes 0.25 -
    // 0.15915 = 0.09085.
    const struct {
        const char* name;
        OutputPoint to;
        bool linear;
        std::vector<double> fractions;  // of the way, along x
    } cases[] = {
        {"to itself", at(0, 0), false, {}},
        {"1499 units", at(1499, 0), false, {}},
        {"pure z difference", at(0, 0, 0xffffffffu, 0, 5000), false, {}},
        {"1500 units: one point on the start", at(1500, 0), false, {0.0}},
        {"6000 units eased", at(6000, 0), false, {0.0, 0.0908450569081046, 0.5, 0.9091549430918954}},
        {"6000 units linear", at(6000, 0), true, {0.0, 0.25, 0.5, 0.75}},
    };
    for (const auto& c : cases) {
        RenderSettings s;
        s.linearBlankMoves = c.linear;
        BeamState beam;
        // The flags of the beam's last point are carried into each blank point, while its green is
        // replaced by black.
        beam.last = at(0, 0, 0xff00ff00u, 5);
        OutputPointList out;
        appendBlankMove(s, beam, out, c.to);
        ASSERT_EQ(out.size(), c.fractions.size()) << c.name;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, c.to.x * c.fractions[i], 1e-6) << c.name << " " << i;
            EXPECT_EQ(out[i].colour, 0xff000000u) << c.name;
            EXPECT_EQ(out[i].flags, 5) << c.name;
        }
        // The move does not advance the beam itself.
        EXPECT_EQ(beam.last.x, 0.0);
    }
}

TEST(BlankMove, HugeOrBrokenDistancesStayBounded)
{
    RenderSettings s;
    // A step of zero must not end in a division by zero, nor an infinite or NaN distance in an
    // endless list; the bound is the default rate of 30000.
    s.blankStep = 0;
    BeamState beam;
    const OutputPoint targets[] = {at(1e300, 0), at(NAN, 0), at(INFINITY, 0)};
    for (const OutputPoint& t : targets) {
        OutputPointList out;
        appendBlankMove(s, beam, out, t);
        EXPECT_LE(out.size(), 30000u);
    }
}

TEST(SampleFrame, JoinsPartsWithBlankMovesAndSetsBeam)
{
    RenderSettings s;
    s.linearBlankMoves = true;
    BeamState beam;
    beam.second = at(7, 7);
    OutputPartList parts(3);
    parts[0] = {at(0, 0), at(10, 0)};
    // parts[1] empty: skipped, but the next part still gets its blank move
    parts[2] = {at(3010, 0), at(3020, 0, 0xff123456u, 9)};
    OutputPointList out;
    sampleFrame(s, beam, out, parts);
    EXPECT_TRUE(parts.empty());
    // Two points of the first part, two blank ones for the 3000 units from 10 to 3010, and two of
    // the last part. The first part starts where the beam already is and needs no move.
    ASSERT_EQ(out.size(), 2u + 2u + 2u);
    EXPECT_EQ(out[1].x, 10.0);
    EXPECT_EQ(out[2].x, 10.0);
    EXPECT_EQ(out[2].colour, 0xff000000u);
    EXPECT_EQ(out[3].x, 1510.0);
    EXPECT_EQ(out[4].x, 3010.0);
    EXPECT_EQ(beam.last.colour, 0xff123456u);
    // The second beam position is reset, whereas the last one follows the final point with its
    // colour.
    EXPECT_EQ(beam.second.x, 0.0);
}

TEST(SampleFrame, NeverPassesTheBudget)
{
    RenderSettings s;
    s.pointsPerSecond = 100;
    BeamState beam;
    // 180 points at one position, so no blank moves mix into the count; the list is cut at the
    // rate of 100.
    OutputPartList parts(3, OutputPointList(60, at(0, 0)));
    OutputPointList out;
    sampleFrame(s, beam, out, parts);
    EXPECT_EQ(out.size(), 100u);
}

TEST(FinishFrame, PadsToMinimumWithBlankPointsAtBeam)
{
    RenderSettings s;
    BeamState beam;
    beam.last = at(100, -200, 0xffffffffu, 3, 50);
    beam.second = at(1, 2);
    OutputPointList out;
    finishFrame(s, beam, out);
    ASSERT_EQ(out.size(), 100u);
    for (const OutputPoint& p : out) {
        EXPECT_EQ(p.x, 100.0);
        EXPECT_EQ(p.y, -200.0);
        // Padding takes only x and y from the beam; z, colour and flags are those of a blank
        // default point.
        EXPECT_EQ(p.z, 0.0);
        EXPECT_EQ(p.colour, 0xff000000u);
        EXPECT_EQ(p.flags, 0);
    }
    EXPECT_EQ(beam.second.x, 0.0);
    EXPECT_EQ(beam.second.y, 0.0);

    OutputPointList full(120, at(5, 5));
    // Set again because the first call cleared it. A frame that is already long enough gets no
    // padding and leaves this position alone.
    beam.second = at(1, 2);
    finishFrame(s, beam, full);
    EXPECT_EQ(full.size(), 120u);
    EXPECT_EQ(beam.second.x, 1.0);
}

}  // namespace

#include "engine/output/render/rendercontext.h"

namespace {

TEST(RenderContext, DefaultsAndCopySemantics)
{
    KX::RenderContext c;
    EXPECT_EQ(c.busIndexX, 0);
    EXPECT_EQ(c.bus, nullptr);
    EXPECT_EQ(c.outputFrame, nullptr);
    EXPECT_EQ(c.variables, nullptr);
    EXPECT_EQ(c.beam.last.colour, 0xff000000u);
    c.beam.last = at(5, 6);
    c.variables = reinterpret_cast<KX::NamedValueList*>(&c);  // any address: copied as a pointer
    KX::RenderContext copy = c;
    // The beam state is held by value, so changing the copy must not reach the original.
    copy.beam.last.x = 99;
    EXPECT_EQ(c.beam.last.x, 5.0);
    EXPECT_EQ(copy.variables, c.variables);
    // A list of 30000 points lasts one second at the default rate.
    KX::RenderSettings s;
    // Integer division: 29999 points would give 0.
    EXPECT_EQ(KX::OutputPointList(30000).size() / s.pointsPerSecond, 1u);
}

}  // namespace
