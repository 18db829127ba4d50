/*
 * Applies a percentage parameter to the accent intensities of a frame. The constructor adds the
 * parameter, and apply evaluates it at the progress for the given time, turns it into a factor and
 * recolours the objects through an AccentIntensityOperation. Without a fan one factor serves the
 * whole frame; with one, each object gets its own. The replace flag travels with the effect
 * through storing and copying and is handed to each operation.
 */
#include "engine/effects/kinds/accentintensityeffect.h"

#include "engine/effects/kinds/accentintensityoperation.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

const char* const AccentIntensityEffect::parameterName = "Accent Intensity Scale";

const ParameterDescriptor& AccentIntensityEffect::parameterDescriptor()
{
    // Built on the first call and shared from then on; the language guarantees a single
    // construction even when threads arrive together.
    static const ParameterDescriptor d = ParameterDescriptor::ranged(0, 1000, 0, 100, false, "%");
    return d;
}

AccentIntensityEffect::AccentIntensityEffect() : AccentIntensityEffect(parameterDescriptor()) {}

AccentIntensityEffect::AccentIntensityEffect(const ParameterDescriptor& descriptor) : Effect(kClassVersion, true)
{
    addParameter(descriptor, parameterName);
}

AccentIntensityEffect::~AccentIntensityEffect() = default;

void AccentIntensityEffect::writeData(BlockFile& file) const
{
    // The base part comes first, and readData must take the parts in the same order.
    Effect::writeData(file);
    file.writeBool(m_replaceAccent);
}

void AccentIntensityEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_replaceAccent = file.readBool();
}

void AccentIntensityEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    // An item of another kind leaves the flag as it is; the derived second kind passes the cast
    // and is copied too.
    if (const auto* source = dynamic_cast<const AccentIntensityEffect*>(&other))
        m_replaceAccent = source->m_replaceAccent;
}

bool AccentIntensityEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int AccentIntensityEffect::typeId() const
{
    return kTypeId;
}

void AccentIntensityEffect::scaleAllAccents(Frame& frame, double factor) const
{
    AccentIntensityOperation op;
    op.factor = factor;
    op.replace = m_replaceAccent;
    FrameChangeHold hold(frame);
    for (LaserObject* object : frame.objects())
        object->recolor(op);
}

bool AccentIntensityEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                                  const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const double progress = fractionAt(time);
    if (!parameter->isFannedPerObject()) {
        // Index and layer 0 stand for the whole frame. A value of 50 becomes the factor 0.5.
        scaleAllAccents(frame, valueFor(*parameter, context, 0, 0, progress) * 0.01);
        return true;
    }
    AccentIntensityOperation op;
    op.replace = m_replaceAccent;
    int64_t index = 0;
    for (LaserObject* object : frame.objects()) {
        // The index counts objects in frame order, so reordering them changes which value of a
        // per-object fan each receives.
        op.factor = valueFor(*parameter, context, index++, object->layerId(), progress) * 0.01;
        object->recolor(op);
    }
    return true;
}

// Does nothing: the value is worked out with the render context, which apply receives and this
// call does not.
void AccentIntensityEffect::applyAtProgress(Frame&, double) const {}

void AccentIntensityEffect::progressChanged(double) const {}

} // namespace KX
