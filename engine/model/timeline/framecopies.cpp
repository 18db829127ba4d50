/*
 * Lists the frames of an animation by rising index as plain pointers, without copying them; a null
 * animation gives an empty vector.
 */
#include "engine/model/timeline/framecopies.h"

#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"

namespace KX {

std::vector<const Frame*> framesOf(const Sequence* animation)
{
    std::vector<const Frame*> out;
    const Frames* frames = animation ? animation->frames() : nullptr;
    if (!frames)
        return out;
    const size_t n = frames->frameCount();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(frames->frameAt(int64_t(i)));
    return out;
}

} // namespace KX
