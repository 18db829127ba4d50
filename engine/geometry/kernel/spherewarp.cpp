/*
 * Maps x to longitude and y to polar angle on a sphere.
 */
#include "engine/geometry/kernel/spherewarp.h"

#include <cmath>

namespace KX {

Vector SphereWarp::warpPoint(const Vector& p) const
{
    const double R = 32767.5;
    const double pi = 3.14159265358979323846;
    // Frame x from -32768 to 32767 gives theta from -pi to pi.
    const double theta = (p.x + 0.5) * pi / 32767.5;
    const double phi = pi / 2 - (p.y + 0.5) * pi / 65535.0;
    Vector out = p;
    out.x = R * std::sin(theta) * std::sin(phi) - 0.5;
    out.y = R * std::cos(phi) - 0.5;
    out.z = R * std::cos(theta) * std::sin(phi) - 0.5;
    return out;
}

}  // namespace KX
