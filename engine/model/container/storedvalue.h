#pragma once

#include <cstdint>

namespace KX {

class BlockFile;

// Stored numbers checked on read against the range their editor allows: not a number becomes
// `fallback`, anything outside the range the nearest bound, and each change is counted on the
// file under `field` so the load can report it. The range is the editor's (its spin box or
// slider), so what the editor shows is what the program uses.
double checkedStored(BlockFile& file, double value, double lowest, double highest, double fallback,
                     const char* field);
int64_t checkedStored(BlockFile& file, int64_t value, int64_t lowest, int64_t highest, const char* field);

// The same, reading the value first.
double readDoubleInRange(BlockFile& file, double lowest, double highest, double fallback, const char* field);
float readFloatInRange(BlockFile& file, float lowest, float highest, float fallback, const char* field);
int32_t readInt32InRange(BlockFile& file, int32_t lowest, int32_t highest, const char* field);
uint32_t readUInt32InRange(BlockFile& file, uint32_t lowest, uint32_t highest, const char* field);

} // namespace KX
