/*
 * Reuses the base class's data and recolouring with its own type id and descriptor. One value,
 * taken at the current progress, scales the whole frame.
 */
#include "engine/effects/kinds/accentintensityeffect2.h"

#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"

namespace KX {

const ParameterDescriptor& AccentIntensityEffect2::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 1000, 0, 100, false, "%");
    return d;
}

AccentIntensityEffect2::AccentIntensityEffect2() : AccentIntensityEffect(parameterDescriptor()) {}

AccentIntensityEffect2::~AccentIntensityEffect2() = default;

int AccentIntensityEffect2::typeId() const
{
    return kTypeId;
}

bool AccentIntensityEffect2::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                                   const RenderContext& context) const
{
    if (const Parameter* parameter = parameterAt(0))
        scaleAllAccents(frame, valueAtProgress(*parameter, context, fractionAt(time)) * 0.01);
    // False even after the frame was changed, so this result does not tell a caller whether the
    // accents were scaled.
    return false;
}

} // namespace KX
