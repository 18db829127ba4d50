#include "engine/geometry/kernel/quadraticsegment.h"

#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/gausslegendre.h"
#include "engine/geometry/kernel/segmentsupport.h"

#include <algorithm>

#include <cmath>

namespace KX {

using namespace SegmentSupport;

namespace {

// Composite 8-point Gauss-Legendre over four pieces of the speed sqrt(A t² + B t + K): where the
// closed form cancels away (nearly straight curves) or degenerates.
double numericQuadraticLength(double A, double B, double K)
{
    auto speed = [A, B, K](double t) { return std::sqrt(std::max(0.0, (A * t + B) * t + K)); };
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += gaussLegendreSum(speed, 8, i / 4.0, (i + 1) / 4.0);
    return sum;
}

}  // namespace

double quadraticBezierLength(const Vector& p0, const Vector& c, const Vector& p2)
{
    const double ax = p0.x - 2.0 * c.x + p2.x, ay = p0.y - 2.0 * c.y + p2.y, az = p0.z - 2.0 * c.z + p2.z;
    const double bx = 2.0 * c.x - 2.0 * p0.x, by = 2.0 * c.y - 2.0 * p0.y, bz = 2.0 * c.z - 2.0 * p0.z;
    const double A = 4.0 * (ax * ax + ay * ay + az * az);
    if (A == 0.0) {
        // Straight with uniform speed.
        const double dx = p2.x - p0.x, dy = p2.y - p0.y, dz = p2.z - p0.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    const double B = 4.0 * (ax * bx + ay * by + az * bz);
    const double K = bx * bx + by * by + bz * bz;
    // The closed form loses all its digits to cancellation when the curve is nearly straight
    // (A tiny against K), and has nothing to say when it is tiny in absolute terms.
    if (!(A > 1e-9 * K))
        return numericQuadraticLength(A, B, K);
    const double S = A + B + K > 1e-12 ? 2.0 * std::sqrt(A + B + K) : 0.0;
    const double R = A > 1e-12 ? std::sqrt(A) : 0.0;
    const double A3 = 2.0 * A * R;
    const double K2 = K > 1e-12 ? 2.0 * std::sqrt(K) : 0.0;
    const double Q = std::fabs(R) > 1e-12 ? B / R : 0.0;
    if (std::fabs(A3) <= 1e-12)
        return numericQuadraticLength(A, B, K);
    double length;
    if (std::fabs(K2 + Q) < 1e-12)
        length = (A3 * S + R * B * (S - K2)) / (4.0 * A3);
    else
        length = (A3 * S + R * B * (S - K2) + (4.0 * K * A - B * B) * std::log((2.0 * R + Q + S) / (Q + K2))) /
                 (4.0 * A3);
    if (!std::isfinite(length) || length < 0.0)
        return numericQuadraticLength(A, B, K);
    return length;
}

std::unique_ptr<Segment> QuadraticSegment::clone() const
{
    return std::unique_ptr<Segment>(new QuadraticSegment(*this));
}

Vector QuadraticSegment::pointAt(double t) const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    const double s = 1.0 - t;
    const double w0 = s * s, w1 = 2.0 * t * s, w2 = t * t;
    return Vector(w0 * p.x + w1 * c.x + w2 * q.x, w0 * p.y + w1 * c.y + w2 * q.y, w0 * p.z + w1 * c.z + w2 * q.z,
                  blendColor(p.colourOut, q.colourIn, t), 0);
}

Vector QuadraticSegment::startDerivative() const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    return derivative(2.0 * (c.x - p.x), 2.0 * (c.y - p.y), 2.0 * (c.z - p.z), c.flags);
}

Vector QuadraticSegment::endDerivative() const
{
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    return derivative(2.0 * (q.x - c.x), 2.0 * (q.y - c.y), 2.0 * (q.z - c.z), q.flags);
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
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    const double a = 2.0 * (1.0 - t), b = 2.0 * t;
    return derivative(a * (c.x - p.x) + b * (q.x - c.x), a * (c.y - p.y) + b * (q.y - c.y),
                      a * (c.z - p.z) + b * (q.z - c.z), c.flags);
}

Vector QuadraticSegment::secondDerivativeAt(double) const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    return derivative(2.0 * p.x - 4.0 * c.x + 2.0 * q.x, 2.0 * p.y - 4.0 * c.y + 2.0 * q.y,
                      2.0 * p.z - 4.0 * c.z + 2.0 * q.z, p.flags);
}

BoundingBox QuadraticSegment::boundingBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[2]);
    for (int axis = 0; axis < 3; ++axis) {
        const double p = axis == 0 ? m_n[0].x : axis == 1 ? m_n[0].y : m_n[0].z;
        const double c = axis == 0 ? m_n[1].x : axis == 1 ? m_n[1].y : m_n[1].z;
        const double q = axis == 0 ? m_n[2].x : axis == 1 ? m_n[2].y : m_n[2].z;
        const double d = p - 2.0 * c + q;
        if (d == 0.0)
            continue;
        const double t = (p - c) / d;
        if (t > 0.0 && t < 1.0)
            box.include(pointAt(t));
    }
    return box;
}

BoundingBox QuadraticSegment::controlBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[2]);
    box.includeNode(m_n[1]);
    return box;
}

void QuadraticSegment::split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    const PathNode h1 = handleNode(lerp(p.x, c.x, t), lerp(p.y, c.y, t), lerp(p.z, c.z, t));
    const PathNode h2 = handleNode(lerp(c.x, q.x, t), lerp(c.y, q.y, t), lerp(c.z, q.z, t));
    const PathNode m = makeNode(lerp(h1.x, h2.x, t), lerp(h1.y, h2.y, t), lerp(h1.z, h2.z, t),
                                blendColor(p.colourOut, q.colourIn, t), 0xff000000u, p.flags);
    first.reset(new QuadraticSegment(p, h1, m));
    second.reset(new QuadraticSegment(m, h2, q));
}

double QuadraticSegment::length() const
{
    return quadraticBezierLength(position(m_n[0]), position(m_n[1]), position(m_n[2]));
}

double QuadraticSegment::lengthAt(double t) const
{
    if (t == 1.0)
        return length();
    if (!(t > 0.0))
        return 0.0;
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const Vector h(lerp(p.x, c.x, t), lerp(p.y, c.y, t), lerp(p.z, c.z, t));
    return quadraticBezierLength(position(p), h, pointAt(t));
}

std::vector<PathNode> QuadraticSegment::nodes() const
{
    return {m_n[0], m_n[1], m_n[2]};
}

double QuadraticSegment::parameterAtLength(double s, bool coarse) const
{
    return newtonParameterAtLength(
        s, coarse, length(), [this](double t) { return lengthAt(t); },
        [this](double t) { return derivativeAt(t).length(); });
}

std::unique_ptr<Segment> QuadraticSegment::toCubic() const
{
    const PathNode& p = m_n[0];
    const PathNode& c = m_n[1];
    const PathNode& q = m_n[2];
    const double k = 2.0 / 3.0;
    const PathNode c1 = handleNode(p.x + k * (c.x - p.x), p.y + k * (c.y - p.y), p.z + k * (c.z - p.z), 0);
    const PathNode c2 = handleNode(q.x + k * (c.x - q.x), q.y + k * (c.y - q.y), q.z + k * (c.z - q.z), 0);
    return std::unique_ptr<Segment>(new CubicSegment(p, c1, c2, q));
}

void QuadraticSegment::applyGradientFill(const GradientFill& fill)
{
    recolourFromFill(m_n[0], fill);
    recolourFromFill(m_n[2], fill);
}

}  // namespace KX
