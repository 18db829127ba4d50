/*
 * Finds where two segments meet in the x-y plane and appends a record for each meeting, with the
 * parameter on both segments and a direction sign. A dispatcher at the end picks the method by
 * segment kind: line pairs are solved directly, a line and a curve through the roots of a cubic,
 * and two curves by recursive clipping. Lines and quadratics are raised to cubics where a curve is
 * expected, so the curve code handles one form. Two curves are tested for a shared stretch before
 * clipping starts, because clipping cannot finish on one. The result vector is only appended to,
 * and records of the same point may repeat.
 */
#include "engine/geometry/kernel/curveintersection.h"

#include "engine/geometry/kernel/bezierformulas.h"
#include "engine/geometry/kernel/nearestpoint.h"
#include "engine/geometry/kernel/polynomialroots.h"
#include "engine/geometry/kernel/segment.h"

#include <algorithm>
#include <cmath>

namespace KX {

// Distance from the line through start and end, positive on the left of the direction of travel
// when y points up. From (0,0) to (4,3), the point (0,5) gives (5 * 4 - 0) / 5 = 4. The
// axis-parallel branches give the same sign without a root, and they also catch start equal to
// end, where the division would be by zero; the result is then just the difference in x.
double signedDistance(const Vector& start, const Vector& end, const Vector& point)
{
    const double vx = end.x - start.x;
    const double vy = end.y - start.y;
    if (vx == 0.0)
        return vy >= 0.0 ? start.x - point.x : point.x - start.x;
    if (vy == 0.0)
        return vx >= 0.0 ? point.y - start.y : start.y - point.y;
    return ((point.y - start.y) * vx - (point.x - start.x) * vy) / std::sqrt(vx * vx + vy * vy);
}

namespace {

// A cubic in x and y: the working form of the curve method, copied freely on the stack.
struct Bez
{
    double x[4];
    double y[4];

