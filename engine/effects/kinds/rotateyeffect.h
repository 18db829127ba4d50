#pragma once

#include "engine/effects/kinds/effect.h"

namespace KX {

struct Matrix4;

// An older single-axis rotation, kept for reading older shows: turns every object about the
// Y axis through (0,0,0) by its parameter ("Y Rotation Angle", degrees), evaluated at the
// progress itself (no fan). It stores nothing beyond the track-item part, and apply always
// answers false.
class RotateYEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479B2;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    RotateYEffect();
    ~RotateYEffect() override;

    // The rotation about the y axis by value x pi / -180.
    static Matrix4 matrixFor(double value);

    // --- Item operations ---
    // A parameter.
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;
};

} // namespace KX
