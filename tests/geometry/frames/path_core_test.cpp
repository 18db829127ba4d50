/*
 * Checks the core of Path: walking its segments, lengths and box, joining segments, turning
 * B-spline runs into Bezier pieces, and the stored block form. The geometry tests build paths from
 * literal nodes. The file tests write blocks to a temporary directory and read them back through
 * BlockFile, some of them laid out by hand in older versions or with damaged data. Nodes are
 * compared field by field without tolerance, so stored values must return unchanged. The last test
 * lets several threads query one path to check its cached values.
 */
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/nodelistblock.h"
#include "engine/geometry/kernel/pathnodelist.h"
#include "engine/geometry/kernel/segment.h"
#include "engine/model/container/blockfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <cstring>
#include <thread>

#include <zlib.h>

using namespace KX;

namespace {

constexpr uint32_t R = 0xffff0000u;

PathNode anchor(double x, double y, uint32_t in = R, uint32_t out = R, double z = 0)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.z = z;
    n.colourIn = in;
    n.colourOut = out;
    return n;
}

PathNode handle(double x, double y)
{
    PathNode n = anchor(x, y, 0xff000000u, 0xff000000u);
    n.flags = PathNode::Handle;
    return n;
}

PathNode bspline(double x, double y, uint32_t c = R)
{
    PathNode n = anchor(x, y, c, c);
    n.flags = PathNode::BSplinePoint;
    return n;
}

// There is no tolerance, so expected values must be computed with the same rounding as the tested
// code. All eight fields count, accents and flags included.
bool sameNode(const PathNode& a, const PathNode& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.colourIn == b.colourIn && a.colourOut == b.colourOut &&
           a.accentColour == b.accentColour && a.accentIntensity == b.accentIntensity && a.flags == b.flags;
}

void expectNodes(const PathNodeList& got, const PathNodeList& want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(sameNode(got[i], want[i])) << what << " node " << i << ": (" << got[i].x << "," << got[i].y
                                               << " f" << got[i].flags << ") want (" << want[i].x << "," << want[i].y
                                               << " f" << want[i].flags << ")";
}

std::unique_ptr<Path> makePath(const PathNodeList& nodes, int32_t flags = 0)
{
    std::unique_ptr<Path> p(new Path());
    p->setNodeList(nodes);
    p->setFlags(flags);
    return p;
}

struct WalkCase
{
    const char* name;
    PathNodeList nodes;
    int32_t flags;
    // Kinds as the walk reports them: 0 for a point, 1 for a line, 2 for a quadratic and 3 for a
    // cubic curve.
    std::vector<int> kinds;
    double length3D;
};

TEST(PathCore, SegmentWalkAndLengths)
{
    // A closed path gets a segment back to node 0, with trailing handles as its control points; in
    // an open path trailing handles are ignored. With three handles in a row the walk still yields
    // a cubic and two lines, but the length is 10, which is the last line alone.
    const WalkCase cases[] = {
        {"empty", {}, 0, {}, 0.0},
        {"one node: one point segment", {anchor(5, 5)}, 0, {0}, 0.0},
        {"two anchors open", {anchor(0, 0), anchor(300, 400)}, 0, {1}, 500.0},
        {"two anchors closed: there and back", {anchor(0, 0), anchor(300, 400)}, Path::Closed, {1, 1}, 1000.0},
        {"quadratic", {anchor(0, 0), handle(500, 0), anchor(1000, 0)}, 0, {2}, 1000.0},
        {"almost straight quadratic, then a line",
         {anchor(0, 0), handle(5000, 0.00001), anchor(10000, 0), anchor(10000, 1000)}, 0, {2, 1}, 11000.0},
        {"closing cubic through trailing handles", {anchor(0, 0), anchor(1000, 0), handle(1000, 0), handle(0, 0)},
         Path::Closed, {1, 3}, 2000.0},
        {"open path ending in handles", {anchor(0, 0), anchor(100, 0), handle(200, 0), handle(300, 0)}, 0, {1}, 100.0},
        {"three handles: cubic of the first two, length left out",
         {anchor(0, 0), handle(1, 0), handle(2, 0), handle(3, 0), anchor(4, 0), anchor(4, 10)}, 0, {3, 1, 1}, 10.0},
        {"3D length counts z", {anchor(0, 0, R, R, 0), anchor(0, 300, R, R, 400)}, 0, {1}, 500.0},
    };
    for (const WalkCase& c : cases) {
        auto p = makePath(c.nodes, c.flags);
        std::vector<int> kinds;
        for (const auto& s : p->segments())
            kinds.push_back(s->kind());
        EXPECT_EQ(kinds, c.kinds) << c.name;
        EXPECT_NEAR(p->length3D(), c.length3D, 1e-6) << c.name;
    }
}

