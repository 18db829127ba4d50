/*
 * Reads and writes the geometry kernel's plain values, which are not show objects themselves, as
 * parts of a show file block: vectors, point lists, matrices and gradient fills. Each reader takes
 * the fields in the order its writer puts them, so the two must change together. Point lists
 * travel as a compressed block of their own, and a gradient fill borrows a temporary Gradient to
 * store its ramp.
 */
#include "engine/geometry/frames/kernelblocks.h"

#include "engine/base/storedrange.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/compressedblock.h"
#include "engine/model/container/storedvalue.h"

#include <QtGlobal>

#include <string>

namespace KX {

void writeVector(BlockFile& file, const Vector& v)
{
    file.writeDouble(v.x);
    file.writeDouble(v.y);
    file.writeDouble(v.z);
    file.writeUInt32(v.colour);
    file.writeInt32(v.flags);
}

Vector readVector(BlockFile& file)
{
    Vector v;
    v.x = file.readDouble();
    v.y = file.readDouble();
    v.z = file.readDouble();
    v.colour = file.readUInt32();
    v.flags = file.readInt32();
    return v;
}

// All five fields are read before the checks, so a bad coordinate does not shift the reading
// position. Colour and flags pass unchecked.
Vector readVectorInRange(BlockFile& file, const Vector& fallback, const char* field)
{
    Vector v = readVector(file);
    v.x = checkedStored(file, v.x, MinStoredCoordinate, MaxStoredCoordinate, fallback.x, field);
    v.y = checkedStored(file, v.y, MinStoredCoordinate, MaxStoredCoordinate, fallback.y, field);
    v.z = checkedStored(file, v.z, MinStoredCoordinate, MaxStoredCoordinate, fallback.z, field);
    return v;
}

// The bytes are sorted into ten planes of n bytes each: x low, x high, y low, y high, then two per
// colour channel. With n = 3, the high byte of the second x is at 1 * 3 + 1 = 4. The z value, the
// flags and the alpha are not stored.
void writePointListV2(BlockFile& file, const std::vector<Vector>& points)
{
    const size_t n = points.size();
    std::vector<uint8_t> planes(10 * n);
    for (size_t i = 0; i < n; ++i) {
        const Vector& p = points[i];
        // Unsigned, so that the shift below works on the plain bit pattern: -2 is 0xFFFE and is
        // stored as 0xFE and 0xFF.
        const uint16_t x = static_cast<uint16_t>(p.xToInt16());
        const uint16_t y = static_cast<uint16_t>(p.yToInt16());
        const uint8_t r = static_cast<uint8_t>(p.colour >> 16);
        const uint8_t g = static_cast<uint8_t>(p.colour >> 8);
        const uint8_t b = static_cast<uint8_t>(p.colour);
        planes[0 * n + i] = static_cast<uint8_t>(x);
        planes[1 * n + i] = static_cast<uint8_t>(x >> 8);
        planes[2 * n + i] = static_cast<uint8_t>(y);
        planes[3 * n + i] = static_cast<uint8_t>(y >> 8);
        // Channel byte times 257 as a little-endian uint16: both bytes hold the channel.
        planes[4 * n + i] = r;
        planes[5 * n + i] = r;
        planes[6 * n + i] = g;
        planes[7 * n + i] = g;
        planes[8 * n + i] = b;
        planes[9 * n + i] = b;
    }
    const std::string packed = compressBlockData(planes.data(), planes.size(), 9);
    file.beginBlock(PointListBlockId, 2);
    // The count stays outside the packed data, because the reader derives the unpacked size from
    // it.
    file.writeUInt32(static_cast<uint32_t>(n));
    file.writeBytes(packed.data(), packed.size());
    file.endBlock();
}

// A block of another type leaves the points untouched. Otherwise the list is emptied first and
// filled only once the data has unpacked to exactly the expected size, so a damaged block gives an
// empty list and not a partial one.
void readPointList(BlockFile& file, std::vector<Vector>& points)
{
    if (file.blockId() != PointListBlockId)
        return;
    const int version = file.blockVersion();
    // A newer version is only reported; it is then read with the version 2 layout.
    if (version >= 3)
        qWarning("warning: newer!");
    points.clear();
    const int64_t immediate = file.immediateSize();
    if (immediate < 4)
        return;
    const uint32_t n = file.readUInt32();
    const uint64_t packedSize = static_cast<uint64_t>(immediate) - 4u;
    // Checked before the buffer is allocated, so that the size is bounded by what the block holds.
    if (file.failed() || packedSize > file.immediateLeft())
        return;
    std::string packed(static_cast<size_t>(packedSize), '\0');
    if (file.readBytes(&packed[0], packed.size()) != packed.size() || file.failed())
        return;
    // Version 1 has one byte per colour channel, hence 4 + 3 planes; later ones have two, hence 4
    // + 6. For 1000 points that is 7000 or 10000 bytes.
    const uint64_t planeCount = version == 1 ? 7u : 10u;
    const uint64_t expected = planeCount * n;
    std::vector<uint8_t> planes;
    if (!inflateExactly(packed.data(), packed.size(), expected, planes))
        return;
    points.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        Vector& p = points[i];
        // The cast to int16_t brings the sign back: 0xFE and 0xFF join to 0xFFFE, which is -2.
        const int16_t x = static_cast<int16_t>(planes[i] | (planes[size_t(n) + i] << 8));
        const int16_t y = static_cast<int16_t>(planes[2 * size_t(n) + i] | (planes[3 * size_t(n) + i] << 8));
        p.x = x;
        // Version 1 has the y axis the other way round: a stored 100 becomes -100.
        p.y = version == 1 ? -static_cast<double>(y) : static_cast<double>(y);
        p.z = 0.0;
        p.flags = 0;
        uint32_t r, g, b;
        if (version == 1) {
            r = planes[4 * size_t(n) + i];
            g = planes[5 * size_t(n) + i];
            b = planes[6 * size_t(n) + i];
        } else {
            // Undoes the factor 257: the bytes 0x80 and 0x80 give 32896, and 32896 / 257 = 128.
            // The quotient is at most 255, so it fits its place in the colour.
            auto channel = [&](size_t plane) {
                return static_cast<uint32_t>(planes[plane * n + i] | (planes[(plane + 1) * n + i] << 8)) / 257u;
            };
            r = channel(4);
            g = channel(6);
            b = channel(8);
        }
        p.colour = 0xff000000u | (r << 16) | (g << 8) | b;
    }
}

