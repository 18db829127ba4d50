/*
 * Turns the parameter's value into a hue shift: apply hands the recolouring helper a fresh
 * operation and a setter that stores each evaluated value in it.
 */
#include "engine/effects/kinds/hueeffect.h"

#include "engine/effects/kinds/hsvadjustoperation.h"
#include "engine/effects/parameterdescriptor.h"

namespace KX {

const char* const HueEffect::parameterName = "Hue Shift";

const ParameterDescriptor& HueEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-360, 360, 0, 360, false, "");
    return d;
}

HueEffect::HueEffect() : ColorEffect(kClassVersion)
{
    addParameter(parameterDescriptor(), parameterName);
}

HueEffect::~HueEffect() = default;

int HueEffect::typeId() const
{
    return kTypeId;
}

bool HueEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                      const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // Local because apply is const and must keep no state between calls; the saturation and value
    // deltas stay at 0, so the hue alone moves.
    HsvAdjustOperation op;
    return recolorObjects(frame, *parameter, context, fractionAt(time), op,
                          [](HsvAdjustOperation& functor, double value) { functor.hueShift = value; });
}

} // namespace KX
