/*
 * Exercises the projection bus folder, single busses and regions through construction, reading and
 * reset. Two tests write a block by hand into a memory container, read it back and cast the item
 * to the class they expect. Writing by hand lets them store an older layout and values outside the
 * permitted range, which shows what reading defaults or limits. The others look at freshly made
 * objects, change reports and copies.
 */
#include "engine/model/container/blockfile.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/typeids.h"

#include "tests/support/recordingobserver.h"
#include "tests/support/showfiletestutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace T = KX::TypeId;

TEST(ProjectionBusses, StandardListHasTwentyThreeBusses)
{
    std::unique_ptr<KX::ProjectionBusses> busses(KX::ProjectionBusses::makeStandardBusses());
    const char* const expected[] = {
        "Main",    "Sat. 1L+R", "Sat. 1L",       "Sat. 1R",       "Sat. 2L+R",     "Sat. 2L",       "Sat. 2R",
        "Sat. 3L+R", "Sat. 3L",   "Sat. 3R",       "Sat. 4L+R",     "Sat. 4L",       "Sat. 4R",       "All Sats",
        "All",     "Array 1",   "Array 2",       "Array 3",       "Array 4",       "Gfx. Screen 1", "Gfx. Screen 2",
        "Gfx. Screen 3", "Gfx. Screen 4"};
    ASSERT_EQ(busses->childCount(), 23u);
    for (unsigned i = 0; i < 23; ++i) {
        auto* bus = dynamic_cast<KX::ProjectionBus*>(busses->child(i));
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->name(), expected[i]);
        EXPECT_EQ(bus->busValue(), 1);
    }
    // A new folder, as a new composition gets it, holds "Main" only.
    KX::ProjectionBusses fresh;
    // The short default matters to callers that append busses: the first appended one lands at
    // index 1, behind "Main".
    ASSERT_EQ(fresh.childCount(), 1u);
    EXPECT_EQ(fresh.child(0)->name(), "Main");
}

TEST(ProjectionBus, VersionOneBlocksKeepTheDefaultValue)
{
    struct
    {
        int version;
        bool withValue;
        int32_t expected;
    } cases[] = {{1, false, 1}, {2, true, 7}, {3, true, -4}};
    // The version 1 block ends after the record flag, so the bus must keep its default of 1.
    // Versions 2 and 3 carry the value in the same place, and 3 is read although the item itself
    // reports version 2 afterwards.
    for (const auto& c : cases) {
        KXTest::TestKeyProvider provider;
        KX::BlockFile w;
        w.createBuffer("", &provider);
        w.beginBlock(T::ProjectionBus, c.version);
        w.writeString("Bus");
        w.writeBool(false);
        if (c.withValue)
            w.writeInt32(c.expected);
        w.endBlock();
        std::string bytes;
        w.closeBuffer(bytes);
        auto item = KXTest::readFromBuffer(bytes);
        auto* bus = dynamic_cast<KX::ProjectionBus*>(item.get());
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->busValue(), c.expected) << c.version;
        EXPECT_EQ(bus->version(), 2);
    }
}

namespace {

// Returns container bytes for a region whose two intensities go straight into the block, past the
// setters. The order is fixed by the stored layout: name, record flag, two group indexes, path,
// accent, geometry. The geometry writes itself, so its layout is not repeated here.
std::string regionBlock(double path, double accent)
{
    KX::ProjectionRegion region;
    region.setName("Main");
    region.setGroupIndex(2, -3);
    KX::RegionGeometry g;
    g.sizeX = 0.5;
    g.rotation = 1.25;
    g.invertY = true;
    region.setGeometry(g);
    // Intensities as a file may hold them, beyond what the setters allow.
    KXTest::TestKeyProvider provider;
    KX::BlockFile w;
    w.createBuffer("", &provider);
    w.beginBlock(T::ProjectionRegion, 1);
    w.writeString("Main");
    w.writeBool(false);
    w.writeInt32(region.groupIndexX());
    w.writeInt32(region.groupIndexY());
    w.writeDouble(path);
    w.writeDouble(accent);
    region.geometry().write(w);
    w.endBlock();
    std::string bytes;
    w.closeBuffer(bytes);
    return bytes;
}

}  // namespace

TEST(ProjectionRegion, ReadingLimitsIntensitiesToTheUnitRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Values above the range become 1.0 and those below it 0.0, infinities included: 1.5 gives 1.0
    // and -0.2 gives 0.0. NaN compares false with every bound, so it needs a result of its own;
    // for the path intensity that is 1.0, the same value a reset gives.
    struct
    {
        double path, accent, expectedPath, expectedAccent;
    } cases[] = {{1.5, -0.2, 1.0, 0.0}, {0.25, 0.75, 0.25, 0.75}, {inf, -inf, 1.0, 0.0}, {nan, 0.0, 1.0, 0.0},
                 {0.0, 1.0, 0.0, 1.0}};
    for (const auto& c : cases) {
        auto item = KXTest::readFromBuffer(regionBlock(c.path, c.accent));
        auto* region = dynamic_cast<KX::ProjectionRegion*>(item.get());
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->pathIntensity(), c.expectedPath) << c.path;
        EXPECT_EQ(region->accentIntensity(), c.expectedAccent) << c.accent;
        EXPECT_EQ(region->groupIndexX(), 2);
        // The geometry page offers group indexes 1..100 (0..99 stored): -3 reads as the first.
        EXPECT_EQ(region->groupIndexY(), 0);
        EXPECT_EQ(region->geometry().sizeX, 0.5);
        EXPECT_EQ(region->geometry().rotation, 1.25);
        EXPECT_TRUE(region->geometry().invertY);
        // Only invertY was set in the block, so a false swapXY shows that the flags are not mixed
        // up while reading.
        EXPECT_FALSE(region->geometry().swapXY);
    }
}

TEST(ProjectionRegion, ResetReportsOneChange)
{
    KXTest::RecordingObserver observer;
    KX::ProjectionRegion region;
    region.setGroupIndex(4, 5);
    region.setPathIntensity(0.5);
    region.setAccentIntensity(0.25);
    KX::RegionGeometry g;
    g.offsetX = 100.0;
    g.swapXY = true;
    region.setGeometry(g);
    // The observer is attached after the setters, so its log holds the reports of the reset alone.
    // Five settings go back to their defaults, yet listeners hear of one change. The region has no
    // name and is therefore logged as #0.
    observer.attach(&region);
    region.reset();
    EXPECT_EQ(observer.text(), "changed(#0)");
    EXPECT_EQ(region.groupIndexX(), 0);
    EXPECT_EQ(region.groupIndexY(), 0);
    EXPECT_EQ(region.pathIntensity(), 1.0);
    EXPECT_EQ(region.accentIntensity(), 1.0);
    EXPECT_EQ(region.geometry(), KX::RegionGeometry());

    // A copy carries every field; the geometry body is the stored layout (103 bytes).
    region.setGeometry(g);
    std::unique_ptr<KX::ShowFileItem> copy(region.clone());
    EXPECT_EQ(dynamic_cast<KX::ProjectionRegion*>(copy.get())->geometry(), g);
    // The class data comes to 127 bytes: two 32-bit group indexes, two doubles for the intensities
    // and the geometry. Name and record flag are not part of it.
    EXPECT_EQ(KXTest::classData(region).size(), 4u + 4u + 8u + 8u + 103u);
}
