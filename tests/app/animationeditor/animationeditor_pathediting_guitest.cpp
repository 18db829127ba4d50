// Editing paths in the drawing area: how the overlay paints an object (blanked segments, lone
// nodes, the selected width), its drags, double clicks and colour drops, and the node handles'
// look, drags (mirrored control nodes, Shift), joins and releases, each as undo steps that give
// back the tree's exact bytes.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/grid/drawinggrid.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/pathcommands.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/vectoritem.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"
#include "tests/support/showfiletestutil.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::PathObject;
using AnimationEditor::VectorItem;

// Builds one path node at frame position (x, y), with z left at its default. A normal node gets
// `colour`, written 0xAARRGGBB, on both its incoming and outgoing side. A control node ignores
// `colour` and is stored opaque black with the Handle flag, so callers pass 0 there just to reach
// the last argument.
KX::PathNode node(double x, double y, uint32_t colour = 0xffff0000u, bool control = false)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = control ? 0xff000000u : colour;
    n.flags = control ? KX::PathNode::Handle : 0;
    return n;
}

// Each inner list becomes one path of the object, in order. The result is a bare pointer that
// someone has to take over: the painting tests put it in a unique_ptr, the editor tests hand it to
// the fixture.
KX::VectorObject* objectOf(std::vector<std::vector<KX::PathNode>> paths, std::vector<int32_t> flags = {})
{
    auto* object = new KX::VectorObject;
    for (size_t i = 0; i < paths.size(); ++i) {
        auto path = std::make_unique<KX::Path>();
        path->setNodeList(KX::PathNodeList(paths[i].begin(), paths[i].end()));
        // `flags` may be shorter than `paths`: with two paths and one flag value, the second path
        // keeps its default flags.
        if (i < flags.size())
            path->setFlags(flags[i]);
        object->appendPath(std::move(path));
    }
    return object;
}

// --- Painting, on an overlay of its own (item coordinates are frame coordinates) -------------

// Item coordinates -8000 .. 8000 on 800 pixels: 20 units a pixel.
QImage render(PathObject& overlay, bool selected)
{
    QImage image(800, 800, QImage::Format_ARGB32);
    // Starts fully transparent, so that an alpha of 0 in the result means the overlay painted
    // nothing at that pixel.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The later call acts on a point first: a point is moved by 8000 and then scaled by 0.05. Item
    // x = 1000 becomes 9000 and lands on pixel 450, which is where pixel() looks for it.
    painter.scale(0.05, 0.05);
    painter.translate(8000, 8000);
    QStyleOptionGraphicsItem option;
    // There is no view here to fill in the exposed area, so it is set by hand to the whole range
    // the image covers; what lies outside it need not be drawn.
    option.exposedRect = QRectF(-8000, -8000, 16000, 16000);
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    overlay.paint(&painter, &option, nullptr);
    return image;
}

// Inverse of the transform in render(), rounded to the nearest pixel: (3000, 3400) reads pixel
// (550, 570). Coordinates have to stay from -8000 to just under 7990, since 7990 already rounds to
// 800, one past the last pixel.
QColor pixel(const QImage& image, double x, double y)
{
    return image.pixelColor(int(std::lround(x / 20 + 400)), int(std::lround(y / 20 + 400)));
}

// Paints the same object once plain and once selected and compares sampled pixels. The three paths
// lie thousands of units apart, so a sample taken near one of them cannot pick up paint from
// another.
TEST(PathEditingTest, OverlayPaintsBlankedDashesDotsAndTheSelectedWidth)
{
    std::unique_ptr<KX::VectorObject> object(objectOf({
        {node(-6000, -4000, 0xff000000u), node(6000, -4000, 0xff000000u)}, // blanked
        {node(-6000, 0), node(6000, 0)},                                   // red
        {node(3000, 3000, 0xff00ff00u)},                                   // a lone node
    }));
    // The overlay works on the bare object pointer, so the object is declared first and is
    // therefore destroyed after the overlay.
    PathObject overlay(object.get(), false);
    overlay.updateFromModel(KX::Matrix4());
    const QImage plain = render(overlay, false);
    const QImage selected = render(overlay, true);

    // The blanked segment: translucent grey where a dash is, nothing between the dashes.
    int dashes = 0, gaps = 0;
    // One step is 20 units, exactly one pixel, so no pixel of the stretch is skipped. Starting and
    // stopping 1000 units inside the ends keeps the line's ends out of the count.
    for (double x = -5000; x <= 5000; x += 20) {
        const QColor c = pixel(plain, x, -4000);
        if (c.alpha() == 0) {
            ++gaps;
            continue;
        }
        ++dashes;
        // The tolerance of 2 leaves room for rounding when a translucent colour is blended into
        // the image and read back.
        EXPECT_NEAR(c.red(), 80, 2) << x;
        EXPECT_NEAR(c.green(), 80, 2) << x;
        EXPECT_NEAR(c.alpha(), 80, 2) << x;
    }
    // Of the 501 samples, more than 20 must fall on each side. This proves that the line is broken
    // into dashes without fixing the dash pattern itself.
    EXPECT_GT(dashes, 20);
    EXPECT_GT(gaps, 20);

    // The red line is solid, 200 wide, 400 wide when selected.
    struct Case
    {
        // Distance from the centre of the red line, across it, in item units.
        double offset;
        bool plainPainted, selectedPainted;
    };
    // A width of 200 reaches 100 to each side and a width of 400 reaches 200. So 60 is inside
    // both, 160 is inside the selected line alone, and 600 is outside both.
    for (const Case& c : {Case{0, true, true}, Case{60, true, true}, Case{160, false, true}, Case{600, false, false}}) {
        EXPECT_EQ(pixel(plain, 1000, c.offset).alpha() > 0, c.plainPainted) << c.offset;
        EXPECT_EQ(pixel(selected, 1000, c.offset).alpha() > 0, c.selectedPainted) << c.offset;
    }
    for (double x = -5000; x <= 5000; x += 20)
        ASSERT_EQ(pixel(plain, x, 0), QColor(255, 0, 0)) << x;

    // The lone node is a green dot, and hits as one.
    EXPECT_EQ(pixel(plain, 3000, 3000), QColor(0, 255, 0));
    // 400 units are 20 pixels below the centre, so the dot must end before that.
    EXPECT_EQ(pixel(plain, 3000, 3000 + 400).alpha(), 0);
    EXPECT_TRUE(overlay.shape().contains(QPointF(3050, 3050)));
    EXPECT_FALSE(overlay.shape().contains(QPointF(3500, 3500)));
    // The hit band runs 200 to either side of the drawn path.
    EXPECT_TRUE(overlay.shape().contains(QPointF(0, 190)));
    // 1000 below the red line is well outside its band, and still 2000 or more away from the other
    // two paths, so no other band can answer for it.
    EXPECT_FALSE(overlay.shape().contains(QPointF(0, 1000)));
}