void writeMatrix4(BlockFile& file, const Matrix4& m)
{
    for (double e : m.m)
        file.writeDouble(e);
}

void readMatrix4(BlockFile& file, Matrix4& m)
{
    for (double& e : m.m)
        e = file.readDouble();
}

// The gradient goes last, as an item with its own block, after mode, spread and matrix. The phase
// is not written.
void writeGradientFill(BlockFile& file, const GradientFill& fill)
{
    file.writeInt32(fill.mode());
    file.writeInt32(fill.spread());
    writeMatrix4(file, fill.matrix());
    Gradient gradient;
    gradient.setStoredName(fill.gradientName());
    gradient.setAttachedRecord(fill.gradientRecord());
    gradient.setSegments(fill.gradient().segments());
    gradient.write(file);
}

// The fill's data does not tell its own layout, so the caller must say whether it is the legacy
// one, with two end points in place of the matrix.
void readGradientFill(BlockFile& file, GradientFill& fill, bool legacy)
{
    fill.setMode(file.readInt32());
    fill.setSpread(file.readInt32());
    fill.setPhase(0.0);
    if (legacy) {
        const Vector start = readVectorInRange(file, Vector(), "gradient transform");
        const Vector end = readVectorInRange(file, Vector(), "gradient transform");
        fill.setLineTransform(start, end, Matrix4());
    } else {
        Matrix4 m;
        // The whole matrix is read before the checks; each element then has the identity's element
        // as its fallback.
        readMatrix4(file, m);
        const Matrix4 identity;
        for (int i = 0; i < 16; ++i)
            m.m[i] = checkedStored(file, m.m[i], MinStoredCoordinate, MaxStoredCoordinate, identity.m[i],
                                   "gradient transform");
        fill.setTransform(m);
    }
    // Stays at its defaults when no gradient block follows, and the fill then takes over that ramp
    // and name.
    Gradient gradient;
    const int id = file.nextBlock();
    if (id >= 0) {
        if (id == Gradient::kTypeId)
            gradient.read(file);
        // Needed for a block of another type too, since it was entered by nextBlock even though
        // its content is skipped.
        file.leaveBlock();
    }
    fill.gradient() = gradient.ramp();
    fill.setGradientName(gradient.name());
    fill.setGradientRecord(gradient.attachedRecord());
}

}  // namespace KX
