/*
 * Checks a Projector from the outside: the children it starts with, how it is written, read and
 * copied, and how binding it to a device name fills in its data. The plain tests pass a null
 * registry or read hand-written blocks, so no device is involved. The ProjectorDevices tests swap
 * in a process-wide registry with one fake laser, and setDeviceName then carries that laser's
 * record into the projector, its colour settings and its universes. childLine turns a child list
 * into one string, so a single comparison covers names, order and fixed flags.
 */
#include "engine/model/container/blockfile.h"
#include "engine/model/previewprojectors.h"
#include "engine/model/regionfolder.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "engine/model/universeinfo.h"
#include "engine/model/universes.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"
#include "engine/output/projector/scannersettings.h"

#include "tests/support/fakelaserdevice.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using KX::Projector;
using KX::ProjectorInfoRecord;
using KXTest::FakeLaserDevice;

namespace {

// The comma expression runs the registration while this file's globals are initialised, before the
// first test body. The factory therefore already holds the real classes when a test creates or
// reads items.
const bool registered = (KX::registerProjectorTypes(), true);

// Joins the children's names in order with commas and puts a star after each fixed child. A plain
// "Attenuation" in an expected line thus also states that this child is not fixed, and an item
// without children gives an empty string.
std::string childLine(const KX::ShowFileItem& item)
{
    std::string s;
    for (unsigned i = 0; i < item.childCount(); ++i) {
        const KX::ShowFileItem* c = item.child(i);
        s += (i ? "," : "") + c->name() + (c->isFixed() ? "*" : "");
    }
    return s;
}

const char* const standardLine = "Previews*,Mappings*,Attenuation,Scanner Settings,Color Settings,Universes*";

// A projector block written by hand: name, no record, body, then the given children.
std::string projectorBlock(int version, const std::function<void(KX::BlockFile&)>& body,
                           const std::vector<const KX::ShowFileItem*>& children)
{
    // The order of the writes is the format: name, a false that says no record follows, the
    // version's own fields, then the children. A body that writes a field too many or too few
    // shifts everything read after it.
    return KXTest::writeContainer([&](KX::BlockFile& f) {
        f.beginBlock(Projector::kTypeId, version);
        f.writeString("Stage Left");
        f.writeBool(false);
        body(f);
        for (const KX::ShowFileItem* c : children)
            c->write(f);
        f.endBlock();
    });
}

// Gives null when the item read is not a Projector, so callers assert the result before using it.
std::unique_ptr<Projector> readProjector(const std::string& bytes)
{
    auto item = KXTest::readFromBuffer(bytes);
    return std::unique_ptr<Projector>(dynamic_cast<Projector*>(item.release()));
}

// A registry with one device of two DMX ports, set as the process's registry for the test.
class ProjectorDevices : public testing::Test
{
protected:
    // Puts the fixture's registry in place, after keeping the old pointer so that TearDown can put
    // it back. The record's values differ from a projector's defaults (30000 against 200000
    // points, 3 colour channels against 6, local false against true), so a test can tell copied
    // data from defaults.
    void SetUp() override
    {
        m_previous = KX::DeviceRegistry::instance();
        KX::DeviceRegistry::setInstance(&registry);
        ProjectorInfoRecord info;
        info.auxiliaryText = "aux";
        info.maxPointsPerSecond = 30000;
        info.colorChannels = 3;
        info.firmwareVersion = 0x01020003;
        info.local = false;
        device = new FakeLaserDevice("Net Laser", info);
        // The second argument gives the direction: the tests expect 1 to become an output and 2 an
        // input. The first string ends up as the universe's port name, the last as the name of a
        // newly made universe.
        device->addPort("Net Laser DMX 1", 1, 512, "DMX Out");
        device->addPort("Net Laser DMX 2", 2, 256, "DMX In");
        registry.addLaserDevice(device);
    }
    // Needed even when a test has set the instance to null itself: the registry is a member of the
    // fixture and is gone after the test, so the process must not keep pointing to it.
    void TearDown() override { KX::DeviceRegistry::setInstance(m_previous); }

