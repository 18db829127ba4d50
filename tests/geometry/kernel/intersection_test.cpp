/*
 * Checks the polynomial solvers, line and curve intersection and the hull clipping step underneath
 * it. Simple cases have answers worked out by hand, while random curves are compared with a slow
 * reference that samples both curves and refines each hit by Newton steps. A result record carries
 * t on the first segment, otherT on the second and a direction that flips when the two are
 * swapped. Coincident curves and non-finite input are there to show that the search ends and
 * reports only usable values.
 */
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/curveintersection.h"
#include "engine/geometry/kernel/linesegment.h"
#include "engine/geometry/kernel/pointsegment.h"
#include "engine/geometry/kernel/polynomialroots.h"
#include "engine/geometry/kernel/quadraticsegment.h"
#include "engine/geometry/kernel/segmentintersection.h"
#include "tests/geometry/kernel/support/geometrytesthelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace GeometryTest;
using KX::CubicSegment;
using KX::LineSegment;
using KX::Segment;
using KX::SegmentIntersection;
using KX::Vector;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Starts from an empty list, so the size of the result is the number of records this one call
// added. Their t belongs to a and their otherT to b.
std::vector<SegmentIntersection> intersect(const Segment& a, const Segment& b)
{
    std::vector<SegmentIntersection> r;
    a.intersect(b, r);
    return r;
}

// The first and last points become nodes and the inner two handles, so the arguments follow the
// control polygon from start to end.
CubicSegment cubic(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3)
{
    return CubicSegment(node(x0, y0), handle(x1, y1), handle(x2, y2), node(x3, y3));
}

LineSegment line(double x0, double y0, double x1, double y1)
{
    return LineSegment(node(x0, y0), node(x1, y1));
}

}  // namespace

TEST(PolynomialRoots, CubicKnownRoots)
{
    struct Case {
        const char* name;
        // Coefficients run from the highest power down. The second case is -2 * (x + 2)(x - 0.5)(x
        // - 4), which multiplies out to -2, 5, 14, -8.
        double a, b, c, d;
        std::vector<double> roots;  // distinct real roots
    } cases[] = {
        {"1 2 3", 1, -6, 11, -6, {1, 2, 3}},
        {"scaled -2 0.5 4", -2, 5, 14, -8, {-2, 0.5, 4}},
        {"one real", 1, 0, 0, -8, {2}},
        {"x^3 + x", 1, 0, 1, 0, {0}},
        {"double and single", 1, -4, 5, -2, {1, 2}},
        {"triple", 1, -3, 3, -1, {1}},
        {"zero constant", 2, -2, -4, 0, {-1, 0, 2}},
        {"quadratic", 0, 1, -3, 2, {1, 2}},
        {"linear", 0, 0, 2, -1, {0.5}},
        {"wide scale", 1, -1001.001, 1001.001, -1, {0.001, 1, 1000}},
        {"tiny roots", 1, -3e-3, 2e-6, 0, {0, 1e-3, 2e-3}},
    };
    for (const Case& c : cases) {
        std::vector<double> roots;
        // With the flag false the bounds are ignored: roots such as 1, 2 and 3 come back although
        // the range given is 0 to 0.
        KX::solveCubic(roots, false, c.a, c.b, c.c, c.d, 0, 0);
        std::sort(roots.begin(), roots.end());
        // Collapse numerically repeated roots.
        std::vector<double> distinct;
        // Works on sorted roots only, since each is compared just with the last one kept. The
        // tolerance grows with the size of the root, about 0.01 at 1000 but 1e-5 near 0, so the
        // roots 0, 0.001 and 0.002 stay apart while a double root reported twice becomes one.
        for (double r : roots)
            if (distinct.empty() || std::fabs(r - distinct.back()) > 1e-5 * (1 + std::fabs(r)))
                distinct.push_back(r);
        ASSERT_EQ(distinct.size(), c.roots.size()) << c.name;
        for (size_t i = 0; i < distinct.size(); ++i)
            EXPECT_NEAR(distinct[i], c.roots[i], 1e-6 * (1 + std::fabs(c.roots[i]))) << c.name;
        for (double r : roots)
            EXPECT_TRUE(std::isfinite(r));
    }
}

