/*
 * Supplies what the effect kinds share: the track-item entry points that forward to the
 * overridable effect calls, access to parameters by child position, and the evaluation of a
 * parameter with or without its fan. A kind creates its parameters with addParameter in its
 * constructor and finds them again with parameterAt, so the order of creation is the index used
 * later.
 */
#include "engine/effects/kinds/effect.h"

#include "engine/effects/parameter.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/namedvaluelist.h"
#include "engine/output/render/rendercontext.h"

namespace KX {

Effect::Effect(int version, bool propagate) : TrackItem(version, propagate) {}

Effect::~Effect() = default;

bool Effect::apply(Frame& frame, const int64_t& time, const RenderSettings&, const RenderContext&) const
{
    // progressAt runs first and calls progressChanged, so a kind hears of the new progress before
    // applyAtProgress receives it.
    applyAtProgress(frame, progressAt(time));
    return false;
}

bool Effect::applyToLighting(Lighting::Preset&, const int64_t&, const RenderSettings&,
                             const RenderContext&) const
{
    return false;
}

bool Effect::appliesToBus(const ShowFileItem*) const
{
    return true;
}

double Effect::progressAt(const int64_t& time) const
{
    const double progress = fractionAt(time);
    progressChanged(progress);
    return progress;
}

bool Effect::render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                    const RenderContext& context) const
{
    return apply(frame, time, settings, context);
}

bool Effect::lightingPresetAt(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                              const RenderContext& context) const
{
    return applyToLighting(preset, time, settings, context);
}

bool Effect::isOnBus(const ShowFileItem* bus) const
{
    return appliesToBus(bus);
}

void Effect::postLoad()
{
    TrackItem::postLoad();
    // Counts down so that dropping a child does not shift the ones still to be visited; without
    // children the test fails at once.
    for (unsigned i = childCount(); i-- > 0;) {
        if (!acceptsChild(child(i)->typeId()))
            dropChildAt(i);
    }
}

const Parameter* Effect::parameterAt(unsigned index) const
{
    return dynamic_cast<const Parameter*>(child(index));
}

Parameter* Effect::parameterAt(unsigned index)
{
    return dynamic_cast<Parameter*>(child(index));
}

double Effect::valueFor(const Parameter& parameter, const RenderContext& context, int64_t objectIndex,
                        int64_t layerId, double progress)
{
    // Needed as an argument for the evaluation's verdict; it is not read afterwards, and the
    // returned value is used as it is.
    bool valid = true;
    return parameter.valueAtFor(valid, context,
                                parameter.fannedPosition(context, objectIndex, layerId, progress));
}

double Effect::valueAtProgress(const Parameter& parameter, const RenderContext& context, double progress)
{
    bool valid = true;
    return parameter.valueAtFor(valid, context, progress);
}

LaserObject* Effect::laserObject(ShowFileItem* child)
{
    return dynamic_cast<LaserObject*>(child);
}

Parameter* Effect::addParameter(const ParameterDescriptor& descriptor, const std::string& name)
{
    auto* parameter = new Parameter;
    parameter->setDescriptor(descriptor);
    parameter->setName(name);
    appendChild(parameter);
    return parameter;
}

} // namespace KX
