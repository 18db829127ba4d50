#pragma once

#include <cstdint>
#include <vector>

namespace KX {

class BlockFile;

// One node of a path: an anchor, or a Bezier control point (Handle) between two anchors.
// colourIn is the colour at the end of the segment arriving here, colourOut at the start of the
// segment leaving; handle colours take no part in the colour along a segment.
struct PathNode
{
    enum Flag : int32_t {
        CurveStart = 1,    // an anchor that begins a quadratic or cubic segment; travels to output
        BSplinePoint = 2,  // legacy uniform B-spline point, converted on load
        Handle = 8,        // a Bezier control point
    };

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    uint32_t colourIn = 0xff000000u;
    uint32_t colourOut = 0xff000000u;
    uint32_t accentColour = 0;         // alpha 0: no accent
    float accentIntensity = 0.0f;
    int32_t flags = 0;

    bool isHandle() const { return (flags & Handle) != 0; }

    bool operator==(const PathNode& o) const
    {
        return x == o.x && y == o.y && z == o.z && colourIn == o.colourIn && colourOut == o.colourOut &&
               accentColour == o.accentColour && accentIntensity == o.accentIntensity && flags == o.flags;
    }
    bool operator!=(const PathNode& o) const { return !(*this == o); }
};

using PathNodeList = std::vector<PathNode>;

// The node-list block 0xB4798D: a uint32 count and one zlib stream (level 3) of 44-byte records.
constexpr int kNodeListBlockId = 0xB4798D;
constexpr int kNodeListVersion = 4;

// Writes the whole block (header included) as version 4.
void writeNodeList(BlockFile& file, const PathNodeList& nodes);
// Reads the open block when it is a node-list block; `nodes` is emptied first and stays empty when
// the data is damaged. Versions 0 and 1 (vector records) are converted into nodes.
void readNodeList(BlockFile& file, PathNodeList& nodes);

// The 44-byte little-endian record of one node, and its inverse.
void encodeNodeRecord(const PathNode& node, unsigned char out[44]);
PathNode decodeNodeRecord(const unsigned char in[44]);

}  // namespace KX
