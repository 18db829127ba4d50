/*
 * Turns a text setting into virtual laser devices in the registry and handles the numbered names
 * of further ones. The text becomes entries of name and rate, where a rate of 0 leaves the
 * device's own default in place; registration then builds one device for each entry.
 * virtualLaserName makes the names that virtualLaserNumber reads back.
 */
#include "engine/output/devices/virtualdeviceprovider.h"

#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"

#include <cstdlib>
#include <set>

namespace KX {

const char* const DefaultVirtualLaserName = "Virtual Laser";

namespace {

constexpr uint32_t MaximumRate = 10000000;

std::string trimmed(const std::string& text)
{
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    const size_t b = text.find_last_not_of(" \t");
    return text.substr(a, b - a + 1);
}

// Digits only (no sign, no blanks inside), without overflow.
uint32_t rateOf(const std::string& text)
{
    // Eight digits are as long as the maximum, and even 99999999 fits 32 bits, so the loop cannot
    // overflow. Longer text is refused even when it only has leading zeros.
    if (text.empty() || text.size() > 8)
        return 0;
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + uint32_t(c - '0');
    }
    return value >= 1 && value <= MaximumRate ? value : 0;
}

} // namespace

std::vector<VirtualLaserEntry> parseVirtualLaserSetting(const std::string& text)
{
    std::vector<VirtualLaserEntry> entries;
    std::set<std::string> seen;
    size_t from = 0;
    // from may equal the size, which gives an empty last item that is skipped; the step past the
    // missing comma then ends the loop.
    while (from <= text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string item = text.substr(from, comma - from);
        from = comma + 1;
        VirtualLaserEntry entry;
        const size_t eq = item.find('=');
        // Without "=" eq is npos, and substr then takes the whole item as the name.
        entry.name = trimmed(item.substr(0, eq));
        if (eq != std::string::npos)
            entry.maxPointsPerSecond = rateOf(trimmed(item.substr(eq + 1)));
        if (entry.name.empty())
            continue;
        if (seen.insert(entry.name).second)
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> registerVirtualLaserDevices(DeviceRegistry& registry, const std::string& setting)
{
    // A variable that is set but empty still replaces the setting, and so leads to the default
    // device.
    const char* env = std::getenv("KX_VIRTUAL_LASERS");
    std::vector<VirtualLaserEntry> entries = parseVirtualLaserSetting(env ? std::string(env) : setting);
    if (entries.empty())
        entries.push_back(VirtualLaserEntry{DefaultVirtualLaserName, 0});
    std::vector<std::string> names;
    for (const VirtualLaserEntry& e : entries) {
        VirtualLaserDevice::Config config;
        config.recordSamples = false; // a user's device plays for hours
        if (e.maxPointsPerSecond)
            config.maxPointsPerSecond = e.maxPointsPerSecond;
        registry.addLaserDevice(new VirtualLaserDevice(e.name, config));
        names.push_back(e.name);
    }
    return names;
}

int virtualLaserNumber(const std::string& name)
{
    const std::string base = DefaultVirtualLaserName;
    if (name == base)
        return 1;
    // Demands the base name, a blank and at least one more character, so digits is not empty when
    // its first character is read below.
    if (name.size() <= base.size() + 1 || name.compare(0, base.size(), base) != 0 || name[base.size()] != ' ')
        return 0;
    const std::string digits = name.substr(base.size() + 1);
    // At most six digits keep atoi within range. A leading zero is refused so that a number has
    // one spelling: "Virtual Laser 02" gives 0.
    if (digits.size() > 6 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int number = std::atoi(digits.c_str());
    // "Virtual Laser 1" also gives 0, since the first device bears the plain name.
    return number >= 2 ? number : 0;
}

std::string virtualLaserName(int number)
{
    return number <= 1 ? std::string(DefaultVirtualLaserName)
                       : std::string(DefaultVirtualLaserName) + " " + std::to_string(number);
}

bool ensureVirtualLaserDevice(DeviceRegistry& registry, const std::string& name)
{
    if (name.empty() || registry.findLaserDevice(name))
        return false;
    VirtualLaserDevice::Config config;
    config.recordSamples = false; // a user's device plays for hours
    registry.addLaserDevice(new VirtualLaserDevice(name, config));
    return true;
}

} // namespace KX
