/*
 * Feeds truncated, bit-flipped and hand-made containers to BlockFile and checks that it refuses or
 * stops cleanly. Replaced allocation operators record the largest single request, and tests reset
 * that record before handing over bad data, then require it to stay below 64 KiB. Inputs come from
 * sample, which uses the writer, or from enciphered, which wraps plain block bytes in a header.
 * KXTest::walkAllBlocks then goes through the container, and the count of blocks entered and the
 * failed flag are compared with the expected result.
 */
#include "engine/model/container/blockfile.h"

#include "tests/model/container/support/blockfiletesthelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The largest single allocation, so a length taken from hostile data that reaches an
// allocation shows up even where the memory would be there.
static std::atomic<size_t> g_largestAllocation{0};

// Raises the recorded maximum without a lock: a failed exchange reloads seen, and the loop ends
// once n is stored or another thread has stored at least as much. A request for 0 bytes becomes 1,
// because malloc(0) may return null, which would be taken for lack of memory.
void* operator new(size_t n)
{
    size_t seen = g_largestAllocation.load(std::memory_order_relaxed);
    while (n > seen && !g_largestAllocation.compare_exchange_weak(seen, n, std::memory_order_relaxed)) {
    }
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both the plain and the sized form of delete must give it back
// with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

using KXTest::FixedKeyProvider;

namespace {

// Returns a whole container: the 132-byte header with the fixed key field at offsets 4 to 131,
// then the enciphered payload.
std::string enciphered(const std::string& plainPayload)
{
    // Enciphering is a XOR, so deciphering the plain bytes as if they were a payload enciphers them.
    uint8_t key[32];
    FixedKeyProvider::key(key);
    std::string header(132, '\0');
    for (int i = 0; i < 128; ++i)
        header[4 + i] = static_cast<char>(0xA0 ^ i);
    return KXTest::decipher(header + plainPayload, key);
}

// Writes one top block with three children that each hold a leaf, 1 + 3 + 3 = 7 blocks. Strings,
// empty and filled lists, a colour and a double are included, so that cuts and flips hit different
// kinds of data.
std::string sample()
{
    FixedKeyProvider provider;
    KX::BlockFile f;
    f.createBuffer("", &provider);
    f.beginBlock(0x100, 1);
    f.writeString("name");
    f.writeUInt32List({1, 2, 3});
    f.writeColor(0xFF00FF00);
    f.writeDouble(1.0);
    for (int i = 0; i < 3; ++i) {
        f.beginBlock(0x200 + i, 1);
        f.writeString("child");
        f.writeUInt32List({});
        f.beginBlock(0x300, 0);
        f.writeString("leaf");
        f.writeUInt32List({static_cast<uint32_t>(i)});
        f.endBlock();
        f.endBlock();
    }
    f.endBlock();
    std::string bytes;
    f.closeBuffer(bytes);
    return bytes;
}

TEST(BlockFileHostile, TruncatedContainersEnterNothing)
{
    const std::string bytes = sample();
    FixedKeyProvider provider;
    KX::BlockFile full;
    ASSERT_EQ(full.openBuffer(bytes, "", &provider), 0);
    ASSERT_EQ(KXTest::walkAllBlocks(full), 7);
    EXPECT_FALSE(full.failed());
    g_largestAllocation = 0;
    for (size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        KX::BlockFile f;
        if (n < 132) {
            EXPECT_EQ(f.openBuffer(bytes.substr(0, n), "", &provider), -1);
            continue;
        }
        ASSERT_EQ(f.openBuffer(bytes.substr(0, n), "", &provider), 0);
        // The only top-level block no longer fits the data.
        EXPECT_EQ(KXTest::walkAllBlocks(f), 0);
        // At exactly 132 bytes the container is merely empty, which is no failure. From 133 on
        // there is the start of a block that cannot be completed.
        EXPECT_EQ(f.failed(), n > 132);
    }
    EXPECT_LT(g_largestAllocation.load(), 64u * 1024);
}

TEST(BlockFileHostile, BitFlipsNeverCrash)
{
    const std::string bytes = sample();
    FixedKeyProvider provider;
    g_largestAllocation = 0;
    int opened = 0;
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        std::string flipped = bytes;
        flipped[bit / 8] ^= static_cast<char>(1 << (bit % 8));
        KX::BlockFile f;
        ::testing::internal::CaptureStdout();
        if (f.openBuffer(flipped, "", &provider) == 0) {
            ++opened;
            KXTest::walkAllBlocks(f);
        }
        ::testing::internal::GetCapturedStdout();
    }
    // Only the 128 bytes of key field make opening fail. Flips in the four magic bytes are
    // accepted, as are those in the payload, which show only when blocks are read.
    EXPECT_EQ(opened, static_cast<int>((bytes.size() - 128) * 8)) << "flips in the key field are refused";
    EXPECT_LT(g_largestAllocation.load(), 64u * 1024);
}

TEST(BlockFileHostile, HostileHeadersAndLengths)
{
    struct Case
    {
        const char* name;
        const char* payload;  // plain hex
        int blocksEntered;
        bool failed;
    };
    // A header that contradicts its surroundings is not entered, while a bad length inside the own
    // data shows only after entering, hence 0 or 1 blocks. For example, two sub-blocks need at
    // least 2 * 20 = 40 bytes, but that payload has 20. The list count 0x40000000 times 4 bytes is
    // 2^32, which would wrap to 0 in 32 bits and seem to fit.
    const Case cases[] = {
        {"well formed", "00 01 00 00  05 00 00 00  00 00 00 00  05 00 00 00 00 00 00 00  01 00 00 00 41", 1, false},
        {"huge sub-block count", "00 01 00 00  00 00 00 00  FF FF FF FF  00 00 00 00 00 00 00 00", 0, true},
        {"count beyond the payload", "00 01 00 00  00 00 00 00  02 00 00 00  14 00 00 00 00 00 00 00"
                                     "00 02 00 00  00 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00",
         0, true},
        {"huge payload", "00 01 00 00  00 00 00 00  00 00 00 00  FF FF FF FF FF FF FF FF", 0, true},
        {"immediate beyond payload", "00 01 00 00  08 00 00 00  00 00 00 00  04 00 00 00 00 00 00 00  01 00 00 00",
         0, true},
        {"truncated top-level header", "00 01 00 00  04 00 00 00  00 00", 0, true},
        {"string length beyond the block",
         "00 01 00 00  04 00 00 00  00 00 00 00  04 00 00 00 00 00 00 00  F0 FF FF FF", 1, true},
        {"list count beyond the block",
         "00 01 00 00  08 00 00 00  00 00 00 00  08 00 00 00 00 00 00 00  00 00 00 00  00 00 00 40", 1, true},
        // Parent promises two children in 20 bytes; the first claims 8 more bytes than the parent holds.
        {"child past parent", "00 01 00 00  00 00 00 00  01 00 00 00  1C 00 00 00 00 00 00 00"
                              "00 02 00 00  08 00 00 00  00 00 00 00  10 00 00 00 00 00 00 00"
                              "00 00 00 00 00 00 00 00",
         1, true},
    };
    FixedKeyProvider provider;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_largestAllocation = 0;
        KX::BlockFile f;
        ASSERT_EQ(f.openBuffer(enciphered(KXTest::bytesFromHexText(c.payload)), "", &provider), 0);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(KXTest::walkAllBlocks(f), c.blocksEntered);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(f.failed(), c.failed);
        EXPECT_LT(g_largestAllocation.load(), 64u * 1024);
    }
}