    KX::DeviceRegistry registry;
    FakeLaserDevice* device = nullptr;

private:
    KX::DeviceRegistry* m_previous = nullptr;
};

}  // namespace

// Previews, Mappings and Universes are also checked by index (0, 1 and 5), so both the accessors
// and the order are pinned. The six colour children agree with the six channels of a default
// device record.
TEST(Projector, StartsWithItsStandardChildren)
{
    Projector p;
    EXPECT_EQ(childLine(p), standardLine);
    EXPECT_TRUE(p.outputEnabled());
    EXPECT_EQ(p.description(), "");
    EXPECT_EQ(p.deviceInfo(), ProjectorInfoRecord());
    ASSERT_NE(p.colorSettings(), nullptr);
    EXPECT_EQ(p.colorSettings()->childCount(), 6u);
    EXPECT_NE(p.scannerSettings(), nullptr);
    EXPECT_NE(p.attenuation(), nullptr);
    EXPECT_EQ(p.mappings(), p.child(1));
    EXPECT_EQ(p.previews(), p.child(0));
    EXPECT_EQ(p.universes(), p.child(5));
    for (uint32_t id : {0xB479D3u, 0xB479B0u, 0xB479C9u, 0xB479AFu, 0xB4798Fu, 0xB479BAu})
        EXPECT_TRUE(p.acceptsChild(static_cast<int>(id))) << std::hex << id;
    EXPECT_FALSE(p.acceptsChild(KX::TypeId::Frame));
}

// Each created item must agree with its registration on type id, version and the propagates flag.
// If one side is changed alone, for instance when a class gets a new version, this test fails.
TEST(Projector, TheFactoryMakesTheRealClasses)
{
    for (uint32_t id : {0xB479D1u, 0xB4798Fu, 0xB479AEu, 0xB479AFu, 0xB479C9u, 0xB479CAu}) {
        EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(id)) << std::hex << id;
        std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(id));
        ASSERT_TRUE(item);
        EXPECT_EQ(static_cast<uint32_t>(item->typeId()), id);
        EXPECT_EQ(item->version(), KX::TypeFactory::typeInfo(id)->version) << std::hex << id;
        EXPECT_EQ(item->propagates(), KX::TypeFactory::typeInfo(id)->propagates) << std::hex << id;
    }
    KX::registerProjectorTypes();  // again: harmless
    EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(Projector::kTypeId));
}

