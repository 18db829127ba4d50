/*
 * Checks KX::Rijndael in three ways: against the FIPS-197 vectors, against a slow reference
 * written out here, and by setting its hardware path against its table path. The tests set a
 * cipher up in one order: setSizes, then enableHardware where the path matters, then setKey, then
 * encryption. encryptBlocks is run in mode 0, where equal blocks give equal output, and in mode 1,
 * where each block is chained to the one before. Random inputs come from fixed seeds, so a failure
 * can be repeated.
 */
#include "engine/model/container/rijndael.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Plain byte-oriented Rijndael straight from the algorithm's description (state matrix,
// SubBytes, ShiftRows, MixColumns), slow but shaped nothing like the table rounds.
struct ReferenceRijndael
{
    // Multiplies in the field GF(2^8): a doubles on each turn, and when its top bit falls out,
    // 0x1B is XORed in to bring it back to 8 bits. For mul(0x80, 2) the first turn makes a = 0x1B
    // and the second adds it to p, giving 0x1B.
    static uint8_t mul(uint8_t a, uint8_t b)
    {
        uint8_t p = 0;
        while (b) {
            if (b & 1)
                p ^= a;
            a = static_cast<uint8_t>((a << 1) ^ ((a & 0x80) ? 0x1B : 0));
            b >>= 1;
        }
        return p;
    }
    // Finds the inverse of x by trying every value, keeping 0 for x = 0, then mixes each bit with
    // four others and XORs 0x63. So sbox(0) is 0x63; for x = 1 the inverse is 1, the mixed bits
    // are 0x1F, and the result is 0x63 ^ 0x1F = 0x7C.
    static uint8_t sbox(uint8_t x)
    {
        uint8_t inv = 0;
        for (int c = 1; c < 256 && x; ++c)
            if (mul(x, static_cast<uint8_t>(c)) == 1)
                inv = static_cast<uint8_t>(c);
        uint8_t s = 0x63;
        for (int bit = 0; bit < 8; ++bit) {
            int v = ((inv >> bit) ^ (inv >> ((bit + 4) % 8)) ^ (inv >> ((bit + 5) % 8)) ^ (inv >> ((bit + 6) % 8)) ^
                     (inv >> ((bit + 7) % 8))) & 1;
            s ^= static_cast<uint8_t>(v << bit);
        }
        return s;
    }

