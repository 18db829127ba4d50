#include "engine/effects/kinds/twirleffect.h"

#include "engine/effects/kinds/finitepoints.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/twirlwarp.h"
#include "engine/model/typeids.h"

#include <cmath>
#include <limits>

namespace KX {

namespace {

// The twirl warp, with NaN for the points whose turn angle 2 pi / (a r + 1 - a) is not finite.
class GuardedTwirl final : public WarpFunction
{
  public:
    explicit GuardedTwirl(double amount) : m_amount(amount) { m_warp.setAmount(amount); }

    Vector warpPoint(const Vector& p) const override
    {
        const double dx = p.x + 0.5, dy = p.y + 0.5;
        double r = std::sqrt(dx * dx + dy * dy) / 32767.5;
        if (r == 0.0)
            r = 1.0;
        const double denominator = m_amount * r + 1.0 - m_amount;
        if (denominator == 0.0 || !std::isfinite(2.0 * 3.14159265358979323846 / denominator))
            return nonFinite(p);
        const Vector out = m_warp.warpPoint(p);
        return std::isfinite(out.x) && std::isfinite(out.y) ? out : nonFinite(p);
    }

  private:
    static Vector nonFinite(const Vector& p)
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return Vector(nan, nan, p.z, p.colour, 0);
    }

    TwirlWarp m_warp;
    double m_amount;
};

} // namespace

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
    const GuardedTwirl warp(strengthOf(valueAtProgress(*parameter, context, fractionAt(time))));
    FrameChangeHold hold(frame);
    for (LaserObject* object : frame.objects())
        object->warp(warp);
    dropNonFinitePoints(frame);
    return false;
}

void TwirlEffect::applyAtProgress(Frame&, double) const {}

void TwirlEffect::progressChanged(double) const {}

} // namespace KX
