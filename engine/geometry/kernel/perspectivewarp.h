#pragma once

#include "engine/geometry/kernel/warpfunction.h"

#include <cmath>

namespace KX {

// Shrinks points toward the origin with their distance behind z = 32767; z, colour and flags kept.
// A point it cannot place (on the eye plane, or sent to infinity) gets NaN for x and y, which the
// callers drop.
class PerspectiveWarp final : public WarpFunction
{
public:
    PerspectiveWarp() = default;
    // The viewing distance for a field of view in radians.
    void setFieldOfView(double angle) { m_distance = 32767.0 / std::tan(angle / 2.0); }
    double distance() const { return m_distance; }
    Vector warpPoint(const Vector& p) const override;

private:
    double m_distance = 147802.38553949463;  // 32767 / tan 12.5 degrees
};

}  // namespace KX
