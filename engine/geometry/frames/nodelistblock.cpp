// The stored node list; kept in its own unit so that users without a container link nothing of it.
#include "engine/geometry/frames/nodelistblock.h"

#include "engine/model/container/compressedblock.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"

#include <QtGlobal>

#include <cstring>

namespace KX {

namespace {

// Three 8-byte doubles make 24 bytes, and three colours, the float and the flags add 5 * 4 = 20.
constexpr size_t kRecordSize = 44;
// Upper limit for a list's unpacked bytes, 1 GiB, which is room for 24403223 whole records.
constexpr uint64_t kMaxListBytes = uint64_t(1) << 30;

// Shifts put the lowest byte first whatever the byte order of the machine; the other put and get
// helpers build on this pair.
void putU32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t getU32(const unsigned char* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void putDouble(unsigned char* p, double d)
{
    uint64_t v;
    std::memcpy(&v, &d, 8);
    putU32(p, static_cast<uint32_t>(v));
    putU32(p + 4, static_cast<uint32_t>(v >> 32));
}

double getDouble(const unsigned char* p)
{
    const uint64_t v = uint64_t(getU32(p)) | (uint64_t(getU32(p + 4)) << 32);
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

// A stored node as the node editor allows it: coordinates in the frame square, and an accent
// intensity that is a number of repetitions (an ILDA import counts them) no larger than 16 bits.
void checkNode(BlockFile& file, PathNode& n)
{
    // Both the legacy and the current reader pass their nodes through here, so the same ranges
    // hold for all stored versions. The intensity goes through double for the check; 65535
    // converts back to float exactly.
    n.x = checkedStored(file, n.x, -32768.0, 32767.0, 0.0, "node x");
    n.y = checkedStored(file, n.y, -32768.0, 32767.0, 0.0, "node y");
    n.z = checkedStored(file, n.z, -32768.0, 32767.0, 0.0, "node z");
    n.accentIntensity = float(checkedStored(file, double(n.accentIntensity), 0.0, 65535.0, 0.0, "node accent intensity"));
}

struct LegacyVector
{
    double x, y, z;
    uint32_t colour;
    int32_t flags;
};

void readLegacyVectors(BlockFile& file, int version, PathNodeList& nodes)
{
    // A record is four int32 (x, y, z, flags) and a colour: one byte per channel in version 1, 16
    // + 3 = 19 bytes, and two bytes per channel otherwise, 16 + 6 = 22.
    const size_t recordSize = version == 1 ? 19 : 22;
    const uint64_t bytes = file.immediateLeft();
    if (bytes > kMaxListBytes)
        return;
    // These versions store no count, so it follows from the bytes left. A partial record at the
    // end is ignored: 50 bytes of version 1 give 2 records and 38 bytes read.
    const size_t count = static_cast<size_t>(bytes / recordSize);
    if (count == 0)
        return;
    std::vector<unsigned char> data(count * recordSize);
    file.readBytes(data.data(), data.size());
    if (file.failed())
        return;
    std::vector<LegacyVector> vectors(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* r = data.data() + i * recordSize;
        LegacyVector& v = vectors[i];
        v.x = static_cast<int32_t>(getU32(r));
        const int32_t y = static_cast<int32_t>(getU32(r + 4));
        // Version 1 has y mirrored. The formula maps 0 to -1 and -32768 to 32767, so a 16-bit
        // range maps onto itself; computing in double keeps the negation of the smallest int32
        // from overflowing.
        v.y = version == 1 ? -1.0 - static_cast<double>(y) : static_cast<double>(y);
        v.z = static_cast<int32_t>(getU32(r + 8));
        v.flags = static_cast<int32_t>(getU32(r + 12));
        uint32_t red, green, blue;
        if (version == 1) {
            red = r[16];
            green = r[17];
            blue = r[18];
        } else {
            // Just the first byte of each two-byte channel is used; bytes 17, 19 and 21 are
            // skipped.
            red = r[16];
            green = r[18];
            blue = r[20];
        }
        v.colour = 0xff000000u | (red << 16) | (green << 8) | blue;
    }
    // The last vector takes the colour of the one before it; a single vector keeps its own.
    if (count >= 2)
        vectors[count - 1].colour = vectors[count - 2].colour;
    // Carries the colour of the latest non-handle vector into the next node's colourIn. Vectors
    // coloured A, B, C become A, B, B above, giving the nodes (in, out) A/A, A/B and B/B. Handles
    // turn black and leave the running colour untouched, though a handle in first place still
    // supplies its start value.
    uint32_t running = vectors[0].colour;
    nodes.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const LegacyVector& v = vectors[i];
        PathNode& n = nodes[i];
        n.x = v.x;
        n.y = v.y;
        n.z = v.z;
        n.flags = v.flags;
        n.accentIntensity = 0.0f;
        if (v.flags & PathNode::Handle) {
            n.colourIn = n.colourOut = n.accentColour = 0xff000000u;
        } else {
            n.colourIn = running;
            n.colourOut = v.colour;
            n.accentColour = 0;
            running = v.colour;
        }
        checkNode(file, n);
    }
}

}  // namespace

void encodeNodeRecord(const PathNode& n, unsigned char out[44])
{
    putDouble(out, n.x);
    putDouble(out + 8, n.y);
    putDouble(out + 16, n.z);
    putU32(out + 24, n.colourIn);
    putU32(out + 28, n.colourOut);
    putU32(out + 32, n.accentColour);
    uint32_t f;
    // Copies the float's bit pattern, not a converted number, so decodeNodeRecord restores exactly
    // the same value.
    std::memcpy(&f, &n.accentIntensity, 4);
    putU32(out + 36, f);
    putU32(out + 40, static_cast<uint32_t>(n.flags));
}

PathNode decodeNodeRecord(const unsigned char in[44])
{
    PathNode n;
    n.x = getDouble(in);
    n.y = getDouble(in + 8);
    n.z = getDouble(in + 16);
    n.colourIn = getU32(in + 24);
    n.colourOut = getU32(in + 28);
    n.accentColour = getU32(in + 32);
    const uint32_t f = getU32(in + 36);
    std::memcpy(&n.accentIntensity, &f, 4);
    n.flags = static_cast<int32_t>(getU32(in + 40));
    return n;
}

void writeNodeList(BlockFile& file, const PathNodeList& nodes)
{
    std::vector<unsigned char> raw(nodes.size() * kRecordSize);
    for (size_t i = 0; i < nodes.size(); ++i)
        encodeNodeRecord(nodes[i], raw.data() + i * kRecordSize);
    const std::string packed = compressBlockData(raw.data(), raw.size(), 3);
    file.beginBlock(kNodeListBlockId, kNodeListVersion);
    // The count stands uncompressed before the stream because the reader needs it to know the size
    // the data must inflate to.
    file.writeUInt32(static_cast<uint32_t>(nodes.size()));
    file.writeBytes(packed.data(), packed.size());
    file.endBlock();
}

void readNodeList(BlockFile& file, PathNodeList& nodes)
{
    if (file.blockId() != kNodeListBlockId)
        return;
    // Cleared only after the id check: in a block of another kind the caller's list stays as it
    // was.
    nodes.clear();
    const int version = file.blockVersion();
    if (version <= 1) {
        readLegacyVectors(file, version, nodes);
        return;
    }
    // A newer version gets a warning and is then read as if it had the current layout.
    if (version > kNodeListVersion)
        qWarning("warning: newer!");
    const uint32_t count = file.readUInt32();
    const uint64_t packedSize = file.immediateLeft();
    // Multiplied in 64 bits, since a count of 100000000 already gives 4400000000 bytes, more than
    // 32 bits hold.
    const uint64_t expected = uint64_t(count) * kRecordSize;
    if (file.failed() || count == 0 || packedSize == 0)
        return;
    if (expected > kMaxListBytes)
        return;
    std::vector<unsigned char> packed(static_cast<size_t>(packedSize));
    file.readBytes(packed.data(), packed.size());
    if (file.failed())
        return;
    // Memory grows with what the stream really yields, never with the count alone.
    std::vector<uint8_t> raw;
    // The list is resized only after this succeeds, so a failure returns it empty rather than half
    // filled.
    if (!inflateExactly(packed.data(), packed.size(), expected, raw))
        return;
    nodes.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        nodes[i] = decodeNodeRecord(raw.data() + size_t(i) * kRecordSize);
        checkNode(file, nodes[i]);
    }
}

}  // namespace KX
