// FRA files into animations: every element kind, colour ranges, layers, accents, raw points,
// groups, and text in MLF fonts (only from the font folder) or through the system-font function.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/import/frareader.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/modeltypes.h"

#include "tests/geometry/import/support/frabuilder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace KX;
using KXTest::FraBuilder;
using KXTest::FraPayload;

namespace {

// FRA coordinates 0 to 4095 are spread over the frame's range of 65535 units: x becomes x * kUnit
// - 32768 and y becomes 32767 - y * kUnit, so 4095 lands on 32767 and on -32768.
constexpr double kUnit = 65535.0 / 4095.0;

class FraImport : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, while anim and options belong to the fixture
    // object and start fresh in each test.
    static void SetUpTestSuite()
    {
        registerModelTypes();
        registerGeometryTypes();
    }

    // Returns importFRA's own result, 0 on success. Tests that import twice clear the frames in
    // between, so that frame(0) is the new one again.
    int import(const std::string& bytes)
    {
        std::istringstream in(bytes);
        return importFRA(in, anim, options);
    }
    // A file of one frame holding the given records.
    int importFrame(FraBuilder inner)
    {
        // The closing frame end matters: groups are merged and objects without paths removed
        // there.
        return import(FraBuilder().frameStart().raw(inner.bytes()).frameEnd().bytes());
    }
    Frame* frame(unsigned i = 0) const { return dynamic_cast<Frame*>(anim.frames()->child(i)); }
    template <class T = VectorObject>
    T* object(unsigned i, unsigned f = 0) const
    {
        Frame* fr = frame(f);
        // Null if the frame is missing or the child is of another type, so callers assert on the
        // pointer before relying on it.
        return fr ? dynamic_cast<T*>(fr->child(i)) : nullptr;
    }
    // at() throws for a missing path instead of reading past the list. The object itself must not
    // be null.
    static const Path& path(const VectorObject* o, size_t i = 0) { return *o->paths().at(i); }

    Sequence anim;
    FraImportOptions options;
};

void expectAt(const PathNode& n, double x, double y, const char* what)
{
    EXPECT_NEAR(n.x, x, 1e-6) << what;
    EXPECT_NEAR(n.y, y, 1e-6) << what;
}

FraPayload textPayload(const std::string& font, const std::string& text, double x = 0, double y = 0)
{
    FraPayload p;
    p.head(x, y, 2, 0x00FF00).u32(1).f64(600).f64(300).f64(0).f64(0).f64(0).f64(0);
    // The font length counts the zero byte written after the name, the text length has none to
    // count: "Sans" gives 5 and "Hi" gives 2. The 24 and 0x210 are the size and style that the
    // system-font function receives.
    p.u32(uint32_t(font.size() + 1)).u32(uint32_t(text.size())).u32(24).u16(0x210);
    return p.raw(font).u8(0).raw(text).u32(0);
}

}  // namespace

TEST_F(FraImport, EmptyFileLeavesTheAnimationAlone)
{
    // Counted beforehand because a new sequence is not empty: it already has its default layer.
    const unsigned frames = anim.frames()->childCount(), layers = anim.layers()->childCount();
    EXPECT_EQ(import(""), 0);
    EXPECT_EQ(anim.frames()->childCount(), frames);
    EXPECT_EQ(anim.layers()->childCount(), layers);
}

TEST_F(FraImport, LineAndItsColourRanges)
{
    // FRA's y runs downwards and the frame's upwards, so (0, 0) is the upper left corner and
    // (4095, 4095) the lower right one.
    ASSERT_EQ(importFrame(FraBuilder().line(0, 0, 4095, 4095, 0, 0x0000FF)), 0);
    VectorObject* line = object(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "Line");
    ASSERT_EQ(path(line).nodeCount(), 2u);
    expectAt(path(line).node(0), -32768, 32767, "start");
    expectAt(path(line).node(1), 32767, -32768, "end");
    // A segment's colour is held at both its ends: colourOut of the node it leaves and colourIn of
    // the node it reaches. No segment leads to the first node, so its colourIn stays black.
    EXPECT_EQ(path(line).node(0).colourOut, 0xFF0000FFu);
    EXPECT_EQ(path(line).node(0).colourIn, 0xFF000000u);

    Sequence other;
    anim.assignAll(other);
    anim.frames()->clearChildren();
    // The range is given in 65535ths of the line and cuts it into three parts, hence four nodes.
    // It starts at -32768 + 16384 = -16384, is red up to the third node and white again after it.
    ASSERT_EQ(importFrame(FraBuilder().ranges(0, {{16384, 49151, 0xFF0000}}).line(0, 0, 4095, 0)), 0);
    const Path& p = path(object(0));
    ASSERT_EQ(p.nodeCount(), 4u);
    EXPECT_NEAR(p.node(1).x, -32768 + 65535.0 * 16384 / 65535, 1e-6);
    EXPECT_EQ(p.node(1).colourOut, 0xFFFF0000u);
    EXPECT_EQ(p.node(2).colourIn, 0xFFFF0000u);
    EXPECT_EQ(p.node(2).colourOut, 0xFFFFFFFFu);
    EXPECT_EQ(p.node(3).colourIn, 0xFFFFFFFFu);
}

