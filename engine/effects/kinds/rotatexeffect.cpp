/*
 * Turns all objects of a frame about the x axis through (0,0,0). The apply method looks for the
 * first scalar parameter, takes its value at the time's fraction and applies a single matrix to
 * the whole frame.
 */
#include "engine/effects/kinds/rotatexeffect.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/kinds/effectnumbers.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const RotateXEffect::parameterName = "X Rotation Angle";

const ParameterDescriptor& RotateXEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-360, 360, 0, 360, false, "°");
    return d;
}

RotateXEffect::RotateXEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

RotateXEffect::~RotateXEffect() = default;

Matrix4 RotateXEffect::matrixFor(double value)
{
    return Matrix4::rotationX(effectAngleToRadians(value));
}

bool RotateXEffect::acceptsChild(int typeId) const
{
    // Vector parameters are accepted so that they can stay in the child list, though apply passes
    // over them.
    return typeId == static_cast<int>(TypeId::Parameter) ||
           typeId == static_cast<int>(TypeId::VectorParameter);
}

int RotateXEffect::typeId() const
{
    return kTypeId;
}

bool RotateXEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                          const RenderContext& context) const
{
    // Older shows may hold the unused vector parameter before the angle: the angle is the first
    // scalar parameter wherever it stands.
    const Parameter* parameter = nullptr;
    // A child that is not a scalar parameter yields null and the search goes on: with a vector
    // parameter at 0 and the angle at 1, the second pass finds the angle and ends the loop.
    for (unsigned i = 0; i < childCount() && !parameter; ++i)
        parameter = parameterAt(i);
    if (!parameter)
        return false;
    transformAllObjects(frame, matrixFor(valueAtProgress(*parameter, context, fractionAt(time))));
    // The answer is false although the objects have been turned, so it cannot be read as "frame
    // unchanged".
    return false;
}

void RotateXEffect::applyAtProgress(Frame&, double) const {}

void RotateXEffect::progressChanged(double) const {}

} // namespace KX
