#pragma once

// Sizes and byte order of the container format.
// Internal to the container library: only the block file's own sources include it.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace KX {
namespace blockfile_detail {

constexpr uint64_t kHeaderSize = 132;
constexpr uint64_t kBlockHeaderSize = 20;
// Deeper blocks are not entered; their parent's leaveBlock skips them.
constexpr size_t kMaxDepth = 256;
// Largest piece handed to the output at once, and the size of the file buffers.
constexpr size_t kChunk = 64 * 1024;

// XORed into every counter block; part of the file format, never change it.
const uint8_t kCounterConstant[16] = {0x3A, 0x91, 0x5C, 0xE7, 0x08, 0xB4, 0x6F, 0x22,
                                      0xD5, 0x1E, 0x87, 0x40, 0xF9, 0x63, 0xAC, 0x0B};

// The fixed text that makeUniqueId enciphers.
const uint8_t kUniqueIdText[32] = {'V', 'a', 'n', 't', 'o', 'r', 'e', 'l', ' ', 'u', 'n',
                                   'i', 'q', 'u', 'e', ' ', 'i', 'd', 'e', 'n', 't', 'i',
                                   't', 'y', ' ', 't', 'e', 'x', 't', ' ', '0', '1'};

inline void storeLE(uint8_t* p, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint64_t loadLE(const uint8_t* p, int bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= uint64_t(p[i]) << (8 * i);
    return v;
}

inline void xorBytes(uint8_t* dst, const uint8_t* src, const uint8_t* key, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t a, b;
        std::memcpy(&a, src + i, 8);
        std::memcpy(&b, key + i, 8);
        a ^= b;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < n; ++i)
        dst[i] = src[i] ^ key[i];
}

} // namespace blockfile_detail
} // namespace KX
