/*
 * Holds a show's author and info texts and keeps its standard child folders complete. postLoad
 * does the latter for a new show, from the constructor, and again after the base class has read or
 * assigned one, so running it on a complete show must change nothing.
 */
#include "engine/model/show.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include <algorithm>
#include <iterator>

namespace KX {

namespace {

struct StandardChild
{
    uint32_t typeId;
    const char* name;
};

// In index order: each missing one is inserted at its position in this list.
const StandardChild standardChildren[] = {
    {TypeId::SequenceFolder, "Animations"},
    {TypeId::Patterns, "Patterns"},
    {TypeId::MediaFolder, "Footage"},
    {TypeId::CueListReferences, "Cue List References"},
    {TypeId::ProjectionBusses, "Projection Busses"},
    {TypeId::Variables, "Variables"},
    {TypeId::LightingSetup, "Saved Lighting Setup"},
    {TypeId::Projectors, "Saved Projectors"},
};

// Fixtures and VirtualUniverses are accepted here although postLoad deletes them; Act is accepted
// but is not a standard child.
const uint32_t acceptedChildren[] = {
    TypeId::SequenceFolder, TypeId::Act,          TypeId::Patterns,      TypeId::ProjectionBusses,
    TypeId::VirtualUniverses, TypeId::Fixtures,   TypeId::Projectors,    TypeId::MediaFolder,
    TypeId::LightingSetup,  TypeId::CueListReferences, TypeId::Variables,
};

}  // namespace

Show::Show() : ShowFileItem(2, false)
{
    // Within the constructor this virtual call reaches Show's own version.
    postLoad();
}

void Show::setAuthor(const std::string& author)
{
    WriteLocker lock(this);
    m_author = author;
    changed();
}

void Show::setInfo(const std::string& info)
{
    WriteLocker lock(this);
    m_info = info;
    changed();
}

void Show::postLoad()
{
    WriteLocker lock(this);
    // Counts places in the list, so it also moves on past folders that exist. From children
    // "Patterns" and an act, "Animations" goes in at 0 and "Footage" at 2, which leaves the act
    // behind them.
    unsigned index = 0;
    for (const StandardChild& standard : standardChildren) {
        // Looked up by type and not by name, so a renamed folder is not added a second time.
        if (!firstChildOfType(standard.typeId)) {
            // Through the factory, so that the library owning the class supplies it (a new
            // lighting setup comes with its standard children).
            if (ShowFileItem* child = create(standard.typeId)) {
                child->setName(standard.name);
                insertChild(index, child);
            }
        }
        ++index;
    }
    // Shows once kept their own fixtures and universes; the lighting setup holds them now.
    while (ShowFileItem* legacy = firstChildOfType(TypeId::Fixtures))
        deleteChild(legacy);
    // Searches afresh after each deletion, until no child of the type is left.
    while (ShowFileItem* legacy = firstChildOfType(TypeId::VirtualUniverses))
        deleteChild(legacy);
}

void Show::writeData(BlockFile& file) const
{
    file.writeString(m_author);
    file.writeString(m_info);
}

void Show::readData(BlockFile& file)
{
    // Version 1 blocks hold neither text, so without clearing first the previous ones would
    // remain.
    m_author.clear();
    m_info.clear();
    if (file.blockVersion() >= 2) {
        m_author = file.readString();
        m_info = file.readString();
    }
}

void Show::copyData(const ShowFileItem& other)
{
    if (const auto* show = dynamic_cast<const Show*>(&other)) {
        m_author = show->m_author;
        m_info = show->m_info;
    }
}

bool Show::acceptsChild(int typeId) const
{
    return std::find(std::begin(acceptedChildren), std::end(acceptedChildren), static_cast<uint32_t>(typeId)) !=
           std::end(acceptedChildren);
}

int Show::typeId() const
{
    return TypeId::Show;
}

}  // namespace KX