TEST(PathCore, LengthsCacheAndNodeEditsDropThem)
{
    auto p = makePath({anchor(0, 0, R, R, 0), anchor(0, 300, R, R, 400)});
    EXPECT_NEAR(p->length2D(), 300.0, 1e-9);
    EXPECT_NEAR(p->length3D(), 500.0, 1e-9);
    p->appendNode(anchor(0, 1300, R, R, 400));
    // The appended node is 1000 further along y at the same z, so the length grows from 500 to
    // 1500. A stale cache would still answer 500.
    EXPECT_NEAR(p->length3D(), 1500.0, 1e-9);
    p->translate(Vector(10, 10, 10));
    EXPECT_NEAR(p->length3D(), 1500.0, 1e-9);
    auto empty = makePath({});
    EXPECT_EQ(empty->length3D(), 0.0);
    EXPECT_FALSE(empty->boundingBox().valid);
}

TEST(PathCore, BoundingBoxIsTightOverCurves)
{
    auto p = makePath({anchor(0, 0), handle(500, 1000), anchor(1000, 0)});
    const BoundingBox b = p->boundingBox();
    ASSERT_TRUE(b.valid);
    // At the middle of the curve y is 0.5 * 1000 = 500, half the height of the handle. A box
    // around the nodes would reach up to 1000.
    EXPECT_NEAR(b.max.y, 500.0, 1e-9);
    EXPECT_NEAR(b.max.x, 1000.0, 1e-9);
}

TEST(PathCore, SetFromSegmentsJoinsColoursAndMarksCurveStarts)
{
    PathNodeList line = {anchor(0, 0, R, 0xff00ff00u), anchor(100, 0, 0xff0000ffu, 0xff111111u)};
    PathNodeList cubic = {anchor(100, 0, 0xff222222u, 0xff333333u), handle(150, 50), handle(200, 50),
                          anchor(250, 0, 0xff444444u, 0xff555555u)};
    std::vector<std::unique_ptr<Segment>> segs;
    segs.push_back(Segment::fromNodes(line));
    segs.push_back(Segment::fromNodes(cubic));
    Path p;
    p.setFromSegments(segs, false);
    ASSERT_EQ(p.nodeCount(), 5u);
    // The shared point occurs in both segments but becomes one node, hence five nodes from 2 + 4.
    // It takes colourIn from the end of the line and colourOut from the start of the cubic; the
    // other two colours there, 0xff111111 and 0xff222222, are dropped.
    EXPECT_EQ(p.node(1).colourIn, 0xff0000ffu);
    EXPECT_EQ(p.node(1).colourOut, 0xff333333u);
    EXPECT_EQ(p.node(1).flags, PathNode::CurveStart);
    EXPECT_FALSE(p.isClosed());

    std::vector<std::unique_ptr<Segment>> loop;
    loop.push_back(Segment::fromNodes(PathNodeList{anchor(0, 0), anchor(100, 0)}));
    loop.push_back(Segment::fromNodes(PathNodeList{anchor(100, 0), anchor(100, 100)}));
    loop.push_back(Segment::fromNodes(PathNodeList{anchor(100, 100), anchor(0, 0)}));
    Path closed;
    closed.setFromSegments(loop, true);
    EXPECT_EQ(closed.nodeCount(), 3u);
    EXPECT_TRUE(closed.isClosed());
}

