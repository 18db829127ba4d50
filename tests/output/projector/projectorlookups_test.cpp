/*
 * Checks the searches that run over a whole folder of projectors: by device name, by bus and by
 * universe direction, as well as the update of universes from registered devices and the handling
 * of numbered virtual lasers. Bindings are names only, with projectors holding a device name and
 * regions a bus name, so the tests build small trees and bind them without real devices.
 * ProjectorSetup supplies the tree for the lookup tests, while the virtual laser tests build their
 * own folder and registry and compare the registry's names afterwards.
 */
#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/universeinfo.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/devices/virtualdeviceprovider.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include "tests/support/fakelaserdevice.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using KX::Projector;
using KX::ProjectorLookups;
using KXTest::FakeLaserDevice;

namespace {

// A setup of three projectors: A bound to "Laser 1", B to nothing, C to "Laser 1" as well;
// a stray universe record between them.
struct ProjectorSetup
{
    // Declared before the projectors so that it is destroyed after them; members go in reverse
    // order, and a test may have attached it to that tree.
    KXTest::RecordingObserver observer;
    KX::Projectors projectors;
    // Handed over to the folder in the constructor. These pointers are only shortcuts for the
    // tests and are not deleted here.
    Projector* a = new Projector;
    Projector* b = new Projector;
    Projector* c = new Projector;

    // The tree order is A, the stray universe, B, C. Lookups must step over the stray item, and
    // results that list several projectors follow this order. The null registry makes
    // setDeviceName store the name without looking for a device.
    ProjectorSetup()
    {
        a->setName("A");
        b->setName("B");
        c->setName("C");
        projectors.appendChild(a);
        projectors.appendChild(new KX::UniverseInfo);
        projectors.appendChild(b);
        projectors.appendChild(c);
        a->setDeviceName("Laser 1", nullptr);
        c->setDeviceName("Laser 1", nullptr);
    }

    // Adds a region to the projector's mappings. The region's name is its whole link to a bus, so
    // naming it "Front" maps the projector to the bus called "Front".
    static KX::ProjectionRegion* map(Projector* p, const std::string& bus)
    {
        auto* r = new KX::ProjectionRegion;
        r->setName(bus);
        p->mappings()->appendChild(r);
        return r;
    }

    static KX::UniverseInfo* universe(Projector* p, bool input, const std::string& name)
    {
        auto* u = new KX::UniverseInfo;
        u->setName(name);
        u->setInput(input);
        p->universes()->appendChild(u);
        return u;
    }
};

// Runs the names together without a separator, which is enough for one-letter names: "AC" means A,
// then C.
std::string names(const std::vector<Projector*>& list)
{
    std::string s;
    for (Projector* p : list)
        s += p->name();
    return s;
}

}  // namespace

// A and C share a device, and the earlier one wins. An empty name finds B, the projector bound to
// nothing, and the comparison respects case, so "laser 1" finds none.
TEST(ProjectorLookups, FindsTheFirstProjectorOfADevice)
{
    ProjectorSetup s;
    EXPECT_EQ(ProjectorLookups::projectorForDevice(s.projectors, "Laser 1"), s.a);
    EXPECT_EQ(ProjectorLookups::projectorForDevice(s.projectors, ""), s.b);
    EXPECT_EQ(ProjectorLookups::projectorForDevice(s.projectors, "laser 1"), nullptr);
}

TEST(ProjectorLookups, FindsTheRegionsOfABus)
{
    ProjectorSetup s;
    // The busses stand alone and belong to no show; the lookup needs only their names.
    KX::ProjectionBus front;
    front.setName("Front");
    KX::ProjectionBus back;
    back.setName("Back");
    KX::ProjectionBus nowhere;
    nowhere.setName("Nowhere");
    KX::ProjectionRegion* aFront = ProjectorSetup::map(s.a, "Front");
    ProjectorSetup::map(s.a, "Back");
    KX::ProjectionRegion* cFront = ProjectorSetup::map(s.c, "Front");
    EXPECT_EQ(ProjectorLookups::regionsForBus(s.projectors, &front),
              (std::vector<KX::ProjectionRegion*>{aFront, cFront}));
    EXPECT_EQ(names(ProjectorLookups::projectorsForBus(s.projectors, &front)), "AC");
    EXPECT_EQ(names(ProjectorLookups::projectorsForBus(s.projectors, &back)), "A");
    EXPECT_TRUE(ProjectorLookups::regionsForBus(s.projectors, &nowhere).empty());
    // A null bus is allowed and gives an empty list rather than every region.
    EXPECT_TRUE(ProjectorLookups::regionsForBus(s.projectors, nullptr).empty());
    EXPECT_TRUE(ProjectorLookups::projectorsForBus(s.projectors, nullptr).empty());
    // An unnamed bus matches no region, not even an unnamed one.
    s.b->mappings()->appendChild(new KX::ProjectionRegion);
    KX::ProjectionBus unnamed;
    EXPECT_TRUE(ProjectorLookups::regionsForBus(s.projectors, &unnamed).empty());
}

