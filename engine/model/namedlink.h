#pragma once

#include "engine/model/showfileitem.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace KX {

// A link held by name: while the tree is not live an item stores the name (or "#" and the index)
// of the item it refers to, and the target is the child of that name in the one folder where
// items of its kind live. Every such link is set, looked up, written back and dropped here, so a
// stored name means the same thing wherever it is resolved.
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
        attach(owner, target, found);
        return found != nullptr;
    }

    // Stores `item` in `target` and links the owner to it; nothing for null.
    template <class T>
    static void attach(ShowFileItem& owner, T*& target, T* item)
    {
        if (!item)
            return;
        target = item;
        owner.addLink(item);
    }

    // What a set-up of the link does: the old link and the stored name go, the new item (or none)
    // is linked.
    template <class T>
    static void replace(ShowFileItem& owner, T*& target, std::string& name, T* item)
    {
        release(owner, target);
        name.clear();
        attach(owner, target, item);
    }

    // How a link is written while unresolved: the target's name, or its path name (the "#" and
    // index form for an unnamed target).
    enum class Stored { Name, PathName };

    // Turns a held link back into its stored name and drops it; nothing without link.
    template <class T>
    static void unresolve(ShowFileItem& owner, T*& target, std::string& name, Stored form)
    {
        if (!target)
            return;
        name = form == Stored::Name ? target->name() : target->pathName();
        release(owner, target);
    }

    // For links held as a list: the stored names to resolve, taken out of `names` (left empty).
    static std::vector<std::string> takeNames(std::vector<std::string>& names)
    {
        std::vector<std::string> taken = std::move(names);
        names.clear();
        return taken;
    }

    // For links held as a list: appends `item` and links the owner to it.
    template <class T>
    static void append(ShowFileItem& owner, std::vector<T*>& list, T* item)
    {
        list.push_back(item);
        owner.addLink(item);
    }

    // The target of a listed link went away: forgets its first entry; nothing when it is not listed.
    template <class T>
    static void forget(std::vector<T*>& list, const ShowFileItem* target)
    {
        const auto it = std::find(list.begin(), list.end(), target);
        if (it != list.end())
            list.erase(it);
    }

    // Drops the owner's link to `target` when it still holds one (assigning or reading the owner
    // may have dropped it already).
    static void drop(ShowFileItem& owner, ShowFileItem* target)
    {
        if (target && std::find(owner.links().begin(), owner.links().end(), target) != owner.links().end())
            owner.removeLink(target);
    }

    // Drops the link in `target`, clearing the pointer first so that the owner's linkRemoved does
    // not take the stored name with it.
    template <class T>
    static void release(ShowFileItem& owner, T*& target)
    {
        ShowFileItem* old = target;
        target = nullptr;
        drop(owner, old);
    }
};

}  // namespace KX
