/*
 * Finds a point by distance along the paths of a frame's vector objects, laid end to end: the
 * lengths are summed first, then the paths are walked until the wanted distance is reached.
 */
#include "engine/effects/kinds/framepoint.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <algorithm>
#include <vector>

namespace KX {

Vector framePointAt(const Frame& frame, Vector* direction, double f)
{
    if (direction)
        *direction = Vector();
    std::vector<const Path*> paths;
    double total = 0.0;
    for (const LaserObject* object : frame.objects()) {
        if (const auto* v = dynamic_cast<const VectorObject*>(object)) {
            for (const Path* p : v->paths()) {
                paths.push_back(p);
                total += p->length3D();
            }
        }
    }
    if (paths.empty())
        return Vector();
    // NaN fails the comparison and counts as 0. With lengths 100 and 300, f = 0.5 gives x = 200, a
    // third of the way along the second path.
    const double x = (f >= 0.0 ? std::min(f, 1.0) : 0.0) * total;
    double a = 0.0;
    for (size_t i = 0; i < paths.size(); ++i) {
        const double len = paths[i]->length3D();
        // The last path is taken even if rounding leaves the running sum short of x.
        if (a + len >= x || i + 1 == paths.size()) {
            const double local = len == 0.0 ? 1.0 : std::clamp((x - a) / len, 0.0, 1.0);
            return paths[i]->pointAt(local, direction);
        }
        a += len;
    }
    return Vector();
}

} // namespace KX
