/*
 * Checks how output geometry moves points, how it recovers its settings from four corners, and how
 * it is stored and loaded. Points are shifted by half a unit before the mapping and back after it,
 * because the range -32768 to 32767 is centred on -0.5; several expected numbers below follow from
 * that. transformPoints clamps and blanks a point that leaves the range, while applying a geometry
 * to a frame clamps without blanking. A setter refuses a bad value and changes nothing, whereas
 * loading puts the default in its place, keeps the good values and returns false.
 */
#include "engine/output/render/outputgeometry.h"
#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/model/container/blockfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

using namespace KX;

namespace {

// White by default, so that blanking to black shows.
OutputPoint at(double x, double y, uint32_t colour = 0xffffffffu)
{
    OutputPoint p;
    p.x = x;
    p.y = y;
    p.colour = colour;
    return p;
}

// One point sent through one geometry: x and y go in, ex and ey must come out. The clamped field
// tells whether the out flag must be raised and the colour turned to opaque black.
struct MapCase
{
    const char* name;
    std::function<void(OutputGeometry&)> setup;
    double x, y;
    double ex, ey;
    bool clamped;
};

TEST(OutputGeometry, PointTable)
{
    // Around the centre (1000, 0) is (1000.5, 0.5). A quarter turn clockwise gives (0.5, -1000.5),
    // which shifts back to (0, -1001). Swap acts before flip: (1000, 200) becomes (200, 1000), and
    // then x becomes -201. A full offset is 0.99 * 32767.5 = 32439.825, so a point at x = 1000
    // passes 32767 and is clamped.
    const MapCase cases[] = {
        {"identity", [](OutputGeometry&) {}, 1234, -5678, 1234, -5678, false},
        {"identity at the corner", [](OutputGeometry&) {}, 32767, -32768, 32767, -32768, false},
        {"rotation 90 turns clockwise", [](OutputGeometry& g) { g.setRotation(90); }, 1000, 0, 0, -1001, false},
        {"flip x", [](OutputGeometry& g) { g.setInvertX(true); }, 1000, 200, -1001, 200, false},
        {"flip y", [](OutputGeometry& g) { g.setInvertY(true); }, 1000, 200, 1000, -201, false},
        {"swap", [](OutputGeometry& g) { g.setSwapXY(true); }, 1000, 200, 200, 1000, false},
        {"swap and flip x", [](OutputGeometry& g) { g.setSwapXY(true); g.setInvertX(true); }, 1000, 200, -201, 1000, false},
        {"offset 100%", [](OutputGeometry& g) { g.setOffsetX(100); }, 0, 0, 32439.825, 0, false},
        {"offset pushes out and clamps", [](OutputGeometry& g) { g.setOffsetX(100); }, 1000, 0, 32767, 0, true},
        {"size 50% mirrors y", [](OutputGeometry& g) { g.setSizeY(-50); }, 0, 999.5, 0, -500.5, false},
        {"pincushion keeps the top edge", [](OutputGeometry& g) { g.setPincushionX(10); }, 30000, 32767, 30000, 32767, false},
        {"pincushion pushes the middle out and blanks", [](OutputGeometry& g) { g.setPincushionX(10); }, 30000, 0, 32767, 0, true},
    };
    // Pincushion scales x by 1 + 0.1 * sine, with the sine taken over the height. It is 0 at the
    // top edge, so 30000 stays. In the middle 30000.5 * 1.1 - 0.5 is about 33000, which is past
    // the limit.
    for (const MapCase& c : cases) {
        OutputGeometry g;
        c.setup(g);
        OutputPointList pts = {at(c.x, c.y)};
        bool out = false;
        g.transformPoints(pts, out);
        EXPECT_NEAR(pts[0].x, c.ex, 1e-6) << c.name;
        EXPECT_NEAR(pts[0].y, c.ey, 1e-6) << c.name;
        EXPECT_EQ(out, c.clamped) << c.name;
        EXPECT_EQ(pts[0].colour, c.clamped ? 0xff000000u : 0xffffffffu) << c.name;
    }
}

TEST(OutputGeometry, PincushionMovesMiddlePointByTenPercent)
{
    OutputGeometry g;
    g.setPincushionX(10);
    OutputPoint p = at(20000, 0);
    g.transformPoint(p);
    // The sine covers half a period over (y + 32768) / 65535. For y = 0 that is just past the
    // middle, so 20000.5 grows by almost the full tenth, to about 22000.
    EXPECT_NEAR(p.x, 20000.5 * (1 + 0.1 * std::sin(M_PI * 32768.0 / 65535.0)) - 0.5, 1e-6);
}

TEST(OutputGeometry, LinearFlag)
{
    OutputGeometry g;
    EXPECT_TRUE(g.isLinear());
    g.setKeystoneX(10);
    EXPECT_FALSE(g.isLinear());
    // Keystone goes back to 0 first, so that the next result is due to bow alone.
    g.setKeystoneX(0);
    g.setBowY(5);
    EXPECT_FALSE(g.isLinear());
    EXPECT_TRUE(g.hasBow());
}

TEST(OutputGeometry, SettersRefuseOutOfRange)
{
    // Size X has to lie between 0.1 and 100. Size Y may also be negative, which mirrors the
    // picture, but has the same smallest magnitude. Angles may reach their limits, here 90 for
    // shear and -180 for rotation. NaN and infinity are refused.
    const struct { const char* name; std::function<bool(OutputGeometry&)> set; bool accepted; } cases[] = {
        {"sizeX 0.05", [](OutputGeometry& g) { return g.setSizeX(0.05); }, false},
        {"sizeX -50", [](OutputGeometry& g) { return g.setSizeX(-50); }, false},
        {"sizeX 150", [](OutputGeometry& g) { return g.setSizeX(150); }, false},
        {"sizeX 0.1", [](OutputGeometry& g) { return g.setSizeX(0.1); }, true},
        {"sizeX 100", [](OutputGeometry& g) { return g.setSizeX(100); }, true},
        {"sizeX NaN", [](OutputGeometry& g) { return g.setSizeX(NAN); }, false},
        {"sizeY -50", [](OutputGeometry& g) { return g.setSizeY(-50); }, true},
        {"sizeY 0.05", [](OutputGeometry& g) { return g.setSizeY(0.05); }, false},
        {"sizeY -0.05", [](OutputGeometry& g) { return g.setSizeY(-0.05); }, false},
        {"shear 90", [](OutputGeometry& g) { return g.setShear(90); }, true},
        {"shear 91", [](OutputGeometry& g) { return g.setShear(91); }, false},
        {"rotation -180", [](OutputGeometry& g) { return g.setRotation(-180); }, true},
        {"keystone 101", [](OutputGeometry& g) { return g.setKeystoneY(101); }, false},
        {"offset inf", [](OutputGeometry& g) { return g.setOffsetY(INFINITY); }, false},
    };
    for (const auto& c : cases) {
        OutputGeometry g;
        EXPECT_EQ(c.set(g), c.accepted) << c.name;
        if (!c.accepted) {
            OutputGeometry fresh;
            // Compares the raw bytes with those of a new object, so a refused value may not leave
            // even a rounding difference in the matrix.
            EXPECT_EQ(std::memcmp(g.matrixElements(), fresh.matrixElements(), 16 * sizeof(double)), 0) << c.name;
        }
    }
    OutputGeometry g;
    g.setOffsetX(100);
    // The settings are held in other units, 324.39825 per percent for the offset, and the getters
    // convert back, hence the small tolerance.
    EXPECT_NEAR(g.offsetX(), 100.0, 1e-12);
    g.setKeystoneX(-40);
    EXPECT_NEAR(g.keystoneX(), -40.0, 1e-12);
    g.setRotation(33);
    EXPECT_NEAR(g.rotation(), 33.0, 1e-12);
}

TEST(OutputGeometry, KeystoneNeverDividesByZero)
{
    OutputGeometry g;
    g.setKeystoneX(100);  // w = 1 + 0.99 x / 32767.5 reaches 0 near x = -33098
    OutputPointList pts = {at(-33098.5 + 0.5 - 0.5, 0), at(NAN, 0), at(-1e308, 1e308)};
    // Place the first point exactly where w is 0 after the half-unit shift.
    pts[0].x = -32767.5 / 0.99 - 0.5;
    bool out = false;
    g.transformPoints(pts, out);
    EXPECT_TRUE(out);
    // The zero divisor, the NaN and the huge coordinates must all end as finite points inside the
    // range with no colour left.
    for (const OutputPoint& p : pts) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GE(p.x, -32768.0);
        EXPECT_LE(p.x, 32767.0);
        EXPECT_EQ(p.colour & 0x00ffffffu, 0u);
    }
}

