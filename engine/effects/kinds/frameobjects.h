#pragma once

#include "engine/geometry/frames/frame.h"
#include "engine/model/showfileitem.h"

#include <memory>
#include <vector>

namespace KX {

// Every child of the frame taken out, in order. Taken from the back, each take is constant time.
inline std::vector<std::unique_ptr<ShowFileItem>> takeAllChildren(ShowFileItem& frame)
{
    std::vector<std::unique_ptr<ShowFileItem>> taken(frame.childCount());
    for (unsigned i = frame.childCount(); i-- > 0;)
        taken[i].reset(frame.takeChildAt(i));
    return taken;
}

} // namespace KX
