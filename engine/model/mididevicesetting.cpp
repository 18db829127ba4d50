/*
 * Stores a MIDI device's name and 16-bit value as a leaf item: it takes no children and brings its
 * own clone and copy constructor.
 */
#include "engine/model/mididevicesetting.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

MidiDeviceSetting::MidiDeviceSetting() : ShowFileItem(1, false) {}

MidiDeviceSetting::MidiDeviceSetting(const MidiDeviceSetting& other)
    : ShowFileItem(other), deviceName(other.deviceName), deviceValue(other.deviceValue)
{
}

ShowFileItem* MidiDeviceSetting::clone() const
{
    // registerModelTypes lists no class for this type, so the copy is made directly; the caller
    // gets a raw pointer.
    auto* copy = new MidiDeviceSetting;
    copy->assign(*this);
    return copy;
}

void MidiDeviceSetting::writeData(BlockFile& file) const
{
    // Value first, then name: readData relies on this order.
    file.writeInt16(deviceValue);
    file.writeString(deviceName);
}

void MidiDeviceSetting::readData(BlockFile& file)
{
    deviceValue = file.readInt16();
    deviceName = file.readString();
}

void MidiDeviceSetting::copyData(const ShowFileItem& other)
{
    if (const auto* s = dynamic_cast<const MidiDeviceSetting*>(&other)) {
        deviceName = s->deviceName;
        deviceValue = s->deviceValue;
    }
}

bool MidiDeviceSetting::acceptsChild(int) const
{
    return false;
}

int MidiDeviceSetting::typeId() const
{
    return TypeId::MidiDeviceSetting;
}

}  // namespace KX
