#pragma once

#include "engine/geometry/import/importnode.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace KX {

class Frame;
class Layer;
class Sequence;

// One frame of a HEB file: its runs of lit points, each an open path.
struct HebFrameRecord
{
    std::vector<std::vector<ImportNode>> paths;
};

struct HebFileRecord
{
    bool valid = false;
    // The frames read before the end or the first mismatch.
    std::vector<HebFrameRecord> frames;
    std::string trailer; // the 3208 settings bytes of a valid file
};

constexpr size_t HebTrailerSize = 3208;

// Reads a HEB file with its strict structure checks. The frame table is checked as a whole
// first, so a count that could never match its block head refuses the file at once.
HebFileRecord parseHeb(const std::string& bytes, const std::vector<uint32_t>& palette);

// The runs of lit points of one frame's records (the first record already dropped).
HebFrameRecord hebFrameFromRecords(const uint8_t* records, uint64_t count,
                                   const std::vector<uint32_t>& palette);

// Fills the animation; true when the file is valid. settings, when given, receives the
// 3208-byte trailer. Frames read before a failure stay in the animation.
bool importHEB(std::istream& in, Sequence& animation, const std::vector<uint32_t>& palette,
               std::string* settings = nullptr);

} // namespace KX
