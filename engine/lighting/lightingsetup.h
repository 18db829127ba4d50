#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>
#include <string>

namespace KX {
namespace Lighting {

class Universe;

// Root of the lighting model, the document kept in "lighting.kls": seven standard folders, found by
// type id (first match; names are not consulted), created by postLoad when missing.
class LightingSetup : public ShowFileItem
{
public:
    LightingSetup();

    // Creates every missing standard child at its position, with its standard name.
    void postLoad() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // The first child of `folderType` of the nearest lighting setup above `item`; null without one.
    static ShowFileItem* setupFolder(const ShowFileItem* item, uint32_t folderType);
    // The first universe of a universes folder, in child order, that lists the output device name
    // exactly; null when none does.
    static Universe* universeForOutput(const ShowFileItem* universes, const std::string& deviceName);
};

}  // namespace Lighting
}  // namespace KX
