/*
 * Checks how clipPathByMask and clipPathByArea cut a path at the outline of a mask or area. The
 * first tests cut squares and lines with simple shapes and compare the pieces' coordinates and
 * colours exactly. Others feed in edges that touch or coincide with the outline, where the checks
 * are that clipping finishes and adds no length. The last test writes many shape and mask
 * combinations with their pieces to a text file, has a Python script compare them with shapely,
 * and reads its figures back in the same order.
 */
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/pathboolean.h"
#include "engine/geometry/frames/vectorobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace KX;

namespace {

struct P
{
    double x, y;
};

// Gives every node the same in and out colour, so any other colour in a result was put there by
// clipping.
std::unique_ptr<Path> makePath(const std::vector<P>& points, bool closed, uint32_t colour = 0xff00ff00u)
{
    auto path = std::make_unique<Path>();
    for (const P& p : points) {
        PathNode n;
        n.x = p.x;
        n.y = p.y;
        n.colourIn = n.colourOut = colour;
        path->appendNode(n);
    }
    if (closed)
        path->setFlags(Path::Closed);
    return path;
}

// Rings are always closed here, since open contours do not clip. The default opaque black makes a
// mask that removes; another colour, such as red, recolours the covered stretch instead.
std::unique_ptr<VectorObject> makeMask(const std::vector<std::vector<P>>& rings, int masking, bool invert,
                                       uint32_t colour = 0xff000000u)
{
    auto mask = std::make_unique<VectorObject>();
    for (const auto& ring : rings)
        mask->appendPath(makePath(ring, true));
    mask->setMasking(masking);
    mask->setInverted(invert);
    mask->setColor(colour);
    return mask;
}

// Drops colours and flags, so a handle would look like an ordinary point; it is used on straight
// paths only.
std::vector<P> positions(const Path& path)
{
    std::vector<P> out;
    for (const PathNode& n : path.nodes())
        out.push_back(P{n.x, n.y});
    return out;
}

// The stream's default six significant digits absorb rounding noise: 24.9999999 prints as 25. That
// allows exact string comparison of computed crossings.
std::string text(const std::vector<P>& points)
{
    std::ostringstream s;
    for (size_t i = 0; i < points.size(); ++i)
        s << (i ? " " : "") << "(" << points[i].x << "," << points[i].y << ")";
    return s.str();
}

const std::vector<P> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// Covers x from 25 to 75 and overshoots the square by 50 at both ends, so its outline meets the
// square only on the sides y = 0 and y = 100, at x = 25 and x = 75.
const std::vector<P> band = {{25, -50}, {75, -50}, {75, 150}, {25, 150}};

}  // namespace

// --- The square and the band ------------------------------------------------------------------

TEST(PathBoolean, RemovalMaskLeavesTheStretchesOutsideTheBand)
{
    auto path = makePath(square, true);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, false);
    auto pieces = clipPathByMask(*path, *mask);
    ASSERT_EQ(pieces.size(), 2u);
    // The path starts in the middle of a kept stretch. The run up to the closing point and the run
    // from (0,0) are joined into one piece, which comes first.
    EXPECT_EQ(text(positions(*pieces[0])), "(25,100) (0,100) (0,0) (25,0)");
    EXPECT_EQ(text(positions(*pieces[1])), "(75,0) (100,0) (100,100) (75,100)");
    for (const auto& p : pieces) {
        // Even though the source was closed, a piece cut out of it is open, and the nodes made at
        // the cuts carry the line's own colour.
        EXPECT_FALSE(p->isClosed());
        for (const PathNode& n : p->nodes()) {
            EXPECT_EQ(n.colourIn, 0xff00ff00u);
            EXPECT_EQ(n.colourOut, 0xff00ff00u);
        }
    }
}

TEST(PathBoolean, InvertedMaskLeavesTheStretchesInsideTheBand)
{
    auto path = makePath(square, true);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, true);
    auto pieces = clipPathByMask(*path, *mask);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(text(positions(*pieces[0])), "(25,0) (75,0)");
    // Pieces keep the direction of the path, and the square's third side runs from x = 100 down to
    // 0.
    EXPECT_EQ(text(positions(*pieces[1])), "(75,100) (25,100)");
}

