/*
 * Turns an animation's name into the animation itself: the enclosing show's sequence folder is
 * located from the given item, and the name is searched in that folder.
 */
#include "engine/effects/kinds/sequencelinks.h"

#include "engine/geometry/frames/sequence.h"
#include "engine/model/namedlink.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

namespace KX {

Sequence* findShowSequence(const ShowFileItem* item, const std::string& name)
{
    const ShowFileItem* folder = lookupFolder(item, TypeId::Show, TypeId::SequenceFolder);
    return NamedLink::find<Sequence>(folder, name);
}

bool insideShow(const ShowFileItem* item)
{
    return enclosingItemOfType(item, TypeId::Show) != nullptr;
}

} // namespace KX