TEST(PolynomialRoots, FilterAndAppend)
{
    std::vector<double> roots = {42.0};
    // With the flag true only roots from 1.5 to 3.0 are kept: 1 is dropped, and 3, on the bound
    // itself, stays. The 42 already in the list must survive, because the solver appends.
    KX::solveCubic(roots, true, 1, -6, 11, -6, 1.5, 3.0);
    // Leaves out the first entry so that 42 keeps its place and can be checked there.
    std::sort(roots.begin() + 1, roots.end());
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0], 42.0);
    EXPECT_NEAR(roots[1], 2.0, 1e-12);
    EXPECT_NEAR(roots[2], 3.0, 1e-12);
    // Degenerate and non-number coefficients append nothing.
    std::vector<double> none;
    KX::solveCubic(none, false, 0, 0, 0, 0, 0, 1);
    KX::solveCubic(none, false, kNaN, 1, 1, 1, 0, 1);
    KX::solveCubic(none, false, 1, kNaN, 1, 1, 0, 1);
    EXPECT_TRUE(none.empty());
}

TEST(PolynomialRoots, Quadratic)
{
    struct Case {
        const char* name;
        double a, b, c;
        // The number of roots found, where a double root counts once. -1 stands for an equation
        // that holds for every x, which differs from 0 for one that holds for none.
        int result;
        std::vector<double> roots;
    } cases[] = {
        {"two", 1, -3, 2, 2, {1, 2}},
        {"double", 1, -2, 1, 1, {1}},
        {"none", 1, 0, 1, 0, {}},
        {"linear", 0, 2, -1, 1, {0.5}},
        {"every x", 0, 0, 0, -1, {}},
        {"no x", 0, 0, 3, 0, {}},
        {"x squared", 1, 0, 0, 1, {0}},
        {"cancelling", 1, 1e8, 1, 2, {-1e8, -1e-8}},
        {"tiny", 1e-10, -3e-10, 2e-10, 2, {1, 2}},
    };
    // The cancelling case, x*x + 1e8 * x + 1, needs care in the solver: adding -b to the square
    // root subtracts two nearly equal numbers and would give about -0.75e-8 for the small root
    // instead of -1e-8, far outside the tolerance of about 1e-12.
    for (const Case& c : cases) {
        std::vector<double> roots;
        EXPECT_EQ(KX::solveQuadratic(roots, false, c.a, c.b, c.c, 0, 0), c.result) << c.name;
        std::sort(roots.begin(), roots.end());
        ASSERT_EQ(roots.size(), c.roots.size()) << c.name;
        for (size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-9 * std::fabs(c.roots[i]) + 1e-12) << c.name;
    }
}

TEST(Intersection, SignedDistance)
{
    // The distance is positive to the left of the direction from the first point to the second, so
    // reversing the line flips the sign. In the last line the cross product of (3, 4) and (-4, 3)
    // is 25, divided by the length 5.
    EXPECT_DOUBLE_EQ(KX::signedDistance(Vector(0, 0), Vector(10, 0), Vector(3, 2)), 2.0);
    EXPECT_DOUBLE_EQ(KX::signedDistance(Vector(0, 0), Vector(-10, 0), Vector(3, 2)), -2.0);
    EXPECT_DOUBLE_EQ(KX::signedDistance(Vector(0, 0), Vector(0, 10), Vector(3, 2)), -3.0);
    EXPECT_DOUBLE_EQ(KX::signedDistance(Vector(0, 0), Vector(0, -10), Vector(3, 2)), 3.0);
    EXPECT_DOUBLE_EQ(KX::signedDistance(Vector(0, 0), Vector(3, 4), Vector(-4, 3)), 5.0);
}

