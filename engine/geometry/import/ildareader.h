#pragma once

#include "engine/geometry/import/importnode.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace KX {

class Sequence;

// One frame section of an ILDA file as read: its name, projector and the points-only path, in
// which a point repeated at the same place and colour counts in the node's accentIntensity.
struct IldaFrameRecord
{
    std::string name;
    uint8_t projector = 0;
    std::vector<ImportNode> nodes;
};

// What an ILDA file holds for an animation: the palette after the last palette section (the
// ILDA default until one replaces it) and the frames in file order.
struct IldaFileRecord
{
    std::string paletteName;
    std::vector<uint32_t> palette;
    std::vector<IldaFrameRecord> frames;
};

// Reads the sections of an ILDA file (format codes 0 to 5; other codes skipped by their
// length). Never fails as a whole: reading ends at the first section the bytes do not hold.
IldaFileRecord parseIlda(const std::string& bytes);

// Fills a new animation (with its standard children) from an ILDA file: its palette, one layer
// per projector ("Projector %d", layer id the projector number) and one frame per frame
// section. Always 0; what was read before damage stays.
int importILDA(std::istream& in, Sequence& animation);

} // namespace KX