// In every view the overlay draws what lies in the exposed area, whatever frame axis the depth
// runs along there.
TEST(PathEditingTest, OverlayPaintsInEveryViewDirection)
{
    // Directions 0 to 5 each get an overlay of their own, built on a line that looks the same in
    // the view although it lies elsewhere in the frame.
    for (int direction = 0; direction < 6; ++direction) {
        SCOPED_TRACE(direction);
        const KX::Matrix4 view = AnimationEditor::viewMatrixFor(direction);
        bool ok = false;
        // The line is laid out in view coordinates and taken back to the frame with the inverse.
        // After updateFromModel(view) it must land at the same place in the image for each
        // direction, which is why the same two pixels can be checked throughout.
        const KX::Matrix4 inverse = KX::Matrix4::inverted(view, ok);
        ASSERT_TRUE(ok);
        // A red line across the middle of the view, 3000 deep.
        const KX::Vector a = inverse.map(KX::Vector(-6000, 0, 3000));
        const KX::Vector b = inverse.map(KX::Vector(6000, 0, 3000));
        KX::PathNode from = node(a.x, a.y), to = node(b.x, b.y);
        // node() sets x and y alone. In a view from the side the depth or the height of the line
        // lies in frame z, so without these two lines the points would collapse onto the z = 0
        // plane.
        from.z = a.z;
        to.z = b.z;
        std::unique_ptr<KX::VectorObject> object(objectOf({{from, to}}));
        PathObject overlay(object.get(), false);
        overlay.updateFromModel(view);
        const QImage image = render(overlay, false);
        // One sample on either side of the centre, so that a line cut in half by a wrong depth or
        // area test does not pass.
        EXPECT_EQ(pixel(image, 1000, 0), QColor(255, 0, 0));
        EXPECT_EQ(pixel(image, -4000, 0), QColor(255, 0, 0));
    }
}

// Checks the kinds of element painterPath() emits, not their coordinates, with an identity matrix
// and no offset. The coordinates are looked at for the one-node path alone.
TEST(PathEditingTest, PainterPathOfNodesAndControlNodes)
{
    struct Case
    {
        const char* name;
        std::vector<KX::PathNode> nodes;
        bool closed;
        std::vector<QPainterPath::ElementType> elements;
    };
    using E = QPainterPath::ElementType;
    // The closing side of a ring shows up as a line element of its own. A quadratic piece appears
    // as a cubic, one CurveTo and two data elements, because that is how QPainterPath stores it.
    // In the last case three anchors yield two elements: the piece with three control nodes adds
    // no line, as a straight replacement would have made it three.
    const Case cases[] = {
        {"one node is a tiny line", {node(0, 0)}, false, {E::MoveToElement, E::LineToElement}},
        {"closed triangle: three lines",
         {node(0, 0), node(100, 0), node(0, 100)},
         true,
         {E::MoveToElement, E::LineToElement, E::LineToElement, E::LineToElement}},
        {"quadratic",
         {node(0, 0), node(50, 50, 0, true), node(100, 0)},
         false,
         {E::MoveToElement, E::CurveToElement, E::CurveToDataElement, E::CurveToDataElement}},
        {"three control nodes are left out",
         {node(0, 0), node(10, 10, 0, true), node(20, 10, 0, true), node(30, 10, 0, true), node(40, 0), node(50, 0)},
         false,
         {E::MoveToElement, E::LineToElement}},
    };
    for (const Case& c : cases) {
        KX::Path path;
        path.setNodeList(KX::PathNodeList(c.nodes.begin(), c.nodes.end()));
        if (c.closed)
            path.setFlags(KX::Path::Closed);
        const QPainterPath p = PathObject::painterPath(KX::Matrix4(), path, QPointF());
        // Has to stop the test on a mismatch, because the loop below indexes the expected list by
        // the element count of the path.
        ASSERT_EQ(size_t(p.elementCount()), c.elements.size()) << c.name;
        for (int i = 0; i < p.elementCount(); ++i)
            EXPECT_EQ(p.elementAt(i).type, c.elements[size_t(i)]) << c.name << " " << i;
    }
    KX::Path dot;
    dot.setNodeList({node(10, 20)});
    const QPainterPath p = PathObject::painterPath(KX::Matrix4(), dot, QPointF());
    // The line made for a single node runs 0.01 along both axes, so it is not empty and has two
    // distinct ends.
    EXPECT_NEAR(p.elementAt(1).x - p.elementAt(0).x, 0.01, 1e-9);
    EXPECT_NEAR(p.elementAt(1).y - p.elementAt(0).y, 0.01, 1e-9);
}

// --- In the editor ---------------------------------------------------------------------------

struct PathFixture : FrameFixture
{
    // The objects become the frame's children in the order given, and the tests use that position
    // as the `row` passed to overlay() and object().
    explicit PathFixture(std::vector<KX::VectorObject*> objects) : FrameFixture(objects) {}

    // Stack 0 is where the edits of this fixture's animation are recorded.
    QUndoStack* stack() const { return f.model->undoStack(0); }
    // Looks the overlay up anew on each call instead of keeping it. The tests rely on the view
    // listing its overlays in the same order as the frame lists its children.
    PathObject* overlay(unsigned row) const { return w->itemView()->pathObjects()[row]; }
    KX::VectorObject* object(unsigned row) const { return static_cast<KX::VectorObject*>(frame->child(row)); }
    // Dump of the frame with all that is below it. Comparing two of these catches changes that
    // single node checks would miss, such as a flag or colour left behind by an undo.
    std::string bytes() const { return KXTest::dumpTree(*frame); }
    // Text of the last step that is still applied. It uses index() and not count(), so a step that
    // was undone but can be redone is not reported: after one step and one undo the result is "".
    std::string topText() const { return stack()->index() > 0 ? stack()->text(stack()->index() - 1).toStdString() : ""; }

    // Maps a frame point at z = 0 to where the view shows it and drops the depth. framePoint()
    // goes the other way, taking the scene point at depth 0.
    QPointF scenePoint(double x, double y) const
    {
        const KX::Vector v = w->viewMatrix().map(KX::Vector(x, y, 0));
        return QPointF(v.x, v.y);
    }
    KX::Vector framePoint(const QPointF& p) const { return w->inverseViewMatrix().map(KX::Vector(p.x(), p.y(), 0)); }

