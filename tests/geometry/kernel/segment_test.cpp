/*
 * Checks segments of one to four nodes against reference answers: Bernstein evaluation, finite
 * differences, and densely sampled lengths, boxes and distances. Many tests walk the one table of
 * curves from shapes() and then pin corner cases worked out by hand. The checks lean on each
 * other: the search for the parameter at a given length is judged through lengthAt, which is
 * itself judged against dense integration. A forwarding segment that counts calls shows that the
 * base class search stays bounded on degenerate curves.
 */
#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/gausslegendre.h"
#include "engine/geometry/kernel/linesegment.h"
#include "engine/geometry/kernel/pointsegment.h"
#include "engine/geometry/kernel/quadraticsegment.h"
#include "tests/geometry/kernel/support/geometrytesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace GeometryTest;
using KX::PathNode;
using KX::Segment;
using KX::Vector;

namespace {

// Stands for bad input below; comparisons with it are false, so the results it leads to are
// checked with isfinite or against a fixed answer.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<Segment> make(const std::vector<PathNode>& n)
{
    return Segment::fromNodes(n);
}

// One test curve. The number of nodes decides the segment kind, and the tolerance is multiplied by
// the reference length: 1e-2 on a curve 1000 long lets the length be off by 10.
struct Shape {
    const char* name;
    std::vector<PathNode> nodes;
    double lengthTolerance;  // relative, of the 4-point rule against the dense oracle
};

// Curves of every kind; the tolerance says how well a 4-point rule can do on each.
std::vector<Shape> shapes()
{
    // The straight entries are not all alike. "quad backtracking" has x = 400t - 300t², which
    // turns at t = 2/3 where x is 133.33 and comes back to 100, so its length is 166.67 and not
    // the 100 between its ends.
    return {
        {"line", {node(0, 0, 0), node(300, 400, 1200)}, 1e-12},
        {"quad arc", {node(0, 0), handle(500, 1000), node(1000, 0)}, 1e-9},
        {"quad 3d", {node(0, 0, 0), handle(200, 300, -400), node(900, -100, 50)}, 1e-9},
        {"quad straight midpoint", {node(0, 0, 0), handle(50, 0, 0), node(100, 0, 0)}, 1e-12},
        {"quad backtracking", {node(0, 0), handle(200, 0), node(100, 0)}, 1e-6},
        {"quad nearly straight", {node(0, 0), handle(50.000001, 1e-4), node(100, 0)}, 1e-9},
        // The closed form degenerates (its A3 underflows the guard): the rule has to answer.
        {"quad almost straight, long", {node(0, 0), handle(5000, 0.00001), node(10000, 0)}, 1e-9},
        {"quad tiny", {node(0, 0), handle(2e-6, 4e-6), node(4e-6, 0)}, 1e-9},
        {"cubic gentle", {node(0, 0), handle(300, 200), node(700, 200), handle(1000, 0)}, 2e-4},
        {"cubic arc", {node(1000, 0), handle(1000, 552.28), handle(552.28, 1000), node(0, 1000)}, 1e-4},
        {"cubic s", {node(0, 0), handle(1000, 1000), handle(-1000, 1000), node(0, 0.1)}, 5e-2},
        // Four points are all a cubic's length gets: a strongly bent one is off by half a percent.
        {"cubic 3d", {node(0, 0, 0), handle(100, 0, 500), handle(400, 300, -200), node(500, 500, 0)}, 1e-2},
        {"cubic straight", {node(0, 0), handle(10, 10), handle(20, 20), node(30, 30)}, 1e-12},
    };
}

}  // namespace

TEST(Segment, FromNodesMakesTheKindOfTheCount)
{
    std::vector<PathNode> n;
    // No nodes give no segment, and neither do five below; callers have to expect a null pointer
    // outside one to four.
    EXPECT_EQ(Segment::fromNodes(n), nullptr);
    for (int k = 1; k <= 4; ++k) {
        n.push_back(node(k, k));
        const auto s = Segment::fromNodes(n);
        ASSERT_NE(s, nullptr);
        // The kind is the node count less one, which is also the degree of the curve. Other tests
        // rely on this when they hand kind() to BezierPiece.
        EXPECT_EQ(s->kind(), k - 1);
        EXPECT_EQ(s->nodeCount(), k);
        EXPECT_EQ(s->firstNode().x, 1);
        EXPECT_EQ(s->lastNode().x, k);
        EXPECT_EQ(s->nodes().size(), static_cast<size_t>(k));
    }
    n.push_back(node(5, 5));
    EXPECT_EQ(Segment::fromNodes(n), nullptr);
}