    Vector point(int i) const { return Vector(x[i], y[i]); }
    Vector at(double t) const
    {
        return Vector(Bezier::cubicAt(x[0], x[1], x[2], x[3], t), Bezier::cubicAt(y[0], y[1], y[2], y[3], t));
    }
    Vector derivative(double t) const
    {
        return Vector(Bezier::cubicDerivativeAt(x[0], x[1], x[2], x[3], t),
                      Bezier::cubicDerivativeAt(y[0], y[1], y[2], y[3], t));
    }
};

// The cubic form of any segment, with the parameterisation kept (lines and quadratics raised).
Bez cubicOf(const Segment& s)
{
    Bez b;
    const PathNode* n = s.nodeData();
    auto ends = [&b](const PathNode& first, const PathNode& last) {
        b.x[0] = first.x;
        b.y[0] = first.y;
        b.x[3] = last.x;
        b.y[3] = last.y;
    };
    auto handles = [&b](const Bezier::CubicHandles& x, const Bezier::CubicHandles& y) {
        b.x[1] = x.c1;
        b.x[2] = x.c2;
        b.y[1] = y.c1;
        b.y[2] = y.c2;
    };
    switch (s.kind()) {
    case Segment::CubicKind:
        for (int i = 0; i < 4; ++i) {
            b.x[i] = n[i].x;
            b.y[i] = n[i].y;
        }
        break;
    case Segment::QuadraticKind:
        ends(n[0], n[2]);
        handles(Bezier::quadraticAsCubic(n[0].x, n[1].x, n[2].x), Bezier::quadraticAsCubic(n[0].y, n[1].y, n[2].y));
        break;
    case Segment::LineKind:
        ends(n[0], n[1]);
        handles(Bezier::lineAsCubic(n[0].x, n[1].x), Bezier::lineAsCubic(n[0].y, n[1].y));
        break;
    default:
        // Other kinds collapse to a single point at their first node, which clipCurves can handle.
        for (int i = 0; i < 4; ++i) {
            b.x[i] = n[0].x;
            b.y[i] = n[0].y;
        }
        break;
    }
    return b;
}

// de Casteljau, as the segments split.
void splitBez(const Bez& b, double t, Bez& left, Bez& right)
{
    // left must not be the same object as b: p[3] is read after l[3] has been written.
    for (int axis = 0; axis < 2; ++axis) {
        const double* p = axis == 0 ? b.x : b.y;
        double* l = axis == 0 ? left.x : left.y;
        double* r = axis == 0 ? right.x : right.y;
        const Bezier::CubicHalves h = Bezier::cubicSplit(p[0], p[1], p[2], p[3], t);
        l[0] = p[0];
        l[1] = h.a1;
        l[2] = h.a2;
        l[3] = h.m;
        r[0] = h.m;
        r[1] = h.b1;
        r[2] = h.b2;
        r[3] = p[3];
    }
}

// The piece of b between a and c, with its own parameter running 0..1. Exact limits of 0 and 1
// skip the split, so the original end points survive without rounding.
Bez subBez(const Bez& b, double a, double c)
{
    if (a == 0.0 && c == 1.0)
        return b;
    Bez l, r;
    if (a == 0.0) {
        splitBez(b, c, l, r);
        return l;
    }
    splitBez(b, a, l, r);
    if (c == 1.0)
        return r;
    // c has to be restated on the remainder that starts at a: a = 0.25 and c = 0.5 give u = 0.25 /
    // 0.75 = 1/3. With a = 1 the division has no finite result, and u = 0 keeps the end point.
    double u = (c - a) / (1.0 - a);
    if (!std::isfinite(u))
        u = 0.0;
    Bez keep, drop;
    splitBez(r, u, keep, drop);
    return keep;
}

Bez reversedBez(const Bez& b)
{
    Bez r;
    for (int i = 0; i < 4; ++i) {
        r.x[i] = b.x[3 - i];
        r.y[i] = b.y[3 - i];
    }
    return r;
}

// The longer side of the control points' box. It is 0 exactly when all four points coincide in x
// and y, which clipCurves uses to recognise a point.
double extentOf(const Bez& b)
{
    double lo = b.x[0], hi = b.x[0], lo2 = b.y[0], hi2 = b.y[0];
    for (int i = 1; i < 4; ++i) {
        lo = std::min(lo, b.x[i]);
        hi = std::max(hi, b.x[i]);
        lo2 = std::min(lo2, b.y[i]);
        hi2 = std::max(hi2, b.y[i]);
    }
    return std::max(hi - lo, hi2 - lo2);
}

// The largest absolute coordinate. Tolerances scale with it because rounding errors grow with the
// distance from the origin.
double magnitudeOf(const Bez& b)
{
    double m = 0.0;
    for (int i = 0; i < 4; ++i)
        m = std::max(m, std::max(std::fabs(b.x[i]), std::fabs(b.y[i])));
    return m;
}

// Parameter of the point of b nearest to p, with its distance (Schneider, as the segments do).
double nearestOn(const Bez& b, const Vector& p, double& distance)
{
    auto dist = [&p](const Vector& q) { return std::hypot(q.x - p.x, q.y - p.y); };
    // The ends are tried first, since the nearest point can be an end where the distance has no
    // stationary value and the polynomial therefore has no root.
    const double d0 = dist(b.at(0.0)), d1 = dist(b.at(1.0));
    double best = d0 < d1 ? d0 : d1;
    double t = d0 < d1 ? 0.0 : 1.0;
    Vector control[4] = {b.point(0), b.point(1), b.point(2), b.point(3)};
    Vector w[6];
    const int count = nearestPointPolynomial(control, 3, p, w);
    double roots[NearestPointMaxRoots];
    const int found = findBezierRoots(w, count - 1, 0, roots, NearestPointMaxRoots);
    for (int i = 0; i < found; ++i) {
        const double u = roots[i];
        // Phrased so that a root that is not a number is skipped too.
        if (!(u >= 0.0 && u <= 1.0))
            continue;
        const double d = dist(b.at(u));
        if (d < best) {
            best = d;
            t = u;
        }
    }
    distance = best;
    return t;
}

// A tangent direction at t; where the derivative vanishes (a cusp, a handle on its anchor) the
// chord across a small step stands in for it.
Vector tangentOf(const Bez& b, double t)
{
    Vector d = b.derivative(t);
    const double scale = extentOf(b);
    // The limit grows with the curve's size; the added 1 keeps it above zero for a curve that is a
    // point.
    if (d.length2D() > 1e-12 * (1.0 + scale))
        return d;
    const double h = 1e-4;
    // Clamped to 0..1, so at an end the chord spans one step instead of two. It can still have no
    // length, and crossingDirection then returns 0.
    const Vector a = b.at(std::max(0.0, t - h));
    const Vector c = b.at(std::min(1.0, t + h));
    return Vector(c.x - a.x, c.y - a.y);
}

int crossingDirection(const Bez& first, double t, const Bez& second, double u)
{
    const Vector a = tangentOf(first, t);
    const Vector b = tangentOf(second, u);
    // Positive when the second curve heads to the left of the first: (1,0) against (0,1) gives 1.
    // The limit scales with both lengths, so it amounts to a bound on the sine of the angle.
    const double cross = a.x * b.y - a.y * b.x;
    const double tiny = 1e-12 * a.length2D() * b.length2D();
    if (cross > tiny)
        return 1;
    if (cross < -tiny)
        return -1;
    return 0;
}

bool isStraight(const Bez& b, double eps)
{
    const Vector p0 = b.point(0), p3 = b.point(3);
    const double dx = p3.x - p0.x, dy = p3.y - p0.y;
    const double len2 = dx * dx + dy * dy;
    // A closed chord has no direction, and the projection below would divide by zero.
    if (len2 == 0.0)
        return false;
    for (int i = 1; i <= 2; ++i) {
        const Vector q = b.point(i);
        if (std::fabs(signedDistance(p0, p3, q)) > eps)
            return false;
        // Both handles must project between the ends. Otherwise the curve could run past an end
        // and turn back, and would cover more than its chord.
        const double along = ((q.x - p0.x) * dx + (q.y - p0.y) * dy) / len2;
        if (along < 0.0 || along > 1.0)
            return false;
    }
    return true;
}

// Curves that share a stretch have infinitely many common points; clipping would subdivide
// without end. Detects such a stretch from the ends of each curve lying on the other and the
// two pieces between them being the same curve, and records its two ends.
bool addOverlap(const Bez& p, const Bez& q, std::vector<SegmentIntersection>& results)
{
    // Grows with the coordinates: values near 32768 give a tolerance of about 0.0033.
    const double eps = 1e-7 * (1.0 + std::max(magnitudeOf(p), magnitudeOf(q)));
    struct Pair
    {
        double t, u;
    } pairs[4];
    int n = 0;
    // A shared end point is found once from each curve, so equal pairs are dropped. With two ends
    // per curve, at most four pairs can arise.
    auto add = [&](double t, double u) {
        for (int i = 0; i < n; ++i)
            if (std::fabs(pairs[i].t - t) < 1e-8 && std::fabs(pairs[i].u - u) < 1e-8)
                return;
        pairs[n++] = Pair{t, u};
    };
    double d;
    for (int end = 0; end < 2; ++end) {
        const double t = nearestOn(p, q.point(3 * end), d);
        if (d <= eps)
            add(t, end);
    }
    for (int end = 0; end < 2; ++end) {
        const double u = nearestOn(q, p.point(3 * end), d);
        if (d <= eps)
            add(end, u);
    }
    if (n < 2)
        return false;
    // The extremes are chosen by t alone; u may run the other way if the curves are traversed in
    // opposite directions.
    Pair lo = pairs[0], hi = pairs[0];
    for (int i = 1; i < n; ++i) {
        if (pairs[i].t < lo.t)
            lo = pairs[i];
        if (pairs[i].t > hi.t)
            hi = pairs[i];
    }
    // Curves that only touch at one place give no range here and go on to clipping. The negated
    // tests also refuse values that are not numbers.
    if (!(hi.t - lo.t > 1e-8) || !(std::fabs(hi.u - lo.u) > 1e-8))
        return false;
    const Bez ps = subBez(p, lo.t, hi.t);
    // The piece of q is turned round when it runs against p, so that control points with the same
    // index can be compared.
    const Bez qs = lo.u < hi.u ? subBez(q, lo.u, hi.u) : reversedBez(subBez(q, hi.u, lo.u));
    if (isStraight(ps, eps) && isStraight(qs, eps)) {
        // Straight pieces between the same two points cover the same stretch whatever their
        // speed along it.
        if (std::hypot(ps.x[0] - qs.x[0], ps.y[0] - qs.y[0]) > eps ||
            std::hypot(ps.x[3] - qs.x[3], ps.y[3] - qs.y[3]) > eps)
            return false;
    } else {
        // A cubic piece with a given parameterisation has one set of control points, so comparing
        // these four compares the whole curves.
        for (int i = 0; i < 4; ++i)
            if (std::hypot(ps.x[i] - qs.x[i], ps.y[i] - qs.y[i]) > eps)
                return false;
    }
    SegmentIntersection a;
    // Direction 0 because the curves do not cross here; the record with the smaller t goes in
    // first.
    a.direction = 0;
    a.t = lo.t;
    a.otherT = lo.u;
    results.push_back(a);
    SegmentIntersection b;
    b.direction = 0;
    b.t = hi.t;
    b.otherT = hi.u;
    results.push_back(b);
    return true;
}

// What the whole recursion shares: the uncut curves, for taking tangents at full-range parameters,
// the output, and the number of calls made so far across all branches.
struct ClipContext
{
    Bez first;
    Bez second;
    std::vector<SegmentIntersection>* results;
    int calls;
};

// A crossing on the border of two subdivided halves may be found by both; both records stay
// (the path booleans merge coincident records themselves).
void record(ClipContext& ctx, double t, double u)
{
    SegmentIntersection r;
    r.t = t;
    r.otherT = u;
    // t and u refer to the uncut curves, so the tangents must come from those and not from the
    // clipped pieces.
    r.direction = crossingDirection(ctx.first, t, ctx.second, u);
    ctx.results->push_back(r);
}

// One step of Bézier clipping: cuts P down to the parameters where it can lie in a band around Q's
// chord, then calls itself with the roles exchanged. The t range and u range say which part of the
// uncut curves P and Q are. reverse is true when P comes from the second curve, and oldTDiff is
// the share of its curve that the previous clip kept.
void clipCurves(ClipContext& ctx, const Bez& pIn, const Bez& q, double tMin, double tMax, double uMin, double uMax,
                double oldTDiff, bool reverse, int depth)
{
    // Both limits bound the work and end the branch without a record, so a crossing not yet pinned
    // down by then is left out.
    if (depth > 32)
        return;
    if (ctx.calls >= CurveClipBudget)
        return;
    ++ctx.calls;
    const Vector q0 = q.point(0), q3 = q.point(3);
    const double d1 = signedDistance(q0, q3, q.point(1));
    const double d2 = signedDistance(q0, q3, q.point(2));
    // These factors bound a cubic's distance from its chord, the first for handles on the same
    // side, the second for opposite sides. Handle distances 2 and 4 give a band of 0..3; 3 and -3
    // give about -1.33..1.33.
    const double factor = d1 * d2 > 0.0 ? 3.0 / 4.0 : 4.0 / 9.0;
    const double dMin = factor * std::min(0.0, std::min(d1, d2));
    const double dMax = factor * std::max(0.0, std::max(d1, d2));
    double dp[4];
    for (int i = 0; i < 4; ++i)
        dp[i] = signedDistance(q0, q3, pIn.point(i));
    const double dpMin = std::min(std::min(dp[0], dp[1]), std::min(dp[2], dp[3]));
    const double dpMax = std::max(std::max(dp[0], dp[1]), std::max(dp[2], dp[3]));
    // P's control points all lie on one side of the band, so the curves cannot meet here. The
    // self-comparisons are false for values that are not numbers and end the branch as well.
    if (dpMin > dMax || dpMax < dMin || !(dpMin == dpMin) || !(dpMax == dpMax))
        return;

    // Q has shrunk to a point (or always was one), or its fat line has collapsed: there is no
    // direction left to clip with. P's parameter is where it passes Q, if it does (P's range is
    // not yet narrow here, so its midpoint would not do); any u of Q will do.
    const bool qIsPoint = q0.x == q3.x && q0.y == q3.y && extentOf(q) == 0.0;
    if (qIsPoint || (q0.x == q3.x && uMax - uMin <= 1e-6 && depth >= 4)) {
        double distance;
        const double local = nearestOn(pIn, q0, distance);
        // P has to pass within about the size of what is left of Q; the second term allows for
        // rounding at large coordinates.
        if (distance > 2.0 * extentOf(q) + 1e-9 * (1.0 + magnitudeOf(pIn)))
            return;
        // Maps the local parameter back to the uncut curve: range 0.5..0.75 with local = 0.5 gives
        // 0.625.
        const double tm = tMin + (tMax - tMin) * local;
        const double um = uMin + (uMax - uMin) / 2.0;
        // Exchanged when P is the second curve, because record expects the first curve's parameter
        // first.
        if (reverse)
            record(ctx, um, tm);
        else
            record(ctx, tm, um);
        return;
    }
    // Both pieces on one line: that is an overlap, recorded (if at all) before clipping began.
    if (d1 == 0.0 && d2 == 0.0 && dpMin == 0.0 && dpMax == 0.0)
        return;

    Bez p = pIn;
    double tMinNew, tMaxNew, tDiff;
    {
        // P's distance from Q's chord is itself a cubic in t. Its control values plotted at 0,
        // 1/3, 2/3 and 1 have a hull that contains its graph, so where the hull is outside the
        // band P cannot meet Q.
        FatLineHull hull = fatLineHull(dp[0], dp[1], dp[2], dp[3]);
        double tMinClip, tMaxClip;
        if (!clipHull(hull.top, hull.topCount, hull.bottom, hull.bottomCount, dMin, dMax, tMinClip))
            return;
        // With the chains reversed, the same scan enters the band from the right and yields the
        // upper limit.
        std::reverse(hull.top, hull.top + hull.topCount);
        std::reverse(hull.bottom, hull.bottom + hull.bottomCount);
        if (!clipHull(hull.top, hull.topCount, hull.bottom, hull.bottomCount, dMin, dMax, tMaxClip))
            return;
        if (tMinClip > tMaxClip)
            std::swap(tMinClip, tMaxClip);
        tMinClip = std::max(0.0, tMinClip);
        tMaxClip = std::min(1.0, tMaxClip);
        p = subBez(p, tMinClip, tMaxClip);
        tDiff = tMaxClip - tMinClip;
        // The clip limits are fractions of the current range and are converted to the uncut
        // curve's parameter.
        tMinNew = tMin * (1.0 - tMinClip) + tMax * tMinClip;
        tMaxNew = tMin * (1.0 - tMaxClip) + tMax * tMaxClip;

        // One poor clip is tolerated, since the exchanged roles may do better; two in a row often
        // mean several crossings, which halving separates. The first call passes 1.0 as the
        // previous share, so a poor first clip is halved at once.
        if (oldTDiff > 0.5 && tDiff > 0.5) {
            // Clipping made little progress: halve the curve with the wider range.
            if (tMaxNew - tMinNew > uMax - uMin) {
                Bez p1, p2;
                splitBez(p, 0.5, p1, p2);
                const double tm = tMinNew + (tMaxNew - tMinNew) / 2.0;
                clipCurves(ctx, q, p1, uMin, uMax, tMinNew, tm, tDiff, !reverse, depth + 1);
                clipCurves(ctx, q, p2, uMin, uMax, tm, tMaxNew, tDiff, !reverse, depth + 1);
            } else {
                Bez q1, q2;
                splitBez(q, 0.5, q1, q2);
                const double um = uMin + (uMax - uMin) / 2.0;
                clipCurves(ctx, q1, p, uMin, um, tMinNew, tMaxNew, tDiff, !reverse, depth + 1);
                clipCurves(ctx, q2, p, um, uMax, tMinNew, tMaxNew, tDiff, !reverse, depth + 1);
            }
            return;
        }
    }
    // Both ranges have to be narrow; the midpoints are then within half of 1e-6 of the ends of
    // their ranges.
    if (std::max(tMaxNew - tMinNew, uMax - uMin) < 1e-6) {
        const double tm = tMinNew + (tMaxNew - tMinNew) / 2.0;
        const double um = uMin + (uMax - uMin) / 2.0;
        if (reverse)
            record(ctx, um, tm);
        else
            record(ctx, tm, um);
        return;
    }
    // The roles alternate; a P clipped down to one parameter still needs Q clipped against it.
    clipCurves(ctx, q, p, uMin, uMax, tMinNew, tMaxNew, tDiff, !reverse, depth + 1);
}

// z is not tested, since the intersection code uses x and y alone.
bool finiteNodes(const Segment& s)
{
    const PathNode* n = s.nodeData();
    for (int i = 0; i < s.nodeCount(); ++i)
        if (!std::isfinite(n[i].x) || !std::isfinite(n[i].y))
            return false;
    return true;
}

}  // namespace

// Builds the convex hull of the points (0,d0), (1/3,d1), (2/3,d2), (1,d3) as an upper and a lower
// chain. Both run left to right from p0 to p3, the order clipHull walks them in.
FatLineHull fatLineHull(double d0, double d1, double d2, double d3)
{
    const HullPoint p0{0.0, d0}, p1{1.0 / 3.0, d1}, p2{2.0 / 3.0, d2}, p3{1.0, d3};
    const double delta = d3 - d0;
    const double norm = std::sqrt(delta * delta + 1.0);
    // Signed offsets of the inner points from the line p0-p3. norm is positive, so the signs tell
    // on which side each point lies.
    const double dist1 = (d1 - d0 - delta / 3.0) / norm;
    const double dist2 = (d2 - d0 - 2.0 * delta / 3.0) / norm;
    FatLineHull h;
    bool flip;
    // One inner point on each side: both are corners. The chains are built as if p1 were above,
    // and flip corrects the other case.
    if (dist1 * dist2 < 0.0) {
        h.top[0] = p0;
        h.top[1] = p1;
        h.top[2] = p3;
        h.topCount = 3;
        h.bottom[0] = p0;
        h.bottom[1] = p2;
        h.bottom[2] = p3;
        h.bottomCount = 3;
        flip = dist1 < 0.0;
    } else {
        HullPoint pmax;
        double e;
        // Both inner points are on the same side, so the farther one is certainly a corner. e is
        // negative when the other lies inside the triangle it forms with p0 and p3. Values 0, 3,
        // 1, 0 give e = 1 * -1 = -1 and three points; 0, 3, 2, 0 give e = -1 * -2 = 2 and all
        // four.
        if (std::fabs(dist1) > std::fabs(dist2)) {
            pmax = p1;
            e = (2.0 * (d3 - d2) - d3 + d1) * (d3 - d2 - delta / 3.0);
        } else {
            pmax = p2;
            e = (-2.0 * (d0 - d1) + d0 - d2) * (d1 - d0 + (d0 - d3) / 3.0);
        }
        if (dist1 == 0.0 || dist2 == 0.0 || e < 0.0) {
            h.top[0] = p0;
            h.top[1] = pmax;
            h.top[2] = p3;
            h.topCount = 3;
        } else {
            h.top[0] = p0;
            h.top[1] = p1;
            h.top[2] = p2;
            h.top[3] = p3;
            h.topCount = 4;
        }
        h.bottom[0] = p0;
        h.bottom[1] = p3;
        h.bottomCount = 2;
        // The chain with the inner points was built as the top. If they lie below the line, top
        // and bottom change places; the second test covers p1 lying exactly on the line.
        flip = dist1 < 0.0 || (dist1 == 0.0 && dist2 < 0.0);
    }
    if (flip) {
        FatLineHull f;
        std::copy(h.bottom, h.bottom + h.bottomCount, f.top);
        f.topCount = h.bottomCount;
        std::copy(h.top, h.top + h.topCount, f.bottom);
        f.bottomCount = h.topCount;
        return f;
    }
    return h;
}

// Finds the x at which the hull first enters the band dMin..dMax, walking from the first point of
// the chains. It depends on their order only, so reversed chains work too. When it returns false
// the hull does not reach the band and x is not set.
bool clipHull(const HullPoint* top, int topCount, const HullPoint* bottom, int bottomCount, double dMin,
              double dMax, double& x)
{
    if (topCount < 1 || bottomCount < 1)
        return false;
    // Starting below the band, the upper chain reaches it first. From (0,-2) to (1/3,1) with dMin
    // = -1, x is 1 * (1/3) / 3 = 1/9. The divisor is not zero, because one point is below dMin and
    // the next is not.
    if (top[0].y < dMin) {
        for (int i = 1; i < topCount; ++i) {
            if (top[i].y >= dMin) {
                x = top[i - 1].x + (dMin - top[i - 1].y) * (top[i].x - top[i - 1].x) / (top[i].y - top[i - 1].y);
                return true;
            }
        }
        return false;
    }
    // The mirror case: starting above the band, the lower chain comes down into it first.
    if (bottom[0].y > dMax) {
        for (int i = 1; i < bottomCount; ++i) {
            if (bottom[i].y <= dMax) {
                x = bottom[i - 1].x +
                    (dMax - bottom[i - 1].y) * (bottom[i].x - bottom[i - 1].x) / (bottom[i].y - bottom[i - 1].y);
                return true;
            }
        }
        return false;
    }
    x = top[0].x;
    return true;
}

// Works in the frame of the first line: along and across are the dot and cross products with its
// direction, left unscaled. Since L is the squared length, along / L is the parameter on the first
// line, and no square root is needed.
void intersectLines(const Segment& first, const Segment& second, std::vector<SegmentIntersection>& results)
{
    const PathNode& a0 = first.firstNode();
    const PathNode& a1 = first.lastNode();
    const PathNode& b0 = second.firstNode();
    const PathNode& b1 = second.lastNode();
    const double dx = a1.x - a0.x, dy = a1.y - a0.y;
    const double L = dx * dx + dy * dy;
    auto along = [&](const PathNode& q) { return dx * (q.x - a0.x) + dy * (q.y - a0.y); };
    auto across = [&](const PathNode& q) { return dx * (q.y - a0.y) - dy * (q.x - a0.x); };
    const double al0 = along(b0), al1 = along(b1), ac0 = across(b0), ac1 = across(b1);
    if (std::max(ac0, ac1) < 0.0 || std::min(ac0, ac1) > 0.0 || std::max(al0, al1) < 0.0 ||
        std::min(al0, al1) > L)
        return;
    const double w = al1 - al0;
    const double h = ac1 - ac0;
    SegmentIntersection r;
    if (w == 0.0) {
        // The second line is a single point, or the first has no length and all products are 0.
        // Nothing is recorded.
        if (h == 0.0)
            return;
        r.t = al0 / L;
        // Lies within 0..1, because the rejection above left only lines whose across values touch
        // or straddle 0.
        r.otherT = -ac0 / h;
        r.direction = h > 0.0 ? 1 : -1;
        results.push_back(r);
        return;
    }
    if (h != 0.0) {
        // The along value where across is 0. For (0,0)-(10,0) and (2,-1)-(6,1): al0 = 20, ac0 =
        // -10, w = 40, h = 20 and L = 100, so x = 40, t = 0.4 and otherT = 0.5.
        const double x = al0 - ac0 * w / h;
        if (x < 0.0 || x > L)
            return;
        r.t = x / L;
        r.otherT = (x - al0) / w;
        r.direction = h > 0.0 ? 1 : -1;
        results.push_back(r);
        return;
    }
    // Collinear and overlapping: the two ends of the shared stretch, each with the parameter
    // of the second line at that place.
    const double t0 = al0 / L, t1 = al1 / L;
    const double lo = std::max(std::min(t0, t1), 0.0);
    const double hi = std::min(std::max(t0, t1), 1.0);
    r.direction = 0;
    // The strict limits keep lines that only touch end to end from being recorded twice: a stretch
    // 1..2 gives lo = hi = 1 and just the second record, a stretch -1..0 just the first.
    if (lo >= 0.0 && lo < 1.0) {
        r.t = lo;
        // When the place is an end of the second line, its parameter is set to exactly 0 or 1
        // instead of being computed with rounding.
        r.otherT = lo == std::min(t0, t1) ? (w > 0.0 ? 0.0 : 1.0) : (lo * L - al0) / w;
        results.push_back(r);
    }
    if (hi > 0.0 && hi <= 1.0) {
        r.t = hi;
        r.otherT = hi == std::max(t0, t1) ? (w > 0.0 ? 1.0 : 0.0) : (hi * L - al0) / w;
        results.push_back(r);
    }
}

void intersectLineCurve(const Segment& first, const Segment& second, std::vector<SegmentIntersection>& results)
{
    const bool firstIsLine = first.kind() == Segment::LineKind;
    const Segment& line = firstIsLine ? first : second;
    const Bez c = cubicOf(firstIsLine ? second : first);
    const PathNode& l0 = line.firstNode();
    const PathNode& l1 = line.lastNode();
    const double dx = l1.x - l0.x, dy = l1.y - l0.y;
    const double L = dx * dx + dy * dy;
    double along[4], across[4];
    // The curve's control points in the line's frame. The across values are then the control
    // values of a cubic whose roots are the crossings.
    for (int i = 0; i < 4; ++i) {
        along[i] = dx * (c.x[i] - l0.x) + dy * (c.y[i] - l0.y);
        across[i] = dx * (c.y[i] - l0.y) - dy * (c.x[i] - l0.x);
    }
    const double acMax = *std::max_element(across, across + 4), acMin = *std::min_element(across, across + 4);
    const double alMax = *std::max_element(along, along + 4), alMin = *std::min_element(along, along + 4);
    if (acMax < 0.0 || alMax < 0.0 || alMin > L || acMin > 0.0)
        return;
    // Converts the control values to power form: k is the linear coefficient, m the quadratic one,
    // and the cubic one is formed in the call below.
    const double k = 3.0 * (across[1] - across[0]);
    const double m = 3.0 * (across[2] - across[1]) - k;
    FixedRootList<4> roots;
    // A crossing at an end of the curve may come out of the solver a rounding beyond 0 or 1.
    const double slack = 1e-9;
    solveCubic(roots, true, across[3] - across[0] - k - m, m, k, across[0], -slack, 1.0 + slack);
    // Insertion sort of the few roots, so that the records follow the curve's direction.
    for (int i = 1; i < roots.count; ++i)
        for (int j = i; j > 0 && roots.values[j] < roots.values[j - 1]; --j)
            std::swap(roots.values[j], roots.values[j - 1]);
    for (int i = 0; i < roots.count; ++i) {
        double W = std::min(1.0, std::max(0.0, roots[i]));
        // Snaps parameters within 1e-6 of an end to exactly 0 or 1, so a meeting at a curve's end
        // is recorded as that end.
        if (W < 1e-6)
            W = 0.0;
        else if (W > 0.999999)
            W = 1.0;
        const double s = 1.0 - W;
        // How far along the line the crossing lies, in units where the line's end is L.
        double Z = s * s * s * along[0] + 3.0 * W * s * s * along[1] + 3.0 * W * W * s * along[2] +
                   W * W * W * along[3];
        // The same for the ends of the line.
        const double zSlack = 1e-12 * L;
        if (Z < -zSlack || Z > L + zSlack)
            continue;
        // Takes off the slack accepted above, so u stays within 0..1.
        Z = std::min(L, std::max(0.0, Z));
        const double u = Z / L;
        SegmentIntersection r;
        r.t = firstIsLine ? u : W;
        r.otherT = firstIsLine ? W : u;
        // The rate at which the curve changes sides. Positive means it passes to the left of the
        // line, which is 1 when the line comes first; with the curve first the cross product's
        // operands change places, and so does the sign.
        const double ds =
            3.0 * (s * s * (across[1] - across[0]) + 2.0 * W * s * (across[2] - across[1]) + W * W * (across[3] - across[2]));
        if (ds > 0.0) {
            r.direction = firstIsLine ? 1 : -1;
        } else if (ds < 0.0) {
            r.direction = firstIsLine ? -1 : 1;
        } else {
            // The curve is tangent to the line here, so the sign comes from its travel along the
            // line, turned over for the second half of the curve. If that is 0 as well, the
            // direction is 0.
            const double g =
                3.0 * (s * s * (along[1] - along[0]) + 2.0 * W * s * (along[2] - along[1]) + W * W * (along[3] - along[2]));
            bool f = firstIsLine;
            if (W > 0.5)
                f = !f;
            r.direction = g > 0.0 ? (f ? 1 : -1) : g < 0.0 ? (f ? -1 : 1) : 0;
        }
        results.push_back(r);
    }
}

int intersectCurves(const Segment& first, const Segment& second, std::vector<SegmentIntersection>& results)
{
    ClipContext ctx;
    ctx.first = cubicOf(first);
    ctx.second = cubicOf(second);
    ctx.results = &results;
    ctx.calls = 0;
    // An overlap replaces the clipping altogether: its two ends are the only records, and 0 is
    // returned. Otherwise the return value is the number of clipping calls used.
    if (addOverlap(ctx.first, ctx.second, results))
        return 0;
    clipCurves(ctx, ctx.first, ctx.second, 0.0, 1.0, 0.0, 1.0, 1.0, false, 0);
    return ctx.calls;
}

// t in each record belongs to this segment and otherT to the other one, whichever method is
// chosen. Points give no records.
void Segment::intersect(const Segment& other, std::vector<SegmentIntersection>& results) const
{
    const int a = kind(), b = other.kind();
    if (a == PointKind || b == PointKind)
        return;
    // Non-numbers would only produce non-numbers; infinities have no meeting point to give.
    if (!finiteNodes(*this) || !finiteNodes(other))
        return;
    if (a == LineKind && b == LineKind)
        intersectLines(*this, other, results);
    else if (a == LineKind || b == LineKind)
        intersectLineCurve(*this, other, results);
    else
        intersectCurves(*this, other, results);
}

}  // namespace KX
