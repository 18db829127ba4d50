#include "engine/effects/kinds/perspectiveeffect.h"

#include "engine/effects/kinds/finitepoints.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/perspectivewarp.h"
#include "engine/model/typeids.h"

#include <cmath>
#include <limits>

namespace KX {

namespace {

// The perspective warp, with NaN for the points whose divisor vanishes or is not finite.
class GuardedPerspective final : public WarpFunction
{
  public:
    explicit GuardedPerspective(double degrees) { m_warp.setFieldOfView(degrees * 3.14159265358979323846 / 180.0); }

    Vector warpPoint(const Vector& p) const override
    {
        const double divisor = (32767.0 - p.z) / m_warp.distance() + 1.0;
        if (divisor == 0.0 || !std::isfinite(divisor))
            return nonFinite(p);
        const Vector out = m_warp.warpPoint(p);
        return std::isfinite(out.x) && std::isfinite(out.y) ? out : nonFinite(p);
    }

  private:
    static Vector nonFinite(const Vector& p)
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return Vector(nan, nan, p.z, p.colour, p.flags);
    }

    PerspectiveWarp m_warp;
};

} // namespace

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
    const GuardedPerspective warp(valueAtProgress(*parameter, context, fractionAt(time)));
    FrameChangeHold hold(frame);
    for (LaserObject* object : frame.objects())
        object->warp(warp);
    dropNonFinitePoints(frame);
    return true;
}

void PerspectiveEffect::applyAtProgress(Frame&, double) const {}

void PerspectiveEffect::progressChanged(double) const {}

} // namespace KX
