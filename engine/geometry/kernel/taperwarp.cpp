/*
 * Scales x linearly with y, leaving points on y = 0 fixed.
 */
#include "engine/geometry/kernel/taperwarp.h"

#include <cmath>

namespace KX {

Vector TaperWarp::warpPoint(const Vector& p) const
{
    Vector out = p;
    out.x = p.x * (1.0 + m_k * p.y / 32767.0);
    return out;
}

}  // namespace KX
