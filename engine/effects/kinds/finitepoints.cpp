/*
 * Clears points with a NaN or infinite coordinate out of a frame. Vector objects are handled path
 * by path, raw objects through their point list, and objects of other classes are passed over. In
 * both cases a shortened list is built beside the old one and handed back only if something was
 * dropped.
 */
#include "engine/effects/kinds/finitepoints.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pathnode.h"

#include <cmath>
#include <vector>

namespace KX {

namespace {

bool finite(double x, double y, double z)
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z);
}

void dropFromPath(Path& path)
{
    const PathNodeList& nodes = path.nodes();
    bool any = false;
    // A first look, so that a path with finite nodes is neither rebuilt nor given a new node list.
    for (const PathNode& n : nodes)
        any = any || !finite(n.x, n.y, n.z);
    if (!any)
        return;
    std::vector<bool> drop(nodes.size(), false);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (finite(nodes[i].x, nodes[i].y, nodes[i].z))
            continue;
        drop[i] = true;
        // A bad handle goes alone; a bad anchor takes its handles along.
        if (nodes[i].isHandle())
            continue;
        // For anchor, handle, handle, bad anchor, handle, handle, anchor, the bad one at index 3
        // drops 1 and 2 here and 4 and 5 below, leaving the outer anchors.
        for (size_t j = i; j-- > 0 && nodes[j].isHandle();)
            drop[j] = true;
        for (size_t j = i + 1; j < nodes.size() && nodes[j].isHandle(); ++j)
            drop[j] = true;
    }
    PathNodeList kept;
    kept.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!drop[i])
            kept.push_back(nodes[i]);
    }
    path.setNodeList(kept);
}

} // namespace

void dropNonFinitePoints(Frame& frame)
{
    for (LaserObject* object : frame.objects()) {
        if (auto* vector = dynamic_cast<VectorObject*>(object)) {
            for (Path* path : vector->paths())
                dropFromPath(*path);
        } else if (auto* raw = dynamic_cast<RawObject*>(object)) {
            const std::vector<Vector>& points = raw->points();
            std::vector<Vector> kept;
            kept.reserve(points.size());
            for (const Vector& p : points) {
                if (finite(p.x, p.y, p.z))
                    kept.push_back(p);
            }
            if (kept.size() != points.size())
                raw->setPoints(std::move(kept));
        }
    }
}

} // namespace KX
