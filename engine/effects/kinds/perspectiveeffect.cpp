/*
 * Warps a frame's points so that depth shows, using an angle taken from the effect's first
 * parameter. The constructor adds that parameter, and apply reads its value at the time's
 * fraction, sets up a warp, runs it over the objects and then clears out unusable points.
 */
#include "engine/effects/kinds/perspectiveeffect.h"

#include "engine/effects/kinds/finitepoints.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/perspectivewarp.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const PerspectiveEffect::parameterName = "Field of View Angle";

const ParameterDescriptor& PerspectiveEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(1, 179, 50, 50, false, "°");
    return d;
}

PerspectiveEffect::PerspectiveEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

PerspectiveEffect::~PerspectiveEffect() = default;

bool PerspectiveEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int PerspectiveEffect::typeId() const
{
    return kTypeId;
}

bool PerspectiveEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                              const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return true;
    // Made per call: applies on several threads never share a warp.
    PerspectiveWarp warp;
    // The parameter is in degrees and the warp takes radians. At 90 the viewing distance is 32767
    // / tan(45°) = 32767, so a point at z = 0 has its x and y halved and one at z = 32767 keeps
    // them.
    warp.setFieldOfView(valueAtProgress(*parameter, context, fractionAt(time)) * 3.14159265358979323846 / 180.0);
    FrameChangeHold hold(frame);
    for (LaserObject* object : frame.objects())
        object->warp(warp);
    // Must follow the warp, whose division is what can leave coordinates that are not finite.
    dropNonFinitePoints(frame);
    return true;
}

void PerspectiveEffect::applyAtProgress(Frame&, double) const {}

void PerspectiveEffect::progressChanged(double) const {}

} // namespace KX