TEST_F(FraImport, PolylineRangeToTheEndAddsNoSecondEndPoint)
{
    FraPayload poly;
    poly.head(0, 0).u32(3).f64(0).f64(0).f64(0).f64(100).f64(0).f64(0).f64(100).f64(100).f64(0);
    // The range covers the whole second segment, from P1 to P2. Its start has to recolour P1 and
    // its end has to serve as P2, otherwise nodes would lie on top of each other.
    ASSERT_EQ(importFrame(FraBuilder().ranges(1, {{0, 65535, 0xFF0000}}).record(1140, poly)), 0);
    const Path& p = path(object(0));
    EXPECT_EQ(object(0)->name(), "Polyline");
    ASSERT_EQ(p.nodeCount(), 3u);  // P0, P1 (colourOut red), the range's end at P2
    EXPECT_EQ(p.node(1).colourOut, 0xFFFF0000u);
    EXPECT_EQ(p.node(2).colourIn, 0xFFFF0000u);
    expectAt(p.node(2), 100 * kUnit - 32768, 32767 - 100 * kUnit, "end");
}

TEST_F(FraImport, RectangleAndCircle)
{
    FraBuilder b;
    b.record(1110, FraPayload().head(100, 200).f64(30).f64(40));
    b.record(1120, FraPayload().head(2048, 2048).f64(100).f64(50));
    ASSERT_EQ(importFrame(b), 0);
    const Path& r = path(object(0));
    EXPECT_TRUE(r.isClosed());
    ASSERT_EQ(r.nodeCount(), 4u);
    // The height is negative because y changes direction between the file and the frame.
    const double x = 100 * kUnit - 32768, y = 32767 - 200 * kUnit, w = 30 * kUnit, h = -40 * kUnit;
    // Reversed: from the first corner it runs down first, then across.
    expectAt(r.node(0), x, y, "corner 0");
    expectAt(r.node(1), x, y + h, "corner 1");
    expectAt(r.node(2), x + w, y + h, "corner 2");
    expectAt(r.node(3), x + w, y, "corner 3");

    const Path& c = path(object(1));
    EXPECT_EQ(object(1)->name(), "Circle");
    EXPECT_TRUE(c.isClosed());
    // Four cubic arcs: 4 anchors with 2 handles each make 12 nodes, and being closed the path does
    // not repeat its start. It begins at the leftmost point, 100 units from the centre.
    ASSERT_EQ(c.nodeCount(), 12u);
    expectAt(c.node(0), 2048 * kUnit - 32768 - 100 * kUnit, 32767 - 2048 * kUnit, "circle start");
    int anchors = 0;
    for (size_t i = 0; i < c.nodeCount(); ++i)
        anchors += c.node(i).isHandle() ? 0 : 1;
    EXPECT_EQ(anchors, 4);
}

