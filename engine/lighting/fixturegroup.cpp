/*
 * Keeps a fixture group's membership through editing, saving and loading. Loading fills the names,
 * resolveLinks turns them into links to fixtures in the setup's folder, and unresolveLinks turns
 * the links back into names. memberNames reads whichever form is in use, so writeData works in
 * both.
 */
#include "engine/lighting/fixturegroup.h"

#include "engine/lighting/lightingsetup.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {
namespace Lighting {

FixtureGroup::FixtureGroup() : ShowFileItem(1, false) {}

std::vector<std::string> FixtureGroup::memberNames() const
{
    if (m_members.empty())
        return m_names;
    std::vector<std::string> names;
    names.reserve(m_members.size());
    for (const ShowFileItem* member : m_members)
        names.push_back(member->pathName());
    return names;
}

void FixtureGroup::addMember(ShowFileItem* fixture)
{
    // Rejecting duplicates keeps a fixture linked once, which lets removeMember erase a single
    // entry and call removeLink once.
    if (!fixture || std::find(m_members.begin(), m_members.end(), fixture) != m_members.end())
        return;
    NamedLink::append(*this, m_members, fixture);
}

void FixtureGroup::removeMember(ShowFileItem* fixture)
{
    const auto it = std::find(m_members.begin(), m_members.end(), fixture);
    if (it == m_members.end())
        return;
    // The entry goes first, so a linkRemoved call caused by removeLink finds nothing left to
    // forget.
    m_members.erase(it);
    removeLink(fixture);
}

void FixtureGroup::writeData(BlockFile& file) const
{
    const std::vector<std::string> names = memberNames();
    file.writeInt32(static_cast<int32_t>(names.size()));
    for (const std::string& n : names)
        file.writeString(n);
}

void FixtureGroup::readData(BlockFile& file)
{
    // The base has dropped the links already.
    m_members.clear();
    m_names.clear();
    const int32_t count = file.readInt32();
    // Each name takes at least its 4-byte length.
    if (file.failed() || count < 0 || static_cast<uint64_t>(count) * 4u > file.immediateLeft())
        return;
    m_names.resize(static_cast<size_t>(count));
    for (std::string& n : m_names)
        n = file.readString();
    // A failure at one name discards the whole list, not just the tail.
    if (file.failed())
        m_names.clear();
}

void FixtureGroup::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const FixtureGroup*>(&other);
    if (!o || o == this)
        return;
    // The base assign has dropped this group's links.
    m_members.clear();
    m_names.clear();
    if (!o->m_members.empty()) {
        // Goes through addMember so that the links are made for this group, not merely copied as
        // pointers.
        for (ShowFileItem* member : o->m_members)
            addMember(member);
    } else {
        m_names = o->m_names;
    }
}

void FixtureGroup::linkRemoved(ShowFileItem* target)
{
    NamedLink::forget(m_members, target);
}

void FixtureGroup::resolveLinks()
{
    ShowFileItem* fixtures = LightingSetup::setupFolder(this, TypeId::Fixtures);
    // With no fixtures folder the names are kept for another attempt. A name that finds nothing
    // adds no member, and two names that lead to one fixture add it once.
    if (fixtures && !m_names.empty()) {
        for (const std::string& n : NamedLink::takeNames(m_names)) {
            if (ShowFileItem* found = NamedLink::findOfType(fixtures, n, TypeId::Fixture))
                addMember(found);
        }
        changed();
    }
    ShowFileItem::resolveLinks();
}

void FixtureGroup::unresolveLinks()
{
    if (!m_members.empty()) {
        // Read while the links still stand, since memberNames returns the old m_names once
        // m_members is empty.
        m_names = memberNames();
        const std::vector<ShowFileItem*> members = std::move(m_members);
        m_members.clear();
        for (ShowFileItem* member : members)
            removeLink(member);
    }
    ShowFileItem::unresolveLinks();
}

bool FixtureGroup::acceptsChild(int) const
{
    return false;
}

int FixtureGroup::typeId() const
{
    return TypeId::FixtureGroup;
}

}  // namespace Lighting
}  // namespace KX