TEST(OutputGeometry, CornersOfDefaultAndFitRoundTrip)
{
    OutputGeometry d;
    OutputPoint c[4];
    EXPECT_FALSE(d.transformCorners(c));
    // In the corner order x changes first, then y. fitCorners takes its four points in the same
    // order.
    const double ex[4][2] = {{-32768, -32768}, {32767, -32768}, {-32768, 32767}, {32767, 32767}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].x, ex[i][0], 1e-9);
        EXPECT_NEAR(c[i].y, ex[i][1], 1e-9);
    }

    OutputGeometry g;
    g.setSizeX(60);
    g.setSizeY(-45);
    g.setRotation(12);
    g.setShear(7);
    g.setOffsetX(10);
    g.setOffsetY(-5);
    g.setKeystoneX(20);
    g.setKeystoneY(-15);
    g.setInvertX(true);  // axis flags take no part in the corners
    ASSERT_FALSE(g.transformCorners(c));
    OutputGeometry fit;
    // Four corners give eight coordinates, as many as the settings recovered here: two sizes, two
    // offsets, two keystones, rotation and shear. Pincushion and bow stay at 0 in g, since nothing
    // would be left to determine them.
    ASSERT_TRUE(fit.fitCorners(c));
    EXPECT_NEAR(fit.sizeX(), 60, 0.01);
    EXPECT_NEAR(fit.sizeY(), -45, 0.01);
    EXPECT_NEAR(fit.rotation(), 12, 0.01);
    EXPECT_NEAR(fit.shear(), 7, 0.01);
    EXPECT_NEAR(fit.offsetX(), 10, 0.01);
    EXPECT_NEAR(fit.offsetY(), -5, 0.01);
    EXPECT_NEAR(fit.keystoneX(), 20, 0.05);
    EXPECT_NEAR(fit.keystoneY(), -15, 0.05);
}

