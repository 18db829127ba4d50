/*
 * Implements the straight segment on its two stored nodes. Evaluation, length and the inverse of
 * length go through a temporary BezierPiece of line kind, while cutting interpolates new nodes
 * through nodeOnLine. The allocating forms subSegment and split wrap the results of part and
 * halvesAt, so both forms cut identically.
 */
#include "engine/geometry/kernel/linesegment.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/segmentsupport.h"

#include <cmath>

namespace KX {

using namespace SegmentSupport;

namespace {

// A node on the line at u: the colour there, accent 0xff000000, the flags of P0.
PathNode nodeOnLine(const PathNode& a, const PathNode& b, double u)
{
    // Only the two colours facing the segment count: the outgoing one of a and the incoming one of
    // b.
    return makeNode(lerp(a.x, b.x, u), lerp(a.y, b.y, u), lerp(a.z, b.z, u), blendColor(a.colourOut, b.colourIn, u),
                    0xff000000u, a.flags);
}

}  // namespace

std::unique_ptr<Segment> LineSegment::clone() const
{
    return std::unique_ptr<Segment>(new LineSegment(*this));
}

Vector LineSegment::pointAt(double t) const
{
    const BezierPiece piece(m_n, LineKind);
    const BezierPiece::P3 p = piece.pointAt(t);
    return Vector(p.x, p.y, p.z, piece.colourAt(t), 0);
}

Vector LineSegment::startDerivative() const
{
    return derivativeAt(0.0);
}

Vector LineSegment::endDerivative() const
{
    return derivativeAt(1.0);
}

Vector LineSegment::derivativeAt(double) const
{
    return derivative(m_n[1].x - m_n[0].x, m_n[1].y - m_n[0].y, m_n[1].z - m_n[0].z, m_n[1].flags);
}

BoundingBox LineSegment::boundingBox() const
{
    // A straight line never leaves the box of its two ends, so this box is exact and equals the
    // control box.
    return BoundingBox::fromNodes(m_n[0], m_n[1]);
}

BoundingBox LineSegment::controlBox() const
{
    return BoundingBox::fromNodes(m_n[0], m_n[1]);
}

LineSegment LineSegment::part(double a, double b) const
{
    // A parameter of exactly 0 or 1 copies the stored node whole; nodeOnLine would reset its
    // accent and, at the far end, give it the flags of P0. So part(0.25, 1.0) computes a new start
    // but keeps P1 untouched.
    const PathNode start = a == 0.0 ? m_n[0] : nodeOnLine(m_n[0], m_n[1], a);
    const PathNode end = b == 1.0 ? m_n[1] : nodeOnLine(m_n[0], m_n[1], b);
    return LineSegment(start, end);
}

std::unique_ptr<Segment> LineSegment::subSegment(double a, double b) const
{
    return std::unique_ptr<Segment>(new LineSegment(part(a, b)));
}

std::pair<LineSegment, LineSegment> LineSegment::halvesAt(double t) const
{
    // Both halves take the same node m, so they join without a gap.
    const PathNode m = nodeOnLine(m_n[0], m_n[1], t);
    return {LineSegment(m_n[0], m), LineSegment(m, m_n[1])};
}

void LineSegment::split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    // Both halves exist as local values before either output is reset, so nothing is read from
    // this segment afterwards.
    const std::pair<LineSegment, LineSegment> h = halvesAt(t);
    first.reset(new LineSegment(h.first));
    second.reset(new LineSegment(h.second));
}

double LineSegment::length() const
{
    return BezierPiece(m_n, LineKind).length();
}

double LineSegment::lengthAt(double t) const
{
    // Speed is uniform, so the arc length is proportional to t: a quarter of the parameter covers
    // a quarter of the length.
    return length() * t;
}

std::vector<PathNode> LineSegment::nodes() const
{
    return {m_n[0], m_n[1]};
}

double LineSegment::parameterAtLength(double s, bool coarse) const
{
    return BezierPiece(m_n, LineKind).parameterAtLength(s, coarse);
}

std::unique_ptr<Segment> LineSegment::toCubic() const
{
    const PathNode& a = m_n[0];
    const PathNode& b = m_n[1];
    const Bezier::CubicHandles x = Bezier::lineAsCubic(a.x, b.x);
    const Bezier::CubicHandles y = Bezier::lineAsCubic(a.y, b.y);
    const Bezier::CubicHandles z = Bezier::lineAsCubic(a.z, b.z);
    return std::unique_ptr<Segment>(
        new CubicSegment(a, handleNode(x.c1, y.c1, z.c1, 0), handleNode(x.c2, y.c2, z.c2, 0), b));
}

void LineSegment::applyGradientFill(const GradientFill& fill)
{
    recolourFromFill(m_n[0], fill);
    recolourFromFill(m_n[1], fill);
}

}  // namespace KX
