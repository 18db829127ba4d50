// Node handles in the shown window: a drag repaints only around the moved node, and what the
// view then shows equals a repaint of the whole drawing, pixel for pixel; the dragged object
// ends as the path command alone leaves it; presses a few pixels beside a node take the node
// at every zoom, never the whole object.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/vectoritem.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/support/showfiletestutil.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::AnimationEditorView;
using AnimationEditor::PathObject;
using AnimationEditor::VectorItem;

KX::PathNode node(double x, double y, uint32_t colour, bool control = false, float accent = 0)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = colour;
    n.flags = control ? KX::PathNode::Handle : 0;
    if (accent > 0) {
        n.accentColour = 0xff00ffffu;
        n.accentIntensity = accent;
    }
    return n;
}

// A closed ring of cubic pieces (anchor, control, control, ...), some anchors accented.
KX::VectorObject* ring(double cx, double cy, double radius, int nodes, uint32_t colour)
{
    auto* object = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    for (int n = 0; n < nodes; ++n) {
        const double a = 2 * M_PI * n / nodes;
        path->appendNode(node(cx + radius * std::cos(a), cy + radius * std::sin(a), colour, n % 3 != 0,
                              n % 9 == 0 ? 4.0f : 0.0f));
    }
    path->setFlags(KX::Path::Closed);
    object->appendPath(std::move(path));
    return object;
}

// An open polyline of lines in one colour: a line between two colours is drawn with a gradient,
// and the raster engine's gradients and dotted lines come out a shade apart (one unit of a
// channel at some edge pixels) when only part of them is repainted, edits or none.
KX::VectorObject* zigzag(double x0, double y0, int nodes)
{
    auto* object = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    for (int n = 0; n < nodes; ++n)
        path->appendNode(node(x0 + 900 * n, y0 + (n % 2 ? 1200 : 0), 0xffff8000u));
    object->appendPath(std::move(path));
    return object;
}

struct ShownEditor : FrameFixture
{
    AnimationEditorView* view = nullptr;

    explicit ShownEditor(std::vector<KX::VectorObject*> objects) : FrameFixture(objects)
    {
        view = w->findChild<AnimationEditorView*>();
        w->show();
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    PathObject* overlay(unsigned row) const { return w->itemView()->pathObjects()[row]; }
    KX::VectorObject* object(unsigned row) const { return static_cast<KX::VectorObject*>(frame->child(row)); }
    QUndoStack* stack() const { return f.model->undoStack(0); }

    // What the window's backing store holds for the drawing view now: the sum of every repaint
    // so far, partial ones included (the offscreen platform keeps the painted image).
    QImage shown() const
    {
        QWidget* viewport = view->viewport();
        const QPoint at = viewport->mapTo(w, QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(w->winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage repaintedWhole() const
    {
        view->viewport()->repaint();
        return shown();
    }
    QPoint pixelOf(const QPointF& scenePoint) const { return view->mapFromScene(scenePoint); }
    QPointF scenePointOfNode(unsigned row, size_t n) const
    {
        const KX::PathNode& p = object(row)->paths()[0]->node(n);
        const KX::Vector v = w->viewMatrix().map(KX::Vector(p.x, p.y, p.z));
        return QPointF(v.x, v.y);
    }

    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) const
    {
        QWidget* viewport = view->viewport();
        QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
        settle();
    }
    // A press, moves in `steps` steps and a release, all on the viewport.
    void drag(const QPoint& from, const QPoint& to, int steps) const
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
};

int differingPixels(const QImage& a, const QImage& b, QPoint* firstAt)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (count++ == 0 && firstAt)
                    *firstAt = QPoint(x, y);
            }
        }
    }
    return count;
}