TEST(Segment, PointAtAgainstBernsteinAndColour)
{
    for (const Shape& sh : shapes()) {
        std::vector<PathNode> n = sh.nodes;
        // The colour along a segment runs from the first node's outgoing colour to the last node's
        // incoming one, so only these two are set.
        n.front().colourOut = 0xff000000u;
        n.back().colourIn = 0xffffffffu;
        const auto s = make(n);
        // 1.5 and -0.25 lie off the segment on purpose: pointAt has to extend the curve there, not
        // clamp to an end.
        for (double t : {0.0, 0.1, 0.5, 0.77, 1.0, 1.5, -0.25}) {
            const Vector p = s->pointAt(t);
            const Vector q = bezierPoint(n, t);
            EXPECT_NEAR(p.x, q.x, 1e-9) << sh.name << " t=" << t;
            EXPECT_NEAR(p.y, q.y, 1e-9) << sh.name << " t=" << t;
            EXPECT_NEAR(p.z, q.z, 1e-9) << sh.name << " t=" << t;
            EXPECT_EQ(p.flags, 0);
        }
        // Halfway between 0 and 255 is 127.5, and the expected 0x7f is 127: the half is dropped,
        // not rounded up.
        EXPECT_EQ(s->pointAt(0.5).colour, 0xff7f7f7fu) << sh.name;
        EXPECT_EQ(s->pointAt(0.0).colour, 0xff000000u) << sh.name;
        EXPECT_EQ(s->pointAt(1.0).colour, 0xffffffffu) << sh.name;
    }
    // A lone node answers its position, black, and its flags.
    const KX::PointSegment p(node(1, 2, 3, 5, 0xff00ff00u, 0xff00ff00u));
    // Both node colours are green, yet the point comes out as 0xff000000; a single node has
    // nothing to blend.
    const Vector v = p.pointAt(0.3);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.z, 3);
    EXPECT_EQ(v.colour, 0xff000000u);
    EXPECT_EQ(v.flags, 5);
}

TEST(Segment, DerivativesAgainstFiniteDifferences)
{
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        // The step of the central differences. The error they add shrinks with h squared, while a
        // much smaller h would lose digits in the subtraction b - a.
        const double h = 1e-5;
        for (double t : {0.0, 0.3, 0.5, 0.9, 1.0}) {
            // At t = 0 and t = 1 one of the two samples lies outside the segment, so this works
            // only because pointAt does not clamp.
            const Vector a = s->pointAt(t - h), b = s->pointAt(t + h);
            const Vector d = s->derivativeAt(t);
            EXPECT_NEAR(d.x, (b.x - a.x) / (2 * h), 1e-4 * (1 + std::fabs(d.x))) << sh.name << " t=" << t;
            EXPECT_NEAR(d.y, (b.y - a.y) / (2 * h), 1e-4 * (1 + std::fabs(d.y))) << sh.name << " t=" << t;
            EXPECT_NEAR(d.z, (b.z - a.z) / (2 * h), 1e-4 * (1 + std::fabs(d.z))) << sh.name << " t=" << t;
            // The second derivative is checked against differences of the first, which the lines
            // above have just compared with differences of the points.
            const Vector da = s->derivativeAt(t - h), db = s->derivativeAt(t + h);
            const Vector e = s->secondDerivativeAt(t);
            EXPECT_NEAR(e.x, (db.x - da.x) / (2 * h), 1e-3 * (1 + std::fabs(e.x))) << sh.name << " t=" << t;
            EXPECT_NEAR(e.y, (db.y - da.y) / (2 * h), 1e-3 * (1 + std::fabs(e.y))) << sh.name << " t=" << t;
        }
        // The end forms must agree with the general ones at 0 and 1 in their coordinates. Flags
        // are left out here, since the two forms can take them from different nodes.
        const Vector s0 = s->startDerivative(), d0 = s->derivativeAt(0.0);
        const Vector s1 = s->endDerivative(), d1 = s->derivativeAt(1.0);
        EXPECT_NEAR(s0.x, d0.x, 1e-9);
        EXPECT_NEAR(s0.y, d0.y, 1e-9);
        EXPECT_NEAR(s1.x, d1.x, 1e-9);
        EXPECT_NEAR(s1.y, d1.y, 1e-9);
        const Vector e0 = s->startSecondDerivative(), e1 = s->endSecondDerivative();
        EXPECT_NEAR(e0.x, s->secondDerivativeAt(0.0).x, 1e-9);
        EXPECT_NEAR(e1.y, s->secondDerivativeAt(1.0).y, 1e-9);
        if (s->kind() == Segment::CubicKind) {
            // A cubic's second derivative is linear in t, so its change from t = 0 to t = 1 is
            // exactly the constant third derivative.
            const Vector k = s->thirdDerivative();
            EXPECT_NEAR(k.x, (s->secondDerivativeAt(1).x - s->secondDerivativeAt(0).x), 1e-9);
        }
    }
}

TEST(Segment, DerivativeFlagsComeFromTheNamedNodes)
{
    // Each node has its own flag value, so the flags of a result tell which node they came from: 1
    // the first, 24 the second, 40 the third, 64 the last.
    const KX::CubicSegment c(node(0, 0, 0, 1), node(1, 2, 0, 8 | 16), node(3, 5, 0, 8 | 32), node(4, 9, 0, 64));
    EXPECT_EQ(c.startDerivative().flags, 8 | 16);
    EXPECT_EQ(c.endDerivative().flags, 64);
    EXPECT_EQ(c.startSecondDerivative().flags, 1);
    EXPECT_EQ(c.endSecondDerivative().flags, 8 | 16);
    // Between the ends a cubic's first derivative has no flags, while its second derivative still
    // takes those of the first node.
    EXPECT_EQ(c.derivativeAt(0.5).flags, 0);
    EXPECT_EQ(c.secondDerivativeAt(0.5).flags, 1);
    EXPECT_EQ(c.startDerivative().colour, 0xff000000u);
    const KX::QuadraticSegment q(node(0, 0, 0, 1), node(1, 2, 0, 8), node(3, 5, 0, 2));
    EXPECT_EQ(q.startDerivative().flags, 8);
    EXPECT_EQ(q.endDerivative().flags, 2);
    // Unlike the cubic, a quadratic gives its handle's flags to the derivative at an inner
    // parameter.
    EXPECT_EQ(q.derivativeAt(0.3).flags, 8);
    EXPECT_EQ(q.secondDerivativeAt(0.3).flags, 1);
    const KX::LineSegment l(node(0, 0, 0, 1), node(3, 4, 0, 4));
    EXPECT_EQ(l.derivativeAt(0.2).flags, 4);
    // A zero vector carries no flags.
    const KX::LineSegment z(node(1, 1, 0, 1), node(1, 1, 0, 4));
    // Both nodes sit at (1, 1), so the derivative is zero and the last node's 4 must not appear.
    EXPECT_EQ(z.derivativeAt(0.2).flags, 0);
}

