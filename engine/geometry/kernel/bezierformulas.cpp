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

// A cubic's legs and second differences per axis, taken once for many evaluations.
struct CubicDifferences
{
    double d0[3], d1[3], d2[3], e0[3], e1[3];

    explicit CubicDifferences(const Point* p)
    {
        const double c[4][3] = {{p[0].x, p[0].y, p[0].z}, {p[1].x, p[1].y, p[1].z}, {p[2].x, p[2].y, p[2].z},
                                {p[3].x, p[3].y, p[3].z}};
        for (int a = 0; a < 3; ++a) {
            d0[a] = c[1][a] - c[0][a];
            d1[a] = c[2][a] - c[1][a];
            d2[a] = c[3][a] - c[2][a];
            e0[a] = c[0][a] - 2.0 * c[1][a] + c[2][a];
            e1[a] = c[1][a] - 2.0 * c[2][a] + c[3][a];
        }
    }

    double speed(double t) const
    {
        const double dx = cubicDerivativeFromLegs(d0[0], d1[0], d2[0], t);
        const double dy = cubicDerivativeFromLegs(d0[1], d1[1], d2[1], t);
        const double dz = cubicDerivativeFromLegs(d0[2], d1[2], d2[2], t);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
};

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
    CubicDifferences c;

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
            const double dx = cubicDerivativeFromLegs(c.d0[0], c.d1[0], c.d2[0], u);
            const double dy = cubicDerivativeFromLegs(c.d0[1], c.d1[1], c.d2[1], u);
            const double dz = cubicDerivativeFromLegs(c.d0[2], c.d1[2], c.d2[2], u);
            const double ex = cubicSecondDerivativeFromDifferences(c.e0[0], c.e1[0], u);
            const double ey = cubicSecondDerivativeFromDifferences(c.e0[1], c.e1[1], u);
            const double ez = cubicSecondDerivativeFromDifferences(c.e0[2], c.e1[2], u);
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
    const CubicDifferences c(p);
    return gaussLegendreSum([&c](double u) { return c.speed(u); }, 4, 0.0, t);
}

double quadraticParameterAtLength(const Point p[3], double s, bool coarse, double total, const ParameterHint& hint)
{
    return SegmentSupport::newtonParameterAtLength(
        s, coarse, total, [p](double t) { return quadraticLengthAt(p, t); },
        [p](double t) { return quadraticSpeed(p, t); }, hint);
}

double cubicParameterAtLength(const Point p[4], double s, bool coarse, double total, const ParameterHint& hint)
{
    return SegmentSupport::newtonParameterAtLength(s, coarse, total, CubicLengthWithSlope{CubicDifferences(p)}, hint);
}

}  // namespace Bezier

double quadraticBezierLength(const Vector& p0, const Vector& c, const Vector& p2)
{
    return Bezier::quadraticLength(Bezier::Point{p0.x, p0.y, p0.z}, Bezier::Point{c.x, c.y, c.z},
                                   Bezier::Point{p2.x, p2.y, p2.z});
}

}  // namespace KX
