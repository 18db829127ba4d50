/*
 * Evaluates, measures and divides a quadratic Bézier curve stored as start node, handle and end
 * node. Positions and derivatives go through a BezierPiece made for each call over the stored
 * nodes, while splitting, lengths and the cubic form use the shared Bezier formulas, axis by axis
 * where coordinates are computed. No result is cached, so a change to the nodes takes effect at
 * the next call. split is a heap-allocating wrapper around halvesAt.
 */
#include "engine/geometry/kernel/quadraticsegment.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/segmentsupport.h"

#include <cmath>

namespace KX {

using namespace SegmentSupport;

namespace {

inline Bezier::Point at(const PathNode& n)
{
    return BezierPiece::at(n);
}

}  // namespace

std::unique_ptr<Segment> QuadraticSegment::clone() const
{
    return std::unique_ptr<Segment>(new QuadraticSegment(*this));
}

Vector QuadraticSegment::pointAt(double t) const
{
    const BezierPiece piece(m_n, QuadraticKind);
    const BezierPiece::P3 p = piece.pointAt(t);
    // The colour is the blended one at t; the flags are 0, since a point inside the curve is no
    // node.
    return Vector(p.x, p.y, p.z, piece.colourAt(t), 0);
}

Vector QuadraticSegment::startDerivative() const
{
    const BezierPiece::P3 d = BezierPiece(m_n, QuadraticKind).startDerivative();
    // The derivative carries flags of a node along: the handle's here and in derivativeAt, the end
    // node's in endDerivative, the start node's in the second derivative.
    return derivative(d.x, d.y, d.z, m_n[1].flags);
}

Vector QuadraticSegment::endDerivative() const
{
    const BezierPiece::P3 d = BezierPiece(m_n, QuadraticKind).endDerivative();
    return derivative(d.x, d.y, d.z, m_n[2].flags);
}

Vector QuadraticSegment::startSecondDerivative() const
{
    return secondDerivativeAt(0.0);
}

Vector QuadraticSegment::endSecondDerivative() const
{
    return secondDerivativeAt(1.0);
}

Vector QuadraticSegment::derivativeAt(double t) const
{
    const BezierPiece::P3 d = BezierPiece(m_n, QuadraticKind).derivativeAt(t);
    return derivative(d.x, d.y, d.z, m_n[1].flags);
}

// The second derivative of a quadratic is the same all along the curve, so the parameter is unused
// and both ends delegate here.
Vector QuadraticSegment::secondDerivativeAt(double) const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    return derivative(Bezier::quadraticSecondDerivative(p.x, c.x, q.x), Bezier::quadraticSecondDerivative(p.y, c.y, q.y),
                      Bezier::quadraticSecondDerivative(p.z, c.z, q.z), p.flags);
}

// Starts from the two ends and adds the turning point of each axis, where the derivative is zero.
// With p = 0, c = 2, q = 1 on one axis, d is -3 and t is 2/3, where the curve reaches 4/3; the
// handle's 2 is never reached.
BoundingBox QuadraticSegment::boundingBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[2]);
    for (int axis = 0; axis < 3; ++axis) {
        const double p = axis == 0 ? m_n[0].x : axis == 1 ? m_n[0].y : m_n[0].z;
        const double c = axis == 0 ? m_n[1].x : axis == 1 ? m_n[1].y : m_n[1].z;
        const double q = axis == 0 ? m_n[2].x : axis == 1 ? m_n[2].y : m_n[2].z;
        const double d = p - 2.0 * c + q;
        // The derivative is constant on this axis, so the ends already hold its extremes; this
        // also avoids dividing by zero.
        if (d == 0.0)
            continue;
        const double t = (p - c) / d;
        // Turning points at or beyond the ends add nothing. Including the whole point is harmless
        // to the other axes because it lies on the curve.
        if (t > 0.0 && t < 1.0)
            box.include(pointAt(t));
    }
    return box;
}

// The curve stays within the hull of its three nodes, so this box encloses it without solving for
// turning points, but it can be larger than boundingBox.
BoundingBox QuadraticSegment::controlBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[2]);
    box.includeNode(m_n[1]);
    return box;
}

std::pair<QuadraticSegment, QuadraticSegment> QuadraticSegment::halvesAt(double t) const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    const Bezier::QuadraticHalves x = Bezier::quadraticSplit(p.x, c.x, q.x, t);
    const Bezier::QuadraticHalves y = Bezier::quadraticSplit(p.y, c.y, q.y, t);
    const Bezier::QuadraticHalves z = Bezier::quadraticSplit(p.z, c.z, q.z, t);
    const PathNode h1 = handleNode(x.h1, y.h1, z.h1);
    const PathNode h2 = handleNode(x.h2, y.h2, z.h2);
    const PathNode m = makeNode(x.m, y.m, z.m, blendColor(p.colourOut, q.colourIn, t), 0xff000000u, p.flags);
    // Both halves use the same node m, so they meet without a gap, and p and q are copied whole,
    // so the outer ends keep position, colours and accents.
    return {QuadraticSegment(p, h1, m), QuadraticSegment(m, h2, q)};
}

void QuadraticSegment::split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    // Both halves are complete before either pointer is reset, so nothing is read from this
    // segment after that.
    const std::pair<QuadraticSegment, QuadraticSegment> h = halvesAt(t);
    first.reset(new QuadraticSegment(h.first));
    second.reset(new QuadraticSegment(h.second));
}

double QuadraticSegment::length() const
{
    return Bezier::quadraticLength(at(m_n[0]), at(m_n[1]), at(m_n[2]));
}

double QuadraticSegment::lengthAt(double t) const
{
    const Bezier::Point p[3] = {at(m_n[0]), at(m_n[1]), at(m_n[2])};
    return Bezier::quadraticLengthAt(p, t);
}

std::vector<PathNode> QuadraticSegment::nodes() const
{
    return {m_n[0], m_n[1], m_n[2]};
}

double QuadraticSegment::parameterAtLength(double s, bool coarse) const
{
    const Bezier::Point p[3] = {at(m_n[0]), at(m_n[1]), at(m_n[2])};
    // The formula is given the total length as well, computed here from the same three points;
    // this replaces the base class's general search.
    return Bezier::quadraticParameterAtLength(p, s, coarse, Bezier::quadraticLength(p[0], p[1], p[2]));
}

std::unique_ptr<Segment> QuadraticSegment::toCubic() const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    const Bezier::CubicHandles x = Bezier::quadraticAsCubic(p.x, c.x, q.x);
    const Bezier::CubicHandles y = Bezier::quadraticAsCubic(p.y, c.y, q.y);
    const Bezier::CubicHandles z = Bezier::quadraticAsCubic(p.z, c.z, q.z);
    // Only the handles are computed; the end nodes are passed on whole and so keep their colours
    // and accents.
    return std::unique_ptr<Segment>(
        new CubicSegment(p, handleNode(x.c1, y.c1, z.c1, 0), handleNode(x.c2, y.c2, z.c2, 0), q));
}

// The fill is sampled at the two ends only. The handle is left as it is, since its colour plays no
// part along the segment.
void QuadraticSegment::applyGradientFill(const GradientFill& fill)
{
    recolourFromFill(m_n[0], fill);
    recolourFromFill(m_n[2], fill);
}

}  // namespace KX
