/*
 * Keeps display settings and two bus choices, each held as a link pointer beside a stored name.
 * While a link is set, the bus supplies the name; otherwise the stored one counts. Reading and
 * copying leave names only, and resolveBusses turns them into links again through the setters and
 * relink.
 */
#include "engine/model/videosurfacesettings.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectionbus.h"
#include "engine/model/typeids.h"

namespace KX {

VideoSurfaceSettings::VideoSurfaceSettings() : ShowFileItem(1, false) {}

std::string VideoSurfaceSettings::firstBusName() const
{
    // Asking the linked bus gives its present path name, even if that has changed since it was
    // stored.
    return m_firstBus ? m_firstBus->pathName() : m_firstBusName;
}

std::string VideoSurfaceSettings::secondBusName() const
{
    return m_secondBus ? m_secondBus->pathName() : m_secondBusName;
}

// The slot and name must belong to the same choice. Example: both choices hold bus A and the first
// is set to B. One link to A is removed with m_relinking raised, so linkRemoved returns early and
// the second choice keeps A; then B is stored and linked.
void VideoSurfaceSettings::relink(ProjectionBus*& slot, std::string& name, ProjectionBus* bus)
{
    WriteLocker lock(this);
    ProjectionBus* old = slot;
    slot = nullptr;
    if (old) {
        // Our own removal: linkRemoved must not clear the other choice when both name it.
        m_relinking = true;
        removeLink(old);
        m_relinking = false;
    }
    if (bus) {
        slot = bus;
        name = bus->pathName();
        addLink(bus);
    } else {
        name.clear();
    }
}

void VideoSurfaceSettings::setFirstBus(ProjectionBus* bus)
{
    relink(m_firstBus, m_firstBusName, bus);
}

void VideoSurfaceSettings::setSecondBus(ProjectionBus* bus)
{
    relink(m_secondBus, m_secondBusName, bus);
}

void VideoSurfaceSettings::resolveBusses(const ShowFileItem* busses)
{
    if (!busses)
        return;
    // Both search names are copied before the setters rewrite the stored ones. A name that is not
    // found leaves its choice untouched, so a later call can try again.
    const std::string first = m_firstBusName;
    const std::string second = m_secondBusName;
    if (auto* bus = NamedLink::find<ProjectionBus>(busses, first))
        setFirstBus(bus);
    if (auto* bus = NamedLink::find<ProjectionBus>(busses, second))
        setSecondBus(bus);
}

ShowFileItem* VideoSurfaceSettings::clone() const
{
    // The caller receives a new item that has the bus names but no links.
    auto* copy = new VideoSurfaceSettings;
    copy->assign(*this);
    return copy;
}

void VideoSurfaceSettings::linkRemoved(ShowFileItem* target)
{
    // Both choices may name the same bus; each removed link clears one of them.
    if (m_relinking)
        return;
    // Only the pointer is cleared; the stored name remains for a later resolveBusses.
    if (target == m_firstBus)
        m_firstBus = nullptr;
    else if (target == m_secondBus)
        m_secondBus = nullptr;
}

void VideoSurfaceSettings::unresolveLinks()
{
    // The names are taken before the base handles the links, while the pointers can still be
    // asked.
    m_firstBusName = firstBusName();
    m_secondBusName = secondBusName();
    ShowFileItem::unresolveLinks();
}

void VideoSurfaceSettings::writeData(BlockFile& file) const
{
    file.writeUInt32(aspectMode);
    file.writeUInt32(testImage);
    file.writeBool(showTimeCode);
    file.writeBool(showPosition);
    file.writeString(firstBusName());
    file.writeString(secondBusName());
    file.writeBool(drawLaser);
    file.writeBool(maskLaser);
    file.writeDouble(lineWidth);
}

void VideoSurfaceSettings::readData(BlockFile& file)
{
    // The base reader has dropped the links already.
    m_firstBus = nullptr;
    // Set directly, since relink would try to remove a link that is already gone.
    m_secondBus = nullptr;
    aspectMode = file.readUInt32();
    testImage = file.readUInt32();
    showTimeCode = file.readBool();
    showPosition = file.readBool();
    m_firstBusName = file.readString();
    m_secondBusName = file.readString();
    drawLaser = file.readBool();
    maskLaser = file.readBool();
    lineWidth = file.readDouble();
}

void VideoSurfaceSettings::copyData(const ShowFileItem& other)
{
    const auto* s = dynamic_cast<const VideoSurfaceSettings*>(&other);
    if (!s)
        return;
    aspectMode = s->aspectMode;
    testImage = s->testImage;
    showTimeCode = s->showTimeCode;
    showPosition = s->showPosition;
    drawLaser = s->drawLaser;
    maskLaser = s->maskLaser;
    lineWidth = s->lineWidth;
    // assign has dropped this item's links; the copy keeps the names only.
    m_firstBus = nullptr;
    m_secondBus = nullptr;
    // Taken through the accessor, so a linked source hands over the present name of its bus.
    m_firstBusName = s->firstBusName();
    m_secondBusName = s->secondBusName();
}

bool VideoSurfaceSettings::acceptsChild(int) const
{
    return false;
}

int VideoSurfaceSettings::typeId() const
{
    return TypeId::VideoSurfaceSettings;
}

}  // namespace KX
