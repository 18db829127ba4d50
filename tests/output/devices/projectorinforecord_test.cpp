/*
 * Checks how a projector's identity record is stored in and read from a block body. Helpers write
 * a body into memory and read it back into a record that already holds values, so that a test sees
 * both what a read sets and what it leaves alone. Covered are the byte layout, the record versions
 * 0 to 2, truncated input, packed version numbers and the correction of rates that are too low.
 */
#include "engine/model/container/blockfile.h"
#include "engine/output/devices/projectorinforecord.h"

#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using KX::ProjectorInfoRecord;

namespace {

// Every field set here differs from its default and from the other fields, so a value that is lost
// or lands in the wrong field shows up in a comparison.
ProjectorInfoRecord someRecord()
{
    ProjectorInfoRecord r;
    r.deviceName = "Laser A";
    r.auxiliaryText = "serial 17";
    r.maxPointsPerSecond = 45000;
    r.colorChannels = 3;
    r.auxiliaryValue1 = 0xdeadbeef;
    r.hardwareVersion = 0x02010000;
    r.firmwareVersion = 0x01020003;
    r.bootloaderVersion = 0x00050001;
    r.auxiliaryValue2 = 77;
    return r;
}

// A record read from a block body that `body` writes, into `into`.
ProjectorInfoRecord readBody(const std::function<void(KX::BlockFile&)>& body, ProjectorInfoRecord into,
                             bool* failed = nullptr)
{
    auto f = KXTest::openBody(KXTest::writeBody(body));
    EXPECT_TRUE(f);
    if (f) {
        // `into` is the function's own copy, so the caller's record stays as it was and can serve
        // as the reference afterwards.
        into.read(*f);
        if (failed)
            *failed = f->failed();
    }
    return into;
}

// Writes the items by hand instead of through write(), which produces only version 2. The six
// integers are the rate, color channels, first auxiliary value, hardware version, firmware version
// and second auxiliary value.
void writeItems(KX::BlockFile& f, uint32_t version, bool withBootloader)
{
    f.writeUInt32(version);
    f.writeString("Laser B");
    f.writeString("aux");
    for (int32_t v : {30000, 8, 1, 2, 3, 4})
        f.writeInt32(v);
    if (withBootloader)
        f.writeInt32(5);
}

}  // namespace

TEST(ProjectorInfoRecord, DefaultsAreThoseOfAnUnboundProjector)
{
    const ProjectorInfoRecord r;
    EXPECT_EQ(r.deviceName, "");
    EXPECT_EQ(r.maxPointsPerSecond, 200000u);
    EXPECT_EQ(r.colorChannels, 6u);
    // The combined bits are zero only if each of the five fields is zero.
    EXPECT_EQ(r.hardwareVersion | r.firmwareVersion | r.bootloaderVersion | r.auxiliaryValue1 |
                  r.auxiliaryValue2,
              0u);
    EXPECT_TRUE(r.local);
}

TEST(ProjectorInfoRecord, WritesTheTenItemsInStoredOrder)
{
    ProjectorInfoRecord r = someRecord();
    const std::string data = KXTest::bodyBytes(KXTest::writeBody([&](KX::BlockFile& f) { r.write(f); }));
    // version, two strings (4 + 7, 4 + 9 bytes), seven int32.
    ASSERT_EQ(data.size(), 4u + 11u + 13u + 28u);
    // Reads four bytes, lowest first. The cast to uint8_t matters where char is signed: the byte
    // 0xef would otherwise extend to 0xffffffef and spoil the upper bits.
    auto word = [&](size_t at) {
        return uint32_t(uint8_t(data[at])) | uint32_t(uint8_t(data[at + 1])) << 8 |
               uint32_t(uint8_t(data[at + 2])) << 16 | uint32_t(uint8_t(data[at + 3])) << 24;
    };
    EXPECT_EQ(word(0), 2u);
    const size_t ints = 4 + 11 + 13;
    // The bootloader version comes last, after the second auxiliary value, because version 2
    // appended it to the nine items of version 1.
    const uint32_t expected[] = {45000, 3, 0xdeadbeef, 0x02010000, 0x01020003, 77, 0x00050001};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(word(ints + 4 * i), expected[i]) << "item " << i + 4;
}

TEST(ProjectorInfoRecord, ReadsBackWhatItWroteButKeepsItsOwnConnectionFlag)
{
    ProjectorInfoRecord written = someRecord();
    written.local = false;
    ProjectorInfoRecord reader;
    reader.local = true;
    const ProjectorInfoRecord back = readBody([&](KX::BlockFile& f) { written.write(f); }, reader);
    EXPECT_TRUE(back.local);
    // The flag is not taken from the file, so it is made equal here and the comparison then speaks
    // for the stored fields.
    written.local = true;
    EXPECT_EQ(back, written);
}

