/*
 * Lays a colour built from four animated channel values over the objects of a frame. apply reads
 * the channels at the current progress, packs them into one ARGB value and hands it to the overlay
 * routines of the base class, which obey the path and accent flags. The colour is worked out per
 * object if a channel is fanned, and once otherwise.
 */
#include "engine/effects/kinds/colorparameterseffect.h"

#include "engine/effects/kinds/effectnumbers.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/kernel/colorconversions.h"

namespace KX {

namespace {

// Must keep the order of parameterNames, as these values serve as parameter indices.
enum Channel { Red, Green, Blue, Alpha };

uint32_t channelValue(double value)
{
    // Clamping comes first because converting a negative double to an unsigned type is undefined.
    // The fraction is cut off, so 127.9 gives 127.
    return static_cast<uint32_t>(clampedTo(value, 0.0, 255.0));
}

} // namespace

const char* const ColorParametersEffect::parameterNames[4] = {"Red", "Green", "Blue", "Alpha"};

const ParameterDescriptor& ColorParametersEffect::parameterDescriptor()
{
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 255, 0, 255, false, "");
    return d;
}

ColorParametersEffect::ColorParametersEffect() : ColorEffect(kClassVersion)
{
    for (const char* name : parameterNames)
        addParameter(parameterDescriptor(), name);
}

ColorParametersEffect::~ColorParametersEffect() = default;

int ColorParametersEffect::typeId() const
{
    return kTypeId;
}

bool ColorParametersEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                                  const RenderContext& context) const
{
    const Parameter* parameters[4] = {parameterAt(Red), parameterAt(Green), parameterAt(Blue),
                                      parameterAt(Alpha)};
    bool fanned = false;
    for (const Parameter* p : parameters) {
        // A missing channel ends the call before any object has been touched.
        if (!p)
            return false;
        // One fanned channel is enough to send all four through the per-object path.
        fanned = fanned || p->isFannedPerObject();
    }
    const double progress = fractionAt(time);
    auto colourFor = [&](int64_t index, int64_t layerId) {
        uint32_t c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = channelValue(valueFor(*parameters[k], context, index, layerId, progress));
        return packArgb(c[Alpha], c[Red], c[Green], c[Blue]);
    };
    if (fanned) {
        int64_t index = 0;
        for (ShowFileItem* child : frame.children()) {
            if (LaserObject* object = laserObject(child)) {
                overlayObject(*object, colourFor(index, object->layerId()));
                // Counts laser objects only, so other children leave no gaps in the fan.
                ++index;
            }
        }
        return true;
    }
    // With nothing fanned, index 0 and layer 0 stand for the whole frame.
    overlayAllObjects(frame, colourFor(0, 0));
    return true;
}

} // namespace KX
