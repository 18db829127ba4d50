/*
 * Rotates y and z by an angle that runs from 0 to one full turn as x goes from -32768 to 32767.
 */
#include "engine/geometry/kernel/conewarp.h"

#include <cmath>

namespace KX {

Vector ConeWarp::warpPoint(const Vector& p) const
{
    const double a = (p.x + 32768.0) / 65535.0 * 2.0 * 3.14159265358979323846;
    const double c = std::cos(a), s = std::sin(a);
    Vector out;
    out.x = p.x;
    // The 0.5 offsets put the axis at y = z = -0.5, the middle of -32768..32767.
    out.y = c * (p.y + 0.5) - s * (p.z + 0.5) - 0.5;
    out.z = s * (p.y + 0.5) + c * (p.z + 0.5) - 0.5;
    out.colour = p.colour;
    out.flags = 0;
    return out;
}

}  // namespace KX