TEST(Segment, LengthsAgainstDenseIntegration)
{
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        const double truth = denseLength(sh.nodes);
        // The extra 1e-9 is an absolute allowance. It matters for curves like "quad tiny", only a
        // few millionths long, where a relative tolerance alone would ask for more digits than is
        // useful.
        EXPECT_NEAR(s->length(), truth, sh.lengthTolerance * truth + 1e-9) << sh.name;
        for (double t : {0.25, 0.6}) {
            const double part = denseLength(sh.nodes, 0.0, t, 100000);
            // The allowance is still scaled by the whole length, not by the part, and doubled,
            // because a part may be measured less well than the whole.
            EXPECT_NEAR(s->lengthAt(t), part, 2 * sh.lengthTolerance * truth + 1e-9) << sh.name << " t=" << t;
        }
        EXPECT_EQ(s->lengthAt(0.0), 0.0);
        EXPECT_NEAR(s->lengthAt(1.0), s->length(), 1e-9 * truth) << sh.name;
        // A path's own pieces measure with the same formulas, to the last bit.
        const KX::BezierPiece piece(sh.nodes.data(), s->kind());
        // Equality without a tolerance: the piece and the segment must do the same arithmetic in
        // the same order, so a change to one formula has to be made to the other as well.
        EXPECT_EQ(piece.length(), s->length()) << sh.name;
        for (double t : {0.25, 0.6, 1.0}) {
            EXPECT_EQ(piece.lengthAt(t), s->lengthAt(t)) << sh.name << " t=" << t;
            EXPECT_EQ(piece.parameterAtLength(t * s->length(), true), s->parameterAtLength(t * s->length(), true))
                << sh.name << " t=" << t;
        }
    }
}

TEST(Segment, QuadraticLengthSpecialCases)
{
    // Handle exactly at the midpoint: the distance of the ends in x and y, whatever their z.
    const KX::QuadraticSegment mid(node(0, 0, 0), handle(30, 40, 50), node(60, 80, 100));
    // The ends are 60 and 80 apart in x and y, which gives 100. Counting the 100 in z as well
    // would give about 141.4.
    EXPECT_DOUBLE_EQ(mid.length(), 100.0);
    EXPECT_DOUBLE_EQ(KX::BezierPiece(mid.nodeData(), Segment::QuadraticKind).length(), 100.0);
    // Straight with uniform speed but not bit-exact: every piece still measures its length.
    const KX::QuadraticSegment straight(node(0, 0), handle(50, 0), node(100, 0));
    for (double t : {0.1, 0.2, 0.3, 0.7})
        EXPECT_NEAR(straight.lengthAt(t), 100 * t, 1e-9) << t;
    // Three equal points must give 0 and not a NaN from dividing by a zero speed.
    EXPECT_EQ(KX::quadraticBezierLength(Vector(5, 5, 5), Vector(5, 5, 5), Vector(5, 5, 5)), 0.0);
    const KX::QuadraticSegment q(node(0, 0), handle(500, 1000), node(1000, 0));
    // At t = 1 the partial length has to meet the full length, so that a walk along the curve does
    // not end short.
    EXPECT_DOUBLE_EQ(q.lengthAt(1.0), q.length());
}

TEST(Segment, CubicLengthCache)
{
    KX::CubicSegment c(node(0, 0), handle(300, 200), handle(700, 200), node(1000, 0));
    // A negative cached length means that none has been computed yet; a real length cannot be
    // negative.
    EXPECT_LT(c.cachedLength(), 0.0);
    const double l = c.length();
    EXPECT_EQ(c.cachedLength(), l);
    // The ends are 1000 apart, so the true length is at least 1000 and an answer of 5 can only
    // come from the cache.
    c.setCachedLength(5.0);
    EXPECT_EQ(c.length(), 5.0);  // answered from the cache
    // A clone has the same shape, so it takes the cached value along.
    EXPECT_EQ(c.clone()->length(), 5.0);
    std::unique_ptr<Segment> a, b;
    c.split(0.5, a, b);
    // The halves are different curves, so the parent's length must not reach them; each starts
    // with an empty cache.
    EXPECT_LT(static_cast<KX::CubicSegment&>(*a).cachedLength(), 0.0);
    EXPECT_LT(static_cast<KX::CubicSegment&>(*b).cachedLength(), 0.0);
}