TEST(OutputGeometry, FitRefusesDegenerateCorners)
{
    OutputGeometry g;
    g.setSizeX(50);
    const double before = g.sizeX();
    // Corners on one line, corners in one spot and a corner that is not finite span no area to
    // solve for. Each refusal must leave the size set above as it was.
    OutputPoint line[4] = {at(0, 0), at(100, 0), at(200, 0), at(300, 0)};
    EXPECT_FALSE(g.fitCorners(line));
    OutputPoint same[4] = {at(5, 5), at(5, 5), at(5, 5), at(5, 5)};
    EXPECT_FALSE(g.fitCorners(same));
    OutputPoint broken[4] = {at(NAN, 0), at(1, 0), at(0, 1), at(1, 1)};
    EXPECT_FALSE(g.fitCorners(broken));
    EXPECT_EQ(g.sizeX(), before);
}

TEST(OutputGeometry, FitRefusesWhatThePageCouldNotSet)
{
    struct Case
    {
        const char* what;
        OutputPoint corners[4];
        bool fits;
    };
    // In the offset case the centre at x = 32710 divided by 324.39825 gives about 100.8 %. Its
    // size, 100 of 65535 units or 0.15 %, would be allowed, so the offset alone makes it fail. The
    // last case has a size of about 3 % and is centred.
    const Case cases[] = {
        // 20 units across: a size of 0.03 %, below the page's 0.1 %.
        {"size below the smallest", {at(0, 0), at(20, 0), at(0, 20), at(20, 20)}, false},
        // 100 units across at the right edge: the centre lies past 100 % offset.
        {"offset past the end", {at(32660, 0), at(32760, 0), at(32660, 100), at(32760, 100)}, false},
        {"inside", {at(-1000, -1000), at(1000, -1000), at(-1000, 1000), at(1000, 1000)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputGeometry g;
        // Differs from the default 100, so a refused fit that reset the geometry would show.
        g.setSizeX(50);
        EXPECT_EQ(g.fitCorners(c.corners), c.fits);
        if (!c.fits)
            EXPECT_EQ(g.sizeX(), 50.0);
    }
}

TEST(OutputGeometry, StoredValuesOutsideThePageTakeTheirDefault)
{
    struct Case
    {
        // Index into the twelve stored values: sizes at 0 and 1, offsets at 2 and 3, keystones at
        // 4 and 5, shear at 6, pincushions at 7 and 8, bows at 9 and 10, rotation at 11.
        int field;
        double stored;
        bool kept;
    };
    const double degree = M_PI / 180;
    // The limits are in stored units. Sizes are fractions with 0.001 as the smallest magnitude.
    // The offset ends at 100 * 324.39825 = 32439.825, so 32767 is refused, and keystone ends at
    // 0.99, so 1.0 is refused. Angles are in radians, which puts a rotation of 4.0 beyond half a
    // turn.
    const Case cases[] = {
        {0, 1e-300, false}, {0, 0.001, true},  {0, 0.0009, false}, {0, 1.0, true},    {0, 1.0001, false},
        {1, -1.0, true},    {1, -0.0009, false}, {1, 0.0, false},  {2, 100 * 324.39825, true},
        {2, 32767.0, false}, {4, 0.99, true},    {4, 1.0, false},  {6, 90 * degree, true}, {6, 91 * degree, false},
        {7, -1.0, true},    {9, 1.5, false},     {11, 180 * degree, true}, {11, 4.0, false}, {3, NAN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " value " << c.stored);
        // Both sizes start at 1 because 0 is not a valid size and would make the call return false
        // for a field that is not being checked.
        double values[12] = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        values[c.field] = c.stored;
        OutputGeometry g;
        EXPECT_EQ(g.setStoredValues(values, false, false, false), c.kept);
        double back[12];
        g.storedValues(back);
        if (c.kept)
            EXPECT_EQ(back[c.field], c.stored);
        else
            EXPECT_EQ(back[c.field], c.field < 2 ? 1.0 : 0.0);
    }
}

std::string fileBytes(const QString& path)
{
    // A file that cannot be opened gives an empty string, which then fails the comparison with the
    // expected bytes.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Takes the bits out low byte first by shifting, so the expected bytes are the same on any host.
void appendDouble(std::string& s, double d)
{
    unsigned char b[8];
    uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<unsigned char>(v >> (8 * i));
    s.append(reinterpret_cast<const char*>(b), 8);
}

void appendU32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>(v >> (8 * i)));
}

TEST(OutputGeometry, StoredBlockByteForByteAndBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("geometry.bin");
    OutputGeometry g;
    g.setSizeX(80);
    g.setSizeY(-70);
    g.setOffsetX(3);
    g.setOffsetY(-4);
    g.setKeystoneX(5);
    g.setKeystoneY(-6);
    g.setShear(7);
    g.setPincushionX(8);
    g.setPincushionY(-9);
    g.setBowX(10);
    g.setBowY(-11);
    g.setRotation(12);
    g.setInvertX(true);
    g.setSwapXY(true);
    {
        BlockFile f;
        ASSERT_EQ(f.createPlain(path.toStdString()), 0);
        f.beginBlock(0x123456, 1);
        writeOutputGeometry(f, g);
        f.endBlock();
        ASSERT_EQ(f.close(), 0);
    }
    std::string expected;
    // The id and version share the first word. The payload is 4 + 12 * 8 + 3 = 103 bytes, given
    // once as 32 bits and, after a zero word, again as 64 bits in two halves. The final 1 is the
    // record's own version and already counts as payload.
    appendU32(expected, 0x123456u * 256u + 1u);
    appendU32(expected, 103);
    appendU32(expected, 0);
    appendU32(expected, 103);
    appendU32(expected, 0);
    appendU32(expected, 1);
    // Each stored value is the user value times its unit, computed the same way.
    const double degree = M_PI / 180;
    const double stored[] = {80 * 0.01, -70 * 0.01, 3 * 324.39825, -4 * 324.39825, 5 * 0.0099, -6 * 0.0099,
                             7 * degree, 8 * 0.01, -9 * 0.01, 10 * 0.01, -11 * 0.01, 12 * degree};
    for (double d : stored)
        appendDouble(expected, d);
    // A set flag is stored as 0xff: flip x on, flip y off, swap on. The explicit length keeps the
    // zero byte from ending the string early.
    expected += std::string("\xff\x00\xff", 3);
    EXPECT_EQ(fileBytes(path), expected);

    BlockFile f;
    ASSERT_EQ(f.openPlain(path.toStdString()), 0);
    ASSERT_EQ(f.nextBlock(), 0x123456);
    OutputGeometry r;
    EXPECT_TRUE(readOutputGeometry(f, r));
    f.leaveBlock();
    // The matrix built from the loaded values has to match bit for bit, not just closely.
    EXPECT_EQ(std::memcmp(r.matrixElements(), g.matrixElements(), 16 * sizeof(double)), 0);
    EXPECT_EQ(r.bowY(), g.bowY());
    EXPECT_TRUE(r.invertX());
    EXPECT_FALSE(r.invertY());
    EXPECT_TRUE(r.swapXY());
}

TEST(OutputGeometry, ReadRangeChecksStoredValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.bin");
    {
        BlockFile f;
        ASSERT_EQ(f.createPlain(path.toStdString()), 0);
        f.beginBlock(0x123456, 1);
        f.writeInt32(7);  // any version reads with the one layout
        // Both sizes and both offsets are unusable, and the last value is a rotation of 0.5
        // radians, about 28.65 degrees. The sizes become 100 and the offsets 0. The false result
        // only reports the replacement: the rotation and the flags are still taken over.
        const double values[] = {0.0, NAN, INFINITY, 1e300, 0, 0, 0, 0, 0, 0, 0, 0.5};
        for (double d : values)
            f.writeDouble(d);
        f.writeBool(false);
        f.writeBool(true);
        f.writeBool(false);
        f.endBlock();
        ASSERT_EQ(f.close(), 0);
    }
    BlockFile f;
    ASSERT_EQ(f.openPlain(path.toStdString()), 0);
    ASSERT_EQ(f.nextBlock(), 0x123456);
    OutputGeometry r;
    EXPECT_FALSE(readOutputGeometry(f, r));
    EXPECT_EQ(r.sizeX(), 100.0);
    EXPECT_EQ(r.sizeY(), 100.0);
    EXPECT_EQ(r.offsetX(), 0.0);
    EXPECT_EQ(r.offsetY(), 0.0);
    EXPECT_NEAR(r.rotation(), 0.5 * 180 / M_PI, 1e-9);
    EXPECT_TRUE(r.invertY());
    // The repaired geometry must be usable at once, with no trace of the NaN or infinity from the
    // block.
    OutputPointList pts = {at(100, 100)};
    bool out = false;
    r.transformPoints(pts, out);
    EXPECT_TRUE(std::isfinite(pts[0].x));
}

}  // namespace

