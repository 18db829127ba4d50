/*
 * Checks how a registry keeps laser devices by name: exact lookup, listing order, replacement by a
 * device of the same name, and the process-wide instance. The tests hand it heap-allocated fakes
 * and never delete them, because the registry owns what it is given.
 */
#include "engine/output/devices/deviceregistry.h"

#include "tests/support/fakelaserdevice.h"

#include <gtest/gtest.h>

using KX::DeviceRegistry;
using KXTest::FakeLaserDevice;

TEST(DeviceRegistry, FindsDevicesByTheirExactName)
{
    DeviceRegistry registry;
    EXPECT_TRUE(registry.laserDevices().empty());
    auto* a = new FakeLaserDevice("A");
    registry.addLaserDevice(a);
    EXPECT_EQ(registry.findLaserDevice("A"), a);
    EXPECT_EQ(registry.findLaserDevice("a"), nullptr);
    EXPECT_EQ(registry.findLaserDevice(""), nullptr);
    EXPECT_EQ(registry.findLaserDevice("B"), nullptr);
}

TEST(DeviceRegistry, ListsDevicesInByteOrderOfTheirNames)
{
    DeviceRegistry registry;
    // The name beginning with byte 0xc3 sorts after "a" only when bytes compare as unsigned; as
    // signed chars it would come before "A".
    for (const char* name : {"b", "B", "A", "\xc3\xa9", "a"})
        registry.addLaserDevice(new FakeLaserDevice(name));
    std::string names;
    for (KX::LaserDevice* d : registry.laserDevices())
        names += d->name() + ",";
    EXPECT_EQ(names, "A,B,a,b,\xc3\xa9,");
}

TEST(DeviceRegistry, AReplacedDeviceIsNoLongerFoundButStaysValid)
{
    DeviceRegistry registry;
    auto* first = new FakeLaserDevice("Laser");
    registry.addLaserDevice(first);
    auto* second = new FakeLaserDevice("Laser");
    registry.addLaserDevice(second);
    EXPECT_EQ(registry.findLaserDevice("Laser"), second);
    ASSERT_EQ(registry.laserDevices().size(), 1u);
    // A pointer handed out before the replacement may still be in use on a projector thread.
    EXPECT_EQ(first->info().deviceName, "Laser");
    // Entering either one again owns it once (the sanitizer build sees double deletes).
    registry.addLaserDevice(second);
    registry.addLaserDevice(first);
    EXPECT_EQ(registry.findLaserDevice("Laser"), first);
    // Null has no expectation of its own; the test only has to survive the call.
    registry.addLaserDevice(nullptr);
}

TEST(DeviceRegistry, TheProcessRegistryIsWhatWasSet)
{
    DeviceRegistry* before = DeviceRegistry::instance();
    DeviceRegistry registry;
    DeviceRegistry::setInstance(&registry);
    EXPECT_EQ(DeviceRegistry::instance(), &registry);
    // Put back before the local registry dies, or the process would keep a dangling pointer.
    DeviceRegistry::setInstance(before);
    EXPECT_EQ(DeviceRegistry::instance(), before);
}