TEST(Segment, GaussLegendreRules)
{
    // Each n-point rule is exact for polynomials up to degree 2n - 1.
    struct Poly {
        int degree;
    };
    // Two to eight points are the supported sizes; one and nine are asked further down and give 0.
    for (int n = 2; n <= 8; ++n) {
        const int degree = 2 * n - 1;
        auto f = [](const void* data, double t) { return std::pow(t, *static_cast<const int*>(data)); };
        // The integral of t^d from -1 to 2 is (2^(d+1) - (-1)^(d+1)) / (d+1). With n = 2, d is 3
        // and the value is (16 - 1) / 4 = 3.75. The lopsided range matters, since odd powers
        // cancel to 0 over -1..1.
        const double exact = (std::pow(2.0, degree + 1) - std::pow(-1.0, degree + 1)) / (degree + 1);
        EXPECT_NEAR(KX::gaussLegendre(f, &degree, n, -1.0, 2.0), exact, 1e-9 * std::fabs(exact) + 1e-12) << n;
        // Over the symmetric range an even power is needed to get a value other than 0: t² for n =
        // 2 gives 2/3.
        const int even = 2 * n - 2;
        EXPECT_NEAR(KX::gaussLegendre(f, &even, n, -1.0, 1.0), 2.0 / (even + 1), 1e-9) << n;
    }
    auto one = [](const void*, double) { return 1.0; };
    EXPECT_EQ(KX::gaussLegendre(one, nullptr, 1, 0, 1), 0.0);
    EXPECT_EQ(KX::gaussLegendre(one, nullptr, 9, 0, 1), 0.0);
    EXPECT_EQ(KX::gaussLegendre(one, nullptr, 4, 1, 1), 0.0);
    // A reversed range gives 0, not the negated integral, so callers must pass the limits in
    // ascending order.
    EXPECT_EQ(KX::gaussLegendre(one, nullptr, 4, 2, 1), 0.0);
    EXPECT_EQ(KX::gaussLegendre(nullptr, nullptr, 4, 0, 1), 0.0);
    // Over exactly -1..1 the nodes are used as they are: f(t) = t picks up no rounding from a map.
    auto id = [](const void*, double t) { return t * t; };
    // The two points are ±1/√3, each with weight 1, so t² sums to 1/3 + 1/3.
    EXPECT_NEAR(KX::gaussLegendre(id, nullptr, 2, -1, 1), 2.0 / 3.0, 1e-15);
}

TEST(Segment, ParameterAtLengthInvertsLengthAt)
{
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        const double total = s->length();
        // Length 0 has to give exactly 0, while the far end may be off by rounding.
        EXPECT_EQ(s->parameterAtLength(0.0, false), 0.0) << sh.name;
        EXPECT_NEAR(s->parameterAtLength(total, false), 1.0, 1e-12) << sh.name;
        for (double f : {0.01, 0.2, 0.5, 0.8, 0.999}) {
            const double target = f * total;
            const double t = s->parameterAtLength(target, false);
            EXPECT_GE(t, 0.0) << sh.name;
            EXPECT_LE(t, 1.0) << sh.name;
            // The result is judged by the length it leads to, not by the parameter. Where the
            // curve is slow, quite different parameters have nearly the same length.
            EXPECT_NEAR(s->lengthAt(t), target, 1e-8) << sh.name << " f=" << f;
            const double tc = s->parameterAtLength(target, true);
            // The coarse search, chosen by the second argument, only has to land within one unit
            // of length. That is an absolute bound, whatever the size of the curve.
            EXPECT_NEAR(s->lengthAt(tc), target, 1.0) << sh.name << " coarse f=" << f;
        }
    }
}

namespace {

// Forwards to a cubic and counts what the base class's Newton search asks of it.
class CountingSegment final : public Segment
{
public:
    // Does not override parameterAtLength, so the base class version runs and reaches the cubic
    // only through the forwarding methods below.
    explicit CountingSegment(const KX::CubicSegment& c) : m_c(c) {}
    // Mutable because lengthAt is const in the interface but still has to count.
    mutable int lengthCalls = 0;

    // Gives a plain cubic, so calls made on a clone are not counted.
    std::unique_ptr<Segment> clone() const override { return m_c.clone(); }
    int kind() const override { return m_c.kind(); }
    Vector pointAt(double t) const override { return m_c.pointAt(t); }
    Vector startDerivative() const override { return m_c.startDerivative(); }
    Vector endDerivative() const override { return m_c.endDerivative(); }
    Vector startSecondDerivative() const override { return m_c.startSecondDerivative(); }
    Vector endSecondDerivative() const override { return m_c.endSecondDerivative(); }
    Vector derivativeAt(double t) const override { return m_c.derivativeAt(t); }
    Vector secondDerivativeAt(double t) const override { return m_c.secondDerivativeAt(t); }
    Vector thirdDerivative() const override { return m_c.thirdDerivative(); }
    KX::BoundingBox boundingBox() const override { return m_c.boundingBox(); }
    KX::BoundingBox controlBox() const override { return m_c.controlBox(); }
    std::unique_ptr<Segment> subSegment(double a, double b) const override { return m_c.subSegment(a, b); }
    void split(double t, std::unique_ptr<Segment>& a, std::unique_ptr<Segment>& b) const override
    {
        m_c.split(t, a, b);
    }
    double length() const override { return m_c.length(); }
    double lengthAt(double t) const override
    {
        // The only counted call: one evaluation of the partial length is what each trial of the
        // search costs.
        ++lengthCalls;
        return m_c.lengthAt(t);
    }
    std::vector<PathNode> nodes() const override { return m_c.nodes(); }
    const PathNode& firstNode() const override { return m_c.firstNode(); }
    const PathNode& lastNode() const override { return m_c.lastNode(); }
    std::unique_ptr<Segment> toCubic() const override { return m_c.toCubic(); }
    // Does nothing, as the search needs no colours; the method is here so that the class can be
    // instantiated.
    void applyGradientFill(const KX::GradientFill&) override {}
    const PathNode* nodeData() const override { return m_c.nodeData(); }

private:
    KX::CubicSegment m_c;
};

}  // namespace

