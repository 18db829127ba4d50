#include "engine/geometry/frames/drawingorder.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/typeids.h"

#include <cmath>
#include <limits>
#include <vector>

namespace KX {

namespace {

constexpr double kFar = std::numeric_limits<double>::max();
// A later candidate must be this much nearer than an earlier one to be preferred, so that
// near ties keep the order the author drew.
constexpr double kPreference = 3.0;

double distance2D(const PathNode& n, const Vector& pen)
{
    return std::hypot(n.x - pen.x, n.y - pen.y);
}

// The object with its paths in nearest-first order from the pen, which ends where the last
// path leaves the laser.
std::unique_ptr<VectorObject> reordered(const VectorObject& source, bool allowReversal, Vector& pen)
{
    auto out = std::make_unique<VectorObject>();
    out->setName(source.storedName());
    out->copyData(source); // colour, invert flag, masking, fill and the layer link
    out->setSavedLayerId(source.layerId());

    std::vector<const Path*> candidates;
    for (const Path* path : source.paths()) {
        if (path->nodeCount() > 0)
            candidates.push_back(path);
    }
    while (!candidates.empty()) {
        double best = kFar;
        size_t chosen = 0;
        bool backwards = false;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Path* path = candidates[i];
            const double d1 = distance2D(path->node(0), pen);
            if (best - kPreference > d1) {
                best = d1;
                chosen = i;
                backwards = false;
            }
            if (allowReversal) {
                const double d2 = distance2D(path->node(path->nodeCount() - 1), pen);
                if (best - kPreference > d2) {
                    best = d2;
                    chosen = i;
                    backwards = true;
                }
            }
        }
        std::unique_ptr<Path> copy(static_cast<Path*>(candidates[chosen]->clone()));
        if (backwards)
            copy->reverse();
        const PathNode& exit = copy->isClosed() ? copy->node(0) : copy->node(copy->nodeCount() - 1);
        pen.x = exit.x;
        pen.y = exit.y;
        pen.z = exit.z;
        candidates.erase(candidates.begin() + long(chosen));
        out->appendPath(std::move(copy));
    }
    return out;
}

} // namespace

std::unique_ptr<Frame> optimizeDrawingOrder(const Frame& source, const OptimizeOptions& options)
{
    if (options.keepOrder)
        return nullptr;
    auto frame = std::make_unique<Frame>();
    frame->setName(source.storedName());

    std::vector<std::unique_ptr<ShowFileItem>> items;
    std::vector<const VectorObject*> candidates;
    for (const ShowFileItem* child : source.children()) {
        if (uint32_t(child->typeId()) == TypeId::VectorObject)
            candidates.push_back(static_cast<const VectorObject*>(child));
        else
            items.emplace_back(child->clone());
    }

    // The laser rests at the top-left corner of the frame (y grows upwards).
    Vector pen(-32768, 32767, 0);
    pen.colour = 0xff000000u;
    while (!candidates.empty()) {
        double best = kFar;
        size_t chosen = candidates.size();
        for (size_t i = 0; i < candidates.size(); ++i) {
            const double d = candidates[i]->nearestEndDistance(pen, options.allowReversal);
            if (d < best - kPreference) {
                best = d;
                chosen = i;
            }
        }
        if (chosen == candidates.size())
            break; // only objects without nodes are left: they are dropped
        items.push_back(reordered(*candidates[chosen], options.allowReversal, pen));
        candidates.erase(candidates.begin() + long(chosen));
    }
    appendToEmpty(*frame, items);
    return frame;
}

} // namespace KX
