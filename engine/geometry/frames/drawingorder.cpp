#include "engine/geometry/frames/drawingorder.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace KX {

namespace {

constexpr double kFar = std::numeric_limits<double>::max();
// A later candidate must be this much nearer than an earlier one to be preferred, so that
// near ties keep the order the author drew.
constexpr double kPreference = 3.0;

// Coordinates stay within the frame's 16-bit range, so the plain formula cannot overflow.
double distance2D(const PathNode& n, const Vector& pen)
{
    const double dx = n.x - pen.x, dy = n.y - pen.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The first and last node of one path, as the choice of the next object reads them.
struct PathEnds
{
    double firstX, firstY, lastX, lastY;
};

// A vector object still to be placed, with the ends of its paths that have nodes
// (ends[begin .. begin + count)); collected once, as the objects do not change while ordering.
struct Candidate
{
    const VectorObject* object;
    size_t begin, count;
};

// The smallest distance from (x, y) to a first node (and a last node with reversal); the
// largest double for an object without nodes.
double nearestEnd(const PathEnds* e, size_t count, double x, double y, bool bothEnds)
{
    double best = kFar;
    for (size_t i = 0; i < count; ++i) {
        const double dx = e[i].firstX - x, dy = e[i].firstY - y;
        best = std::min(best, dx * dx + dy * dy);
        if (bothEnds) {
            const double ex = e[i].lastX - x, ey = e[i].lastY - y;
            best = std::min(best, ex * ex + ey * ey);
        }
    }
    return best == kFar ? kFar : std::sqrt(best);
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
    std::vector<Candidate> candidates;
    std::vector<PathEnds> ends;
    for (const ShowFileItem* child : source.children()) {
        if (uint32_t(child->typeId()) != TypeId::VectorObject) {
            items.emplace_back(child->clone());
            continue;
        }
        const auto* object = static_cast<const VectorObject*>(child);
        Candidate c{object, ends.size(), 0};
        for (const Path* path : object->paths()) {
            if (path->nodeCount() == 0)
                continue;
            const PathNode& first = path->node(0);
            const PathNode& last = path->node(path->nodeCount() - 1);
            ends.push_back({first.x, first.y, last.x, last.y});
            ++c.count;
        }
        candidates.push_back(c);
    }
    items.reserve(items.size() + candidates.size());

    // The laser rests at the top-left corner of the frame (y grows upwards).
    Vector pen(-32768, 32767, 0);
    // The objects still to place, by their index in `candidates`, in frame order.
    std::vector<uint32_t> left(candidates.size());
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = uint32_t(i);
    while (!left.empty()) {
        double best = kFar;
        size_t chosen = left.size();
        const double x = pen.x, y = pen.y;
        const bool bothEnds = options.allowReversal;
        for (size_t i = 0; i < left.size(); ++i) {
            const Candidate& c = candidates[left[i]];
            const double d = nearestEnd(ends.data() + c.begin, c.count, x, y, bothEnds);
            if (d < best - kPreference) {
                best = d;
                chosen = i;
            }
        }
        if (chosen == left.size())
            break; // only objects without nodes are left: they are dropped
        items.push_back(reordered(*candidates[left[chosen]].object, options.allowReversal, pen));
        // Erased in place: the order of the rest decides ties.
        left.erase(left.begin() + long(chosen));
    }
    appendToEmpty(*frame, items);
    return frame;
}

} // namespace KX
