#pragma once

#include "engine/effects/kinds/twirleffect.h"

namespace KX {

// Kept for shows that hold it: the Twirl effect under another type id, with its parameter named
// "Wave Angle" (same warp, same strength rule; not a wave-shaped displacement).
class WaveEffect : public TwirlEffect
{
  public:
    static constexpr int kTypeId = 0xB47A02;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    WaveEffect();
    ~WaveEffect() override;

    int typeId() const override;
};

} // namespace KX
