#pragma once

#include "engine/effects/kinds/accentintensityeffect.h"

namespace KX {

// The second accent intensity kind, read from shows that hold it: the same data and operation,
// but its value is taken at the progress itself (no fan) and apply answers false.
class AccentIntensityEffect2 : public AccentIntensityEffect
{
  public:
    static constexpr int kTypeId = 0xB47A00;
    static constexpr int kClassVersion = 1;
    static const ParameterDescriptor& parameterDescriptor();

    AccentIntensityEffect2();
    ~AccentIntensityEffect2() override;

    int typeId() const override;

    // Always false.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
};

} // namespace KX
