#pragma once

#include "engine/effects/kinds/coloreffect.h"

namespace KX {

// Turns the hue of every colour by the parameter's value in degrees (360 gives the colour
// back); saturation, value and alpha are kept.
class HueEffect : public ColorEffect
{
  public:
    static constexpr int kTypeId = 0xB479D8;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    HueEffect();
    ~HueEffect() override;

    int typeId() const override;

    // False without the parameter, else true (also for an empty frame, or with both flags clear).
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
};

} // namespace KX
