#pragma once

#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

// Wraps the frame around a sphere of radius 32767.5 about the frame centre; colour and flags kept.
class SphereWarp final : public WarpFunction
{
public:
    Vector warpPoint(const Vector& p) const override;
};

}  // namespace KX
