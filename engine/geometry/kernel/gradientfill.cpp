/*
 * Builds the matrix that takes a frame point into gradient space and folds the result into a
 * position from 0 to 1. setLine replaces the matrix, mode, spread and stops but leaves the phase
 * alone; colorAt gets its position from positionAt and looks it up in the ramp.
 */
#include "engine/geometry/kernel/gradientfill.h"

#include <cmath>

namespace KX {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void GradientFill::setLine(const Vector& start, const Vector& end, const std::vector<ColorStop>& stops,
                           int32_t mode, int32_t spread)
{
    setLineTransform(start, end, Matrix4());
    m_mode = mode;
    m_spread = spread;
    m_gradient.setStops(stops);
}

void GradientFill::setLineTransform(const Vector& start, const Vector& end, const Matrix4& base)
{
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const Matrix4 t = Matrix4::translation(Vector(-start.x, -start.y, -start.z));
    const Matrix4 r = Matrix4::rotationZ(-std::atan2(dy, dx));
    // A degenerate line would need an infinite scale; scale 0 puts every point at position 0.
    const double s = (len > 0.0 && std::isfinite(len)) ? 1.0 / len : 0.0;
    const Matrix4 sc = Matrix4::uniformScaling(s);
    // Read right to left: base acts first, then start moves to the origin, the line turns onto the
    // x axis, and its length shrinks to 1.
    m_matrix = Matrix4::multiply(Matrix4::multiply(Matrix4::multiply(sc, r), t), base);
}

double GradientFill::positionAt(const Vector& p) const
{
    const double* m = m_matrix.m;
    const double u = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
    const double v = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
    double t;
    if (m_mode == Radial) {
        t = std::sqrt(u * u + v * v);
    } else if (m_mode == Angular) {
        t = std::atan2(v, u) / (2.0 * kPi);
        if (t < 0.0)
            t += 1.0;
    } else {
        t = u;
    }
    // The offset keeps q positive for positions above -10000, so trunc rounds down: -0.25 gives
    // 9999.75, n = 9999 and f = 0.75. Being even, it also preserves the parity Reflect tests.
    const double q = t + m_phase + 10000.0;
    if (!std::isfinite(q)) {
        // Infinity pads to its end; everything else that is not a number sits at 0.
        return (m_spread == Pad && q > 0.0) ? 1.0 : 0.0;
    }
    const double n = std::trunc(q);
    double f = q - n;
    if (m_spread == Reflect) {
        if (std::fmod(n, 2.0) != 0.0)
            f = 1.0 - f;
    } else if (m_spread == Pad) {
        // Position 1 exactly gives n = 10001, so Pad answers 1 there where Repeat wraps to 0.
        if (n < 10000.0)
            f = 0.0;
        else if (n > 10000.0)
            f = 1.0;
    }
    return f;
}

uint32_t GradientFill::colorAt(const Vector& point) const
{
    return m_gradient.colorAt(positionAt(point));
}

}  // namespace KX