TEST(PathBoolean, ColouredMaskGivesOneClosedPathWithRedStretches)
{
    auto path = makePath(square, true);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, false, 0xffff0000u);
    auto pieces = clipPathByMask(*path, *mask);
    // Recolouring takes nothing away, so the loop stays in one closed piece: four corners plus
    // four crossings make eight nodes.
    ASSERT_EQ(pieces.size(), 1u);
    const Path& p = *pieces[0];
    EXPECT_TRUE(p.isClosed());
    EXPECT_EQ(text(positions(p)), "(0,0) (25,0) (75,0) (100,0) (100,100) (75,100) (25,100) (0,100)");
    const PathNodeList& n = p.nodes();
    // Stretch (25,0) -> (75,0) and stretch (75,100) -> (25,100) run red.
    EXPECT_EQ(n[1].colourIn, 0xff00ff00u);
    // A stretch takes its colour from the out slot of its first node and the in slot of its last.
    // At a crossing the two slots of one node therefore differ: green arriving, red leaving.
    EXPECT_EQ(n[1].colourOut, 0xffff0000u);
    EXPECT_EQ(n[2].colourIn, 0xffff0000u);
    EXPECT_EQ(n[2].colourOut, 0xff00ff00u);
    EXPECT_EQ(n[5].colourOut, 0xffff0000u);
    EXPECT_EQ(n[6].colourIn, 0xffff0000u);
    EXPECT_EQ(n[6].colourOut, 0xff00ff00u);
    EXPECT_EQ(n[0].colourIn, 0xff00ff00u);
    EXPECT_EQ(n[0].colourOut, 0xff00ff00u);
}

TEST(PathBoolean, HalfTransparentMaskCompositesOverTheLine)
{
    auto path = makePath({{0, 50}, {100, 50}}, false, 0xff0000ffu);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, false, 0x80ff0000u);
    auto pieces = clipPathByMask(*path, *mask);
    ASSERT_EQ(pieces.size(), 1u);
    const PathNodeList& n = pieces[0]->nodes();
    ASSERT_EQ(n.size(), 4u);
    // k = 255 * 127 / 255 = 127; alpha 128 + 127; red (255*128)/255, blue (255*127)/255.
    const uint32_t expected = (255u << 24) | ((255u * 128 / 255) << 16) | (255u * 127 / 255);
    // Node 1 and node 2 are the crossings at x = 25 and x = 75, and the blended colour belongs to
    // the stretch between them.
    EXPECT_EQ(n[1].colourOut, expected);
    EXPECT_EQ(n[2].colourIn, expected);
}

TEST(PathBoolean, GradientMaskFinishesEveryRun)
{
    auto path = makePath({{0, 50}, {100, 50}}, false);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, false, 0xffff0000u);
    // Even a default-constructed gradient stops the runs from being merged. The same red mask
    // without it would give one path of four nodes; with it there are three pieces that share
    // their cut points.
    mask->setGradientFill(GradientFill());
    auto pieces = clipPathByMask(*path, *mask);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(text(positions(*pieces[0])), "(0,50) (25,50)");
    EXPECT_EQ(text(positions(*pieces[1])), "(25,50) (75,50)");
    EXPECT_EQ(text(positions(*pieces[2])), "(75,50) (100,50)");
}

// --- Special positions --------------------------------------------------------------------------

TEST(PathBoolean, BoundaryThroughANodeCutsOnce)
{
    // The band's left edge x = 25 passes through the path's node (25, 50), crossing it there.
    auto path = makePath({{0, 40}, {25, 50}, {50, 60}}, false);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, false);
    auto pieces = clipPathByMask(*path, *mask);
    // The cut falls on an existing node, so it must give neither a zero-length piece nor a doubled
    // node.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(text(positions(*pieces[0])), "(0,40) (25,50)");
    auto inverted = makeMask({band}, VectorObject::NonZeroMask, true);
    pieces = clipPathByMask(*path, *inverted);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(text(positions(*pieces[0])), "(25,50) (50,60)");
}

