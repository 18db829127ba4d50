/*
 * Keeps a lighting setup's child list complete and answers searches around it. One table drives
 * both postLoad, which fills in what is missing, and acceptsChild, which admits no other types.
 * The two static helpers keep no state: setupFolder climbs from an item to its setup, and
 * universeForOutput scans a folder handed to it.
 */
#include "engine/lighting/lightingsetup.h"

#include "engine/model/typeids.h"
#include "engine/model/universe.h"

namespace KX {
namespace Lighting {

namespace {

struct StandardChild
{
    uint32_t typeId;
    const char* name;
};

// Row order is child order for postLoad, so moving a row changes where a missing folder is
// inserted.
const StandardChild kStandardChildren[] = {
    {TypeId::Fixtures, "Fixtures"},
    {TypeId::FixtureGroups, "Fixture Groups"},
    {TypeId::Presets, "Presets"},
    {TypeId::CueLists, "Preset Lists"},
    {TypeId::VirtualUniverses, "Virtual Universes"},
    {TypeId::ArtNetSettings, "ArtNET Settings"},
    {TypeId::Preset, "Persistent Params"},
};

}  // namespace

LightingSetup::LightingSetup() : ShowFileItem(1, false) {}

void LightingSetup::postLoad()
{
    unsigned position = 0;
    for (const StandardChild& row : kStandardChildren) {
        if (!firstChildOfType(row.typeId)) {
            if (ShowFileItem* child = create(row.typeId)) {
                child->setName(row.name);
                // The position counts existing folders too: with just Presets present, Fixtures
                // goes in at 0 and Fixture Groups at 1, ahead of it. The clamp matters when an
                // earlier create returned null and the list is shorter than the position.
                insertChild(std::min(position, childCount()), child);
            }
        }
        ++position;
    }
}

bool LightingSetup::acceptsChild(int typeId) const
{
    for (const StandardChild& row : kStandardChildren)
        if (static_cast<uint32_t>(typeId) == row.typeId)
            return true;
    return false;
}

int LightingSetup::typeId() const
{
    return TypeId::LightingSetup;
}

ShowFileItem* LightingSetup::setupFolder(const ShowFileItem* item, uint32_t folderType)
{
    // The climb starts at the parent, so a setup passed as the item does not match itself.
    for (const ShowFileItem* p = item ? item->parent() : nullptr; p; p = p->parent())
        if (static_cast<uint32_t>(p->typeId()) == TypeId::LightingSetup)
            return p->firstChildOfType(folderType);
    return nullptr;
}

Universe* LightingSetup::universeForOutput(const ShowFileItem* universes, const std::string& deviceName)
{
    if (!universes)
        return nullptr;
    for (ShowFileItem* child : universes->children())
        if (auto* u = dynamic_cast<Universe*>(child))
            if (u->hasOutput(deviceName))
                return u;
    return nullptr;
}

}  // namespace Lighting
}  // namespace KX
