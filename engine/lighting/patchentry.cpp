/*
 * Keeps a patched fixture in one of two forms, a live link or a stored name. Reading a file leaves
 * a name, resolveLinks turns it into a link once the entry sits below a lighting setup, and
 * unresolveLinks goes the other way. fixtureName hides the difference, so writing works in either
 * form.
 */
#include "engine/lighting/patchentry.h"

#include "engine/lighting/lightingsetup.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

namespace KX {
namespace Lighting {

PatchEntry::PatchEntry() : ShowFileItem(1, false) {}

void PatchEntry::dropFixtureLink()
{
    NamedLink::release(*this, m_fixture);
}

void PatchEntry::setFixture(ShowFileItem* fixture, int address, int channelCount)
{
    m_channelCount = channelCount;
    // A leftover name would make a later resolveLinks replace the fixture chosen here.
    m_name.clear();
    dropFixtureLink();
    if (fixture)
        m_fixture = addLink(fixture);
    m_address = address;
    changed();
}

std::string PatchEntry::fixtureName() const
{
    return m_fixture ? m_fixture->pathName() : m_name;
}

// The order name, address, channel count is the file format, and readData must follow it exactly.
void PatchEntry::writeData(BlockFile& file) const
{
    file.writeString(fixtureName());
    file.writeInt32(m_address);
    file.writeInt32(m_channelCount);
}

void PatchEntry::readData(BlockFile& file)
{
    m_fixture = nullptr;  // the base has dropped the link already
    m_name = file.readString();
    // The patch dialog's address box (shown 1..512) and a fixture's channel span (0..512).
    m_address = readInt32InRange(file, 0, 511, QT_TRANSLATE_NOOP("QAbstractItemModel", "patch address"));
    m_channelCount = readInt32InRange(file, 0, 512, QT_TRANSLATE_NOOP("QAbstractItemModel", "patch channel count"));
}

void PatchEntry::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const PatchEntry*>(&other);
    // Copying onto itself would null the link below before it could be read back.
    if (!o || o == this)
        return;
    m_fixture = nullptr;
    if (o->m_fixture) {
        m_fixture = addLink(o->m_fixture);
        m_name.clear();
    } else {
        m_name = o->m_name;
    }
    m_address = o->m_address;
    m_channelCount = o->m_channelCount;
}

void PatchEntry::linkRemoved(ShowFileItem* target)
{
    if (target == m_fixture) {
        m_fixture = nullptr;
        // With the name gone too, resolveLinks has nothing to link again after the fixture is
        // removed.
        m_name.clear();
    }
}

void PatchEntry::resolveLinks()
{
    ShowFileItem* fixtures = LightingSetup::setupFolder(this, TypeId::Fixtures);
    // Outside a lighting setup the name is kept for a later attempt. Inside one it is used up,
    // whether or not a fixture matches.
    if (fixtures && !m_name.empty()) {
        ShowFileItem* found = NamedLink::findOfType(fixtures, m_name, TypeId::Fixture);
        m_name.clear();
        if (found) {
            dropFixtureLink();
            m_fixture = addLink(found);
        }
        changed();
    }
    ShowFileItem::resolveLinks();
}

void PatchEntry::unresolveLinks()
{
    // Stores the path name, the same form that fixtureName returns for a live link.
    NamedLink::unresolve(*this, m_fixture, m_name, NamedLink::Stored::PathName);
    ShowFileItem::unresolveLinks();
}

bool PatchEntry::acceptsChild(int) const
{
    return false;
}

int PatchEntry::typeId() const
{
    return TypeId::PatchEntry;
}

}  // namespace Lighting
}  // namespace KX
