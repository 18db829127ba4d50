#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>
#include <string>

namespace KX {

// A link held by name: while the tree is not live an item stores the name (or "#" and the index)
// of the item it refers to, and the target is the child of that name in the one folder where
// items of its kind live. Every such link is looked up here, so a stored name means the same
// thing wherever it is resolved.
class NamedLink
{
public:
    // The child of `folder` that `name` stands for when it is a T; null without folder, without
    // name, without match or when the match is of another class.
    template <class T>
    static T* find(const ShowFileItem* folder, const std::string& name)
    {
        return folder ? dynamic_cast<T*>(folder->findChild(name)) : nullptr;
    }

    // The same, for targets known by their type id rather than by their class.
    static ShowFileItem* findOfType(const ShowFileItem* folder, const std::string& name, uint32_t typeId)
    {
        ShowFileItem* found = folder ? folder->findChild(name) : nullptr;
        return isOfType(found, typeId) ? found : nullptr;
    }

    // Resolves the stored name for `owner` into `target`: the item found is stored there first
    // and then linked (owner becomes its dependent), so whoever hears of the change sees the
    // target; false, and nothing changed, when there is none.
    template <class T>
    static bool link(ShowFileItem& owner, T*& target, const ShowFileItem* folder, const std::string& name)
    {
        T* found = find<T>(folder, name);
        if (!found)
            return false;
        target = found;
        owner.addLink(found);
        return true;
    }
};

}  // namespace KX
