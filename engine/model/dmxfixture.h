#pragma once

#include <cstdint>
#include <string>

namespace KX {
namespace Lighting {

class DmxSlots;
class Preset;

// What a DMX universe needs of a patched fixture; the lighting library's fixture implements it.
class DmxFixture
{
public:
    virtual ~DmxFixture() = default;

    // Writes the fixture's channels for the preset's values of `fixtureName` at the patch
    // entry's address, scaled by the master factor; highlighted fixtures use their highlight
    // values.
    virtual void writeDmx(const Preset& preset, const std::string& fixtureName, int32_t address,
                          int32_t channelCount, bool highlighted, DmxSlots& slots, double master) const = 0;
};

}  // namespace Lighting
}  // namespace KX
