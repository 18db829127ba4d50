/*
 * Makes a 16-byte key and moves it through a block file word by word, using shifts so that the
 * stored order does not depend on the machine's byte order.
 */
#include "engine/model/timeline/randomkey.h"

#include "engine/model/container/blockfile.h"

#include <cstring>

namespace KX {

RandomKey newRandomKey()
{
    uint8_t id[32];
    makeUniqueId(id);
    RandomKey key;
    std::memcpy(key.data(), id, key.size());
    return key;
}

void writeRandomKey(BlockFile& file, const RandomKey& key)
{
    for (int w = 0; w < 4; ++w) {
        uint32_t word = 0;
        // Runs from the high byte down, so key[4 * w] ends in the lowest bits: bytes 1, 2, 3, 4
        // give 0x04030201.
        for (int i = 3; i >= 0; --i)
            word = (word << 8) | key[static_cast<size_t>(4 * w + i)];
        file.writeInt32(static_cast<int32_t>(word));
    }
}

void readRandomKey(BlockFile& file, RandomKey& key)
{
    for (int w = 0; w < 4; ++w) {
        const uint32_t word = static_cast<uint32_t>(file.readInt32());
        for (int i = 0; i < 4; ++i)
            key[static_cast<size_t>(4 * w + i)] = static_cast<uint8_t>(word >> (8 * i));
    }
}

} // namespace KX
