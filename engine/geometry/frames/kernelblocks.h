#pragma once

#include "engine/geometry/kernel/vector.h"
#include "engine/model/typeids.h"

#include <vector>

namespace KX {

class BlockFile;
class GradientFill;
struct Matrix4;

constexpr int PointListBlockId = TypeId::PointList;

// The 32-byte Vector record: x, y, z doubles, ARGB colour, int32 flags, little-endian.
void writeVector(BlockFile& file, const Vector& v);
Vector readVector(BlockFile& file);
// The same, x, y and z checked against the coordinate fields' range (MinStoredCoordinate ..
// MaxStoredCoordinate): not a number gives the coordinate of `fallback`, anything outside the
// nearest bound, each correction counted on the file under `field`.
Vector readVectorInRange(BlockFile& file, const Vector& fallback, const char* field);

// Writes a whole compressed point-list block (version 2): count, then byte planes of int16 x
// and y and 16-bit red, green and blue, zlib level 9.
void writePointListV2(BlockFile& file, const std::vector<Vector>& points);
// Reads the point-list block the container stands in (the caller entered it with nextBlock);
// does nothing in any other block. A list whose data does not inflate to the size its count
// announces stays empty.
void readPointList(BlockFile& file, std::vector<Vector>& points);

// Sixteen little-endian doubles m0..m15.
void writeMatrix4(BlockFile& file, const Matrix4& m);
void readMatrix4(BlockFile& file, Matrix4& m);

// A gradient fill: mode, spread, matrix (or, legacy, two Vector records start and end), then the
// gradient's item block as the next sub-block. Read, every element of the matrix and every
// coordinate of the legacy records is checked against the coordinate range (not a number gives
// the identity's element).
void writeGradientFill(BlockFile& file, const GradientFill& fill);
void readGradientFill(BlockFile& file, GradientFill& fill, bool legacy);

}  // namespace KX