TEST(Segment, ParameterAtLengthIsBoundedOnHardInput)
{
    // In "still ends" the speed is 600t(1 - t), so the length up to t is 300t² - 200t³. The
    // fraction 0.0001 asks for length 0.01, reached near t = 0.0058, where the speed is still
    // close to its zero at the start.
    struct Case {
        const char* name;
        KX::CubicSegment c;
        double fraction;
    } cases[] = {
        // Speed zero in the middle: the Newton step divides by zero there.
        {"cusp", KX::CubicSegment(node(0, 0), handle(100, 100), handle(0, 100), node(100, 0)), 0.5},
        {"cusp off centre", KX::CubicSegment(node(0, 0), handle(100, 100), handle(0, 100), node(100, 0)), 0.4999},
        // Handles on the ends: speed zero at both ends.
        {"still ends", KX::CubicSegment(node(0, 0), handle(0, 0), handle(100, 0), node(100, 0)), 0.0001},
        {"zero length", KX::CubicSegment(node(5, 5), handle(5, 5), handle(5, 5), node(5, 5)), 0.5},
        {"huge", KX::CubicSegment(node(-1e15, 0), handle(1e15, 1e15), handle(-1e15, 1e15), node(1e15, 0)), 0.3},
        {"nan node", KX::CubicSegment(node(kNaN, 0), handle(1, 1), handle(2, 2), node(3, 3)), 0.5},
        {"inf node", KX::CubicSegment(node(std::numeric_limits<double>::infinity(), 0), handle(1, 1), handle(2, 2),
                                      node(3, 3)),
         0.5},
    };
    for (const Case& c : cases) {
        const CountingSegment counting(c.c);
        const double total = counting.length();
        // A curve with a NaN or infinite node may have no usable length to take a fraction of, so
        // any ordinary target will do.
        const double s = std::isfinite(total) ? total * c.fraction : 1.0;
        const double t = counting.parameterAtLength(s, false);
        // For every input, however broken, the promise is a finite parameter from 0 to 1, which a
        // caller can pass on without checking.
        EXPECT_TRUE(std::isfinite(t)) << c.name;
        EXPECT_GE(t, 0.0) << c.name;
        EXPECT_LE(t, 1.0) << c.name;
        // Bounds the work: a search that keeps stepping back and forth around a zero speed would
        // run past this.
        EXPECT_LE(counting.lengthCalls, 100) << c.name;
        // The cubic's own search (Newton on the rule's exact slope) agrees.
        const double own = c.c.parameterAtLength(s, false);
        EXPECT_TRUE(std::isfinite(own)) << c.name;
        // Zero length is left out because every parameter then fits. Very long curves are left out
        // because 1e-9 is finer than the spacing of doubles at such sizes, about 0.25 at 2e15.
        if (std::isfinite(total) && total > 0 && total < 1e10) {
            EXPECT_NEAR(c.c.lengthAt(own), s, 1e-9) << c.name;
            EXPECT_NEAR(own, t, 1e-9) << c.name;
        }
    }
    const KX::CubicSegment c(node(0, 0), handle(300, 200), handle(700, 200), node(1000, 0));
    // A NaN target counts as the start. Targets below 0 or beyond the end are held to the ends of
    // the cubic.
    EXPECT_EQ(c.parameterAtLength(kNaN, false), 0.0);
    EXPECT_EQ(c.parameterAtLength(-5, false), 0.0);
    EXPECT_EQ(c.parameterAtLength(1e9, false), 1.0);
    EXPECT_EQ(c.parameterAtLength(std::numeric_limits<double>::infinity(), false), 1.0);
}

TEST(Segment, ParameterAtLengthFromAHint)
{
    // A walk along a piece hands the search its previous parameter and a guess; good, poor
    // and impossible hints all end at the same length.
    struct Hint {
        double guess, lowerBound;
    };
    // The sentinel-like -1 and the 2.0 are guesses outside the segment, the NaN pair is unusable,
    // and in the last pair the guess lies below its own lower bound.
    const Hint hints[] = {{-1, 0}, {0.5, 0}, {0.999, 0.2}, {0.0001, 0.0}, {2.0, 0.1}, {kNaN, kNaN}, {0.3, 0.35}};
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        // Points and lines are left out; only quadratics and cubics are asked for a parameter with
        // a hint.
        if (s->kind() < Segment::QuadraticKind)
            continue;
        const KX::BezierPiece piece(sh.nodes.data(), s->kind());
        // The length is computed once and handed to the search, which takes it as an argument next
        // to the target.
        const double total = s->length();
        for (const Hint& h : hints) {
            KX::Bezier::ParameterHint hint;
            hint.guess = h.guess;
            hint.lowerBound = h.lowerBound;
            const double target = 0.4 * total;
            const double t = piece.parameterAtLength(target, false, total, hint);
            // For "quad backtracking" the target is 66.67, but at 0.35 the curve has already
            // covered 103.25, so that bound shuts out the answer. A NaN bound fails this
            // comparison and is therefore still checked.
            if (h.lowerBound > 0.0 && piece.lengthAt(h.lowerBound) > target)
                continue;  // a wrong bound: the answer lies outside the bracket it was given
            EXPECT_NEAR(s->lengthAt(t), target, 1e-8) << sh.name << " guess " << h.guess;
        }
    }
}

