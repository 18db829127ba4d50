// Copies of a path share its node list until one of them changes its nodes: every kind of edit,
// made on the source or on the copy, must leave the other exactly as it was. Frames of output
// copy their objects without copying the nodes.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sharednodelist.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/segment.h"
#include "tests/support/allocationcount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

using namespace KX;

namespace {

// The outgoing colour differs from the incoming one in the lowest bit (0xff100000 gives
// 0xff100001), so an edit that swaps or mixes up the two sides shows in the description. A colour
// with that bit already set gets two equal sides.
PathNode anchor(double x, double y, uint32_t colour)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = colour;
    n.colourOut = colour | 1u;
    // Accents are only changed where there are some.
    n.accentColour = 0x80ffffffu;
    return n;
}

// The flag alone makes the node a control point; the colour is a plain black.
PathNode handle(double x, double y)
{
    PathNode n = anchor(x, y, 0xff000000u);
    n.flags = PathNode::Handle;
    return n;
}

// An open path of a line, a quadratic and a cubic, with distinct colours.
PathNodeList mixedNodes()
{
    // The handles between two anchors decide the kind of segment: none between nodes 0 and 1 gives
    // the line, one at node 2 the quadratic, two at nodes 4 and 5 the cubic.
    return {anchor(0, 0, 0xff100000u),  anchor(1000, 0, 0xff200000u), handle(1500, 500),
            anchor(1000, 1000, 0xff300000u), handle(800, 1500),    handle(200, 1500),
            anchor(0, 1000, 0xff400000u)};
}

// Seventeen digits tell any two different doubles apart, so equal texts mean equal coordinates and
// even a tiny change is seen.
std::string described(const PathNodeList& nodes)
{
    std::ostringstream out;
    out.precision(17);
    for (const PathNode& n : nodes)
        out << "(" << n.x << " " << n.y << " " << n.z << " " << n.colourIn << " " << n.colourOut << " "
            << n.accentColour << " " << n.accentIntensity << " " << n.flags << ")";
    return out.str();
}

// The flags go in front because an edit such as closing may leave the nodes themselves alone.
std::string described(const Path& p)
{
    return std::to_string(p.flags()) + ":" + described(p.nodes());
}

// Large enough to contain the nodes used here, so edits limited to a box reach them.
BoundingBox everywhere()
{
    return BoundingBox::fromCorners(Vector(-1e6, -1e6, -1e6), Vector(1e6, 1e6, 1e6));
}

std::unique_ptr<Path> mixedPath()
{
    std::unique_ptr<Path> p(new Path());
    p->setNodeList(mixedNodes());
    return p;
}

// The text names the failing entry in the test's trace.
struct PathEdit
{
    const char* what;
    std::function<void(Path&)> edit;
};

// An entry has to change what described() prints, because the test also demands a difference on
// the edited side. A new kind of edit on Path belongs in this table to be covered in both
// directions.
const PathEdit pathEdits[] = {
    {"set the node list", [](Path& p) { p.setNodeList({anchor(5, 5, 0xff00ff00u)}); }},
    {"append a node", [](Path& p) { p.appendNode(anchor(-100, -100, 0xff0000ffu)); }},
    {"remove the last node", [](Path& p) { p.removeLastNode(); }},
    {"set nodes by index", [](Path& p) { p.setNodes({{0u, anchor(7, 7, 0xff777777u)}}); }},
    {"close", [](Path& p) { p.close(); }},
    {"reverse", [](Path& p) { p.reverse(); }},
    {"move a segment", [](Path& p) { p.moveSegment(1, Vector(10, 20, 0), true); }},
    {"insert a node", [](Path& p) { p.insertNodeAt(0.1); }},
    {"insert a control node", [](Path& p) { p.insertControlNodeAt(0.1); }},
    {"colour at a fraction", [](Path& p) { p.setColorAt(0xff00ff00u, 0.5); }},
    {"shift the colours", [](Path& p) { p.shiftColors(1.0); }},
    {"translate", [](Path& p) { p.translate(Vector(3, 4, 5)); }},
    {"transform", [](Path& p) { p.transform(Matrix4::uniformScaling(2.0)); }},
    {"set the colour", [](Path& p) { p.setColor(0xff123456u); }},
    {"accent colour", [](Path& p) { p.setAccentColor(0xff00ffffu, everywhere(), true); }},
    {"accent intensity", [](Path& p) { p.setAccentIntensity(everywhere(), true, 0.5f); }},
    {"rebuilt from its segments",
     [](Path& p) {
         // The segments are taken from the same path that is then rebuilt from them, so they are
         // held in a list of their own first.
         const std::vector<std::unique_ptr<Segment>> s = p.segments();
         p.setFromSegments(s, true);
     }},
    {"morphed (bakes in place)",
     [](Path& p) {
         std::unique_ptr<Path> other = mixedPath();
         other->translate(Vector(100, 0, 0));
         // The returned result is dropped, as only the effect on p itself matters. The small move
         // that follows makes sure that p ends up different.
         p.morphed(*other, 0.5);
         p.translate(Vector(1, 0, 0));
     }},
};

}  // namespace