    // Delivers a hand-made mouse event straight to `item`, with no hit testing by the scene, so
    // the item receives it even if something else lies on top. The item must be alive and in a
    // scene. Calling this several times lets a test stop in the middle of a drag, which drag()
    // cannot do.
    static void send(QGraphicsItem* item, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setPos(item->mapFromScene(at));
        e.setButton(button);
        // A release reports no button as held, as Qt does once the last button is up; the other
        // events report `button` as down.
        e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        // The button-down point is the event's own position, not that of the press, so an item
        // under test has to remember for itself where its drag began.
        e.setButtonDownScenePos(button, at);
        e.setModifiers(modifiers);
        item->scene()->sendEvent(item, &e);
    }
    // Press at `from`, move to `to` in two steps, release there.
    static void drag(QGraphicsItem* item, const QPointF& from, const QPointF& to,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With `from` equal to `to` this is a click with two moves of no distance. The item has to
        // survive until the release is delivered; it is not touched after that, so a release may
        // delete it. Callers must then fetch the handle again.
        send(item, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, modifiers);
        send(item, QEvent::GraphicsSceneMouseMove, (from + to) / 2, Qt::LeftButton, modifiers);
        send(item, QEvent::GraphicsSceneMouseMove, to, Qt::LeftButton, modifiers);
        send(item, QEvent::GraphicsSceneMouseRelease, to, Qt::LeftButton, modifiers);
    }
};

// A cubic curve of two pieces: anchors 0, 3 and 6, control nodes between them.
KX::VectorObject* twoPieceCurve()
{
    // Nodes 2 and 4 are mirror images through anchor 3: 2 * 6000 - 4000 = 8000 and 0 - 4000 =
    // -4000. The tests on mirrored control nodes depend on this symmetry.
    return objectOf({{node(0, 0), node(2000, 4000, 0, true), node(4000, 4000, 0, true), node(6000, 0),
                      node(8000, -4000, 0, true), node(10000, -4000, 0, true), node(12000, 0)}});
}

// Checks a handle's outline colour, its kind, its place and its lines to control nodes, for an
// open curve, a ring and a lone node.
TEST(PathEditingTest, HandlesShowTheNodesAndTheirEnds)
{
    PathFixture e({twoPieceCurve(), objectOf({{node(0, 8000), node(4000, 8000), node(2000, 10000)}}, {KX::Path::Closed}),
                   objectOf({{node(-8000, -8000)}})});
    PathObject* curve = e.overlay(0);
    ASSERT_EQ(curve->handleCount(), 7);
    struct Case
    {
        unsigned row;
        int handle;
        QColor outline;
        bool anchor;
    };
    // An open path starts green and ends red. The first node of a ring and a lone node are yellow,
    // and the others checked here are white, whether anchor or control node.
    const Case cases[] = {
        {0, 0, Qt::green, true}, {0, 1, Qt::white, false}, {0, 3, Qt::white, true}, {0, 6, Qt::red, true},
        {1, 0, Qt::yellow, true}, {1, 1, Qt::white, true}, {2, 0, Qt::yellow, true},
    };
    for (const Case& c : cases) {
        VectorItem* h = e.overlay(c.row)->handle(c.handle);
        ASSERT_TRUE(h) << c.row << " " << c.handle;
        EXPECT_EQ(h->outlinePen().color(), c.outline) << c.row << " " << c.handle;
        EXPECT_EQ(h->isAnchor(), c.anchor) << c.row << " " << c.handle;
        const KX::PathNode& n = e.object(c.row)->paths()[0]->node(size_t(c.handle));
        // The handle must sit on its node as seen through the current view, so the node is mapped
        // to the scene before the comparison.
        EXPECT_LT(QLineF(h->scenePos(), e.scenePoint(n.x, n.y)).length(), 1e-6);
    }
    // Anchor 3 has lines to the control nodes on both sides; anchor 0 only to the next.
    EXPECT_TRUE(curve->handle(3)->hasNextHandleLine());
    EXPECT_TRUE(curve->handle(3)->hasPreviousHandleLine());
    EXPECT_TRUE(curve->handle(0)->hasNextHandleLine());
    EXPECT_FALSE(curve->handle(0)->hasPreviousHandleLine());

    // Another tool takes the handles away; the select tool brings them back.
    e.w->form().actionDrawRectangle->trigger();
    // The overlay survives the tool change but its handles do not. A handle pointer taken before
    // the switch is stale, even though the same number of handles comes back.
    EXPECT_EQ(curve->handleCount(), 0);
    e.w->form().actionSelect->trigger();
    EXPECT_EQ(curve->handleCount(), 7);
}

// Drags one control node with and without Shift and checks the node, its partner across the anchor
// and the partner's handle.
TEST(PathEditingTest, HandleDragIsOneMoveVectorStepAndShiftKeepsTheMirroredHandle)
{
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        double mirroredX, mirroredY;
    };
    // Control node 2 moves by (1000, 1000): node 4 mirrors it through anchor 3 unless Shift is held.
    for (const Case& c : {Case{Qt::NoModifier, 7000, -5000}, Case{Qt::ShiftModifier, 8000, -4000}}) {
        PathFixture e({twoPieceCurve()});
        const std::string before = e.bytes();
        VectorItem* h = e.overlay(0)->handle(2);
        ASSERT_TRUE(h);
        // Grabbing the handle exactly at its centre makes the node end at the target itself,
        // without an offset from the grab.
        e.drag(h, h->scenePos(), e.scenePoint(5000, 5000), c.modifiers);
        ASSERT_EQ(e.stack()->index(), 1);
        EXPECT_EQ(e.topText(), "Move Vector");
        const KX::Path& path = *e.object(0)->paths()[0];
        EXPECT_NEAR(path.node(2).x, 5000, 1e-6);
        EXPECT_NEAR(path.node(2).y, 5000, 1e-6);
        EXPECT_NEAR(path.node(4).x, c.mirroredX, 1e-6) << int(c.modifiers);
        EXPECT_NEAR(path.node(4).y, c.mirroredY, 1e-6) << int(c.modifiers);
        // The handles follow their nodes.
        EXPECT_LT(QLineF(e.overlay(0)->handle(4)->scenePos(), e.scenePoint(c.mirroredX, c.mirroredY)).length(), 1e-6);
        // The dragged node and its mirrored partner belong to the same step, so one undo must
        // bring both back.
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before);
    }
}

