#pragma once

#include "engine/geometry/kernel/paintable.h"

#include <cstdint>
#include <vector>

namespace KX {
class Frame;
}

// A point of the preview's polyline: position and the tangent of its segment in frame units, and
// an ARGB colour. Blank join points have colour 0 and direction (0, 0).
struct PreviewSegmentPoint
{
    float x;
    float y;
    float dx;
    float dy;
    uint32_t colour;
};

// One vertex of the accent pass, uploaded with its colour reordered to R, G, B, A bytes (20 bytes).
struct PreviewAccentVertex
{
    float x;
    float y;
    float intensity;
    uint32_t colour;
    float corner;  // the vertex's own index; the shader takes it modulo 4
};
static_assert(sizeof(PreviewAccentVertex) == 20, "accent vertices are uploaded in this layout");

// Turns a frame's painting calls into the two flat lists the preview draws from: a polyline of
// coloured points in pairs (segment start, segment end) with transparent joins between separate
// runs, and ready-made accent vertices. Curves are flattened by halving; lines with a gradient
// fill are split so that the fill varies along them. Needs no OpenGL.
class PreviewGeometry : public KX::Paintable
{
public:
    // Empties both lists and fills them from the frame's visible objects.
    void collectFrame(const KX::Frame& frame);
    void clearGeometry();

    void drawAccent(const KX::Vector& point, double intensity) override;
    void drawLine(const KX::Vector& p0, const KX::Vector& p1, const KX::GradientFill* fill = nullptr) override;
    void drawQuadratic(const KX::Vector& p0, const KX::Vector& control, const KX::Vector& p1,
                       const KX::GradientFill* fill) override;
    void drawCubic(const KX::Vector& p0, const KX::Vector& control1, const KX::Vector& control2,
                   const KX::Vector& p1, const KX::GradientFill* fill) override;

    // The common tail of the segment operations: a transparent join first when p0 does not
    // continue the last point (position or colour), then p0 and p1.
    void appendSegment(const KX::Vector& p0, const KX::Vector& p1, const KX::Vector& d0, const KX::Vector& d1);
    // A curve piece flat enough to draw as one segment; a fill colours its two ends.
    void appendFlatPiece(const KX::Vector& p0, const KX::Vector& p1, const KX::Vector& d0, const KX::Vector& d1,
                         const KX::GradientFill* fill);

    // Both lists are reused from frame to frame (emptied, not freed).
    std::vector<PreviewSegmentPoint> segmentPoints;
    std::vector<PreviewAccentVertex> accentVertices;

    // A curve whose flatness measure (squared frame units) is at most this is drawn as one piece.
    static constexpr double kFlatness = 300000.0;
    // Halving stops here even for curves that never flatten (huge or non-finite coordinates).
    static constexpr int kMaxHalvings = 12;
    // Steps of a filled line are capped for the same reason.
    static constexpr int kMaxFillSteps = 4096;

private:
    void quadratic(const KX::Vector& p0, const KX::Vector& c, const KX::Vector& p1, const KX::GradientFill* fill,
                   int depth);
    void cubic(const KX::Vector& p0, const KX::Vector& c1, const KX::Vector& c2, const KX::Vector& p1,
               const KX::GradientFill* fill, int depth);
};