TEST(PathBoolean, NestedContoursFollowTheWindingRule)
{
    // The line y = 0 meets the outer ring at x = -100 and 100 and the inner one at -50 and 50.
    // Both rings turn the same way, so the winding number is 1 between them and 2 in the centre.
    const std::vector<P> outer = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
    const std::vector<P> inner = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    auto path = makePath({{-150, 0}, {150, 0}}, false);
    auto nonZero = makeMask({outer, inner}, VectorObject::NonZeroMask, false);
    auto pieces = clipPathByMask(*path, *nonZero);
    // Winding 1 and 2 are both inside under the non-zero rule, so the crossings at -50 and 50 must
    // not cut.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(text(positions(*pieces[0])), "(-150,0) (-100,0)");
    EXPECT_EQ(text(positions(*pieces[1])), "(100,0) (150,0)");
    auto evenOdd = makeMask({outer, inner}, VectorObject::EvenOddMask, false);
    pieces = clipPathByMask(*path, *evenOdd);
    ASSERT_EQ(pieces.size(), 3u);
    // Winding 2 is even and so outside, which lets the centre stretch survive as the middle piece.
    EXPECT_EQ(text(positions(*pieces[1])), "(-50,0) (50,0)");
}

TEST(PathBoolean, WholeCases)
{
    // Neither this path nor the far one crosses the band's outline, so each is kept, dropped or
    // recoloured as a whole.
    auto inside = makePath({{40, 10}, {60, 10}, {60, 20}}, false);
    auto far = makePath({{1000, 1000}, {1100, 1000}}, false);
    auto removal = makeMask({band}, VectorObject::NonZeroMask, false);
    auto inverted = makeMask({band}, VectorObject::NonZeroMask, true);
    auto red = makeMask({band}, VectorObject::NonZeroMask, false, 0xffff0000u);
    auto invertedRed = makeMask({band}, VectorObject::NonZeroMask, true, 0xffff0000u);

    EXPECT_TRUE(clipPathByMask(*inside, *removal).empty());
    ASSERT_EQ(clipPathByMask(*inside, *inverted).size(), 1u);
    auto recoloured = clipPathByMask(*inside, *red);
    ASSERT_EQ(recoloured.size(), 1u);
    EXPECT_EQ(recoloured[0]->node(1).colourIn, 0xffff0000u);

    ASSERT_EQ(clipPathByMask(*far, *removal).size(), 1u);
    EXPECT_TRUE(clipPathByMask(*far, *inverted).empty());
    // Inversion makes everything outside the band count as covered, so a path far away turns red.
    auto farRed = clipPathByMask(*far, *invertedRed);
    ASSERT_EQ(farRed.size(), 1u);
    EXPECT_EQ(farRed[0]->node(0).colourOut, 0xffff0000u);

    Path empty;
    // A path without nodes gives no pieces at all, rather than one empty piece.
    EXPECT_TRUE(clipPathByMask(empty, *removal).empty());
}

TEST(PathBoolean, OpenAndTinyContoursTakeNoPart)
{
    auto path = makePath({{0, 50}, {100, 50}}, false);
    VectorObject openMask;
    // The same points as the band, but left open, enclose nothing, so the line comes through
    // whole.
    openMask.appendPath(makePath(band, false));
    openMask.setMasking(VectorObject::NonZeroMask);
    auto pieces = clipPathByMask(*path, openMask);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(text(positions(*pieces[0])), "(0,50) (100,50)");

    // This ring is 0.05 wide and 0.08 high and straddles y = 50. If it took part, it would cut the
    // line between x = 50 and x = 50.05; two nodes show that it did not.
    auto tiny = makeMask({{{50, 49.96}, {50.05, 49.96}, {50.05, 50.04}, {50, 50.04}}}, VectorObject::NonZeroMask, false);
    pieces = clipPathByMask(*path, *tiny);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->nodeCount(), 2u);
}