// Recording depends on whether the object differs from its state at the press, not on whether the
// mouse moved in between.
TEST(PathEditingTest, ReleasesWhereTheDragStartedRecordNothing)
{
    PathFixture e({twoPieceCurve()});
    const std::string before = e.bytes();
    // A click on a handle, and a control node taken away (mirroring its partner) and brought back.
    VectorItem* h = e.overlay(0)->handle(2);
    const QPointF start = h->scenePos();
    e.drag(h, start, start);
    EXPECT_EQ(e.stack()->index(), 0);
    PathFixture::send(h, QEvent::GraphicsSceneMousePress, start, Qt::LeftButton);
    PathFixture::send(h, QEvent::GraphicsSceneMouseMove, e.scenePoint(5500, 2500), Qt::LeftButton);
    // There is no move event back to the start, so the release has to apply its own position
    // before it compares. Halfway, node 4 was mirrored to (6500, -2500); it must return as well,
    // or the bytes would differ.
    PathFixture::send(h, QEvent::GraphicsSceneMouseRelease, start, Qt::LeftButton);
    EXPECT_EQ(e.stack()->index(), 0);
    EXPECT_EQ(e.bytes(), before);

    // Shift on an object without a path starts no drag at all.
    {
        // Shift asks for a drag of one segment, and an object with no paths has none to offer. The
        // overlay still exists and receives all four events.
        PathFixture empty({new KX::VectorObject});
        const std::string was = empty.bytes();
        PathObject* o = empty.overlay(0);
        empty.drag(o, empty.scenePoint(0, 0), empty.scenePoint(3000, 3000), Qt::ShiftModifier);
        EXPECT_EQ(empty.stack()->index(), 0);
        EXPECT_EQ(empty.bytes(), was);
    }

    // The same for a plain drag of the object and a Shift drag of one segment.
    PathObject* o = e.overlay(0);
    // The first anchor lies on the path, so the press lands within the overlay's hit band.
    const QPointF onPath = e.scenePoint(0, 0);
    e.drag(o, onPath, onPath);
    e.drag(o, onPath, onPath, Qt::ShiftModifier);
    EXPECT_EQ(e.stack()->index(), 0);
    EXPECT_EQ(e.bytes(), before);
}

// Each case runs on a fresh three-node path (0, 0), (6000, 0), (6000, 6000), must leave exactly
// one step with the given text, pass its own check, and be undone to the starting bytes.
TEST(PathEditingTest, OverlayDragsAndDoubleClicksAreOneStepEach)
{
    struct Case
    {
        const char* text;
        std::function<void(PathFixture&)> run;
        std::function<void(PathFixture&)> check;
    };
    const Case cases[] = {
        {"Move selected Objects",
         [](PathFixture& e) { e.drag(e.overlay(0), e.scenePoint(3000, 0), e.scenePoint(4000, 500)); },
         [](PathFixture& e) {
             // The whole object moves by the drag distance (4000 - 3000, 500 - 0), so node 0 goes
             // from the origin to (1000, 500).
             const KX::Path& p = *e.object(0)->paths()[0];
             EXPECT_NEAR(p.node(0).x, 1000, 1e-6);
             EXPECT_NEAR(p.node(0).y, 500, 1e-6);
         }},
        {"Move Path Segment",
         [](PathFixture& e) {
             e.drag(e.overlay(0), e.scenePoint(3000, 0), e.scenePoint(3000, 1000), Qt::ShiftModifier);
         },
         [](PathFixture& e) {
             // The press at (3000, 0) picks the segment between nodes 0 and 1. Both of its ends
             // move by 1000, while node 2 stays at y = 6000.
             const KX::Path& p = *e.object(0)->paths()[0];
             EXPECT_NEAR(p.node(0).y, 1000, 1e-6);
             EXPECT_NEAR(p.node(1).y, 1000, 1e-6);
             EXPECT_NEAR(p.node(2).y, 6000, 1e-6);
         }},
        {"Insert Path Node",
         [](PathFixture& e) {
             // The double click is sent without a press before it, so the inserted node has to
             // come from this event alone.
             PathFixture::send(e.overlay(0), QEvent::GraphicsSceneMouseDoubleClick, e.scenePoint(3000, 0), Qt::LeftButton);
         },
         [](PathFixture& e) { EXPECT_EQ(e.object(0)->paths()[0]->nodeCount(), 4u); }},
    };
    for (const Case& c : cases) {
        PathFixture e({objectOf({{node(0, 0), node(6000, 0), node(6000, 6000)}})});
        const std::string before = e.bytes();
        c.run(e);
        ASSERT_EQ(e.stack()->index(), 1) << c.text;
        EXPECT_EQ(e.topText(), c.text);
        c.check(e);
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.text;
    }
}

// Drops the end of one path onto an end of another, then closes a path onto itself. The join is
// part of the handle drag, so it carries the same "Move Vector" text and needs no second undo.
TEST(PathEditingTest, JoiningPathEndsIsOneStepThatUndoReverts)
{
    struct Case
    {
        const char* name;
        int targetNode;
        // Positions of the nodes of the one path that is left, in path order.
        std::vector<std::pair<double, double>> joined;
    };
    // The dragged node merges with the one it is dropped on, giving 3 + 2 - 1 = 4 nodes. Joined at
    // its last node, the second path has to be walked backwards, so its (10000, 10000) comes
    // before (10000, 5000)... and the joint is the third entry.
    const Case cases[] = {
        {"onto the first node", 0, {{0, 0}, {5000, 0}, {10000, 5000}, {10000, 10000}}},
        {"onto the last node", 1, {{0, 0}, {5000, 0}, {10000, 10000}, {10000, 5000}}},
    };
    for (const Case& c : cases) {
        PathFixture e({objectOf({{node(0, 0), node(5000, 0), node(5000, 5000)}}),
                       objectOf({{node(10000, 5000, 0xff0000ffu), node(10000, 10000, 0xff0000ffu)}})});
        const std::string before = e.bytes();
        VectorItem* end = e.overlay(0)->handle(2);
        VectorItem* target = e.overlay(1)->handle(c.targetNode);
        e.drag(end, end->scenePos(), target->scenePos());
        ASSERT_EQ(e.stack()->index(), 1) << c.name;
        EXPECT_EQ(e.topText(), "Move Vector");
        // The second object gave its nodes to the first and leaves the frame, so undo has to put
        // back a whole object besides the moved node.
        ASSERT_EQ(e.frame->childCount(), 1u) << c.name;
        const KX::Path& p = *e.object(0)->paths()[0];
        ASSERT_EQ(p.nodeCount(), c.joined.size()) << c.name;
        for (size_t i = 0; i < c.joined.size(); ++i) {
            EXPECT_NEAR(p.node(i).x, c.joined[i].first, 1e-6) << c.name << " " << i;
            EXPECT_NEAR(p.node(i).y, c.joined[i].second, 1e-6) << c.name << " " << i;
        }
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.name;
    }

    // Dropping the last node onto the first closes a path of four nodes.
    PathFixture e({objectOf({{node(0, 0), node(5000, 0), node(5000, 5000), node(0, 5000)}})});
    const std::string before = e.bytes();
    VectorItem* last = e.overlay(0)->handle(3);
    e.drag(last, last->scenePos(), e.overlay(0)->handle(0)->scenePos());
    ASSERT_EQ(e.stack()->index(), 1);
    EXPECT_TRUE(e.object(0)->paths()[0]->isClosed());
    // The dragged node merges into the first one, so four nodes become three and the Closed flag
    // takes the place of the fourth.
    EXPECT_EQ(e.object(0)->paths()[0]->nodeCount(), 3u);
    e.stack()->undo();
    EXPECT_EQ(e.bytes(), before);
}

