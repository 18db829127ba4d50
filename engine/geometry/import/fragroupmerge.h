#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace KX {

// Plans the merging of FRA object groups at a frame end. Each pair (member, head) links two
// frame children; every group of linked children ends up in one object: the first member (in
// pair order) that holds paths takes in, depth first in pair order, the contents of the others.
// Links are followed once each, so cycles end; indexes at or past the child count still link
// children but move nothing.
class FraGroupMerge
{
public:
    struct Move
    {
        uint32_t source;  // frame child whose children go...
        uint32_t target;  // ...to the end of this one
    };

    // hasPaths tells, for a child index below childCount, whether the child is a vector object
    // with at least one path before any merging.
    static std::vector<Move> plan(const std::vector<std::pair<uint32_t, uint32_t>>& pairs, uint32_t childCount,
                                  const std::function<bool(uint32_t)>& hasPaths);
};

}  // namespace KX
