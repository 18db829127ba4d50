#pragma once

#include "engine/effects/kinds/coloreffect.h"

namespace KX {

// Moves the saturation of every colour by the parameter's value / 100 (-100 turns colours into
// greys of their own value); hue, value and alpha are kept.
class SaturationEffect : public ColorEffect
{
  public:
    static constexpr int kTypeId = 0xB479D9;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    SaturationEffect();
    ~SaturationEffect() override;

    int typeId() const override;

    // False without the parameter, else true (also for an empty frame, or with both flags clear).
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
};

} // namespace KX
