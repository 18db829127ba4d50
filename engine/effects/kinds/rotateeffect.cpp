/*
 * Turns a frame's objects about a chosen axis by an angle in degrees. The apply method leaves the
 * work on the frame to the shared centred transform and gives it matrixFor as the rule from angle
 * to matrix. Axis, origin and the two mode flags are fields of the base class.
 */
#include "engine/effects/kinds/rotateeffect.h"

#include "engine/effects/kinds/centredtransform.h"
#include "engine/effects/kinds/effectnumbers.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const RotateEffect::parameterName = "Rotation Angle";

const ParameterDescriptor& RotateEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(-360, 360, 0, 360, false, "°");
    return d;
}

RotateEffect::RotateEffect() : AxisTransformEffect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

RotateEffect::~RotateEffect() = default;

Matrix4 RotateEffect::matrixFor(double value) const
{
    // A value of 90 becomes -pi / 2 radians. Wrapping the rotation in the shift to and from the
    // origin keeps the origin itself fixed.
    return aboutCentre(m_origin, Matrix4::rotationAxis(m_axis, effectAngleToRadians(value)));
}

int RotateEffect::typeId() const
{
    return kTypeId;
}

bool RotateEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                         const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // The helper receives a function of the angle and not a finished matrix, so it can build one
    // for whichever values it works out from the parameter.
    return applyCentredTransform(frame, *parameter, context, fractionAt(time), m_eachObject, m_moveOrigins,
                                 [this](double value) { return matrixFor(value); });
}

void RotateEffect::applyAtProgress(Frame&, double) const {}

void RotateEffect::progressChanged(double) const {}

} // namespace KX
