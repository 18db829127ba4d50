/*
 * Warps a point through the geometry's transformPoint, keeping its original colour.
 */
#include "engine/geometry/geometrywarp.h"

#include <cmath>

namespace KX {

Vector GeometryWarp::warpPoint(const Vector& p) const
{
    Vector out = p;
    m_geometry.transformPoint(out);
    out.colour = p.colour;
    return out;
}

}  // namespace KX
