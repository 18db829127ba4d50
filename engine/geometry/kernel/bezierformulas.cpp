#include "engine/geometry/kernel/bezierformulas.h"

#include "engine/geometry/kernel/gausslegendre.h"
#include "engine/geometry/kernel/segmentsupport.h"
#include "engine/geometry/kernel/vector.h"

#include <algorithm>
#include <cmath>

namespace KX {
namespace Bezier {

namespace {

// Composite 8-point Gauss-Legendre over four pieces of the speed sqrt(A t² + B t + K).
double numericQuadraticLength(double A, double B, double K)
{
    auto speed = [A, B, K](double t) { return std::sqrt(std::max(0.0, (A * t + B) * t + K)); };
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += gaussLegendreSum(speed, 8, i / 4.0, (i + 1) / 4.0);
    return sum;
}

inline double cubicSpeed(const Point* p, double t)
{
    const double dx = cubicDerivativeAt(p[0].x, p[1].x, p[2].x, p[3].x, t);
    const double dy = cubicDerivativeAt(p[0].y, p[1].y, p[2].y, p[3].y, t);
    const double dz = cubicDerivativeAt(p[0].z, p[1].z, p[2].z, p[3].z, t);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

inline double quadraticSpeed(const Point* p, double t)
{
    const double dx = quadraticDerivativeAt(p[0].x, p[1].x, p[2].x, t);
    const double dy = quadraticDerivativeAt(p[0].y, p[1].y, p[2].y, t);
    const double dz = quadraticDerivativeAt(p[0].z, p[1].z, p[2].z, t);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The 4-point length of a cubic up to t together with its exact derivative in t. The rule's
// own derivative differs from the speed at t wherever four points do not capture the curve
// well, and Newton's method only converges quadratically on the derivative of the function it
// solves.
struct CubicLengthWithSlope
{
    const Point* p;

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
            const double dx = cubicDerivativeAt(p[0].x, p[1].x, p[2].x, p[3].x, u);
            const double dy = cubicDerivativeAt(p[0].y, p[1].y, p[2].y, p[3].y, u);
            const double dz = cubicDerivativeAt(p[0].z, p[1].z, p[2].z, p[3].z, u);
            const double ex = cubicSecondDerivativeAt(p[0].x, p[1].x, p[2].x, p[3].x, u);
            const double ey = cubicSecondDerivativeAt(p[0].y, p[1].y, p[2].y, p[3].y, u);
            const double ez = cubicSecondDerivativeAt(p[0].z, p[1].z, p[2].z, p[3].z, u);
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

double quadraticLength(const Point& p0, const Point& c, const Point& p2)
{
    const double ax = p0.x - 2.0 * c.x + p2.x, ay = p0.y - 2.0 * c.y + p2.y, az = p0.z - 2.0 * c.z + p2.z;
    const double bx = 2.0 * c.x - 2.0 * p0.x, by = 2.0 * c.y - 2.0 * p0.y, bz = 2.0 * c.z - 2.0 * p0.z;
    const double A = 4.0 * (ax * ax + ay * ay + az * az);
    if (A == 0.0) {
        const double dx = p2.x - p0.x, dy = p2.y - p0.y;
        return std::sqrt(dx * dx + dy * dy);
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

double quadraticLengthAt(const Point p[3], double t)
{
    if (t == 1.0)
        return quadraticLength(p[0], p[1], p[2]);
    if (!(t > 0.0))
        return 0.0;
    const Point h{lerp(p[0].x, p[1].x, t), lerp(p[0].y, p[1].y, t), lerp(p[0].z, p[1].z, t)};
    const Point e{quadraticAt(p[0].x, p[1].x, p[2].x, t), quadraticAt(p[0].y, p[1].y, p[2].y, t),
                  quadraticAt(p[0].z, p[1].z, p[2].z, t)};
    return quadraticLength(p[0], h, e);
}

double cubicLengthAt(const Point p[4], double t)
{
    if (!(t > 0.0))
        return 0.0;
    return gaussLegendreSum([p](double u) { return cubicSpeed(p, u); }, 4, 0.0, t);
}

double quadraticParameterAtLength(const Point p[3], double s, bool coarse, double total, const ParameterHint& hint)
{
    return SegmentSupport::newtonParameterAtLength(
        s, coarse, total, [p](double t) { return quadraticLengthAt(p, t); },
        [p](double t) { return quadraticSpeed(p, t); }, hint);
}

double cubicParameterAtLength(const Point p[4], double s, bool coarse, double total, const ParameterHint& hint)
{
    return SegmentSupport::newtonParameterAtLength(s, coarse, total, CubicLengthWithSlope{p}, hint);
}

}  // namespace Bezier

double quadraticBezierLength(const Vector& p0, const Vector& c, const Vector& p2)
{
    return Bezier::quadraticLength(Bezier::Point{p0.x, p0.y, p0.z}, Bezier::Point{c.x, c.y, c.z},
                                   Bezier::Point{p2.x, p2.y, p2.z});
}

}  // namespace KX