// The same drop means different things depending on the node and on the path's flags. The drop is
// sent directly to the handle, with no drag-enter before it.
TEST(PathEditingTest, ColourDropsOnHandles)
{
    struct Case
    {
        const char* name;
        int32_t flags;
        int handle;
        const char* text; // "" when nothing is recorded
    };
    const Case cases[] = {
        {"anchor: accent colour", 0, 0, "Set Accent Color"},
        {"points-only node: its colour", KX::Path::PointsOnly, 0, "Set Point Color"},
        {"control node: nothing", 0, 1, ""},
    };
    for (const Case& c : cases) {
        PathFixture e({objectOf({{node(0, 0), node(2000, 2000, 0, true), node(4000, 0)}}, {c.flags})});
        const std::string before = e.bytes();
        VectorItem* h = e.overlay(0)->handle(c.handle);
        ASSERT_TRUE(h) << c.name;
        // The event refers to this data without owning it, so the data is declared before the
        // event and outlives it.
        QMimeData data;
        data.setColorData(QColor(0, 0, 255));
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&data);
        drop.setScenePos(h->scenePos());
        e.w->itemView()->scene()->sendEvent(h, &drop);
        EXPECT_EQ(e.topText(), c.text) << c.name;
        const KX::PathNode& n = e.object(0)->paths()[0]->node(size_t(c.handle));
        if (std::string(c.text) == "Set Accent Color")
            EXPECT_EQ(n.accentColour, 0xff0000ffu);
        if (std::string(c.text) == "Set Point Color")
            EXPECT_EQ(n.colourIn, 0xff0000ffu);
        // Undo applies where a step was recorded. For the control node there is none, and the
        // comparison that follows then proves that the drop itself changed nothing.
        if (e.stack()->index() > 0)
            e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.name;
    }
}

// Covers commands a handle offers by calling them directly, and node removal by a double click on
// the handle.
TEST(PathEditingTest, HandleMenuCommandsAreOneStepEach)
{
    struct Case
    {
        const char* text;
        std::vector<KX::PathNode> nodes;
        bool closed;
        int handle;
        std::function<void(VectorItem&)> run;
        std::string after; // objects and their node counts
    };
    const std::vector<KX::PathNode> open = {node(0, 0), node(2000, 0), node(4000, 0), node(6000, 0)};
    const std::vector<KX::PathNode> ring = {node(0, 0), node(4000, 0), node(4000, 4000), node(0, 4000)};
    // Splitting at node 1 of four leaves that node in both parts, 0-1 and 1-3, hence 2 and 3
    // nodes. Rewinding keeps all four, and removing takes one away.
    const Case cases[] = {
        {"Split Path at Node", open, false, 1, [](VectorItem& h) { h.splitPathAtNode(); }, "2;3;"},
        {"Rewind Path to Node", ring, true, 2, [](VectorItem& h) { h.rewindPathToNode(); }, "4;"},
        {"Remove Vector", open, false, 3,
         [](VectorItem& h) {
             PathFixture::send(&h, QEvent::GraphicsSceneMouseDoubleClick, h.scenePos(), Qt::LeftButton);
         },
         "3;"},
    };
    for (const Case& c : cases) {
        PathFixture e({objectOf({c.nodes}, {c.closed ? int32_t(KX::Path::Closed) : 0})});
        const std::string before = e.bytes();
        VectorItem* h = e.overlay(0)->handle(c.handle);
        ASSERT_TRUE(h) << c.text;
        // The command may rebuild the handles, so `h` is not used after this call.
        c.run(*h);
        ASSERT_EQ(e.stack()->index(), 1) << c.text;
        EXPECT_EQ(e.topText(), c.text);
        // One entry for each object in the frame, counting the nodes of its first path. "2;3;"
        // therefore also says that a split puts the second part into an object of its own.
        std::string counts;
        for (unsigned i = 0; i < e.frame->childCount(); ++i)
            counts += std::to_string(e.object(i)->paths()[0]->nodeCount()) + ";";
        EXPECT_EQ(counts, c.after) << c.text;
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.text;
    }
    // The rewound ring starts at the node it was rewound to.
    PathFixture e({objectOf({ring}, {KX::Path::Closed})});
    // Node 2 of the ring is (4000, 4000), and that must now be node 0.
    e.overlay(0)->handle(2)->rewindPathToNode();
    EXPECT_EQ(e.object(0)->paths()[0]->node(0).x, 4000);
    EXPECT_EQ(e.object(0)->paths()[0]->node(0).y, 4000);
}

// Opens the real context menu with a right press, sets the slider from a timer while the menu is
// up, and looks at the undo stack once the press has returned.
TEST(PathEditingTest, AccentSliderInTheHandleMenuRecordsOneStepWhenChanged)
{
    // 0 is the value the node already has, so it must record nothing; 7 is a change.
    for (int value : {0, 7}) {
        PathFixture e({objectOf({{node(0, 0), node(4000, 0)}})});
        const std::string before = e.bytes();
        VectorItem* h = e.overlay(0)->handle(1);
        bool sawSlider = false;
        // Queued before the press, because the press does not return while the menu is open: the
        // callback runs in the menu's own event loop. It uses locals of this iteration by
        // reference, so it has to run before the iteration ends.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (auto* slider = menu->findChild<QSlider*>()) {
                sawSlider = true;
                slider->setValue(value);
            }
            QStringList entries;
            for (QAction* a : menu->actions())
                entries << a->text();
            // The first entry is empty because the slider's action carries no text.
            EXPECT_EQ(entries.join(","), QStringLiteral(",Delete Vector,Color,Split,Rewind"));
            // Without this the menu would stay open and the press below would never return.
            menu->close();
        });
        PathFixture::send(h, QEvent::GraphicsSceneMousePress, h->scenePos(), Qt::RightButton);
        // The checks inside the callback are skipped silently if no menu is found, so this makes
        // sure that they ran.
        EXPECT_TRUE(sawSlider);
        if (value == 0) {
            EXPECT_EQ(e.stack()->index(), 0);
            continue;
        }
        ASSERT_EQ(e.stack()->index(), 1);
        EXPECT_EQ(e.topText(), "Change Accent Intensity");
        // The slider's number is stored as the intensity unchanged: 7 gives 7.0.
        EXPECT_EQ(e.object(0)->paths()[0]->node(1).accentIntensity, 7.0f);
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before);
    }
}