TEST_F(FraImport, LayersByOrdinalAndDefinitions)
{
    FraBuilder b;
    // Layer ordinal n becomes id 100 + n. The 5000 is cut to 1000, giving id 1100, and 0xFFFFFFFF
    // ends as 0, giving id 100. Every layer up to the highest one used is created, which makes
    // 1001 of them.
    b.line(0, 0, 1, 1, 3);
    b.line(0, 0, 1, 1, 5000);
    b.line(0, 0, 1, 1, 0xFFFFFFFFu);
    // Definitions apply to the layers in order of appearance, so this one names layer 100 and
    // switches it off with its two zero flags. Two flags and five bytes are 7, which leaves 7 - 3
    // = 4 bytes of name.
    b.record(140, FraPayload().u8(0).u8(0).raw(std::string("Back\0", 5)));
    // The name is the first length - 3 bytes of its field, a zero byte inside included.
    b.record(140, FraPayload().u8(1).u8(1).raw(std::string("Top\0xy\0", 7)));
    ASSERT_EQ(importFrame(b), 0);
    auto* layers = anim.layers();
    std::vector<int32_t> ids;
    for (ShowFileItem* c : layers->children())
        ids.push_back(dynamic_cast<Layer*>(c)->layerId());
    ASSERT_EQ(ids.size(), 1u + 1001u);  // Default Layer, then 100 .. 1100
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 100);
    EXPECT_EQ(ids[4], 103);
    EXPECT_EQ(ids.back(), 1100);
    EXPECT_EQ(object(0)->layer()->layerId(), 103);
    EXPECT_EQ(object(1)->layer()->layerId(), 1100);
    EXPECT_EQ(object(2)->layer()->layerId(), 100);
    auto* first = dynamic_cast<Layer*>(layers->child(1));
    EXPECT_EQ(first->name(), "Back");
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->isEnabled());
    auto* second = dynamic_cast<Layer*>(layers->child(2));
    EXPECT_EQ(second->name(), std::string("Top\0xy", 6));
    EXPECT_TRUE(second->isVisible());
}

TEST_F(FraImport, BeamsAndAccents)
{
    FraBuilder b;
    b.record(1180, FraPayload().head(10, 20, 0, 0x00FF00), 52);
    // An accent belongs to the element before it. The beam takes the intensity of 20 but keeps its
    // own green as accent colour, while the line below takes the blue of its record.
    b.record(1101, FraPayload().u32(20).colour(255, 0, 0));
    b.line(0, 0, 4095, 0);
    b.record(1101, FraPayload().u32(3).colour(0, 0, 255));
    ASSERT_EQ(importFrame(b), 0);
    const VectorObject* beam = object(0);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->name(), "Beam");
    ASSERT_EQ(path(beam).nodeCount(), 1u);
    EXPECT_FLOAT_EQ(path(beam).node(0).accentIntensity, 20.0f);
    EXPECT_EQ(path(beam).node(0).accentColour, 0xFF00FF00u);
    EXPECT_EQ(path(beam).node(0).colourIn, 0xFF000000u);
    const VectorObject* line = object(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->name(), "Line");
    // Searches all nodes, so the check does not depend on which node of the line carries the
    // accent.
    bool accented = false;
    for (const Path* p : line->paths())
        for (size_t i = 0; i < p->nodeCount(); ++i)
            accented |= p->node(i).accentColour == 0xFF0000FFu;
    EXPECT_TRUE(accented);
}

TEST_F(FraImport, RawPointsTakeTheirIndexRange)
{
    FraPayload list;
    list.u16(10).u32(0).u32(0).u8(0);
    // With x = i * 1000 a point's index can be told from its position afterwards. Point 0 gets a
    // last colour argument of 0 and comes out unlit.
    for (uint16_t i = 0; i < 10; ++i)
        list.u16(uint16_t(i * 1000)).u16(0).u16(32768).colour(1, 2, 3, i == 0 ? 0 : 1).u8(0);
    struct Case { uint32_t first, last; std::vector<int> expected; };
    // Both ends of a range are included, so 2 to 5 gives four points. A last index before the
    // first leaves just the first, and a range wholly beyond the list is pulled back to its last
    // point, 9.
    const Case cases[] = {{2, 5, {2, 3, 4, 5}}, {7, 3, {7}}, {20, 30, {9}}, {0, 0, {0}}};
    FraBuilder b;
    // The point list comes first, because the 1170 records after it only name index ranges in it.
    b.record(30, list);
    for (const auto& c : cases)
        b.record(1170, FraPayload().head(0, 0).u32(c.first).u32(c.last).u8(0));
    ASSERT_EQ(importFrame(b), 0);
    for (unsigned k = 0; k < std::size(cases); ++k) {
        auto* raw = object<RawObject>(k);
        ASSERT_NE(raw, nullptr);
        // rfind at position 0 tests for a prefix, since later siblings get a number added to the
        // name.
        EXPECT_EQ(raw->name().rfind("Raw Points", 0), 0u);
        ASSERT_EQ(raw->points().size(), cases[k].expected.size());
        // Raw points span 64000 units and not 4095: index 2 has x 2000, which becomes 2000 * 65535
        // / 64000 - 32768, about -30720.
        for (size_t i = 0; i < raw->points().size(); ++i)
            EXPECT_NEAR(raw->points()[i].x, cases[k].expected[i] * 1000 * 65535.0 / 64000 - 32768, 1e-6);
    }
    EXPECT_EQ(object<RawObject>(3)->points()[0].colour, 0u);  // unlit
    EXPECT_EQ(object<RawObject>(0)->points()[0].colour, 0xFF010203u);

    // Repeats: each point enters the list r + 1 times.
    Sequence fresh;
    anim.frames()->clearChildren();
    FraPayload rep;
    // One point with a repeat byte of 2 gives a list of three, and the range 0 to 99 is held to
    // that.
    rep.u16(1).u32(0).u32(0).u8(0).u16(0).u16(0).u16(0).colour(1, 1, 1, 1).u8(2);
    ASSERT_EQ(importFrame(FraBuilder().record(30, rep).record(1170, FraPayload().head(0, 0).u32(0).u32(99).u8(0))), 0);
    EXPECT_EQ(object<RawObject>(0)->points().size(), 3u);
}

