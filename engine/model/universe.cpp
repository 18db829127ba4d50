/*
 * Holds the output names of a DMX universe and works on the patch entries among its children.
 * renderDmx finds the fixture of each entry by name and lets it write its channels into the
 * caller's 512 slots, while findFreeAddress searches the same entries for room. When loading,
 * readData restores the names, and read checks the number of entries once the base class has read
 * the block.
 */
#include "engine/model/universe.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/dmxfixture.h"
#include "engine/model/dmxpatchentry.h"
#include "engine/model/dmxslots.h"
#include "engine/model/namedlink.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

#include <algorithm>

namespace KX {
namespace Lighting {

Universe::Universe() : ShowFileItem(1, false) {}

void Universe::setOutputs(const std::vector<std::string>& outputs)
{
    WriteLocker lock(this);
    m_outputs = outputs;
    changed();
}

bool Universe::hasOutput(const std::string& name) const
{
    return std::find(m_outputs.begin(), m_outputs.end(), name) != m_outputs.end();
}

void Universe::removeOutput(const std::string& name)
{
    WriteLocker lock(this);
    const auto it = std::find(m_outputs.begin(), m_outputs.end(), name);
    // An unknown name reports no change. If a name occurs twice, only the first is removed.
    if (it == m_outputs.end())
        return;
    m_outputs.erase(it);
    changed();
}

// Tries each start address from `from` upwards and gives the first where all channels are free.
// With [0, 2] and [5, 7] in use, a search for 4 channels from 0 fails at 3, since 3 to 6 touches
// 5, and ends at 8. It does not wrap around to addresses below `from`.
uint32_t Universe::findFreeAddress(uint32_t from, uint32_t count) const
{
    const int64_t n = count;
    const int64_t first = from;
    if (n == 0 || n > DmxSlots::SlotCount || first > DmxSlots::SlotCount - n)
        return NoAddress;
    // Occupied ranges [start, end]; entries without channels occupy nothing.
    std::vector<std::pair<int64_t, int64_t>> used;
    for (const ShowFileItem* child : children()) {
        const auto* entry = dynamic_cast<const DmxPatchEntry*>(child);
        if (entry && entry->channelCount() > 0)
            used.emplace_back(entry->address(), int64_t(entry->address()) + entry->channelCount() - 1);
    }
    for (int64_t a = first; a <= DmxSlots::SlotCount - n; ++a) {
        const int64_t last = a + n - 1;
        const bool clash = std::any_of(used.begin(), used.end(), [&](const std::pair<int64_t, int64_t>& range) {
            // Both ends are inclusive, so ranges overlap unless one ends before the other starts.
            return !(last < range.first || range.second < a);
        });
        if (!clash)
            return static_cast<uint32_t>(a);
    }
    return NoAddress;
}

void Universe::renderDmx(const ShowFileItem* fixtures, const Preset& preset,
                         const std::vector<std::string>& highlighted, uint8_t dmx[512], double master) const
{
    if (!fixtures || !dmx)
        return;
    DmxSlots slots(dmx);
    for (const ShowFileItem* child : children()) {
        const auto* entry = dynamic_cast<const DmxPatchEntry*>(child);
        if (!entry)
            continue;
        const std::string name = entry->fixtureName();
        const auto* fixture = NamedLink::find<const DmxFixture>(fixtures, name);
        // An entry whose fixture name is not found writes nothing; the others still do.
        if (!fixture)
            continue;
        // The binary search needs `highlighted` in ascending order.
        const bool isHighlighted = std::binary_search(highlighted.begin(), highlighted.end(), name);
        fixture->writeDmx(preset, name, entry->address(), entry->channelCount(), isHighlighted, slots, master);
    }
}

void Universe::writeData(BlockFile& file) const
{
    file.writeInt32(static_cast<int32_t>(m_outputs.size()));
    for (const std::string& output : m_outputs)
        file.writeString(output);
}

void Universe::readData(BlockFile& file)
{
    // Cleared first, so a refused count leaves no names from before.
    m_outputs.clear();
    const int32_t count = file.readInt32();
    // Each name takes at least its 4-byte length: a larger count is damage.
    if (count <= 0 || uint64_t(count) > file.immediateLeft() / 4)
        return;
    m_outputs.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count && !file.failed(); ++i)
        m_outputs.push_back(file.readString());
}

bool Universe::read(BlockFile& file)
{
    if (!ShowFileItem::read(file))
        return false;
    // The children exist only after the base class has read them. Exactly MaxPatchEntries entries
    // still pass.
    size_t entries = 0;
    for (const ShowFileItem* child : children())
        entries += child->typeId() == TypeId::PatchEntry ? 1 : 0;
    if (entries > MaxPatchEntries) {
        // The macro only marks the text for translation and passes it on unchanged.
        file.refuseBlock(QT_TRANSLATE_NOOP("QAbstractItemModel",
                                           "a DMX universe with more patch entries than it has channels (512)"));
        return false;
    }
    return true;
}

void Universe::copyData(const ShowFileItem& other)
{
    if (const auto* universe = dynamic_cast<const Universe*>(&other))
        m_outputs = universe->m_outputs;
}

bool Universe::acceptsChild(int typeId) const
{
    return typeId == TypeId::PatchEntry;
}

int Universe::typeId() const
{
    return TypeId::Universe;
}

}  // namespace Lighting
}  // namespace KX