TEST(Projector, WritesAndReadsItsFieldsAndChildren)
{
    Projector p;
    p.setName("Stage Left");
    p.setOutputEnabled(false);
    p.setDescription("<b>left</b> of the stage");
    // With a null registry no device can be found, so only the name is stored beside default
    // information.
    p.setDeviceName("Nothing Here", nullptr);
    p.colorSettings()->setGamma(1.8);
    p.scannerSettings()->setAmplitudeX(15.0);
    auto back = readProjector(KXTest::writeToBuffer(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "Stage Left");
    EXPECT_FALSE(back->outputEnabled());
    EXPECT_EQ(back->description(), "<b>left</b> of the stage");
    EXPECT_EQ(back->deviceInfo(), p.deviceInfo());
    EXPECT_EQ(childLine(*back), standardLine);
    // The comparison is exact on purpose of the value: 1.8 has no exact binary form, so passing it
    // through a float would change it, while 15.0 would survive that.
    EXPECT_EQ(back->colorSettings()->gamma(), 1.8);
    EXPECT_EQ(back->scannerSettings()->amplitudeX(), 15.0);
}

// The blocks hold four of the six standard children, and the reader has to make the other two at
// their usual indexes instead of appending them: Attenuation at 2 and Color Settings at 4.
TEST(Projector, MissingChildrenComeBackAtTheirPlaces)
{
    KX::PreviewProjectors previews;
    previews.setName("Previews");
    KX::RegionFolder mappings;
    mappings.setName("Mappings");
    KX::ScannerSettings scanners;
    scanners.setName("Scanner Settings");
    scanners.setAmplitudeY(5.0);
    KX::Lighting::Universes universes;
    universes.setName("Universes");
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        auto p = readProjector(projectorBlock(version,
                                              [&](KX::BlockFile& f) {
                                                  f.writeBool(false);
                                                  // Version 1 ends after the output flag. From version
                                                  // 2 a description and a device record follow, so a
                                                  // version 1 block must leave these at their
                                                  // defaults: empty texts and 6 channels instead of
                                                  // the stored 4.
                                                  if (version >= 2) {
                                                      f.writeString("described");
                                                      ProjectorInfoRecord info;
                                                      info.deviceName = "Stored Laser";
                                                      info.colorChannels = 4;
                                                      info.write(f);
                                                  }
                                              },
                                              {&previews, &mappings, &scanners, &universes}));
        ASSERT_TRUE(p);
        EXPECT_EQ(childLine(*p), standardLine);
        EXPECT_EQ(p->child(2)->typeId(), KX::Attenuation::kTypeId);
        EXPECT_EQ(p->child(4)->typeId(), KX::ColorSettings::kTypeId);
        // The 5.0 comes from the stored child, which shows that filling the gaps around it did not
        // replace it.
        EXPECT_EQ(p->scannerSettings()->amplitudeY(), 5.0);
        EXPECT_FALSE(p->outputEnabled());
        EXPECT_EQ(p->description(), version >= 2 ? "described" : "");
        EXPECT_EQ(p->deviceName(), version >= 2 ? "Stored Laser" : "");
        EXPECT_EQ(p->deviceInfo().colorChannels, version >= 2 ? 4u : 6u);
        EXPECT_TRUE(p->deviceInfo().local);
    }
}

// A projector's own name must not count as already taken by a sibling, or giving "Projector 1"
// again would change it. The observer is attached after the set-up, so earlier naming and
// appending do not enter the count.
TEST(Projector, RenamingToTheCurrentNameKeepsIt)
{
    KXTest::RecordingObserver observer;
    std::unique_ptr<KX::ShowFileItem> folder(KX::ShowFileItem::create(KX::TypeId::Projectors));
    ASSERT_TRUE(folder);
    auto* a = new Projector;
    a->setName("Projector 1");
    folder->appendChild(a);
    folder->appendChild(new Projector);
    observer.attach(folder.get());
    a->setName("Projector 1");
    EXPECT_EQ(a->name(), "Projector 1");
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Renamed), 0);
    a->setName("Projector 2");
    EXPECT_EQ(a->name(), "Projector 2");
}

// The copy has to be deep: a value two levels down (the colour delay of the first laser) comes
// along, yet the colour settings are a different object from the original's.
TEST(Projector, ACopyCarriesFieldsAndChildren)
{
    Projector p;
    p.setDescription("text");
    p.setDeviceName("Somewhere", nullptr);
    p.colorSettings()->laser(0)->setColorDelay(42.0);
    std::unique_ptr<KX::ShowFileItem> item(p.clone());
    auto* copy = dynamic_cast<Projector*>(item.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->description(), "text");
    EXPECT_EQ(copy->deviceInfo(), p.deviceInfo());
    EXPECT_EQ(childLine(*copy), standardLine);
    EXPECT_EQ(copy->colorSettings()->laser(0)->colorDelay(), 42.0);
    EXPECT_NE(copy->colorSettings(), p.colorSettings());
}

TEST_F(ProjectorDevices, SettingTheCurrentNameChangesNothing)
{
    KXTest::RecordingObserver observer;
    Projector p;
    p.setDeviceName("Net Laser");
    observer.attach(&p);
    // Taken after the first binding, which may query the device. The second call with the same
    // name must stop before it asks the device again or notifies anybody.
    const int infoCalls = device->infoCalls;
    p.setDeviceName("Net Laser");
    EXPECT_TRUE(observer.log().empty());
    EXPECT_EQ(device->infoCalls, infoCalls);
}