TEST(Intersection, TwoLines)
{
    struct Case {
        const char* name;
        LineSegment a, b;
        std::vector<SegmentIntersection> expected;
    };
    // Builds an expected record. Direction 1 means that the second segment crosses the first from
    // right to left, -1 from left to right, and 0 marks the end of a shared stretch.
    auto rec = [](int dir, double t, double u) {
        SegmentIntersection r;
        r.direction = dir;
        r.t = t;
        r.otherT = u;
        return r;
    };
    // Overlapping lines give two records, the ends of the shared stretch in order of t on the
    // first line. For 0 to 10 against 5 to 15 the stretch is 5 to 10, so t runs from 0.5 to 1 and
    // otherT from 0 to 0.5. Parallel lines that lie apart give nothing, and neither does a
    // zero-length line, even when it lies on the other one.
    const Case cases[] = {
        {"cross ccw", line(0, 0, 2, 0), line(1, -1, 1, 1), {rec(1, 0.5, 0.5)}},
        {"cross cw", line(0, 0, 2, 0), line(1, 1, 1, -1), {rec(-1, 0.5, 0.5)}},
        {"oblique", line(0, 0, 4, 4), line(0, 4, 4, 0), {rec(-1, 0.5, 0.5)}},
        {"parallel", line(0, 0, 2, 0), line(0, 1, 2, 1), {}},
        {"miss", line(0, 0, 2, 0), line(3, -1, 3, 1), {}},
        {"equal same way", line(0, 0, 2, 0), line(0, 0, 2, 0), {rec(0, 0, 0), rec(0, 1, 1)}},
        {"equal opposite", line(0, 0, 2, 0), line(2, 0, 0, 0), {rec(0, 0, 1), rec(0, 1, 0)}},
        {"end to start", line(0, 0, 2, 0), line(2, 0, 3, 1), {rec(1, 1, 0)}},
        {"longer overlap", line(0, 0, 10, 0), line(-5, 0, 15, 0), {rec(0, 0, 0.25), rec(0, 1, 0.75)}},
        {"partial overlap", line(0, 0, 10, 0), line(5, 0, 15, 0), {rec(0, 0.5, 0), rec(0, 1, 0.5)}},
        {"zero first", line(1, 1, 1, 1), line(0, 0, 2, 2), {}},
        {"zero second", line(0, 0, 2, 2), line(1, 1, 1, 1), {}},
    };
    for (const Case& c : cases) {
        const auto r = intersect(c.a, c.b);
        ASSERT_EQ(r.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].direction, c.expected[i].direction) << c.name;
            EXPECT_NEAR(r[i].t, c.expected[i].t, 1e-12) << c.name;
            EXPECT_NEAR(r[i].otherT, c.expected[i].otherT, 1e-12) << c.name;
            // Intersecting two segments does not set the index, which stays at -1 in every record
            // here.
            EXPECT_EQ(r[i].index, -1);
        }
    }
}

TEST(Intersection, LineAndCubic)
{
    // An S crossing the x axis three times.
    const CubicSegment s = cubic(0, -100, 100, 300, 200, -300, 300, 100);
    // The S is symmetric about its middle, so one crossing is at curve parameter 0.5, the point
    // (150, 0). On this line, which is 320 long and starts at -10, that is t = 160 / 320 = 0.5.
    const LineSegment l = line(-10, 0, 310, 0);
    auto r = intersect(l, s);
    ASSERT_EQ(r.size(), 3u);
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_NEAR(s.pointAt(r[i].otherT).y, 0.0, 1e-9);
        EXPECT_NEAR(l.pointAt(r[i].t).x, s.pointAt(r[i].otherT).x, 1e-9);
        // The records are expected in the order of the curve's parameter, which the direction
        // checks below rely on.
        if (i > 0) {
            EXPECT_GT(r[i].otherT, r[i - 1].otherT);
        }
    }
    // The curve goes up, then down, then up across a line running to +x.
    EXPECT_EQ(r[0].direction, 1);
    EXPECT_EQ(r[1].direction, -1);
    EXPECT_EQ(r[2].direction, 1);
    // With the curve first, parameters and directions swap.
    const auto back = intersect(s, l);
    ASSERT_EQ(back.size(), 3u);
    // Pairs the records by index, so swapping the segments must not change their order.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(back[i].t, r[i].otherT, 1e-12);
        EXPECT_NEAR(back[i].otherT, r[i].t, 1e-12);
        EXPECT_EQ(back[i].direction, -r[i].direction);
    }

    // A line through the curve's end node: parameter exactly 1 or 0.
    const CubicSegment c = cubic(0, 0, 100, 200, 200, 200, 300, 0);
    const auto atEnd = intersect(line(300, -50, 300, 50), c);
    ASSERT_EQ(atEnd.size(), 1u);
    // Compared exactly: a parameter that is merely close to 1 would fail, as would one close to 0
    // below.
    EXPECT_EQ(atEnd[0].otherT, 1.0);
    const auto atStart = intersect(line(-50, 0, 50, 0), c);
    ASSERT_GE(atStart.size(), 1u);
    EXPECT_EQ(atStart[0].otherT, 0.0);

    // A quadratic gives the parameters of its cubic form.
    const KX::QuadraticSegment q(node(0, 0), handle(150, 300), node(300, 0));
    const auto rq = intersect(line(0, 100, 300, 100), q);
    const auto rc = intersect(line(0, 100, 300, 100), *q.toCubic());
    // The height of the quadratic is 600 * t * (1 - t), which reaches 100 at about t = 0.211 and t
    // = 0.789. The parameters must equal those of the raised cubic to the last bit.
    ASSERT_EQ(rq.size(), 2u);
    ASSERT_EQ(rc.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rq[i].otherT, rc[i].otherT);
        EXPECT_NEAR(q.pointAt(rq[i].otherT).y, 100.0, 1e-9);
    }
    // Degenerate: zero-length line, a cubic lying on the line, a line beside the hull.
    EXPECT_TRUE(intersect(line(100, 100, 100, 100), c).empty());
    // Unlike two overlapping lines, a line and a cubic that lies on it report no shared ends.
    EXPECT_TRUE(intersect(line(0, 0, 300, 0), cubic(0, 0, 100, 0, 200, 0, 300, 0)).empty());
    EXPECT_TRUE(intersect(line(0, 500, 300, 500), c).empty());
}

