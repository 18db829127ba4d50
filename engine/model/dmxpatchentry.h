#pragma once

#include <cstdint>
#include <string>

namespace KX {
namespace Lighting {

// What a DMX universe needs of the patch entries among its children; the lighting library's
// patch entry implements it. Values come from documents and are not trusted.
class DmxPatchEntry
{
public:
    virtual ~DmxPatchEntry() = default;

    // 0-based DMX start address.
    virtual int32_t address() const = 0;
    virtual int32_t channelCount() const = 0;
    // The linked fixture's name, or the stored name when unlinked.
    virtual std::string fixtureName() const = 0;
};

}  // namespace Lighting
}  // namespace KX
