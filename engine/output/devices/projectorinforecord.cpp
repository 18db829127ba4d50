/*
 * Writes a device record to a block file field by field, reads it back and compares two records.
 * The fields carry no tags, so write and read must keep exactly the same order; a leading version
 * number tells read which fields follow. read works on a copy and takes it over only at the end.
 */
#include "engine/output/devices/projectorinforecord.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"

#include <limits>

namespace KX {

void ProjectorInfoRecord::write(BlockFile& file) const
{
    file.writeUInt32(RecordVersion);
    file.writeString(deviceName);
    file.writeString(auxiliaryText);
    // A 32-bit value with its top bit set is stored as a negative int32, and the cast in read
    // restores it.
    file.writeInt32(static_cast<int32_t>(maxPointsPerSecond));
    file.writeInt32(static_cast<int32_t>(colorChannels));
    file.writeInt32(static_cast<int32_t>(auxiliaryValue1));
    file.writeInt32(static_cast<int32_t>(hardwareVersion));
    file.writeInt32(static_cast<int32_t>(firmwareVersion));
    file.writeInt32(static_cast<int32_t>(auxiliaryValue2));
    file.writeInt32(static_cast<int32_t>(bootloaderVersion));
}

void ProjectorInfoRecord::read(BlockFile& file)
{
    const uint32_t version = file.readUInt32();
    if (file.failed() || version == 0)
        return;
    // Starting from the present values lets fields the stored form lacks, such as local, keep what
    // they had.
    ProjectorInfoRecord r = *this;
    r.deviceName = file.readString();
    r.auxiliaryText = file.readString();
    // Stored as int32: a negative maximum is out of range, never a huge unsigned rate.
    r.maxPointsPerSecond = static_cast<uint32_t>(readInt32InRange(
        file, MinPagePointsPerSecond, std::numeric_limits<int32_t>::max(), "maximum sampling rate"));
    // A connector offers one to eight colour channels; the colour settings keep a laser each.
    r.colorChannels = static_cast<uint32_t>(readInt32InRange(file, 1, 8, "colour channel count"));
    r.auxiliaryValue1 = static_cast<uint32_t>(file.readInt32());
    r.hardwareVersion = static_cast<uint32_t>(file.readInt32());
    r.firmwareVersion = static_cast<uint32_t>(file.readInt32());
    r.auxiliaryValue2 = static_cast<uint32_t>(file.readInt32());
    // The bootloader version comes last in the stored form, so a version 1 record simply ends
    // before it.
    if (version >= 2)
        r.bootloaderVersion = static_cast<uint32_t>(file.readInt32());
    if (!file.failed())
        *this = r;
}

// local is compared although it is not stored, so records with the same stored form can still
// differ.
bool ProjectorInfoRecord::operator==(const ProjectorInfoRecord& o) const
{
    return deviceName == o.deviceName && auxiliaryText == o.auxiliaryText &&
           maxPointsPerSecond == o.maxPointsPerSecond && colorChannels == o.colorChannels &&
           auxiliaryValue1 == o.auxiliaryValue1 && hardwareVersion == o.hardwareVersion &&
           firmwareVersion == o.firmwareVersion && bootloaderVersion == o.bootloaderVersion &&
           auxiliaryValue2 == o.auxiliaryValue2 && local == o.local;
}

}  // namespace KX
