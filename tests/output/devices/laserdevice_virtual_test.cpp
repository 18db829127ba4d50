/*
 * Exercises the simulated laser from its queue up to its registration. The first tests drive one
 * device through open, start and write against a fake clock and read the outcome from its counters
 * and its record file. The later ones put such devices into a registry, which also takes in their
 * DMX ports, and create them from a comma-separated setting that the environment variable
 * KX_VIRTUAL_LASERS overrides.
 */
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/devices/virtualdeviceprovider.h"
#include "tests/support/faketimesource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<KX::DeviceSample> frame(size_t n)
{
    return std::vector<KX::DeviceSample>(n);
}

TEST(VirtualLaserDevice, ConsumesAtTheWrittenRateAndReportsBusyWhileFull)
{
    KXTest::FakeTimeSource time(5000000);
    KX::VirtualLaserDevice::Config config;
    // Times are in microseconds: the device reports busy while more than these 50 ms are queued.
    config.bufferTime = 50000;
    KX::VirtualLaserDevice device("V", config, &time);
    EXPECT_EQ(device.status(0), 0) << "closed";
    ASSERT_GT(device.open(), 0);
    device.start(1);
    EXPECT_GT(device.status(0), 0);
    const auto f = frame(3000);  // 100 ms at 30 000 points per second
    device.write(f.data(), f.size(), 30000, 0);
    EXPECT_LT(device.status(0), 0);
    // 100 ms are queued and 50 ms may remain, so the device is ready again after 50 ms.
    EXPECT_EQ(device.timeUntilReady(), 50000);
    time.advance(40000);
    EXPECT_LT(device.status(0), 0);  // 60 ms still queued
    EXPECT_EQ(device.timeUntilReady(), 10000);
    time.advance(20000);
    EXPECT_GT(device.status(0), 0);  // 40 ms queued
    EXPECT_EQ(device.timeUntilReady(), 0);
    device.write(f.data(), f.size(), 30000, 0);
    // The 40 ms left plus the 100 ms just written make 140 ms of queue, so 150 ms leave a gap of
    // 10 ms. The counters show it as one underrun and an idle time of 10000.
    time.advance(150000);  // the queue ran dry 10 ms ago
    device.write(f.data(), f.size(), 30000, 0);
    const auto c = device.counters();
    EXPECT_EQ(c.samples, 9000u);
    EXPECT_EQ(c.frames, 3u);
    EXPECT_EQ(c.underruns, 1u);
    EXPECT_EQ(c.lateFrames, 0u);
    EXPECT_EQ(c.idleTime, 10000);
    EXPECT_EQ(device.recordedSamples().size(), 9000u);
}

TEST(VirtualLaserDevice, WritesWhileStoppedAreRejected)
{
    KXTest::FakeTimeSource time;
    KX::VirtualLaserDevice device("V", KX::VirtualLaserDevice::Config(), &time);
    const auto f = frame(10);
    // The device was neither opened nor started, so the call counts as rejected and none of its
    // ten points as consumed.
    device.write(f.data(), f.size(), 30000, 0);
    EXPECT_EQ(device.counters().rejected, 1u);
    EXPECT_EQ(device.counters().samples, 0u);
}

TEST(VirtualLaserDevice, ConfiguredAnswers)
{
    KX::VirtualLaserDevice::Config config;
    config.label = "Stage";
    config.maxPointsPerSecond = 60000;
    config.dmxPorts = 2;
    config.firmwareResult = -3;
    config.labelResult = 5;
    // Success is a result above zero, so a configured 0 makes open() fail and the device must stay
    // closed.
    config.openResult = 0;
    KX::VirtualLaserDevice device("V", config);
    std::string label;
    device.readLabel(label);
    EXPECT_EQ(label, "Stage");
    EXPECT_EQ(device.writeLabel("Other"), 5);
    EXPECT_EQ(device.updateFirmware({1, 2, 3}, nullptr, nullptr), -3);
    EXPECT_EQ(device.open(), 0);
    EXPECT_FALSE(device.counters().open);
    EXPECT_EQ(device.info().maxPointsPerSecond, 60000u);
    EXPECT_EQ(device.info().deviceName, "V");
    EXPECT_TRUE(device.isLocal());
    ASSERT_EQ(device.dmxPorts().size(), 2u);
    // Ports are indexed from 0 but named from 1, after their device.
    EXPECT_EQ(device.dmxPorts()[1]->name(), "V DMX 2");
}

