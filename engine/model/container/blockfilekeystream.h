#pragma once

// The keystream that enciphers a container: AES-256 over the absolute offset.
// Internal to the container library: only the block file's own sources include it.

#include "engine/model/container/blockfileformat.h"
#include "engine/model/container/rijndael.h"

#include <algorithm>
#include <cstring>

namespace KX {
namespace blockfile_detail {

// AES-256 over the absolute offset, with the last computed block kept for byte-wise use.
struct Keystream
{
    Rijndael cipher;
    uint64_t cachedIndex = 0;
    bool cacheValid = false;
    uint8_t cache[16] = {};

    void setKey(const uint8_t key[32], bool allowHardware)
    {
        cipher.setSizes(256, 128);
        cipher.enableHardware(allowHardware);
        cipher.setKey(key);
        cacheValid = false;
    }

    static void counterBlock(uint64_t index, uint8_t* out)
    {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        uint64_t c[2];
        std::memcpy(c, kCounterConstant, 16);
        c[0] ^= index;
        c[1] ^= index;
        std::memcpy(out, c, 16);
#else
        storeLE(out, index, 8);
        storeLE(out + 8, index, 8);
        for (int i = 0; i < 16; ++i)
            out[i] ^= kCounterConstant[i];
#endif
    }

    void load(uint64_t index)
    {
        if (cacheValid && cachedIndex == index)
            return;
        counterBlock(index, cache);
        cipher.encryptBlock(cache, cache);
        cachedIndex = index;
        cacheValid = true;
    }

    // dst = src XOR the keystream from `offset`; src and dst may be the same.
    void apply(uint64_t offset, const uint8_t* src, uint8_t* dst, size_t n)
    {
        size_t i = 0;
        while (i < n) {
            const uint64_t p = offset + i;
            const uint64_t index = p >> 4;
            const size_t inBlock = static_cast<size_t>(p & 15);
            if (inBlock != 0 || n - i < 16 || (cacheValid && cachedIndex == index)) {
                load(index);
                const size_t m = std::min<size_t>(16 - inBlock, n - i);
                xorBytes(dst + i, src + i, cache + inBlock, m);
                i += m;
                continue;
            }
            const size_t blocks = (n - i) / 16;
            cipher.xorCounterKeystream(index, kCounterConstant, src + i, dst + i, blocks);
            i += 16 * blocks;
        }
    }

    void forget()
    {
        cacheValid = false;
        volatile uint8_t* p = cache;
        for (int i = 0; i < 16; ++i)
            p[i] = 0;
    }
};

} // namespace blockfile_detail
} // namespace KX
