/*
 * Passes a node's position through warpPoint and takes back only x, y and z, discarding any colour
 * or flag changes.
 */
#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

PathNode WarpFunction::warpNode(const PathNode& n) const
{
    Vector v;
    v.x = n.x;
    v.y = n.y;
    v.z = n.z;
    v.colour = 0xff000000u;
    v.flags = n.flags;
    const Vector w = warpPoint(v);
    PathNode out = n;
    out.x = w.x;
    out.y = w.y;
    out.z = w.z;
    return out;
}

}  // namespace KX
