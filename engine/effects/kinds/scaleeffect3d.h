#pragma once

#include "engine/effects/kinds/scaleeffect.h"

namespace KX {

// An older scale with the Scale effect's fields, block and matrix (its own descriptor, -100..100),
// applied by the older procedure: the parameter is evaluated at the progress itself, so fan
// settings have no effect, and apply always answers false.
class ScaleEffect3D : public ScaleEffect
{
  public:
    static constexpr int kTypeId = 0xB47A03;
    static const ParameterDescriptor& parameterDescriptor();

    ScaleEffect3D();
    ~ScaleEffect3D() override;

    int typeId() const override;

    // --- Effect operations ---
    // Always false. Each object mode: every object moved by minus its centroid c, then either
    // transformed and moved back by c, or (move origins) moved by the image of c; the frame
    // reports nothing. Otherwise every object transformed under one hold.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;
};

} // namespace KX
