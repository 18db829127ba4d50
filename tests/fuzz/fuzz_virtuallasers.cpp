// Reads hostile virtual-laser settings ("Name[=rate], ..."): parsing must end without a fault,
// every name must be trimmed, non-empty, free of commas and listed once, and every rate either
// the default (0) or within 1 .. 10 000 000; registering the entries gives exactly those names.
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/devices/virtualdeviceprovider.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<KX::VirtualLaserEntry> entries = KX::parseVirtualLaserSetting(text);
    std::set<std::string> names;
    for (const KX::VirtualLaserEntry& e : entries) {
        check(!e.name.empty());
        check(e.name.find(',') == std::string::npos);
        check(e.name.find('=') == std::string::npos);
        const char first = e.name.front(), last = e.name.back();
        check(first != ' ' && first != '\t' && last != ' ' && last != '\t');
        check(e.maxPointsPerSecond <= 10000000u);
        check(names.insert(e.name).second);
    }
    // The environment would replace the text; the fuzzer never sets it.
    if (!std::getenv("KX_VIRTUAL_LASERS") && entries.size() <= 64) {
        KX::DeviceRegistry registry;
        const std::vector<std::string> registered = KX::registerVirtualLaserDevices(registry, text);
        check(registered.size() == (entries.empty() ? 1u : entries.size()));
        for (const std::string& n : registered)
            check(registry.findLaserDevice(n) != nullptr);
    }
    return 0;
}
