#pragma once

#include <cstdint>
#include <string>

namespace KX {

class BlockFile;

// What an output device reports about itself, and the copy a projector keeps of it for the
// device it is bound to (stored with the projector). A plain value, copied whole.
struct ProjectorInfoRecord
{
    // The stored form's own version; version 2 added the bootloader version.
    static constexpr uint32_t RecordVersion = 2;
    // The output rates the scanner page offers; a device maximum below the lowest is no rate
    // the page could set, and the page lowers its upper end to the device's maximum.
    static constexpr int32_t MinPagePointsPerSecond = 2000;
    static constexpr int32_t MaxPagePointsPerSecond = 100000;

    std::string deviceName;     // the key in the device registry
    std::string auxiliaryText;  // stored and copied, not shown
    uint32_t maxPointsPerSecond = 200000;
    uint32_t colorChannels = 6;  // how many laser sources the colour settings keep
    uint32_t auxiliaryValue1 = 0;
    uint32_t hardwareVersion = 0;    // major bits 24..31, minor bits 16..23
    uint32_t firmwareVersion = 0;    // major bits 24..31, minor bits 16..23, patch bits 0..15
    uint32_t bootloaderVersion = 0;  // packed like firmwareVersion
    uint32_t auxiliaryValue2 = 0;
    bool local = true;  // attached directly; never stored

    // Version, the two strings, then seven int32 values (auxiliaryValue2 before the bootloader).
    void write(BlockFile& file) const;
    // Version 0 carries nothing more; version 1 lacks the bootloader version, which keeps its
    // value, and `local` is never read. A record cut short leaves every field as it was. The
    // maximum rate and the colour channel count are checked against what the device and
    // scanner pages can show and set, and corrections are counted on the file.
    void read(BlockFile& file);

    static unsigned versionMajor(uint32_t packed) { return packed >> 24; }
    static unsigned versionMinor(uint32_t packed) { return (packed >> 16) & 0xffu; }
    static unsigned versionPatch(uint32_t packed) { return packed & 0xffffu; }

    bool operator==(const ProjectorInfoRecord& o) const;
    bool operator!=(const ProjectorInfoRecord& o) const { return !(*this == o); }
};

}  // namespace KX
