#include "engine/model/timeline/framecopies.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/sequence.h"

namespace KX {

std::vector<const Frame*> framesOf(const Sequence* animation)
{
    std::vector<const Frame*> out;
    const Frames* frames = animation ? animation->frames() : nullptr;
    if (!frames)
        return out;
    out.reserve(frames->childCount());
    for (const ShowFileItem* child : frames->children()) {
        // A document may put other blocks into the folder; only frames are played.
        if (const auto* frame = dynamic_cast<const Frame*>(child))
            out.push_back(frame);
    }
    return out;
}

std::unique_ptr<Frame> copyOfFrame(const Frame& frame)
{
    auto out = std::make_unique<Frame>();
    std::vector<ShowFileItem*> copies;
    const std::vector<LaserObject*> objects = frame.objects();
    copies.reserve(objects.size());
    for (const LaserObject* object : objects)
        copies.push_back(object->copy().release());
    // One insertion: names are made unique in one pass rather than once per object.
    out->appendChildren(copies);
    return out;
}

} // namespace KX
