// What a reader passes over unread counts as skipped, so that a load can say a save would lose
// it: payload beyond the declared sub-block count and immediate data left at a block's end.

#include "engine/model/container/blockfile.h"

#include "tests/model/container/support/blockfiletesthelpers.h"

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

// Reads every block the counts declare as the object reader does: a block's own uint32 when
// `readImmediate` says so, then its sub-blocks until nextBlock answers -1.
void readAll(KX::BlockFile& file, const std::function<bool(int id)>& readImmediate)
{
    for (int id = file.nextBlock(); id >= 0; id = file.nextBlock()) {
        if (readImmediate(id))
            file.readUInt32();
        readAll(file, readImmediate);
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
        std::function<bool(int)> readImmediate;
        uint64_t skipped;
    };
    const auto all = [](int) { return true; };
    const Case cases[] = {
        {"intact, read whole", 0, 0, all, 0},
        {"parent's count lowered from 2 to 1: the second child is passed over", kParent + 8, 2 ^ 1, all, 1},
        {"first child's count lowered from 1 to 0: its leaf is passed over", kFirstChild + 8, 1, all, 1},
        {"leaves' immediate data left unread", 0, 0, [](int id) { return id != 0x300; }, 2},
        {"a child's immediate data left before its sub-block", 0, 0, [](int id) { return id != 0x201; }, 1},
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
            readAll(file, c.readImmediate);
        }
        EXPECT_FALSE(file.failed());
        EXPECT_EQ(file.skippedBlocks(), c.skipped);
    }
}
