// Scanner settings read from a hostile file, played through a projector thread to the virtual
// laser: what the device's record file holds stays a picture inside the device's range.

#include "engine/model/container/blockfile.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/transportclock.h"
#include "engine/output/projector/scannersettings.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/support/faketimesource.h"
#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Times are in microseconds.
constexpr int64_t second = 1000000;
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// One stored scanner block and what must become of it. Used values are given for x only; y is
// covered by the number of corrections and by the recorded picture.
struct Case
{
    const char* what;
    double amplitudeX, amplitudeY, offsetX, offsetY;
    int32_t pointsPerSecond;
    // What the page and the output then use.
    double usedAmplitudeX, usedOffsetX;
    // Counts corrected fields: 4 means both amplitudes and both offsets, while the rate of 30000
    // is accepted.
    uint64_t corrected;
};

// An amplitude is limited to 20 either way and keeps its sign, so -500 becomes -20 and mirrors the
// picture. The offset may use only the room the amplitude leaves: at 10 an offset of 9 is cut to
// 5, and at 20 even 0.5 has no room, which makes two corrections in that row.
const Case cases[] = {
    {"not a number", nan, nan, nan, nan, 30000, 20.0, 0.0, 4},
    {"huge", 1e300, 1e300, 1e300, -1e300, 30000, 20.0, 0.0, 4},
    {"negative", -500.0, -500.0, -500.0, 500.0, 30000, -20.0, 0.0, 4},
    {"infinite", inf, -inf, -inf, inf, 30000, 20.0, 0.0, 4},
    {"offset beyond the amplitude's room", 10.0, 20.0, 9.0, 0.5, 30000, 10.0, 5.0, 2},
    {"rate far beyond the page", 20.0, 20.0, 0.0, 0.0, 2000000000, 20.0, 0.0, 1},
};

// A scanner block as a hand-edited file holds it.
std::string scannerBlock(const Case& c)
{
    // Written field by field, so values outside the limits reach the file unchanged. The order
    // must be the one readData() expects, or every later field would be misread.
    return KXTest::writeContainer([&](KX::BlockFile& f) {
        f.beginBlock(KX::ScannerSettings::kTypeId, KX::ScannerSettings::kClassVersion);
        f.writeString("");
        f.writeBool(false);  // swap
        f.writeBool(false);  // invert x
        f.writeBool(false);  // invert y
        for (double v : {c.amplitudeX, c.amplitudeY, c.offsetX, c.offsetY})
            f.writeDouble(v);
        f.writeInt32(c.pointsPerSecond);
        f.writeBool(true);
        f.writeUInt32(40);
        f.writeBool(false);
        f.writeInt32(0);
        f.endBlock();
    });
}

// Gives an empty list if the file cannot be opened, which the test reports as nothing recorded. An
// incomplete sample at the end is dropped.
std::vector<KX::DeviceSample> recordOf(const std::string& path)
{
    std::vector<KX::DeviceSample> samples;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return samples;
    KX::DeviceSample sample;
    while (std::fread(&sample, sizeof sample, 1, file) == 1)
        samples.push_back(sample);
    std::fclose(file);
    return samples;
}

// A sample is lit if at least one channel is above zero; dark ones are left out of the picture's
// bounds.
bool lit(const KX::DeviceSample& s)
{
    return std::any_of(std::begin(s.channel), std::end(s.channel), [](uint16_t level) { return level != 0; });
}

class HostileScanner : public ::testing::TestWithParam<Case>
{
  protected:
    void SetUp() override
    {
        // The process id and the hash of the case name keep parallel runs and the cases of one run
        // from sharing a file.
        recordPath = (std::filesystem::temp_directory_path() /
                      ("kx-hostilescanner-" + std::to_string(::getpid()) + "-" +
                       std::to_string(std::hash<std::string>()(GetParam().what)) + ".samples"))
                         .string();
        // A record left by an earlier run must not pass for this one's output.
        std::remove(recordPath.c_str());
        KX::VirtualLaserDevice::Config config;
        config.recordSamples = false;
        config.recordFile = recordPath;
        registry.addLaserDevice(new KX::VirtualLaserDevice("Virtual 1", config, &time));
        scene = KXPlaybackTest::buildScene(1, 24, &registry);
    }
    void TearDown() override
    {
        time.release();
        std::remove(recordPath.c_str());
    }

