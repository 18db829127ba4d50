/*
 * Holds the operations that work alike on every kind of segment: creation from a node count,
 * nearest point, blending, curvature, and the general forms of length inversion and cutting. They
 * see a segment through kind() and nodeData(), and rely on kind() being both the degree and the
 * index of the last node. Adding a kind or renumbering one therefore affects the loops here.
 * nearestPoint hands curves to the root finder and measures the candidates itself; blend rebuilds
 * its result through fromNodes.
 */
#include "engine/geometry/kernel/segment.h"

#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/linesegment.h"
#include "engine/geometry/kernel/nearestpoint.h"
#include "engine/geometry/kernel/pointsegment.h"
#include "engine/geometry/kernel/quadraticsegment.h"
#include "engine/geometry/kernel/segmentsupport.h"
#include "engine/geometry/kernel/segmentvalue.h"

#include <cmath>

namespace KX {

Segment::~Segment() = default;

// Fallback for kinds without an inverse of their own. The Newton step needs the length up to t and
// its rate of change, which is the size of the first derivative.
double Segment::parameterAtLength(double s, bool coarse) const
{
    return SegmentSupport::newtonParameterAtLength(
        s, coarse, length(), [this](double t) { return lengthAt(t); },
        [this](double t) { return derivativeAt(t).length(); });
}

std::unique_ptr<Segment> Segment::fromNodes(const PathNode* n, size_t count)
{
    switch (count) {
    case 1: return std::unique_ptr<Segment>(new PointSegment(n[0]));
    case 2: return std::unique_ptr<Segment>(new LineSegment(n[0], n[1]));
    case 3: return std::unique_ptr<Segment>(new QuadraticSegment(n[0], n[1], n[2]));
    case 4: return std::unique_ptr<Segment>(new CubicSegment(n[0], n[1], n[2], n[3]));
    // Any other count, including 0 for an empty vector, gives a null pointer that the caller has
    // to check for.
    default: return nullptr;
    }
}

std::unique_ptr<Segment> Segment::fromNodes(const std::vector<PathNode>& nodes)
{
    return fromNodes(nodes.data(), nodes.size());
}

// Works in x and y only; z affects neither the parameter nor the distance. The result is always
// written to distance.
double Segment::nearestPoint(const Vector& p, double& distance) const
{
    const int k = kind();
    auto dist = [&p](const Vector& q) { return std::hypot(p.x - q.x, p.y - q.y); };
    if (k == PointKind) {
        distance = dist(SegmentSupport::position(firstNode()));
        return 1.0;
    }
    if (k == LineKind) {
        const PathNode& a = firstNode();
        const PathNode& b = lastNode();
        const double vx = b.x - a.x, vy = b.y - a.y;
        const double vv = vx * vx + vy * vy;
        double t = 0.0;
        if (vv != 0.0) {
            // Projection onto the line, then clamped to the segment: from (0, 0) to (4, 0) with p
            // = (1, 3), t is 4/16 = 0.25. When both ends coincide in x and y, t stays 0.
            t = ((p.x - a.x) * vx + (p.y - a.y) * vy) / vv;
            // Written as a negation so that a NaN also becomes 0.
            if (!(t >= 0.0))
                t = 0.0;
            else if (t > 1.0)
                t = 1.0;
        }
        distance = dist(pointAt(t));
        return t;
    }
    // The ends are measured first because the nearest point may be an end where the polynomial has
    // no root. When both are equally far, 1 is chosen.
    const double d0 = dist(pointAt(0.0));
    const double d1 = dist(pointAt(1.0));
    double best = d0 < d1 ? d0 : d1;
    double t = d0 < d1 ? 0.0 : 1.0;
    Vector control[4];
    const PathNode* n = nodeData();
    for (int i = 0; i <= k; ++i)
        control[i] = SegmentSupport::position(n[i]);
    // A cubic fills all six places and a quadratic four, so the degree passed on stays within the
    // root finder's limit of 5.
    Vector w[6];
    const int count = nearestPointPolynomial(control, k, p, w);
    double roots[NearestPointMaxRoots];
    const int found = findBezierRoots(w, count - 1, 0, roots, NearestPointMaxRoots);
    for (int i = 0; i < found; ++i) {
        const double u = roots[i];
        // The polynomial's x is the curve parameter, so a root is used directly as t.
        if (!(u >= 0.0 && u <= 1.0))
            continue;
        // A root may mark a farthest point as well as a nearest one, so each distance is measured.
        // An end keeps its place on a tie.
        const double d = dist(pointAt(u));
        if (d < best) {
            best = d;
            t = u;
        }
    }
    distance = best;
    return t;
}

namespace {

PathNode mixNodes(const PathNode& u, const PathNode& v, double t)
{
    PathNode r;
    r.x = (1.0 - t) * u.x + t * v.x;
    r.y = (1.0 - t) * u.y + t * v.y;
    r.z = (1.0 - t) * u.z + t * v.z;
    r.colourIn = blendColor(u.colourIn, v.colourIn, t);
    r.colourOut = blendColor(u.colourOut, v.colourOut, t);
    r.accentColour = blendColor(u.accentColour, v.accentColour, t);
    r.accentIntensity =
        static_cast<float>((1.0 - t) * static_cast<double>(u.accentIntensity) + t * static_cast<double>(v.accentIntensity));
    // Flags cannot be averaged, so they switch over at the halfway point, with 0.5 already taking
    // v's.
    r.flags = t < 0.5 ? u.flags : v.flags;
    return r;
}

}  // namespace

std::unique_ptr<Segment> Segment::blend(const Segment& other, double t) const
{
    const int k = kind();
    const int ok = other.kind();
    PathNode out[4];
    if (k == ok) {
        for (int i = 0; i <= k; ++i)
            out[i] = mixNodes(nodeData()[i], other.nodeData()[i], t);
        return fromNodes(out, static_cast<size_t>(k + 1));
    }
    // A lone point stands in for each node of the other segment, so the shape grows out of it, or
    // shrinks into it in the case below. With x going from 0 to 8, t = 0.25 gives 2.
    if (k == PointKind) {
        for (int i = 0; i <= ok; ++i)
            out[i] = mixNodes(nodeData()[0], other.nodeData()[i], t);
        return fromNodes(out, static_cast<size_t>(ok + 1));
    }
    if (ok == PointKind) {
        for (int i = 0; i <= k; ++i)
            out[i] = mixNodes(nodeData()[i], other.nodeData()[0], t);
        return fromNodes(out, static_cast<size_t>(k + 1));
    }
    // Kinds with different node counts are matched as cubics, so the result is a cubic even at t =
    // 0 or 1. Points must be handled before this, as their toCubic has one node.
    const std::unique_ptr<Segment> a = toCubic();
    const std::unique_ptr<Segment> b = other.toCubic();
    for (int i = 0; i < 4; ++i)
        out[i] = mixNodes(a->nodeData()[i], b->nodeData()[i], t);
    return fromNodes(out, 4);
}

// Signed curvature in the xy plane: the cross product of the first two derivatives over the cubed
// speed. With d = (2, 0) and e = (0, 4) it is 8 / 8 = 1, positive where the curve turns from x
// toward y.
double curvatureAt(const Segment& segment, double t)
{
    const Vector d = segment.derivativeAt(t);
    const Vector e = segment.secondDerivativeAt(t);
    const double n = d.x * e.y - d.y * e.x;
    // Also covers a zero first derivative, so such a point reports 0.
    if (n == 0.0)
        return 0.0;
    const double s = d.x * d.x + d.y * d.y;
    const double D = std::sqrt(s * s * s);
    // With n not zero the derivative is not zero either; D is 0 only when the cube underflows, as
    // with a speed of 1e-60.
    if (D == 0.0)
        return std::numeric_limits<double>::infinity();
    return n / D;
}

}  // namespace KX

#include "engine/geometry/kernel/gradientfill.h"

namespace KX {
namespace SegmentSupport {

// Samples the fill at the node's position. An opaque colour replaces both node colours, a partly
// transparent one is blended with each, and alpha 0 leaves them alone. The accent is not touched.
void recolourFromFill(PathNode& node, const GradientFill& fill)
{
    const uint32_t g = fill.colorAt(Vector(node.x, node.y, node.z, 0xff000000u, node.flags));
    const uint32_t alpha = g >> 24;
    if (alpha == 255u) {
        node.colourIn = g;
        node.colourOut = g;
    } else if (alpha != 0u) {
        node.colourIn = blendOver(node.colourIn, g);
        node.colourOut = blendOver(node.colourOut, g);
    }
}

}  // namespace SegmentSupport

// Cuts through a temporary SegmentValue and returns a heap copy of the piece, so the result does
// not depend on the temporary.
std::unique_ptr<Segment> Segment::subSegment(double a, double b) const
{
    return SegmentValue(*this).subSegment(a, b).clone();
}

}  // namespace KX
