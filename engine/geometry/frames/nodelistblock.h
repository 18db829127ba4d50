#pragma once

#include "engine/geometry/kernel/pathnodelist.h"
#include "engine/model/typeids.h"

namespace KX {

class BlockFile;

// The node-list block 0xB4798D: a uint32 count and one zlib stream (level 3) of 44-byte records
// (x, y, z doubles; colourIn, colourOut, accentColour; accentIntensity float; flags), little-endian.
constexpr int kNodeListBlockId = TypeId::NodeList;
constexpr int kNodeListVersion = 4;

// Writes the whole block, header included, as version 4.
void writeNodeList(BlockFile& file, const PathNodeList& nodes);
// Reads the open block when it is a node-list block; `nodes` is emptied first and stays empty when
// the data is damaged. Versions 0 and 1 (vector records) are converted into nodes.
void readNodeList(BlockFile& file, PathNodeList& nodes);

// The 44-byte record of one node, and its inverse.
void encodeNodeRecord(const PathNode& node, unsigned char out[44]);
PathNode decodeNodeRecord(const unsigned char in[44]);

}  // namespace KX
