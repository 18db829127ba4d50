/*
 * Keeps a live set's four fixed folders present: the constructor runs postLoad, which adds only
 * the missing ones, and acceptsChild admits those same four types.
 */
#include "engine/model/liveset.h"

#include "engine/model/typeids.h"

namespace KX {

LiveSet::LiveSet() : ShowFileItem(1, false)
{
    postLoad();
}

void LiveSet::postLoad()
{
    static const struct
    {
        uint32_t typeId;
        // Row order and index work together in an empty set: bank 1 goes in at 0, the busses at 1,
        // then banks 2 and 3 each at 0, pushing the rest back.
        unsigned index;
    } standard[] = {
        {TypeId::LiveSetPatterns1, 0},
        {TypeId::ProjectionBusses, 1},
        {TypeId::LiveSetPatterns2, 0},
        {TypeId::LiveSetPatterns3, 0},
    };
    WriteLocker lock(this);
    for (const auto& s : standard) {
        if (!firstChildOfType(s.typeId))
            insertNewChild(s.index, s.typeId);
    }
}

bool LiveSet::acceptsChild(int typeId) const
{
    switch (typeId) {
    case TypeId::ProjectionBusses:
    case TypeId::LiveSetPatterns1:
    case TypeId::LiveSetPatterns2:
    case TypeId::LiveSetPatterns3:
        return true;
    default:
        return false;
    }
}

int LiveSet::typeId() const
{
    return TypeId::LiveSet;
}

}  // namespace KX