TEST_F(FraImport, GroupsMergeIntoTheirFirstMember)
{
    FraBuilder b;
    b.line(0, 0, 1, 1);
    b.line(0, 0, 2, 2);
    b.line(0, 0, 3, 3);
    // The first number is the group's head, the others are its members. Everything is gathered in
    // the first member, object 1, so the paths stand in the order 1, 0, 2; the different end
    // points of the lines tell them apart.
    b.record(1310, FraPayload().u32(0).u32(1).u32(2));
    // A cycle among later objects must end too.
    b.line(0, 0, 4, 4);
    b.line(0, 0, 5, 5);
    b.record(1310, FraPayload().u32(3).u32(4));
    b.record(1310, FraPayload().u32(4).u32(3));
    ASSERT_EQ(importFrame(b), 0);
    ASSERT_EQ(frame()->childCount(), 2u);
    const VectorObject* g = object(0);
    ASSERT_EQ(g->paths().size(), 3u);
    const double u = kUnit;
    expectAt(path(g, 0).node(1), 2 * u - 32768, 32767 - 2 * u, "own path first");
    expectAt(path(g, 1).node(1), 1 * u - 32768, 32767 - 1 * u, "then the head's");
    expectAt(path(g, 2).node(1), 3 * u - 32768, 32767 - 3 * u, "then the other member's");
    // Although each of the two records names both objects, either path appears only once in the
    // result.
    EXPECT_EQ(object(1)->paths().size(), 2u);
}

TEST_F(FraImport, ManyElementsGetUniqueNamesAndMergeIntoOne)
{
    const uint32_t n = 2000;
    FraBuilder b;
    FraPayload members;
    // Index 0 is the head and 1 to 1999 are its members, so the merged object holds 2000 paths.
    // The line added after the loop has index 2000 and stays outside the group.
    members.u32(0);
    for (uint32_t i = 0; i < n; ++i) {
        b.line(0, 0, 1, 1);
        if (i > 0)
            members.u32(i);
    }
    b.line(0, 0, 2, 2);
    b.record(1310, members);
    ASSERT_EQ(importFrame(b), 0);
    ASSERT_EQ(frame()->childCount(), 2u);
    EXPECT_EQ(object(0)->name(), "Line #1");  // member 1 takes the group in
    EXPECT_EQ(object(1)->name(), "Line #2000");
    const auto paths = object(0)->paths();
    ASSERT_EQ(paths.size(), n);
    // A set drops duplicates, so its size equals n only if every merged path has a name of its
    // own.
    std::set<std::string> names;
    for (const Path* p : paths)
        names.insert(p->name());
    EXPECT_EQ(names.size(), n);
}

