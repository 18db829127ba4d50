/*
 * Turns all objects of a frame about the y axis by one matrix, built from the parameter's value at
 * the time's fraction.
 */
#include "engine/effects/kinds/rotateyeffect.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/kinds/effectnumbers.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const RotateYEffect::parameterName = "Y Rotation Angle";

const ParameterDescriptor& RotateYEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-360, 360, 0, 360, false, "°");
    return d;
}

RotateYEffect::RotateYEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

RotateYEffect::~RotateYEffect() = default;

Matrix4 RotateYEffect::matrixFor(double value)
{
    // The conversion flips the sign: 45 degrees becomes -pi / 4.
    return Matrix4::rotationY(effectAngleToRadians(value));
}

bool RotateYEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int RotateYEffect::typeId() const
{
    return kTypeId;
}

bool RotateYEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                          const RenderContext& context) const
{
    // Only the first child is looked at, with no search as in the x rotation, so the angle has to
    // stand at index 0. This holds for a new effect, whose constructor adds it first.
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // The parameter is evaluated once, so objects all turn by the same angle whatever their place
    // in the frame.
    transformAllObjects(frame, matrixFor(valueAtProgress(*parameter, context, fractionAt(time))));
    return false;
}

// Left empty because the angle depends on the time and the render context, which only apply
// receives.
void RotateYEffect::applyAtProgress(Frame&, double) const {}

void RotateYEffect::progressChanged(double) const {}

} // namespace KX
