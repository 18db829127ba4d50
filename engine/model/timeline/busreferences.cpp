/*
 * Converts the bus assignment between live links and stored names: resolve looks names up in a
 * folder, unresolve writes the links back to names. Additions go through link, which keeps the
 * pointers sorted for the binary searches in contains and removed and registers each bus with the
 * owner. Both read methods only fill the names and forget the pointers without telling the owner,
 * so its links must be gone by then.
 */
#include "engine/model/timeline/busreferences.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectionbus.h"
#include "engine/model/showfileitem.h"

#include <algorithm>
#include <functional>

namespace KX {

namespace {

// Four bytes of length even for an empty name.
constexpr uint64_t minimumNameBytes = 4;

} // namespace

bool BusReferences::contains(const ShowFileItem* bus) const
{
    return std::binary_search(m_busses.begin(), m_busses.end(), bus, std::less<const ShowFileItem*>());
}

// Compares names, so a different bus object with the same name also matches, unlike contains. Null
// matches nothing.
bool BusReferences::containsName(const ShowFileItem* bus) const
{
    if (!bus)
        return false;
    for (const ProjectionBus* own : m_busses) {
        if (own->storedName() == bus->storedName())
            return true;
    }
    return false;
}

// Null and duplicates are skipped, so a failed lookup or a repeated bus adds no second link to the
// owner.
void BusReferences::link(ShowFileItem& owner, ProjectionBus* bus)
{
    if (!bus || contains(bus))
        return;
    m_busses.insert(std::upper_bound(m_busses.begin(), m_busses.end(), bus, std::less<const ShowFileItem*>()),
                    bus);
    owner.addLink(bus);
}

void BusReferences::clear(ShowFileItem& owner)
{
    // Emptied first, so that the owner's linkRemoved finds nothing of ours to forget.
    const std::vector<ProjectionBus*> old = std::move(m_busses);
    m_busses.clear();
    m_names.clear();
    for (ProjectionBus* bus : old) {
        // The owner may already have dropped this link, so only those it still holds are removed.
        if (std::find(owner.links().begin(), owner.links().end(), bus) != owner.links().end())
            owner.removeLink(bus);
    }
}

void BusReferences::set(ShowFileItem& owner, const std::vector<ProjectionBus*>& busses)
{
    clear(owner);
    for (ProjectionBus* bus : busses)
        link(owner, bus);
}

bool BusReferences::resolve(ShowFileItem& owner, const ShowFileItem* folder)
{
    if (m_names.empty())
        return false;
    const std::vector<std::string> names = NamedLink::takeNames(m_names);
    if (folder) {
        for (const std::string& name : names)
            link(owner, NamedLink::find<ProjectionBus>(folder, name));
    }
    return true;
}

void BusReferences::unresolve(ShowFileItem& owner)
{
    if (m_busses.empty())
        return;
    // The names are collected before clear, which empties both lists, and stored after it.
    std::vector<std::string> names;
    names.reserve(m_busses.size());
    for (const ProjectionBus* bus : m_busses)
        names.push_back(bus->pathName());
    clear(owner);
    m_names = std::move(names);
}

bool BusReferences::removed(const ShowFileItem* target)
{
    const auto at =
        std::lower_bound(m_busses.begin(), m_busses.end(), target, std::less<const ShowFileItem*>());
    if (at == m_busses.end() || *at != target)
        return false;
    m_busses.erase(at);
    return true;
}

void BusReferences::copyFrom(ShowFileItem& owner, const BusReferences& other)
{
    // Copying onto itself would clear the source before it is read.
    if (&other == this)
        return;
    clear(owner);
    if (other.holdsLinks()) {
        for (ProjectionBus* bus : other.m_busses)
            link(owner, bus);
    } else {
        m_names = other.m_names;
    }
}

void BusReferences::write(BlockFile& file) const
{
    if (holdsLinks()) {
        file.writeInt32(static_cast<int32_t>(m_busses.size()));
        for (const ProjectionBus* bus : m_busses)
            file.writeString(bus->pathName());
    } else {
        file.writeInt32(static_cast<int32_t>(m_names.size()));
        for (const std::string& name : m_names)
            file.writeString(name);
    }
}

bool BusReferences::read(BlockFile& file)
{
    m_busses.clear();
    m_names.clear();
    const int32_t count = file.readInt32();
    // The count is checked before memory is reserved: 3 names need at least 12 bytes left. The
    // 64-bit product cannot overflow for any non-negative count.
    if (file.failed() || count < 0 || uint64_t(count) * minimumNameBytes > file.immediateLeft())
        return false;
    m_names.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count && !file.failed(); ++i)
        m_names.push_back(file.readString());
    return !file.failed();
}

void BusReferences::readSingle(BlockFile& file)
{
    m_busses.clear();
    m_names.clear();
    std::string name = file.readString();
    if (!name.empty())
        m_names.push_back(std::move(name));
}

} // namespace KX
