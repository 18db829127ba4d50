#pragma once

#include "engine/geometry/vector.h"

#include <vector>

namespace KX {

class BlockFile;

constexpr int PointListBlockId = 0xB4798C;

// The 32-byte Vector record: x, y, z doubles, ARGB colour, int32 flags, little-endian.
void writeVector(BlockFile& file, const Vector& v);
Vector readVector(BlockFile& file);

// Writes a whole compressed point-list block (version 2): count, then byte planes of int16 x
// and y and 16-bit red, green and blue, zlib level 9.
void writePointListV2(BlockFile& file, const std::vector<Vector>& points);
// Reads the point-list block the container stands in (the caller entered it with nextBlock);
// does nothing in any other block. A list whose data does not inflate to the size its count
// announces stays empty.
void readPointList(BlockFile& file, std::vector<Vector>& points);

}  // namespace KX
