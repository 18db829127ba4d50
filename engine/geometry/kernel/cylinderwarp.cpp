/*
 * Turns x into an angle on a circle of radius 32767.5 in x and z, discarding the incoming z.
 */
#include "engine/geometry/kernel/cylinderwarp.h"

#include <cmath>

namespace KX {

Vector CylinderWarp::warpPoint(const Vector& p) const
{
    const double R = 32767.5;
    const double theta = (p.x + 0.5) * 3.14159265358979323846 / 32767.5;
    Vector out = p;
    out.x = R * std::sin(theta) - 0.5;
    out.z = R * std::cos(theta) - 0.5;
    return out;
}

}  // namespace KX
