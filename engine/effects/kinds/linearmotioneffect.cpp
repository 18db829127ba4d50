/*
 * Shifts the laser objects of a frame along a stored direction, by a distance evaluated from the
 * parameter at the current progress. A parameter fanned per object gives each object its own
 * distance; otherwise one offset is computed and shared. The direction changes through
 * setDirection, readData and copyData, while apply just reads it.
 */
#include "engine/effects/kinds/linearmotioneffect.h"

#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <cmath>

namespace KX {

const char* const LinearMotionEffect::parameterName = "Position";

const ParameterDescriptor& LinearMotionEffect::parameterDescriptor()
{
    // The limits reach well past the default run of -32768 to 32767, which leaves room to start or
    // end a move outside the frame.
    static const ParameterDescriptor d =
        ParameterDescriptor::ranged(-100000, 100000, -32768, 32767, false, "");
    return d;
}

LinearMotionEffect::LinearMotionEffect() : Effect(kClassVersion, true)
{
    addParameter(parameterDescriptor(), parameterName);
}

LinearMotionEffect::~LinearMotionEffect() = default;

bool LinearMotionEffect::setDirection(const Vector& direction)
{
    const double length = direction.length();
    // The negated test also refuses NaN, for which every comparison is false. A refused vector
    // leaves the old direction in place.
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    // (3, 4, 0) has length 5 and is stored as (0.6, 0.8, 0), so the parameter's value alone sets
    // the distance.
    setField(m_direction, Vector(direction.x / length, direction.y / length, direction.z / length,
                                 direction.colour, direction.flags));
    return true;
}

void LinearMotionEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    writeVector(file, m_direction);
}

void LinearMotionEffect::readData(BlockFile& file)
{
    // The base part comes first, in the order writeData wrote it; reading the vector earlier would
    // take bytes of the base part.
    Effect::readData(file);
    m_direction = readVectorInRange(file, Vector(), "motion direction");
}

void LinearMotionEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    if (const auto* source = dynamic_cast<const LinearMotionEffect*>(&other))
        m_direction = source->m_direction;
}

bool LinearMotionEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

int LinearMotionEffect::typeId() const
{
    return kTypeId;
}

bool LinearMotionEffect::apply(Frame& frame, const int64_t& time, const RenderSettings&,
                               const RenderContext& context) const
{
    const Parameter* parameter = parameterAt(0);
    if (!parameter)
        return false;
    const double progress = fractionAt(time);
    const Vector& d = m_direction;
    if (parameter->isFannedPerObject()) {
        int64_t index = 0;
        for (ShowFileItem* child : frame.children()) {
            LaserObject* object = laserObject(child);
            if (!object)
                continue;
            // The index advances for laser objects alone, so other children leave no gap in the
            // fan. A value of 1000 along (0.6, 0.8, 0) moves the object by (600, 800, 0).
            const double v = valueFor(*parameter, context, index++, object->layerId(), progress);
            object->translate(Vector(v * d.x, v * d.y, v * d.z));
        }
        return true;
    }
    // Without a fan, object index 0 and layer 0 stand for the whole frame, so the objects keep
    // their distances to each other.
    const double v = valueFor(*parameter, context, 0, 0, progress);
    const Vector offset(v * d.x, v * d.y, v * d.z);
    FrameChangeHold hold(frame);
    for (ShowFileItem* child : frame.children()) {
        if (LaserObject* object = laserObject(child))
            object->translate(offset);
    }
    return true;
}

void LinearMotionEffect::applyAtProgress(Frame&, double) const {}

void LinearMotionEffect::progressChanged(double) const {}

} // namespace KX
