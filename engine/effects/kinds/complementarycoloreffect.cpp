/*
 * Turns one percentage into a blend amount and recolours the frame's objects with it. apply
 * fetches the parameter at child position 0, where the constructor put it, and passes it to
 * recolorObjects together with a functor and a small setter that writes a value into that functor.
 */
#include "engine/effects/kinds/complementarycoloreffect.h"

#include "engine/effects/kinds/complementblendoperation.h"
#include "engine/effects/kinds/effectnumbers.h"
#include "engine/effects/parameterdescriptor.h"

namespace KX {

const char* const ComplementaryColorEffect::parameterName = "Complementary";

const ParameterDescriptor& ComplementaryColorEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "%");
    return d;
}

ComplementaryColorEffect::ComplementaryColorEffect() : ColorEffect(kClassVersion)
{
    addParameter(parameterDescriptor(), parameterName);
}

ComplementaryColorEffect::~ComplementaryColorEffect() = default;

int ComplementaryColorEffect::typeId() const
{
    return kTypeId;
}

bool ComplementaryColorEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                                     const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    ComplementBlendOperation op;
    return recolorObjects(frame, *parameter, context, fractionAt(time), op,
                          [](ComplementBlendOperation& functor, double value) {
                              // The fraction is cut off, not rounded: 50 gives 127, and 100 x 2.55
                              // lands just below 255 in doubles, hence 254.
                              functor.amount = lowByteOfIntegerPart(value * 2.55);
                          });
}

} // namespace KX
