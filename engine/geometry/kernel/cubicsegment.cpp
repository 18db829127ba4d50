#include "engine/geometry/kernel/cubicsegment.h"

#include "engine/geometry/kernel/gausslegendre.h"
#include "engine/geometry/kernel/segmentsupport.h"

#include <cmath>

namespace KX {

using namespace SegmentSupport;

namespace {

// Derivative in x, y, z at t, without colour or flags.
inline void derivativeXYZ(const PathNode* n, double t, double& dx, double& dy, double& dz)
{
    const double s = 1.0 - t;
    const double a = 3.0 * s * s, b = 6.0 * t * s, c = 3.0 * t * t;
    dx = a * (n[1].x - n[0].x) + b * (n[2].x - n[1].x) + c * (n[3].x - n[2].x);
    dy = a * (n[1].y - n[0].y) + b * (n[2].y - n[1].y) + c * (n[3].y - n[2].y);
    dz = a * (n[1].z - n[0].z) + b * (n[2].z - n[1].z) + c * (n[3].z - n[2].z);
}

inline double speed(const PathNode* n, double t)
{
    double dx, dy, dz;
    derivativeXYZ(n, t, dx, dy, dz);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

inline double lengthUpTo(const PathNode* n, double t)
{
    if (!(t > 0.0))
        return 0.0;
    return gaussLegendreSum([n](double u) { return speed(n, u); }, 4, 0.0, t);
}

// The 4-point length up to t together with its exact derivative in t. The rule's own derivative
// differs from the speed at t wherever four points do not capture the curve well, and Newton's
// method only converges quadratically on the derivative of the function it solves.
struct LengthWithSlope
{
    // First differences (the derivative's Bernstein coefficients / 3) and second differences.
    double d0[3], d1[3], d2[3], e0[3], e1[3];

    explicit LengthWithSlope(const PathNode* n)
    {
        const double p[4][3] = {{n[0].x, n[0].y, n[0].z}, {n[1].x, n[1].y, n[1].z}, {n[2].x, n[2].y, n[2].z},
                                {n[3].x, n[3].y, n[3].z}};
        for (int a = 0; a < 3; ++a) {
            d0[a] = p[1][a] - p[0][a];
            d1[a] = p[2][a] - p[1][a];
            d2[a] = p[3][a] - p[2][a];
            e0[a] = d1[a] - d0[a];
            e1[a] = d2[a] - d1[a];
        }
    }

    double operator()(double t, double& slope) const
    {
        slope = 0.0;
        if (!(t > 0.0))
            return 0.0;
        const double* x = GaussLegendreTable::nodes[2];
        const double* w = GaussLegendreTable::weights[2];
        const double h = t / 2.0;
        double sum = 0.0, dsum = 0.0;
        for (int i = 0; i < 4; ++i) {
            const double u = h + h * x[i];
            const double s = 1.0 - u;
            const double a = 3.0 * s * s, b = 6.0 * u * s, c = 3.0 * u * u;
            const double f = 6.0 * s, g = 6.0 * u;
            const double dx = a * d0[0] + b * d1[0] + c * d2[0];
            const double dy = a * d0[1] + b * d1[1] + c * d2[1];
            const double dz = a * d0[2] + b * d1[2] + c * d2[2];
            const double ex = f * e0[0] + g * e1[0];
            const double ey = f * e0[1] + g * e1[1];
            const double ez = f * e0[2] + g * e1[2];
            const double v = std::sqrt(dx * dx + dy * dy + dz * dz);
            sum += w[i] * v;
            if (v > 0.0)
                dsum += w[i] * ((dx * ex + dy * ey + dz * ez) / v) * ((1.0 + x[i]) / 2.0);
        }
        // L(t) = h·Σ wᵢ·speed(uᵢ), uᵢ = h(1 + xᵢ): dL/dt = Σ wᵢ·speed(uᵢ)/2 + h·Σ wᵢ·speed'(uᵢ)(1 + xᵢ)/2.
        slope = sum / 2.0 + h * dsum;
        return h * sum;
    }
};

}  // namespace

std::unique_ptr<Segment> CubicSegment::clone() const
{
    return std::unique_ptr<Segment>(new CubicSegment(*this));
}

Vector CubicSegment::pointAt(double t) const
{
    const PathNode* n = m_n;
    const double s = 1.0 - t;
    const double w0 = s * s * s, w1 = 3.0 * t * s * s, w2 = 3.0 * t * t * s, w3 = t * t * t;
    return Vector(w0 * n[0].x + w1 * n[1].x + w2 * n[2].x + w3 * n[3].x,
                  w0 * n[0].y + w1 * n[1].y + w2 * n[2].y + w3 * n[3].y,
                  w0 * n[0].z + w1 * n[1].z + w2 * n[2].z + w3 * n[3].z, blendColor(n[0].colourOut, n[3].colourIn, t),
                  0);
}

Vector CubicSegment::startDerivative() const
{
    const PathNode* n = m_n;
    return derivative(3.0 * (n[1].x - n[0].x), 3.0 * (n[1].y - n[0].y), 3.0 * (n[1].z - n[0].z), n[1].flags);
}

Vector CubicSegment::endDerivative() const
{
    const PathNode* n = m_n;
    return derivative(3.0 * (n[3].x - n[2].x), 3.0 * (n[3].y - n[2].y), 3.0 * (n[3].z - n[2].z), n[3].flags);
}

Vector CubicSegment::startSecondDerivative() const
{
    const PathNode* n = m_n;
    return derivative(6.0 * (n[0].x - 2.0 * n[1].x + n[2].x), 6.0 * (n[0].y - 2.0 * n[1].y + n[2].y),
                      6.0 * (n[0].z - 2.0 * n[1].z + n[2].z), n[0].flags);
}

Vector CubicSegment::endSecondDerivative() const
{
    const PathNode* n = m_n;
    return derivative(6.0 * (n[1].x - 2.0 * n[2].x + n[3].x), 6.0 * (n[1].y - 2.0 * n[2].y + n[3].y),
                      6.0 * (n[1].z - 2.0 * n[2].z + n[3].z), n[1].flags);
}

Vector CubicSegment::derivativeAt(double t) const
{
    double dx, dy, dz;
    derivativeXYZ(m_n, t, dx, dy, dz);
    return derivative(dx, dy, dz, 0);
}

Vector CubicSegment::secondDerivativeAt(double t) const
{
    const PathNode* n = m_n;
    const double a = 6.0 * (1.0 - t), b = 6.0 * t;
    return derivative(a * (n[0].x - 2.0 * n[1].x + n[2].x) + b * (n[1].x - 2.0 * n[2].x + n[3].x),
                      a * (n[0].y - 2.0 * n[1].y + n[2].y) + b * (n[1].y - 2.0 * n[2].y + n[3].y),
                      a * (n[0].z - 2.0 * n[1].z + n[2].z) + b * (n[1].z - 2.0 * n[2].z + n[3].z), n[0].flags);
}

Vector CubicSegment::thirdDerivative() const
{
    const PathNode* n = m_n;
    return derivative(6.0 * (n[3].x - 3.0 * n[2].x + 3.0 * n[1].x - n[0].x),
                      6.0 * (n[3].y - 3.0 * n[2].y + 3.0 * n[1].y - n[0].y),
                      6.0 * (n[3].z - 3.0 * n[2].z + 3.0 * n[1].z - n[0].z), n[0].flags);
}

double CubicSegment::speedAt(double t) const
{
    return speed(m_n, t);
}

BoundingBox CubicSegment::boundingBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[3]);
    for (int axis = 0; axis < 3; ++axis) {
        auto at = [this, axis](int i) { return axis == 0 ? m_n[i].x : axis == 1 ? m_n[i].y : m_n[i].z; };
        const double p0 = at(0), c1 = at(1), c2 = at(2), p3 = at(3);
        const double a = -p0 + 3.0 * c1 - 3.0 * c2 + p3;
        const double h = -p0 + 2.0 * c1 - c2;
        double candidates[2];
        int count = 0;
        if (std::fabs(a) > 1e-9) {
            const double radicand = c2 * c2 + c1 * c1 - (c2 - p3) * p0 - (c2 + p3) * c1;
            if (radicand >= 0.0) {
                const double r = std::sqrt(radicand);
                candidates[count++] = (h - r) / a;
                candidates[count++] = (h + r) / a;
            }
        } else if (std::fabs(2.0 * h) > 1e-9) {
            candidates[count++] = (p0 - c1) / (-2.0 * h);
        }
        for (int i = 0; i < count; ++i) {
            const double t = candidates[i];
            if (t > 0.0 && t < 1.0)
                box.include(pointAt(t));
        }
    }
    return box;
}