TEST_F(ProjectorDevices, ARegisteredDeviceGivesItsInformationPortsAndChannels)
{
    Projector p;
    p.setDeviceName("Net Laser");
    EXPECT_EQ(p.deviceName(), "Net Laser");
    EXPECT_EQ(p.deviceInfo().auxiliaryText, "aux");
    EXPECT_EQ(p.deviceInfo().maxPointsPerSecond, 30000u);
    EXPECT_EQ(p.deviceInfo().firmwareVersion, 0x01020003u);
    EXPECT_FALSE(p.deviceInfo().local);
    // The number of colour children follows the device's channels, so the six a new projector has
    // shrink to three.
    EXPECT_EQ(p.colorSettings()->childCount(), 3u);
    EXPECT_EQ(childLine(*p.universes()), "DMX Out,DMX In");
    auto* out = dynamic_cast<KX::UniverseInfo*>(p.universes()->child(0));
    auto* in = dynamic_cast<KX::UniverseInfo*>(p.universes()->child(1));
    ASSERT_TRUE(out && in);
    EXPECT_EQ(out->portName(), "Net Laser DMX 1");
    EXPECT_EQ(out->channelCount(), 512);
    EXPECT_FALSE(out->isInput());
    EXPECT_TRUE(in->isInput());
    EXPECT_EQ(in->channelCount(), 256);
    // The rate now follows the device's limit.
    p.scannerSettings()->setPointsPerSecond(60000);
    EXPECT_EQ(p.scannerSettings()->pointsPerSecond(), 30000);
}

// Existing universes are matched to ports by name. The first entry carries the name of port 2 and
// takes over its data, while the second matches no port and is neither changed nor removed.
TEST_F(ProjectorDevices, UniverseEntriesNamedLikeAPortAreUpdatedOthersStay)
{
    Projector p;
    auto* kept = new KX::UniverseInfo;
    kept->setName("Net Laser DMX 2");
    kept->setChannelCount(1);
    p.universes()->appendChild(kept);
    auto* vanished = new KX::UniverseInfo;
    vanished->setName("Old Port");
    vanished->setPortName("Old Port");
    p.universes()->appendChild(vanished);
    p.setDeviceName("Net Laser");
    // Port 2 found its entry, so no "DMX In" is added and the entry keeps its own name. Port 1
    // found none and is appended last under its label, "DMX Out".
    EXPECT_EQ(childLine(*p.universes()), "Net Laser DMX 2,Old Port,DMX Out");
    EXPECT_EQ(kept->channelCount(), 256);
    EXPECT_TRUE(kept->isInput());
    EXPECT_EQ(kept->portName(), "Net Laser DMX 2");
    EXPECT_EQ(vanished->portName(), "Old Port");
}

TEST_F(ProjectorDevices, AnUnknownNameIsKeptWithDefaultInformation)
{
    KXTest::RecordingObserver observer;
    Projector p;
    p.setDeviceName("Net Laser");
    // Establishes the narrowed state first; without it the later count of six could simply be the
    // initial one.
    ASSERT_EQ(p.colorSettings()->childCount(), 3u);
    observer.attach(&p);
    p.setDeviceName("Unplugged");
    EXPECT_EQ(p.deviceName(), "Unplugged");
    EXPECT_EQ(p.deviceInfo().maxPointsPerSecond, 200000u);
    EXPECT_EQ(p.deviceInfo().colorChannels, 6u);
    EXPECT_EQ(p.deviceInfo().auxiliaryText, "");
    EXPECT_TRUE(p.deviceInfo().local);
    EXPECT_EQ(p.colorSettings()->childCount(), 6u);
    EXPECT_EQ(p.universes()->childCount(), 2u);  // left alone
    EXPECT_GE(observer.count(KXTest::RecordingObserver::Kind::Changed), 1);
    // Without a process registry nothing is found either.
    KX::DeviceRegistry::setInstance(nullptr);
    p.setDeviceName("Net Laser");
    EXPECT_EQ(p.deviceInfo().colorChannels, 6u);
}