TEST(BlockFileHostile, ChildPastParentEndsTheParentsSubBlocks)
{
    // Parent with count 2 whose first child ends beyond it: neither child is entered, and
    // leaving the parent lands on its own end.
    const std::string payload = KXTest::bytesFromHexText(
        "00 01 00 00  00 00 00 00  02 00 00 00  28 00 00 00 00 00 00 00"
        "00 02 00 00  00 00 00 00  00 00 00 00  30 00 00 00 00 00 00 00"
        "00 03 00 00  00 00 00 00  00 00 00 00  00 00 00 00 00 00 00 00");
    FixedKeyProvider provider;
    KX::BlockFile f;
    ASSERT_EQ(f.openBuffer(enciphered(payload), "", &provider), 0);
    // The parent is entered because its 40 payload bytes just hold two headers of 20. Its end is
    // at 60, but the first child would end at 20 + 20 + 48 = 88.
    ASSERT_EQ(f.nextBlock(), 1);
    EXPECT_EQ(f.nextBlock(), -1);
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(f.nextBlock(), -1) << "the second child is not read either";
    EXPECT_EQ(f.depth(), 1);
    EXPECT_EQ(f.leaveBlock(), 0);
    EXPECT_EQ(f.tell(), 132u + 60u);
}

TEST(BlockFileHostile, DeepNestingIsCutOff)
{
    // 100 000 nested blocks, a valid container as the writer makes it.
    const int levels = 100000;
    FixedKeyProvider provider;
    std::string bytes;
    {
        KX::BlockFile f;
        ASSERT_EQ(f.createBuffer("", &provider), 1);
        for (int i = 0; i < levels; ++i)
            f.beginBlock(i & 0xFFFFFF, 0);
        for (int i = 0; i < levels; ++i)
            f.endBlock();
        ASSERT_EQ(f.closeBuffer(bytes), 0);
    }
    ASSERT_EQ(bytes.size(), 132u + 20u * levels);
    KX::BlockFile f;
    ASSERT_EQ(f.openBuffer(bytes, "", &provider), 0);
    int deepest = 0;
    int entered = 0;
    // Calling nextBlock without leaving goes one level deeper each time, until the limit of 256
    // open blocks makes it fail.
    while (f.nextBlock() >= 0) {
        ++entered;
        deepest = std::max(deepest, f.depth());
    }
    EXPECT_EQ(deepest, 256);
    EXPECT_EQ(entered, 256);
    EXPECT_TRUE(f.failed());
    // Leaving uses the stored block ends, so the position reaches the end of the data although the
    // deeper levels were never entered.
    while (f.depth() > 0)
        ASSERT_EQ(f.leaveBlock(), 0);
    EXPECT_EQ(f.tell(), bytes.size());

    ASSERT_EQ(f.openBuffer(bytes, "", &provider), 0);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(f.dump(), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The dump stops at the same limit, printing one line more than the 256 blocks.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 257);
}

TEST(BlockFileHostile, ReadsPastTheEndGiveZeros)
{
    FixedKeyProvider provider;
    KX::BlockFile f;
    ASSERT_EQ(f.openBuffer(enciphered(KXTest::bytesFromHexText("AA BB")), "", &provider), 0);
    EXPECT_EQ(f.readUInt16(), 0xBBAA);
    EXPECT_FALSE(f.failed());
    EXPECT_EQ(f.readUInt32(), 0u);
    EXPECT_TRUE(f.failed());
    // Filled with ones, so that the zeros expected after the single byte left at offset 133 must
    // come from readBytes.
    char buffer[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    f.seek(133);
    EXPECT_EQ(f.readBytes(buffer, 8), 1u);
    EXPECT_EQ(std::string(buffer, 8), std::string("\xBB\0\0\0\0\0\0\0", 8));
    // Adding the 8 bytes of the read to this position wraps round to 5, so a bounds check made by
    // plain addition would let it through.
    f.seek(UINT64_MAX - 2);
    EXPECT_EQ(f.readUInt64(), 0u);
    EXPECT_EQ(f.nextBlock(), -1);
}

}  // namespace
