#include "engine/effects/kinds/sequencelinks.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/timeline/framecopies.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace KX {

const Frame* sequenceFrame(const Sequence* animation, int32_t index)
{
    if (!animation || index < 0)
        return nullptr;
    const std::vector<const Frame*> frames = framesOf(animation);
    return size_t(index) < frames.size() ? frames[size_t(index)] : nullptr;
}

int32_t sequenceFrameCount(const Sequence* animation)
{
    return static_cast<int32_t>(std::min<size_t>(framesOf(animation).size(), INT32_MAX));
}

Sequence* findShowSequence(const ShowFileItem* item, const std::string& name)
{
    const ShowFileItem* folder = lookupFolder(item, TypeId::Show, TypeId::SequenceFolder);
    return folder && !name.empty() ? dynamic_cast<Sequence*>(folder->findChild(name)) : nullptr;
}

bool insideShow(const ShowFileItem* item)
{
    return enclosingItemOfType(item, TypeId::Show) != nullptr;
}

} // namespace KX
