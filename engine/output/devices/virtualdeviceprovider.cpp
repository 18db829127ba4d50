#include "engine/output/devices/virtualdeviceprovider.h"

#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"

#include <cstdlib>

namespace KX {

const char* const DefaultVirtualLaserName = "Virtual Laser";

namespace {

std::string trimmed(const std::string& text)
{
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    const size_t b = text.find_last_not_of(" \t");
    return text.substr(a, b - a + 1);
}

}  // namespace

std::vector<std::string> registerVirtualLaserDevices(DeviceRegistry& registry, const std::string& setting)
{
    std::string text = setting;
    if (const char* env = std::getenv("KX_VIRTUAL_LASERS"))
        text = env;
    std::vector<std::string> names;
    size_t from = 0;
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string entry = text.substr(from, comma - from);
        from = comma + 1;
        VirtualLaserDevice::Config config;
        config.recordSamples = false;  // a user's device plays for hours
        std::string name = entry;
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) {
            name = entry.substr(0, eq);
            // An unreadable or out-of-range rate keeps the default.
            const std::string rate = trimmed(entry.substr(eq + 1));
            char* end = nullptr;
            const unsigned long value = std::strtoul(rate.c_str(), &end, 10);
            if (!rate.empty() && end && *end == '\0' && value >= 1 && value <= 10000000)
                config.maxPointsPerSecond = uint32_t(value);
        }
        name = trimmed(name);
        if (name.empty())
            continue;
        registry.addLaserDevice(new VirtualLaserDevice(name, config));
        names.push_back(name);
    }
    if (names.empty()) {
        VirtualLaserDevice::Config config;
        config.recordSamples = false;
        registry.addLaserDevice(new VirtualLaserDevice(DefaultVirtualLaserName, config));
        names.push_back(DefaultVirtualLaserName);
    }
    return names;
}

}  // namespace KX