// Edges that run along the mask's boundary, touch it at a corner or coincide with it end.
TEST(PathBoolean, TouchingAndCoincidentEdgesTerminate)
{
    struct Case
    {
        const char* what;
        std::vector<P> path;
        bool closed;
    };
    const Case cases[] = {
        {"along the left edge", {{25, -100}, {25, 200}}, false},
        {"along the bottom edge", {{0, -50}, {100, -50}}, false},
        {"the band itself", band, true},
        {"touching a corner", {{0, -75}, {50, -25}}, false},
        {"through two corners", {{25, -50}, {75, 150}}, false},
        {"square sharing an edge", {{25, 0}, {125, 0}, {125, 100}, {25, 100}}, true},
    };
    for (bool invert : {false, true}) {
        // These numbers go straight to setMasking as the rule; 1 is non-zero and 2 is even-odd.
        for (int rule : {1, 2}) {
            auto mask = makeMask({band}, rule, invert);
            for (const Case& c : cases) {
                auto path = makePath(c.path, c.closed);
                auto pieces = clipPathByMask(*path, *mask);
                double length = 0.0;
                for (const auto& p : pieces)
                    length += p->length2D();
                // Whether an edge lying on the boundary counts as inside is left open here. A
                // removing mask can only shorten the path, so a greater total would mean that some
                // stretch was returned twice.
                EXPECT_LE(length, path->length2D() + 1e-6) << c.what;
            }
        }
    }
}

// Curved contours: the mask's own circle as the path (every segment coincident), a tangent line
// and a concentric circle half-way rotated.
TEST(PathBoolean, CoincidentCurvesTerminate)
{
    auto circle = [](double r, double phase) {
        const int n = 8;
        // The usual handle length for a cubic arc of angle t is 4/3 * tan(t / 4) times the radius.
        // Eight arcs of 45 degrees give k of about 0.265, or 26.5 units at radius 100.
        const double k = 4.0 / 3.0 * std::tan(M_PI / (2.0 * n));
        auto p = std::make_unique<Path>();
        for (int i = 0; i < n; ++i) {
            const double a = phase + 2.0 * M_PI * i / n, b = phase + 2.0 * M_PI * (i + 1) / n;
            PathNode anchor, h1, h2;
            anchor.x = r * std::cos(a);
            anchor.y = r * std::sin(a);
            // The first handle steps forward from a along the tangent (-sin a, cos a), and the
            // second steps back from b along the tangent there.
            h1.x = r * (std::cos(a) - k * std::sin(a));
            h1.y = r * (std::sin(a) + k * std::cos(a));
            h2.x = r * (std::cos(b) + k * std::sin(b));
            h2.y = r * (std::sin(b) - k * std::cos(b));
            h1.flags = h2.flags = PathNode::Handle;
            // Only the arc's start anchor is added, since the next arc supplies its end. The last
            // two handles lead back to node 0, which holds only because the path is closed.
            p->appendNode(anchor);
            p->appendNode(h1);
            p->appendNode(h2);
        }
        p->setFlags(Path::Closed);
        return p;
    };
    for (bool invert : {false, true}) {
        VectorObject mask;
        mask.appendPath(circle(100.0, 0.0));
        mask.setMasking(VectorObject::NonZeroMask);
        mask.setInverted(invert);
        mask.setColor(0xffff0000u);
        auto same = circle(100.0, 0.0);
        // Half an arc of rotation puts these anchors at the middle of the mask's arcs, so the two
        // outlines nearly coincide without sharing nodes.
        auto rotated = circle(100.0, M_PI / 8);
        // Touches the circle at its topmost point, (0, 100), which is also one of its anchors.
        auto tangent = makePath({{-200, 100}, {200, 100}}, false);
        for (const Path* p : {same.get(), rotated.get(), tangent.get()}) {
            auto pieces = clipPathByMask(*p, mask);
            double length = 0.0;
            for (const auto& piece : pieces)
                length += piece->length2D();
            EXPECT_LE(length, p->length2D() * 1.000001);
        }
    }
}

TEST(PathBoolean, AreaClipKeepsOutsideOrInside)
{
    auto path = makePath(square, true);
    auto area = makePath(band, true);
    // The last argument chooses the side: false keeps what lies outside the area, true what lies
    // inside. The pieces match those of the removing and the inverted mask made from the same
    // band.
    auto outside = clipPathByArea(*path, *area, true, false);
    ASSERT_EQ(outside.size(), 2u);
    EXPECT_EQ(text(positions(*outside[1])), "(75,0) (100,0) (100,100) (75,100)");
    auto inside = clipPathByArea(*path, *area, true, true);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(text(positions(*inside[0])), "(25,0) (75,0)");
}

