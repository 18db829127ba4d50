/*
 * Shifts the saturation of a frame's colours by handing an HSV operation to the base class's
 * recolouring, together with a small function that sets the operation's shift from the parameter's
 * value.
 */
#include "engine/effects/kinds/saturationeffect.h"

#include "engine/effects/kinds/hsvadjustoperation.h"
#include "engine/effects/parameterdescriptor.h"

namespace KX {

const char* const SaturationEffect::parameterName = "Saturation";

const ParameterDescriptor& SaturationEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-100, 100, 0, -100, false, "");
    return d;
}

SaturationEffect::SaturationEffect() : ColorEffect(kClassVersion)
{
    addParameter(parameterDescriptor(), parameterName);
}

SaturationEffect::~SaturationEffect() = default;

int SaturationEffect::typeId() const
{
    return kTypeId;
}

bool SaturationEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                             const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // Local to the call, so writing the shift into it changes nothing in the effect.
    HsvAdjustOperation op;
    // The percentage becomes a fraction: 50 gives a shift of 0.5 and -100 gives -1. Only the
    // saturation shift is set here; the operation's other settings keep their initial values.
    return recolorObjects(
        frame, *parameter, context, fractionAt(time), op,
        [](HsvAdjustOperation& functor, double value) { functor.saturationDelta = value * 0.01; });
}

} // namespace KX