TEST(Segment, LineParameterAtLength)
{
    const KX::LineSegment l(node(0, 0), node(30, 40));
    // The line is 50 long, so 25 gives 0.5 and 75 gives 1.5. Quadratics and cubics stay within
    // 0..1, but a line does not.
    EXPECT_DOUBLE_EQ(l.parameterAtLength(25, false), 0.5);
    EXPECT_DOUBLE_EQ(l.parameterAtLength(75, false), 1.5);  // a line extends its parameter
    const KX::LineSegment zero(node(7, 7), node(7, 7));
    // With no length to divide by, the answer is the start.
    EXPECT_EQ(zero.parameterAtLength(3, false), 0.0);
    EXPECT_EQ(l.parameterAtLength(kNaN, false), 0.0);
    const KX::PointSegment p(node(1, 1));
    EXPECT_EQ(p.parameterAtLength(3, false), 0.0);
    EXPECT_EQ(p.length(), 0.0);
}

TEST(Segment, SplitMeetsAtThePointWithItsColour)
{
    // The first node's incoming and the last node's outgoing colour are odd values on purpose: if
    // the split mixed in the wrong side, they would show up in the result.
    std::vector<PathNode> n = {node(0, 0, 0, 1, 0xff112233u, 0xff000000u), handle(100, 300, 10),
                               handle(400, -100, 20), node(500, 200, 30, 0, 0xffffffffu, 0xff445566u)};
    for (size_t count = 2; count <= 4; ++count) {
        // Takes the first count - 1 nodes and then the last one, so the line, quadratic and cubic
        // share their ends and differ only in handles.
        std::vector<PathNode> m(n.begin(), n.begin() + (count == 2 ? 1 : count - 1));
        m.push_back(n.back());
        const auto s = make(m);
        for (double t : {0.5, 0.2}) {
            std::unique_ptr<Segment> a, b;
            s->split(t, a, b);
            ASSERT_EQ(a->kind(), s->kind());
            const Vector p = s->pointAt(t);
            const PathNode& ma = a->lastNode();
            const PathNode& mb = b->firstNode();
            EXPECT_NEAR(ma.x, p.x, 1e-9);
            EXPECT_NEAR(ma.y, p.y, 1e-9);
            EXPECT_NEAR(ma.z, p.z, 1e-9);
            // The halves must share the joint exactly, not nearly, or the path would have a tiny
            // gap there.
            EXPECT_EQ(mb.x, ma.x);
            EXPECT_EQ(ma.colourIn, KX::blendColor(0xff000000u, 0xffffffffu, t));
            // Both sides of the new node have the same colour, so the gradient runs through the
            // joint without a jump.
            EXPECT_EQ(ma.colourOut, ma.colourIn);
            // The first node has flag 1 and the last has 0, so the joint takes after the first.
            EXPECT_EQ(ma.flags, 1);
            EXPECT_EQ(ma.accentColour, 0xff000000u);
            EXPECT_TRUE(sameNode(a->firstNode(), m.front()));
            EXPECT_TRUE(sameNode(b->lastNode(), m.back()));
            // The halves trace the curve.
            for (double u : {0.25, 0.5, 0.75}) {
                // The parameter u of a half maps to u * t in the first and t + u * (1 - t) in the
                // second. With t = 0.2 and u = 0.5 these are 0.1 and 0.6.
                const Vector pa = a->pointAt(u), qa = s->pointAt(u * t);
                const Vector pb = b->pointAt(u), qb = s->pointAt(t + u * (1 - t));
                EXPECT_NEAR(pa.x, qa.x, 1e-9);
                EXPECT_NEAR(pa.y, qa.y, 1e-9);
                EXPECT_NEAR(pb.x, qb.x, 1e-9);
                EXPECT_NEAR(pb.z, qb.z, 1e-9);
            }
            if (s->kind() == Segment::CubicKind) {
                // The new handles do not share one accent colour: the first handle of the first
                // half has 0, the second 0xff000000.
                EXPECT_EQ(a->nodeData()[1].accentColour, 0u);  // A1
                EXPECT_EQ(a->nodeData()[2].accentColour, 0xff000000u);
                EXPECT_EQ(b->nodeData()[1].flags, PathNode::Handle);
                EXPECT_EQ(b->nodeData()[2].colourIn, 0xff000000u);
            }
        }
    }
}

TEST(Segment, SubSegmentCoversTheRange)
{
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        // The full range has to give back the nodes themselves, with flags and colours, and not
        // merely a curve that looks the same.
        const auto whole = s->subSegment(0.0, 1.0);
        for (int i = 0; i < s->nodeCount(); ++i)
            EXPECT_TRUE(sameNode(whole->nodeData()[i], s->nodeData()[i])) << sh.name;
        for (auto range : {std::pair<double, double>{0.0, 0.4}, {0.3, 1.0}, {0.25, 0.75}}) {
            const auto piece = s->subSegment(range.first, range.second);
            for (double u : {0.0, 0.3, 1.0}) {
                const Vector p = piece->pointAt(u);
                // A piece runs over its own 0..1, so u = 0.3 on the range 0.25..0.75 is t = 0.4 on
                // the whole.
                const Vector q = s->pointAt(range.first + u * (range.second - range.first));
                EXPECT_NEAR(p.x, q.x, 1e-9) << sh.name;
                EXPECT_NEAR(p.y, q.y, 1e-9) << sh.name;
                EXPECT_NEAR(p.z, q.z, 1e-9) << sh.name;
            }
        }
        // A piece starting at 1 is a point of the curve, not a non-number.
        const auto end = s->subSegment(1.0, 0.5);
        EXPECT_TRUE(std::isfinite(end->pointAt(0.5).x)) << sh.name;
    }
    const KX::LineSegment l(node(0, 0, 0, 2, 0xff000000u, 0xff000000u), node(100, 0, 0, 0, 0xffffffffu));
    const auto piece = l.subSegment(0.25, 0.75);
    // The piece ends at 0.75 of the line, so its last node gets the colour blended there, not the
    // white of the line's end.
    EXPECT_EQ(piece->lastNode().colourIn, KX::blendColor(0xff000000u, 0xffffffffu, 0.75));
    // The flags of the parent's first node stay with the piece although it starts further along.
    EXPECT_EQ(piece->firstNode().flags, 2);
    EXPECT_EQ(piece->lastNode().accentColour, 0xff000000u);
}

