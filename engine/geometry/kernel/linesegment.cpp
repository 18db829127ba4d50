#include "engine/geometry/kernel/linesegment.h"

#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/segmentsupport.h"

#include <cmath>

namespace KX {

using namespace SegmentSupport;

namespace {

// A node on the line at u: the colour there, accent 0xff000000, the flags of P0.
PathNode nodeOnLine(const PathNode& a, const PathNode& b, double u)
{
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
    const PathNode& a = m_n[0];
    const PathNode& b = m_n[1];
    const double s = 1.0 - t;
    return Vector(s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z, blendColor(a.colourOut, b.colourIn, t), 0);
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
    return BoundingBox::fromNodes(m_n[0], m_n[1]);
}

BoundingBox LineSegment::controlBox() const
{
    return BoundingBox::fromNodes(m_n[0], m_n[1]);
}

std::unique_ptr<Segment> LineSegment::subSegment(double a, double b) const
{
    const PathNode start = a == 0.0 ? m_n[0] : nodeOnLine(m_n[0], m_n[1], a);
    const PathNode end = b == 1.0 ? m_n[1] : nodeOnLine(m_n[0], m_n[1], b);
    return std::unique_ptr<Segment>(new LineSegment(start, end));
}

void LineSegment::split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    const PathNode m = nodeOnLine(m_n[0], m_n[1], t);
    first.reset(new LineSegment(m_n[0], m));
    second.reset(new LineSegment(m, m_n[1]));
}

double LineSegment::length() const
{
    const double dx = m_n[1].x - m_n[0].x, dy = m_n[1].y - m_n[0].y, dz = m_n[1].z - m_n[0].z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double LineSegment::lengthAt(double t) const
{
    return length() * t;
}

std::vector<PathNode> LineSegment::nodes() const
{
    return {m_n[0], m_n[1]};
}

double LineSegment::parameterAtLength(double s, bool) const
{
    const double l = length();
    if (!(l > 0.0) || !std::isfinite(l) || !std::isfinite(s))
        return 0.0;
    return s / l;
}

std::unique_ptr<Segment> LineSegment::toCubic() const
{
    const PathNode& a = m_n[0];
    const PathNode& b = m_n[1];
    const PathNode c1 = handleNode(a.x + (b.x - a.x) / 3.0, a.y + (b.y - a.y) / 3.0, a.z + (b.z - a.z) / 3.0, 0);
    const PathNode c2 = handleNode(b.x + (a.x - b.x) / 3.0, b.y + (a.y - b.y) / 3.0, b.z + (a.z - b.z) / 3.0, 0);
    return std::unique_ptr<Segment>(new CubicSegment(a, c1, c2, b));
}

void LineSegment::applyGradientFill(const GradientFill& fill)
{
    recolourFromFill(m_n[0], fill);
    recolourFromFill(m_n[1], fill);
}

}  // namespace KX
