#include "engine/geometry/kernel/perspectivewarp.h"

#include <cmath>

namespace KX {

Vector PerspectiveWarp::warpPoint(const Vector& p) const
{
    const double f = (32767.0 - p.z) / m_distance + 1.0;
    Vector out = p;
    if (f == 0.0 || !std::isfinite(f))
        return out;  // a point on the eye stays where it is
    out.x = p.x / f;
    out.y = p.y / f;
    return out;
}

}  // namespace KX