TEST(PathBoolean, InputsAreNotChanged)
{
    auto path = makePath(square, true);
    auto mask = makeMask({band}, VectorObject::NonZeroMask, false, 0xffff0000u);
    // Uses a recolouring mask, so the colour check below also shows that the red went into the
    // result and not into the source.
    clipPathByMask(*path, *mask);
    EXPECT_EQ(text(positions(*path)), "(0,0) (100,0) (100,100) (0,100)");
    EXPECT_TRUE(path->isClosed());
    EXPECT_EQ(path->node(0).colourOut, 0xff00ff00u);
    EXPECT_EQ(mask->childCount(), 1u);
}

// --- Against an independent polygon library -----------------------------------------------------

namespace {

// Python with shapely, from the Debian packages (python3-shapely); the test says so when missing.
const char* const python = "/usr/bin/python3";

bool haveShapely()
{
    std::string command = std::string(python) + " -c 'import shapely.geometry' >/dev/null 2>&1";
    // The status is zero only if the interpreter starts and the import succeeds, so a missing
    // Python and a missing package both lead to a skip.
    return std::system(command.c_str()) == 0;
}

// Spaces n points evenly round a circle and leaves out the repeat of the first. The sign of the
// angle step sets the winding direction, which matters when rings are nested under the non-zero
// rule.
std::vector<P> regular(double cx, double cy, double r, int n, double phase, bool clockwise = false)
{
    std::vector<P> out;
    for (int i = 0; i < n; ++i) {
        const double a = phase + (clockwise ? -1 : 1) * 2.0 * M_PI * i / n;
        out.push_back(P{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

std::vector<P> star(double cx, double cy, double r, double phase)
{
    // The pentagram: its centre winds twice (non-zero: inside; even-odd: outside).
    std::vector<P> out;
    // Stepping two fifths of a turn visits the corners in the order 0, 2, 4, 1, 3, which makes the
    // edges cross each other.
    for (int i = 0; i < 5; ++i) {
        const double a = phase + 2.0 * M_PI * (2 * i) / 5;
        out.push_back(P{cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

std::vector<P> reversed(std::vector<P> v)
{
    return std::vector<P>(v.rbegin(), v.rend());
}

struct Shape
{
    const char* name;
    // Holds no repeated end point, even for a closed shape; the repeat is added when the case is
    // written out.
    std::vector<P> points;
    bool closed;
};

struct MaskShape
{
    const char* name;
    std::vector<std::vector<P>> rings;
};

void writeRing(std::ostream& out, const std::vector<P>& ring)
{
    // Seventeen significant digits let a double survive the trip through text, so the script works
    // on the same coordinates as the clipper.
    out.precision(17);
    for (size_t i = 0; i < ring.size(); ++i)
        out << (i ? " " : "") << ring[i].x << "," << ring[i].y;
    out << "\n";
}

}  // namespace

TEST(PathBoolean, StraightMasksMatchShapely)
{
    if (!haveShapely())
        GTEST_SKIP() << "python3-shapely is not installed (scripts/install-deps.sh installs it)";

    const std::vector<Shape> subjects = {
        {"square", {{-80.3, -70.1}, {90.7, -60.2}, {85.1, 95.3}, {-75.9, 88.8}}, true},
        {"zigzag", {{-150.5, -20.25}, {-90.1, 60.3}, {-30.7, -55.9}, {20.3, 70.1}, {70.9, -65.3}, {140.2, 30.7}}, false},
        {"triangle", {{-120.1, -110.3}, {130.7, -90.9}, {10.3, 140.1}}, true},
        {"heptagon", regular(3.3, -4.1, 95.7, 7, 0.3), true},
        {"spiral arm", {{0.3, 0.7}, {40.1, 10.9}, {30.2, 60.7}, {-50.3, 50.1}, {-70.9, -40.3}, {60.1, -80.7}, {120.3, 20.2}}, false},
        {"inner line", {{-10.1, -5.3}, {12.7, 8.1}}, false},
    };
    const std::vector<MaskShape> masks = {
        {"rectangle", {{{-40.5, -120.5}, {35.5, -120.5}, {35.5, 130.5}, {-40.5, 130.5}}}},
        {"overlapping rectangles",
         {{{-100.5, -30.5}, {20.5, -30.5}, {20.5, 40.5}, {-100.5, 40.5}},
          {{-20.5, -80.5}, {60.5, -80.5}, {60.5, 10.5}, {-20.5, 10.5}}}},
        {"nested same direction", {regular(0, 0, 110.5, 4, 0.1), regular(0, 0, 45.5, 4, 0.2)}},
        {"nested opposite direction", {regular(0, 0, 110.5, 4, 0.1), regular(0, 0, 45.5, 4, 0.2, true)}},
        {"circle", {regular(10.5, -5.5, 70.5, 16, 0.05)}},
        {"pentagram", {star(0.5, 0.5, 100.5, 0.17)}},
        {"two circles apart", {regular(-60.5, 0.5, 40.5, 16, 0.0), reversed(regular(60.5, 0.5, 40.5, 16, 0.0))}},
    };

    const std::string input = ::testing::TempDir() + "/pathclip_cases.txt";
    const std::string output = ::testing::TempDir() + "/pathclip_results.txt";
    struct Run
    {
        std::string label;
    };
    // Labels are stored in the order the cases are written, and result lines are matched to them
    // by position alone, so each case must add exactly one entry.
    std::vector<Run> runs;
    {
        // The stream lives in its own block so that it is flushed and closed before the script
        // opens the file.
        std::ofstream out(input);
        for (const Shape& s : subjects) {
            auto path = makePath(s.points, s.closed);
            for (const MaskShape& m : masks) {
                // Six subjects, seven masks, two rules and both inversions make 168 cases.
                for (int rule : {1, 2}) {
                    for (bool invert : {false, true}) {
                        auto mask = makeMask(m.rings, rule, invert);
                        auto pieces = clipPathByMask(*path, *mask);
                        runs.push_back(Run{std::string(s.name) + " / " + m.name + (rule == 1 ? " / non-zero" : " / even-odd") +
                                           (invert ? " / inverted" : "")});
                        out << "case " << rule << " " << (invert ? 1 : 0) << "\n";
                        std::vector<P> subject = s.points;
                        // The file holds plain point lists, so a closed subject repeats its first
                        // point to include the closing side. Pieces that stay closed get the same
                        // treatment below; mask rings are written without it.
                        if (s.closed)
                            subject.push_back(s.points.front());
                        out << "subject\n";
                        writeRing(out, subject);
                        for (const auto& ring : m.rings) {
                            out << "ring\n";
                            writeRing(out, ring);
                        }
                        for (const auto& piece : pieces) {
                            std::vector<P> pts = positions(*piece);
                            if (piece->isClosed())
                                pts.push_back(pts.front());
                            out << "piece\n";
                            writeRing(out, pts);
                        }
                        out << "end\n";
                    }
                }
            }
        }
    }
    const std::string script = std::string(KX_TEST_DATA_DIR) + "/geometry/clip/clip_oracle.py";
    const std::string command = std::string(python) + " '" + script + "' '" + input + "' '" + output + "'";
    // A failed script leaves no dependable results, so the test stops here. The quotes in the
    // command keep paths with spaces in one argument.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(output);
    std::string line;
    size_t i = 0;
    while (std::getline(in, line)) {
        // Guards the label lookups below against more result lines than cases.
        ASSERT_LT(i, runs.size());
        double ours = 0, theirs = 0, distance = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf", &ours, &theirs, &distance), 3) << line;
        // The first two figures on a line must agree and the third must stay near zero; the label
        // tells which combination differs.
        EXPECT_NEAR(ours, theirs, 1e-6) << runs[i].label;
        EXPECT_LT(distance, 1e-6) << runs[i].label;
        ++i;
    }
    // The loop simply ends when the output does, so without this count a file with too few lines
    // would pass.
    EXPECT_EQ(i, runs.size());
}