TEST(VirtualLaserDevice, OpensOnlyWhenItsRecordFileOpens)
{
    // A writable array, since mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/kx-virtual-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string good = std::string(folder) + "/samples.raw";
    const struct
    {
        const char* name;
        std::string file;
        bool opens;
    } cases[] = {
        {"no record file", "", true},
        {"a file in a folder that exists", good, true},
        {"a file in a folder that does not exist", std::string(folder) + "/missing/samples.raw", false},
        {"a folder in place of the file", folder, false},
    };
    KXTest::FakeTimeSource time;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KX::VirtualLaserDevice::Config config;
        config.recordFile = c.file;
        KX::VirtualLaserDevice device("V", config, &time);
        EXPECT_EQ(device.open() > 0, c.opens);
        EXPECT_EQ(device.counters().open, c.opens);
        // Also called when opening failed: a device without its record file must then consume
        // nothing, where an open one counts all 7 samples.
        device.start(1);
        const auto f = frame(7);
        device.write(f.data(), f.size(), 30000, 0);
        EXPECT_EQ(device.counters().samples, c.opens ? 7u : 0u);
        device.stop();
        device.close();
    }
    std::FILE* in = std::fopen(good.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::fseek(in, 0, SEEK_END);
    // The file is bare samples with no header, so 7 samples give exactly 7 times the sample size.
    EXPECT_EQ(std::ftell(in), long(7 * sizeof(KX::DeviceSample)));
    std::fclose(in);
    std::remove(good.c_str());
    // rmdir removes only an empty folder, so the record file has to go first.
    rmdir(folder);
}

TEST(DeviceRegistry, PortsOfAddedDevicesAreFoundAndListedByKind)
{
    KX::DeviceRegistry registry;
    KX::VirtualLaserDevice::Config config;
    config.dmxPorts = 2;
    // Adding the laser device alone makes its DMX ports known to the registry; they are not
    // registered separately.
    registry.addLaserDevice(new KX::VirtualLaserDevice("B", config));
    registry.addLaserDevice(new KX::VirtualLaserDevice("A"));
    EXPECT_NE(registry.findDmxDevice("B DMX 1"), nullptr);
    EXPECT_NE(registry.findDmxDevice("B DMX 2"), nullptr);
    EXPECT_EQ(registry.findLaserDevice(""), nullptr);
    ASSERT_EQ(registry.localLaserDevices().size(), 2u);
    // "A" was added second but is listed first, as the local list is ordered by name too.
    EXPECT_EQ(registry.localLaserDevices()[0]->name(), "A");
    EXPECT_EQ(registry.dmxDevicesOfKind(3).size(), 2u);
    EXPECT_TRUE(registry.dmxDevicesOfKind(1).empty());
    registry.unregisterDmxDevice(registry.findDmxDevice("B DMX 1"));
    EXPECT_EQ(registry.findDmxDevice("B DMX 1"), nullptr);
}

TEST(DeviceRegistry, RefreshTellsListenersOnce)
{
    struct Counting : KX::DeviceRegistryListener
    {
        int* calls;
        explicit Counting(int* c) : calls(c) {}
        void devicesChanged(KX::DeviceRegistry&) override { ++*calls; }
    };
    // Lives outside the registry's scope because it is read after the registry is gone, which also
    // shows that destruction sends no second notice.
    int calls = 0;
    {
        KX::DeviceRegistry registry;
        registry.addListener(new Counting(&calls));
        registry.refreshDevices();
    }
    EXPECT_EQ(calls, 1);
}