// Runs each edit twice on a fresh pair, once on the copy and once on the source, since either
// holder may be the one that has to part from the shared list.
TEST(SharedNodeList, AnEditOfEitherHolderLeavesTheOtherAsItWas)
{
    struct Case
    {
        const char* what;
        std::function<void(SharedNodeList&)> edit;
    };
    const Case cases[] = {
        {"write through the index", [](SharedNodeList& l) { l[1].x = 99; }},
        {"write through front and back",
         [](SharedNodeList& l) {
             l.front().colourIn = 1;
             l.back().colourOut = 2;
         }},
        {"push and pop", [](SharedNodeList& l) {
             // One push and two pops take the list from 7 nodes to 8 and then to 6. A single pop
             // would restore the original content, and the check for a difference would fail.
             l.push_back(anchor(9, 9, 9));
             l.pop_back();
             l.pop_back();
         }},
        {"insert and erase", [](SharedNodeList& l) {
             // The insertion makes 8 nodes of 7 and the erase takes two away, which leaves 6.
             l.insert(l.begin() + 1, anchor(8, 8, 8));
             l.erase(l.begin() + 3, l.begin() + 5);
         }},
        {"reverse through the iterators", [](SharedNodeList& l) { std::reverse(l.rbegin(), l.rend()); }},
        {"clear", [](SharedNodeList& l) { l.clear(); }},
        {"assign a list", [](SharedNodeList& l) { l = PathNodeList{anchor(1, 2, 3)}; }},
        {"edit the whole list", [](SharedNodeList& l) { l.edit().resize(2); }},
    };
    const std::string original = described(mixedNodes());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool editCopy : {true, false}) {
            SCOPED_TRACE(editCopy ? "edit the copy" : "edit the source");
            SharedNodeList source;
            source = mixedNodes();
            SharedNodeList copy = source;
            EXPECT_TRUE(copy.sharesWith(source));
            SharedNodeList& edited = editCopy ? copy : source;
            // Bound as const so that looking at this side cannot go through the writing accessors
            // and split the list by itself.
            const SharedNodeList& kept = editCopy ? source : copy;
            c.edit(edited);
            EXPECT_EQ(described(kept.list()), original);
            // Proves that the edit did something; otherwise the unchanged other side would mean
            // nothing.
            EXPECT_NE(described(edited.list()), original);
            EXPECT_FALSE(copy.sharesWith(source));
        }
    }
}

TEST(SharedNodeList, AListNobodyElseHoldsIsChangedInPlace)
{
    SharedNodeList list;
    list = mixedNodes();
    // Taken while the list has one holder, to be compared with the address after the edit.
    const PathNode* before = list.data();
    {
        // The inner scope ends the copy's life before the edit; were it still alive, the write
        // below would have to copy the nodes.
        const SharedNodeList copy = list;
        EXPECT_TRUE(copy.sharesWith(list));
    }
    // The copy is gone: the list is its holder's alone again and costs nothing to change.
    const KXTest::Allocations during;
    list[0].x = 42;
    EXPECT_EQ(during.count(), 0u);
    // The same address shows that the nodes were changed where they were and not moved to a new
    // list.
    EXPECT_EQ(list.data(), before);
    EXPECT_EQ(list[0].x, 42);
}