// A hidden layer takes away both the picture and the input; a locked one takes away the input
// alone.
TEST(PathEditingTest, LayerDecidesWhetherTheOverlayShowsAndTakesInput)
{
    struct Case
    {
        const char* name;
        bool visible, enabled;
        // What is expected of the overlay: `shown` is its visibility, `active` covers handles,
        // selection and mouse presses.
        bool shown, active;
    };
    const Case cases[] = {
        {"visible and enabled", true, true, true, true},
        {"hidden", false, true, false, false},
        {"locked", true, false, true, false},
    };
    for (const Case& c : cases) {
        PathFixture e({objectOf({{node(0, 0), node(6000, 0)}})});
        auto* layer = static_cast<KX::Layer*>(e.animation->layers()->child(0));
        layer->setVisible(c.visible);
        layer->setEnabled(c.enabled);
        PathObject* o = e.overlay(0);
        // The layer was changed directly on the model object, so the overlay is brought up to date
        // by hand before it is examined.
        o->updateFromModel(e.w->viewMatrix());
        EXPECT_EQ(o->isVisible(), c.shown) << c.name;
        EXPECT_EQ(!o->isInactive(), c.active) << c.name;
        // The path has two nodes, so an active overlay has two handles.
        EXPECT_EQ(o->handleCount(), c.active ? 2 : 0) << c.name;
        EXPECT_EQ(bool(o->flags() & QGraphicsItem::ItemIsSelectable), c.active) << c.name;
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(e.scenePoint(3000, 0));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        // The press is tried on overlays that can be seen; for the hidden one the checks above are
        // enough.
        if (!c.shown)
            continue;
        e.w->itemView()->scene()->sendEvent(o, &press);
        // A Qt event starts out accepted, so the locked overlay has to refuse the press explicitly
        // for this to be false.
        EXPECT_EQ(press.isAccepted(), c.active) << c.name;
    }
}

TEST(PathEditingTest, ColourDropsOnTheOverlay)
{
    // Sets the scene position but no item position, so the overlay has to work out the latter
    // itself. The temporaries built below live until the end of their statement, which covers the
    // whole delivery, and `data` stays with the caller.
    auto dropEvent = [](QEvent::Type type, const QPointF& at, QMimeData* data) {
        auto e = std::make_unique<QGraphicsSceneDragDropEvent>(type);
        e->setMimeData(data);
        e->setScenePos(at);
        return e;
    };
    // Not selected: the node of the nearest path near the pointer, previewed, then one step.
    {
        PathFixture e({objectOf({{node(0, 0), node(6000, 0)}})});
        const std::string before = e.bytes();
        PathObject* o = e.overlay(0);
        QMimeData data;
        data.setColorData(QColor(0, 0, 255));
        QGraphicsScene* scene = e.w->itemView()->scene();
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDragEnter, e.scenePoint(500, 0), &data).get());
        // The preview writes the colour into the real node, with no step on the stack. Pointer x =
        // 500 is nearest to node 0 at x = 0.
        EXPECT_EQ(e.object(0)->paths()[0]->node(0).colourOut, 0xff0000ffu) << "preview";
        EXPECT_EQ(e.stack()->index(), 0);
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDragLeave, e.scenePoint(500, 0), &data).get());
        EXPECT_EQ(e.bytes(), before) << "leaving restores";
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDragEnter, e.scenePoint(500, 0), &data).get());
        // x = 5500 is nearest to node 1 at 6000, so node 0 must get its red back before node 1
        // turns blue.
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDragMove, e.scenePoint(5500, 0), &data).get());
        EXPECT_EQ(e.object(0)->paths()[0]->node(0).colourOut, 0xffff0000u) << "the preview moved";
        EXPECT_EQ(e.object(0)->paths()[0]->node(1).colourIn, 0xff0000ffu) << "the preview moved";
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDrop, e.scenePoint(5500, 0), &data).get());
        ASSERT_EQ(e.stack()->index(), 1);
        EXPECT_EQ(e.topText(), "Set Path Color");
        EXPECT_EQ(e.object(0)->paths()[0]->node(1).colourIn, 0xff0000ffu);
        // The model already held the previewed blue when the drop came. Undo still has to lead
        // back to the colours from before the preview, so the step must not take the previewed
        // state as its starting point.
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before);
    }
    // Selected: the whole selection.
    {
        PathFixture e({objectOf({{node(0, 0), node(6000, 0)}}), objectOf({{node(0, 4000), node(6000, 4000)}})});
        const std::string before = e.bytes();
        QItemSelectionModel* s = e.w->itemView()->selectionModel();
        for (unsigned r : {0u, 1u})
            s->select(e.f.model->indexOfItem(e.frame->child(r)), QItemSelectionModel::Select);
        PathObject* o = e.overlay(0);
        // The selection was made in the item view and has to reach the overlay, as this decides
        // between recolouring one node and recolouring the selection.
        ASSERT_TRUE(o->isSelected());
        QMimeData data;
        data.setColorData(QColor(0, 255, 0));
        QGraphicsScene* scene = e.w->itemView()->scene();
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDragEnter, e.scenePoint(500, 0), &data).get());
        scene->sendEvent(o, dropEvent(QEvent::GraphicsSceneDrop, e.scenePoint(500, 0), &data).get());
        ASSERT_EQ(e.stack()->index(), 1);
        EXPECT_EQ(e.topText(), "Apply Color to selected Items");
        // Node 1 lies 5500 away from the drop, and object 1 is not under the pointer at all, so
        // both being green shows that distance plays no part here.
        for (unsigned r : {0u, 1u})
            EXPECT_EQ(e.object(r)->paths()[0]->node(1).colourIn, 0xff00ff00u) << r;
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before);
    }
}

// --- Drags that end without their release ----------------------------------------------------

// Closes the pop-up menu a press may open, so that a test never waits on it; the timer goes
// with its owner, so that it never closes a later test's menu.
std::unique_ptr<QTimer> closeMenusSoon()
{
    // The timer has to be created before the press and kept in a named variable across it: it
    // fires in the event loop that the open menu runs. If no menu opens and no loop runs, it goes
    // away without firing.
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    timer->start(0);
    return timer;
}

