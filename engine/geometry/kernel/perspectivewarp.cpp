/*
 * Divides x and y by a factor that is 1 at z = 32767 and 2 one viewing distance behind it, where a
 * point lands at half its x and y.
 */
#include "engine/geometry/kernel/perspectivewarp.h"

#include <cmath>
#include <limits>

namespace KX {

Vector PerspectiveWarp::warpPoint(const Vector& p) const
{
    const double f = (32767.0 - p.z) / m_distance + 1.0;
    Vector out = p;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (f == 0.0 || !std::isfinite(f)) {
        out.x = out.y = nan;
        return out;
    }
    out.x = p.x / f;
    out.y = p.y / f;
    // A tiny f can overflow just one coordinate; both are then given up together.
    if (!std::isfinite(out.x) || !std::isfinite(out.y))
        out.x = out.y = nan;
    return out;
}

}  // namespace KX