TEST(ProjectorLookups, ListsUniversesByDirection)
{
    ProjectorSetup s;
    KX::UniverseInfo* a1 = ProjectorSetup::universe(s.a, false, "a1");
    KX::UniverseInfo* a2 = ProjectorSetup::universe(s.a, true, "a2");
    KX::UniverseInfo* c1 = ProjectorSetup::universe(s.c, false, "c1");
    // B loses its universes folder altogether, so the listing has to cope with a projector that
    // has none.
    s.b->deleteChild(s.b->universes());
    EXPECT_EQ(ProjectorLookups::universes(s.projectors, false), (std::vector<KX::UniverseInfo*>{a1, c1}));
    EXPECT_EQ(ProjectorLookups::universes(s.projectors, true), (std::vector<KX::UniverseInfo*>{a2}));
}

// Here ports and existing entries are paired by position, not by name: entry 0 takes port 0
// whatever it is called. Surplus ports append entries, and surplus entries are left as they are.
TEST(ProjectorLookups, UpdatesUniversesOfTheProjectorsOfRegisteredDevices)
{
    ProjectorSetup s;
    KX::DeviceRegistry registry;
    auto* laser = new FakeLaserDevice("Laser 1");
    laser->addPort("P1", 1, 512);
    laser->addPort("P2", 2, 100);
    laser->addPort("P3", 1, 24);
    registry.addLaserDevice(laser);
    auto* other = new FakeLaserDevice("Laser 2");
    other->addPort("Q1", 1, 512);
    registry.addLaserDevice(other);

    // Starts as an input with 7 channels, the opposite of port P1, so that both the direction and
    // the count show whether the update took place. Its name has to survive.
    KX::UniverseInfo* first = ProjectorSetup::universe(s.a, true, "first");
    first->setChannelCount(7);
    // Attached to the root, so events from the universes further down are recorded too.
    s.observer.attach(&s.projectors);
    ProjectorLookups::updateDeviceUniverses(s.projectors, registry);

    // A: one entry updated in place without a notification, two appended.
    ASSERT_EQ(s.a->universes()->childCount(), 3u);
    EXPECT_EQ(first->name(), "first");
    EXPECT_EQ(first->portName(), "P1");
    EXPECT_EQ(first->channelCount(), 512);
    EXPECT_FALSE(first->isInput());
    auto* second = dynamic_cast<KX::UniverseInfo*>(s.a->universes()->child(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->portName(), "P2");
    EXPECT_TRUE(second->isInput());
    EXPECT_EQ(second->channelCount(), 100);
    for (const auto& e : s.observer.events()) {
        if (e.kind == KXTest::RecordingObserver::Kind::Changed) {
            EXPECT_NE(e.item, first) << "the update in place is not announced";
        }
    }
    // P2 and P3 have no entry to go into, so at least two insertions must be announced, unlike the
    // silent update of the first entry.
    EXPECT_GE(s.observer.count(KXTest::RecordingObserver::Kind::BeginInsert), 2);
    // C names the same device but is not the first: untouched. Laser 2 has no projector.
    EXPECT_EQ(s.c->universes()->childCount(), 0u);
    EXPECT_EQ(s.b->universes()->childCount(), 0u);

    // Five entries and three ports: the first three are updated, the last two stay.
    ProjectorSetup::universe(s.a, true, "fourth")->setPortName("keep 4");
    ProjectorSetup::universe(s.a, true, "fifth")->setPortName("keep 5");
    ProjectorLookups::updateDeviceUniverses(s.projectors, registry);
    ASSERT_EQ(s.a->universes()->childCount(), 5u);
    auto* fourth = dynamic_cast<KX::UniverseInfo*>(s.a->universes()->child(3));
    auto* fifth = dynamic_cast<KX::UniverseInfo*>(s.a->universes()->child(4));
    EXPECT_EQ(fourth->portName(), "keep 4");
    EXPECT_EQ(fifth->portName(), "keep 5");
}

// The choice runs in steps: without a registered "Virtual Laser" the answer is empty; otherwise a
// registered numbered laser no projector names is taken; failing that, a new one is made with the
// lowest number neither registered nor named by a projector.
TEST(ProjectorLookupsVirtualLasers, ANewProjectorGetsTheNextFreeNumberedVirtualLaser)
{
    struct Case
    {
        std::vector<std::string> registered; // virtual lasers, in registry order
        std::vector<std::string> bound;      // device names of the setup's projectors
        std::string expected;
        // Must be listed in sorted order, because the names are sorted before they are compared.
        std::vector<std::string> after;      // the registry's names afterwards
    };
    const Case cases[] = {
        // Without the default device the program plays on, nothing is chosen or made.
        {{}, {}, "", {}},
        {{"Stage L"}, {}, "", {"Stage L"}},
        // The default is taken by the first projector; the next one gets "Virtual Laser 2".
        {{"Virtual Laser"}, {"Virtual Laser"}, "Virtual Laser 2", {"Virtual Laser", "Virtual Laser 2"}},
        // A free numbered one is reused, the lowest free number is made.
        {{"Virtual Laser", "Virtual Laser 3"}, {"Virtual Laser"}, "Virtual Laser 3", {"Virtual Laser", "Virtual Laser 3"}},
        {{"Virtual Laser", "Virtual Laser 2"}, {"Virtual Laser", "Virtual Laser 2"}, "Virtual Laser 3",
         {"Virtual Laser", "Virtual Laser 2", "Virtual Laser 3"}},
        // A name a projector holds without its device counts as taken.
        {{"Virtual Laser"}, {"Virtual Laser", "Virtual Laser 2"}, "Virtual Laser 3",
         {"Virtual Laser", "Virtual Laser 3"}},
        // Nobody on the default: it is the free one.
        {{"Virtual Laser"}, {}, "Virtual Laser", {"Virtual Laser"}},
    };
    for (const Case& c : cases) {
        KX::DeviceRegistry registry;
        for (const std::string& name : c.registered)
            KX::ensureVirtualLaserDevice(registry, name);
        KX::Projectors setup;
        for (const std::string& name : c.bound) {
            auto* p = new Projector;
            // Binding by name alone keeps the registry as the case lists it, and allows a
            // projector to name a laser that is not registered.
            p->setDeviceName(name, nullptr);
            setup.appendChild(p);
        }
        // The call can add a device to the registry, so the names have to be collected after it.
        EXPECT_EQ(ProjectorLookups::freeVirtualLaser(setup, registry), c.expected);
        std::vector<std::string> names;
        for (KX::LaserDevice* d : registry.laserDevices())
            names.push_back(d->name());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.after) << c.expected;
    }
}