TEST(Segment, TightBoxAgainstDenseSampling)
{
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        const KX::BoundingBox box = s->boundingBox();
        ASSERT_TRUE(box.valid);
        KX::BoundingBox dense;
        for (int i = 0; i <= 20000; ++i)
            dense.include(bezierPoint(sh.nodes, i / 20000.0));
        // Samples can miss the true extremum by up to half a step, which makes the dense box
        // slightly too small. The tolerance grows with the box to cover this.
        const double tol = 1e-6 * (1 + dense.width() + dense.height());
        EXPECT_NEAR(box.min.x, dense.min.x, tol) << sh.name;
        EXPECT_NEAR(box.min.y, dense.min.y, tol) << sh.name;
        EXPECT_NEAR(box.max.x, dense.max.x, tol) << sh.name;
        EXPECT_NEAR(box.max.y, dense.max.y, tol) << sh.name;
        EXPECT_NEAR(box.min.z, dense.min.z, tol) << sh.name;
        EXPECT_NEAR(box.max.z, dense.max.z, tol) << sh.name;
        const KX::BoundingBox control = s->controlBox();
        // A Bézier curve stays inside the hull of its nodes, so the box around the nodes can be
        // larger than the tight box but never smaller.
        EXPECT_TRUE(control.contains(box)) << sh.name;
    }
    // An extremum exactly at an end adds nothing; an axis with d = 0 adds nothing.
    const KX::CubicSegment c(node(0, 0), handle(0, 10), handle(10, 10), node(10, 0));
    // Here y = 30t(1 - t), with its top of 7.5 at t = 0.5, while the handles reach 10.
    EXPECT_NEAR(c.boundingBox().max.y, 7.5, 1e-12);
    const KX::QuadraticSegment q(node(0, 0), handle(5, 10), node(10, 0));
    // x is 10t, so the largest x is the end node itself and has to come out exactly. The curve
    // rises only to y = 5, but the control box below includes the handle at 10.
    EXPECT_EQ(q.boundingBox().max.x, 10);
    EXPECT_EQ(q.controlBox().max.y, 10);
}

TEST(Segment, ToCubicTracesTheSameCurve)
{
    const KX::QuadraticSegment q(node(0, 0, 0, 1), handle(50, 100, 10), node(100, 0, 20, 0, 0xffff0000u));
    const KX::LineSegment l(node(0, 0), node(30, 60, 9));
    for (const Segment* s : {static_cast<const Segment*>(&q), static_cast<const Segment*>(&l)}) {
        const auto c = s->toCubic();
        ASSERT_EQ(c->kind(), Segment::CubicKind);
        // Two cubics that agree at four parameters are the same cubic, so these four are enough to
        // show equal shape and equal speed. The quadratic's handle at (50, 100) therefore becomes
        // a first handle at (33.33, 66.67).
        for (double t : {0.0, 0.3, 0.5, 1.0}) {
            EXPECT_NEAR(c->pointAt(t).x, s->pointAt(t).x, 1e-9);
            EXPECT_NEAR(c->pointAt(t).y, s->pointAt(t).y, 1e-9);
            EXPECT_NEAR(c->pointAt(t).z, s->pointAt(t).z, 1e-9);
        }
        // Nodes made by the conversion are marked as handles, while the last node is passed on
        // unchanged with its colours.
        EXPECT_EQ(c->nodeData()[1].flags, PathNode::Handle);
        EXPECT_EQ(c->nodeData()[2].accentColour, 0u);
        EXPECT_TRUE(sameNode(c->lastNode(), s->lastNode()));
    }
    // A point has no cubic form here and stays a point, so callers cannot count on four nodes
    // without checking the kind.
    EXPECT_EQ(KX::PointSegment(node(1, 1)).toCubic()->kind(), Segment::PointKind);
}

TEST(Segment, Curvature)
{
    const KX::LineSegment l(node(0, 0), node(10, 5));
    EXPECT_EQ(KX::curvatureAt(l, 0.5), 0.0);
    // Quarter circle of radius 1000, counter-clockwise.
    const double k = 0.5522847498 * 1000;
    const KX::CubicSegment arc(node(1000, 0), handle(1000, k), handle(k, 1000), node(0, 1000));
    // (the cubic arc bends slightly less than the circle in its middle)
    EXPECT_NEAR(KX::curvatureAt(arc, 0.5), 1.0 / 1000, 1e-5);
    // The same arc with its nodes reversed: curvature is signed, positive counter-clockwise and
    // negative clockwise.
    const KX::CubicSegment cw(node(0, 1000), handle(k, 1000), handle(1000, k), node(1000, 0));
    EXPECT_NEAR(KX::curvatureAt(cw, 0.5), -1.0 / 1000, 1e-5);
    // The parabola y = x² for x = 2t - 1: curvature 2 / (1 + 4x²)^1.5.
    const KX::QuadraticSegment parabola(node(-1, 1), handle(0, -1), node(1, 1));
    for (double t : {0.5, 0.25, 0.9}) {
        // At t = 0.25 x is -0.5, so the curvature is 2 / 2^1.5, about 0.707; at the vertex, t =
        // 0.5, it is 2.
        const double x = 2 * t - 1;
        EXPECT_NEAR(KX::curvatureAt(parabola, t), 2.0 / std::pow(1 + 4 * x * x, 1.5), 1e-12) << t;
    }
    const KX::CubicSegment cusp(node(0, 0), handle(100, 100), handle(0, 100), node(100, 0));
    EXPECT_EQ(KX::curvatureAt(cusp, 0.5), 0.0);  // zero speed: n is 0
}