    // Members are destroyed in reverse order, so the clock outlives the registry and the device in
    // it, which was given the clock's address.
    KXTest::FakeTimeSource time{1000 * second};
    KX::DeviceRegistry registry;
    KXPlaybackTest::Scene scene;
    std::string recordPath;
};

TEST_P(HostileScanner, ReachesTheDeviceOnlyAsAPictureInsideItsRange)
{
    const Case& c = GetParam();
    KX::ScannerSettings* scanner = scene.projectors[0]->scannerSettings();
    ASSERT_NE(scanner, nullptr);
    const std::string bytes = scannerBlock(c);
    auto file = KXTest::openContainer(bytes);
    ASSERT_NE(file, nullptr);
    // Steps to the scanner block first, since readData() reads from the block the file stands in.
    ASSERT_EQ(file->nextBlock(), KX::ScannerSettings::kTypeId);
    scanner->readData(*file);
    EXPECT_EQ(file->correctedValues(), c.corrected);
    EXPECT_EQ(scanner->amplitudeX(), c.usedAmplitudeX);
    EXPECT_EQ(scanner->offsetX(), c.usedOffsetX);
    EXPECT_GE(scanner->pointsPerSecond(), KX::ScannerSettings::MinPagePointsPerSecond);
    EXPECT_LE(scanner->pointsPerSecond(), KX::ScannerSettings::MaxPagePointsPerSecond);

    {
        KX::ProjectorManager manager(&time, &registry);
        manager.setProjectors(scene.setup.get());
        KX::TransportClock clock(&time);
        KX::FramePlayer player;
        player.setProjectorManager(&manager);
        player.setAct(scene.act);
        // Added before the start, so that the player hears of it.
        clock.addListener(&player);
        clock.start();
        ASSERT_TRUE(time.runFor(second / 2)) << "the projector thread did not come to sleep";
        // The projector thread sleeps on the fake clock, so time has to keep moving while the stop
        // is carried out.
        time.whileMoving([&] { clock.stopAndNotify(); });
        // The player is declared after the clock and dies first, so the clock must let go of it
        // here.
        clock.removeListener(&player);
    }

    // The scene's polygons lie well inside the field; the used settings at most mirror or halve
    // them, so every lit sample is a finite point of the picture, never at an edge nor all on
    // one line.
    const std::vector<KX::DeviceSample> samples = recordOf(recordPath);
    ASSERT_FALSE(samples.empty()) << "the device recorded nothing";
    // Each bound starts at the opposite extreme, so the first lit sample replaces all four.
    int16_t minX = INT16_MAX, maxX = INT16_MIN, minY = INT16_MAX, maxY = INT16_MIN;
    size_t litCount = 0;
    for (const KX::DeviceSample& s : samples) {
        if (!lit(s))
            continue;
        ++litCount;
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    // Without a lit sample the bounds would keep their starting values and pass the four edge
    // checks below, so this has to stop the test first.
    ASSERT_GT(litCount, 0u);
    // Coordinates pinned to the ends of the int16 range, -32768 or 32767, would lie outside these
    // limits and fail.
    EXPECT_GT(minX, -32000);
    EXPECT_LT(maxX, 32000);
    EXPECT_GT(minY, -32000);
    EXPECT_LT(maxY, 32000);
    // The difference is computed as int, so a span wider than int16 holds cannot overflow. Even a
    // picture at half amplitude has to be wider than 10000.
    EXPECT_GT(maxX - minX, 10000) << "the picture collapsed onto a line";
    EXPECT_GT(maxY - minY, 10000) << "the picture collapsed onto a line";
}

// Each row runs as a test of its own, with a new scene, device and record file.
INSTANTIATE_TEST_SUITE_P(StoredValues, HostileScanner, ::testing::ValuesIn(cases));

}  // namespace
