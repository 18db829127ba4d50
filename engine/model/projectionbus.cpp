/*
 * Stores a bus as one integer beside the name kept by the base class. The setter locks and
 * notifies; readData and copyData leave both to their callers.
 */
#include "engine/model/projectionbus.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

// Version 2 is the form that stores the value; false keeps changes from reaching the parent.
ProjectionBus::ProjectionBus() : ShowFileItem(2, false) {}

void ProjectionBus::setBusValue(int32_t value)
{
    WriteLocker lock(this);
    m_busValue = value;
    changed();
}

void ProjectionBus::writeData(BlockFile& file) const
{
    file.writeInt32(m_busValue);
}

void ProjectionBus::readData(BlockFile& file)
{
    // Version 1 busses have no data.
    m_busValue = file.blockVersion() >= 2 ? file.readInt32() : 1;
}

void ProjectionBus::copyData(const ShowFileItem& other)
{
    if (const auto* bus = dynamic_cast<const ProjectionBus*>(&other))
        m_busValue = bus->m_busValue;
}

bool ProjectionBus::acceptsChild(int) const
{
    return false;
}

int ProjectionBus::typeId() const
{
    return TypeId::ProjectionBus;
}

}  // namespace KX
