#pragma once

#include "engine/effects/kinds/coloreffect.h"

namespace KX {

// Lays one colour over the objects' colours, built from its four parameters "Red", "Green",
// "Blue" and "Alpha" (0..255 each, held to the range and truncated): alpha 0 changes nothing,
// alpha 255 replaces the colours.
class ColorParametersEffect : public ColorEffect
{
  public:
    static constexpr int kTypeId = 0xB47A06;
    static constexpr int kClassVersion = 1;
    // In child order.
    static const char* const parameterNames[4];
    // One descriptor for all four.
    static const ParameterDescriptor& parameterDescriptor();

    ColorParametersEffect();
    ~ColorParametersEffect() override;

    int typeId() const override;

    // False with fewer than four parameters, else true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
};

} // namespace KX