// Projectors store only names, so after loading, the numbered lasers they refer to must be
// registered again.
TEST(ProjectorLookupsVirtualLasers, ALoadedSetupBringsBackTheNumberedVirtualLasersItsProjectorsName)
{
    KX::DeviceRegistry registry;
    KX::ensureVirtualLaserDevice(registry, "Virtual Laser");
    KX::Projectors setup;
    // "Virtual Laser" is registered already and must not appear twice. "Virtual Laser 02", "Stage"
    // and the empty name are not valid numbered names and are passed over, which leaves 4 and 2 to
    // be made.
    for (const char* name : {"Virtual Laser", "Virtual Laser 4", "Virtual Laser 02", "Stage", "Virtual Laser 2", ""}) {
        auto* p = new Projector;
        p->setDeviceName(name, nullptr);
        setup.appendChild(p);
    }
    ProjectorLookups::registerNamedVirtualLasers(setup, registry);
    std::vector<std::string> names;
    for (KX::LaserDevice* d : registry.laserDevices())
        names.push_back(d->name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Virtual Laser", "Virtual Laser 2", "Virtual Laser 4"}));
}

// Zero means the text is not a numbered name. Only the exact form that virtualLaserName writes is
// accepted: number 1 is written without a digit, so "Virtual Laser 1" is refused, as are leading
// zeros, a second space, other case and a seven-digit number.
TEST(ProjectorLookupsVirtualLasers, NumberedNamesReadAndWrite)
{
    const std::pair<const char*, int> cases[] = {
        {"Virtual Laser", 1}, {"Virtual Laser 2", 2}, {"Virtual Laser 17", 17}, {"Virtual Laser 1", 0},
        {"Virtual Laser 0", 0}, {"Virtual Laser 02", 0}, {"Virtual Laser x", 0}, {"Virtual Laser ", 0},
        {"Virtual Laser  2", 0}, {"Virtual Laser2", 0}, {"virtual laser 2", 0}, {"Virtual Laser 1234567", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KX::virtualLaserNumber(c.first), c.second) << c.first;
    EXPECT_EQ(KX::virtualLaserName(1), "Virtual Laser");
    EXPECT_EQ(KX::virtualLaserName(5), "Virtual Laser 5");
}
