/*
 * Finds related items by climbing the parent chain and comparing type ids, the nearest match
 * winning.
 */
#include "engine/model/timeline/linklookup.h"

#include "engine/model/showfileitem.h"

namespace KX {

ShowFileItem* enclosingItemOfType(const ShowFileItem* item, uint32_t typeId)
{
    // Starting at the parent keeps an item from finding itself; a null item ends the loop at once.
    for (ShowFileItem* p = item ? item->parent() : nullptr; p; p = p->parent()) {
        if (static_cast<uint32_t>(p->typeId()) == typeId)
            return p;
    }
    return nullptr;
}

ShowFileItem* lookupFolder(const ShowFileItem* item, uint32_t ancestorType, uint32_t folderType)
{
    const ShowFileItem* ancestor = enclosingItemOfType(item, ancestorType);
    return ancestor ? ancestor->firstChildOfType(folderType) : nullptr;
}

} // namespace KX
