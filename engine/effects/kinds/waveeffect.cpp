/*
 * Supplies a parameter and a type id to the inherited twirl code, which finds the parameter by
 * index and so works the same under the other name.
 */
#include "engine/effects/kinds/waveeffect.h"

#include "engine/effects/parameterdescriptor.h"

namespace KX {

const char* const WaveEffect::parameterName = "Wave Angle";

const ParameterDescriptor& WaveEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "°");
    return d;
}

WaveEffect::WaveEffect() : TwirlEffect(parameterDescriptor(), parameterName) {}

WaveEffect::~WaveEffect() = default;

int WaveEffect::typeId() const
{
    return kTypeId;
}

} // namespace KX
