#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace KX {

// A fixed set of 2-D points, each carrying the number of the entry it belongs to (an entry may
// own several points), in a k-d tree whose entries can be taken out one by one. Queries skip
// what was taken out, so a greedy nearest-first pass costs about log n per step instead of a
// scan of every point left. Coordinates must be finite, and small enough that squared
// differences stay finite (a magnitude below 2^510).
class PointIndex
{
public:
    struct Point
    {
        double x, y;
        uint32_t entry;
    };

    // `entryCount` bounds the entry numbers of `points`.
    PointIndex(std::vector<Point> points, uint32_t entryCount);

    // Takes out every point of `entry`; nothing for an entry taken out before.
    void removeEntry(uint32_t entry);

    // The smallest squared distance from (x, y) to a point still in; infinity when none is.
    double nearestSquared(double x, double y) const;

    // Appends (entry, squared distance) for every point still in whose squared distance from
    // (x, y) is at most `radiusSquared`, in no particular order.
    void collectWithin(double x, double y, double radiusSquared,
                       std::vector<std::pair<uint32_t, double>>& out) const;

private:
    void build(size_t lo, size_t hi, int depth);
    void nearest(size_t lo, size_t hi, int depth, double x, double y, double& best) const;
    void within(size_t lo, size_t hi, int depth, double x, double y, double radiusSquared,
                std::vector<std::pair<uint32_t, double>>& out) const;

    // The tree in place: the node over [lo, hi) holds its median at (lo + hi) / 2, split on x at
    // even depths and y at odd ones; `live[m]` counts the points still in under the node whose
    // median is at m (every position is the median of exactly one node).
    std::vector<Point> points_;
    std::vector<uint32_t> live_;
    std::vector<uint8_t> alive_;
    // The positions of each entry's points: entryPositions_[entryStart_[e] .. entryStart_[e+1]).
    std::vector<uint32_t> entryStart_;
    std::vector<uint32_t> entryPositions_;
};

} // namespace KX