BoundingBox CubicSegment::controlBox() const
{
    BoundingBox box = BoundingBox::fromNodes(m_n[0], m_n[3]);
    box.includeNode(m_n[1]);
    box.includeNode(m_n[2]);
    return box;
}

void CubicSegment::split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    const PathNode* n = m_n;
    auto mid = [t](const PathNode& u, const PathNode& v, double& x, double& y, double& z) {
        x = lerp(u.x, v.x, t);
        y = lerp(u.y, v.y, t);
        z = lerp(u.z, v.z, t);
    };
    double x, y, z;
    mid(n[0], n[1], x, y, z);
    const PathNode a1 = handleNode(x, y, z, 0);
    mid(n[1], n[2], x, y, z);
    const PathNode m = handleNode(x, y, z);
    mid(n[2], n[3], x, y, z);
    const PathNode b2 = handleNode(x, y, z);
    mid(a1, m, x, y, z);
    const PathNode a2 = handleNode(x, y, z);
    mid(m, b2, x, y, z);
    const PathNode b1 = handleNode(x, y, z);
    mid(a2, b1, x, y, z);
    const PathNode split = makeNode(x, y, z, blendColor(n[0].colourOut, n[3].colourIn, t), 0xff000000u, n[0].flags);
    first.reset(new CubicSegment(n[0], a1, a2, split));
    second.reset(new CubicSegment(split, b1, b2, n[3]));
}

double CubicSegment::length() const
{
    if (m_length >= 0.0)
        return m_length;
    m_length = lengthUpTo(m_n, 1.0);
    return m_length;
}

double CubicSegment::lengthAt(double t) const
{
    return lengthUpTo(m_n, t);
}

std::vector<PathNode> CubicSegment::nodes() const
{
    return {m_n[0], m_n[1], m_n[2], m_n[3]};
}

double CubicSegment::parameterAtLength(double s, bool coarse) const
{
    const PathNode* n = m_n;
    return newtonParameterAtLength(s, coarse, length(), LengthWithSlope(n));
}

std::unique_ptr<Segment> CubicSegment::toCubic() const
{
    return clone();
}

void CubicSegment::applyGradientFill(const GradientFill& fill)
{
    recolourFromFill(m_n[0], fill);
    recolourFromFill(m_n[3], fill);
}

}  // namespace KX