struct ProviderCase
{
    const char* setting;
    std::vector<std::string> names;
};

TEST(VirtualDeviceProvider, RegistersTheNamedDevicesOrOneDefault)
{
    const char* saved = std::getenv("KX_VIRTUAL_LASERS");
    // Copied at once, because the pointer from getenv may become invalid when the variable is
    // changed below.
    const std::string keep = saved ? saved : "";
    // The variable takes precedence over the setting, so a value left in the environment would
    // hide every row of the table.
    unsetenv("KX_VIRTUAL_LASERS");
    const ProviderCase cases[] = {
        {"", {"Virtual Laser"}},
        {" , ", {"Virtual Laser"}},
        {"Stage L=60000, Stage R", {"Stage L", "Stage R"}},
        {"X=abc", {"X"}},
        {"A, B, A=5000", {"A", "B"}},
    };
    for (const ProviderCase& c : cases) {
        KX::DeviceRegistry registry;
        // A repeated name is reported once: "A, B, A=5000" gives only A and B. A setting without
        // any name falls back to the single default device.
        EXPECT_EQ(KX::registerVirtualLaserDevices(registry, c.setting), c.names) << c.setting;
        for (const std::string& n : c.names)
            EXPECT_NE(registry.findLaserDevice(n), nullptr);
    }
    KX::DeviceRegistry registry;
    KX::registerVirtualLaserDevices(registry, "Stage L=60000, Twice=1000, Twice=2000");
    // The first entry of a repeated name wins, so the rate is 1000 and not 2000.
    EXPECT_EQ(registry.findLaserDevice("Twice")->info().maxPointsPerSecond, 1000u);
    EXPECT_EQ(registry.findLaserDevice("Stage L")->info().maxPointsPerSecond, 60000u);
    setenv("KX_VIRTUAL_LASERS", "Env", 1);
    KX::DeviceRegistry fromEnv;
    EXPECT_EQ(KX::registerVirtualLaserDevices(fromEnv, "Setting"), std::vector<std::string>{"Env"});
    // A variable that was unset is unset again, which is not the same as setting it to an empty
    // text.
    if (saved)
        setenv("KX_VIRTUAL_LASERS", keep.c_str(), 1);
    else
        unsetenv("KX_VIRTUAL_LASERS");
}

TEST(VirtualDeviceProvider, ReadsNamesAndRates)
{
    // A rate of 0 in the result means that none was given or that it was unusable; the name is
    // kept either way. Only plain digits from 1 to 10000000 count, so 10000001, "+5" and "0x10"
    // all give 0. An entry without a name is dropped, and names differing in case are separate.
    const struct
    {
        const char* text;
        std::vector<std::pair<std::string, uint32_t>> entries;
    } cases[] = {
        {"", {}},
        {",,, ,\t,", {}},
        {"Stage L=60000, Stage R", {{"Stage L", 60000}, {"Stage R", 0}}},
        {"\tA = 1 ,B=10000000,C=10000001", {{"A", 1}, {"B", 10000000}, {"C", 0}}},
        {"Neg=-5, Plus=+5, Zero=0, Blank=, Inner=1 2, Hex=0x10",
         {{"Neg", 0}, {"Plus", 0}, {"Zero", 0}, {"Blank", 0}, {"Inner", 0}, {"Hex", 0}}},
        {"Huge=99999999999999999999, Twice=1=2", {{"Huge", 0}, {"Twice", 0}}},
        {"=500, A, a", {{"A", 0}, {"a", 0}}},
        {"Same=100, Same=200", {{"Same", 100}}},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, uint32_t>> got;
        for (const KX::VirtualLaserEntry& e : KX::parseVirtualLaserSetting(c.text))
            got.emplace_back(e.name, e.maxPointsPerSecond);
        EXPECT_EQ(got, c.entries) << c.text;
    }
}

}  // namespace
