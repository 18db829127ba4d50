// The drawing tools against a fake host: the nodes each shape ends with, that a shape is one
// insert, and that a cancelled gesture leaves nothing in the frame.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/tools/crosshairitem.h"
#include "app/animationeditor/tools/pathtool.h"
#include "app/animationeditor/tools/rayitem.h"
#include "app/animationeditor/tools/shapetools.h"
#include "app/animationeditor/tools/toolfactory.h"
#include "app/animationeditor/tools/zoomtool.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace AnimationEditor;

// Runs the drawing, path and zoom tools without a window: made-up mouse and key events go in
// through small helpers, and the tests check the nodes, edits, guides and status texts that come
// out. One host object plays the view, style and selection roles and records what it is told.
// Shapes being drawn live in the host's frame and guides in its scene, while finished work arrives
// as an edit that is applied at once. A host has to be declared before its tool, since the tool's
// destructor still takes guides out of the host's scene.
class FakeHost : public ToolHost, public ToolView, public ToolStyle, public ToolSelection
{
  public:
    FakeHost() : frame(std::make_unique<KX::Frame>()), layer(std::make_unique<KX::Layer>()) {}

    KX::Frame* currentFrame() const override { return frame.get(); }
    KX::Layer* currentLayer() const override { return layer.get(); }
    const KX::Matrix4& inverseViewMatrix() const override { return inverse; }
    double drawingDepth() const override { return depth; }
    uint32_t pathColor() const override { return colour; }
    uint32_t accentColor() const override { return 0; }
    double accentIntensity() const override { return 0; }
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void setStatusText(const QString& text) override { status = text; }
    void clearSelection() override {}
    void layerDisabledMessage() override { status = QStringLiteral("Can't draw on disabled Layer."); }
    void startDrawing() override { drawing = true; }
    void endDrawing() override { drawing = false; }
    void clipToDrawingArea(KX::VectorObject*) override {}
    // An insert puts the new item into the edit's frame. A change needs no applying, because the
    // tool has already altered the shown item; the edit carries the earlier state, which is kept
    // for the tests. Any other kind returns early and leaves no undo text.
    void pushEdit(EditRecord edit) override
    {
        if (edit.kind == EditRecord::Kind::Insert)
            edit.frame->appendChild(edit.ownedItem());
        else if (edit.kind == EditRecord::Kind::Change)
            changedBefore.reset(edit.ownedItem());
        else
            return edit.discard();
        undoTexts.push_back(edit.text);
    }
    // Ends within 50 units, as the window's reach is in view units.
    KX::Path* findPathEndAt(const KX::Vector& p, bool& atStart, const KX::Path* skip) const override
    {
        // The limit is inclusive, and z plays no part. A click at (10, 10) is about 14.1 units
        // from an end at the origin and so hits it.
        auto near = [&](const KX::PathNode& n) { return std::hypot(n.x - p.x, n.y - p.y) <= 50; };
        for (KX::LaserObject* object : frame->objects()) {
            // The type has to be checked first, because the static_cast below does no checking of
            // its own.
            if (uint32_t(object->typeId()) != KX::TypeId::VectorObject)
                continue;
            for (KX::Path* path : static_cast<KX::VectorObject*>(object)->paths()) {
                // A closed path has no ends to continue from, and an empty one has no node(0) to
                // look at.
                if (path->isClosed() || path->nodeCount() == 0)
                    continue;
                if (near(path->node(0))) {
                    atStart = true;
                    return path;
                }
                // Only this test looks at skip, so the skipped path can still be found at its
                // first node, just not at its last. With a single node both ends are the same, and
                // the test above has already covered it.
                if (path != skip && path->nodeCount() > 1 && near(path->node(path->nodeCount() - 1))) {
                    atStart = false;
                    return path;
                }
            }
        }
        return nullptr;
    }
    // Records the request and joins nothing. The flag keeps the value the caller gave it, and the
    // tests that look at macrosEnded expect it to stay 0.
    void connectPathEnds(const KX::Vector& p, KX::Path* path, bool&, const QString&) override
    {
        joinRequests.push_back({p, path});
    }
    void endUndoMacro() override { ++macrosEnded; }
    void zoomToArea(const QPointF& a, const QPointF& b) override { zooms.push_back(QRectF(a, b)); }
    void requestSelectTool() override { ++selectRequests; }
    ToolView& view() override { return *this; }
    ToolStyle& style() override { return *this; }
    ToolSelection& selection() override { return *this; }

    // Looks at the first path of the frame's first child without checking the type, so a test has
    // to know that a vector object is there. The reference is valid as long as the frame keeps
    // that object.
    const KX::Path& onlyPath() const
    {
        const auto* object = static_cast<const KX::VectorObject*>(frame->child(0));
        return *object->paths().at(0);
    }

    // Held by pointer so that a test can reset it; currentFrame() then returns null, as when no
    // frame is shown.
    std::unique_ptr<KX::Frame> frame;
    std::unique_ptr<KX::Layer> layer;
    KX::Matrix4 inverse;
    QGraphicsScene scene;
    double depth = 0;
    uint32_t colour = 0xff00ff00u;
    QString status;
    std::vector<QString> undoTexts;
    std::vector<QRectF> zooms;
    int selectRequests = 0;
    bool drawing = false;
    // The earlier state from the last change edit, owned here. Its type depends on the tool: a
    // whole vector object from the arc tool, a single path from the path tool.
    std::unique_ptr<KX::ShowFileItem> changedBefore;
    std::vector<std::pair<KX::Vector, const KX::Path*>> joinRequests;
    int macrosEnded = 0;
};

// The default screen point (-1, -1) is a marker for "use the scene position as pixels", so that
// one point can't be passed as a real position. Tests that measure pixel travel pass their own
// screen point and can then choose scene and screen distances independently.
void mouse(Tool& tool, QEvent::Type type, double x, double y, Qt::KeyboardModifiers mods = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton, QPoint screen = QPoint(-1, -1))
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    e.setModifiers(mods);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(screen == QPoint(-1, -1) ? QPoint(int(x), int(y)) : screen);
    const Node point(x, y, 0, 0xff00ff00u);
    if (type == QEvent::GraphicsSceneMousePress)
        tool.mousePressEvent(&e, point);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool.mouseMoveEvent(&e, point);
    else
        tool.mouseReleaseEvent(&e, point);
}

// Press at a, move to b, release at b: one drag.
void drag(Tool& tool, QPointF a, QPointF b, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    mouse(tool, QEvent::GraphicsSceneMousePress, a.x(), a.y(), mods);
    mouse(tool, QEvent::GraphicsSceneMouseMove, b.x(), b.y(), mods);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, b.x(), b.y(), mods);
}

// No move is sent in between or beforehand, and press and release share one point, so this never
// counts as a drag. Tests that need the preview to follow the pointer send a move themselves.
void click(Tool& tool, QPointF p)
{
    mouse(tool, QEvent::GraphicsSceneMousePress, p.x(), p.y());
    mouse(tool, QEvent::GraphicsSceneMouseRelease, p.x(), p.y());
}

void key(Tool& tool, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    tool.keyPressEvent(&e);
}

// Takes in every node, curve handles included, so for a curve this is the box of its control
// points. For the ellipse that is no different, as its handles lie on the sides of the box. The
// start values lie far outside any drawing, so the first node replaces all four; a path without
// nodes gives an inverted box.
QRectF boxOf(const KX::Path& path)
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const KX::PathNode& n : path.nodes()) {
        x0 = std::min(x0, n.x);
        y0 = std::min(y0, n.y);
        x1 = std::max(x1, n.x);
        y1 = std::max(y1, n.y);
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

TEST(ToolFactory, BuildsEachListedIdWithItsTypeAndNothingElse)
{
    FakeHost host;
    // Runs past the table on both sides: its ids start at 1, and 24 is checked below to be no
    // tool. For such values createTool() has to return null.
    for (int value = -1; value <= 24; ++value) {
        const ToolId id = ToolId(value);
        std::unique_ptr<Tool> tool(createTool(host, id));
        EXPECT_EQ(tool != nullptr, toolIsBuilt(id)) << value;
        // Both path actions build the one path tool.
        if (tool)
            EXPECT_EQ(tool->type(), id == ToolId::Curve ? ToolId::Polyline : id);
    }
    for (ToolId id : {ToolId::Circle, ToolId::ZoomToSelection, ToolId::Rectangle, ToolId::Polygon,
                      ToolId::Star, ToolId::Select, ToolId::Spiral, ToolId::Wave, ToolId::CircularArc})
        EXPECT_TRUE(toolIsBuilt(id)) << id;
    EXPECT_FALSE(toolIsBuilt(ToolId::None));
    EXPECT_FALSE(toolIsBuilt(ToolId(24)));
}

// The table is the one list of tools: each id once, in order, every one with a constructor and
// no two on one key.
TEST(ToolFactory, TheTableListsEveryIdOnceInOrder)
{
    const std::vector<ToolRow>& rows = toolTable();
    ASSERT_FALSE(rows.empty());
    std::set<int> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(int(rows[i].id), int(i) + 1);
        // Compares addresses: the lookup must return the row inside the table itself, not a copy
        // of it.
        EXPECT_EQ(toolRow(rows[i].id), &rows[i]);
        EXPECT_NE(rows[i].build, nullptr) << rows[i].id;
        // A key of 0 means that the tool has none, and several rows may share that. For real keys,
        // insert() reports false in second when the key is already in the set.
        if (rows[i].key)
            EXPECT_TRUE(keys.insert(rows[i].key).second) << rows[i].id << ": two tools on one key";
    }
    EXPECT_EQ(toolRow(ToolId::None), nullptr);
}

