/*
 * Saves, loads and copies the geometry and flags shared by a family of effects, with writeData and
 * readData both handling the base part first and then the same four fields in the same order, so a
 * change to one needs the same change in the other.
 */
#include "engine/effects/kinds/axistransformeffect.h"

#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

AxisTransformEffect::AxisTransformEffect(int version, bool propagate) : Effect(version, propagate) {}

void AxisTransformEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    writeVector(file, m_origin);
    writeVector(file, m_axis);
    file.writeBool(m_eachObject);
    file.writeBool(m_moveOrigins);
}

void AxisTransformEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_origin = readVectorInRange(file, Vector(), "effect origin");
    m_axis = readVectorInRange(file, Vector(), "effect axis");
    m_eachObject = file.readBool();
    m_moveOrigins = file.readBool();
}

void AxisTransformEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    const auto* source = dynamic_cast<const AxisTransformEffect*>(&other);
    // The cast also succeeds for another kind derived from this class, so the type ids are
    // compared too. On a mismatch only the base part has been copied.
    if (!source || source->typeId() != typeId())
        return;
    m_origin = source->m_origin;
    m_axis = source->m_axis;
    m_eachObject = source->m_eachObject;
    m_moveOrigins = source->m_moveOrigins;
}

bool AxisTransformEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

} // namespace KX