TEST(PathCore, BSplineRunsConvertToBezierPieces)
{
    const PathNodeList src = {anchor(0, 0), bspline(600, 0), bspline(1200, 600), bspline(1800, 0),
                              bspline(2400, 600), bspline(3000, 0), bspline(3600, 600)};
    // Works out the nodes for a run of the given number of B-spline points, src[0] being the plain
    // anchor before it. Four neighbouring points yield one cubic, and the first group is src[2] to
    // src[5], so src[1] has no influence on the curve. Five points give 1 + 1 + 3 = 5 nodes, and a
    // sixth adds three.
    auto expected = [&](size_t points) {
        PathNodeList out = {src[0]};
        auto at = [](double x, double y, bool isHandle) {
            PathNode n = isHandle ? handle(x, y) : anchor(x, y);
            n.colourIn = n.colourOut = isHandle ? 0xff000000u : R;
            n.flags = isHandle ? PathNode::Handle : PathNode::CurveStart;
            return n;
        };
        for (size_t i = 5; i <= points; ++i) {
            const PathNode &c0 = src[i - 3], &c1 = src[i - 2], &c2 = src[i - 1], &c3 = src[i];
            const double s = 1.0 / 6.0, t = 1.0 / 3.0;
            // The start is added for the first piece alone, since a later piece begins where the
            // one before ended. Here it is (1200 + 4 * 1800 + 2400) / 6 = 1800 for x and (600 + 0
            // + 600) / 6 = 200 for y.
            if (i == 5)
                out.push_back(at((c0.x + 4 * c1.x + c2.x) * s, (c0.y + 4 * c1.y + c2.y) * s, false));
            out.push_back(at((2 * c1.x + c2.x) * t, (2 * c1.y + c2.y) * t, true));
            out.push_back(at((c1.x + 2 * c2.x) * t, (c1.y + 2 * c2.y) * t, true));
            out.push_back(at((c1.x + 4 * c2.x + c3.x) * s, (c1.y + 4 * c2.y + c3.y) * s, false));
        }
        return out;
    };
    for (size_t points : {5u, 6u}) {
        Path p;
        p.setNodeList(PathNodeList(src.begin(), src.begin() + static_cast<long>(points) + 1));
        p.convertBSplines();
        expectNodes(p.nodes(), expected(points), points == 5 ? "five points" : "six points");
    }
    EXPECT_EQ(expected(5).size(), 5u);
    EXPECT_EQ(expected(6).size(), 8u);

    Vector b0, b1, b2, b3;
    bsplineToBezier(Vector(0, 0, 0, 1, 1), Vector(600, 0, 0, 2, 2), Vector(1200, 600, 0, 3, 3),
                    Vector(1800, 0, 0, 4, 4), b0, b1, b2, b3);
    EXPECT_DOUBLE_EQ(b0.x, (0 + 2400 + 1200) / 6.0);
    // The positions mix the control points, but colour and flags are carried over from the point
    // in the same place: colour 1 from the first, flags 4 from the fourth.
    EXPECT_EQ(b0.colour, 1u);
    EXPECT_DOUBLE_EQ(b2.y, 1200 / 3.0);
    EXPECT_EQ(b3.flags, 4);
}

TEST(PathCore, DroppedAndUnknownBSplineKinds)
{
    PathNode both = anchor(5, 5);
    both.flags = 3;
    Path p;
    p.setNodeList({anchor(0, 0), both, anchor(10, 0)});
    p.convertBSplines();
    EXPECT_EQ(p.nodeCount(), 2u);
}

// --- Stored form ---

class PathFile : public ::testing::Test
{
protected:
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    std::string bytes(const char* name) const
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray b = f.readAll();
        return std::string(b.constData(), static_cast<size_t>(b.size()));
    }
    // Reads the first block of the file into a new path.
    std::unique_ptr<Path> readBack(const char* name) const
    {
        // Gives null when the file cannot be opened or starts with another kind of block, so
        // callers must check before use. nextBlock() has to enter the block before read() can take
        // its contents.
        BlockFile f;
        if (f.openPlain(path(name)) != 0 || f.nextBlock() != Path::kTypeId)
            return nullptr;
        std::unique_ptr<Path> p(new Path());
        p->read(f);
        f.leaveBlock();
        return p;
    }
    QTemporaryDir dir;
};

// Gives the node fields values that would show a loss: fractions, negative numbers, z, separate in
// and out colours, an accent, a curve start and a handle.
PathNodeList sampleNodes()
{
    PathNode accent = anchor(100.25, -200.5, 0xff00ff00u, 0xff0000ffu, 3);
    accent.accentColour = 0x80ffffffu;
    accent.accentIntensity = 1.5f;
    accent.flags = PathNode::CurveStart;
    return {anchor(0, 0), accent, handle(300, 300), anchor(400, -32768, R, R, -7)};
}

TEST_F(PathFile, Version4RoundTripsByteForByte)
{
    auto p = makePath(sampleNodes(), Path::Closed);
    p->setName("Outline");
    GradientFill fill;
    fill.setLine(Vector(0, 0), Vector(1000, 0), {{0.0, 0xffff0000u}, {1.0, 0xff0000ffu}}, 1, 2);
    p->applyGradientFill(fill);
    {
        BlockFile f;
        ASSERT_EQ(f.createPlain(path("a.bin")), 0);
        p->write(f);
        ASSERT_EQ(f.close(), 0);
    }
    auto r = readBack("a.bin");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), "Outline");
    EXPECT_TRUE(r->isClosed());
    ASSERT_NE(r->gradientFill(), nullptr);
    expectNodes(r->nodes(), p->nodes(), "v4");
    {
        BlockFile f;
        ASSERT_EQ(f.createPlain(path("b.bin")), 0);
        r->write(f);
        ASSERT_EQ(f.close(), 0);
    }
    EXPECT_EQ(bytes("a.bin"), bytes("b.bin"));
    // The block is a path of version 4 whose last sub-block is the node list of version 4.
    const std::string b = bytes("a.bin");
    ASSERT_GE(b.size(), 20u);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 4);
    EXPECT_EQ(static_cast<unsigned char>(b[1]), 0x8A);
}

