/*
 * Builds the folder with a preset name and adds FixedItem to its existing flags.
 */
#include "engine/model/universes.h"

#include "engine/model/typeids.h"

namespace KX {
namespace Lighting {

Universes::Universes() : FolderItem(TypeId::Universes, TypeId::UniverseInfo, false)
{
    setName("Universes");
    setFlags(flags() | FixedItem);
}

}  // namespace Lighting
}  // namespace KX
