#pragma once

namespace KX {

class BlockFile;
class Frame;
class OutputGeometry;
class RegionGeometry;

// Where the output geometry meets frames and stored documents: its stored body, the projection
// region's stored record, and its application to a whole frame.

// The stored body: int32 version 1, twelve doubles, three bools.
void writeOutputGeometry(BlockFile& file, const OutputGeometry& geometry);
// Reads the body; a value that is not finite or lies far outside anything the geometry can use
// takes its default. False when such a value was met or the data ran out (then all defaults).
bool readOutputGeometry(BlockFile& file, OutputGeometry& geometry);

// The projection region's stored record, taken with the same range checks as the stored body;
// false when a value had to fall back to its default.
bool assignOutputGeometry(OutputGeometry& geometry, const RegionGeometry& stored);
RegionGeometry storedRegionGeometry(const OutputGeometry& geometry);

// Applies the correction to every object of the frame in place: one matrix transform when the
// geometry is linear, else point by point through the correction (nothing is blanked).
void applyOutputGeometry(const OutputGeometry& geometry, Frame& frame);

} // namespace KX