    // Takes the sizes from the vectors, so key and block must each be 16, 24 or 32 bytes long.
    static std::vector<uint8_t> encrypt(const std::vector<uint8_t>& key, const std::vector<uint8_t>& in)
    {
        uint8_t box[256];
        for (int i = 0; i < 256; ++i)
            box[i] = sbox(static_cast<uint8_t>(i));
        const int nk = static_cast<int>(key.size()) / 4, nb = static_cast<int>(in.size()) / 4;
        // The larger of the two sizes sets the rounds: a 128-bit key with a 256-bit block gives 6
        // + 8 = 14. The schedule needs one block of words more than there are rounds, for the XOR
        // before the first round.
        const int nr = 6 + std::max(nk, nb);
        std::vector<std::array<uint8_t, 4>> w(nb * (nr + 1));
        for (int i = 0; i < nk; ++i)
            for (int r = 0; r < 4; ++r)
                w[i][r] = key[4 * i + r];
        uint8_t rcon = 1;
        for (int i = nk; i < nb * (nr + 1); ++i) {
            std::array<uint8_t, 4> t = w[i - 1];
            if (i % nk == 0) {
                t = {box[t[1]], box[t[2]], box[t[3]], box[t[0]]};
                t[0] ^= rcon;
                // Doubling in the field matters for long schedules: with a 128-bit key and block
                // rcon is used ten times, and after 0x80 come 0x1B and 0x36.
                rcon = mul(rcon, 2);
            } else if (nk > 6 && i % nk == 4) {
                // Only keys of 8 words get this extra substitution, halfway between two rotations:
                // at i = 12, 20 and so on.
                for (auto& b : t)
                    b = box[b];
            }
            for (int r = 0; r < 4; ++r)
                w[i][r] = w[i - nk][r] ^ t[r];
        }
        std::vector<std::array<uint8_t, 4>> s(nb);
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                s[c][r] = in[4 * c + r] ^ w[c][r];
        // Blocks of 8 words shift the last two rows by 3 and 4 columns, the smaller blocks by 2
        // and 3.
        const int shift[4] = {0, 1, nb == 8 ? 3 : 2, nb == 8 ? 4 : 3};
        for (int round = 1; round <= nr; ++round) {
            for (auto& col : s)
                for (auto& b : col)
                    b = box[b];
            // The rows are rotated out of a copy; in place, column 0 would be overwritten before
            // the last columns read it through the wrap of % nb.
            auto old = s;
            for (int r = 1; r < 4; ++r)
                for (int c = 0; c < nb; ++c)
                    s[c][r] = old[(c + shift[r]) % nb][r];
            if (round != nr) {
                for (auto& col : s) {
                    auto a = col;
                    col[0] = mul(a[0], 2) ^ mul(a[1], 3) ^ a[2] ^ a[3];
                    col[1] = a[0] ^ mul(a[1], 2) ^ mul(a[2], 3) ^ a[3];
                    col[2] = a[0] ^ a[1] ^ mul(a[2], 2) ^ mul(a[3], 3);
                    col[3] = mul(a[0], 3) ^ a[1] ^ a[2] ^ mul(a[3], 2);
                }
            }
            for (int c = 0; c < nb; ++c)
                for (int r = 0; r < 4; ++r)
                    s[c][r] ^= w[round * nb + c][r];
        }
        std::vector<uint8_t> out(in.size());
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                out[4 * c + r] = s[c][r];
        return out;
    }
};

// setKey gets a bare pointer, so the key length must be known from setSizes before it. With
// hardware set to true the hardware path is allowed, not required, so the caller cannot tell from
// the result which path ran.
std::vector<uint8_t> encipher(const std::vector<uint8_t>& key, const std::vector<uint8_t>& in, bool hardware)
{
    KX::Rijndael c;
    c.setSizes(static_cast<int>(key.size()) * 8, static_cast<int>(in.size()) * 8);
    c.enableHardware(hardware);
    c.setKey(key.data());
    std::vector<uint8_t> out(in.size());
    c.encryptBlock(in.data(), out.data());
    return out;
}

struct Vector
{
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 appendices B and C.
const Vector kFipsVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
};

TEST(Rijndael, FipsVectorsOnBothPaths)
{
    for (bool hardware : {false, true}) {
        for (const Vector& v : kFipsVectors) {
            SCOPED_TRACE(std::string(v.key) + (hardware ? " hardware allowed" : " hardware refused"));
            EXPECT_EQ(encipher(fromHex(v.key), fromHex(v.plain), hardware), fromHex(v.cipher));
        }
    }
}

TEST(Rijndael, RoundsAndInvalidSizes)
{
    struct Case
    {
        int keyBits, blockBits, nk, nb, nr;
    };
    // The last five rows are sizes the cipher does not support, zero and negative among them; all
    // three counts must then read 0.
    const Case cases[] = {
        {128, 128, 4, 4, 10}, {192, 128, 6, 4, 12}, {256, 128, 8, 4, 14}, {128, 192, 4, 6, 12},
        {192, 192, 6, 6, 12}, {256, 192, 8, 6, 14}, {128, 256, 4, 8, 14}, {192, 256, 6, 8, 14},
        {256, 256, 8, 8, 14}, {64, 128, 0, 0, 0},   {128, 160, 0, 0, 0},  {0, 0, 0, 0, 0},
        {-128, 128, 0, 0, 0}, {128, 512, 0, 0, 0},
    };
    KX::Rijndael c;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.keyBits) + "/" + std::to_string(k.blockBits));
        c.setSizes(256, 256);  // an invalid size must also clear what was there
        c.setSizes(k.keyBits, k.blockBits);
        EXPECT_EQ(c.keyWords(), k.nk);
        EXPECT_EQ(c.blockWords(), k.nb);
        EXPECT_EQ(c.rounds(), k.nr);
    }
}

