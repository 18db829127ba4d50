#pragma once

#include "engine/effects/kinds/axistransformeffect.h"

namespace KX {

struct Matrix4;

// Turns the frame's objects about an axis through `origin` by the angle of its parameter
// ("Rotation Angle", degrees; positive turns clockwise about (0,0,1) in the y-up frame). The
// modes: normal (all about `origin`), each object (about each object's centroid, `origin` an
// offset from it) and move origins (only the centroids travel, the shapes keep their
// orientation).
class RotateEffect : public AxisTransformEffect
{
  public:
    static constexpr int kTypeId = 0xB479B3;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    RotateEffect();
    ~RotateEffect() override;

    // T(origin) x R(axis, value x pi / -180) x T(-origin).
    Matrix4 matrixFor(double value) const;

    // --- Item operations ---
    // Stored as the axis-transform fields, nothing of its own.
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;
};

} // namespace KX
