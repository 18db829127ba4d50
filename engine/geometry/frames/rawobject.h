#pragma once

#include "engine/geometry/frames/laserobject.h"

#include <vector>
#include "engine/model/typeids.h"

namespace KX {

// A frame object holding a plain list of laser points, as foreign frame files deliver them. It
// is drawn in the editors, moved, transformed, warped and recoloured, but adds no points to
// laser output. Stored as a point-list sub-block (x and y as 16-bit, colour; no z, no flags).
class RawObject : public LaserObject
{
public:
    static constexpr int kTypeId = TypeId::RawObject;
    static constexpr int kClassVersion = 2;

    RawObject();
    RawObject(const RawObject& other);
    ~RawObject() override;

    const std::vector<Vector>& points() const { return m_points; }
    void setPoints(std::vector<Vector> points);

    // --- Item operations ---
    // The layer id, then the points as a point-list sub-block.
    void writeData(BlockFile& file) const override;
    // Consumes the sub-blocks: a point list replaces the points, anything else is reported and
    // skipped.
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Frame-object operations ---
    std::unique_ptr<LaserObject> copy() const override;
    void render(const RenderSettings& settings, OutputPartList& parts) const override;
    void paint(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const override;
    void translate(const Vector& offset) override;
    BoundingBox boundingBox() const override;
    void transform(const Matrix4& m) override;
    void warp(const WarpFunction& w) override;
    void recolor(ColorOperation& op) override;
    void applyColor(const uint32_t& colour, const BoundingBox& box, bool inside) override;
    void applyAccentColor(const uint32_t& colour, const BoundingBox& box, bool inside) override;
    double depth() const override;
    void applyGradientFill(const GradientFill& fill) override;
    void applyGradientFillToAccents(const GradientFill& fill, const BoundingBox& box, bool inside) override;
    Vector centroid() const override;
    size_t nodeCount() const override;

private:
    std::vector<Vector> m_points;
};

}  // namespace KX
