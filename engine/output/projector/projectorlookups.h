#pragma once

#include <string>
#include <vector>

namespace KX {

class DeviceRegistry;
class ShowFileItem;
class ProjectionBus;
class ProjectionRegion;
class Projector;
class Projectors;
class UniverseInfo;

// The fixed searches of a projector setup (a Projectors folder): by device, by bus and by DMX
// universe, and bringing the projectors' universes up to date with their devices' ports. The
// setup folder lives in the object model, below the projector class, so the searches are kept
// here beside the projector. All run on the user-interface thread and take no lock.
class ProjectorLookups
{
public:
    // The first projector, in child order, whose device name is exactly `name`; the empty name
    // finds the first projector without one.
    static Projector* projectorForDevice(const Projectors& setup, const std::string& name);
    // For each projector, the region of its "Mappings" folder named after the bus (the "#"
    // index form matches too); none for a null bus.
    static std::vector<ProjectionRegion*> regionsForBus(const Projectors& setup, const ProjectionBus* bus);
    // The projectors for which regionsForBus finds a region, in child order.
    static std::vector<Projector*> projectorsForBus(const Projectors& setup, const ProjectionBus* bus);
    // The entries of each projector's "Universes" folder whose input flag equals `inputs`.
    static std::vector<UniverseInfo*> universes(const Projectors& setup, bool inputs);
    // For each registered laser device, the first projector bound to it gets one universe
    // entry per DMX port at the port's index: existing entries are updated in place without
    // notification, missing ones appended; entries beyond the ports stay.
    static void updateDeviceUniverses(Projectors& setup, DeviceRegistry& registry);
    // Where the registry holds the default virtual laser: a numbered virtual laser no projector
    // of the setup uses, the first registered one in the registry's order, else a new
    // "Virtual Laser <n>" registered with the lowest free number. Empty without the default one.
    static std::string freeVirtualLaser(const Projectors& setup, DeviceRegistry& registry);
    // Registers the numbered virtual lasers the projectors of a loaded setup name and the
    // registry lacks, so that each plays again where it played when it was saved.
    static void registerNamedVirtualLasers(const Projectors& setup, DeviceRegistry& registry);

private:
    static ProjectionRegion* regionForBus(const Projector& projector, const ProjectionBus& bus);
};

}  // namespace KX