TEST(ToolCircle, DragGivesTwelveNodeClosedEllipseAsOneStep)
{
    FakeHost host;
    ToolCircle tool(host);
    drag(tool, QPointF(-10000, -5000), QPointF(10000, 5000));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Circle")});
    ASSERT_EQ(host.frame->childCount(), 1u);
    const KX::Path& path = host.onlyPath();
    EXPECT_TRUE(path.isClosed());
    ASSERT_EQ(path.nodeCount(), 12u);
    // The length of a curve handle as a fraction of the radius, for a quarter ellipse drawn as one
    // cubic curve. With radii of 10000 and 5000 the handles lie 5517.84 and 2758.92 from the axes.
    const double k = 0.551784;
    const double expected[12][2] = {{-10000, 0},        {-10000, -k * 5000}, {-k * 10000, -5000}, {0, -5000},
                                    {k * 10000, -5000}, {10000, -k * 5000},  {10000, 0},          {10000, k * 5000},
                                    {k * 10000, 5000},  {0, 5000},           {-k * 10000, 5000},  {-10000, k * 5000}};
    // Four quarters of three nodes each: 0, 3, 6 and 9 are the anchors at the left, at the
    // smallest y, at the right and at the largest y, with two handles after each. Anchors have
    // flag 1 and the path colour, handles flag 8 and opaque black.
    for (int i = 0; i < 12; ++i) {
        const KX::PathNode& n = path.node(i);
        EXPECT_DOUBLE_EQ(n.x, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(n.y, expected[i][1]) << i;
        EXPECT_EQ(n.flags, i % 3 == 0 ? 1 : 8) << i;
        EXPECT_EQ(n.colourOut, i % 3 == 0 ? 0xff00ff00u : 0xff000000u) << i;
    }
    EXPECT_EQ(tool.state(), 0);
    EXPECT_EQ(tool.preview(), nullptr);
}

TEST(ToolCircle, ShiftMakesCircleAndControlDrawsFromCentre)
{
    struct Case
    {
        Qt::KeyboardModifiers mods;
        QRectF box;
    } cases[] = {
        {Qt::ShiftModifier, QRectF(QPointF(-100, -100), QPointF(300, 300))},
        {Qt::ControlModifier, QRectF(QPointF(-400, -200), QPointF(400, 200))},
        {Qt::ShiftModifier | Qt::ControlModifier, QRectF(QPointF(-400, -400), QPointF(400, 400))},
    };
    // With Control the press point is the centre, so (400, 200) gives half axes of 400 and 200;
    // adding Shift uses the larger one, 400, for both. Shift alone puts the centre at (200, 100)
    // with radius 400 / 2 = 200, which makes a box from (0, -100) to (400, 300).
    for (const Case& c : cases) {
        FakeHost host;
        ToolCircle tool(host);
        drag(tool, QPointF(0, 0), QPointF(400, 200), c.mods);
        ASSERT_EQ(host.frame->childCount(), 1u);
        const QRectF box = boxOf(host.onlyPath());
        if (c.mods == Qt::ShiftModifier) {
            // Corner-to-corner circle: centre between the points, radius half the larger side.
            EXPECT_DOUBLE_EQ(box.width(), 400);
            EXPECT_DOUBLE_EQ(box.height(), 400);
            EXPECT_DOUBLE_EQ(box.center().x(), 200);
            EXPECT_DOUBLE_EQ(box.center().y(), 100);
        } else {
            EXPECT_EQ(box, c.box);
        }
    }
}

// A whole drag is sent and not just a press, because the move and the release after a refused
// press must not draw or commit either. The message has to be still there at the end.
TEST(ShapeTools, DisabledLayerStartsNothing)
{
    for (ToolId id :
         {ToolId::Circle, ToolId::Rectangle, ToolId::Polygon, ToolId::Star, ToolId::Spiral, ToolId::Wave}) {
        FakeHost host;
        host.layer->setEnabled(false);
        std::unique_ptr<Tool> tool(createTool(host, id));
        drag(*tool, QPointF(0, 0), QPointF(500, 500));
        EXPECT_EQ(host.status, QStringLiteral("Can't draw on disabled Layer.")) << id;
        EXPECT_EQ(host.frame->childCount(), 0u) << id;
        EXPECT_TRUE(host.undoTexts.empty()) << id;
    }
}

TEST(ShapeTools, EscapeOrRightClickLeaveNoPreviewAndIdleOnesAskForSelectTool)
{
    for (ToolId id :
         {ToolId::Circle, ToolId::Rectangle, ToolId::Polygon, ToolId::Star, ToolId::Spiral, ToolId::Wave}) {
        for (bool rightClick : {false, true}) {
            FakeHost host;
            std::unique_ptr<Tool> tool(createTool(host, id));
            mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
            mouse(*tool, QEvent::GraphicsSceneMouseMove, 2, 2);
            // The shape being drawn is already a child of the frame, before any edit is pushed.
            // This count is what makes the zero after the cancel worth something.
            ASSERT_EQ(host.frame->childCount(), 1u) << id;
            if (rightClick)
                mouse(*tool, QEvent::GraphicsSceneMousePress, 2, 2, Qt::NoModifier, Qt::RightButton);
            else
                key(*tool, Qt::Key_Escape);
            EXPECT_EQ(host.frame->childCount(), 0u) << id;
            EXPECT_TRUE(host.undoTexts.empty()) << id;
            // The first cancel just ends the drawing. Asking for the select tool here would throw
            // the user out of the tool for correcting one shape.
            EXPECT_EQ(host.selectRequests, 0) << id;
            // Idle now: the same gesture leaves the tool, queued by the host.
            key(*tool, Qt::Key_Escape);
            EXPECT_EQ(host.selectRequests, 1) << id;
        }
    }
}

TEST(ShapeTools, ResetFromTheWindowEndsTheDrawing)
{
    for (ToolId id :
         {ToolId::Circle, ToolId::Rectangle, ToolId::Polygon, ToolId::Star, ToolId::Spiral, ToolId::Wave}) {
        FakeHost host;
        std::unique_ptr<Tool> tool(createTool(host, id));
        mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
        // The press has told the host that drawing began. reset() has to report the end as well as
        // remove the preview, or the host would go on believing that a drawing is under way.
        EXPECT_TRUE(host.drawing) << id;
        tool->reset();
        EXPECT_FALSE(host.drawing) << id;
        EXPECT_EQ(host.frame->childCount(), 0u) << id;
    }
}

TEST(ShapeTools, ShortDragWaitsForSecondClick)
{
    FakeHost host;
    ToolRect tool(host);
    // One pixel short of the distance at which Qt calls a movement a drag. The helper uses scene
    // units as pixels, so the release at (near, 0) still belongs to the first click.
    const int near = QApplication::startDragDistance() - 1;
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, near, 0);
    EXPECT_TRUE(host.undoTexts.empty());
    EXPECT_EQ(tool.state(), 1);
    // The press alone commits the rectangle; no release is sent before the checks. The second
    // corner is this point, not the one where the first click was released.
    mouse(tool, QEvent::GraphicsSceneMousePress, 100, 50);
    EXPECT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Rectangle")});
    EXPECT_EQ(boxOf(host.onlyPath()), QRectF(0, 0, 100, 50));
}

// Shift gives both sides the longer length and keeps their directions: (300, -100) becomes (300,
// -300). Control mirrors the point about the start: (300, -100) gives a box from (-300, -100) to
// (300, 100). With both, the square is made first and then mirrored. In the last row the longer
// side is 50 and the x side is 0, so x runs to -50.
TEST(ToolRect, ShiftAndControlTable)
{
    struct Case
    {
        QPointF to;
        Qt::KeyboardModifiers mods;
        QRectF box;
    } cases[] = {
        {QPointF(300, -100), Qt::NoModifier, QRectF(QPointF(0, -100), QPointF(300, 0))},
        {QPointF(300, -100), Qt::ShiftModifier, QRectF(QPointF(0, -300), QPointF(300, 0))},
        {QPointF(300, -100), Qt::ShiftModifier | Qt::ControlModifier, QRectF(QPointF(-300, -300), QPointF(300, 300))},
        {QPointF(300, -100), Qt::ControlModifier, QRectF(QPointF(-300, -100), QPointF(300, 100))},
        // A zero side counts as negative.
        {QPointF(0, 50), Qt::ShiftModifier, QRectF(QPointF(-50, 0), QPointF(0, 50))},
    };
    for (const Case& c : cases) {
        FakeHost host;
        ToolRect tool(host);
        drag(tool, QPointF(0, 0), c.to, c.mods);
        ASSERT_EQ(host.frame->childCount(), 1u);
        const KX::Path& path = host.onlyPath();
        ASSERT_EQ(path.nodeCount(), 4u);
        EXPECT_TRUE(path.isClosed());
        EXPECT_EQ(boxOf(path), c.box) << c.to.x() << "," << c.to.y() << " mods " << int(c.mods);
        // First node at (xmin, ymin), then clockwise in y-down order.
        EXPECT_EQ(path.node(0).x, c.box.left());
        EXPECT_EQ(path.node(0).y, c.box.top());
        EXPECT_EQ(path.node(1).x, c.box.right());
        EXPECT_EQ(host.undoTexts.size(), 1u);
    }
}

