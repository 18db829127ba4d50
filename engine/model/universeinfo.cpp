/*
 * Stores the description of a DMX port as a show-file item that takes no children. The setters
 * lock the tree, change one field and report it, while reading and copying fill all fields at once
 * without doing either here. The channel count is held to one universe both when set and when
 * read.
 */
#include "engine/model/universeinfo.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/dmxslots.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {

UniverseInfo::UniverseInfo() : ShowFileItem(1, false) {}

void UniverseInfo::setPortName(const std::string& portName)
{
    WriteLocker lock(this);
    m_portName = portName;
    changed();
}

void UniverseInfo::setLabel(const std::string& label)
{
    WriteLocker lock(this);
    m_label = label;
    changed();
}

void UniverseInfo::setInput(bool isInput)
{
    WriteLocker lock(this);
    m_isInput = isInput;
    changed();
}

void UniverseInfo::setChannelCount(int32_t count)
{
    WriteLocker lock(this);
    // Out-of-range counts are pulled to the nearest limit: 600 becomes 512 and -3 becomes 0.
    m_channelCount = int32_t(std::clamp<int64_t>(count, 0, Lighting::DmxSlots::SlotCount));
    changed();
}

void UniverseInfo::writeData(BlockFile& file) const
{
    // The fields carry no tags, so readData must take them in exactly this order.
    file.writeString(m_portName);
    file.writeString(m_label);
    file.writeBool(m_isInput);
    file.writeInt32(m_channelCount);
}

void UniverseInfo::readData(BlockFile& file)
{
    m_portName = file.readString();
    m_label = file.readString();
    m_isInput = file.readBool();
    // A DMX universe has 512 channels; a larger count would only cost the monitor page.
    m_channelCount = readInt32InRange(file, 0, int32_t(Lighting::DmxSlots::SlotCount), "universe channel count");
}

void UniverseInfo::copyData(const ShowFileItem& other)
{
    // An item of another type leaves this one unchanged.
    if (const auto* info = dynamic_cast<const UniverseInfo*>(&other)) {
        m_portName = info->m_portName;
        m_label = info->m_label;
        m_isInput = info->m_isInput;
        m_channelCount = info->m_channelCount;
    }
}

bool UniverseInfo::acceptsChild(int) const
{
    return false;
}

int UniverseInfo::typeId() const
{
    return TypeId::UniverseInfo;
}

const std::string* UniverseInfo::leadingText() const
{
    // Points at the member itself, so it is valid only while this item lives.
    return &m_portName;
}

}  // namespace KX