// Covers the six size pairs with 192 or 256-bit blocks, which the FIPS vectors above leave out.
// Hardware is refused so that the table code is what meets the reference.
TEST(Rijndael, TablePathMatchesReferenceForEverySize)
{
    std::mt19937 rng(7);
    for (int keyBits : {128, 192, 256}) {
        for (int blockBits : {128, 192, 256}) {
            SCOPED_TRACE(std::to_string(keyBits) + "/" + std::to_string(blockBits));
            for (int trial = 0; trial < 3; ++trial) {
                std::vector<uint8_t> key(keyBits / 8), block(blockBits / 8);
                for (auto& b : key)
                    b = static_cast<uint8_t>(rng());
                for (auto& b : block)
                    b = static_cast<uint8_t>(rng());
                EXPECT_EQ(encipher(key, block, false), ReferenceRijndael::encrypt(key, block));
            }
        }
    }
}

TEST(Rijndael, HardwareMatchesTableOnRandomInput)
{
    if (!KX::Rijndael::hardwareAvailable())
        GTEST_SKIP() << "processor has no AES instructions";
    std::mt19937_64 rng(42);
    for (int keyBits : {128, 192, 256}) {
        SCOPED_TRACE(keyBits);
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<uint8_t> key(keyBits / 8);
            std::vector<uint8_t> blocks(16 * 19);  // odd count: the 8-wide loop and its tail
            for (auto& b : key)
                b = static_cast<uint8_t>(rng());
            for (auto& b : blocks)
                b = static_cast<uint8_t>(rng());
            KX::Rijndael table, hardware;
            for (KX::Rijndael* c : {&table, &hardware}) {
                c->setSizes(keyBits, 128);
                c->enableHardware(c == &hardware);
                c->setKey(key.data());
            }
            // Without this the loop could compare the table path with itself and pass.
            ASSERT_TRUE(hardware.usesHardware());
            ASSERT_FALSE(table.usesHardware());
            std::vector<uint8_t> a(blocks.size()), b(blocks.size());
            for (int mode : {0, 1}) {
                table.encryptBlocks(blocks.data(), a.data(), 19, mode);
                hardware.encryptBlocks(blocks.data(), b.data(), 19, mode);
                ASSERT_EQ(a, b) << "mode " << mode;
            }
        }
    }
}

// Builds the expected keystream by hand: each counter block is the block number in little-endian
// order in both halves, XORed with mask, then enciphered in mode 0. The numbers start at
// 0xFFFFFFFA, so block 6 is 0x100000000 and its byte 4 is 1 before the mask; a counter that
// stepped only its low 32 bits would fail from there on.
TEST(Rijndael, CounterKeystreamIsEcbOfTheCounterBlocks)
{
    std::mt19937_64 rng(9);
    uint8_t key[32], mask[16];
    for (auto& b : key)
        b = static_cast<uint8_t>(rng());
    for (auto& b : mask)
        b = static_cast<uint8_t>(rng());
    const uint64_t first = 0xFFFFFFFFull - 5;  // carries into the upper half of the counter
    const size_t blocks = 19;
    std::vector<uint8_t> counters(16 * blocks), data(16 * blocks);
    for (size_t i = 0; i < blocks; ++i)
        for (int j = 0; j < 16; ++j)
            counters[16 * i + j] = static_cast<uint8_t>((first + i) >> (8 * (j % 8))) ^ mask[j];
    for (auto& b : data)
        b = static_cast<uint8_t>(rng());
    for (bool hardware : {false, true}) {
        SCOPED_TRACE(hardware);
        KX::Rijndael c;
        c.setSizes(256, 128);
        c.enableHardware(hardware);
        c.setKey(key);
        std::vector<uint8_t> expected(16 * blocks), out(16 * blocks);
        c.encryptBlocks(counters.data(), expected.data(), static_cast<int>(blocks), 0);
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] ^= data[i];
        c.xorCounterKeystream(first, mask, data.data(), out.data(), blocks);
        EXPECT_EQ(out, expected);
        std::vector<uint8_t> inPlace = data;
        c.xorCounterKeystream(first, mask, inPlace.data(), inPlace.data(), blocks);
        EXPECT_EQ(inPlace, expected);
    }
}