// A handle drag broken off by a right press (whose menu would swallow the left release) or by
// a tool change that rebuilds the handles: the object returns to its state at the press with no
// step, and the next drag, of another object, is its own "Move Vector" that undo reverts.
TEST(PathEditingTest, HandleDragsEndOnEveryWayOut)
{
    struct Case
    {
        const char* name;
        // Ends the drag that is under way. The handle may be gone afterwards, so the test does not
        // use it again.
        std::function<void(PathFixture&, VectorItem*)> breakOff;
    };
    const Case cases[] = {
        {"right press",
         [](PathFixture&, VectorItem* h) {
             const std::unique_ptr<QTimer> closer = closeMenusSoon();
             PathFixture::send(h, QEvent::GraphicsSceneMousePress, h->scenePos(), Qt::RightButton);
         }},
        {"tool change",
         [](PathFixture& e, VectorItem*) {
             // Leaving the select tool removes the handle that is being dragged, and coming back
             // builds new ones.
             e.w->form().actionDrawRectangle->trigger();
             e.w->form().actionSelect->trigger();
         }},
    };
    for (const Case& c : cases) {
        PathFixture e({twoPieceCurve(), objectOf({{node(0, 8000), node(4000, 8000)}})});
        const std::string before = e.bytes();
        VectorItem* h = e.overlay(0)->handle(2);
        ASSERT_TRUE(h) << c.name;
        PathFixture::send(h, QEvent::GraphicsSceneMousePress, h->scenePos(), Qt::LeftButton);
        PathFixture::send(h, QEvent::GraphicsSceneMouseMove, e.scenePoint(5000, 5000), Qt::LeftButton);
        c.breakOff(e, h);
        // The drag state is asked of the class, not of one handle, so a drag left open on a
        // deleted handle would still show here.
        EXPECT_FALSE(VectorItem::isDragging()) << c.name;
        EXPECT_EQ(e.stack()->index(), 0) << c.name;
        EXPECT_EQ(e.bytes(), before) << c.name;

        VectorItem* other = e.overlay(1)->handle(1);
        ASSERT_TRUE(other) << c.name;
        e.drag(other, other->scenePos(), e.scenePoint(4000, 12000));
        ASSERT_EQ(e.stack()->index(), 1) << c.name;
        EXPECT_EQ(e.topText(), "Move Vector");
        EXPECT_NEAR(e.object(1)->paths()[0]->node(1).y, 12000, 1e-6) << c.name;
        // The broken-off drag belonged to object 0, whose seven nodes must be untouched by the
        // drag of object 1.
        EXPECT_EQ(e.object(0)->paths()[0]->nodeCount(), 7u) << c.name;
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.name;
    }
}

