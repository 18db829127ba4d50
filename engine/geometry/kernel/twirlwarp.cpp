/*
 * Rotates points about (-0.5, -0.5) by an angle that depends on their distance from it.
 */
#include "engine/geometry/kernel/twirlwarp.h"

#include <cmath>
#include <limits>

namespace KX {

Vector TwirlWarp::warpPoint(const Vector& p) const
{
    const double dx = p.x + 0.5, dy = p.y + 0.5;
    double d = std::sqrt(dx * dx + dy * dy) / 32767.5;
    // The centre turns onto itself at any finite angle; distance 1 makes the divisor 1, where an
    // m_k of 0 would otherwise divide by zero.
    if (d == 0.0)
        d = 1.0;
    const double angle = 2.0 * 3.14159265358979323846 / ((1.0 - m_k) * d + m_k);
    Vector out;
    out.z = p.z;
    out.colour = p.colour;
    out.flags = 0;
    if (!std::isfinite(angle)) {
        out.x = out.y = std::numeric_limits<double>::quiet_NaN();
        return out;
    }
    const double c = std::cos(angle), s = std::sin(angle);
    out.x = c * dx - s * dy - 0.5;
    out.y = s * dx + c * dy - 0.5;
    if (!std::isfinite(out.x) || !std::isfinite(out.y))
        out.x = out.y = std::numeric_limits<double>::quiet_NaN();
    return out;
}

}  // namespace KX
