/*
 * Checks the stored form of vectors, point lists and gradients at byte level, both by writing and
 * reading them back and by giving the readers hand-made blocks. PlainFile lets a case look at or
 * replace the raw bytes without going through BlockFile. Reading a block has a fixed order:
 * openPlain, nextBlock to enter the block and get its id, the reader itself, then leaveBlock. A
 * writer is closed before its bytes are inspected or opened for reading, which is why the writing
 * parts sit in scopes of their own.
 */
#include "engine/model/container/compressedblock.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/model/container/blockfile.h"

#include "tests/support/capturedlog.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using KX::BlockFile;
using KX::Vector;

namespace {

// A plain container in a file of its own, so tests see the very bytes the writers produce.
class PlainFile
{
public:
    PlainFile()
    {
        // The counter keeps files of one process apart, since a case may hold two at once, and the
        // process id keeps apart test programs that run at the same time.
        static int counter = 0;
        m_path = (std::filesystem::temp_directory_path() /
                  ("kxgeometry-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".blk"))
                     .string();
    }
    ~PlainFile() { std::remove(m_path.c_str()); }
    const std::string& path() const { return m_path; }
    std::string bytes() const { return KXTest::readFile(m_path); }
    void setBytes(const std::string& b) const { KXTest::writeFile(m_path, b); }

private:
    std::string m_path;
};

// Appends the value in the host's byte order. The format stores its integers low byte first, so
// the hand-made blocks match it on little-endian machines.
template <class T>
void put(std::string& s, T v)
{
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    s.append(b, sizeof(T));
}

// One hand-made point-list block: header, count, then the given zlib bytes.
std::string pointListBlock(int version, uint32_t count, const std::string& packed)
{
    std::string b;
    // The id takes the upper 24 bits and the version the low 8, so version 2 gives 0xB4798C02.
    // nextBlock returns the id without the version.
    put<uint32_t>(b, (0xB4798Cu << 8) | static_cast<uint32_t>(version));
    // The size covers the count and the stream but not the 20 header bytes. The same length
    // follows once more as 64 bits after a zero word.
    put<uint32_t>(b, static_cast<uint32_t>(4 + packed.size()));
    put<uint32_t>(b, 0);
    put<uint64_t>(b, 4 + packed.size());
    put<uint32_t>(b, count);
    return b + packed;
}

std::vector<Vector> readBack(const PlainFile& file)
{
    BlockFile f;
    f.openPlain(file.path());
    // Starts with one point, so that an empty result proves the reader cleared the vector and did
    // not merely add nothing.
    std::vector<Vector> points = {Vector(1, 2)};
    EXPECT_EQ(f.nextBlock(), 0xB4798C);
    KX::readPointList(f, points);
    f.leaveBlock();
    return points;
}

}  // namespace

TEST(VectorBlocks, VectorRecordLayout)
{
    PlainFile file;
    {
        BlockFile f;
        f.createPlain(file.path());
        KX::writeVector(f, Vector(1.5, -2.25, 3.0, 0x80112233u, -7));
        f.close();
    }
    const std::string b = file.bytes();
    // Three doubles, a colour and an int32 make 3 * 8 + 4 + 4 = 32 bytes. A plain file adds
    // nothing around them, so y is at offset 8, the colour at 24 and the flags at 28.
    ASSERT_EQ(b.size(), 32u);
    double x;
    std::memcpy(&x, b.data() + 8, 8);
    EXPECT_EQ(x, -2.25);
    uint32_t colour;
    std::memcpy(&colour, b.data() + 24, 4);
    EXPECT_EQ(colour, 0x80112233u);
    int32_t flags;
    std::memcpy(&flags, b.data() + 28, 4);
    EXPECT_EQ(flags, -7);

    BlockFile r;
    r.openPlain(file.path());
    const Vector v = KX::readVector(r);
    EXPECT_EQ(v.x, 1.5);
    EXPECT_EQ(v.z, 3.0);
    EXPECT_EQ(v.colour, 0x80112233u);
    EXPECT_EQ(v.flags, -7);
}

TEST(VectorBlocks, PointListRoundTrip)
{
    const std::vector<Vector> points = {
        Vector(32767.4, -1.9, 5.0, 0x00ff8000u, 3), Vector(40000, -40000, 0, 0xff010203u),
        Vector(-32768.7, 12.9, -3, 0x7fabcdefu), Vector(0, 0, 0, 0xffffffffu)};
    PlainFile file;
    {
        BlockFile f;
        f.createPlain(file.path());
        KX::writePointListV2(f, points);
        f.close();
    }
    const std::string b = file.bytes();
    uint32_t tag, immediate;
    std::memcpy(&tag, b.data(), 4);
    std::memcpy(&immediate, b.data() + 4, 4);
    EXPECT_EQ(tag, (0xB4798Cu << 8) | 2u);
    EXPECT_EQ(immediate, b.size() - 20);  // count and the zlib stream, nothing else
    // The zlib stream is qCompress's at level 9 without its length.
    std::vector<uint8_t> planes;
    // The 20 header bytes and the 4-byte count put the stream at offset 24. It inflates to 10
    // bytes for each of the 4 points: two for x, two for y and two for each colour channel, with
    // every byte position in a plane of its own.
    ASSERT_TRUE(KX::inflateExactly(b.data() + 24, b.size() - 24, 40, planes));
    EXPECT_EQ(planes[4 * 4 + 0], 0xff);  // red of point 0, low byte
    EXPECT_EQ(planes[5 * 4 + 0], 0xff);  // and high byte: 255 × 257

    const std::vector<Vector> back = readBack(file);
    // Fractions are cut toward zero, so -1.9 becomes -1 and 12.9 becomes 12. Values beyond int16
    // stop at its ends: 40000 gives 32767 and -32768.7 gives -32768.
    const int16_t xs[] = {32767, 32767, -32768, 0};
    const int16_t ys[] = {-1, -32768, 12, 0};
    ASSERT_EQ(back.size(), points.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].x, xs[i]);
        EXPECT_EQ(back[i].y, ys[i]);
        // Depth, flags and alpha have no plane. They come back as 0, 0 and 0xff, so colour
        // 0x7fabcdef returns as 0xffabcdef.
        EXPECT_EQ(back[i].z, 0.0);
        EXPECT_EQ(back[i].flags, 0);
        EXPECT_EQ(back[i].colour, 0xff000000u | (points[i].colour & 0x00ffffffu));
    }
}

