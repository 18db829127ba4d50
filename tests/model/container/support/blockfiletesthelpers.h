#pragma once

#include "engine/model/container/blockfile.h"
#include "engine/model/container/rijndael.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/testfiles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace KXTest {

// The model tests' provider refuses any key field but its own.
struct FixedKeyProvider : TestKeyProvider
{
    FixedKeyProvider() { checkField = true; }
};

// The format's counter constant, restated here so a change of it in the code fails the tests.
inline const uint8_t* counterConstant()
{
    static const uint8_t c[16] = {0x3A, 0x91, 0x5C, 0xE7, 0x08, 0xB4, 0x6F, 0x22,
                                  0xD5, 0x1E, 0x87, 0x40, 0xF9, 0x63, 0xAC, 0x0B};
    return c;
}

// Keystream block `index` under `key`, from the format's description.
inline void keystreamBlock(const uint8_t key[32], uint64_t index, uint8_t out[16])
{
    uint8_t counter[16];
    for (int i = 0; i < 8; ++i)
        counter[i] = counter[8 + i] = static_cast<uint8_t>(index >> (8 * i));
    for (int i = 0; i < 16; ++i)
        counter[i] ^= counterConstant()[i];
    KX::Rijndael c;
    c.setSizes(256, 128);
    c.enableHardware(false);
    c.setKey(key);
    c.encryptBlock(counter, out);
}

// XORs the keystream over `bytes` from offset `from` on (the header stays as it is).
inline std::string decipher(const std::string& bytes, const uint8_t key[32], size_t from = 132)
{
    std::string out = bytes;
    uint8_t block[16];
    uint64_t cached = UINT64_MAX;
    for (size_t p = from; p < out.size(); ++p) {
        if (p / 16 != cached) {
            cached = p / 16;
            keystreamBlock(key, cached, block);
        }
        out[p] = static_cast<char>(out[p] ^ block[p % 16]);
    }
    return out;
}

// Hex digits with '#' comments to the end of the line.
// Walks every block without recursion, reading a few primitives of each; answers the number
// of blocks entered. Used on hostile data: it must end, whatever the bytes say.
inline int walkAllBlocks(KX::BlockFile& f)
{
    int blocks = 0;
    const int base = f.depth();
    for (;;) {
        if (f.nextBlock() < 0) {
            if (f.depth() <= base)
                break;
            f.leaveBlock();
            continue;
        }
        ++blocks;
        // A string and a list where they fit, then the rest of the immediate data as bytes.
        if (f.immediateLeft() >= 4)
            (void)f.readString();
        if (f.immediateLeft() >= 4)
            (void)f.readUInt32List();
        char sink[256];
        while (f.immediateLeft() > 0 && !f.failed())
            f.readBytes(sink, static_cast<size_t>(std::min<uint64_t>(sizeof sink, f.immediateLeft())));
    }
    return blocks;
}

}  // namespace KXTest
