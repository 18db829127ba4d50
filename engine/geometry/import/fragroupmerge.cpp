#include "engine/geometry/import/fragroupmerge.h"

#include <unordered_map>
#include <unordered_set>

namespace KX {

std::vector<FraGroupMerge::Move> FraGroupMerge::plan(const std::vector<std::pair<uint32_t, uint32_t>>& pairs,
                                                     uint32_t childCount,
                                                     const std::function<bool(uint32_t)>& hasPaths)
{
    // Neighbours of every index in pair order.
    std::unordered_map<uint32_t, std::vector<uint32_t>> links;
    for (const auto& p : pairs) {
        links[p.second].push_back(p.first);
        if (p.first != p.second)
            links[p.first].push_back(p.second);
    }

    std::vector<Move> moves;
    std::unordered_set<uint32_t> visited;
    struct Step
    {
        uint32_t node;
        uint32_t parent;
        size_t next;  // next neighbour to look at
    };
    std::vector<Step> stack;
    for (const auto& p : pairs) {
        const uint32_t member = p.first;
        // A child already reached belongs to a group merged before; merging again moves nothing.
        if (visited.count(member) || member >= childCount || !hasPaths(member))
            continue;
        visited.insert(member);
        stack.push_back({member, member, 0});
        // Depth first, iterative: a node's contents go to its parent once all its own
        // neighbours have gone into it.
        while (!stack.empty()) {
            Step& top = stack.back();
            const auto& nbrs = links[top.node];
            if (top.next < nbrs.size()) {
                const uint32_t n = nbrs[top.next++];
                if (visited.insert(n).second)
                    stack.push_back({n, top.node, 0});
                continue;
            }
            const Step done = top;
            stack.pop_back();
            if (done.node != done.parent && done.node < childCount && done.parent < childCount)
                moves.push_back({done.node, done.parent});
        }
    }
    return moves;
}

}  // namespace KX