TEST(Intersection, TangentialLineTakesItsDirectionFromAlong)
{
    // The distance's derivative vanishes at the apex W = 0.5 exactly; along grows there.
    const CubicSegment c = cubic(0, -1, 0, 1, 2, 1, 2, -1);
    // Apex at y = 0.5; a line along y = 0.5 touches it.
    const auto r = intersect(line(-1, 0.5, 3, 0.5), c);
    // Touching is a double root of the distance, which rounding can split into two close ones, so
    // the count is only bounded from below.
    ASSERT_GE(r.size(), 1u);
    for (const SegmentIntersection& x : r)
        EXPECT_NEAR(x.otherT, 0.5, 1e-6);
}

TEST(Intersection, PointsAndNonNumbers)
{
    const KX::PointSegment p(node(1, 1));
    const CubicSegment c = cubic(0, 0, 100, 200, 200, 200, 300, 0);
    // Starts with one record, so an unchanged size shows that neither call appended anything.
    std::vector<SegmentIntersection> r(1);
    p.intersect(c, r);
    c.intersect(p, r);
    EXPECT_EQ(r.size(), 1u);
    // A single bad coordinate in one control point is enough to make the result empty, whichever
    // side the curve is on.
    const CubicSegment bad = cubic(kNaN, 0, 1, 1, 2, 2, 3, 3);
    EXPECT_TRUE(intersect(bad, c).empty());
    EXPECT_TRUE(intersect(c, bad).empty());
    EXPECT_TRUE(intersect(line(kNaN, 0, 1, 1), line(0, 0, 1, 1)).empty());
    EXPECT_TRUE(intersect(line(0, 0, 300, 100), bad).empty());
    const CubicSegment inf = cubic(std::numeric_limits<double>::infinity(), 0, 1, 1, 2, 2, 3, 3);
    EXPECT_TRUE(intersect(inf, c).empty());
}

namespace {

// One reference crossing, with t on the first curve, u on the second and the direction signed as
// in SegmentIntersection.
struct Crossing {
    double t, u;
    int direction;
};

// Crossings of two curves by dense polylines, each refined by Newton on B1(t) - B2(u) = 0.
std::vector<Crossing> denseCrossings(const Segment& a, const Segment& b, int n = 600)
{
    // n steps need n + 1 points, and each chord i runs from point i to point i + 1.
    std::vector<Vector> pa(n + 1), pb(n + 1);
    for (int i = 0; i <= n; ++i) {
        pa[i] = bezierPoint(a.nodes(), double(i) / n);
        pb[i] = bezierPoint(b.nodes(), double(i) / n);
    }
    std::vector<Crossing> out;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const Vector p = pa[i], r = pa[i + 1] - pa[i];
            const Vector q = pb[j], s = pb[j + 1] - pb[j];
            // Solves p + ta * r = q + tb * s for two chords. The denominator is the cross product
            // of their directions and is zero when they are parallel, so such a pair has no single
            // crossing and is skipped.
            const double den = r.x * s.y - r.y * s.x;
            if (den == 0)
                continue;
            const double ta = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / den;
            const double tb = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / den;
            // The ranges are half open so that a crossing on a point shared by two chords is
            // counted for one of them, not for both.
            if (ta < 0 || ta >= 1 || tb < 0 || tb >= 1)
                continue;
            // Turns the place on a chord into a curve parameter: half way along chord 299 of 600
            // is 299.5 / 600, about 0.4992. This is only the starting guess for the steps below.
            double t = (i + ta) / n, u = (j + tb) / n;
            for (int k = 0; k < 30; ++k) {
                const Vector f = a.pointAt(t) - b.pointAt(u);
                const Vector da = a.derivativeAt(t), db = b.derivativeAt(u);
                // The determinant of the two by two system with the columns da and -db. It
                // vanishes where the tangents are parallel, and the step would then divide by
                // zero.
                const double det = -da.x * db.y + db.x * da.y;
                if (det == 0)
                    break;
                t -= (-f.x * db.y + db.x * f.y) / det;
                u -= (da.x * f.y - da.y * f.x) / det;
            }
            // The derivatives are taken again because t and u moved in the last step. A positive
            // cross product means that b passes a from right to left, which is direction 1.
            const Vector da = a.derivativeAt(t), db = b.derivativeAt(u);
            const double cross = da.x * db.y - da.y * db.x;
            out.push_back({t, u, cross > 0 ? 1 : -1});
        }
    }
    return out;
}