TEST(Rijndael, ChainingModes)
{
    const auto key = fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    for (bool hardware : {false, true}) {
        SCOPED_TRACE(hardware);
        KX::Rijndael c;
        c.setSizes(256, 128);
        c.enableHardware(hardware);
        c.setKey(key.data());
        std::vector<uint8_t> two(32, 0x5A);  // two equal blocks
        std::vector<uint8_t> single(16), ecb(32), cbc(32);
        c.encryptBlock(two.data(), single.data());

        // A first block chained to zeros is enciphered unchanged, so equality with the single
        // block shows the start value.
        c.encryptBlocks(two.data(), cbc.data(), 1, 1);
        EXPECT_TRUE(std::equal(single.begin(), single.end(), cbc.begin())) << "zero initial vector";

        c.encryptBlocks(two.data(), ecb.data(), 2, 0);
        // This call starts from zeros again, as its first block still equals single; nothing is
        // carried over from the chained call before.
        c.encryptBlocks(two.data(), cbc.data(), 2, 1);
        EXPECT_TRUE(std::equal(ecb.begin(), ecb.begin() + 16, ecb.begin() + 16));
        EXPECT_FALSE(std::equal(cbc.begin(), cbc.begin() + 16, cbc.begin() + 16));
        EXPECT_TRUE(std::equal(cbc.begin(), cbc.begin() + 16, single.begin()));

        // Chaining in place gives the same as out of place.
        std::vector<uint8_t> inPlace = two;
        c.encryptBlocks(inPlace.data(), inPlace.data(), 2, 1);
        EXPECT_EQ(inPlace, cbc);

        // Modes other than 0 and 1 must leave the output buffer alone, and so must a count of 0
        // further down.
        for (int mode : {2, -1}) {
            std::vector<uint8_t> untouched(32, 0xEE);
            c.encryptBlocks(two.data(), untouched.data(), 2, mode);
            EXPECT_EQ(untouched, std::vector<uint8_t>(32, 0xEE)) << "mode " << mode;
        }
        std::vector<uint8_t> untouched(32, 0xEE);
        c.encryptBlocks(two.data(), untouched.data(), 0, 0);
        EXPECT_EQ(untouched, std::vector<uint8_t>(32, 0xEE)) << "count 0";
    }
}

// The 128-bit schedule uses the first half of the same key, so leftovers from it after the resize
// would spoil the 256-bit result.
TEST(Rijndael, ResizingAndRekeyingReplaceTheSchedule)
{
    KX::Rijndael c;
    const auto& v = kFipsVectors[3];
    const auto key = fromHex(v.key);
    c.setSizes(128, 128);
    c.setKey(key.data());
    c.setSizes(256, 128);
    c.setKey(key.data());
    std::vector<uint8_t> out(16);
    c.encryptBlock(fromHex(v.plain).data(), out.data());
    EXPECT_EQ(out, fromHex(v.cipher));
}

}  // namespace

TEST(Rijndael, TheAesBitAloneChoosesTheHardwarePath)
{
    struct Case {
        uint32_t ecx;
        bool aes;
    };
    // Bit 25 decides by itself: bit 19 neither helps nor harms, and all bits but 25 still give
    // false.
    const Case cases[] = {{1u << 25, true}, {0xFFFFFFFFu, true}, {(1u << 25) | (1u << 19), true},
                          {1u << 19, false}, {0, false}, {~(1u << 25), false}};
    for (const Case& c : cases)
        EXPECT_EQ(KX::Rijndael::aesReported(c.ecx), c.aes) << std::hex << c.ecx;
}
