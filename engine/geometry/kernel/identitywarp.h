#pragma once

#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

// Leaves every point where it is; used to bake a gradient fill into node colours.
class IdentityWarp final : public WarpFunction
{
public:
    Vector warpPoint(const Vector& p) const override { return p; }
    PathNode warpNode(const PathNode& n) const override { return n; }
};

}  // namespace KX