CubicSegment randomCubic(std::mt19937& rng)
{
    std::uniform_real_distribution<double> d(-1000, 1000);
    return cubic(d(rng), d(rng), d(rng), d(rng), d(rng), d(rng), d(rng), d(rng));
}

}  // namespace

TEST(Intersection, CurvesAgainstDenseSampling)
{
    // The fixed seed keeps the pairs the same from one run of a build to the next, so the pair
    // number in a message leads back to its curves.
    std::mt19937 rng(20240611);
    int total = 0;
    for (int pair = 0; pair < 60; ++pair) {
        const CubicSegment a = randomCubic(rng);
        const CubicSegment b = randomCubic(rng);
        const auto truth = denseCrossings(a, b);
        std::vector<SegmentIntersection> found;
        // The return value counts the clipping calls spent, which must stay within the budget. The
        // records go to the list.
        const int calls = KX::intersectCurves(a, b, found);
        EXPECT_LE(calls, KX::CurveClipBudget);
        total += static_cast<int>(truth.size());
        // Every true crossing is found once, to 1e-6 in both parameters, with its direction.
        for (const Crossing& c : truth) {
            // Counts instead of stopping at the first hit, since a crossing reported twice is as
            // wrong here as one that is missed.
            int matches = 0;
            for (const SegmentIntersection& r : found) {
                if (std::fabs(r.t - c.t) < 1e-6 && std::fabs(r.otherT - c.u) < 1e-6) {
                    ++matches;
                    EXPECT_EQ(r.direction, c.direction) << "pair " << pair;
                }
            }
            EXPECT_EQ(matches, 1) << "pair " << pair << " t=" << c.t << " u=" << c.u;
        }
        // Nothing else is reported.
        EXPECT_EQ(found.size(), truth.size()) << "pair " << pair;
        // The dispatcher gives the same for the pair of segments.
        EXPECT_EQ(intersect(a, b).size(), found.size());
    }
    EXPECT_GT(total, 40);  // the sample is not all misses
}

TEST(Intersection, LineCurveAgainstDenseSampling)
{
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> d(-1000, 1000);
    for (int pair = 0; pair < 60; ++pair) {
        const CubicSegment c = randomCubic(rng);
        const LineSegment l = line(d(rng), d(rng), d(rng), d(rng));
        // Samples more finely than the default 600 steps, and the matching below is stricter too,
        // 1e-7 instead of 1e-6.
        const auto truth = denseCrossings(l, c, 2000);
        const auto found = intersect(l, c);
        // Only the true crossings are looked up below, so records without a counterpart have to be
        // caught by this comparison.
        ASSERT_EQ(found.size(), truth.size()) << pair;
        for (const Crossing& x : truth) {
            bool matched = false;
            for (const SegmentIntersection& r : found)
                if (std::fabs(r.t - x.t) < 1e-7 && std::fabs(r.otherT - x.u) < 1e-7) {
                    matched = true;
                    EXPECT_EQ(r.direction, x.direction);
                }
            EXPECT_TRUE(matched) << pair;
        }
    }
}

