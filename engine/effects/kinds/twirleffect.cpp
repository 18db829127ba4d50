/*
 * Bends the objects of a frame with one warp whose strength follows the parameter. apply sets up
 * the warp, runs the objects through it and then removes points without finite coordinates; that
 * step comes last because the warp is what can produce them. A derived class can bring its own
 * parameter through the protected constructor and reuse the rest.
 */
#include "engine/effects/kinds/twirleffect.h"

#include "engine/effects/kinds/finitepoints.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/twirlwarp.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const TwirlEffect::parameterName = "Twirl Angle";

const ParameterDescriptor& TwirlEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "°");
    return d;
}

TwirlEffect::TwirlEffect() : TwirlEffect(parameterDescriptor(), parameterName) {}

TwirlEffect::TwirlEffect(const ParameterDescriptor& descriptor, const char* name) : Effect(kClassVersion, true)
{
    addParameter(descriptor, name);
}

TwirlEffect::~TwirlEffect() = default;

bool TwirlEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int TwirlEffect::typeId() const
{
    return kTypeId;
}

bool TwirlEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                        const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // Made per call: applies on several threads never share a warp.
    TwirlWarp warp;
    // A parameter value of 60 gives a strength of 0.5, and 100 gives about 0.83; strength 1 is
    // reached at 120.
    warp.setAmount(strengthOf(valueAtProgress(*parameter, context, fractionAt(time))));
    // Lives until the return, so warping and dropping points fall under the same hold.
    FrameChangeHold hold(frame);
    for (LaserObject* object : frame.objects())
        object->warp(warp);
    dropNonFinitePoints(frame);
    return false;
}

void TwirlEffect::applyAtProgress(Frame&, double) const {}

void TwirlEffect::progressChanged(double) const {}

} // namespace KX