TEST_F(FraImport, BSplineOfTwoControlPoints)
{
    FraPayload p;
    p.head(0, 0).u32(2).f32(0).f32(0).f32(4095).f32(4095);
    ASSERT_EQ(importFrame(FraBuilder().record(1150, p)), 0);
    const Path& s = path(object(0));
    EXPECT_EQ(object(0)->name(), "BSpline");
    // Each piece adds two handles and an end to the shared start: 3 * 3 + 1 = 10. Even with two
    // control points the curve has to reach both of them exactly.
    ASSERT_EQ(s.nodeCount(), 10u);  // three cubic pieces
    EXPECT_FALSE(s.isClosed());
    expectAt(s.node(0), -32768, 32767, "start");
    expectAt(s.node(9), 32767, -32768, "end");

    // A colour range on the spline splits its pieces; the ends stay.
    anim.frames()->clearChildren();
    ASSERT_EQ(importFrame(FraBuilder().ranges(1, {{0, 65535, 0xFF0000}}).record(1150, p)), 0);
    const Path& c = path(object(0));
    // The exact count is left open: a split adds nodes, and only the end points and the presence
    // of red are fixed.
    EXPECT_GT(c.nodeCount(), 10u);
    expectAt(c.node(c.nodeCount() - 1), 32767, -32768, "end with ranges");
    bool red = false;
    for (size_t i = 0; i < c.nodeCount(); ++i)
        red |= c.node(i).colourOut == 0xFFFF0000u;
    EXPECT_TRUE(red);
}