TEST(Segment, NearestPointAgainstDenseSampling)
{
    const std::vector<Vector> probes = {Vector(500, 300), Vector(-200, 50), Vector(250, 1200), Vector(0, 0),
                                        Vector(100, -500), Vector(600, 150)};
    for (const Shape& sh : shapes()) {
        const auto s = make(sh.nodes);
        for (const Vector& p : probes) {
            double truth;
            denseNearest(sh.nodes, p, truth);
            // No distance can be -1, so a call that failed to write its result would be noticed.
            double d = -1;
            const double t = s->nearestPoint(p, d);
            EXPECT_GE(t, 0.0);
            EXPECT_LE(t, 1.0);
            EXPECT_NEAR(d, truth, 1e-6 * (1 + truth)) << sh.name << " p=" << p.x << "," << p.y;
            const Vector q = s->pointAt(t);
            // The distance and the parameter must belong together. It is measured in x and y only,
            // also for the curves that have depth.
            EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), d, 1e-9 * (1 + d)) << sh.name;
        }
    }
    // Ends: nearer to both ends than to any interior point gives the nearer end; ties give 1.
    const KX::QuadraticSegment q(node(0, 0), handle(50, -100), node(100, 0));
    double d;
    // The curve bends away from this point, which is equally far from both ends; the next one is
    // nearer to the start, 10 against 110 in x.
    EXPECT_EQ(q.nearestPoint(Vector(50, 1000), d), 1.0);
    EXPECT_EQ(q.nearestPoint(Vector(-10, 1000), d), 0.0);
    const KX::LineSegment zero(node(3, 3), node(3, 3));
    // Every parameter of a line without length is equally near, and the answer is 0, whereas the
    // lone point below answers 1.
    EXPECT_EQ(zero.nearestPoint(Vector(10, 10), d), 0.0);
    EXPECT_NEAR(d, std::hypot(7, 7), 1e-12);
    const KX::PointSegment pt(node(1, 1));
    EXPECT_EQ(pt.nearestPoint(Vector(4, 5), d), 1.0);
    EXPECT_DOUBLE_EQ(d, 5.0);
    // Non-numbers come back as a defined parameter.
    const KX::CubicSegment c(node(0, 0), handle(300, 200), handle(700, 200), node(1000, 0));
    const double tn = c.nearestPoint(Vector(kNaN, 0), d);
    // Either end will do, but it has to be one of them; the distance is not checked, since nothing
    // meaningful can be measured to a NaN.
    EXPECT_TRUE(tn == 0.0 || tn == 1.0);
}

TEST(Segment, BlendMixesNodes)
{
    const KX::QuadraticSegment q(node(0, 0, 0, 1), handle(30, 60), node(90, 0, 0, 1));
    const KX::LineSegment l(node(0, 300, 0, 2), node(90, 300, 0, 2));
    // The second argument is the share of the other segment. Kinds that differ are both turned
    // into cubics first, so that their nodes pair up one to one.
    const auto b = q.blend(l, 0.25);
    ASSERT_EQ(b->kind(), Segment::CubicKind);
    const auto qc = q.toCubic(), lc = l.toCubic();
    for (int i = 0; i < 4; ++i) {
        // For the first handle x is 0.75 * 20 + 0.25 * 30 = 22.5 and y is 0.75 * 40 + 0.25 * 300 =
        // 105.
        EXPECT_NEAR(b->nodeData()[i].x, 0.75 * qc->nodeData()[i].x + 0.25 * lc->nodeData()[i].x, 1e-12);
        EXPECT_NEAR(b->nodeData()[i].y, 0.75 * qc->nodeData()[i].y + 0.25 * lc->nodeData()[i].y, 1e-12);
    }
    EXPECT_EQ(b->firstNode().flags, 1);
    // Flags cannot be mixed, so one side wins: the segment itself at 0.25, the other one already
    // at exactly 0.5.
    EXPECT_EQ(q.blend(l, 0.5)->firstNode().flags, 2);
    // Same kinds keep the kind; a point blends into each node of the other.
    const KX::LineSegment l2(node(10, 10, 0, 0, 0xff000000u, 0xff000000u), node(20, 20, 0, 0, 0xffffffffu));
    const auto ll = l.blend(l2, 0.5);
    EXPECT_EQ(ll->kind(), Segment::LineKind);
    // The first nodes have y = 300 and y = 10, and the even mix is 155.
    EXPECT_DOUBLE_EQ(ll->firstNode().y, 155.0);
    const KX::PointSegment p(node(0, 0));
    // At a share of 1 nothing of the point is left, so the handle comes out at the quadratic's own
    // x of 30.
    const auto pq = p.blend(q, 1.0);
    ASSERT_EQ(pq->kind(), Segment::QuadraticKind);
    EXPECT_EQ(pq->nodeData()[1].x, 30);
    // The same with the roles swapped: at a share of 0 the quadratic keeps its kind and its
    // handle, although the other side has only one node.
    const auto qp = q.blend(p, 0.0);
    ASSERT_EQ(qp->kind(), Segment::QuadraticKind);
    EXPECT_EQ(qp->nodeData()[1].y, 60);
}
