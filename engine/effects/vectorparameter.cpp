/*
 * Builds a point out of three child Parameters, created in X, Y, Z order and sharing one
 * coordinate descriptor. Only Parameter items are accepted as children.
 */
#include "engine/effects/vectorparameter.h"

#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/model/typeids.h"

namespace KX {

const ParameterDescriptor& VectorParameter::coordinateDescriptor()
{
    // Built on the first call and shared from then on; initialisation of a local static is
    // thread-safe.
    static const ParameterDescriptor descriptor = [] {
        ParameterDescriptor d;
        // (32767 + 32768) / 20 = 3276.75.
        d.step = 3276.75;
        d.clamp = false;
        d.minimum = -32768.0;
        d.maximum = 32767.0;
        d.defaultStart = 0.0;
        d.defaultEnd = 0.0;
        d.unit = "";
        return d;
    }();
    return descriptor;
}

VectorParameter::VectorParameter() : ShowFileItem(kClassVersion, true)
{
    for (const char* name : {"X Coordinate", "Y Coordinate", "Z Coordinate"}) {
        auto* p = new Parameter;
        p->setDescriptor(coordinateDescriptor());
        p->reset();
        p->setName(name);
        appendChild(p);
    }
}

bool VectorParameter::acceptsChild(int typeId) const
{
    return typeId == TypeId::Parameter;
}

int VectorParameter::typeId() const
{
    return kTypeId;
}

}  // namespace KX
