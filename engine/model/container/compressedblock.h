#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace KX {

// The zlib stream that qCompress makes at the given level, without its leading 4-byte length:
// the form in which point and node lists are stored.
std::string compressBlockData(const void* data, size_t size, int level);

// Inflates a zlib stream into out, refusing to produce more than limit bytes. True when the
// stream is complete and its output is exactly expected bytes long; out is empty otherwise.
// Memory grows with the output actually produced, never with a size taken from the data.
bool inflateExactly(const void* data, size_t size, uint64_t expected, std::vector<uint8_t>& out);

}  // namespace KX
