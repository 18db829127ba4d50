/*
 * Keeps points in a k-d tree that is nothing but an ordering of one array: a node is an index
 * range, its point sits in the middle, and its children are the ranges on either side. Building,
 * removal and both queries derive the same middle from the same ranges, so that formula must stay
 * identical in all of them. Removal moves nothing; it clears a flag and lowers counts on the way
 * down, and the queries use those counts to skip emptied ranges.
 */
#include "engine/geometry/kernel/pointindex.h"

#include <algorithm>
#include <limits>

namespace KX {

namespace {

double squared(double dx, double dy)
{
    return dx * dx + dy * dy;
}

} // namespace

// The member arrays take their size from points_, as the parameter has been moved from; this
// relies on points_ being declared first.
PointIndex::PointIndex(std::vector<Point> points, uint32_t entryCount)
    : points_(std::move(points)), live_(points_.size(), 0), alive_(points_.size(), 1)
{
    // Has to run before the position lists are made, since it reorders the points.
    build(0, points_.size(), 0);
    entryStart_.assign(size_t(entryCount) + 1, 0);
    // Counting sort by entry, with counts kept one place up so that the running sum turns them
    // into starts. Entries 0, 2, 2 with entryCount 3 give 0, 1, 0, 2 and then 0, 1, 1, 3, where
    // entry 1 is empty. Each entry number must be below entryCount.
    for (const Point& p : points_)
        ++entryStart_[p.entry + 1];
    for (size_t e = 0; e < entryCount; ++e)
        entryStart_[e + 1] += entryStart_[e];
    entryPositions_.resize(points_.size());
    std::vector<uint32_t> fill(entryStart_.begin(), entryStart_.end() - 1);
    for (size_t i = 0; i < points_.size(); ++i)
        entryPositions_[fill[points_[i].entry]++] = uint32_t(i);
}

void PointIndex::build(size_t lo, size_t hi, int depth)
{
    if (lo >= hi)
        return;
    const size_t mid = lo + (hi - lo) / 2;
    const bool onX = depth % 2 == 0;
    // Leaves nothing greater before mid and nothing smaller after it on this axis; points equal to
    // the median may land on either side.
    std::nth_element(points_.begin() + long(lo), points_.begin() + long(mid), points_.begin() + long(hi),
                     [onX](const Point& a, const Point& b) { return onX ? a.x < b.x : a.y < b.y; });
    live_[mid] = uint32_t(hi - lo);
    build(lo, mid, depth + 1);
    build(mid + 1, hi, depth + 1);
}

void PointIndex::removeEntry(uint32_t entry)
{
    // Entry numbers outside the index are ignored. Widening before the addition keeps the largest
    // uint32_t from wrapping to 0.
    if (size_t(entry) + 1 >= entryStart_.size())
        return;
    for (uint32_t k = entryStart_[entry]; k < entryStart_[entry + 1]; ++k) {
        const size_t at = entryPositions_[k];
        // Skipping dead points keeps the counts from being lowered twice.
        if (!alive_[at])
            continue;
        alive_[at] = 0;
        size_t lo = 0, hi = points_.size();
        // Repeats the descent of build to this position, lowering the count of each range that
        // contains it: with 7 points, position 4 passes the middles 3, 5 and 4.
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            --live_[mid];
            if (at == mid)
                break;
            if (at < mid)
                hi = mid;
            else
                lo = mid + 1;
        }
    }
}

double PointIndex::nearestSquared(double x, double y) const
{
    double best = std::numeric_limits<double>::infinity();
    nearest(0, points_.size(), 0, x, y, best);
    return best;
}

void PointIndex::nearest(size_t lo, size_t hi, int depth, double x, double y, double& best) const
{
    if (lo >= hi)
        return;
    const size_t mid = lo + (hi - lo) / 2;
    if (live_[mid] == 0)
        return;
    const Point& p = points_[mid];
    if (alive_[mid])
        best = std::min(best, squared(p.x - x, p.y - y));
    // Signed distance to the split line. No point on the far side is closer than this, so that
    // side is visited only while its square is below best; an equal distance could not improve the
    // result.
    const double diff = depth % 2 == 0 ? x - p.x : y - p.y;
    // The side of the split that holds the query first: it usually leaves the other pruned.
    if (diff < 0) {
        nearest(lo, mid, depth + 1, x, y, best);
        if (diff * diff < best)
            nearest(mid + 1, hi, depth + 1, x, y, best);
    } else {
        nearest(mid + 1, hi, depth + 1, x, y, best);
        if (diff * diff < best)
            nearest(lo, mid, depth + 1, x, y, best);
    }
}

void PointIndex::collectWithin(double x, double y, double radiusSquared,
                               std::vector<std::pair<uint32_t, double>>& out) const
{
    within(0, points_.size(), 0, x, y, radiusSquared, out);
}

void PointIndex::within(size_t lo, size_t hi, int depth, double x, double y, double radiusSquared,
                        std::vector<std::pair<uint32_t, double>>& out) const
{
    if (lo >= hi)
        return;
    const size_t mid = lo + (hi - lo) / 2;
    if (live_[mid] == 0)
        return;
    const Point& p = points_[mid];
    if (alive_[mid]) {
        const double d = squared(p.x - x, p.y - y);
        if (d <= radiusSquared)
            out.emplace_back(p.entry, d);
    }
    const double diff = depth % 2 == 0 ? x - p.x : y - p.y;
    // The side holding the query is visited in any case, the other one when the split line is
    // within the radius. The comparison includes equality so that points exactly on the radius are
    // found.
    if (diff <= 0 || diff * diff <= radiusSquared)
        within(lo, mid, depth + 1, x, y, radiusSquared, out);
    if (diff >= 0 || diff * diff <= radiusSquared)
        within(mid + 1, hi, depth + 1, x, y, radiusSquared, out);
}

} // namespace KX