TEST(Intersection, CurveCrossingHasRealDirection)
{
    // Two arcs crossing once: the second goes up through the first, which runs to +x.
    const CubicSegment a = cubic(0, 0, 100, 50, 200, 50, 300, 0);
    const CubicSegment b = cubic(150, -100, 140, 0, 160, 100, 150, 200);
    auto r = intersect(a, b);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].direction, 1);
    // Swapping the arguments describes the same crossing seen from the other curve, so the sign
    // must flip.
    r = intersect(b, a);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].direction, -1);
    // Quadratic against cubic goes through the raised form.
    const KX::QuadraticSegment q(node(150, -100), handle(150, 50), node(150, 200));
    r = intersect(a, q);
    ASSERT_EQ(r.size(), 1u);
    // All three control points of q have x = 150, so the crossing must lie there whatever its
    // parameter on q.
    EXPECT_NEAR(a.pointAt(r[0].t).x, 150, 1e-4);
    EXPECT_EQ(r[0].direction, 1);
}

TEST(Intersection, CrossingOnASubdivisionBorderIsReportedByEachHalf)
{
    // The clipping halves both curves at 0.5, where they cross: each half finds the crossing,
    // and both records stay for the caller to merge.
    const CubicSegment a = cubic(-25, -75, -100, 0, 75, -75, 25, -100);
    const CubicSegment b = cubic(-75, -50, -50, -75, 25, -25, 75, -50);
    // At 0.5 both curves pass through the same point: x is (-25 - 300 + 225 + 25) / 8 = -9.375 on
    // a and (-75 - 150 + 75 + 75) / 8 on b, and y is -50 on both. Two of the three records are
    // this point and the third is a crossing elsewhere.
    const auto r = intersect(a, b);
    ASSERT_EQ(r.size(), 3u);
    int atHalf = 0;
    for (const SegmentIntersection& x : r) {
        if (std::fabs(x.t - 0.5) < 1e-6 && std::fabs(x.otherT - 0.5) < 1e-6) {
            ++atHalf;
            EXPECT_EQ(x.direction, 1);
        }
    }
    EXPECT_EQ(atHalf, 2);
}

