#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class DeviceRegistry;

// One device named in the setting; a rate of 0 keeps the device's default.
struct VirtualLaserEntry
{
    std::string name;
    uint32_t maxPointsPerSecond = 0;
};

// Reads the setting's text: names separated by commas, each optionally followed by "=" and its
// maximum points per second ("Stage L=60000, Stage R"). Names are trimmed of blanks and tabs;
// empty names are skipped, and a name given twice is taken once (the first time). A rate that is
// not a whole number in 1 .. 10 000 000 keeps the default.
std::vector<VirtualLaserEntry> parseVirtualLaserSetting(const std::string& text);

// Registers the virtual laser devices named in a setting; the environment variable
// "KX_VIRTUAL_LASERS", when set, is used instead of the setting. With nothing configured one
// device, "Virtual Laser", is registered so that a show can be played and watched in the
// preview without hardware. Called by start-up before the controller; returns the names
// registered.
std::vector<std::string> registerVirtualLaserDevices(DeviceRegistry& registry, const std::string& setting);

// The name of the device registered when nothing is configured.
extern const char* const DefaultVirtualLaserName;

// The virtual lasers the program adds for further projectors are numbered: "Virtual Laser" is
// the first, then "Virtual Laser 2", "Virtual Laser 3", ... The number of such a name, or 0.
int virtualLaserNumber(const std::string& name);
std::string virtualLaserName(int number);
// Registers a virtual laser of that name unless a device of that name is registered; true when
// one was added.
bool ensureVirtualLaserDevice(DeviceRegistry& registry, const std::string& name);

} // namespace KX
