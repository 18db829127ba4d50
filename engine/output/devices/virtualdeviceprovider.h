#pragma once

#include <string>
#include <vector>

namespace KX {

class DeviceRegistry;

// Registers the virtual laser devices named in a setting: names separated by commas, each
// optionally followed by "=" and its maximum points per second ("Stage L=60000, Stage R").
// The environment variable "KX_VIRTUAL_LASERS", when set, is used instead of the setting.
// With nothing configured one device, "Virtual Laser", is registered so that a show can be
// played and watched in the preview without hardware. Called by start-up before the
// controller; returns the names registered.
std::vector<std::string> registerVirtualLaserDevices(DeviceRegistry& registry, const std::string& setting);

// The name of the device registered when nothing is configured.
extern const char* const DefaultVirtualLaserName;

}  // namespace KX