// A right press during a drag of the overlay ends it reverted, so the next drag is a step of
// its own again.
TEST(PathEditingTest, OverlayDragsEndOnARightPress)
{
    struct Case
    {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    for (const Case& c : {Case{"plain", Qt::NoModifier, "Move selected Objects"},
                          Case{"segment", Qt::ShiftModifier, "Move Path Segment"}}) {
        PathFixture e({objectOf({{node(0, 0), node(6000, 0), node(6000, 6000)}})});
        const std::string before = e.bytes();
        PathObject* o = e.overlay(0);
        PathFixture::send(o, QEvent::GraphicsSceneMousePress, e.scenePoint(3000, 0), Qt::LeftButton, c.modifiers);
        PathFixture::send(o, QEvent::GraphicsSceneMouseMove, e.scenePoint(3000, 1000), Qt::LeftButton, c.modifiers);
        {
            const std::unique_ptr<QTimer> closer = closeMenusSoon();
            // Sent without the modifiers of the drag, at the point the drag had reached.
            PathFixture::send(o, QEvent::GraphicsSceneMousePress, e.scenePoint(3000, 1000), Qt::RightButton);
        }
        EXPECT_EQ(e.stack()->index(), 0) << c.name;
        EXPECT_EQ(e.bytes(), before) << c.name;

        // Repeats the same drag in full. It must give one step with its own text, which it would
        // not if it were merged with the one broken off.
        e.drag(e.overlay(0), e.scenePoint(3000, 0), e.scenePoint(3000, 1000), c.modifiers);
        ASSERT_EQ(e.stack()->index(), 1) << c.name;
        EXPECT_EQ(e.topText(), c.text);
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.name;
    }
}

// An undo in the middle of a drag ends the drag first: its release records nothing, and what
// the undo gave back stays.
TEST(PathEditingTest, UndoDuringADragEndsTheDrag)
{
    struct Case
    {
        const char* name;
        std::function<QGraphicsItem*(PathFixture&)> item;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"handle", [](PathFixture& e) -> QGraphicsItem* { return e.overlay(0)->handle(0); }, Qt::NoModifier},
        {"segment", [](PathFixture& e) -> QGraphicsItem* { return e.overlay(0); }, Qt::ShiftModifier},
        {"plain", [](PathFixture& e) -> QGraphicsItem* { return e.overlay(0); }, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        PathFixture e({objectOf({{node(0, 0), node(6000, 0), node(6000, 6000)}})});
        // As the main window does: every undo and redo aborts the editor's edit in progress.
        QObject::connect(e.f.model.get(), &ShowFileModel::undoExecuted, e.w, [&e] { e.w->undoAbort(); });
        const std::string before = e.bytes();
        VectorItem* end = e.overlay(0)->handle(2);
        // Gives the undo below something to take back: node 2 goes from (6000, 6000) to (8000,
        // 8000).
        e.drag(end, end->scenePos(), e.scenePoint(8000, 8000));
        ASSERT_EQ(e.stack()->index(), 1) << c.name;

        QGraphicsItem* item = c.item(e);
        ASSERT_TRUE(item) << c.name;
        // The plain drag starts in the middle of the first segment. The handle of node 0 and the
        // Shift drag both start at the origin.
        const QPointF from = c.modifiers == Qt::NoModifier && item == e.overlay(0) ? e.scenePoint(3000, 0)
                                                                                   : e.scenePoint(0, 0);
        PathFixture::send(item, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, c.modifiers);
        PathFixture::send(item, QEvent::GraphicsSceneMouseMove, from + QPointF(500, 500), Qt::LeftButton, c.modifiers);
        // The undo may take the handles away; the rest of the drag reaches what is still there.
        const QPointer<QObject> alive(dynamic_cast<QObject*>(item));
        e.stack()->undo();
        EXPECT_EQ(e.bytes(), before) << c.name;
        if (alive) {
            // Goes further than the 500 of the earlier move, so a drag still alive would visibly
            // change the object.
            PathFixture::send(item, QEvent::GraphicsSceneMouseMove, from + QPointF(900, 900), Qt::LeftButton,
                              c.modifiers);
            PathFixture::send(item, QEvent::GraphicsSceneMouseRelease, from + QPointF(900, 900), Qt::LeftButton,
                              c.modifiers);
        }
        EXPECT_EQ(e.stack()->index(), 0) << c.name;
        // Still one step, undone but there to be redone. A step pushed by the release would have
        // replaced it and set the index to 1.
        EXPECT_EQ(e.stack()->count(), 1) << c.name;
        EXPECT_EQ(e.bytes(), before) << c.name;
    }
}

// Rewinding an open path, or a ring to the node it starts at, changes nothing and records nothing.
TEST(PathEditingTest, RewindThatChangesNothingRecordsNothing)
{
    struct Case
    {
        const char* name;
        bool closed;
        int handle;
    };
    for (const Case& c : {Case{"open path", false, 2}, Case{"ring at its first node", true, 0}}) {
        PathFixture e({objectOf({{node(0, 0), node(4000, 0), node(4000, 4000), node(0, 4000)}},
                                {c.closed ? int32_t(KX::Path::Closed) : 0})});
        const std::string before = e.bytes();
        e.overlay(0)->handle(c.handle)->rewindPathToNode();
        EXPECT_EQ(e.stack()->count(), 0) << c.name;
        EXPECT_EQ(e.bytes(), before) << c.name;
    }
}

// A control node dragged so that its mirrored partner leaves the drawing area: the clip cuts
// the curve and rebuilds the handles during the release, which goes on without them and
// records one step.
TEST(PathEditingTest, ReleaseWhoseClipRebuildsTheHandlesIsOneStep)
{
    // An editor with no objects, opened just to learn the size of the drawing area.
    PathFixture probe({});
    const QRectF area = probe.w->itemView()->scene()->sceneRect();
    const KX::Vector corner = probe.framePoint(area.topRight());
    const KX::Vector other = probe.framePoint(area.bottomLeft());
    // The view may turn an axis around, so which corner is on the right in frame coordinates is
    // found by comparison.
    const double right = std::max(corner.x, other.x);
    const double x = right - 1000;
    // Anchor 3 sits 1000 inside the right edge. With node 4 dragged to x - 5000, node 2 is
    // mirrored to x + 5000, which is 4000 beyond that edge.
    PathFixture e({objectOf({{node(x - 6000, 0), node(x - 4000, 0, 0, true), node(x - 2000, 0, 0, true), node(x, 0),
                              node(x + 500, 0, 0, true), node(x + 700, 0, 0, true), node(x + 900, 0)}})});
    const std::string before = e.bytes();
    VectorItem* control = e.overlay(0)->handle(4);
    ASSERT_TRUE(control);
    // Node 4 goes 5000 to the left of its anchor: node 2 mirrors it 5000 to the right, outside.
    e.drag(control, control->scenePos(), e.scenePoint(x - 5000, 0));
    EXPECT_FALSE(VectorItem::isDragging());
    ASSERT_EQ(e.stack()->index(), 1);
    EXPECT_EQ(e.topText(), "Move Vector");
    // Makes sure that the drag did change the object, so that the undo below has something to
    // prove.
    EXPECT_NE(e.bytes(), before);
    e.stack()->undo();
    EXPECT_EQ(e.bytes(), before);

    // The end of an open path dragged to the edge: the control node following it goes out, and
    // the clip leaves fewer handles than the dragged one's index.
    const double left = std::min(corner.x, other.x);
    // Held at the edge, the end node moves 4000 to the left and takes control node 2 from left +
    // 1500 to left - 2500, outside the area. The dragged handle has index 3, the last of four.
    PathFixture end({objectOf({{node(left + 9000, 0), node(left + 8000, 3000, 0, true), node(left + 1500, 3000, 0, true),
                                node(left + 4000, 0)}})});
    const std::string was = end.bytes();
    VectorItem* last = end.overlay(0)->handle(3);
    ASSERT_TRUE(last);
    end.drag(last, last->scenePos(), end.scenePoint(left - 3000, 0));
    EXPECT_FALSE(VectorItem::isDragging());
    ASSERT_EQ(end.stack()->index(), 1);
    EXPECT_EQ(end.topText(), "Move Vector");
    end.stack()->undo();
    EXPECT_EQ(end.bytes(), was);
}

// Splitting a path of an animation of the live set is one step on the live set's stack.
TEST(PathEditingTest, SplitIsOneStepOnTheStackOfItsShowPart)
{
    EditorFixture f;
    KX::ShowFileItem* patterns = f.root->firstChildOfType(KX::TypeId::LiveSet)->firstChildOfType(
        KX::TypeId::LiveSetPatterns1);
    ASSERT_TRUE(patterns);
    auto* animation = new KX::Sequence;
    auto* frame = new KX::Frame;
    KX::VectorObject* object = objectOf({{node(0, 0), node(2000, 0), node(4000, 0), node(6000, 0)}});
    frame->appendChild(object);
    // The tree is put together directly, not through commands, so both stacks are still empty when
    // the split runs.
    animation->frames()->appendChild(frame);
    patterns->appendChild(animation);
    // The stack follows from where the object sits in the tree, so this is checked first: the rest
    // of the test would mean nothing on another stack.
    ASSERT_EQ(f.model->undoStackIndexFor(object), int(ShowFileModel::LiveSetStack));
    AnimationEditor::PathCommands::Context context;
    context.model = f.model.get();
    context.object = object;
    KX::Path* path = object->paths()[0];
    ASSERT_TRUE(AnimationEditor::PathCommands::splitInto(context, path, path->splitAtNode(1), "Split Path at Node"));
    QUndoStack* live = f.model->undoStack(ShowFileModel::LiveSetStack);
    EXPECT_EQ(live->count(), 1);
    EXPECT_EQ(f.model->undoStack(ShowFileModel::ShowsStack)->count(), 0);
    // The part split off becomes a second object in the same frame, next to the first.
    EXPECT_EQ(frame->childCount(), 2u);
    live->undo();
    EXPECT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(static_cast<KX::VectorObject*>(frame->child(0))->paths()[0]->nodeCount(), 4u);
}

// Produces two pictures to be looked at. What it checks itself is the selection, the number of
// handles and that the window could be grabbed; the pixels are not compared.
TEST(PathEditingTest, PictureOfTheOverlayOnACurveWithItsHandles)
{
    // A two-piece cubic curve from green to red with a blanked line after it, and a lone node.
    KX::VectorObject* curve = objectOf({{node(-20000, 0, 0xff00ff00u), node(-14000, 14000, 0, true),
                                         node(-4000, 14000, 0, true), node(0, 0, 0xffffff00u),
                                         node(4000, -14000, 0, true), node(14000, -14000, 0, true),
                                         node(20000, 0, 0xffff0000u), node(20000, 10000, 0xff000000u),
                                         node(10000, 16000, 0xff000000u)}});
    KX::VectorObject* dot = objectOf({{node(-16000, -14000, 0xff00ffffu)}});
    PathFixture e({curve, dot});
    e.w->resize(1266, 959);
    e.w->show();
    e.w->itemView()->selectionModel()->select(e.f.model->indexOfItem(e.frame->child(0)),
                                             QItemSelectionModel::ClearAndSelect);
    // Lets the pending show, layout and selection events be handled, so that the picture has the
    // final state.
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.overlay(0)->isSelected());
    // One handle for each of the nine nodes of the curve, control nodes and blanked ones included.
    EXPECT_EQ(e.overlay(0)->handleCount(), 9);
    const QImage shot = e.w->form().editorView->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(screenshotPath(QStringLiteral("path-overlay-curve-handles")));
    // Nearer, where the handles are big enough to see.
    e.w->form().editorView->scale(12, 12);
    e.w->form().editorView->centerOn(e.scenePoint(-1500, 1500));
    QCoreApplication::processEvents();
    e.w->form().editorView->grab().save(screenshotPath(QStringLiteral("path-overlay-curve-handles-zoomed")));
}

} // namespace
