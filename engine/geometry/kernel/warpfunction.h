#pragma once

#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

// A point warp: moves one point to another place. Frame objects apply it to every point they hold;
// paths node by node, refining their segments where the warped shape deviates. Warps live on the
// stack or as members and are never deleted through this base.
class WarpFunction
{
public:
    // The warped point; each kind says what happens to colour and flags.
    virtual Vector warpPoint(const Vector& p) const = 0;
    // The node moved as its position would be; colours, accent and flags stay the node's.
    virtual PathNode warpNode(const PathNode& n) const;

    // Scales the colour term of the path warp's deviation measure.
    double weight() const { return m_weight; }
    void setWeight(double w) { m_weight = w; }

protected:
    WarpFunction() = default;
    WarpFunction(const WarpFunction&) = default;
    WarpFunction& operator=(const WarpFunction&) = default;
    ~WarpFunction() = default;

private:
    double m_weight = 1.0;
};

}  // namespace KX
