#pragma once

#include "engine/geometry/frames/laserobject.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace KX {

// Limits of the effects that add objects to a frame (Multiply, Rotated Copies). Their counts come
// from parameter curves that overshoot and from files that can hold any range, and several such
// effects can be stacked, so each count is capped and a frame never grows past a fixed number
// of objects, whatever the values say. Objects differ widely in size, so the copies are also
// weighed by their nodes: a few large objects copied many times stop at the node budget.
constexpr int64_t kMaxCopyCount = 1000;
constexpr size_t kMaxFrameObjects = 20000;
constexpr size_t kMaxFrameNodes = 1000000;

// The nodes of the laser objects among `items`.
inline size_t nodeCountOf(const std::vector<std::unique_ptr<ShowFileItem>>& items)
{
    size_t n = 0;
    for (const std::unique_ptr<ShowFileItem>& item : items) {
        if (const auto* object = dynamic_cast<const LaserObject*>(item.get()))
            n += object->nodeCount();
    }
    return n;
}

// What copies may still be added to a frame that keeps `objects` objects of `nodes` nodes. Once
// one copy does not fit, copying stops: no smaller object later in the frame is copied instead,
// so the result is always a prefix of the copies asked for.
class CopyBudget
{
  public:
    CopyBudget(size_t objects, size_t nodes, size_t nodeLimit = kMaxFrameNodes)
        : m_objects(objects), m_nodes(nodes), m_nodeLimit(nodeLimit)
    {
    }

    // True, with the copy counted, when a copy of `object` fits.
    bool take(const LaserObject& object)
    {
        if (m_spent)
            return false;
        const size_t n = object.nodeCount();
        if (m_objects >= kMaxFrameObjects || m_nodes > m_nodeLimit || n > m_nodeLimit - m_nodes) {
            m_spent = true;
            return false;
        }
        ++m_objects;
        m_nodes += n;
        return true;
    }
    bool spent() const { return m_spent; }

  private:
    size_t m_objects;
    size_t m_nodes;
    size_t m_nodeLimit;
    bool m_spent = false;
};

// The nearest integer (a tie goes to the even one) held to [-1, kMaxCopyCount]; NaN gives 1
// (nothing added, nothing removed).
inline int64_t copyCountOf(double value)
{
    if (std::isnan(value))
        return 1;
    if (value >= double(kMaxCopyCount))
        return kMaxCopyCount;
    if (value <= -1.0)
        return -1;
    return static_cast<int64_t>(std::nearbyint(value));
}

} // namespace KX
