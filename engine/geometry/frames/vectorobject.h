#pragma once

#include "engine/geometry/frames/laserobject.h"

#include <memory>
#include <vector>
#include "engine/model/typeids.h"

namespace KX {

class Path;

// The frame object of drawn geometry: a group of paths (its only children, in drawing order).
// It can act as a mask over the objects below it: its closed paths enclose an area (non-zero or
// even-odd rule) inside which (or, inverted, outside which) other objects are removed or, for
// any colour but opaque black or with a fill, recoloured.
//
// Operations returning a new object hand ownership to the caller; the results never link a
// layer (they carry the source's layer id), so they can be built on render threads.
class VectorObject : public LaserObject
{
public:
    static constexpr int kTypeId = TypeId::VectorObject;
    static constexpr int kClassVersion = 3;
    static constexpr uint32_t DefaultColor = 0xff000000u;
    enum Masking : int32_t { NoMask = 0, NonZeroMask = 1, EvenOddMask = 2 };

    VectorObject();
    VectorObject(const VectorObject& other);
    ~VectorObject() override;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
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

    // --- Mask settings ---
    uint32_t color() const { return m_colour; }
    void setColor(uint32_t colour);
    bool isInverted() const { return m_invert; }
    void setInverted(bool invert);
    int32_t masking() const { return m_masking; }
    void setMasking(int32_t masking);
    const GradientFill* gradientFill() const { return m_fill.get(); }
    // Replaces the fill by a copy of `fill`.
    void setGradientFill(const GradientFill& fill);
    void removeGradientFill();
    // Opaque black without fill: the masked parts are removed rather than recoloured.
    bool isRemovalMask() const;

    // --- Paths ---
    // The children that are paths, in order.
    std::vector<const Path*> paths() const;
    std::vector<Path*> paths();
    void appendPath(std::unique_ptr<Path> path);
    // The path's cached box, computed and cached when stale (safe on render threads: the cache
    // has its own lock).
    static BoundingBox pathBox(const Path& path);

    // --- Derived values and objects ---
    void setAccentInBox(const BoundingBox& box, bool inside, float value);
    // Sum of the paths' 3D lengths.
    double totalLength() const;
    // The point at a fraction of the total length; a boundary between paths belongs to the end
    // of the earlier one. Default vector without paths. segmentBox, when given, receives the
    // tight box of the segment the point lies on (an empty box without one).
    Vector pointAt(double fraction, BoundingBox* segmentBox = nullptr) const;
    std::unique_ptr<VectorObject> subPath(double from, double to) const;
    // The object between this (t = 0) and other (t = 1), pieces paired by length fraction.
    std::unique_ptr<VectorObject> morphed(const VectorObject& other, double t) const;
    std::unique_ptr<VectorObject> accentized(uint32_t colour, bool fitRuns, double spacing, float intensity) const;
    // The part inside the box (outside = false) or outside it; null when nothing remains or the
    // object is on a hidden layer.
    std::unique_ptr<VectorObject> cropped(const BoundingBox& box, bool outside) const;
    // The same crop whatever the layer: what cropped() gives for a plain copy of this object.
    std::unique_ptr<VectorObject> plainCropped(const BoundingBox& box, bool outside) const;
    // The pieces outside the area (invert false) or inside it; returned even when empty.
    std::unique_ptr<VectorObject> clippedToArea(const Path& area, bool evenOdd, bool invert) const;
    // This object seen through `mask`; null when nothing remains or on a hidden layer.
    std::unique_ptr<VectorObject> maskedBy(const VectorObject& mask) const;
    // Open paths joined end to end where their ends lie closer than the tolerance.
    std::unique_ptr<VectorObject> joinedPaths(double tolerance) const;
    // The path nearest to a point after the matrix, with the length fraction there; null
    // without paths.
    const Path* nearestPath(const Vector& point, const Matrix4& m, double& fraction) const;
    // Smallest 2D distance from the point to a path's first node (and last node when bothEnds);
    // the largest double when nothing was measured.
    double nearestEndDistance(const Vector& point, bool bothEnds) const;

private:
    // A new object with this one's name, layer id, mask settings and fill, without paths.
    std::unique_ptr<VectorObject> emptyWithSettings() const;
    // A new object with default settings, this one's layer id and no name.
    std::unique_ptr<VectorObject> emptyDefault() const;
    template <class F>
    void forEachPathBatched(F f);

    uint32_t m_colour = DefaultColor;
    bool m_invert = false;
    int32_t m_masking = NoMask;
    std::unique_ptr<GradientFill> m_fill;
};

}  // namespace KX
