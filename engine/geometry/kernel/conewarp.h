#pragma once

#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

// Turns each point about the x axis through the frame centre by an angle that grows with x; colour kept, flags 0.
class ConeWarp final : public WarpFunction
{
public:
    Vector warpPoint(const Vector& p) const override;
};

}  // namespace KX