// Centre at the origin, radius point at (1000, 0), third point at `degrees` around.
size_t threeClickNodes(ToolId id, double degrees)
{
    FakeHost host;
    std::unique_ptr<Tool> tool(createTool(host, id));
    click(*tool, QPointF(0, 0));
    click(*tool, QPointF(1000, 0));
    const double a = degrees * M_PI / 180;
    const QPointF third(500 * std::cos(a), 500 * std::sin(a));
    // The move brings the preview to the third point before the click there, as it would be with a
    // real pointer.
    mouse(*tool, QEvent::GraphicsSceneMouseMove, third.x(), third.y());
    click(*tool, third);
    // 0 stands for "not exactly one shape in exactly one edit"; no case expects that count, so
    // such a failure shows up in the comparison.
    if (host.frame->childCount() != 1 || host.undoTexts.size() != 1)
        return 0;
    return host.onlyPath().nodeCount();
}

TEST(ToolPolygon, AngleToNextCornerGivesCount)
{
    // The count is 360 divided by the angle, held between 3 and 20. 90 degrees gives 4 and 18
    // gives 20, while 5 would give 72 and is cut to 20, and 180 would give 2 and is raised to 3.
    // An angle of 270 is taken the short way round, as 90.
    const std::pair<double, size_t> cases[] = {{90, 4}, {60, 6}, {45, 8}, {120, 3}, {180, 3},
                                               {18, 20}, {5, 20}, {270, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(threeClickNodes(ToolId::Polygon, c.first), c.second) << c.first;
}

TEST(ToolStar, AngleToNextProngGivesEvenCount)
{
    // Prongs and inner corners alternate, so the node count is twice the number of prongs: 8 nodes
    // are 4 prongs. The other two cases show the limits, 3 prongs for a wide angle and 20 for a
    // very small one.
    const std::pair<double, size_t> cases[] = {{50, 8}, {180, 6}, {1, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(threeClickNodes(ToolId::Star, c.first), c.second) << c.first;
}

TEST(ToolPolygon, DragFromCentreSetsRadiusThenClickFinishes)
{
    FakeHost host;
    ToolPolygon tool(host);
    // The drag is long enough to place two points, the centre by its press and the radius by its
    // release, so the tool goes straight to its last step.
    drag(tool, QPointF(0, 0), QPointF(1000, 0));
    EXPECT_EQ(tool.state(), 2);
    // Only the direction of this click matters: it lies at 90 degrees, which gives 4 corners. Its
    // distance of 700 is ignored, and the second corner still lies at 1000.
    click(tool, QPointF(0, 700));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw polygon")});
    const KX::Path& path = host.onlyPath();
    ASSERT_EQ(path.nodeCount(), 4u);
    EXPECT_NEAR(path.node(0).x, 1000, 1e-9);
    EXPECT_NEAR(path.node(1).y, 1000, 1e-9);
}

TEST(ToolPolygon, ChosenCornerCountFinishesTheNextPolygonOnlyAtItsSecondClick)
{
    FakeHost host;
    ToolPolygon tool(host);
    // With the count known, there is nothing left for a third click to say, so the centre and the
    // radius are enough.
    tool.chooseCornerCount(8);
    click(tool, QPointF(0, 0));
    // A cancelled drawing keeps the choice for the next one.
    key(tool, Qt::Key_Escape);
    click(tool, QPointF(0, 0));
    click(tool, QPointF(1000, 0));
    ASSERT_EQ(host.undoTexts.size(), 1u);
    EXPECT_EQ(host.onlyPath().nodeCount(), 8u);
    EXPECT_EQ(tool.state(), 0);
    // The one after that takes three clicks and reads its count from the angle again.
    click(tool, QPointF(0, 0));
    click(tool, QPointF(1000, 0));
    // The choice was used up by the finished polygon, so the tool waits for a third point again.
    EXPECT_EQ(tool.state(), 2);
    click(tool, QPointF(0, 700));
    ASSERT_EQ(host.undoTexts.size(), 2u);
    // The second polygon is the frame's second child; onlyPath() would look at the first one
    // again.
    EXPECT_EQ(static_cast<const KX::VectorObject*>(host.frame->child(1))->paths().at(0)->nodeCount(), 4u);
}

TEST(ToolStar, ChosenProngCountHoldsForTheNextStarOnly)
{
    FakeHost host;
    ToolStar tool(host);
    tool.chooseProngCount(5);
    click(tool, QPointF(0, 0));
    click(tool, QPointF(1000, 0));
    // A star still needs its third click when the prongs are chosen, because that click sets the
    // inner radius too. The prompt therefore leaves out the number of prongs.
    EXPECT_EQ(host.status, QStringLiteral("Select inner radius."));
    // An angle that alone would give 8 nodes.
    const double a = 50 * M_PI / 180;
    click(tool, QPointF(400 * std::cos(a), 400 * std::sin(a)));
    ASSERT_EQ(host.undoTexts.size(), 1u);
    const KX::Path& path = host.onlyPath();
    // Five chosen prongs make 2 * 5 = 10 nodes, although the angle of the third click says
    // otherwise.
    ASSERT_EQ(path.nodeCount(), 10u);
    // Node 0 is a prong and node 1 the first inner corner, whose distance from the centre is that
    // of the third click.
    EXPECT_NEAR(std::hypot(path.node(1).x, path.node(1).y), 400, 1e-6);
    // Runs on a host and a tool of its own. It shows that 50 degrees really gives 8 nodes, so the
    // 10 above can't have come from the angle.
    EXPECT_EQ(threeClickNodes(ToolId::Star, 50), 8u);
    click(tool, QPointF(0, 0));
    click(tool, QPointF(1000, 0));
    // The longer prompt shows that the choice has been used up and the angle counts again.
    EXPECT_EQ(host.status, QStringLiteral("Select inner radius and number of prongs."));
}

// Centre at the origin, radius point at (1000, 0), winding spacing set by the third point.
TEST(ToolSpiral, WindingsFollowTheSpacingAndDegenerateOnesMakeNothing)
{
    // The number of windings is the radius divided by the third point's distance from the centre,
    // rounded, and a winding takes 12 nodes with one more to start: 1000 / 500 = 2 gives 25. 1000
    // / 2500 = 0.4 rounds to 0, and no shape is made. A distance of 0 can't be divided by; it
    // gives the cap of 100 windings, 1201 nodes.
    const struct
    {
        QPointF third;
        size_t nodes;
    } cases[] = {
        {QPointF(0, 500), 25},       // two windings
        {QPointF(0, 1000.0 / 3), 37}, // three
        {QPointF(0, 1000), 13},      // one
        {QPointF(0, 2500), 0},       // rounds to none: nothing drawn
        {QPointF(0, 0), 1201},       // at the centre: capped
    };
    for (const auto& c : cases) {
        FakeHost host;
        ToolSpiral tool(host);
        click(tool, QPointF(0, 0));
        click(tool, QPointF(1000, 0));
        mouse(tool, QEvent::GraphicsSceneMouseMove, c.third.x(), c.third.y());
        click(tool, c.third);
        // The preview has to go in the case without windings too, where no edit takes it over.
        EXPECT_EQ(tool.preview(), nullptr);
        if (c.nodes == 0) {
            EXPECT_EQ(host.frame->childCount(), 0u);
            EXPECT_TRUE(host.undoTexts.empty());
            continue;
        }
        ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Spiral")}) << c.third.y();
        const KX::Path& path = host.onlyPath();
        EXPECT_FALSE(path.isClosed());
        ASSERT_EQ(path.nodeCount(), c.nodes) << c.third.y();
        // From the centre out to the radius point.
        EXPECT_NEAR(path.node(0).x, 0, 1e-9);
        EXPECT_NEAR(path.node(0).y, 0, 1e-9);
        EXPECT_NEAR(path.node(c.nodes - 1).x, 1000, 1e-6);
        EXPECT_NEAR(path.node(c.nodes - 1).y, 0, 1e-6);
        // Nodes 1 and 2 are the handles of the first curve piece. They have flag 9 here, unlike
        // the 8 of the circle and the wave, and the handle colour is opaque black as elsewhere.
        EXPECT_EQ(path.node(1).flags, 9);
        EXPECT_EQ(path.node(2).colourOut, 0xff000000u);
    }
}

// Base line (0, 0) to (1000, 0); the third point's foot on it sets the quarter count.
TEST(ToolWave, QuartersFollowTheFootOfTheThirdPoint)
{
    // The distance from the start to the foot is one full wave, so the quarters are 4 * 1000 /
    // foot: a foot at 250 gives 16. Each quarter takes three nodes after the first node, so 3 * 16
    // + 1 = 49. A foot at 1 would give 4000 quarters and is cut to 100, or 301 nodes. A foot at 0
    // would mean a division by zero and gives one wave, 13 nodes.
    const struct
    {
        QPointF second, third;
        size_t nodes;
    } cases[] = {
        {QPointF(1000, 0), QPointF(250, 300), 49}, // 16 quarters
        {QPointF(1000, 0), QPointF(0, 300), 13},   // foot on the first point: 4
        {QPointF(1000, 0), QPointF(1, 300), 301},  // very near it: capped at 100
        {QPointF(0, 0), QPointF(250, 300), 0},     // no base line: nothing drawn
    };
    for (const auto& c : cases) {
        FakeHost host;
        ToolWave tool(host);
        click(tool, QPointF(0, 0));
        click(tool, c.second);
        mouse(tool, QEvent::GraphicsSceneMouseMove, c.third.x(), c.third.y());
        click(tool, c.third);
        EXPECT_EQ(tool.preview(), nullptr);
        if (c.nodes == 0) {
            EXPECT_EQ(host.frame->childCount(), 0u);
            continue;
        }
        ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Wave")});
        const KX::Path& path = host.onlyPath();
        ASSERT_EQ(path.nodeCount(), c.nodes) << c.third.x();
        EXPECT_FALSE(path.isClosed());
        // Starts on the first point, the amplitude is the third point's distance from the line.
        EXPECT_NEAR(path.node(0).x, 0, 1e-9);
        EXPECT_NEAR(path.node(0).y, 0, 1e-9);
        // Node 3 ends the first quarter and so is the first crest. The sign is left open, because
        // the test is about the height and not about the side on which the wave begins.
        EXPECT_NEAR(std::fabs(path.node(3).y), 300, 1e-9);
        // Where the wave crosses the base line, z has the full amplitude while y is 0, so the
        // drawn wave has depth as well as height.
        EXPECT_NEAR(path.node(0).z, 300, 1e-9);
        EXPECT_EQ(path.node(1).flags, 8);
        EXPECT_EQ(path.node(c.nodes - 1).flags, 0);
        // 16 quarters of 62.5 units add up to the whole base line of 1000, so the last node must
        // lie on the second point.
        if (c.nodes == 49)
            EXPECT_NEAR(path.node(48).x, 1000, 1e-9);
    }
}

// Start (1000, 0); the second and end points on the unit-1000 circle or on one line.
TEST(ToolCircularArc, RunsFromStartThroughSecondToEnd)
{
    // Node counts are three per curve piece and one more: 60, 120, 180 and 270 degrees give 1, 2,
    // 3 and 4 pieces and so 4, 7, 10 and 13 nodes. The second point decides which way round the
    // arc runs: the first two rows share start and end and differ only in the side they pass.
    // Three points on one line have no circle through them, so two nodes are left.
    const struct
    {
        QPointF second, end;
        size_t nodes;
        double midY; // sign of y at the middle anchor: the side the arc bulges to
    } cases[] = {
        {QPointF(0, 1000), QPointF(-1000, 0), 10, 1},  // upper half, counter-clockwise
        {QPointF(0, -1000), QPointF(-1000, 0), 10, -1}, // lower half, clockwise
        {QPointF(500 * std::sqrt(3.0), 500), QPointF(500, 500 * std::sqrt(3.0)), 4, 1}, // 60 degrees
        {QPointF(500, 500 * std::sqrt(3.0)), QPointF(-500, 500 * std::sqrt(3.0)), 7, 1}, // 120 degrees
        {QPointF(0, 1000), QPointF(0, -1000), 13, 1},   // 270 degrees
        {QPointF(2000, 0), QPointF(3000, 0), 2, 0},      // collinear: straight
    };
    for (const auto& c : cases) {
        FakeHost host;
        ToolCircularArc tool(host);
        click(tool, QPointF(1000, 0));
        EXPECT_EQ(host.status, QStringLiteral("Select second point of circular arc."));
        click(tool, c.second);
        mouse(tool, QEvent::GraphicsSceneMouseMove, c.end.x(), c.end.y());
        click(tool, c.end);
        EXPECT_EQ(tool.preview(), nullptr);
        ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw CircularArc")});
        const KX::Path& path = host.onlyPath();
        EXPECT_FALSE(path.isClosed());
        ASSERT_EQ(path.nodeCount(), c.nodes) << c.end.x();
        EXPECT_NEAR(path.node(0).x, 1000, 1e-6);
        EXPECT_NEAR(path.node(0).y, 0, 1e-6);
        EXPECT_NEAR(path.node(c.nodes - 1).x, c.end.x(), 1e-6);
        EXPECT_NEAR(path.node(c.nodes - 1).y, c.end.y(), 1e-6);
        // A straight line has no handles, so the checks on the circle and on the handles below
        // don't apply.
        if (c.nodes == 2) {
            EXPECT_EQ(path.node(0).flags, 0);
            EXPECT_EQ(path.node(1).flags, 0);
            continue;
        }
        // Every third node is an anchor and must lie on the circle of radius 1000 around the
        // origin, on which the start, second and end points of these rows lie too.
        for (size_t i = 0; i < c.nodes; i += 3) {
            EXPECT_NEAR(std::hypot(path.node(i).x, path.node(i).y), 1000, 1e-6) << i;
            EXPECT_EQ(path.node(i).flags, 1) << i;
        }
        EXPECT_EQ(path.node(1).flags, 9);
        EXPECT_EQ(path.node(2).flags, 9);
        // The first handle points along the direction of travel.
        EXPECT_GT(path.node(1).y * c.midY, 0);
        // A half circle has three pieces of 60 degrees, so node 3 is at 60 degrees: x = 1000 * cos
        // 60 = 500 and y = 1000 * sin 60, about 866.
        if (c.nodes == 10) {
            EXPECT_NEAR(path.node(3).x, 500, 1e-6);
            EXPECT_NEAR(path.node(3).y, c.midY * 500 * std::sqrt(3.0), 1e-6);
        }
    }
}

TEST(ToolCircularArc, EscapeMidArcLeavesNothing)
{
    FakeHost host;
    ToolCircularArc tool(host);
    click(tool, QPointF(1000, 0));
    click(tool, QPointF(0, 1000));
    mouse(tool, QEvent::GraphicsSceneMouseMove, -1000, 0);
    // Makes sure that an arc was really being drawn; otherwise the empty frame after Escape would
    // prove nothing.
    ASSERT_NE(tool.preview(), nullptr);
    key(tool, Qt::Key_Escape);
    EXPECT_EQ(tool.preview(), nullptr);
    EXPECT_EQ(host.frame->childCount(), 0u);
    EXPECT_TRUE(host.undoTexts.empty());
    EXPECT_EQ(host.selectRequests, 0);
}

// Without a frame shown the three-click tools take no click at all; circle and rectangle start
// and have nothing to draw into.
TEST(ShapeTools, WithoutAFrameOnlyTheTwoPointShapesStart)
{
    for (ToolId id : {ToolId::Circle, ToolId::Rectangle, ToolId::Polygon, ToolId::Star, ToolId::Spiral,
                      ToolId::Wave, ToolId::CircularArc}) {
        FakeHost host;
        host.frame.reset();
        std::unique_ptr<Tool> tool(createTool(host, id));
        mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
        // The comparisons bind more tightly than the conditional operator, so the expected state
        // is 1 for circle and rectangle and 0 for the rest. The cast relies on all ids in this
        // list building a ShapeTool.
        EXPECT_EQ(static_cast<ShapeTool*>(tool.get())->state(),
                  id == ToolId::Circle || id == ToolId::Rectangle ? 1 : 0)
            << id;
        EXPECT_EQ(static_cast<ShapeTool*>(tool.get())->preview(), nullptr) << id;
        EXPECT_FALSE(static_cast<ShapeTool*>(tool.get())->hasGuides()) << id;
    }
}

// In the last step of the three-point shapes the press only arms: the release places the last
// point, wherever the pointer went meanwhile, and commits.
TEST(ShapeTools, TheLastPointIsPlacedByTheRelease)
{
    for (ToolId id : {ToolId::Polygon, ToolId::Star, ToolId::Spiral, ToolId::Wave, ToolId::CircularArc}) {
        FakeHost host;
        std::unique_ptr<Tool> tool(createTool(host, id));
        auto* shape = static_cast<ShapeTool*>(tool.get());
        click(*tool, QPointF(0, 0));
        click(*tool, QPointF(8000, 0));
        ASSERT_EQ(shape->state(), 2) << id;
        // Press and release are far apart on purpose. For the polygon, (0, 4000) lies at 90
        // degrees and would give 4 corners, while (2000, 2000) lies at 45 and gives 8; for the
        // wave the foot moves from 0 to 2000. Using the press point would therefore change the
        // node counts.
        mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 4000);
        EXPECT_EQ(shape->state(), 2) << id;
        EXPECT_TRUE(host.undoTexts.empty()) << id;
        mouse(*tool, QEvent::GraphicsSceneMouseRelease, 2000, 2000);
        EXPECT_EQ(shape->state(), 0) << id;
        ASSERT_EQ(host.undoTexts.size(), 1u) << id;
        // Made from the release point: the same shape as clicking there.
        FakeHost clicked;
        std::unique_ptr<Tool> other(createTool(clicked, id));
        click(*other, QPointF(0, 0));
        click(*other, QPointF(8000, 0));
        click(*other, QPointF(2000, 2000));
        EXPECT_EQ(host.onlyPath().nodeCount(), clicked.onlyPath().nodeCount()) << id;
        // The end nodes are compared exactly, since both shapes come from the same points through
        // the same arithmetic.
        EXPECT_EQ(host.onlyPath().node(host.onlyPath().nodeCount() - 1).x,
                  clicked.onlyPath().node(clicked.onlyPath().nodeCount() - 1).x) << id;
    }
}

// --- Construction guides ---

size_t guidesIn(const QGraphicsScene& scene)
{
    // Every item in the scene counts as a guide. That holds because these hosts start with an
    // empty scene and the preview is a child of the frame, not a scene item.
    return size_t(scene.items().size());
}

TEST(GuideItems, TranslucentCosmeticLinesThatNoPressTestTakes)
{
    CrossHairItem withCircle(true), plain(false);
    RayItem ray;
    const QAbstractGraphicsShapeItem* shapes[] = {&withCircle, &plain};
    std::vector<QPen> pens = {withCircle.pen(), plain.pen(), ray.pen()};
    for (const QPen& pen : pens) {
        EXPECT_EQ(pen.color(), QColor(255, 255, 255, 100));
        // Qt draws a pen of width 0 one pixel wide at any zoom, so the guides stay thin however
        // far the view is scaled.
        EXPECT_EQ(pen.widthF(), 0.0);
        EXPECT_TRUE(pen.isCosmetic());
        EXPECT_EQ(pen.style(), Qt::SolidLine);
        EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
        EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    }
    for (const QAbstractGraphicsShapeItem* item : shapes) {
        EXPECT_EQ(item->data(0), QVariant(0));
        // An item without a parent has its position in scene coordinates, which the guide tests
        // below rely on when they compare pos() and line ends with points in the drawing.
        EXPECT_EQ(item->parentItem(), nullptr);
    }
    EXPECT_EQ(ray.data(0), QVariant(0));
    EXPECT_EQ(ray.line(), QLineF());
    EXPECT_EQ(plain.path().boundingRect(), QRectF(-1000, -1000, 2000, 2000));
    // The circle is 1000 across, inside the arms.
    EXPECT_EQ(withCircle.path().boundingRect(), QRectF(-1000, -1000, 2000, 2000));
    EXPECT_TRUE(withCircle.path().contains(QPointF(0, 0)));
    EXPECT_FALSE(plain.path().contains(QPointF(100, 100)));
    EXPECT_TRUE(withCircle.path().contains(QPointF(100, 100)));
    // The radius is 500: (100, 100) is about 141 from the centre and inside, (400, 400) about 566
    // and outside. The plain cross encloses no area, so it doesn't even contain (100, 100).
    EXPECT_FALSE(withCircle.path().contains(QPointF(400, 400)));

    const struct
    {
        double angle;
        QPointF end;
    } rays[] = {{0, QPointF(200010, 20)}, {M_PI / 2, QPointF(10, 200020)}, {M_PI, QPointF(-199990, 20)}};
    for (const auto& r : rays) {
        ray.setRay(QPointF(10, 20), r.angle);
        EXPECT_EQ(ray.line().p1(), QPointF(10, 20));
        EXPECT_NEAR(ray.line().p2().x(), r.end.x(), 1e-6) << r.angle;
        EXPECT_NEAR(ray.line().p2().y(), r.end.y(), 1e-6) << r.angle;
    }
}

// Guide items in the scene after the first point, after the second and for the third step.
TEST(ShapeTools, GuidesFollowTheStepsAndGoWithThePreview)
{
    // The three counts are taken after the press, after the drag that fixes the second point and
    // after the next move. Spiral and wave gain guides only with that move, because those depend
    // on the third point.
    const struct
    {
        ToolId id;
        size_t afterFirst, afterSecond, thirdStep;
    } cases[] = {
        {ToolId::Circle, 0, 0, 0},      {ToolId::Rectangle, 0, 0, 0}, // circle, rectangle: none
        {ToolId::Polygon, 3, 4, 4},     // polygon: cross, radius circle, start ray; next-corner ray
        {ToolId::Star, 3, 5, 5},        // star: cross, outer circle, start ray; inner circle, next-prong ray
        {ToolId::Spiral, 3, 3, 4},      // spiral: cross, end-angle ray, radius circle; spacing circle
        {ToolId::Wave, 0, 3, 5},        // wave: two crosses, base line; the amplitude lines
        {ToolId::CircularArc, 0, 0, 0}, // arc: none
    };
    enum End { Escape, RightClick, Commit };
    for (const auto& c : cases) {
        for (End end : {Escape, RightClick, Commit}) {
            FakeHost host;
            std::unique_ptr<Tool> tool(createTool(host, c.id));
            auto* shape = static_cast<ShapeTool*>(tool.get());
            mouse(*tool, QEvent::GraphicsSceneMousePress, 0, 0);
            EXPECT_EQ(guidesIn(host.scene), c.afterFirst) << c.id;
            mouse(*tool, QEvent::GraphicsSceneMouseMove, 5000, 0);
            mouse(*tool, QEvent::GraphicsSceneMouseRelease, 5000, 0);
            // Circle and rectangle are finished by the release above, so there is no third step to
            // look at.
            const bool twoPoints = c.id == ToolId::Circle || c.id == ToolId::Rectangle;
            if (!twoPoints) {
                EXPECT_EQ(shape->state(), 2) << c.id;
                EXPECT_EQ(guidesIn(host.scene), c.afterSecond) << c.id;
                mouse(*tool, QEvent::GraphicsSceneMouseMove, 2500, 2500);
                EXPECT_EQ(guidesIn(host.scene), c.thirdStep) << c.id;
                EXPECT_EQ(shape->hasGuides(), c.thirdStep > 0) << c.id;
                // The tag must be on the guides a later step adds as well, not just on those from
                // the first press.
                for (QGraphicsItem* item : host.scene.items())
                    EXPECT_EQ(item->data(0), QVariant(0)) << c.id;
            }
            // For circle and rectangle the drawing is already over: Escape and the right click
            // meet an idle tool, and the commit branch has nothing left to do.
            if (end == Escape)
                key(*tool, Qt::Key_Escape);
            else if (end == RightClick)
                mouse(*tool, QEvent::GraphicsSceneMousePress, 1, 1, Qt::NoModifier, Qt::RightButton);
            else if (!twoPoints)
                click(*tool, QPointF(2500, 2500));
            EXPECT_EQ(guidesIn(host.scene), 0u) << c.id << " end " << end;
            EXPECT_FALSE(shape->hasGuides()) << c.id;
            EXPECT_EQ(shape->preview(), nullptr) << c.id;
            // The release of the drag already finished the two-point shapes.
            EXPECT_EQ(host.frame->childCount(), end == Commit || twoPoints ? 1u : 0u) << c.id << " end " << end;
        }
    }
}

TEST(ShapeTools, GuidesShowTheShapesConstruction)
{
    {
        // Polygon: third point at 90 degrees gives 4 corners, so the next-corner ray is at 90.
        FakeHost host;
        ToolPolygon tool(host);
        drag(tool, QPointF(100, 200), QPointF(3100, 200));
        // The point is straight along y from the centre at (100, 200), hence at 90 degrees; its
        // distance of 2000 leaves the radius circle at 3000.
        mouse(tool, QEvent::GraphicsSceneMouseMove, 100, 2200);
        std::vector<const RayItem*> rays;
        const QGraphicsEllipseItem* circle = nullptr;
        const CrossHairItem* cross = nullptr;
        // Sorts the four guides by their real type, since the order of the scene's items says
        // nothing about their part in the drawing. What is neither ray nor ellipse must be the
        // cross, and a null result there fails the check below.
        for (QGraphicsItem* item : host.scene.items()) {
            if (auto* r = dynamic_cast<const RayItem*>(item))
                rays.push_back(r);
            else if (auto* e = dynamic_cast<const QGraphicsEllipseItem*>(item))
                circle = e;
            else
                cross = dynamic_cast<const CrossHairItem*>(item);
        }
        ASSERT_EQ(rays.size(), 2u);
        ASSERT_NE(circle, nullptr);
        ASSERT_NE(cross, nullptr);
        EXPECT_EQ(cross->pos(), QPointF(100, 200));
        // The radius is the drag length of 3000, so the rectangle starts at 100 - 3000 = -2900 and
        // 200 - 3000 = -2800 and is 6000 on each side.
        EXPECT_EQ(circle->rect(), QRectF(-2900, -2800, 6000, 6000));
        std::vector<QPointF> ends = {rays[0]->line().p2(), rays[1]->line().p2()};
        // Sorted by x, the next-corner ray with its end at x = 100 comes first and the start ray,
        // which ends at 100 + 200000, second.
        std::sort(ends.begin(), ends.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
        EXPECT_NEAR(ends[0].x(), 100, 1e-6);
        EXPECT_NEAR(ends[0].y(), 200200, 1e-6);
        EXPECT_NEAR(ends[1].x(), 200100, 1e-6);
        EXPECT_NEAR(ends[1].y(), 200, 1e-6);
    }
    {
        // Wave: amplitude lines at +-2000 across a horizontal base line.
        FakeHost host;
        ToolWave tool(host);
        drag(tool, QPointF(0, 0), QPointF(8000, 0));
        mouse(tool, QEvent::GraphicsSceneMouseMove, 2000, 2000);
        std::vector<double> lineYs;
        for (QGraphicsItem* item : host.scene.items()) {
            // The cast leaves out the two crosses, so the base line and the two amplitude lines
            // remain.
            if (auto* l = dynamic_cast<const QGraphicsLineItem*>(item))
                lineYs.push_back(l->line().p1().y());
        }
        std::sort(lineYs.begin(), lineYs.end());
        // The third point is 2000 from the base line, which puts one line on either side of it at
        // that distance. Sorting makes the order in the scene irrelevant.
        EXPECT_EQ(lineYs, (std::vector<double>{-2000, 0, 2000}));
    }
}

TEST(ShapeTools, GuidesLeaveTheSceneWhenTheToolGoes)
{
    FakeHost host;
    {
        // The tool lives in an inner block so that it is destroyed in the middle of a drawing
        // while the host's scene still exists.
        ToolStar tool(host);
        drag(tool, QPointF(0, 0), QPointF(5000, 0));
        ASSERT_GT(guidesIn(host.scene), 0u);
        tool.reset();
        EXPECT_EQ(guidesIn(host.scene), 0u);
        // A second drawing after reset(): the tool must still work, and this time the destructor
        // alone has to take the guides away.
        drag(tool, QPointF(0, 0), QPointF(5000, 0));
        ASSERT_GT(guidesIn(host.scene), 0u);
    }
    EXPECT_EQ(guidesIn(host.scene), 0u);
}

// The click that fixes the second point leaves the preview in its earlier form until the pointer
// moves: the spiral shows its two windings, the wave its three periods along the base line.
TEST(ShapeTools, SecondClickKeepsThePreviewUntilThePointerMoves)
{
    // For the spiral the second and third points are the same, so it is the move event and not a
    // new position that changes the preview: 4000 / 4000 is one winding, 13 nodes. For the wave
    // the foot at 2000 on a base line of 8000 gives 4 * 8000 / 2000 = 16 quarters, 49 nodes.
    const struct
    {
        ToolId id;
        QPointF second, third;
        size_t atClick, afterMove;
    } cases[] = {
        {ToolId::Spiral, QPointF(4000, 0), QPointF(4000, 0), 25, 13},      // q = 8, then one winding
        {ToolId::Wave, QPointF(8000, 0), QPointF(2000, 2000), 37, 49},     // 12 quarters, then 16
        {ToolId::CircularArc, QPointF(0, 1000), QPointF(-1000, 0), 2, 10}, // straight, then the half circle
    };
    for (const auto& c : cases) {
        FakeHost host;
        std::unique_ptr<Tool> tool(createTool(host, c.id));
        auto* shape = static_cast<ShapeTool*>(tool.get());
        // The arc starts at (1000, 0) so that its three points lie on a circle around the origin;
        // the other two tools start at the origin itself.
        click(*tool, c.id == ToolId::CircularArc ? QPointF(1000, 0) : QPointF(0, 0));
        click(*tool, c.second);
        ASSERT_EQ(shape->state(), 2) << c.id;
        ASSERT_NE(shape->preview(), nullptr) << c.id;
        EXPECT_EQ(shape->preview()->paths().at(0)->nodeCount(), c.atClick) << c.id;
        mouse(*tool, QEvent::GraphicsSceneMouseMove, c.third.x(), c.third.y());
        EXPECT_EQ(shape->preview()->paths().at(0)->nodeCount(), c.afterMove) << c.id;
    }
}

// --- Continuing a path with an arc ---

std::vector<std::vector<double>> coordinatesOf(const KX::Path& path)
{
    // Plain numbers can be compared with == in one go and printed by the test library. A 32-bit
    // colour fits a double exactly, so nothing is lost.
    std::vector<std::vector<double>> out;
    for (const KX::PathNode& n : path.nodes())
        out.push_back({n.x, n.y, n.z, double(n.colourIn), double(n.colourOut), double(n.flags)});
    return out;
}

// The path is blue, unlike the green of the host, so a test can tell a node that was there before
// from a newly drawn one. The frame owns the object; the returned pointer is good while the object
// stays in it.
KX::VectorObject* addOpenPath(FakeHost& host, std::vector<QPointF> points)
{
    auto* object = new KX::VectorObject;
    auto* path = new KX::Path;
    object->appendChild(path);
    KX::PathNodeList nodes;
    for (QPointF p : points) {
        KX::PathNode n;
        n.x = p.x();
        n.y = p.y();
        n.colourIn = n.colourOut = 0xff0000ffu;
        nodes.push_back(n);
    }
    path->setNodeList(nodes);
    object->setLayer(host.layer.get());
    host.frame->appendChild(object);
    return object;
}

TEST(ToolCircularArc, StartingOnAPathEndContinuesThatPath)
{
    const struct
    {
        const char* name;
        std::vector<QPointF> points;
        QPointF kept; // the node the continued path starts with
    } cases[] = {
        {"last node", {QPointF(-2000, 0), QPointF(1000, 0)}, QPointF(-2000, 0)},
        {"first node", {QPointF(1000, 0), QPointF(3000, -500)}, QPointF(3000, -500)},
    };
    for (const auto& c : cases) {
        FakeHost host;
        KX::VectorObject* object = addOpenPath(host, c.points);
        ToolCircularArc tool(host);
        // The click is on the path's last node in the first case and on its first node in the
        // second. In the second the node order has to be turned round, so that the hit end comes
        // last and the arc can follow it.
        click(tool, QPointF(1000, 0));
        EXPECT_EQ(tool.continuedObject(), object) << c.name;
        click(tool, QPointF(0, 1000));
        mouse(tool, QEvent::GraphicsSceneMouseMove, -1000, 0);
        EXPECT_EQ(tool.preview(), nullptr) << c.name << ": drawn into the path, no new object";
        // The half circle has 10 nodes, and its first takes the place of the node that was hit, so
        // 1 kept node and 10 from the arc make 11. The move alone has already changed the path in
        // the frame.
        EXPECT_EQ(object->paths().at(0)->nodeCount(), 11u) << c.name;
        click(tool, QPointF(-1000, 0));
        EXPECT_EQ(tool.continuedObject(), nullptr);
        ASSERT_EQ(host.frame->childCount(), 1u) << c.name;
        EXPECT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw CircularArc")}) << c.name;
        const KX::Path& path = *object->paths().at(0);
        ASSERT_EQ(path.nodeCount(), 11u) << c.name;
        EXPECT_EQ(QPointF(path.node(0).x, path.node(0).y), c.kept) << c.name;
        // The arc starts on the hit node itself, with its colour.
        EXPECT_NEAR(path.node(1).x, 1000, 1e-9) << c.name;
        EXPECT_NEAR(path.node(1).y, 0, 1e-9) << c.name;
        EXPECT_EQ(path.node(1).colourIn, 0xff0000ffu) << c.name;
        EXPECT_NEAR(path.node(10).x, -1000, 1e-6) << c.name;
        // The arc starts at index 1, so its anchor at 60 degrees, node 3 in a new arc, is node 4
        // here.
        EXPECT_NEAR(path.node(4).y, 500 * std::sqrt(3.0), 1e-6) << c.name;
        // The undo step holds the path as it was; the drawn path alone is offered for joining.
        ASSERT_NE(host.changedBefore, nullptr);
        const auto* before = static_cast<const KX::VectorObject*>(host.changedBefore.get());
        EXPECT_EQ(before->paths().at(0)->nodeCount(), 2u);
        ASSERT_EQ(host.joinRequests.size(), 1u);
        // Compares pointers: the join request must name the path in the frame, which is still the
        // same object although its nodes were replaced.
        EXPECT_EQ(host.joinRequests[0].second, &path);
        EXPECT_EQ(host.macrosEnded, 0);
    }
}

TEST(ToolCircularArc, CancellingAContinuedPathPutsItBack)
{
    for (bool rightClick : {false, true}) {
        FakeHost host;
        KX::VectorObject* object = addOpenPath(host, {QPointF(1000, 0), QPointF(3000, -500), QPointF(4000, 0)});
        // Copied before the first click, because from then on the tool works on this very path and
        // would change what the test compares with.
        const auto original = coordinatesOf(*object->paths().at(0));
        ToolCircularArc tool(host);
        click(tool, QPointF(1000, 0));
        click(tool, QPointF(0, 1000));
        mouse(tool, QEvent::GraphicsSceneMouseMove, -1000, 0);
        // The path must have been altered at this point; otherwise finding it unchanged after the
        // cancel would show nothing.
        ASSERT_NE(coordinatesOf(*object->paths().at(0)), original);
        if (rightClick)
            mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0, Qt::NoModifier, Qt::RightButton);
        else
            key(tool, Qt::Key_Escape);
        ASSERT_EQ(host.frame->childCount(), 1u);
        // The same object has to be in the frame, not an equal copy, so that pointers to it held
        // elsewhere stay valid.
        ASSERT_EQ(host.frame->child(0), object);
        EXPECT_EQ(coordinatesOf(*object->paths().at(0)), original);
        EXPECT_EQ(object->layer(), host.layer.get());
        EXPECT_TRUE(host.undoTexts.empty());
        EXPECT_EQ(tool.continuedObject(), nullptr);
        // A later arc elsewhere is a new object again.
        click(tool, QPointF(-5000, -5000));
        EXPECT_EQ(tool.continuedObject(), nullptr);
        EXPECT_NE(tool.preview(), nullptr);
    }
}

TEST(ToolZoom, ZoomsFromTwentyPixelsOfTravel)
{
    // The release is (travel - 5, 5) pixels from the press: 14 + 5 = 19 doesn't zoom, 15 + 5 = 20
    // does. Neither axis reaches 20 by itself, so a check on the larger side would fail the second
    // case.
    for (int travel : {19, 20}) {
        FakeHost host;
        ToolZoomToSelection tool(host);
        mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0, Qt::NoModifier, Qt::LeftButton, QPoint(100, 100));
        ASSERT_NE(tool.rubberBand(), nullptr);
        EXPECT_EQ(tool.rubberBand()->scene(), &host.scene);
        // The pointer moves in the scene but stays at the same pixel, so the distance can't come
        // from scene units or from the move.
        mouse(tool, QEvent::GraphicsSceneMouseMove, 500, 300, Qt::NoModifier, Qt::LeftButton, QPoint(100, 100));
        // Split over both axes: the Manhattan length counts.
        mouse(tool, QEvent::GraphicsSceneMouseRelease, 500, 300, Qt::NoModifier, Qt::LeftButton,
              QPoint(100 + travel - 5, 105));
        EXPECT_EQ(host.zooms.size(), travel >= 20 ? 1u : 0u) << travel;
        // The rubber band has to leave the scene after a drag that was too short, too, and not
        // only after a zoom.
        EXPECT_EQ(tool.rubberBand(), nullptr);
        EXPECT_TRUE(host.scene.items().isEmpty());
    }
}

TEST(SelectionAreaItem, OutsideModeWithoutSceneIsEmpty)
{
    SelectionAreaItem item(10, 20);
    // The second corner lies to the left of and above the first, so the rectangle has to be put in
    // order: x from -30 to 10, y from 5 to 20. Setting the field alone doesn't change the shape;
    // updatePath() does.
    item.secondCorner = QPointF(-30, 5);
    item.updatePath();
    EXPECT_EQ(item.path().boundingRect(), QRectF(QPointF(-30, 5), QPointF(10, 20)));
    // The outside is what is left of the scene around the rectangle. This item was never added to
    // a scene, so there is nothing to cover.
    item.outside = true;
    item.updatePath();
    EXPECT_TRUE(item.path().isEmpty());
}

} // namespace

namespace {

using namespace AnimationEditor;

// The path tool with a clock the test sets.
class ClockedPathTool : public ToolPath
{
  public:
    using ToolPath::ToolPath;
    // Milliseconds since the press, as the tool will read them. It changes only when a test sets
    // it, so the nodes of a freehand line don't depend on how fast the test runs.
    int now = 0;

  protected:
    int elapsedSincePress() const override { return now; }
};

void rightClick(Tool& tool, QPointF p)
{
    mouse(tool, QEvent::GraphicsSceneMousePress, p.x(), p.y(), Qt::NoModifier, Qt::RightButton);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, p.x(), p.y(), Qt::NoModifier, Qt::RightButton);
}

// The cast is valid just for the two path ids, polyline and curve, as both build a ToolPath. The
// caller owns the tool, and the host must outlive it.
std::unique_ptr<ToolPath> pathTool(FakeHost& host, ToolId id)
{
    return std::unique_ptr<ToolPath>(static_cast<ToolPath*>(createTool(host, id)));
}

// Returns a copy, so a list taken now stays as it is while the tool goes on changing the path. A
// null path gives an empty list.
KX::PathNodeList nodesOf(const KX::Path* path)
{
    return path ? path->nodes() : KX::PathNodeList();
}

// Compares without tolerance, for nodes that must not have been recalculated at all. Colours are
// left out.
bool samePlace(const KX::PathNode& a, const KX::PathNode& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.flags == b.flags;
}

TEST(ToolPath, ThreeClicksAndRightClickGiveOneDrawPath)
{
    FakeHost host;
    std::unique_ptr<ToolPath> tool = pathTool(host, ToolId::Polyline);
    EXPECT_EQ(tool->mode(), ToolPath::Polyline);
    // The prompt is there without a call to activated(); building the tool is enough.
    EXPECT_EQ(host.status, QStringLiteral("Select start of path."));
    click(*tool, QPointF(0, 0));
    EXPECT_EQ(host.status, QStringLiteral("Select polyline points."));
    click(*tool, QPointF(1000, 0));
    click(*tool, QPointF(1000, 1000));
    // The right click adds its own position before it ends the path, so three clicks and this one
    // make four nodes.
    rightClick(*tool, QPointF(0, 1000));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Path")});
    ASSERT_EQ(host.frame->childCount(), 1u);
    EXPECT_EQ(host.frame->child(0)->name(), "Path Object");
    const KX::Path& path = host.onlyPath();
    EXPECT_EQ(path.name(), "Path");
    EXPECT_FALSE(path.isClosed());
    const double expected[4][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    ASSERT_EQ(path.nodeCount(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(path.node(i).x, expected[i][0]) << i;
        EXPECT_EQ(path.node(i).y, expected[i][1]) << i;
        EXPECT_EQ(path.node(i).colourIn, 0xff00ff00u) << i;
        EXPECT_EQ(path.node(i).flags, 0) << i;
    }
    EXPECT_EQ(tool->state(), 0);
    EXPECT_EQ(tool->path(), nullptr);
    EXPECT_EQ(host.status, QStringLiteral("Select start of path."));
    EXPECT_EQ(host.selectRequests, 0) << "the tool stays current";

    // A click and a right click at one place still make a (zero-length) path.
    FakeHost single;
    std::unique_ptr<ToolPath> second = pathTool(single, ToolId::Polyline);
    click(*second, QPointF(5, 5));
    rightClick(*second, QPointF(5, 5));
    ASSERT_EQ(single.frame->childCount(), 1u);
    // The start and the end are kept as two nodes although they lie at one place, so the path
    // isn't taken for a lone start and dropped.
    EXPECT_EQ(single.onlyPath().nodeCount(), 2u);
}

// Control points A A A B C D D D: every window of four gives two handles and an end anchor,
// the first also the start anchor.
TEST(ToolPath, CurveNodesAreTheUniformBSplineOfTheClickedPoints)
{
    FakeHost host;
    std::unique_ptr<ToolPath> tool = pathTool(host, ToolId::Curve);
    EXPECT_EQ(tool->mode(), ToolPath::Curve);
    const QPointF a(0, 0), b(3000, 6000), c(9000, 600), d(12000, 9000);
    click(*tool, a);
    EXPECT_EQ(host.status, QStringLiteral("Select curve points."));
    click(*tool, b);
    click(*tool, c);
    rightClick(*tool, d);
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Path")});
    const KX::Path& path = host.onlyPath();

    // Repeating the first and last points pulls the curve onto them: the first anchor is (a + 4a +
    // a) / 6 = a. Eight points have five windows, which makes 1 + 5 * 3 = 16 nodes. In the second
    // window, a a b c, the handles are at (1000, 2000) and (2000, 4000) and the anchor is (a + 4b
    // + c) / 6 = (3500, 4100).
    const QPointF p[8] = {a, a, a, b, c, d, d, d};
    std::vector<std::pair<QPointF, int>> expected;
    for (int i = 0; i + 3 < 8; ++i) {
        if (i == 0)
            expected.push_back({(p[0] + 4 * p[1] + p[2]) / 6, 0});
        expected.push_back({(2 * p[i + 1] + p[i + 2]) / 3, 8});
        expected.push_back({(p[i + 1] + 2 * p[i + 2]) / 3, 8});
        expected.push_back({(p[i + 1] + 4 * p[i + 2] + p[i + 3]) / 6, 0});
    }
    ASSERT_EQ(path.nodeCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(path.node(i).x, expected[i].first.x(), 1e-9) << i;
        EXPECT_NEAR(path.node(i).y, expected[i].first.y(), 1e-9) << i;
        EXPECT_EQ(path.node(i).flags, expected[i].second) << i;
        // Anchors have flag 0 and the path colour, handles flag 8 and opaque black, so the flag
        // alone decides which colour is expected.
        EXPECT_EQ(path.node(i).colourOut, expected[i].second ? 0xff000000u : 0xff00ff00u) << i;
    }
    // The curve starts and ends exactly on the first and the last point.
    EXPECT_EQ(path.node(0).x, a.x());
    EXPECT_NEAR(path.node(path.nodeCount() - 1).x, d.x(), 1e-9);
    EXPECT_NEAR(path.node(path.nodeCount() - 1).y, d.y(), 1e-9);
}

TEST(ToolPath, SwitchingModesWhileDrawingKeepsEveryNode)
{
    FakeHost host;
    std::unique_ptr<ToolPath> tool = pathTool(host, ToolId::Polyline);
    click(*tool, QPointF(0, 0));
    click(*tool, QPointF(1000, 0));
    // The fixed nodes: all but the moving end.
    KX::PathNodeList fixed = nodesOf(tool->path());
    // The last node follows the pointer and is replaced by the next click, so it can't be among
    // those that must stay.
    fixed.pop_back();
    tool->setMode(ToolPath::Curve);
    EXPECT_EQ(tool->type(), ToolId::Polyline);
    click(*tool, QPointF(2000, 1000));
    click(*tool, QPointF(3000, 0));
    KX::PathNodeList now = nodesOf(tool->path());
    // Stops the test if nodes were lost, because the loop below would otherwise read past the end
    // of the list.
    ASSERT_GE(now.size(), fixed.size());
    for (size_t i = 0; i < fixed.size(); ++i)
        EXPECT_TRUE(samePlace(now[i], fixed[i])) << i;
    // Back to polyline: the curve up to the last click is frozen into the path.
    const KX::PathNodeList curve = nodesOf(tool->path());
    tool->setMode(ToolPath::Polyline);
    EXPECT_EQ(tool->type(), ToolId::Polyline);
    // Leaving curve mode turns the curve into ordinary nodes. Control points left behind would let
    // a later click recalculate a part that is meant to be settled.
    EXPECT_TRUE(tool->controlPoints().empty());
    now = nodesOf(tool->path());
    ASSERT_GE(now.size(), fixed.size() + 1);
    for (size_t i = 0; i < fixed.size(); ++i)
        EXPECT_TRUE(samePlace(now[i], fixed[i])) << i;
    // The last two nodes lie at the same place: the end of the frozen curve and the new moving end
    // of the polyline, which starts out there.
    EXPECT_EQ(now.back().x, 3000);
    EXPECT_EQ(now.back().y, 0);
    EXPECT_EQ(now[now.size() - 2].x, 3000) << "the curve ends at the last click";
    rightClick(*tool, QPointF(4000, 0));
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Path")});
    const KX::Path& path = host.onlyPath();
    for (size_t i = 0; i < fixed.size(); ++i)
        EXPECT_TRUE(samePlace(path.node(i), fixed[i])) << i;
    EXPECT_EQ(path.node(path.nodeCount() - 1).x, 4000);
    // A lower bound: the finished path may have at most two nodes fewer than the curve had before
    // the switch, so the curve can't have been thrown away. The sizes are unsigned, so the
    // subtraction needs at least three nodes in curve.
    EXPECT_GT(path.nodeCount(), curve.size() - 3);
}

TEST(ToolPath, EscapeCommitsUpToTheLastPointAndDropsALoneStart)
{
    for (ToolId id : {ToolId::Polyline, ToolId::Curve}) {
        FakeHost host;
        std::unique_ptr<ToolPath> tool = pathTool(host, id);
        click(*tool, QPointF(0, 0));
        mouse(*tool, QEvent::GraphicsSceneMouseMove, 700, 700);
        ASSERT_EQ(host.frame->childCount(), 1u) << id << ": the path is drawn in the frame";
        // There is one fixed point and a moving end. Without the moving end no line remains, so
        // the path is taken out of the frame and no edit is pushed.
        key(*tool, Qt::Key_Escape);
        EXPECT_EQ(host.frame->childCount(), 0u) << id;
        EXPECT_TRUE(host.undoTexts.empty()) << id;
        EXPECT_EQ(tool->state(), 0) << id;
        EXPECT_EQ(host.selectRequests, 0) << id;
        key(*tool, Qt::Key_Escape);
        EXPECT_EQ(host.selectRequests, 1) << id << ": Escape when idle leaves the tool";
    }
    for (ToolId id : {ToolId::Polyline, ToolId::Curve}) {
        FakeHost host;
        std::unique_ptr<ToolPath> tool = pathTool(host, id);
        click(*tool, QPointF(0, 0));
        click(*tool, QPointF(1000, 0));
        // Takes the moving end away from the last click. Escape must drop this position and keep
        // (1000, 0), whereas a right click would have added its own point.
        mouse(*tool, QEvent::GraphicsSceneMouseMove, 1500, 900);
        key(*tool, Qt::Key_Escape);
        ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Path")}) << id;
        const KX::Path& path = host.onlyPath();
        EXPECT_NEAR(path.node(path.nodeCount() - 1).x, 1000, 1e-9) << id << ": ends at the last click";
        EXPECT_NEAR(path.node(path.nodeCount() - 1).y, 0, 1e-9) << id;
        // The Escape above has ended the path, so this right click meets an idle tool and does not
        // start or end anything in the frame.
        rightClick(*tool, QPointF(0, 0));
        EXPECT_EQ(host.selectRequests, 1) << id << ": a right click when idle leaves the tool";
    }
}

TEST(ToolPath, DisabledLayerOrNoFrameStartsNothing)
{
    FakeHost host;
    host.layer->setEnabled(false);
    std::unique_ptr<ToolPath> tool = pathTool(host, ToolId::Polyline);
    click(*tool, QPointF(0, 0));
    EXPECT_EQ(host.status, QStringLiteral("Can't draw on disabled Layer."));
    EXPECT_EQ(tool->state(), 0);
    EXPECT_EQ(host.frame->childCount(), 0u);

    FakeHost noFrame;
    noFrame.frame.reset();
    std::unique_ptr<ToolPath> other = pathTool(noFrame, ToolId::Curve);
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
    e.setButton(Qt::LeftButton);
    // Qt creates these events as accepted. Clearing the flag first means that it can only be set
    // afterwards if the tool takes the press. The tool is called directly, because the mouse
    // helper keeps its event to itself.
    e.ignore();
    other->mousePressEvent(&e, Node(0, 0));
    EXPECT_FALSE(e.isAccepted());
    EXPECT_EQ(other->state(), 0);
}

// A held button adds nodes as time passes and the pointer travels; one that has not moved past
// the start-drag distance adds none.
TEST(ToolPath, FreehandAddsANodeEveryTwoHundredMillisecondsOrSoonerWhenFast)
{
    FakeHost host;
    ClockedPathTool tool(host);
    tool.setMode(ToolPath::Polyline);
    mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0);
    // The count after the press is the starting point, so the checks measure added nodes and don't
    // depend on how many the press makes.
    const size_t start = tool.path()->nodeCount();
    auto moveAt = [&](int t, double x, QPoint screen) {
        tool.now = t;
        mouse(tool, QEvent::GraphicsSceneMouseMove, x, 0, Qt::NoModifier, Qt::LeftButton, screen);
    };
    // The smallest pixel distance that is enough; the first move below stays at the press pixel
    // and adds nothing, even after 1000 ms.
    const int far = QApplication::startDragDistance();
    moveAt(1000, 1, QPoint(0, 0));
    EXPECT_EQ(tool.path()->nodeCount(), start) << "not past the start-drag distance";
    moveAt(399, 10, QPoint(far, 0));
    EXPECT_EQ(tool.path()->nodeCount(), start) << "399 + 10/40 is not past 400";
    moveAt(401, 10, QPoint(far, 0));
    EXPECT_EQ(tool.path()->nodeCount(), start + 1);
    // The last node came at 401 with the pointer at 10, so the next is due past 601. 600 + (20 -
    // 10) / 40 = 600.25 falls short; at 602 the time alone is enough.
    moveAt(600, 20, QPoint(far, 0));
    EXPECT_EQ(tool.path()->nodeCount(), start + 1);
    moveAt(602, 20, QPoint(far, 0));
    EXPECT_EQ(tool.path()->nodeCount(), start + 2);
    // Fast: 8000 units count as 200 ms.
    moveAt(610, 8100, QPoint(far, 0));
    // Only 8 ms have passed since the node at 602, but the pointer went 8080 units, which count as
    // 8080 / 40 = 202 ms. Together that is 210, past the 200 needed.
    EXPECT_EQ(tool.path()->nodeCount(), start + 3);
    // A release far from the press ends the path there.
    mouse(tool, QEvent::GraphicsSceneMouseRelease, 9000, 0, Qt::NoModifier, Qt::LeftButton,
          QPoint(4 * far, 0));
    EXPECT_EQ(tool.state(), 0);
    ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Path")});
    // The release adds no node: it moves the last one, the moving end, to its own position, which
    // the next check finds at x = 9000.
    EXPECT_EQ(host.onlyPath().nodeCount(), start + 3);
    EXPECT_EQ(host.onlyPath().node(start + 2).x, 9000);
}

// Starting on the first node of an open path reverses and continues it; cancel puts it back.
TEST(ToolPath, ContinuingAPathRecordsItsChangeOrPutsItBackOnCancel)
{
    for (bool cancel : {false, true}) {
        FakeHost host;
        auto* object = new KX::VectorObject;
        auto* existing = new KX::Path;
        object->appendChild(existing);
        KX::PathNode a, b;
        b.x = 1000;
        existing->appendNode(a);
        existing->appendNode(b);
        host.frame->appendChild(object);
        const KX::PathNodeList original = existing->nodes();
        std::unique_ptr<ToolPath> tool = pathTool(host, ToolId::Polyline);
        // About 14.1 units from the first node and so within the host's reach of 50. The path
        // continues from the node itself; the click position doesn't appear among the nodes
        // checked below.
        click(*tool, QPointF(10, 10));
        EXPECT_EQ(tool->path(), existing);
        EXPECT_EQ(existing->node(0).x, 1000) << "reversed: the hit end is last";
        click(*tool, QPointF(0, 1000));
        if (cancel) {
            // cancel() gives up the whole drawing, unlike Escape, which keeps a path up to its
            // last click. The path must get back both its nodes and their first order.
            tool->cancel();
            EXPECT_EQ(existing->nodeCount(), 2u);
            EXPECT_TRUE(samePlace(existing->node(0), original[0]));
            EXPECT_TRUE(samePlace(existing->node(1), original[1]));
            EXPECT_TRUE(host.undoTexts.empty());
            continue;
        }
        rightClick(*tool, QPointF(0, 2000));
        // The path was already in the frame, so the edit is a change with its own text, and the
        // number of children stays at 1.
        ASSERT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Modify item")});
        EXPECT_EQ(host.frame->childCount(), 1u);
        const double expected[4][2] = {{1000, 0}, {0, 0}, {0, 1000}, {0, 2000}};
        ASSERT_EQ(existing->nodeCount(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(existing->node(i).x, expected[i][0]) << i;
            EXPECT_EQ(existing->node(i).y, expected[i][1]) << i;
        }
        // The path tool records just the path as the earlier state, where the arc tool records the
        // whole vector object, hence the different cast.
        const auto* before = static_cast<const KX::Path*>(host.changedBefore.get());
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->nodeCount(), 2u);
        // In the earlier state the node at 1000 is still the second one, so the copy was made
        // before the path was reversed.
        EXPECT_EQ(before->node(1).x, 1000);
    }
}

// A path ending on its own start or another end asks the window to join; the new path is still
// one insert.
TEST(ToolPath, EndingOnAPathEndAsksToJoin)
{
    FakeHost host;
    std::unique_ptr<ToolPath> tool = pathTool(host, ToolId::Polyline);
    for (QPointF p : {QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 1000)})
        click(*tool, p);
    // Close to the path's own start at (0, 0), about 14.1 units away, so the end could be joined
    // to it.
    rightClick(*tool, QPointF(10, 10));
    ASSERT_EQ(host.joinRequests.size(), 1u);
    // The request carries the point that was clicked and not the node near it, so the receiver has
    // to look for the end itself.
    EXPECT_EQ(host.joinRequests[0].first.x, 10);
    EXPECT_EQ(host.undoTexts, std::vector<QString>{QStringLiteral("Draw Path")});
    EXPECT_EQ(host.macrosEnded, 0) << "the fake joined nothing";
}

} // namespace
