#pragma once

#include "engine/effects/kinds/coloreffect.h"

namespace KX {

// Moves every colour towards its complement by the parameter's percentage: the blend amount is
// the low byte of the integer part of value x 2.55 (100 % gives 254, 101 % acts as 1).
class ComplementaryColorEffect : public ColorEffect
{
  public:
    static constexpr int kTypeId = 0xB479DB;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    ComplementaryColorEffect();
    ~ComplementaryColorEffect() override;

    int typeId() const override;

    // False without the parameter, else true (also for an empty frame, or with both flags clear).
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
};

} // namespace KX
