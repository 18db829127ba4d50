/*
 * Turns a percentage into a factor and dims a frame or a lighting preset by it. In apply the
 * factor decides between three paths: 0 deletes objects, 1 leaves them alone and the rest lay a
 * fade colour over them. A fanned parameter takes that decision object by object, otherwise one
 * factor serves the whole frame. Loading runs in two steps, readData noting an old block and
 * postLoad then swapping the ramp's ends.
 */
#include "engine/effects/kinds/intensityeffect.h"

#include "engine/effects/fadecolor.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"

namespace KX {

namespace {

// The value as a fraction of full intensity.
double intensityOf(double value)
{
    // 100 * 0.01 comes out as exactly 1.0 in double arithmetic, so the comparisons with 1.0 below
    // do hold at full intensity.
    return clampedIntensity(value * 0.01);
}

} // namespace

const char* const IntensityEffect::parameterName = "Intensity";

const ParameterDescriptor& IntensityEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 100, 0, 100, false, "%");
    return d;
}

IntensityEffect::IntensityEffect() : ColorEffect(kClassVersion)
{
    addParameter(parameterDescriptor(), parameterName);
}

IntensityEffect::~IntensityEffect() = default;

void IntensityEffect::readData(BlockFile& file)
{
    ColorEffect::readData(file);
    // Assigned on every read, so reading a newer block into the same item also clears a flag left
    // by an earlier one.
    m_legacyValues = file.blockVersion() <= 1;
}

void IntensityEffect::postLoad()
{
    ColorEffect::postLoad();
    if (!m_legacyValues)
        return;
    // Cleared before the swap, so that a second postLoad does not turn the ramp back again.
    m_legacyValues = false;
    if (Parameter* parameter = parameterAt(0)) {
        // Both ends are read before either is set, or the second setter would get the value just
        // written: 100 to 0 becomes 0 to 100.
        const double oldStart = parameter->startValue();
        const double oldEnd = parameter->endValue();
        parameter->setStartValue(oldEnd);
        parameter->setEndValue(oldStart);
    }
}

int IntensityEffect::typeId() const
{
    return kTypeId;
}

bool IntensityEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                            const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const double progress = fractionAt(time);
    if (parameter->isFannedPerObject()) {
        // Removing an object moves the next one into its place; the object counter goes on, so
        // fanned values keep following the order the objects had.
        int64_t index = 0;
        unsigned at = 0;
        while (at < frame.childCount()) {
            LaserObject* object = laserObject(frame.child(at));
            if (!object) {
                ++at;
                continue;
            }
            const double f = intensityOf(valueFor(*parameter, context, index++, object->layerId(), progress));
            if (f == 0.0) {
                frame.deleteChildAt(at);
                continue;
            }
            if (f != 1.0)
                overlayObject(*object, fadeColor(f));
            ++at;
        }
        return true;
    }
    const double f = intensityOf(valueFor(*parameter, context, 0, 0, progress));
    if (f == 1.0)
        return true;
    if (f == 0.0) {
        FrameChangeHold hold(frame);
        // Runs backwards, so a deletion shifts only children already visited and no index is
        // skipped. Children that are not laser objects stay.
        for (unsigned at = frame.childCount(); at-- > 0;) {
            if (laserObject(frame.child(at)))
                frame.deleteChildAt(at);
        }
        return true;
    }
    overlayAllObjects(frame, fadeColor(f));
    return true;
}

bool IntensityEffect::applyToLighting(Lighting::Preset& preset, const int64_t& time, const RenderSettings&,
                                      const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    // The preset is dimmed as a whole: object index 0 and layer 0 are used even when the parameter
    // fans per object.
    const double f = intensityOf(valueFor(*parameter, context, 0, 0, fractionAt(time)));
    if (f == 1.0)
        return false;
    preset.scaleAttribute("Dimmer", f);
    return true;
}

} // namespace KX
