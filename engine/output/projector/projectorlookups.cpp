/*
 * Searches a projector setup by walking the setup folder's direct children again on each call, so
 * a result reflects the tree at that moment and its pointers refer to items still in the tree. Bus
 * searches share regionForBus, while device searches share projectorForDevice. The remaining
 * functions join the setup to the device registry by device name: one picks a virtual laser no
 * projector names, one registers numbered virtual lasers named by a setup, and one copies port
 * data into universe entries.
 */
#include "engine/output/projector/projectorlookups.h"

#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/model/universeinfo.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/devices/virtualdeviceprovider.h"
#include "engine/output/projector/projector.h"

namespace KX {

namespace {

// The id test is a cheap filter, and the cast then skips an object that carries the projector's id
// without being a Projector. The callback has no way to stop the walk.
template <class F> void forEachProjector(const Projectors& setup, F f)
{
    for (ShowFileItem* c : setup.children()) {
        if (c->typeId() != Projector::kTypeId)
            continue;
        if (auto* p = dynamic_cast<Projector*>(c))
            f(*p);
    }
}

}  // namespace

Projector* ProjectorLookups::projectorForDevice(const Projectors& setup, const std::string& name)
{
    Projector* found = nullptr;
    forEachProjector(setup, [&](Projector& p) {
        // Since the walk runs on to the end, the test on found keeps the first match; without it
        // the last projector of that name would win.
        if (!found && p.deviceName() == name)
            found = &p;
    });
    return found;
}

ProjectionRegion* ProjectorLookups::regionForBus(const Projector& projector, const ProjectionBus& bus)
{
    const ShowFileItem* folder = projector.mappings();
    if (!folder)
        return nullptr;
    // The lookup is by name alone, so the child found may be of another type, which counts as no
    // region.
    ShowFileItem* region = folder->findChild(bus.name());
    if (!region || region->typeId() != TypeId::ProjectionRegion)
        return nullptr;
    return dynamic_cast<ProjectionRegion*>(region);
}

std::vector<ProjectionRegion*> ProjectorLookups::regionsForBus(const Projectors& setup,
                                                               const ProjectionBus* bus)
{
    std::vector<ProjectionRegion*> regions;
    if (!bus)
        return regions;
    forEachProjector(setup, [&](Projector& p) {
        if (ProjectionRegion* r = regionForBus(p, *bus))
            regions.push_back(r);
    });
    return regions;
}

std::vector<Projector*> ProjectorLookups::projectorsForBus(const Projectors& setup, const ProjectionBus* bus)
{
    std::vector<Projector*> projectors;
    if (!bus)
        return projectors;
    // This uses the same test in the same walk as regionsForBus, so for an unchanged setup entry i
    // here is the projector owning region i there.
    forEachProjector(setup, [&](Projector& p) {
        if (regionForBus(p, *bus))
            projectors.push_back(&p);
    });
    return projectors;
}

std::vector<UniverseInfo*> ProjectorLookups::universes(const Projectors& setup, bool inputs)
{
    std::vector<UniverseInfo*> list;
    forEachProjector(setup, [&](Projector& p) {
        const ShowFileItem* folder = p.universes();
        if (!folder)
            return;
        for (ShowFileItem* c : folder->children()) {
            auto* u = dynamic_cast<UniverseInfo*>(c);
            if (u && u->isInput() == inputs)
                list.push_back(u);
        }
    });
    return list;
}

std::string ProjectorLookups::freeVirtualLaser(const Projectors& setup, DeviceRegistry& registry)
{
    // A name counts as used as soon as a projector carries it, whether or not such a device is
    // registered.
    auto used = [&](const std::string& name) { return projectorForDevice(setup, name) != nullptr; };
    // Only where the program plays on its own default device: names the user configured, and
    // real hardware, are the user's to choose.
    if (!dynamic_cast<VirtualLaserDevice*>(registry.findLaserDevice(DefaultVirtualLaserName)))
        return std::string();
    for (LaserDevice* device : registry.laserDevices()) {
        if (dynamic_cast<VirtualLaserDevice*>(device) && virtualLaserNumber(device->name()) > 0 &&
            !used(device->name()))
            return device->name();
    }
    // Both tests are needed. With 2 registered and in use, and 3 only named by a projector, the
    // loop passes both and registers 4. It ends because registry and setup hold finitely many
    // names.
    for (int number = 2;; ++number) {
        const std::string name = virtualLaserName(number);
        if (!registry.findLaserDevice(name) && !used(name)) {
            ensureVirtualLaserDevice(registry, name);
            return name;
        }
    }
}

void ProjectorLookups::registerNamedVirtualLasers(const Projectors& setup, DeviceRegistry& registry)
{
    for (const ShowFileItem* child : setup.children()) {
        if (child->typeId() != int(TypeId::Projector))
            continue;
        const std::string& name = static_cast<const Projector*>(child)->deviceName();
        // Only the numbered ones the program made; other names are the user's own devices.
        if (virtualLaserNumber(name) >= 2)
            ensureVirtualLaserDevice(registry, name);
    }
}

void ProjectorLookups::updateDeviceUniverses(Projectors& setup, DeviceRegistry& registry)
{
    for (LaserDevice* device : registry.laserDevices()) {
        // The registry drives the loop, so a projector whose device is not registered keeps its
        // stored entries.
        Projector* projector = projectorForDevice(setup, device->name());
        if (!projector)
            continue;
        ShowFileItem* folder = projector->universes();
        if (!folder)
            continue;
        const std::vector<DmxDevice*> ports = device->dmxPorts();
        for (size_t i = 0; i < ports.size(); ++i) {
            DmxDevice* port = ports[i];
            if (!port)
                continue;
            auto* entry = dynamic_cast<UniverseInfo*>(folder->child(static_cast<unsigned>(i)));
            if (entry) {
                // In place and unannounced: a scratch copy takes the new values, its data goes
                // back into the entry without a change notification.
                UniverseInfo updated;
                // Starting from the entry's own data keeps whatever the three port values below do
                // not replace.
                updated.copyData(*entry);
                updated.setPortName(port->name());
                updated.setChannelCount(port->channelCount());
                updated.setInput(port->direction() == 2);
                entry->copyData(updated);
            } else if (!folder->child(static_cast<unsigned>(i))) {
                // Reached only when nothing sits at this index; an item of another class there is
                // left alone. With two entries and three ports, the third port is appended at
                // index 2.
                auto* created = new UniverseInfo;
                created->setPortName(port->name());
                created->setChannelCount(port->channelCount());
                created->setInput(port->direction() == 2);
                folder->appendChild(created);
            }
        }
    }
}

}  // namespace KX