TEST(PathSharedNodes, EveryEditOfACopyOrItsSourceLeavesTheOtherAsItWas)
{
    for (const PathEdit& e : pathEdits) {
        SCOPED_TRACE(e.what);
        for (const bool editCopy : {true, false}) {
            SCOPED_TRACE(editCopy ? "edit the copy" : "edit the source");
            const std::unique_ptr<Path> source = mixedPath();
            const std::string original = described(*source);
            // The length is asked for before cloning and editing and once more at the end, so a
            // length that went wrong on the kept side would show even if its nodes were right.
            const double originalLength = source->length3D();
            std::unique_ptr<Path> copy(static_cast<Path*>(source->clone()));
            // Compares addresses and not contents: both paths must hand out the very same list.
            EXPECT_EQ(&copy->nodes(), &source->nodes());
            Path& edited = editCopy ? *copy : *source;
            const Path& kept = editCopy ? *source : *copy;
            e.edit(edited);
            EXPECT_NE(described(edited), original);
            EXPECT_EQ(described(kept), original);
            EXPECT_EQ(kept.length3D(), originalLength);
        }
    }
}

// Applies the sharing to whole frames: first the copy is edited and the source checked, then the
// source is edited and a second copy checked.
TEST(PathSharedNodes, FramesOfOutputShareTheNodesAndTheirEditsStayInTheCopy)
{
    constexpr size_t lines = 100;
    Frame frame;
    for (size_t i = 0; i < lines; ++i) {
        auto* v = new VectorObject;
        std::unique_ptr<Path> p(new Path());
        p->setNodeList({anchor(double(i), 0, 0xffff0000u), anchor(double(i), 100, 0xffff0000u)});
        v->appendPath(std::move(p));
        v->setName(i == 0 ? std::string("Line") : "Line #" + std::to_string(i));
        frame.appendChild(v);
    }
    // The cast holds because only VectorObjects were appended to this frame.
    const auto describedFrame = [](const Frame& f) {
        std::string out;
        for (const LaserObject* o : f.objects()) {
            for (const Path* p : static_cast<const VectorObject*>(o)->paths())
                out += described(*p) + "\n";
        }
        return out;
    };
    const std::string original = describedFrame(frame);
    std::unique_ptr<Frame> copy;
    {
        // The object, its list of paths and the path: the nodes are not copied.
        const KXTest::Allocations during;
        copy = frame.plainVisibleObjectsFrame();
        // With 100 lines the limit is 316 allocations. Copying the nodes as well would add at
        // least one for each path, about 400 in all, and exceed it; the 16 leave room for the
        // frame and its child list.
        EXPECT_LE(during.count(), 3 * lines + 16);
    }
    ASSERT_EQ(copy->childCount(), lines);
    // What the preview does to its copies: colour and move them.
    for (LaserObject* o : copy->objects()) {
        o->applyColor(0x80000000u, BoundingBox(), true);
        o->translate(Vector(10, 10, 0));
    }
    EXPECT_EQ(describedFrame(frame), original);
    // Confirms that the colouring and the move reached the copy, so the unchanged source above is
    // a real result.
    EXPECT_NE(describedFrame(*copy), original);
    // And the other way: the source edited while a copy is held.
    std::unique_ptr<Frame> second = frame.plainCopy();
    // The source has not been edited up to here, so the second copy must still match the first
    // description.
    const std::string copied = describedFrame(*second);
    EXPECT_EQ(copied, original);
    for (LaserObject* o : frame.objects())
        o->translate(Vector(0, -5, 0));
    EXPECT_EQ(describedFrame(*second), copied);
}