// Each step of a handle drag repaints only about the node, and the view then shows exactly what a
// repaint of the whole drawing shows: handles, handle lines, accents and the pieces next to the
// node, at two zooms and for a control node, an anchor and an end node.
TEST(NodeHandlesTest, DragStepsShowWhatAWholeRepaintShows)
{
    struct Case
    {
        const char* name;
        int zoomSteps;
        unsigned row;
        size_t node;
        QPoint by;
        bool selected; // strokes 400 wide, and the selection frame around the object
        bool partial;  // every step repaints only about the node
    };
    const Case cases[] = {
        {"control node of the ring, whole drawing", 0, 0, 301, QPoint(23, -17), true, true},
        {"accented anchor of the ring, zoomed in, the selection box grows", 6, 0, 297, QPoint(-31, 12), true, false},
        {"end node of the zigzag", 2, 1, 0, QPoint(15, 25), false, true},
        {"accented anchor of the ring, unselected", 3, 0, 306, QPoint(20, 20), false, true},
        {"middle node of the zigzag", 0, 1, 5, QPoint(-12, -40), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownEditor e({ring(-4000, 2000, 14000, 600, 0xff00ff00u), zigzag(-12000, -14000, 20)});
        for (int i = 0; i < c.zoomSteps; ++i)
            e.view->zoomBy(1.15, e.pixelOf(e.scenePointOfNode(c.row, c.node)));
        ShownEditor::settle();
        if (c.selected)
            e.w->itemView()->selectionModel()->select(e.f.model->indexOfItem(e.object(c.row)),
                                                      QItemSelectionModel::ClearAndSelect);
        ShownEditor::settle();
        e.repaintedWhole();

        int partialPaints = 0, wholePaints = 0;
        struct Spy : QObject
        {
            int* partial;
            int* whole;
            bool eventFilter(QObject* o, QEvent* event) override
            {
                if (event->type() == QEvent::Paint) {
                    const QWidget* widget = static_cast<QWidget*>(o);
                    ++*(static_cast<QPaintEvent*>(event)->rect() == widget->rect() ? whole : partial);
                }
                return false;
            }
        } spy;
        spy.partial = &partialPaints;
        spy.whole = &wholePaints;
        e.view->viewport()->installEventFilter(&spy);

        const QPoint from = e.pixelOf(e.scenePointOfNode(c.row, c.node));
        e.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i) {
            e.mouse(QEvent::MouseMove, from + c.by * i / 4, Qt::LeftButton);
            const QImage steps = e.shown();
            QPoint at;
            const QImage whole = e.repaintedWhole();
            const int differing = differingPixels(steps, whole, &at);
            EXPECT_EQ(differing, 0) << "step " << i << " first at " << at.x() << "," << at.y();
            if (differing != 0) {
                steps.save(screenshotPath(QStringLiteral("nodehandles-diff-steps-%1-%2").arg(&c - cases).arg(i)));
                whole.save(screenshotPath(QStringLiteral("nodehandles-diff-whole-%1-%2").arg(&c - cases).arg(i)));
            }
        }
        e.view->viewport()->removeEventFilter(&spy);
        // Inside an unchanged selection box, away from the path's ends, at most one step repainted
        // the whole view (when the object's box first grew) beside the four the test asked for.
        if (c.partial) {
            EXPECT_LE(wholePaints, 5);
            EXPECT_GE(partialPaints, 4);
        }
        e.mouse(QEvent::MouseButtonRelease, from + c.by, Qt::NoButton);
        EXPECT_EQ(e.stack()->count(), 1);
        const QImage released = e.shown();
        QPoint at;
        EXPECT_EQ(differingPixels(released, e.repaintedWhole(), &at), 0) << "first at " << at.x() << "," << at.y();
        released.save(screenshotPath(QStringLiteral("nodehandles-drag-%1").arg(&c - cases)));
    }
}

