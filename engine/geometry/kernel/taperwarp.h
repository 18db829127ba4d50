#pragma once

#include "engine/geometry/kernel/warpfunction.h"

namespace KX {

// Widens or narrows x along y: x' = x (1 + k y / 32767); y, z, colour and flags kept.
class TaperWarp final : public WarpFunction
{
public:
    explicit TaperWarp(double k = 0.0) : m_k(k) {}
    Vector warpPoint(const Vector& p) const override;

private:
    double m_k;
};

}  // namespace KX
