#pragma once

#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

// Wraps the frame around an upright cylinder; y, colour and flags kept.
class CylinderWarp final : public WarpFunction
{
public:
    Vector warpPoint(const Vector& p) const override;
};

}  // namespace KX
