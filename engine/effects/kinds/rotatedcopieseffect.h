#pragma once

#include "engine/effects/kinds/axistransformeffect.h"

namespace KX {

struct Matrix4;

// Replaces the frame's objects by ceil(n) copies on a circle of radius 16384 about the frame
// centre ("Number of Copies" n, a real number), the first at the top, the others clockwise at
// steps of 2 pi / n, each turned by the angle of its place. The count is capped at
// kMaxCopyCount; copying stops at kMaxFrameObjects objects or at kMaxFrameNodes nodes (or the
// incoming frame's nodes, when more). `origin`, `axis`, `eachObject` and `moveOrigins` are
// stored and copied for the editors; the copying does not use them.
class RotatedCopiesEffect : public AxisTransformEffect
{
  public:
    static constexpr int kTypeId = 0xB479DC;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    RotatedCopiesEffect();
    ~RotatedCopiesEffect() override;

    // Copy k of n: T(16384 sin h, 16384 cos h, 0) x Rz(-h) with h = k x 2 pi / n.
    static Matrix4 copyMatrix(int64_t k, double n);

    // --- Item operations ---
    // Stored as the axis-transform fields, nothing of its own.
    int typeId() const override;

    // --- Effect operations ---
    // Always false.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;
};

} // namespace KX
