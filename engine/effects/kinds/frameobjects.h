#pragma once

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

// The items appended to a frame that has no children, in one insertion. Into an empty frame the
// names are not made unique against each other, so copies of a named object keep its name and
// the insertion stays linear however many copies there are.
inline void appendToEmpty(ShowFileItem& frame, std::vector<std::unique_ptr<ShowFileItem>>& items)
{
    std::vector<ShowFileItem*> list;
    list.reserve(items.size());
    for (std::unique_ptr<ShowFileItem>& item : items) {
        if (item)
            list.push_back(item.release());
    }
    items.clear();
    frame.appendChildren(list);
}

} // namespace KX