TEST(VectorBlocks, EmptyPointList)
{
    PlainFile file;
    {
        BlockFile f;
        f.createPlain(file.path());
        KX::writePointListV2(f, {});
        f.close();
    }
    // readBack also expects the point-list id, so this holds that an empty list still writes a
    // block.
    EXPECT_TRUE(readBack(file).empty());
}

TEST(VectorBlocks, VersionOneAndNewerVersions)
{
    // Two points in version 1: int16 planes, then one byte plane per channel, y negated.
    const uint8_t planes[14] = {0x10, 0xF0, 0x00, 0xFF, 0x05, 0x00, 0x00, 0x80, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    PlainFile v1;
    // The low bytes of x are 10 F0 and the high bytes 00 FF, which gives 0x0010 and 0xFFF0, or
    // -16. The y planes 05 00 and 00 80 give 5 and -32768 before the sign is turned.
    v1.setBytes(pointListBlock(1, 2, KX::compressBlockData(planes, sizeof planes, 9)));
    const std::vector<Vector> a = readBack(v1);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 0x0010);
    EXPECT_EQ(a[1].x, static_cast<int16_t>(0xFFF0));
    EXPECT_EQ(a[0].y, -5.0);
    EXPECT_EQ(a[1].y, 32768.0);  // -(-32768)
    // The channel planes are red 11 22, green 33 44 and blue 55 66. Point 0 takes the first byte
    // of each, point 1 the second.
    EXPECT_EQ(a[0].colour, 0xff113355u);
    EXPECT_EQ(a[1].colour, 0xff224466u);

    // A version above 2 reads as version 2, with a warning.
    uint8_t p2[10] = {1, 0, 2, 0, 0x40, 0x40, 0x80, 0x80, 0xff, 0xff};
    PlainFile v3;
    v3.setBytes(pointListBlock(3, 1, KX::compressBlockData(p2, sizeof p2, 9)));
    // Both captures start before the read. The warning must arrive in the log and leave standard
    // output empty.
    KXTest::CapturedLog log;
    testing::internal::CaptureStdout();
    const std::vector<Vector> c = readBack(v3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.take(), "warning: newer!\n");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].x, 1);
    // The sign of y is kept here, unlike in version 1.
    EXPECT_EQ(c[0].y, 2);
    EXPECT_EQ(c[0].colour, 0xff4080ffu);
}

