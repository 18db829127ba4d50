#include "engine/output/render/geometrywarp.h"

#include <cmath>

namespace KX {

Vector GeometryWarp::warpPoint(const Vector& p) const
{
    Vector out = p;
    m_geometry.transformPoint(out);
    out.colour = p.colour;  // the correction never blanks what it warps
    out.flags = p.flags;
    return out;
}

}  // namespace KX
