/*
 * Converts between named attribute values and DMX bytes by handing the attribute children their
 * shared inputs. Both writing routes, renderDmx for a plain buffer and writeDmx for a universe's
 * slots, end in render, which works out the dimmer first and then lets the attributes write their
 * own channels; readDmx goes the opposite way. The remaining code stores the fixture's descriptive
 * fields and limits which children, and how many, a fixture may be read with.
 */
#include "engine/lighting/fixture.h"

#include "engine/lighting/attribute.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/dmxslots.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/typeids.h"

#include <QtGlobal>

#include <algorithm>

namespace KX {
namespace Lighting {

Fixture::Fixture() : ShowFileItem(2, false) {}

std::vector<const Attribute*> Fixture::attributes() const
{
    std::vector<const Attribute*> list;
    for (const ShowFileItem* child : children())
        if (const auto* a = dynamic_cast<const Attribute*>(child))
            list.push_back(a);
    return list;
}

// Offsets count from 1, so the largest one is also the number of channels: a highest offset of 6
// gives a span of 6. Gaps below it count as occupied.
int Fixture::channelSpan() const
{
    int32_t span = 0;
    for (const ShowFileItem* child : children())
        if (const auto* a = dynamic_cast<const Attribute*>(child))
            span = std::max(span, a->highestChannel());
    return span;
}

const Attribute* Fixture::attributeAtChannel(int channel, char& part) const
{
    part = 0;
    // Channel 0 matches offset 1. The sum is formed in 64 bits so that the largest int does not
    // overflow.
    const int64_t wanted = int64_t(channel) + 1;
    if (wanted < 1)
        return nullptr;  // offsets of 0 or less stand for no channel
    for (const ShowFileItem* child : children()) {
        const auto* a = dynamic_cast<const Attribute*>(child);
        if (!a)
            continue;
        if (a->coarseChannel() == wanted)
            return a;
        if (a->fineChannel() == wanted) {
            part = 'F';
            return a;
        }
        if (a->finerChannel() == wanted) {
            part = 'S';
            return a;
        }
    }
    return nullptr;
}

void Fixture::render(int64_t address, const NamedValueList& values, bool highlighted, uint8_t* buffer,
                     size_t size, double master) const
{
    // Full intensity applies when the values hold no Dimmer entry. A Dimmer of 0.5 under a master
    // of 0.8 gives 0.4.
    double dimmer = 1.0;
    values.find("Dimmer", dimmer);
    dimmer *= master;
    bool hasDimmer = false;
    // The whole child list is checked before anything is written, because the attributes must be
    // told whether the fixture has a Dimmer attribute, even one that stands later in the list.
    for (const ShowFileItem* child : children())
        hasDimmer = hasDimmer || (dynamic_cast<const Attribute*>(child) && child->name() == "Dimmer");
    for (const ShowFileItem* child : children())
        if (const auto* a = dynamic_cast<const Attribute*>(child))
            a->renderDmx(address, values, dimmer, master, highlighted, buffer, size, !hasDimmer);
}

void Fixture::renderDmx(int address, const NamedValueList& values, bool highlighted, std::vector<uint8_t>& buffer,
                        double master) const
{
    render(address, values, highlighted, buffer.data(), buffer.size(), master);
}

void Fixture::readDmx(int address, NamedValueList& values, const std::vector<uint8_t>& buffer) const
{
    for (const ShowFileItem* child : children())
        if (const auto* a = dynamic_cast<const Attribute*>(child))
            values.set(a->name(), a->readDmx(address, buffer.data(), buffer.size()));
}

void Fixture::writeDmx(const Preset& preset, const std::string& fixtureName, int32_t address, int32_t,
                       bool highlighted, DmxSlots& slots, double master) const
{
    // A fixture the preset has no entry for is still rendered, with an empty list, so its
    // attributes go out at their defaults.
    static const NamedValueList none;
    const NamedValueList* values = preset.fixtureEntry(fixtureName);
    render(address, values ? *values : none, highlighted, slots.data(), DmxSlots::SlotCount, master);
}

void Fixture::writeData(BlockFile& file) const
{
    file.writeString(m_manufacturer);
    file.writeString(m_type);
    file.writeString(m_description);
    file.writeString(m_image);
    file.writeColor(m_color);
    file.writeBool(m_flag);
}

void Fixture::readData(BlockFile& file)
{
    m_manufacturer = file.readString();
    m_type = file.readString();
    m_description = file.readString();
    m_image = file.readString();
    m_color = file.readColor();
    // Version 1 blocks end after the colour.
    m_flag = file.blockVersion() >= 2 ? file.readBool() : true;
}

bool Fixture::read(BlockFile& file)
{
    if (!ShowFileItem::read(file))
        return false;
    // The stored children are there only after the base read, so the limit is checked afterwards:
    // 512 attributes pass, 513 refuse the block.
    size_t attributes = 0;
    for (const ShowFileItem* child : children())
        attributes += child->typeId() == TypeId::Attribute ? 1 : 0;
    if (attributes > MaxAttributes) {
        file.refuseBlock(QT_TRANSLATE_NOOP("QAbstractItemModel",
                                           "a fixture with more attributes than a DMX universe has channels (512)"));
        return false;
    }
    return true;
}

// Attributes are children and are not handled here; only the fixture's own fields are copied.
void Fixture::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const Fixture*>(&other);
    if (!o || o == this)
        return;
    m_manufacturer = o->m_manufacturer;
    m_type = o->m_type;
    m_description = o->m_description;
    m_image = o->m_image;
    m_color = o->m_color;
    m_flag = o->m_flag;
}

bool Fixture::acceptsChild(int typeId) const
{
    return typeId == TypeId::Attribute;
}

int Fixture::typeId() const
{
    return TypeId::Fixture;
}

}  // namespace Lighting
}  // namespace KX