void writeLegacyVectorList(BlockFile& f, const std::vector<std::array<int32_t, 4>>& xyzf,
                           const std::vector<uint32_t>& colours)
{
    f.beginBlock(kNodeListBlockId, 1);
    for (size_t i = 0; i < xyzf.size(); ++i) {
        f.writeInt32(xyzf[i][0]);
        // Stored y is -1 - y, so 10 goes out as -11 and the reader has to undo it with the same
        // formula. Colours have three bytes, red first, and no alpha; loading makes them opaque.
        f.writeInt32(-1 - xyzf[i][1]);
        f.writeInt32(xyzf[i][2]);
        f.writeInt32(xyzf[i][3]);
        f.writeByte(static_cast<uint8_t>(colours[i] >> 16));
        f.writeByte(static_cast<uint8_t>(colours[i] >> 8));
        f.writeByte(static_cast<uint8_t>(colours[i]));
    }
    f.endBlock();
}

TEST_F(PathFile, Version1ReadsVectorListsIntoNodes)
{
    {
        BlockFile f;
        ASSERT_EQ(f.createPlain(path("v1.bin")), 0);
        f.beginBlock(Path::kTypeId, 1);  // no name, no record flag
        f.writeUInt32(0);
        writeLegacyVectorList(f, {{0, 10, 0, 0}, {100, 20, 0, 8}, {200, 30, 0, 0}, {300, 40, 0, 0}},
                              {0xff0000u, 0x00ff00u, 0x0000ffu, 0xffffffu});
        f.endBlock();
        ASSERT_EQ(f.close(), 0);
    }
    auto p = readBack("v1.bin");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->nodeCount(), 4u);
    EXPECT_EQ(p->name(), "");
    EXPECT_EQ(p->node(0).y, 10.0);
    // The handle takes black; the running colour skips it; the last vector took its predecessor's colour.
    EXPECT_EQ(p->node(1).colourIn, 0xff000000u);
    EXPECT_EQ(p->node(1).flags, PathNode::Handle);
    // An anchor's incoming colour is the outgoing colour of the anchor before it: node 2 gets red
    // from node 0, as the handle between them is skipped. The white stored for the last vector
    // does not appear; node 3 has blue on both sides.
    EXPECT_EQ(p->node(2).colourIn, 0xffff0000u);
    EXPECT_EQ(p->node(2).colourOut, 0xff0000ffu);
    EXPECT_EQ(p->node(3).colourIn, 0xff0000ffu);
    EXPECT_EQ(p->node(3).colourOut, 0xff0000ffu);
    EXPECT_EQ(p->gradientFill(), nullptr);
}

TEST_F(PathFile, Versions2And3ReadNodesAndConvertBSplines)
{
    const PathNodeList src = {anchor(0, 0), bspline(600, 0), bspline(1200, 600), bspline(1800, 0),
                              bspline(2400, 600), bspline(3000, 0)};
    for (int version : {2, 3}) {
        {
            BlockFile f;
            ASSERT_EQ(f.createPlain(path("v.bin")), 0);
            f.beginBlock(Path::kTypeId, version);
            f.writeCString("Old");
            f.writeBool(false);
            f.writeUInt32(0);
            // Version 3 has one more bool before the sub-blocks; expecting it in version 2, or
            // missing it in version 3, would shift everything after it.
            if (version == 3)
                f.writeBool(false);
            // A version 2 node list: the current record layout, B-spline points converted on load.
            f.beginBlock(kNodeListBlockId, 2);
            std::vector<unsigned char> raw(src.size() * 44);
            for (size_t i = 0; i < src.size(); ++i)
                encodeNodeRecord(src[i], raw.data() + i * 44);
            f.writeUInt32(static_cast<uint32_t>(src.size()));
            // compressBound() gives the worst case for the buffer. compress2() then sets size to
            // the real length, and that many bytes are written, while the node count stands
            // uncompressed in front.
            uLongf size = compressBound(static_cast<uLong>(raw.size()));
            std::vector<unsigned char> z(size);
            ASSERT_EQ(compress2(z.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 3), Z_OK);
            f.writeBytes(z.data(), size);
            f.endBlock();
            f.beginBlock(0x123456, 1);  // unknown sub-block: reported and skipped
            f.endBlock();
            f.endBlock();
            ASSERT_EQ(f.close(), 0);
        }
        auto p = readBack("v.bin");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->name(), "Old");
        EXPECT_EQ(p->nodeCount(), 5u) << version;
        EXPECT_EQ(p->node(1).flags, PathNode::CurveStart);
        EXPECT_EQ(p->gradientFill(), nullptr);
    }
}

