#pragma once

#include "engine/geometry/frames/frame.h"
#include "engine/model/showfileitem.h"

#include <memory>
#include <vector>

namespace KX {

// Every child of the frame taken out at once, in order.
inline std::vector<std::unique_ptr<ShowFileItem>> takeAllChildren(ShowFileItem& frame)
{
    std::vector<std::unique_ptr<ShowFileItem>> taken;
    for (ShowFileItem* child : frame.takeChildren())
        taken.emplace_back(child);
    return taken;
}

} // namespace KX
