#pragma once

#include "engine/geometry/kernel/warpfunction.h"

#include "engine/output/render/outputgeometry.h"

namespace KX {

// A projection region's non-linear output correction as a warp; the point keeps its colour.
class GeometryWarp final : public WarpFunction
{
public:
    explicit GeometryWarp(const OutputGeometry& geometry) : m_geometry(geometry) {}
    Vector warpPoint(const Vector& p) const override;

private:
    const OutputGeometry& m_geometry;
};

}  // namespace KX