TEST(VectorBlocks, HostilePointLists)
{
    uint8_t p2[10] = {1, 0, 2, 0, 0x40, 0x40, 0x80, 0x80, 0xff, 0xff};
    // A valid stream for one version 2 point, 10 bytes when inflated. The cases pair it with a
    // wrong count or version, cut it short or replace it.
    const std::string good = KX::compressBlockData(p2, sizeof p2, 9);
    // Expands far beyond what two points need.
    const std::string zeros(1 << 20, '\0');
    const std::string bomb = KX::compressBlockData(zeros.data(), zeros.size(), 9);
    struct Case {
        const char* name;
        std::string block;
    } cases[] = {
        {"count too large", pointListBlock(2, 0xFFFFFFFFu, good)},
        {"count too small", pointListBlock(2, 2, good)},
        {"garbage stream", pointListBlock(2, 1, std::string(40, 'x'))},
        {"truncated stream", pointListBlock(2, 1, good.substr(0, good.size() / 2))},
        {"no stream", pointListBlock(2, 1, "")},
        {"expands beyond the count", pointListBlock(2, 2, bomb)},
        {"version 1 size for version 2", pointListBlock(1, 1, good)},
    };
    // A list is accepted only if its stream inflates to exactly the bytes its count needs. Two
    // version 2 points need 20 bytes where good gives 10, and one version 1 point needs 7.
    for (const Case& c : cases) {
        PlainFile file;
        file.setBytes(c.block);
        EXPECT_TRUE(readBack(file).empty()) << c.name;
    }
    // Too short for its count: the immediate size claims more than the file holds.
    std::string cut = pointListBlock(2, 1, good);
    cut.resize(cut.size() - 3);
    PlainFile file;
    file.setBytes(cut);
    BlockFile f;
    f.openPlain(file.path());
    std::vector<Vector> points;
    // The vector starts empty here, so it does not matter whether nextBlock or readPointList turns
    // the shortened block down.
    if (f.nextBlock() == 0xB4798C)
        KX::readPointList(f, points);
    EXPECT_TRUE(points.empty());
}

TEST(VectorBlocks, ReaderIgnoresOtherBlocks)
{
    PlainFile file;
    {
        BlockFile f;
        f.createPlain(file.path());
        f.beginBlock(0x123456, 1);
        f.writeUInt32(5);
        f.endBlock();
        f.close();
    }
    BlockFile f;
    f.openPlain(file.path());
    ASSERT_EQ(f.nextBlock(), 0x123456);
    // A block with a foreign id leaves the vector as it was, whereas a point list that cannot be
    // read empties it.
    std::vector<Vector> points = {Vector(9, 9)};
    KX::readPointList(f, points);
    ASSERT_EQ(points.size(), 1u);  // untouched
    EXPECT_EQ(points[0].x, 9);
}