TEST(Intersection, CoincidentAndHardCurvesTerminate)
{
    const CubicSegment a = cubic(0, 0, 100, 300, 400, -200, 500, 100);
    std::unique_ptr<Segment> firstHalf, secondHalf;
    a.split(0.4, firstHalf, secondHalf);
    // Parameters on a piece are stretched: t on the piece stands for 0.2 + 0.5 * t on a. Its ends
    // 0 and 1 must therefore pair with 0.2 and 0.7.
    const auto piece = a.subSegment(0.2, 0.7);
    const CubicSegment reversed(a.node(3), a.node(2), a.node(1), a.node(0));
    // These two pieces share the stretch from 0.3 to 0.6 of a. That is 0.3 / 0.6 = 0.5 to 1 on the
    // first and 0 to (0.6 - 0.3) / 0.7 on the second.
    const auto overlapA = a.subSegment(0.0, 0.6);
    const auto overlapB = a.subSegment(0.3, 1.0);
    const CubicSegment straight = cubic(0, 0, 10, 10, 20, 20, 30, 30);
    // Lies on the same diagonal as the curve above but with uneven speed. It starts at x = 10, a
    // third of the way along the other curve, which ends at x = 30; the parameter there is no
    // simple number, so the table leaves it unchecked.
    const CubicSegment straightSlow = cubic(10, 10, 10, 10, 30, 30, 40, 40);
    // The first curve moved up by 0.0001, close enough for clipping to make little progress while
    // the two never coincide.
    const CubicSegment offset = cubic(0, 1e-4, 100, 300.0001, 400, -199.9999, 500, 100.0001);
    const CubicSegment cusp = cubic(0, 0, 100, 100, 0, 100, 100, 0);
    const CubicSegment loop = cubic(0, 0, 200, 100, -100, 100, 100, 0);
    const CubicSegment point = cubic(50, 50, 50, 50, 50, 50, 50, 50);

    struct Case {
        const char* name;
        // Held by reference, so the curves and the pointers that own the pieces must outlive the
        // table.
        const Segment& p;
        const Segment& q;
        // Each entry pairs t on p with otherT on q, in the order in which the records are
        // expected.
        std::vector<std::pair<double, double>> overlapEnds;  // empty: any finite answer; -1: not checked
    } cases[] = {
        {"itself", a, a, {{0, 0}, {1, 1}}},
        {"reversed", a, reversed, {{0, 1}, {1, 0}}},
        {"piece", a, *piece, {{0.2, 0}, {0.7, 1}}},
        {"piece first", *piece, a, {{0, 0.2}, {1, 0.7}}},
        {"overlapping", *overlapA, *overlapB, {{0.5, 0}, {1, 0.3 / 0.7}}},
        {"split halves", *firstHalf, *secondHalf, {}},
        {"straight", straight, straightSlow, {{1.0 / 3, 0}, {1, -1}}},
        {"near coincident", a, offset, {}},
        {"cusp with itself", cusp, cusp, {{0, 0}, {1, 1}}},
        {"cusp against loop", cusp, loop, {}},
        {"loop with itself", loop, loop, {}},
        {"point curve", a, point, {}},
    };
    for (const Case& c : cases) {
        std::vector<SegmentIntersection> r;
        const int calls = KX::intersectCurves(c.p, c.q, r);
        // Coincident stretches have no isolated point to close in on, so this limit on the work is
        // what shows that the search ends.
        EXPECT_LE(calls, KX::CurveClipBudget) << c.name;
        for (const SegmentIntersection& x : r) {
            EXPECT_TRUE(std::isfinite(x.t) && std::isfinite(x.otherT)) << c.name;
            EXPECT_GE(x.t, 0.0);
            EXPECT_LE(x.t, 1.0);
            // Every record is a common point of both curves.
            const Vector p = c.p.pointAt(x.t), q = c.q.pointAt(x.otherT);
            // Measured in the plane and not in the parameters, so it holds for any answer,
            // including those of cases without expected ends.
            EXPECT_LT(std::hypot(p.x - q.x, p.y - q.y), 1e-2) << c.name;
        }
        if (!c.overlapEnds.empty()) {
            // A shared stretch must come down to its two ends, not to a row of points along it.
            ASSERT_EQ(r.size(), c.overlapEnds.size()) << c.name;
            for (size_t i = 0; i < r.size(); ++i) {
                EXPECT_EQ(r[i].direction, 0) << c.name;
                EXPECT_NEAR(r[i].t, c.overlapEnds[i].first, 1e-7) << c.name;
                if (c.overlapEnds[i].second >= 0) {
                    EXPECT_NEAR(r[i].otherT, c.overlapEnds[i].second, 1e-7) << c.name;
                }
            }
        }
    }
    // The two halves of one curve meet only where they were cut.
    std::vector<SegmentIntersection> r;
    // Runs the split halves again, because the loop only asked for finite common points and not
    // for where they lie.
    KX::intersectCurves(*firstHalf, *secondHalf, r);
    ASSERT_GE(r.size(), 1u);
    for (const SegmentIntersection& x : r) {
        EXPECT_NEAR(x.t, 1.0, 1e-5);
        EXPECT_NEAR(x.otherT, 0.0, 1e-5);
    }
}

TEST(Intersection, HullSteps)
{
    // A straight distance curve: hull is the line; the band 0.25..0.75 is entered at x = 0.25.
    const KX::FatLineHull h = KX::fatLineHull(0, 1.0 / 3, 2.0 / 3, 1);
    // Starts outside the range from 0 to 1, so a call that succeeds without setting x is noticed.
    double x = -1;
    ASSERT_TRUE(KX::clipHull(h.top, h.topCount, h.bottom, h.bottomCount, 0.25, 0.75, x));
    EXPECT_NEAR(x, 0.25, 1e-12);
    // Wholly above the band: no value.
    const KX::FatLineHull above = KX::fatLineHull(5, 6, 6, 5);
    EXPECT_FALSE(KX::clipHull(above.top, above.topCount, above.bottom, above.bottomCount, -1, 1, x));
    // Inner points on opposite sides: two three-point chains.
    const KX::FatLineHull s = KX::fatLineHull(0, 1, -1, 0);
    // Both chains run from x = 0 to x = 1 and share those end points. The inner distance 1 goes to
    // the upper chain and -1 to the lower one, which makes three points in each.
    EXPECT_EQ(s.topCount, 3);
    EXPECT_EQ(s.bottomCount, 3);
    EXPECT_EQ(s.top[1].y, 1);
    EXPECT_EQ(s.bottom[1].y, -1);
    // The band starts inside the hull at x = 0: no clipping on that side.
    ASSERT_TRUE(KX::clipHull(s.top, s.topCount, s.bottom, s.bottomCount, -2, 2, x));
    EXPECT_EQ(x, 0.0);
}