TEST_F(PathFile, DamagedNodeListsReadEmpty)
{
    struct Damage { const char* name; uint32_t count; std::string data; };
    // The counts claim more than the data can hold: 1000000 records of 44 bytes would be 44 MB
    // from a stream of eight bytes, and the size of 0xffffffff records does not fit into 32 bits.
    const Damage cases[] = {
        {"count too large for the stream", 1000000, std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)},
        {"not zlib", 2, std::string(20, 'x')},
        {"huge count", 0xffffffffu, std::string("\x78\x9c", 2)},
        {"no data", 3, std::string()},
    };
    for (const Damage& d : cases) {
        {
            BlockFile f;
            ASSERT_EQ(f.createPlain(path("d.bin")), 0);
            f.beginBlock(kNodeListBlockId, 4);
            f.writeUInt32(d.count);
            f.writeBytes(d.data.data(), d.data.size());
            f.endBlock();
            ASSERT_EQ(f.close(), 0);
        }
        BlockFile f;
        ASSERT_EQ(f.openPlain(path("d.bin")), 0);
        ASSERT_EQ(f.nextBlock(), kNodeListBlockId);
        // The list starts with one node, so an empty result proves that a failed read clears it
        // and does not merely leave it alone.
        PathNodeList nodes = {anchor(1, 1)};
        readNodeList(f, nodes);
        EXPECT_TRUE(nodes.empty()) << d.name;
    }
}

TEST(PathCore, NodeRecordIs44BytesLittleEndian)
{
    PathNode n = anchor(1.0, -2.0, 0x11223344u, 0x55667788u, 3.0);
    n.accentColour = 0x99aabbccu;
    n.accentIntensity = 0.5f;
    n.flags = PathNode::Handle;
    unsigned char rec[44];
    encodeNodeRecord(n, rec);
    // The coordinates take the first 24 bytes, then come the two colours at 24 and 28, the accent
    // colour at 32, the accent intensity at 36 and the flags at 40. Low bytes come first, so 1.0
    // has its 0x3f in byte 7 and 0x11223344 begins with 0x44.
    EXPECT_EQ(rec[7], 0x3f);   // 1.0
    EXPECT_EQ(rec[15], 0xc0);  // -2.0
    EXPECT_EQ(rec[24], 0x44);
    EXPECT_EQ(rec[31], 0x55);
    EXPECT_EQ(rec[39], 0x3f);  // 0.5f
    EXPECT_EQ(rec[40], 8);
    EXPECT_TRUE(sameNode(decodeNodeRecord(rec), n));
}

// Render threads fill the caches of a path while others read it: every reader sees -1 or the
// complete value, and all compute the same length.
TEST(PathCore, ConcurrentLengthQueriesAgree)
{
    PathNodeList nodes;
    for (int i = 0; i < 200; ++i) {
        nodes.push_back(anchor(i * 100.0, 0));
        nodes.push_back(handle(i * 100.0 + 30, 80));
        nodes.push_back(handle(i * 100.0 + 70, 80));
    }
    nodes.push_back(anchor(20000, 0));
    const Path p = *makePath(nodes);
    const double expected = Path(p).length3D();
    for (int round = 0; round < 5; ++round) {
        Path fresh(p);
        fresh.setNodeList(nodes);  // caches dropped
        std::vector<std::thread> threads;
        // Sized before the threads start: a thread writes to its own element, chosen by the t it
        // captured by value, so no lock is needed. The joins must come before the values are read.
        std::vector<double> seen(8, 0.0);
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                double l = 0;
                for (int k = 0; k < 20; ++k) {
                    l = fresh.length3D();
                    // Storing the box while other threads measure the path lets writes and reads
                    // of the caches overlap.
                    fresh.setCachedBox(fresh.boundingBox());
                }
                seen[static_cast<size_t>(t)] = l;
            });
        for (auto& th : threads)
            th.join();
        for (double l : seen)
            EXPECT_EQ(l, expected);
    }
}

}  // namespace
