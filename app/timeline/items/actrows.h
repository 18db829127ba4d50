#pragma once

#include "engine/model/showfileitem.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"

namespace TimeLine {

// What the items view and the track headers ask of an act's items: a track is a row, a group
// holds tracks and groups.
using KX::isGroup;
using KX::isTrack;

// The act or an item below it.
inline bool atOrBelow(const KX::ShowFileItem* item, const KX::ShowFileItem* act)
{
    return item == act || (item && item->levelsBelow(act) > 0);
}

} // namespace TimeLine
