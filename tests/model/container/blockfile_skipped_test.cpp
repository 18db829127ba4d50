// What a reader passes over unread counts as skipped, so that a load can say a save would lose
// it: payload beyond the declared sub-block count and immediate data left at a block's end.

#include "engine/model/container/blockfile.h"

#include "tests/model/container/support/blockfiletesthelpers.h"
#include "tests/support/capturedlog.h"

#include <gtest/gtest.h>

#include <functional>

using KXTest::FixedKeyProvider;

namespace {

// A parent with immediate data and two children with a leaf each.
std::string sample(FixedKeyProvider& provider)
{
    KX::BlockFile f;
    f.createBuffer("", &provider);
    f.beginBlock(0x100, 1);
    f.writeUInt32(7);
    for (int i = 0; i < 2; ++i) {
        f.beginBlock(0x200 + i, 1);
        f.writeUInt32(11);
        f.beginBlock(0x300, 0);
        f.writeUInt32(13);
        f.endBlock();
        f.endBlock();
    }
    f.endBlock();
    std::string bytes;
    f.closeBuffer(bytes);
    return bytes;
}

// Reads every block the counts declare as the object reader does: as many uint32 of a block's
// own as `wordsRead` says (each block holds one), then its sub-blocks until nextBlock answers -1.
void readAll(KX::BlockFile& file, const std::function<int(int id)>& wordsRead)
{
    for (int id = file.nextBlock(); id >= 0; id = file.nextBlock()) {
        for (int i = wordsRead(id); i > 0; --i)
            file.readUInt32();
        readAll(file, wordsRead);
        file.leaveBlock();
    }
}

// The offset of the block header of the n-th block in depth-first order (0 the parent).
constexpr size_t kParent = 132;
constexpr size_t kFirstChild = kParent + 20 + 4;
constexpr size_t kFirstLeaf = kFirstChild + 20 + 4;

} // namespace

TEST(BlockFileSkipped, DataPassedOverUnreadCountsOncePerBlock)
{
    struct Case
    {
        const char* name;
        // Changes one plain field: offset in the container and the value XORed into it.
        size_t offset;
        uint32_t flip;
        std::function<int(int)> wordsRead;
        uint64_t skipped;
    };
    const auto all = [](int) { return 1; };
    const Case cases[] = {
        {"intact, read whole", 0, 0, all, 0},
        {"parent's count lowered from 2 to 1: the second child is passed over", kParent + 8, 2 ^ 1, all, 1},
        {"first child's count lowered from 1 to 0: its leaf is passed over", kFirstChild + 8, 1, all, 1},
        {"leaves' immediate data left unread", 0, 0, [](int id) { return id != 0x300 ? 1 : 0; }, 2},
        {"a child's immediate data left before its sub-block", 0, 0, [](int id) { return id != 0x201 ? 1 : 0; }, 1},
        // A block read as another type takes what follows its own data for its fields.
        {"children read past their immediate data", 0, 0, [](int id) { return id == 0x300 ? 1 : id == 0x100 ? 1 : 2; }, 2},
        {"a child read into its sub-block", 0, 0, [](int id) { return id == 0x201 ? 3 : 1; }, 1},
        {"a leaf unknown to its reader and counted by it", kFirstLeaf, 0, all, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedKeyProvider provider;
        std::string bytes = sample(provider);
        // The payload is a XOR keystream: flipping a stored bit flips the plain one.
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + i] = static_cast<char>(bytes[c.offset + i] ^ ((c.flip >> (8 * i)) & 0xFF));
        KX::BlockFile file;
        ASSERT_EQ(file.openBuffer(bytes, "", &provider), 0);
        if (c.offset == kFirstLeaf) {
            ASSERT_EQ(file.nextBlock(), 0x100);
            file.readUInt32();
            ASSERT_EQ(file.nextBlock(), 0x200);
            file.readUInt32();
            ASSERT_EQ(file.nextBlock(), 0x300);
            file.countSkippedBlock();
            file.leaveBlock();
            readAll(file, all);
            file.leaveBlock();
            readAll(file, all);
            file.leaveBlock();
        } else {
            readAll(file, c.wordsRead);
        }
        EXPECT_FALSE(file.failed());
        EXPECT_EQ(file.skippedBlocks(), c.skipped);
    }
}

TEST(BlockFileSkipped, ReadingPastTheImmediateDataCountsOnceAndIsLogged)
{
    // Left straight away, or after the reader asked for sub-blocks it does not have.
    for (const bool asksForSubBlocks : {false, true}) {
        SCOPED_TRACE(asksForSubBlocks);
        FixedKeyProvider provider;
        const std::string bytes = sample(provider);
        KX::BlockFile file;
        ASSERT_EQ(file.openBuffer(bytes, "", &provider), 0);
        KXTest::CapturedLog log;
        testing::internal::CaptureStdout();
        ASSERT_EQ(file.nextBlock(), 0x100);
        file.readUInt32();
        ASSERT_EQ(file.nextBlock(), 0x200);
        file.readUInt32();
        ASSERT_EQ(file.nextBlock(), 0x300);
        file.readUInt32();
        file.readUInt32();  // the next child's header
        if (asksForSubBlocks)
            EXPECT_EQ(file.nextBlock(), -1);
        file.leaveBlock();
        EXPECT_EQ(file.skippedBlocks(), 1u);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        const std::string told = log.take();
        EXPECT_NE(told.find("read too much data!\n"), std::string::npos) << told;
        // The rest, read as written, adds nothing.
        readAll(file, [](int) { return 1; });
        file.leaveBlock();
        readAll(file, [](int) { return 1; });
        file.leaveBlock();
        EXPECT_FALSE(file.failed());
        EXPECT_EQ(file.skippedBlocks(), 1u);
    }
}

TEST(BlockFileSkipped, ARefusedBlockTakesBackTheCorrectionsMadeInsideIt)
{
    struct Case
    {
        const char* name;
        bool refuseFirstChild;
        uint64_t corrected;
        std::vector<std::string> fields;
    };
    // The parent corrects "speed" before its children; each child corrects "speed" and a field of
    // its own in its leaf.
    const Case cases[] = {
        {"nothing refused", false, 5, {"speed", "first", "second"}},
        {"the first child refused after its leaf was read", true, 3, {"speed", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedKeyProvider provider;
        const std::string bytes = sample(provider);
        KX::BlockFile file;
        ASSERT_EQ(file.openBuffer(bytes, "", &provider), 0);
        ASSERT_EQ(file.nextBlock(), 0x100);
        file.readUInt32();
        file.countCorrectedValue("speed");
        for (const char* own : {"first", "second"}) {
            ASSERT_GE(file.nextBlock(), 0x200);
            file.readUInt32();
            ASSERT_EQ(file.nextBlock(), 0x300);
            file.readUInt32();
            file.countCorrectedValue("speed");
            file.countCorrectedValue(own);
            file.leaveBlock();
            EXPECT_EQ(file.nextBlock(), -1);
            if (c.refuseFirstChild && std::string(own) == "first")
                file.refuseBlock("too wide");
            file.leaveBlock();
        }
        file.leaveBlock();
        EXPECT_FALSE(file.failed());
        EXPECT_EQ(file.correctedValues(), c.corrected);
        EXPECT_EQ(file.correctedFields(), c.fields);
        EXPECT_EQ(file.skippedBlocks(), c.refuseFirstChild ? 1u : 0u);
    }
}