#include "engine/model/regiongeometry.h"

namespace {

TEST(OutputGeometry, RegionRecordRoundTripAndChecks)
{
    OutputGeometry g;
    g.setKeystoneX(30);
    g.setRotation(-45);
    g.setSwapXY(true);
    const RegionGeometry r = storedRegionGeometry(g);
    OutputGeometry back;
    EXPECT_TRUE(assignOutputGeometry(back, r));
    EXPECT_EQ(std::memcmp(back.matrixElements(), g.matrixElements(), 16 * sizeof(double)), 0);
    // Spoils two fields of a good record. They take their defaults and make the result false,
    // while the swap flag gets through.
    RegionGeometry bad = r;
    bad.keystoneY = NAN;
    bad.sizeX = 0.0;
    OutputGeometry checked;
    EXPECT_FALSE(assignOutputGeometry(checked, bad));
    EXPECT_EQ(checked.sizeX(), 100.0);
    EXPECT_EQ(checked.keystoneY(), 0.0);
    EXPECT_TRUE(checked.swapXY());
}

}  // namespace

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

namespace {

// Builds a frame with one vector object holding one path of two white nodes. Ownership passes
// upward: the path is moved into the object, and release hands the object to the frame.
std::unique_ptr<Frame> frameWithLine(double x0, double y0, double x1, double y1)
{
    std::unique_ptr<Path> p(new Path());
    PathNode a, b;
    a.x = x0;
    a.y = y0;
    b.x = x1;
    b.y = y1;
    a.colourIn = a.colourOut = b.colourIn = b.colourOut = 0xffffffffu;
    p->setNodeList({a, b});
    std::unique_ptr<VectorObject> v(new VectorObject());
    v->appendPath(std::move(p));
    std::unique_ptr<Frame> f(new Frame());
    f->appendChild(v.release());
    return f;
}

// Needs a frame whose first object is a VectorObject with at least one path, as frameWithLine
// builds it, because the static_cast relies on that type.
const Path& firstPath(const Frame& f)
{
    return *static_cast<const VectorObject*>(f.objects().front())->paths().front();
}

TEST(OutputGeometry, ApplyToFrameLinearUsesTheMatrix)
{
    auto f = frameWithLine(1000, 0, 2000, 0);
    OutputGeometry g;
    g.setRotation(90);
    ASSERT_TRUE(g.isLinear());
    // The quarter turn takes (1000, 0) to (0, -1000) about the origin itself, where
    // transformPoints would give -1001.
    applyOutputGeometry(g, *f);
    const Path& p = firstPath(*f);
    EXPECT_NEAR(p.node(0).x, 0.0, 1e-9);  // no half-unit offsets on this path
    EXPECT_NEAR(p.node(0).y, -1000.0, 1e-9);
}

TEST(OutputGeometry, ApplyToFrameWarpsPointByPointWithoutBlanking)
{
    auto f = frameWithLine(-30000, 0, 31000, 0);
    OutputGeometry g;
    g.setKeystoneX(20);
    g.setOffsetX(50);  // pushes the right end out of range
    ASSERT_FALSE(g.isLinear());
    applyOutputGeometry(g, *f);
    const Path& p = firstPath(*f);
    OutputPoint expected;
    expected.x = -30000;
    // The left end stays in range, so the single-point mapping gives the very place the path's
    // first node must reach.
    g.transformPoint(expected);
    EXPECT_NEAR(p.node(0).x, expected.x, 1e-6);
    // Taken from the back of the list, so the check does not depend on how many nodes the warped
    // path has.
    EXPECT_EQ(p.nodes().back().x, 32767.0);
    for (const PathNode& n : p.nodes()) {
        // The clamped right end is among these nodes and must still be white, although
        // transformPoints would have blanked it. Handles are passed over.
        if (!n.isHandle()) {
            EXPECT_EQ(n.colourIn, 0xffffffffu);
        }
    }
}

}  // namespace