TEST(ProjectorInfoRecord, ReadsEachRecordVersion)
{
    ProjectorInfoRecord before = someRecord();
    // Version 0: nothing follows the version.
    bool failed = true;
    // The flag starts as true, so it is false afterwards only if the read was really made and
    // reported no failure.
    ProjectorInfoRecord r = readBody([](KX::BlockFile& f) { f.writeUInt32(0); }, before, &failed);
    EXPECT_EQ(r, before);
    EXPECT_FALSE(failed);
    // Version 1: nine items, the bootloader version stays.
    r = readBody([](KX::BlockFile& f) { writeItems(f, 1, false); }, before, &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(r.deviceName, "Laser B");
    EXPECT_EQ(r.auxiliaryText, "aux");
    EXPECT_EQ(r.maxPointsPerSecond, 30000u);
    EXPECT_EQ(r.colorChannels, 8u);
    EXPECT_EQ(r.auxiliaryValue1, 1u);
    EXPECT_EQ(r.hardwareVersion, 2u);
    EXPECT_EQ(r.firmwareVersion, 3u);
    EXPECT_EQ(r.auxiliaryValue2, 4u);
    // Version 1 does not hold this item, so the value from before the read remains.
    EXPECT_EQ(r.bootloaderVersion, before.bootloaderVersion);
    // Version 2: the bootloader version is the tenth item.
    r = readBody([](KX::BlockFile& f) { writeItems(f, 2, true); }, before, &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(r.auxiliaryValue2, 4u);
    EXPECT_EQ(r.bootloaderVersion, 5u);
}

TEST(ProjectorInfoRecord, ARecordCutShortChangesNothing)
{
    const ProjectorInfoRecord before = someRecord();
    bool failed = false;
    // The name and the first integer can still be read, but six integers are missing. Neither
    // "Cut" nor 5 may reach the record: it is changed as a whole or not at all.
    const ProjectorInfoRecord r = readBody(
        [](KX::BlockFile& f) {
            f.writeUInt32(2);
            f.writeString("Cut");
            f.writeInt32(5);
        },
        before, &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(r, before);
}

TEST(ProjectorInfoRecord, UnpacksVersionNumbers)
{
    // The top byte is the major number, the next byte the minor and the low 16 bits the patch, so
    // 0x01020003 is 1.2.3.
    EXPECT_EQ(ProjectorInfoRecord::versionMajor(0x01020003), 1u);
    EXPECT_EQ(ProjectorInfoRecord::versionMinor(0x01020003), 2u);
    EXPECT_EQ(ProjectorInfoRecord::versionPatch(0x01020003), 3u);
    EXPECT_EQ(ProjectorInfoRecord::versionMajor(0x02010000), 2u);
    EXPECT_EQ(ProjectorInfoRecord::versionMinor(0x02010000), 1u);
    EXPECT_EQ(ProjectorInfoRecord::versionPatch(0xff00ffff), 65535u);
}

TEST(ProjectorInfoRecord, ChecksTheMaximumRateAgainstWhatThePagesCanShowAndSet)
{
    struct Case
    {
        int32_t stored;
        uint32_t read;
        uint64_t corrected;
    };
    // Anything below the page minimum is raised to it and counted as one correction. The minimum
    // itself passes untouched, and so does the largest int32, since reading sets no upper limit.
    const Case cases[] = {
        // Stored as int32: never read as 4294966796.
        {-500, uint32_t(ProjectorInfoRecord::MinPagePointsPerSecond), 1},
        {0, uint32_t(ProjectorInfoRecord::MinPagePointsPerSecond), 1},
        {1, uint32_t(ProjectorInfoRecord::MinPagePointsPerSecond), 1},
        {300, uint32_t(ProjectorInfoRecord::MinPagePointsPerSecond), 1},
        {ProjectorInfoRecord::MinPagePointsPerSecond, uint32_t(ProjectorInfoRecord::MinPagePointsPerSecond), 0},
        {150000, 150000u, 0},
        {2147483647, 2147483647u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto f = KXTest::openBody(KXTest::writeBody([&](KX::BlockFile& file) {
            file.writeUInt32(2);
            file.writeString("Laser");
            file.writeString("");
            for (int32_t v : {c.stored, 3, 0, 0, 0, 0, 0})
                file.writeInt32(v);
        }));
        ASSERT_TRUE(f);
        ProjectorInfoRecord r;
        r.read(*f);
        EXPECT_FALSE(f->failed());
        EXPECT_EQ(r.maxPointsPerSecond, c.read);
        // The item after the rate still reads correctly, so a correction does not disturb the rest
        // of the record.
        EXPECT_EQ(r.colorChannels, 3u);
        EXPECT_EQ(f->correctedValues(), c.corrected);
        if (c.corrected)
            EXPECT_EQ(f->correctedFields(), std::vector<std::string>{"maximum sampling rate"});
    }
}