TEST_F(FraImport, TextInAnMlfFontFromTheFontFolderOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/fonts";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(KX_TEST_DATA_DIR "/geometry/fonts/tiny.mlf", folder + "/Tiny.MLF");
    // This copy lies one level above the font folder, so "../x.mlf" names a file that does exist.
    // Its refusal below can then not be put down to a missing file.
    std::filesystem::copy_file(KX_TEST_DATA_DIR "/geometry/fonts/tiny.mlf", dir.path().toStdString() + "/x.mlf");
    options.fontFolder = folder;
    int systemCalls = 0;
    options.systemFontText = [&](const BoundingBox& box, const Vector& colour, const std::string& family,
                                 const std::string& text, uint16_t style, uint32_t size) -> LaserObject* {
        ++systemCalls;
        EXPECT_EQ(family, "Sans");
        EXPECT_EQ(text, "H\xC3\xA9");  // one byte per character, as UTF-8
        EXPECT_EQ(style, 0x210);
        EXPECT_EQ(size, 24u);
        EXPECT_EQ(colour.colour, 0xFF00FF00u);
        EXPECT_NEAR(box.width(), 600 * kUnit, 1e-6);
        auto* o = new VectorObject();
        // The object needs a path with at least one node here, because objects without paths are
        // removed at the frame end and would be missing from the count.
        auto p = std::make_unique<Path>();
        p->appendNode(PathNode());
        o->appendPath(std::move(p));
        return o;
    };

    FraBuilder b;
    b.record(1320, textPayload("Tiny.MLF", "Hi", 100, 100));
    b.record(1320, textPayload("Sans", "H\xE9"));
    // All four names contain .mlf, so they count as laser fonts and are not passed on to the
    // system-font function when they are refused. That keeps systemCalls at 1.
    for (const char* bad : {"../x.mlf", "fonts/../../x.mlf", "x.mlf.txt", "missing.mlf"})
        b.record(1320, textPayload(bad, "Hi"));
    // The explicit length of 9 keeps the zero byte inside the name; from the plain literal only
    // "Ti" would remain.
    b.record(1320, textPayload(std::string("Ti\0ny.MLF", 9), "Hi"));
    ASSERT_EQ(importFrame(b), 0);
    EXPECT_EQ(systemCalls, 1);
    ASSERT_EQ(frame()->childCount(), 2u);  // refused laser fonts yield nothing
    const VectorObject* t = object(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Text Hi");
    EXPECT_EQ(t->layer()->layerId(), 102);
    EXPECT_EQ(t->paths().size(), 5u);  // H: three strokes, i: stem and dot
    for (const Path* p : t->paths())
        EXPECT_EQ(p->node(0).colourOut, 0xFF00FF00u);
    const auto box = t->boundingBox();
    const double w = 600 * kUnit, h = 300 * kUnit;
    // The outline is scaled to the full 600 by 300 box and then moved by a share of its size: w is
    // about 9602, which shifts it right by about 786, and h about 4801, which shifts it down by
    // about 674.
    const double bx = 100 * kUnit - 32768 + w * 5366 / 65535, by = 32767 - 100 * kUnit - h * 9206 / 65535;
    EXPECT_NEAR(box.min.x, bx, 1e-3);
    EXPECT_NEAR(box.max.x, bx + w, 1e-3);
    EXPECT_NEAR(box.min.y, by - h, 1e-3);
    EXPECT_NEAR(box.max.y, by, 1e-3);
    EXPECT_EQ(object(1)->name(), "Text H\xC3\xA9");

    EXPECT_TRUE(fraIsAcceptableFontName("a.MlF"));
    // This test decides who handles a name. The letters .mlf or .MLF anywhere in it mark a laser
    // font, so "x.mlf.txt" counts, while mixed case such as "a.Mlf" is left to the system fonts.
    for (const char* mlf : {"a.mlf", "a.MLF", "x.mlf.txt", "../x.mlf"})
        EXPECT_TRUE(fraNamesMlfFont(mlf)) << mlf;
    for (const char* family : {"Sans", "a.Mlf", "a.MlF", "/etc/passwd", "C:\\Fonts\\x"})
        EXPECT_FALSE(fraNamesMlfFont(family)) << family;
    // The second test applies to the name as a file in the font folder. It turns down separators,
    // a colon, names with nothing but dots before the suffix and any other ending, but takes the
    // suffix in any letter case.
    for (const char* bad : {"../x.mlf", "/etc/passwd", "a/b.mlf", "a\\b.mlf", "..mlf", ".mlf", "x.mlfx", "c:x.mlf"})
        EXPECT_FALSE(fraIsAcceptableFontName(bad)) << bad;
}

TEST_F(FraImport, OneOfEveryRecordKind)
{
    std::ifstream in(KX_SOURCE_DIR "/tests/fuzz/corpus/fra/every_record.fra", std::ios::binary);
    ASSERT_TRUE(in);
    // Returns an object without paths on purpose, to show that an element which yields nothing
    // leaves no trace among the names below.
    options.systemFontText = [](const BoundingBox&, const Vector&, const std::string&, const std::string&, uint16_t,
                                uint32_t) -> LaserObject* { return new VectorObject(); };
    ASSERT_EQ(importFRA(in, anim, options), 0);
    ASSERT_EQ(anim.frames()->childCount(), 1u);
    std::vector<std::string> names;
    for (ShowFileItem* c : frame()->children())
        names.push_back(c->name());
    // Line, beam, rectangle, circle, polyline, B-spline, raw points, text (an empty system-font
    // object, removed with the other pathless objects at the frame end), the group merged into
    // the beam (index 1) the line (0) and the rectangle (2).
    const std::vector<std::string> expected = {"Beam", "Circle", "Polyline", "BSpline", "Raw Points"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(object(0)->paths().size(), 3u);
    EXPECT_EQ(dynamic_cast<Layer*>(anim.layers()->child(1))->name(), "Top");
}

TEST_F(FraImport, EveryNonMlfFontNameIsAFontFamily)
{
    // The system-font function gets every name that names no laser font, whatever it holds.
    std::vector<std::string> families;
    options.fontFolder.clear();
    options.systemFontText = [&](const BoundingBox&, const Vector&, const std::string& family, const std::string&,
                                 uint16_t, uint32_t) -> LaserObject* {
        families.push_back(family);
        auto* o = new VectorObject();
        auto p = std::make_unique<Path>();
        p->appendNode(PathNode());
        o->appendPath(std::move(p));
        return o;
    };
    const std::vector<std::string> names = {"Sans", "/usr/share/fonts/x", "a\\b", "Mixed.Mlf", "..", "with\0zero"};
    FraBuilder b;
    for (const std::string& n : names)
        b.record(1320, textPayload(n, "T"));
    b.record(1320, textPayload("Font.mlf", "T"));  // a laser font: never the system's
    ASSERT_EQ(importFrame(b), 0);
    // Comparing the whole lists checks the order as well, and that the laser font added last did
    // not reach the function.
    EXPECT_EQ(families, names);
}

TEST_F(FraImport, DefaultOptionsFindLaserFontsInTheApplicationDataFolder)
{
    // The default folder is the application's data folder; a test-mode one here.
    QStandardPaths::setTestModeEnabled(true);
    // The application name is part of the data path, so it has to be set before the folder is
    // asked for. The old name is kept to be put back at the end.
    const QString oldName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("fra-import-test");
    const std::string folder = fraDefaultFontFolder();
    ASSERT_FALSE(folder.empty());
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/Tiny.MLF";
    std::filesystem::copy_file(KX_TEST_DATA_DIR "/geometry/fonts/tiny.mlf", file,
                               std::filesystem::copy_options::overwrite_existing);

    // Made only now, because its font folder follows from the application name and test mode in
    // force. The fixture's own options were built before those changed, so they are not used here.
    const FraImportOptions defaults;
    EXPECT_EQ(defaults.fontFolder, folder);
    std::istringstream in(FraBuilder().frameStart().record(1320, textPayload("Tiny.MLF", "Hi")).frameEnd().bytes());
    const int result = importFRA(in, anim, defaults);

    // Cleaning up comes before the checks: a failed ASSERT leaves the function at once, and the
    // changed name and test mode would then carry over to later tests.
    std::filesystem::remove(file);
    QCoreApplication::setApplicationName(oldName);
    QStandardPaths::setTestModeEnabled(false);
    ASSERT_EQ(result, 0);
    ASSERT_NE(object(0), nullptr);
    EXPECT_EQ(object(0)->name(), "Text Hi");
    EXPECT_EQ(object(0)->paths().size(), 5u);
}

TEST_F(FraImport, ElementNamesFollowTheShowObjectRules)
{
    // Unique among the frame's objects as every show object's siblings are: a clash counts up
    // a trailing number or adds " #1"; a " #N" that is part of the text stays.
    FraBuilder b;
    b.record(1320, textPayload("Sans", "Track #2"));
    b.record(1320, textPayload("Sans", "Track #2"));
    b.record(1320, textPayload("Sans", "Track 9"));
    b.record(1320, textPayload("Sans", "Track 9"));
    b.line(0, 0, 1, 1);
    b.line(0, 0, 2, 2);
    b.line(0, 0, 3, 3);
    // Uses the point list that is placed before the frame start further down, so a list outlives
    // the opening of a frame.
    b.record(1170, FraPayload().head(0, 0).u32(0).u32(0).u8(0));
    options.systemFontText = [](const BoundingBox&, const Vector&, const std::string&, const std::string&, uint16_t,
                                uint32_t) -> LaserObject* {
        auto* o = new VectorObject();
        auto p = std::make_unique<Path>();
        p->appendNode(PathNode());
        o->appendPath(std::move(p));
        return o;
    };
    ASSERT_EQ(import(FraBuilder()
                         .record(30, FraPayload().u16(1).raw(std::string(9, '\0')).u16(1).u16(2).u16(3).colour(1, 2, 3, 1).u8(0))
                         .frameStart()
                         .raw(b.bytes())
                         .frameEnd()
                         .bytes()),
              0);
    std::vector<std::string> names;
    for (ShowFileItem* c : frame()->children())
        names.push_back(c->name());
    const std::vector<std::string> expected = {"Text Track #2", "Text Track #3", "Text Track 9", "Text Track 10",
                                               "Line", "Line #1", "Line #2", "Raw Points"};
    EXPECT_EQ(names, expected);

    // Against the show object base itself: the same texts appended one by one to a frame.
    const std::vector<std::string> texts = {"A", "A", "A 1", "A", "A #1", "A #5", "A", "A #3", "9", "9", "A #2", "A",
                                            "x99999999999999999999", "x99999999999999999999", "A"};
    FraBuilder many;
    Frame oracle;
    // The texts leave gaps and come out of order, such as "A #5" before "A #3", and one ends in a
    // 20-digit number that does not fit into 64 bits. Both sides have to resolve each clash alike.
    for (const std::string& t : texts) {
        many.record(1320, textPayload("Sans", t));
        auto* o = new VectorObject();
        // The importer puts "Text " in front of the text, so the oracle's names need it before the
        // clash is looked for.
        o->setName("Text " + t);
        oracle.appendChild(o);
    }
    anim.frames()->clearChildren();
    ASSERT_EQ(importFrame(many), 0);
    ASSERT_EQ(frame()->childCount(), oracle.childCount());
    for (unsigned i = 0; i < oracle.childCount(); ++i)
        EXPECT_EQ(frame()->child(i)->name(), oracle.child(i)->name()) << i;
}

TEST_F(FraImport, GroupsMergeAtAFrameEndOnly)
{
    // A frame start opens a new frame and changes nothing else: the groups of the frame left
    // open stay unmerged, and the element before it is still the current one.
    FraBuilder b;
    b.frameStart();
    b.line(0, 0, 4095, 0);
    b.line(0, 0, 4095, 4095);
    // Left pending, since frame 0 gets no frame end. The pair of indices is only applied at the
    // next one, and then to the frame that is open at that moment.
    b.record(1310, FraPayload().u32(0).u32(1));
    b.frameStart();
    b.record(1101, FraPayload().u32(3).colour(0, 0, 255));
    b.line(0, 0, 1, 1);
    b.frameEnd();
    b.frameStart();
    b.line(0, 0, 2, 2);
    b.line(0, 0, 3, 3);
    // The file stops here and the import still returns 0, but the pair stays two separate lines.
    b.record(1310, FraPayload().u32(0).u32(1));  // no frame end follows
    ASSERT_EQ(import(b.bytes()), 0);
    ASSERT_EQ(anim.frames()->childCount(), 3u);
    ASSERT_EQ(frame(0)->childCount(), 2u);
    // The accent after the second frame start still reached the second line of frame 0.
    bool accented = false;
    for (const Path* p : object(1, 0)->paths())
        for (size_t i = 0; i < p->nodeCount(); ++i)
            accented |= p->node(i).accentIntensity == 3.0f;
    EXPECT_TRUE(accented);
    // Frame 0's group pair merged at the second frame's end, where index 1 does not exist.
    EXPECT_EQ(frame(1)->childCount(), 1u);
    EXPECT_EQ(frame(2)->childCount(), 2u);
}

TEST_F(FraImport, ColourRangesAreCountedBeforeTheyCostMemory)
{
    // Ranges on segments a polyline does not have add no nodes and reserve nothing.
    std::vector<Fra::ColourRange> ranges(100000);
    // The upper 16 bits of a key are the segment number, here 7 to 11. Two points have segment 0
    // only, so none of the 100000 ranges applies.
    for (size_t i = 0; i < ranges.size(); ++i)
        ranges[i] = Fra::ColourRange{uint32_t(7 + i % 5) << 16, 10, 20, 0xFFFF0000u};
    const std::vector<PathNode> points(2);
    EXPECT_EQ(fraSegmentNodeBound(points.size(), ranges), 2u);
    const PathNodeList nodes = fraSegmentNodes(points, ranges, 0xFFFFFFFFu);
    EXPECT_EQ(nodes.size(), 2u);
    // A reserve sized by the number of ranges would show up here as a capacity far above the two
    // nodes needed.
    EXPECT_LT(nodes.capacity(), 16u);
    // More nodes than allowed: nothing is made, nothing reserved (the list stays sorted by key).
    ranges.insert(ranges.begin(), Fra::ColourRange{0, 100, 200, 0xFF00FF00u});
    // The new range lies on segment 0 and adds a node at its start and one at its end: 2 + 2 = 4.
    EXPECT_EQ(fraSegmentNodeBound(points.size(), ranges), 4u);
    const PathNodeList none = fraSegmentNodes(points, ranges, 0xFFFFFFFFu, 3);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.capacity(), 0u);
    // The limit is inclusive: 4 nodes are made when 4 are allowed, while a limit of 3 above gave
    // none.
    EXPECT_EQ(fraSegmentNodes(points, ranges, 0xFFFFFFFFu, 4).size(), 4u);
}

TEST_F(FraImport, BSplineRangesAreEmittedInListOrder)
{
    // The list is sorted by key: the range of key 0 comes first although it starts later on
    // the spline than the range of key 1 (same segment, other low bits). In list order the
    // earlier range keeps what it covers; the later one cannot run backwards over it.
    FraPayload spline;
    spline.head(0, 0).u32(2).f32(0).f32(0).f32(4095).f32(0);
    FraBuilder b;
    // Both keys lie on segment 0 and differ in the low bits only. Red, from 40000 to 60000, is
    // emitted first, so green, from 10000 to 30000, lies wholly behind it and is dropped.
    b.record(1600, FraPayload().u32(0).u32(0x00000000u).u32(1).u32(40000).u32(60000).colour(255, 0, 0));
    b.record(1600, FraPayload().u32(0).u32(0x00000001u).u32(1).u32(10000).u32(30000).colour(0, 255, 0));
    b.record(1150, spline);
    ASSERT_EQ(importFrame(b), 0);
    const Path& p = path(object(0));
    bool red = false, green = false;
    for (size_t i = 0; i < p.nodeCount(); ++i) {
        red |= p.node(i).colourOut == 0xFFFF0000u;
        green |= p.node(i).colourOut == 0xFF00FF00u;
    }
    EXPECT_TRUE(red);
    EXPECT_FALSE(green);
    // The nodes never run backwards along the spline (it lies on y = 32767, x increasing).
    for (size_t i = 1; i < p.nodeCount(); ++i)
        EXPECT_GE(p.node(i).x, p.node(i - 1).x - 1e-6) << i;
}
