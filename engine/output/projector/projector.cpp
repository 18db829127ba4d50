/*
 * Binds a projector to an output device by name and gathers the frames it shows. One table drives
 * the standard children: postLoad creates the missing ones from it, and acceptsChild admits only
 * its types. Binding replaces the device record, updates the DMX entries under the universes child
 * and then lets the colour settings follow the record, all under the write lock. The render
 * methods walk the regions of the mappings child against the busses found above the show item, and
 * collect each region's objects in one result frame.
 */
#include "engine/output/projector/projector.h"

#include "engine/geometry/frames/frame.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/projectionregion.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/previewprojectors.h"
#include "engine/model/regionfolder.h"
#include "engine/model/typeids.h"
#include "engine/model/universeinfo.h"
#include "engine/model/universes.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/regionrender.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/output/projector/scannersettings.h"

namespace KX {

namespace {

// A row's position in the table is also the place where postLoad inserts the child if it is
// missing; `fixed` rows get the FixedItem flag.
struct StandardChild
{
    uint32_t typeId;
    const char* name;
    bool fixed;
    ShowFileItem* (*make)();
};

// One plain function per type, so the table can hold its address. postLoad hands the new item
// straight to insertChild.
template <class T> ShowFileItem* make()
{
    return new T;
}

// In child order; every child of a projector is of one of these kinds.
const StandardChild standardChildren[] = {
    {TypeId::PreviewProjectors, "Previews", true, &make<PreviewProjectors>},
    {TypeId::RegionFolder, "Mappings", true, &make<RegionFolder>},
    {Attenuation::kTypeId, "Attenuation", false, &make<Attenuation>},
    {ScannerSettings::kTypeId, "Scanner Settings", false, &make<ScannerSettings>},
    {ColorSettings::kTypeId, "Color Settings", false, &make<ColorSettings>},
    {TypeId::Universes, "Universes", false, &make<Lighting::Universes>},
};

// Null when no child has the type id, and also when the child found is not a T.
template <class T> T* firstOfType(const ShowFileItem& item, uint32_t typeId)
{
    return dynamic_cast<T*>(item.firstChildOfType(typeId));
}

}  // namespace

Projector::Projector() : ShowFileItem(kClassVersion, true)
{
    // In a constructor this call runs Projector's own postLoad, even when a derived class is being
    // built.
    postLoad();
}

Projector::Projector(const Projector& other)
    : ShowFileItem(other), m_outputEnabled(other.m_outputEnabled), m_description(other.m_description),
      m_deviceInfo(other.m_deviceInfo)
{
    postLoad();
}

// --- Item operations ---------------------------------------------------------------------------

void Projector::writeData(BlockFile& file) const
{
    file.writeBool(m_outputEnabled);
    file.writeString(m_description);
    m_deviceInfo.write(file);
}

void Projector::readData(BlockFile& file)
{
    // The switch and the description are each taken over once read successfully, so a block cut
    // short after the switch still changes the switch.
    const bool enabled = file.readBool();
    if (file.failed())
        return;
    m_outputEnabled = enabled;
    // Blocks below version 2 hold only the switch; the description and the device information keep
    // their present values.
    if (file.blockVersion() < 2)
        return;
    const std::string description = file.readString();
    if (file.failed())
        return;
    m_description = description;
    m_deviceInfo.read(file);
}

void Projector::postLoad()
{
    unsigned index = 0;
    for (const StandardChild& row : standardChildren) {
        ShowFileItem* child = firstChildOfType(row.typeId);
        if (!child) {
            child = row.make();
            child->setName(row.name);
            // `index` counts table rows: if only Attenuation is missing, it goes in at 2, behind
            // the two folders. Children already present are not moved.
            insertChild(std::min(index, childCount()), child);
        }
        // Flags are not stored, so a read or copied folder is made fixed again here.
        if (row.fixed)
            child->setFlags(child->flags() | FixedItem);
        ++index;
    }
}

ShowFileItem* Projector::clone() const
{
    return new Projector(*this);
}

void Projector::copyData(const ShowFileItem& other)
{
    const auto* o = dynamic_cast<const Projector*>(&other);
    if (!o || o == this)
        return;
    // Copies the projector's own fields only; the standard children are not touched here.
    m_outputEnabled = o->m_outputEnabled;
    m_deviceInfo = o->m_deviceInfo;
    m_description = o->m_description;
}

void Projector::setName(const std::string& text)
{
    if (text == name())
        return;
    ShowFileItem::setName(text);
}

bool Projector::acceptsChild(int typeId) const
{
    for (const StandardChild& row : standardChildren) {
        if (static_cast<uint32_t>(typeId) == row.typeId)
            return true;
    }
    return false;
}

int Projector::typeId() const
{
    return kTypeId;
}

// --- Settings ----------------------------------------------------------------------------------

void Projector::setOutputEnabled(bool on)
{
    {
        WriteLocker lock(this);
        // The inner scope ends the lock before changed() is called.
        m_outputEnabled = on;
    }
    changed();
}

void Projector::setDescription(const std::string& text)
{
    m_description = text;
    changed();
}

void Projector::setDeviceName(const std::string& name)
{
    setDeviceName(name, DeviceRegistry::instance());
}

void Projector::setDeviceName(const std::string& name, DeviceRegistry* registry)
{
    // Returns without asking the registry, so fresh information for a device already bound has to
    // come through copyDeviceInfo.
    if (name == m_deviceInfo.deviceName)
        return;
    // The projector thread looks the device up by this name under the read lock.
    WriteLocker lock(this);
    LaserDevice* device = registry ? registry->findLaserDevice(name) : nullptr;
    if (device) {
        m_deviceInfo = device->info();
        // Must follow the assignment of the record, which overwrites the name as well.
        m_deviceInfo.deviceName = device->name();
        if (ShowFileItem* folder = universes()) {
            for (DmxDevice* port : device->dmxPorts()) {
                if (!port)
                    continue;
                UniverseInfo* entry = nullptr;
                // Reuses the first entry whose stored name equals the port's name, so binding
                // again updates it instead of adding a second. If that entry is not a
                // UniverseInfo, a new one is appended. Entries that match no port of this device
                // stay in the folder.
                for (ShowFileItem* c : folder->children()) {
                    if (c->storedName() == port->name()) {
                        entry = dynamic_cast<UniverseInfo*>(c);
                        break;
                    }
                }
                const bool append = !entry;
                if (append)
                    entry = new UniverseInfo;
                entry->setPortName(port->name());
                entry->setChannelCount(port->channelCount());
                entry->setInput(port->direction() == 2);
                // Only a new entry takes the port's display name and joins the folder; for a
                // reused one setName is not called.
                if (append) {
                    entry->setName(port->displayName());
                    folder->appendChild(entry);
                }
            }
        }
    } else {
        // An unregistered device leaves the default record, but under the requested name, so
        // deviceName() still tells which device is wanted.
        m_deviceInfo = ProjectorInfoRecord();
        m_deviceInfo.deviceName = name;
    }
    // Runs after both branches, because the lasers are fitted to the record just put in place.
    if (ColorSettings* colors = colorSettings())
        colors->syncChannels(m_deviceInfo);
    changed();
}

void Projector::copyDeviceInfo(const ProjectorInfoRecord& info)
{
    // As setDeviceName: the projector thread reads the record and the lasers under the read lock.
    WriteLocker lock(this);
    // The assignment below replaces the whole record, so the name is saved first and put back; the
    // projector stays bound to the same device.
    const std::string name = m_deviceInfo.deviceName;
    m_deviceInfo = info;
    m_deviceInfo.deviceName = name;
    if (ColorSettings* colors = colorSettings())
        colors->syncChannels(m_deviceInfo);
    changed();
}

// --- Standard children -------------------------------------------------------------------------

ShowFileItem* Projector::previews() const
{
    return firstChildOfType(TypeId::PreviewProjectors);
}

ShowFileItem* Projector::mappings() const
{
    return firstChildOfType(TypeId::RegionFolder);
}

Attenuation* Projector::attenuation() const
{
    return firstOfType<Attenuation>(*this, Attenuation::kTypeId);
}

ScannerSettings* Projector::scannerSettings() const
{
    return firstOfType<ScannerSettings>(*this, ScannerSettings::kTypeId);
}

ColorSettings* Projector::colorSettings() const
{
    return firstOfType<ColorSettings>(*this, ColorSettings::kTypeId);
}

ShowFileItem* Projector::universes() const
{
    return firstChildOfType(TypeId::Universes);
}


// --- What the projector shows -------------------------------------------------------------------

std::unique_ptr<Frame> Projector::renderShowFrame(const Act& act, const int64_t& time, bool applyRegions) const
{
    // Without busses or mappings the caller gets this empty frame, not null.
    auto result = std::make_unique<Frame>();
    const ShowFileItem* busses = RegionRender::bussesAbove(act.parent());
    const ShowFileItem* folder = mappings();
    if (!busses || !folder)
        return result;
    RegionRender::forEach(*folder, *busses, [&](const ProjectionRegion& region, const RenderSettings& settings,
                                                const RenderContext& context) {
        // The rendering may be null, and then the region adds nothing. Otherwise its visible
        // objects go into a separate frame, and the full rendering is freed before the region is
        // applied.
        std::unique_ptr<Frame> rendered = act.renderFrameAt(time, settings, context);
        std::unique_ptr<Frame> visible = rendered ? rendered->visibleObjectsFrame() : nullptr;
        rendered.reset();
        if (!visible)
            return;
        if (applyRegions)
            RegionRender::place(region, *visible);
        result->moveObjectsFrom(*visible);
    });
    return result;
}

std::unique_ptr<Frame> Projector::renderItemFrame(const ShowFileItem& showMember, const TrackItem& item,
                                                  const int64_t& time) const
{
    auto result = std::make_unique<Frame>();
    // The search starts at showMember itself, whereas renderShowFrame starts at the act's parent.
    const ShowFileItem* busses = RegionRender::bussesAbove(&showMember);
    const ShowFileItem* folder = mappings();
    if (!busses || !folder)
        return result;
    RegionRender::forEach(*folder, *busses, [&](const ProjectionRegion& region, const RenderSettings& settings,
                                                const RenderContext& context) {
        // A fresh frame for each region, so that place() works on this region's objects alone;
        // rendering straight into the result would apply each later region to the objects of the
        // earlier ones too.
        Frame frame;
        item.render(frame, time, settings, context);
        RegionRender::place(region, frame);
        result->moveObjectsFrom(frame);
    });
    return result;
}

}  // namespace KX
