#pragma once

#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

// Turns points about the frame centre, further the nearer they are to it; colour kept, flags 0.
// A point whose turn angle is not finite (amounts past 1 make the divisor vanish) gets NaN for x
// and y, which the callers drop.
class TwirlWarp final : public WarpFunction
{
public:
    // amount 0 turns every point a full turn (no change); 1 keeps the circle of radius 32767.5.
    void setAmount(double amount) { m_k = 1.0 - amount; }
    Vector warpPoint(const Vector& p) const override;

private:
    double m_k = 1.0;
};

}  // namespace KX
