#pragma once

#include "engine/effects/kinds/effect.h"

namespace KX {

// Bends the frame about its centre ("Twirl Angle"): the twirl warp with strength value / 120,
// evaluated at the progress itself (no fan). Where the warp's turn angle has no finite value
// (a strength above 1 makes its denominator vanish on one circle) the points are dropped.
class TwirlEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479D6;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    TwirlEffect();
    ~TwirlEffect() override;

    // The warp's strength for a parameter value.
    static double strengthOf(double value) { return value / 120.0; }

    // --- Item operations ---
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always false.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  protected:
    // For the Wave effect: the same warp with its own parameter.
    TwirlEffect(const ParameterDescriptor& descriptor, const char* name);
};

} // namespace KX
