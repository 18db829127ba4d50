#include "engine/geometry/frames/drawingorder.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pointindex.h"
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
// Ends beyond this magnitude (or not finite) cannot be placed: squared distances to them
// would overflow (2^510, about 3.4e154).
constexpr double kPlaceable = 3.3519519824856493e153;
// Below this many candidates a scan costs less than the index.
constexpr size_t kIndexFrom = 16;

// Coordinates of placeable ends stay below kPlaceable, so the plain formula cannot overflow.
double distance2D(const PathNode& n, const Vector& pen)
{
    const double dx = n.x - pen.x, dy = n.y - pen.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool placeable(const PathNode& n)
{
    return std::isfinite(n.x) && std::isfinite(n.y) && std::fabs(n.x) <= kPlaceable && std::fabs(n.y) <= kPlaceable;
}

// The choice among candidates in list order: one is taken when its distance is below the best
// so far minus kPreference. `distances` are (candidate, distance) in list order; returns the
// chosen candidate, or `none` when nothing is taken.
uint32_t chainChoice(const std::vector<std::pair<uint32_t, double>>& distances, uint32_t none)
{
    double best = kFar;
    uint32_t chosen = none;
    for (const auto& [candidate, d] : distances) {
        if (d < best - kPreference) {
            best = d;
            chosen = candidate;
        }
    }
    return chosen;
}

// The same choice as chainChoice over every candidate still in `index`, read from the nearest
// ones only. A candidate whose distance lies more than kPreference beyond every nearer one
// cannot change the outcome among those: once it is taken, the next of them is taken too, and
// none beyond them is taken after one of them. So the candidates up to the first such gap
// decide, in list order.
uint32_t indexedChoice(const PointIndex& index, double x, double y, uint32_t none,
                       std::vector<std::pair<uint32_t, double>>& found,
                       std::vector<std::pair<uint32_t, double>>& distances, std::vector<double>& sorted)
{
    const double nearest = index.nearestSquared(x, y);
    if (!std::isfinite(nearest))
        return none;
    double radius = std::sqrt(nearest) + 4 * kPreference;
    for (;;) {
        found.clear();
        index.collectWithin(x, y, radius * radius, found);
        // Per candidate its nearest end; sqrt after the minimum, as the scan takes it.
        std::sort(found.begin(), found.end());
        distances.clear();
        for (size_t i = 0; i < found.size(); ++i) {
            if (i == 0 || found[i].first != found[i - 1].first)
                distances.emplace_back(found[i].first, found[i].second);
        }
        sorted.clear();
        for (auto& [candidate, d] : distances) {
            d = std::sqrt(d);
            sorted.push_back(d);
        }
        std::sort(sorted.begin(), sorted.end());
        // The margin covers rounding in `best - kPreference` and in the squared radius.
        auto gap = [](double d) { return d + kPreference + 1e-9 * (1.0 + d); };
        size_t cut = 0;
        while (cut + 1 < sorted.size() && sorted[cut + 1] <= gap(sorted[cut]))
            ++cut;
        // Every candidate beyond the radius lies beyond the gap too.
        const bool closed = gap(sorted[cut]) * (1.0 + 1e-12) < radius;
        if (closed) {
            const double limit = sorted[cut];
            distances.erase(std::remove_if(distances.begin(), distances.end(),
                                           [limit](const std::pair<uint32_t, double>& c) { return c.second > limit; }),
                            distances.end());
            return chainChoice(distances, none);
        }
        radius = radius * 2 + 4 * kPreference;
    }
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

// The squared distance from (x, y) to an object's nearest first node (and last node with
// reversal); the largest double for an object without nodes.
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
// path leaves the laser. Every end of the object is placeable.
std::unique_ptr<VectorObject> reordered(const VectorObject& source, bool allowReversal, Vector& pen)
{
    auto out = std::make_unique<VectorObject>();
    out->setName(source.storedName());
    out->copyData(source); // colour, invert flag, masking, fill and the layer link
    out->setSavedLayerId(source.layerId());

    std::vector<const Path*> paths;
    for (const Path* path : source.paths()) {
        if (path->nodeCount() > 0)
            paths.push_back(path);
    }
    // Candidate 2i is path i drawn forwards, 2i + 1 backwards; list order is the scan's.
    const uint32_t none = uint32_t(2 * paths.size());
    std::unique_ptr<PointIndex> index;
    if (paths.size() >= kIndexFrom) {
        std::vector<PointIndex::Point> points;
        for (size_t i = 0; i < paths.size(); ++i) {
            const PathNode& first = paths[i]->node(0);
            points.push_back({first.x, first.y, uint32_t(2 * i)});
            if (allowReversal) {
                const PathNode& last = paths[i]->node(paths[i]->nodeCount() - 1);
                points.push_back({last.x, last.y, uint32_t(2 * i + 1)});
            }
        }
        index = std::make_unique<PointIndex>(std::move(points), none);
    }
    std::vector<uint8_t> placed(paths.size(), 0);
    std::vector<std::pair<uint32_t, double>> found, distances;
    std::vector<double> sorted;
    for (size_t left = paths.size(); left > 0; --left) {
        uint32_t choice;
        if (index) {
            choice = indexedChoice(*index, pen.x, pen.y, none, found, distances, sorted);
        } else {
            distances.clear();
            for (size_t i = 0; i < paths.size(); ++i) {
                if (placed[i])
                    continue;
                const Path* path = paths[i];
                distances.emplace_back(uint32_t(2 * i), distance2D(path->node(0), pen));
                if (allowReversal)
                    distances.emplace_back(uint32_t(2 * i + 1), distance2D(path->node(path->nodeCount() - 1), pen));
            }
            choice = chainChoice(distances, none);
        }
        if (choice == none)
            break; // not reached: placeable ends are always nearer than the largest double
        const size_t chosen = choice / 2;
        std::unique_ptr<Path> copy(static_cast<Path*>(paths[chosen]->clone()));
        if (choice % 2 == 1)
            copy->reverse();
        const PathNode& exit = copy->isClosed() ? copy->node(0) : copy->node(copy->nodeCount() - 1);
        pen.x = exit.x;
        pen.y = exit.y;
        pen.z = exit.z;
        placed[chosen] = 1;
        if (index) {
            index->removeEntry(uint32_t(2 * chosen));
            index->removeEntry(uint32_t(2 * chosen + 1));
        }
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
    // Objects with an end the pen cannot be measured to, kept in their order after the others.
    std::vector<const VectorObject*> unplaceable;
    for (const ShowFileItem* child : source.children()) {
        if (uint32_t(child->typeId()) != TypeId::VectorObject) {
            items.emplace_back(child->clone());
            continue;
        }
        const auto* object = static_cast<const VectorObject*>(child);
        Candidate c{object, ends.size(), 0};
        bool measurable = true;
        for (const Path* path : object->paths()) {
            if (path->nodeCount() == 0)
                continue;
            const PathNode& first = path->node(0);
            const PathNode& last = path->node(path->nodeCount() - 1);
            measurable = measurable && placeable(first) && placeable(last);
            ends.push_back({first.x, first.y, last.x, last.y});
            ++c.count;
        }
        if (!measurable) {
            ends.resize(c.begin);
            unplaceable.push_back(object);
            continue;
        }
        candidates.push_back(c);
    }
    items.reserve(items.size() + candidates.size() + unplaceable.size());

    const bool bothEnds = options.allowReversal;
    const uint32_t none = uint32_t(candidates.size());
    std::unique_ptr<PointIndex> index;
    if (candidates.size() >= kIndexFrom) {
        std::vector<PointIndex::Point> points;
        points.reserve(ends.size() * (bothEnds ? 2 : 1));
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            for (size_t k = c.begin; k < c.begin + c.count; ++k) {
                points.push_back({ends[k].firstX, ends[k].firstY, uint32_t(i)});
                if (bothEnds)
                    points.push_back({ends[k].lastX, ends[k].lastY, uint32_t(i)});
            }
        }
        index = std::make_unique<PointIndex>(std::move(points), none);
    }

    // The laser rests at the top-left corner of the frame (y grows upwards).
    Vector pen(-32768, 32767, 0);
    std::vector<uint8_t> placed(candidates.size(), 0);
    std::vector<std::pair<uint32_t, double>> found, distances;
    std::vector<double> sorted;
    for (size_t left = candidates.size(); left > 0; --left) {
        uint32_t choice;
        if (index) {
            choice = indexedChoice(*index, pen.x, pen.y, none, found, distances, sorted);
        } else {
            distances.clear();
            for (size_t i = 0; i < candidates.size(); ++i) {
                if (!placed[i])
                    distances.emplace_back(
                        uint32_t(i), nearestEnd(ends.data() + candidates[i].begin, candidates[i].count, pen.x, pen.y,
                                                bothEnds));
            }
            choice = chainChoice(distances, none);
        }
        if (choice == none)
            break; // only objects without nodes are left: they are dropped
        items.push_back(reordered(*candidates[choice].object, options.allowReversal, pen));
        placed[choice] = 1;
        if (index)
            index->removeEntry(choice);
    }
    for (const VectorObject* object : unplaceable)
        items.emplace_back(object->clone());
    appendToEmpty(*frame, items);
    return frame;
}

double blankedTravel(const Frame& frame)
{
    double total = 0;
    bool any = false;
    Vector first, previousEnd;
    const auto move = [&total](const Vector& a, const Vector& b) {
        const double d = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
        if (std::isfinite(d))
            total += d;
    };
    for (const LaserObject* object : frame.objects()) {
        if (uint32_t(object->typeId()) != TypeId::VectorObject)
            continue;
        for (const Path* path : static_cast<const VectorObject*>(object)->paths()) {
            if (path->nodeCount() == 0)
                continue;
            const PathNode& a = path->node(0);
            const Vector start(a.x, a.y, a.z);
            if (any)
                move(previousEnd, start);
            else
                first = start;
            any = true;
            const PathNode& b = path->isClosed() ? a : path->node(path->nodeCount() - 1);
            previousEnd = Vector(b.x, b.y, b.z);
        }
    }
    if (any)
        move(previousEnd, first);
    return total;
}

} // namespace KX