// Repaints of small parts of the view, one after another over all of it, about handles, handle
// lines and between them, show the same pixels as when the scene visited every handle for each:
// it passes over the handles of a group whose box misses the part, so a box that left out a
// handle or a handle line would show. (Against one whole repaint the pieces differ by a shade
// at a few antialiased edges, handles or not.) Before any drag, after one (the groups' boxes
// grown) and at two zooms.
TEST(NodeHandlesTest, RepaintsOfSmallPartsShowWhatVisitingEveryHandleShows)
{
    struct Case
    {
        const char* name;
        int zoomSteps;
        bool dragFirst;
        int tile; // the side of the squares repainted one by one, in pixels
    };
    const Case cases[] = {
        {"whole drawing", 0, false, 37},
        {"after a drag", 0, true, 29},
        {"zoomed in", 5, false, 41},
        {"zoomed in, after a drag", 4, true, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownEditor e({ring(-4000, 2000, 14000, 600, 0xff00ff00u), zigzag(-12000, -14000, 20),
                       ring(9000, -9000, 5000, 90, 0xff4080ffu)});
        for (int i = 0; i < c.zoomSteps; ++i)
            e.view->zoomBy(1.15, e.pixelOf(e.scenePointOfNode(0, 301)));
        ShownEditor::settle();
        if (c.dragFirst) {
            const QPoint from = e.pixelOf(e.scenePointOfNode(0, 301));
            e.drag(from, from + QPoint(40, -25), 4);
        }
        const auto pieced = [&] {
            e.repaintedWhole();
            const QSize size = e.view->viewport()->size();
            for (int y = 0; y < size.height(); y += c.tile)
                for (int x = 0; x < size.width(); x += c.tile)
                    e.view->viewport()->repaint(QRect(x, y, c.tile, c.tile));
            return e.shown();
        };
        const QImage skipping = pieced();
        // Groups without contents of their own: the scene then visits each of their handles.
        int groups = 0;
        for (unsigned row = 0; row < 3; ++row) {
            for (QGraphicsItem* child : e.overlay(row)->childItems()) {
                if (child->data(PathObject::KindKey).toInt() != PathObject::HandleKind) {
                    child->setFlag(QGraphicsItem::ItemHasNoContents, true);
                    ++groups;
                }
            }
        }
        ASSERT_GT(groups, 12);
        const QImage visiting = pieced();
        QPoint at;
        EXPECT_EQ(differingPixels(skipping, visiting, &at), 0) << "first at " << at.x() << "," << at.y();
        skipping.save(screenshotPath(QStringLiteral("nodehandles-tiles-%1").arg(&c - cases)));
    }
}

// The drag leaves the nodes where the node move rules put them (the dragged node by the pointer's
// offset, an anchor's control nodes along, the control node across an anchor mirrored) and the
// other nodes as they were; one undo step gives back the object's exact bytes.
TEST(NodeHandlesTest, DragEndsWithTheNodesTheMoveRulesGive)
{
    struct Case
    {
        size_t node;
        double dx, dy;
        std::vector<size_t> along; // moved by the same offset
        int mirrored;              // mirrored through node 300, or -1
    };
    const Case cases[] = {
        {301, 700, -450, {}, 299},
        {300, -1200, 300, {299, 301}, -1},
        {299, 40, 40, {}, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        ShownEditor e({ring(-4000, 2000, 14000, 600, 0xff00ff00u)});
        const std::string before = KXTest::dumpTree(*e.frame);
        const KX::PathNodeList was = e.object(0)->paths()[0]->nodes();
        VectorItem* h = e.overlay(0)->handle(int(c.node));
        ASSERT_TRUE(h);
        const QPointF start = h->scenePos();
        const KX::PathNode& n = was[c.node];
        const KX::Vector to = e.w->viewMatrix().map(KX::Vector(n.x + c.dx, n.y + c.dy, 0));
        auto send = [&](QEvent::Type type, const QPointF& at) {
            QGraphicsSceneMouseEvent m(type);
            m.setScenePos(at);
            m.setButton(Qt::LeftButton);
            m.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
            h->scene()->sendEvent(h, &m);
        };
        send(QEvent::GraphicsSceneMousePress, start);
        for (int i = 1; i <= 5; ++i)
            send(QEvent::GraphicsSceneMouseMove, start + (QPointF(to.x, to.y) - start) * i / 5);
        send(QEvent::GraphicsSceneMouseRelease, QPointF(to.x, to.y));
        ShownEditor::settle();
        ASSERT_EQ(e.stack()->count(), 1);
        EXPECT_EQ(e.stack()->text(0).toStdString(), "Move Vector");
        const KX::Path& dragged = *e.object(0)->paths()[0];
        ASSERT_EQ(dragged.nodeCount(), was.size());
        for (size_t k = 0; k < was.size(); ++k) {
            double x = was[k].x, y = was[k].y;
            if (k == c.node || std::find(c.along.begin(), c.along.end(), k) != c.along.end()) {
                x += c.dx;
                y += c.dy;
            } else if (int(k) == c.mirrored) {
                x = 2 * was[300].x - (n.x + c.dx);
                y = 2 * was[300].y - (n.y + c.dy);
            }
            EXPECT_NEAR(dragged.node(k).x, x, 1e-6) << k;
            EXPECT_NEAR(dragged.node(k).y, y, 1e-6) << k;
            EXPECT_EQ(dragged.node(k).colourIn, was[k].colourIn) << k;
        }
        e.stack()->undo();
        EXPECT_EQ(KXTest::dumpTree(*e.frame), before);
    }
}

// A press a few pixels beside a node drags that node alone, at every zoom; a press on the
// object's stroke far from any node still moves the whole object.
TEST(NodeHandlesTest, PressesBesideANodeTakeTheNodeAtEveryZoom)
{
    struct Case
    {
        int zoomSteps;
        QPoint beside;
    };
    const Case cases[] = {
        {0, QPoint(4, -3)}, {0, QPoint(-5, 0)}, {5, QPoint(0, 5)}, {12, QPoint(-4, 4)}, {25, QPoint(5, -5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoomSteps);
        // A square of lines with a control node next to its anchor: both stay pickable.
        auto* square = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        for (const auto& p : {QPointF(-6000, -6000), QPointF(6000, -6000), QPointF(6000, 6000), QPointF(-6000, 6000)})
            path->appendNode(node(p.x(), p.y(), 0xffffffffu));
        path->setFlags(KX::Path::Closed);
        square->appendPath(std::move(path));
        ShownEditor e({square});
        const QPointF corner = e.scenePointOfNode(0, 1);
        for (int i = 0; i < c.zoomSteps; ++i)
            e.view->zoomBy(1.15, e.pixelOf(corner));
        ShownEditor::settle();
        const double unitsPerPixel = 1 / std::abs(e.view->transform().m11());
        // The drawn square is 150 units: a few pixels beside it is off it when zoomed out.
        const QPoint at = e.pixelOf(corner) + c.beside;

        const QPoint by(20, 10);
        e.drag(at, at + by, 3);
        ASSERT_EQ(e.stack()->count(), 1);
        EXPECT_EQ(e.stack()->text(0).toStdString(), "Move Vector");
        const KX::Path& moved = *e.object(0)->paths()[0];
        const QPointF expected = e.view->mapToScene(e.pixelOf(corner) + by) - e.view->mapToScene(e.pixelOf(corner));
        EXPECT_NEAR(moved.node(1).x - 6000, expected.x(), unitsPerPixel) << "units per pixel " << unitsPerPixel;
        EXPECT_NEAR(moved.node(1).y + 6000, expected.y(), unitsPerPixel);
        // The other corners stay: the node moved, not the object.
        EXPECT_EQ(moved.node(0).x, -6000);
        EXPECT_EQ(moved.node(2).y, 6000);
        EXPECT_EQ(moved.node(3).x, -6000);
        e.stack()->undo();
    }
}

// The transform frame's handles are small targets too: a press a few pixels beside an edge
// handle scales the selection, at every zoom.
TEST(NodeHandlesTest, PressesBesideAFrameHandleScaleTheSelection)
{
    for (const int zoomSteps : {0, 4, 10}) {
        SCOPED_TRACE(zoomSteps);
        auto* square = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        for (const auto& p : {QPointF(-6000, -6000), QPointF(6000, -6000), QPointF(6000, 6000), QPointF(-6000, 6000)})
            path->appendNode(node(p.x(), p.y(), 0xffffffffu));
        path->setFlags(KX::Path::Closed);
        square->appendPath(std::move(path));
        ShownEditor e({square});
        e.w->itemView()->selectionModel()->select(e.f.model->indexOfItem(e.object(0)),
                                                  QItemSelectionModel::ClearAndSelect);
        ShownEditor::settle();
        // The middle of the right edge, where the frame's edge handle sits and no node is.
        const KX::Vector edge = e.w->viewMatrix().map(KX::Vector(6000, 0, 0));
        for (int i = 0; i < zoomSteps; ++i)
            e.view->zoomBy(1.15, e.pixelOf(QPointF(edge.x, edge.y)));
        ShownEditor::settle();
        const QPoint at = e.pixelOf(QPointF(edge.x, edge.y)) + QPoint(-5, 4);
        e.drag(at, at + QPoint(25, 0), 3);
        ASSERT_EQ(e.stack()->count(), 1);
        EXPECT_EQ(e.stack()->text(0).toStdString(), "Scale selected Objects with bounding box");
        const KX::Path& scaled = *e.object(0)->paths()[0];
        EXPECT_GT(scaled.node(1).x, 6000);
        EXPECT_NEAR(scaled.node(0).x, -6000, 1e-6);
    }
}

// Far from the nodes the press lands on the object's stroke and the object moves as a whole; the
// nearer of a control node and its anchor takes the press.
TEST(NodeHandlesTest, StrokeAwayFromNodesMovesTheObjectAndTheNearerNodeWins)
{
    auto* curve = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    path->appendNode(node(-10000, 0, 0xffffffffu));
    path->appendNode(node(-9700, 0, 0xff000000u, true));
    path->appendNode(node(9700, 0, 0xff000000u, true));
    path->appendNode(node(10000, 0, 0xffffffffu));
    curve->appendPath(std::move(path));
    ShownEditor e({curve});
    const double unitsPerPixel = 1 / std::abs(e.view->transform().m11());
    ASSERT_GT(300 / unitsPerPixel, 2.0);
    ASSERT_LT(300 / unitsPerPixel, 8.0) << "the anchor and its control node lie a few pixels apart";

    struct Case
    {
        const char* name;
        double x;
        std::vector<size_t> moved;
    };
    // An anchor takes its control node along; a control node without a partner moves alone.
    const Case cases[] = {
        {"stroke in the middle", 0, {0, 1, 2, 3}},
        {"on the anchor", -10000, {0, 1}},
        {"beside the anchor, away from the control node", -10000 - 2 * unitsPerPixel, {0, 1}},
        {"on the control node", -9700, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KX::Vector s = e.w->viewMatrix().map(KX::Vector(c.x, 0, 0));
        const QPoint at = e.pixelOf(QPointF(s.x, s.y));
        e.drag(at, at + QPoint(0, -30), 3);
        ASSERT_EQ(e.stack()->count(), 1);
        const KX::Path& p = *e.object(0)->paths()[0];
        for (size_t n = 0; n < 4; ++n) {
            const bool moves = std::find(c.moved.begin(), c.moved.end(), n) != c.moved.end();
            EXPECT_EQ(p.node(n).y != 0, moves) << n;
        }
        e.stack()->undo();
        ShownEditor::settle();
    }
}

} // namespace
