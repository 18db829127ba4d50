#pragma once

#include <array>
#include <cstdint>

namespace KX {

class BlockFile;

// The 16-byte key of a clip's random waveforms, stored as four int32 whose little-endian bytes
// are the key in order.
using RandomKey = std::array<uint8_t, 16>;

// The first 16 bytes of a new unique id.
RandomKey newRandomKey();
void writeRandomKey(BlockFile& file, const RandomKey& key);
void readRandomKey(BlockFile& file, RandomKey& key);

} // namespace KX
