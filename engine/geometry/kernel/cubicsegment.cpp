/*
 * Evaluates, bounds, splits and measures a cubic curve held as four path nodes: the ends are nodes
 * 0 and 3, the handles 1 and 2. Positions and first derivatives go through a temporary
 * BezierPiece, while higher derivatives and splits apply the Bezier formulas to one axis at a
 * time. Length queries first copy the nodes into plain points. The full length is kept in a
 * mutable member, which the search for a parameter by length reuses, so a change to the geometry
 * has to be matched by a change to that cache.
 */
#include "engine/geometry/kernel/cubicsegment.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/segmentsupport.h"

#include <cmath>

namespace KX {

using namespace SegmentSupport;

namespace {

inline void positions(const PathNode* n, Bezier::Point* p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BezierPiece::at(n[i]);
}

}  // namespace

std::unique_ptr<Segment> CubicSegment::clone() const
{
    // The copy takes the cached length along, so a clone of a measured curve is not measured
    // again.
    return std::unique_ptr<Segment>(new CubicSegment(*this));
}

Vector CubicSegment::pointAt(double t) const
{
    const BezierPiece piece(m_n, CubicKind);
    const BezierPiece::P3 p = piece.pointAt(t);
    return Vector(p.x, p.y, p.z, piece.colourAt(t), 0);
}

Vector CubicSegment::startDerivative() const
{
    const BezierPiece::P3 d = BezierPiece(m_n, CubicKind).startDerivative();
    return derivative(d.x, d.y, d.z, m_n[1].flags);
}

Vector CubicSegment::endDerivative() const
{
    const BezierPiece::P3 d = BezierPiece(m_n, CubicKind).endDerivative();
    return derivative(d.x, d.y, d.z, m_n[3].flags);
}

Vector CubicSegment::startSecondDerivative() const
{
    const Vector d = secondDerivativeAt(0.0);
    return derivative(d.x, d.y, d.z, m_n[0].flags);
}

Vector CubicSegment::endSecondDerivative() const
{
    const Vector d = secondDerivativeAt(1.0);
    return derivative(d.x, d.y, d.z, m_n[1].flags);
}

Vector CubicSegment::derivativeAt(double t) const
{
    const BezierPiece::P3 d = BezierPiece(m_n, CubicKind).derivativeAt(t);
    return derivative(d.x, d.y, d.z, 0);
}

Vector CubicSegment::secondDerivativeAt(double t) const
{
    const PathNode* n = m_n;
    return derivative(Bezier::cubicSecondDerivativeAt(n[0].x, n[1].x, n[2].x, n[3].x, t),
                      Bezier::cubicSecondDerivativeAt(n[0].y, n[1].y, n[2].y, n[3].y, t),
                      Bezier::cubicSecondDerivativeAt(n[0].z, n[1].z, n[2].z, n[3].z, t), n[0].flags);
}

// Takes no parameter because the third derivative of a cubic is constant.
Vector CubicSegment::thirdDerivative() const
{
    const PathNode* n = m_n;
    return derivative(Bezier::cubicThirdDerivative(n[0].x, n[1].x, n[2].x, n[3].x),
                      Bezier::cubicThirdDerivative(n[0].y, n[1].y, n[2].y, n[3].y),
                      Bezier::cubicThirdDerivative(n[0].z, n[1].z, n[2].z, n[3].z), n[0].flags);
}

double CubicSegment::speedAt(double t) const
{
    return BezierPiece::norm(BezierPiece(m_n, CubicKind).derivativeAt(t));
}

// Starts from the box of the two ends and adds the curve's points where x, y or z turns back. The
// result hugs the curve, unlike controlBox.
BoundingBox CubicSegment::boundingBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[3]);
    for (int axis = 0; axis < 3; ++axis) {
        auto at = [this, axis](int i) { return axis == 0 ? m_n[i].x : axis == 1 ? m_n[i].y : m_n[i].z; };
        const double p0 = at(0), c1 = at(1), c2 = at(2), p3 = at(3);
        // A third of the derivative on this axis is a*t*t - 2*h*t + (c1 - p0). For 0, 1, -1, 0
        // this gives a = 6, h = 3 and radicand 3, so t is about 0.211 and 0.789.
        const double a = -p0 + 3.0 * c1 - 3.0 * c2 + p3;
        const double h = -p0 + 2.0 * c1 - c2;
        double candidates[2];
        int count = 0;
        if (std::fabs(a) > 1e-9) {
            // This is h*h - a*(c1 - p0) multiplied out. A negative value means that the coordinate
            // has no turning point.
            const double radicand = c2 * c2 + c1 * c1 - (c2 - p3) * p0 - (c2 + p3) * c1;
            if (radicand >= 0.0) {
                const double r = std::sqrt(radicand);
                candidates[count++] = (h - r) / a;
                candidates[count++] = (h + r) / a;
            }
        } else if (std::fabs(2.0 * h) > 1e-9) {
            // With a near 0 the equation is linear: 0, 1, 1, 0 gives h = 1 and t = 0.5. If h
            // vanishes too, there is nothing to solve.
            candidates[count++] = (p0 - c1) / (-2.0 * h);
        }
        for (int i = 0; i < count; ++i) {
            const double t = candidates[i];
            // The ends are in the box already, and roots outside 0..1 belong to the curve's
            // extension.
            if (t > 0.0 && t < 1.0)
                box.include(pointAt(t));
        }
    }
    return box;
}

