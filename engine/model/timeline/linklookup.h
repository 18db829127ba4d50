#pragma once

#include <cstdint>

namespace KX {

class ShowFileItem;

// The first ancestor of `item` (not the item itself) with that type id, or null.
ShowFileItem* enclosingItemOfType(const ShowFileItem* item, uint32_t typeId);

// The folder in which a timeline item's stored names are looked up: the first child of type
// `folderType` of the item's first ancestor of type `ancestorType`; null when either is missing.
ShowFileItem* lookupFolder(const ShowFileItem* item, uint32_t ancestorType, uint32_t folderType);

} // namespace KX