TEST(VectorBlocks, InflateExactly)
{
    const std::string text(5000, 'a');
    const std::string packed = KX::compressBlockData(text.data(), text.size(), 9);
    std::vector<uint8_t> out;
    EXPECT_TRUE(KX::inflateExactly(packed.data(), packed.size(), 5000, out));
    EXPECT_EQ(out.size(), 5000u);
    // One byte too few or too many is a failure, and a failure also empties what the call before
    // had left in the output.
    EXPECT_FALSE(KX::inflateExactly(packed.data(), packed.size(), 4999, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(KX::inflateExactly(packed.data(), packed.size(), 5001, out));
    EXPECT_FALSE(KX::inflateExactly(packed.data(), packed.size(), 0, out));
    // A claim beyond what zlib can expand to is refused before anything is inflated.
    EXPECT_FALSE(KX::inflateExactly(packed.data(), packed.size(), uint64_t(1) << 40, out));
}

TEST(GradientBlocks, MatrixAndFillRoundTrip)
{
    KX::GradientFill fill;
    // Three stops make two segments, 0 to 0.5 and 0.5 to 1. The second therefore has its middle at
    // 0.75 and the colour of the middle stop on its left.
    fill.setLine(Vector(10, 20), Vector(110, 20), {{0, 0xffff0000u}, {0.5, 0x8000ff00u}, {1, 0xff0000ffu}},
                 KX::GradientFill::Radial, KX::GradientFill::Reflect);
    fill.setPhase(0.25);
    fill.setGradientName("Fill");
    PlainFile file;
    {
        BlockFile f;
        f.createPlain(file.path());
        f.beginBlock(0x777777, 1);
        writeGradientFill(f, fill);
        f.endBlock();
        f.close();
    }
    BlockFile f;
    f.openPlain(file.path());
    ASSERT_EQ(f.nextBlock(), 0x777777);
    KX::GradientFill back;
    // The last argument selects the form to read: false for the matrix form written above, true
    // for the older two-point form.
    readGradientFill(f, back, false);
    EXPECT_EQ(f.leaveBlock(), 0);
    EXPECT_FALSE(f.failed());
    EXPECT_EQ(back.mode(), KX::GradientFill::Radial);
    EXPECT_EQ(back.spread(), KX::GradientFill::Reflect);
    EXPECT_EQ(back.phase(), 0.0);  // not stored
    EXPECT_TRUE(back.matrix() == fill.matrix());
    EXPECT_EQ(back.gradientName(), "Fill");
    ASSERT_EQ(back.gradient().segmentCount(), 2);
    EXPECT_EQ(back.gradient().segments()[1].leftColor, 0x8000ff00u);
    EXPECT_EQ(back.gradient().segments()[1].middle, 0.75);
}

TEST(GradientBlocks, GradientBodySizeAndLegacyFill)
{
    KX::Gradient g;
    g.setStops({{0, 0xff000000u}, {0.5, 0xff808080u}, {1, 0xffffffffu}});
    PlainFile body;
    {
        BlockFile f;
        f.createPlain(body.path());
        g.writeData(f);
        f.close();
    }
    // writeData gives the body alone, without block header or name: a 4-byte count and 40 bytes
    // for each of the two segments.
    EXPECT_EQ(body.bytes().size(), 4u + 80u);

    // The two-point form: mode, spread, start and end records, then the gradient block.
    PlainFile file;
    {
        BlockFile f;
        f.createPlain(file.path());
        f.beginBlock(0x777777, 3);
        f.writeInt32(1);
        f.writeInt32(1);
        KX::writeVector(f, Vector(0, 0));
        KX::writeVector(f, Vector(0, 200));
        g.write(f);
        f.endBlock();
        f.close();
    }
    BlockFile f;
    f.openPlain(file.path());
    ASSERT_EQ(f.nextBlock(), 0x777777);
    KX::GradientFill legacy;
    readGradientFill(f, legacy, true);
    f.leaveBlock();
    // Only the way along the line from (0, 0) to (0, 200) counts: y = 50 gives 50 / 200 = 0.25,
    // and x = 40 has no effect. At y = 100 the position is 0.5, where the middle stop sits.
    EXPECT_NEAR(legacy.positionAt(Vector(40, 50)), 0.25, 1e-12);
    EXPECT_EQ(legacy.colorAt(Vector(0, 100)), 0xff808080u);

    // A gradient count beyond the block's bytes leaves it empty.
    PlainFile hostile;
    std::string b;
    put<uint32_t>(b, (0xB479BCu << 8) | 1u);
    // The 49 bytes hold the name field, one flag byte, the count and room for a single 40-byte
    // segment. The count below claims a million segments, which would need 40,000,000 bytes.
    put<uint32_t>(b, 4 + 1 + 4 + 40);
    put<uint32_t>(b, 0);
    put<uint64_t>(b, 4 + 1 + 4 + 40);
    put<uint32_t>(b, 0);  // name ""
    b.push_back('\0');   // no record
    put<int32_t>(b, 1000000);
    b.append(40, '\0');
    hostile.setBytes(b);
    BlockFile h;
    h.openPlain(hostile.path());
    ASSERT_EQ(h.nextBlock(), 0xB479BC);
    KX::Gradient read;
    read.read(h);
    EXPECT_EQ(read.segmentCount(), 0);
}