// A Bézier curve stays inside the hull of its control points, so this box encloses it without
// solving for roots, but can be larger than needed.
BoundingBox CubicSegment::controlBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[3]);
    box.includeNode(m_n[1]);
    box.includeNode(m_n[2]);
    return box;
}

std::pair<CubicSegment, CubicSegment> CubicSegment::halvesAt(double t) const
{
    const PathNode* n = m_n;
    const Bezier::CubicHalves x = Bezier::cubicSplit(n[0].x, n[1].x, n[2].x, n[3].x, t);
    const Bezier::CubicHalves y = Bezier::cubicSplit(n[0].y, n[1].y, n[2].y, n[3].y, t);
    const Bezier::CubicHalves z = Bezier::cubicSplit(n[0].z, n[1].z, n[2].z, n[3].z, t);
    // One node both ends the first half and starts the second, so the halves meet at identical
    // coordinates. The constructor leaves their lengths uncomputed, so the parent's cached length
    // is not inherited.
    const PathNode split =
        makeNode(x.m, y.m, z.m, blendColor(n[0].colourOut, n[3].colourIn, t), 0xff000000u, n[0].flags);
    return {CubicSegment(n[0], handleNode(x.a1, y.a1, z.a1, 0), handleNode(x.a2, y.a2, z.a2), split),
            CubicSegment(split, handleNode(x.b1, y.b1, z.b1), handleNode(x.b2, y.b2, z.b2), n[3])};
}

void CubicSegment::split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    // Both halves exist as values before a pointer is reset, so first or second may be the pointer
    // that owns this segment.
    const std::pair<CubicSegment, CubicSegment> h = halvesAt(t);
    first.reset(new CubicSegment(h.first));
    second.reset(new CubicSegment(h.second));
}

double CubicSegment::length() const
{
    // Writes a member from a const method, so threads sharing one segment must not make the first
    // call at the same time.
    if (m_length >= 0.0)
        return m_length;
    Bezier::Point p[4];
    positions(m_n, p);
    m_length = Bezier::cubicLengthAt(p, 1.0);
    return m_length;
}

double CubicSegment::lengthAt(double t) const
{
    // Computed afresh on each call; the cache holds the full length only.
    Bezier::Point p[4];
    positions(m_n, p);
    return Bezier::cubicLengthAt(p, t);
}

std::vector<PathNode> CubicSegment::nodes() const
{
    return {m_n[0], m_n[1], m_n[2], m_n[3]};
}

double CubicSegment::parameterAtLength(double s, bool coarse) const
{
    Bezier::Point p[4];
    positions(m_n, p);
    // The call to length() fills the cache if it is still empty.
    return Bezier::cubicParameterAtLength(p, s, coarse, length());
}

std::unique_ptr<Segment> CubicSegment::toCubic() const
{
    return clone();
}

void CubicSegment::applyGradientFill(const GradientFill& fill)
{
    // Only the ends are recoloured; halvesAt likewise blends its split colour from the end nodes
    // alone.
    recolourFromFill(m_n[0], fill);
    recolourFromFill(m_n[3], fill);
}

}  // namespace KX
