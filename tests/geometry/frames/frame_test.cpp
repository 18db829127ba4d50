/*
 * Exercises frames and their folder: deriving the visible objects, masking, morphing, rescaling to
 * an aspect ratio, moving, copying, cropping and numbering. Most tests build a small tree with the
 * fixtures, derive or change a frame, and check coordinates, colours, names and order against
 * worked values. Where locking matters, a recording observer is attached once the tree is built
 * and cleared just before the call under test, so its log holds that call alone. The last test
 * compares two routes to the same visible objects through a text description.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/frames/rasterobject.h"
#include "engine/geometry/frames/rawobject.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

using namespace KX;
using namespace FrameFixtures;

namespace {

// Null when the child is of another kind; several tests use the result unchecked because they have
// just put a vector object at that place.
VectorObject* vectorAt(const Frame& frame, unsigned i)
{
    return dynamic_cast<VectorObject*>(frame.child(i));
}

// Gives 0 for an object that is no vector object or has no paths. A first path must have at least
// one node.
uint32_t firstColour(const LaserObject* object)
{
    const auto* v = dynamic_cast<const VectorObject*>(object);
    return v && !v->paths().empty() ? v->paths()[0]->node(0).colourOut : 0;
}

// Colour c blended with black of alpha a, as the path's colour blend does it.
uint32_t blackOver(uint32_t c, uint32_t a)
{
    // Going through Path::setColor() makes the expected value round just as the engine does. The
    // alpha sits in the top byte over zero colour bits, so a = 63 gives 0x3f000000; a must stay
    // within 0 to 255.
    Path p;
    PathNode n;
    n.colourIn = n.colourOut = c;
    p.appendNode(n);
    p.setColor(a << 24);
    return p.node(0).colourOut;
}

// Everything a frame of output holds, one object a line: class, name, layer id, mask settings
// and the nodes of each path, or the points of a raw object.
std::string described(const Frame& frame)
{
    // Numbers print with the stream's default six significant digits, so 32768.5 appears in full
    // but a difference in the seventh digit does not show. An object of a further kind, such as a
    // raster object, contributes just its class, name and layer id.
    std::ostringstream out;
    for (const LaserObject* o : frame.objects()) {
        out << o->typeId() << " '" << o->name() << "' layer " << o->layerId();
        if (const auto* v = dynamic_cast<const VectorObject*>(o)) {
            out << " colour " << v->color() << " mask " << v->masking() << (v->isInverted() ? " inverted" : "");
            for (const Path* p : v->paths()) {
                out << " | path " << p->flags() << ":";
                for (const PathNode& n : p->nodes())
                    out << " (" << n.x << " " << n.y << " " << n.z << " " << n.colourIn << " " << n.colourOut << " "
                        << n.accentColour << " " << n.accentIntensity << " " << n.flags << ")";
            }
        } else if (const auto* r = dynamic_cast<const RawObject*>(o)) {
            for (const Vector& p : r->points())
                out << " (" << p.x << " " << p.y << " " << p.z << ")";
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace

// --- Frame of visible objects ---------------------------------------------------------------

TEST(Frame, VisibleObjectsSkipHiddenLayersAndPutOtherKindsFirst)
{
    ASSERT_TRUE(registered);
    Sequence animation;
    Layer* hidden = addLayer(animation, 3, "Hidden");
    hidden->setVisible(false);
    Frame* frame = addFrame(animation);
    frame->setName("Frame A");
    VectorObject* onHidden = addVector(*frame, {{0, 0, 0}, {10, 0, 0}});
    onHidden->setLayer(hidden);
    VectorObject* free = addVector(*frame, {{0, 0, 0}, {0, 10, 0}});
    free->setName("Free");
    // Appended last on purpose: it is child 2 here but must come out as child 0, ahead of the
    // vector object.
    auto* raw = new RawObject;
    raw->setPoints({Vector(1, 1), Vector(2, 2)});
    frame->appendChild(raw);

    auto visible = frame->visibleObjectsFrame();
    ASSERT_EQ(visible->childCount(), 2u);
    EXPECT_EQ(visible->child(0)->typeId(), RawObject::kTypeId);
    EXPECT_EQ(visible->child(1)->name(), "Free");
    EXPECT_EQ(visible->name(), "Frame A");
    EXPECT_EQ(dynamic_cast<RawObject*>(visible->child(0))->points().size(), 2u);
}

TEST(Frame, VisibleObjectsAreCutToTheFrameLimits)
{
    Frame frame;
    addVector(frame, {{32769, 0, 0}, {40000, 0, 0}});                 // wholly beyond x = 32768.5
    addVector(frame, {{32000, 0, 0}, {40000, 0, 0}});                 // crosses the limit
    addVector(frame, {{-100, -100, 5}, {100, 100, 5}});               // inside
    auto visible = frame.visibleObjectsFrame();
    ASSERT_EQ(visible->childCount(), 2u);
    // The second line is now first, since the one beyond the limit is gone. It still has two
    // nodes: its far end at x = 40000 is replaced by one on the limit.
    const Path* cut = vectorAt(*visible, 0)->paths()[0];
    ASSERT_EQ(cut->nodeCount(), 2u);
    EXPECT_DOUBLE_EQ(cut->node(1).x, 32768.5);
    EXPECT_EQ(vectorAt(*visible, 1)->paths()[0]->nodeCount(), 2u);
}

TEST(Frame, MasksApplyInDepthOrderAndStayInTheFrame)
{
    Frame frame;
    // A mask at depth 10 over a line at depth 0; the mask's own outline is output too.
    VectorObject* line = addVector(frame, {{-100, 0, 0}, {100, 0, 0}});
    line->setName("Line");
    VectorObject* mask = addVector(frame, rect(-20, -50, 20, 50, 10), true);
    mask->setName("Mask");
    mask->setMasking(VectorObject::NonZeroMask);
    // Same depth as the mask: not masked by it.
    VectorObject* level = addVector(frame, {{-100, 20, 10}, {100, 20, 10}});
    level->setName("Level");

    auto visible = frame.visibleObjectsFrame();
    EXPECT_EQ(visible->name(), "");
    ASSERT_EQ(visible->childCount(), 3u);
    // Sorted by depth, greatest first: the mask, the level line, then the masked line.
    EXPECT_EQ(visible->child(0)->name(), "Mask");
    EXPECT_EQ(visible->child(1)->name(), "Level");
    EXPECT_EQ(vectorAt(*visible, 1)->paths().size(), 1u);
    EXPECT_EQ(visible->child(2)->name(), "Line");
    // The line from x = -100 to 100 loses the stretch under the mask, from -20 to 20, which leaves
    // one object with two paths: -100 to -20 and 20 to 100.
    const auto pieces = vectorAt(*visible, 2)->paths();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_DOUBLE_EQ(pieces[0]->node(1).x, -20.0);
    EXPECT_DOUBLE_EQ(pieces[1]->node(0).x, 20.0);
}

TEST(Frame, ColouredMaskRecoloursTheMaskedStretch)
{
    Frame frame;
    addVector(frame, {{-100, 0, 0}, {100, 0, 0}}, false, 0xff0000ffu);
    VectorObject* mask = addVector(frame, rect(-20, -50, 20, 50, 1), true);
    mask->setMasking(VectorObject::NonZeroMask);
    // With a colour set, the mask repaints what lies under it instead of cutting it out, as the
    // colourless mask of the previous test does.
    mask->setColor(0xffff0000u);
    auto visible = frame.visibleObjectsFrame();
    ASSERT_EQ(visible->childCount(), 2u);
    // One path remains, with nodes at x = -100, -20, 20 and 100. The middle segment leaves node 1
    // and enters node 2 in the mask's colour; the last one enters node 3 in the line's own colour
    // again. The line is child 1 because the mask lies at the greater depth.
    const auto pieces = vectorAt(*visible, 1)->paths();
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0]->nodeCount(), 4u);
    EXPECT_EQ(pieces[0]->node(1).colourOut, 0xffff0000u);
    EXPECT_EQ(pieces[0]->node(2).colourIn, 0xffff0000u);
    EXPECT_EQ(pieces[0]->node(3).colourIn, 0xff0000ffu);
}

// Render threads hold only the read lock: building derived frames from tree frames takes no
// write lock and changes nothing, not even the layers' dependents.
TEST(Frame, DerivedFramesOfTreeFramesTakeNoWriteLock)
{
    Sequence animation;
    Layer* extra = addLayer(animation, 9, "Extra");
    Frame* a = addFrame(animation);
    Frame* b = addFrame(animation);
    VectorObject* masked = addVector(*a, {{-100, 0, 0}, {100, 0, 0}});
    masked->setLayer(extra);
    VectorObject* mask = addVector(*a, rect(-20, -50, 20, 50, 10), true);
    mask->setMasking(VectorObject::NonZeroMask);
    mask->setLayer(layerAt(animation, 0));
    auto* raw = new RawObject;
    raw->setPoints({Vector(1, 1), Vector(2, 2)});
    a->appendChild(raw);
    raw->setLayer(extra);
    auto* raster = new RasterObject;
    a->appendChild(raster);
    raster->setLayer(extra);
    addVector(*b, {{0, 0, 0}, {50, 50, 0}});

    // Attached after the tree is complete, since building it changes items and layers. The
    // dependents are counted here too, so that a derived copy that linked itself to a layer would
    // show as a higher count.
    KXTest::RecordingObserver observer;
    observer.recordLocks = true;
    observer.attach(&animation);
    const size_t extraDependents = extra->dependents().size();
    const size_t defaultDependents = layerAt(animation, 0)->dependents().size();
    observer.clear();

    auto visible = a->visibleObjectsFrame();
    auto morphA = Frame::morph(*a, *b, 0.25);
    auto morphB = Frame::morph(*b, *a, 0.75);
    // The masked line falls into two pieces but stays one object, so line, mask, raw and raster
    // object make four. The morphs also give four: one pair, plus the three objects of frame a
    // without a partner.
    EXPECT_EQ(visible->childCount(), 4u);
    EXPECT_EQ(morphA->childCount(), 4u);
    EXPECT_EQ(observer.log().size(), 0u) << observer.text();
    EXPECT_EQ(observer.outermostLocks(), 0);
    EXPECT_EQ(extra->dependents().size(), extraDependents);
    EXPECT_EQ(layerAt(animation, 0)->dependents().size(), defaultDependents);
    // The copies know their layers by id only.
    for (const LaserObject* o : visible->objects()) {
        EXPECT_EQ(o->layer(), nullptr);
        EXPECT_EQ(o->links().size(), 0u);
    }
    // Object 0 is the raw or the raster object, as other kinds precede vector objects; both were
    // put on layer 9.
    EXPECT_EQ(visible->objects()[0]->layerId(), 9);
    // Takes the model off while the observer still exists: declared after the animation, the
    // observer is destroyed first.
    animation.setItemModel(nullptr);
}

// --- Morph ----------------------------------------------------------------------------------

TEST(Frame, MorphFadesUnpairedObjectsThroughBlack)
{
    struct Case
    {
        double t;
        unsigned extraAlpha;  // black over A's unpaired objects
    };
    // The alpha is t * 255 cut to a whole number: 0.25 gives 63.75, hence 63. Values of t outside
    // 0 to 1 count as the nearer end, so -3 acts as 0 and 7 as 1, and NaN acts as 0.
    const Case cases[] = {{0.25, 63}, {0.0, 0}, {1.0, 255}, {-3.0, 0}, {7.0, 255}, {std::nan(""), 0}};
    Frame a;
    addVector(a, {{0, 0, 0}, {10, 0, 0}}, false, 0xffffffffu);
    addVector(a, {{0, 5, 0}, {10, 5, 0}}, false, 0xff808080u);
    addVector(a, {{0, 9, 0}, {10, 9, 0}}, false, 0xffffffffu);
    Frame b;
    addVector(b, {{0, 100, 0}, {10, 100, 0}}, false, 0xffffffffu);
    for (const Case& c : cases) {
        auto m = Frame::morph(a, b, c.t);
        ASSERT_EQ(m->childCount(), 3u) << c.t;
        EXPECT_EQ(m->name(), "");
        // Objects pair up by position, so object 0 of a meets the single object of b, and objects
        // 1 and 2 are left to fade.
        EXPECT_EQ(firstColour(m->objects()[1]), blackOver(0xff808080u, c.extraAlpha)) << c.t;
        EXPECT_EQ(firstColour(m->objects()[2]), blackOver(0xffffffffu, c.extraAlpha)) << c.t;
        // B's side fades in with the complement.
        auto reverse = Frame::morph(b, a, c.t);
        ASSERT_EQ(reverse->childCount(), 3u);
        // The complement is taken from the whole-number alpha: at t = 0.25 it is 255 - 63 = 192,
        // not the 191 that cutting 0.75 * 255 would give.
        EXPECT_EQ(firstColour(reverse->objects()[1]), blackOver(0xff808080u, 255 - c.extraAlpha)) << c.t;
    }
    EXPECT_EQ(a.childCount(), 3u);
    // The frames are reused for each case, so a morph that changed its inputs would also spoil the
    // cases after it.
    EXPECT_EQ(firstColour(a.objects()[1]), 0xff808080u);
}

TEST(Frame, MorphOfPairedObjectsMovesBetweenThem)
{
    Frame a, b;
    addVector(a, {{0, 0, 0}, {100, 0, 0}});
    addVector(b, {{0, 100, 0}, {100, 100, 0}});
    auto m = Frame::morph(a, b, 0.25);
    ASSERT_EQ(m->childCount(), 1u);
    const auto paths = vectorAt(*m, 0)->paths();
    ASSERT_FALSE(paths.empty());
    // A quarter of the way from y = 0 to y = 100.
    EXPECT_NEAR(paths[0]->node(0).y, 25.0, 1e-9);
}

TEST(Frame, MorphAgainstAnObjectWithoutPathsFadesTheOtherSide)
{
    // A raw object holds no paths: paired with a vector object it counts as empty, so the
    // vector side fades through black over the whole morph instead of jumping at the half.
    struct Case
    {
        double t;
        bool vectorFirst;
        unsigned alpha;  // black over the vector object's line colour
    };
    // With the vector object first, the alpha is t * 255 cut to a whole number: 0.75 gives 191.25,
    // hence 191. With it second, 1 - t takes the place of t, so t = 0.25 also gives 191, unlike
    // the 192 an unpaired object gets at that point.
    const Case cases[] = {{0.75, true, 191}, {0.25, true, 63}, {0.25, false, 191}, {0.75, false, 63},
                          {0.0, true, 0}, {1.0, false, 0}};
    for (const Case& c : cases) {
        Frame withVector, withRaw;
        addVector(withVector, {{0, 0, 0}, {10, 0, 0}}, false, 0xffffffffu);
        auto* raw = new RawObject;
        raw->setPoints({Vector(1, 1), Vector(2, 2)});
        withRaw.appendChild(raw);
        auto m = c.vectorFirst ? Frame::morph(withVector, withRaw, c.t) : Frame::morph(withRaw, withVector, c.t);
        ASSERT_EQ(m->childCount(), 1u) << c.t;
        // The result is a vector object whichever frame supplied it, also at t = 0.25 with the raw
        // object first.
        const auto* v = dynamic_cast<const VectorObject*>(m->objects()[0]);
        ASSERT_NE(v, nullptr) << c.t << " " << c.vectorFirst;
        EXPECT_EQ(firstColour(v), blackOver(0xffffffffu, c.alpha)) << c.t << " " << c.vectorFirst;
    }
    // Two objects without paths: the second key frame's object, as the vector morph does.
    Frame a, b;
    auto* ra = new RawObject;
    ra->setPoints({Vector(1, 1)});
    a.appendChild(ra);
    auto* rb = new RawObject;
    rb->setPoints({Vector(5, 5), Vector(6, 6)});
    b.appendChild(rb);
    // At 0.2 the morph is still nearer to a, yet the two points show that b's object was taken;
    // a's has one.
    auto m = Frame::morph(a, b, 0.2);
    ASSERT_EQ(m->childCount(), 1u);
    const auto* r = dynamic_cast<const RawObject*>(m->objects()[0]);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->points().size(), 2u);
}

// --- Aspect ratio ---------------------------------------------------------------------------

TEST(Frame, AspectRatioRescalesTheContent)
{
    struct Step
    {
        double ratio;
        double x, y;  // where the point (1000, 1000) of the square frame ends up
    };
    // A ratio of 1 or more divides the square frame's y, and one below 1 multiplies its x: 4.0
    // turns 1000 into y = 250, and 0.5 turns it into x = 500. The steps build on each other, so
    // going from 2.0 to 0.5 must first undo the reduced y. The repeated 0.5 checks that setting
    // the current ratio again does not shrink x to 250.
    const Step steps[] = {{2.0, 1000, 500}, {0.5, 500, 1000}, {0.5, 500, 1000}, {1.0, 1000, 1000}, {4.0, 1000, 250}};
    Sequence animation;
    Frame* frame = addFrame(animation);
    VectorObject* object = addVector(*frame, {{1000, 1000, 7}});
    auto* raw = new RawObject;
    raw->setPoints({Vector(1000, 1000, 7)});
    frame->appendChild(raw);
    KXTest::RecordingObserver observer;
    observer.attach(&animation);
    for (const Step& s : steps) {
        observer.clear();
        animation.frames()->setAspectRatio(s.ratio);
        EXPECT_EQ(animation.frames()->aspectRatio(), s.ratio);
        // Fetched again after each change rather than kept across steps, so the test does not
        // depend on the nodes staying where they were in memory.
        const PathNode& n = object->paths()[0]->node(0);
        EXPECT_NEAR(n.x, s.x, 1e-9) << s.ratio;
        EXPECT_NEAR(n.y, s.y, 1e-9) << s.ratio;
        EXPECT_EQ(n.z, 7.0);
        EXPECT_NEAR(raw->points()[0].x, s.x, 1e-9);
        EXPECT_NEAR(raw->points()[0].y, s.y, 1e-9);
    }
    // Refused ratios change nothing.
    for (double bad : {0.0, -2.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        animation.frames()->setAspectRatio(bad);
        EXPECT_EQ(animation.frames()->aspectRatio(), 4.0);
    }
    animation.setItemModel(nullptr);
}

TEST(Frame, StoredAspectRatioOutsideItsRangeReadsAsSquare)
{
    for (double stored : {0.0, -1.5, std::numeric_limits<double>::infinity(), std::nan(""), 1.75}) {
        DefaultKeyProvider provider;
        BlockFile file;
        file.createBuffer("", &provider);
        // The block is written field by field because setAspectRatio() refuses the bad values and
        // so could not put them there. The order of name, flag and ratio has to match what Frames
        // reads.
        file.beginBlock(Frames::kTypeId, 2);
        file.writeString("Frames");
        file.writeBool(false);
        file.writeDouble(stored);
        file.endBlock();
        std::string bytes;
        file.closeBuffer(bytes);
        auto item = readBack(bytes);
        auto* frames = dynamic_cast<Frames*>(item.get());
        ASSERT_NE(frames, nullptr);
        // 1.75 is the control that shows a valid ratio is really read and not replaced by the
        // default. NaN compares unequal to it and so expects 1.0 like the other bad values.
        EXPECT_EQ(frames->aspectRatio(), stored == 1.75 ? 1.75 : 1.0) << stored;
    }
}

// --- Moving, layers, cropping ---------------------------------------------------------------

TEST(Frame, MoveObjectsFromAppendsInOrder)
{
    Sequence animation;
    Frame* target = addFrame(animation);
    Frame* source = addFrame(animation);
    addVector(*target, {{0, 0, 0}})->setName("R");
    addVector(*source, {{0, 0, 0}})->setName("P");
    addVector(*source, {{0, 0, 0}})->setName("Q");
    KXTest::RecordingObserver observer;
    observer.recordLocks = true;
    observer.attach(&animation);
    observer.clear();
    // The target keeps its own object R in front; P and Q follow in the order they had in the
    // source, which ends up empty.
    target->moveObjectsFrom(*source);
    EXPECT_EQ(target->childCount(), 3u);
    EXPECT_EQ(target->child(0)->name(), "R");
    EXPECT_EQ(target->child(1)->name(), "P");
    EXPECT_EQ(target->child(2)->name(), "Q");
    EXPECT_EQ(source->childCount(), 0u);
    EXPECT_FALSE(observer.unbalanced());
    EXPECT_EQ(observer.lockDepth(), 0);
    ASSERT_FALSE(observer.events().empty());
    // The write lock on the target has to be the first event, so that no change is reported before
    // the lock is held.
    EXPECT_EQ(observer.events().front().kind, KXTest::RecordingObserver::Kind::LockWrite);
    EXPECT_EQ(observer.events().front().item, target);
    animation.setItemModel(nullptr);
}

// Render threads look frames up by number; the folder's index must follow every change of its
// children, and other blocks a document put into the folder are not frames.
TEST(Frames, FrameNumbersFollowEveryChangeOfTheFolder)
{
    Sequence animation;
    Frames& frames = *animation.frames();
    Frame* a = addFrame(animation);
    // Takes up a child position but no frame number: b is child 2 of the folder and yet frame 1.
    frames.appendChild(new Layer(7));
    Frame* b = addFrame(animation);
    EXPECT_EQ(frames.frameCount(), 2u);
    EXPECT_EQ(frames.frameAt(0), a);
    EXPECT_EQ(frames.frameAt(1), b);
    EXPECT_EQ(frames.frameAt(2), nullptr);
    EXPECT_EQ(frames.frameAt(-1), nullptr);

    auto* c = new Frame;
    // Inserting in front renumbers the rest: c is 0, a is 1 and b is 2.
    frames.insertChild(0, c);
    EXPECT_EQ(frames.frameAt(0), c);
    EXPECT_EQ(frames.frameAt(2), b);

    // This destroys a, so the pointer must not be used from here on.
    frames.deleteChild(a);
    EXPECT_EQ(frames.frameCount(), 2u);
    EXPECT_EQ(frames.frameAt(1), b);

    // Unlike deleteChild(), takeChild() hands the item to the caller, so the unique_ptr has to own
    // it. That leaves b as frame 0.
    std::unique_ptr<ShowFileItem> taken(frames.takeChild(c));
    EXPECT_EQ(frames.frameAt(0), b);
    EXPECT_EQ(sequenceFrameCount(&animation), 1);
    EXPECT_EQ(sequenceFrame(&animation, 0), b);

    // This destroys b as well. The lookups that follow must give null for an emptied folder and
    // for a null sequence.
    frames.clearChildren();
    EXPECT_EQ(frames.frameCount(), 0u);
    EXPECT_EQ(sequenceFrame(&animation, 0), nullptr);
    EXPECT_EQ(sequenceFrame(nullptr, 0), nullptr);

    addFrame(animation);
    addFrame(animation);
    // Reading from a container and cloning fill a folder by other routes than the calls above, and
    // the frame numbers have to be right after both.
    const auto read = readBack(written(animation));
    const auto* copy = dynamic_cast<const Sequence*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(sequenceFrameCount(copy), 2);
    std::unique_ptr<ShowFileItem> clone(animation.clone());
    EXPECT_EQ(sequenceFrameCount(dynamic_cast<const Sequence*>(clone.get())), 2);
    // The frame found in the clone must hang in the clone's own folder; an index carried over from
    // the original would lead back to the original's frames.
    EXPECT_EQ(sequenceFrame(dynamic_cast<const Sequence*>(clone.get()), 1)->parent(),
              dynamic_cast<const Sequence*>(clone.get())->frames());
}

TEST(Frame, PlainCopyCopiesEveryObjectInOrderWithoutLayerLinks)
{
    Sequence animation;
    Layer* layer = addLayer(animation, 3, "L");
    Frame* frame = addFrame(animation);
    for (int i = 0; i < 3; ++i) {
        // The x coordinate carries the object's index, which tells the copies apart and proves
        // their order although they share one name.
        VectorObject* v = addVector(*frame, {{double(i), 0, 0}});
        v->setName("V");
        v->setLayer(layer);
    }
    const std::unique_ptr<Frame> copy = frame->plainCopy();
    ASSERT_EQ(copy->childCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(vectorAt(*copy, i)->paths()[0]->node(0).x, double(i));
        EXPECT_EQ(vectorAt(*copy, i)->layer(), nullptr);
        // The id survives without the link, so a copy still tells which layer it came from while
        // the layer gains no dependent.
        EXPECT_EQ(vectorAt(*copy, i)->layerId(), 3);
        EXPECT_EQ(copy->child(i)->name(), frame->child(i)->name());
    }
}

TEST(Frame, ObjectsOnLayer)
{
    Sequence animation;
    Layer* other = addLayer(animation, 1, "Other");
    Frame* frame = addFrame(animation);
    LaserObject* a = addVector(*frame, {{0, 0, 0}});
    LaserObject* b = addVector(*frame, {{0, 0, 0}});
    LaserObject* c = addVector(*frame, {{0, 0, 0}});
    b->setLayer(other);
    // The sequence's first layer is a layer like the others: c counts as being on it and not among
    // the objects without a layer, where a stays.
    c->setLayer(layerAt(animation, 0));
    EXPECT_EQ(frame->objectsOnLayer(nullptr), (std::vector<LaserObject*>{a}));
    EXPECT_EQ(frame->objectsOnLayer(other), (std::vector<LaserObject*>{b}));
    EXPECT_EQ(frame->objectsNotOnLayer(nullptr), (std::vector<LaserObject*>{b, c}));
}

TEST(Frame, CropToBoxKeepsLayersAndOtherObjects)
{
    Sequence animation;
    Layer* hidden = addLayer(animation, 4, "Hidden");
    hidden->setVisible(false);
    Frame* frame = addFrame(animation);
    VectorObject* crossing = addVector(*frame, {{-200, 0, 0}, {200, 0, 0}});
    // Cropping must also reach objects on a hidden layer, which visibleObjectsFrame() would leave
    // out, and must keep their link to the layer.
    crossing->setLayer(hidden);
    addVector(*frame, {{500, 500, 0}, {600, 600, 0}});  // outside: dropped
    auto* raw = new RawObject;
    // The point lies well outside the box, yet the raw object has to survive, since the crop
    // leaves other kinds alone.
    raw->setPoints({Vector(900, 900)});
    frame->appendChild(raw);
    frame->cropToBox(BoundingBox::fromCorners(Vector(-100, -100), Vector(100, 100)));
    ASSERT_EQ(frame->childCount(), 2u);
    // Looked up again in the frame, because the crop may have put a new object in place of the one
    // that `crossing` points to.
    auto* cut = vectorAt(*frame, 0);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->layer(), hidden);
    ASSERT_EQ(cut->paths().size(), 1u);
    EXPECT_DOUBLE_EQ(cut->paths()[0]->node(0).x, -100.0);
    EXPECT_DOUBLE_EQ(cut->paths()[0]->node(1).x, 100.0);
    EXPECT_EQ(frame->child(1)->typeId(), RawObject::kTypeId);
}

// The frame player builds its visible objects straight from the due frame; they must be what
// the visible objects of a plain copy of it are, down to names, layer ids, order and nodes.
TEST(Frame, PlainVisibleObjectsAreThoseOfAPlainCopy)
{
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; whatever
        // they need comes in through the arguments.
        void (*build)(Sequence& animation, Frame& frame);
    };
    const Case cases[] = {
        {"an object on a hidden layer, a raw object and a named frame",
         [](Sequence& animation, Frame& frame) {
             Layer* hidden = addLayer(animation, 3, "Hidden");
             hidden->setVisible(false);
             frame.setName("Frame A");
             addVector(frame, {{0, 0, 0}, {10, 0, 0}})->setLayer(hidden);
             addVector(frame, {{0, 0, 0}, {0, 10, 0}})->setName("Free");
             auto* raw = new RawObject;
             raw->setPoints({Vector(1, 1), Vector(2, 2)});
             frame.appendChild(raw);
             raw->setLayer(hidden);
         }},
        {"objects beyond and across the frame's limits, of one name",
         [](Sequence&, Frame& frame) {
             // Giving the three objects one name makes the comparison notice if one route renamed
             // duplicates and the other did not.
             addVector(frame, {{32769, 0, 0}, {40000, 0, 0}})->setName("Line");
             addVector(frame, {{32000, 0, 0}, {40000, 0, 0}})->setName("Line");
             addVector(frame, {{-100, -100, 5}, {100, 100, 5}})->setName("Line");
         }},
        {"a mask on a hidden layer over a line on a visible one",
         [](Sequence& animation, Frame& frame) {
             Layer* hidden = addLayer(animation, 4, "Hidden");
             hidden->setVisible(false);
             // Lies at depth 0 under a mask at depth 10, so whether the hidden mask still cuts it
             // shows in the number of paths described.
             addVector(frame, {{-100, 0, 0}, {100, 0, 0}})->setLayer(layerAt(animation, 0));
             VectorObject* mask = addVector(frame, rect(-20, -50, 20, 50, 10), true);
             mask->setMasking(VectorObject::NonZeroMask);
             mask->setLayer(hidden);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sequence animation;
        Frame* frame = addFrame(animation);
        c.build(animation, *frame);
        // The expected frame is computed, not written out. The plain copy is a temporary that ends
        // with this statement, so the visible frame must not refer back to it.
        const std::unique_ptr<Frame> expected = frame->plainCopy()->visibleObjectsFrame();
        const std::unique_ptr<Frame> plain = frame->plainVisibleObjectsFrame();
        // Empty even in the case that names its frame "Frame A", whereas visibleObjectsFrame()
        // keeps the name of the frame it is called on.
        EXPECT_EQ(plain->name(), "");
        ASSERT_EQ(plain->childCount(), expected->childCount());
        EXPECT_EQ(described(*plain), described(*expected));
        for (const LaserObject* o : plain->objects())
            EXPECT_EQ(o->layer(), nullptr);
    }
}
