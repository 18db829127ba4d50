#pragma once

#include "engine/effects/kinds/effect.h"

namespace KX {

// Makes depth visible ("Field of View Angle", degrees): the perspective warp with viewing
// distance 32767 / tan(v / 2) divides x and y by (32767 - z) / d + 1. Points for which that
// divisor is 0 or not finite are dropped. The warp is made per call, so concurrent applies of
// one effect share nothing.
class PerspectiveEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479D5;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    PerspectiveEffect();
    ~PerspectiveEffect() override;

    // --- Item operations ---
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always true (also without the parameter, which leaves the frame alone).
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;
};

} // namespace KX
