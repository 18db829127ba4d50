// The select tools and the transform frame against fakes: which objects a rubber band leaves
// selected with Shift and Ctrl, which view a band far outside the drawing turns to, the matrices
// of the frame's drags, and that a drag is one change while a click is none.

#include "tests/support/widgetapplication.h"

#include "app/animationeditor/tools/areaselecttool.h"
#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/tools/selecttool.h"
#include "app/animationeditor/tools/zoomtool.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStandardItemModel>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace AnimationEditor;

constexpr double kPi = 3.14159265358979323846;

// Five objects in a row, each a 1000-unit square at x = 2000 i.
class FakeSelectHost : public ToolHost, public ToolView, public ToolStyle, public ToolSelection
{
  public:
    // objectRows is built on the address of model, so model has to stay declared before it.
    FakeSelectHost() : objectRows(&model)
    {
        for (int i = 0; i < 5; ++i)
            model.appendRow(new QStandardItem(QString::number(i)));
        // An explicit rectangle stops the scene from growing with the items the tests add.
        scene.setSceneRect(-32768, -32768, 65536, 65536);
    }

    // The tools tested here work on the selection and the view, and get along without a frame or a
    // layer.
    KX::Frame* currentFrame() const override { return nullptr; }
    KX::Layer* currentLayer() const override { return nullptr; }
    const KX::Matrix4& inverseViewMatrix() const override { return identity; }
    double drawingDepth() const override { return 0; }
    uint32_t pathColor() const override { return 0; }
    uint32_t accentColor() const override { return 0; }
    double accentIntensity() const override { return 0; }
    QGraphicsScene* drawingScene() const override { return const_cast<QGraphicsScene*>(&scene); }
    void setStatusText(const QString& text) override { status = text; }
    // Counts the call and also empties the selection, so a test can check the request apart from
    // its effect.
    void clearSelection() override
    {
        ++clears;
        objectRows.clearSelection();
    }
    void layerDisabledMessage() override {}
    void startDrawing() override {}
    void endDrawing() override {}
    void clipToDrawingArea(KX::VectorObject*) override {}
    void pushEdit(EditRecord edit) override { edit.discard(); }
    KX::Path* findPathEndAt(const KX::Vector&, bool&, const KX::Path*) const override { return nullptr; }
    void connectPathEnds(const KX::Vector&, KX::Path*, bool&, const QString&) override {}
    void endUndoMacro() override {}
    void zoomToArea(const QPointF&, const QPointF&) override {}
    void requestSelectTool() override {}
    // One object plays all the host's parts, so a test reads the results from a single place.
    ToolView& view() override { return *this; }
    ToolStyle& style() override { return *this; }
    ToolSelection& selection() override { return *this; }

    QItemSelectionModel* objectSelection() const override
    {
        return const_cast<QItemSelectionModel*>(&objectRows);
    }
    // A band without extent meets nothing, which is how a click ends up with an empty result. A
    // band with a negative width or height also meets nothing, so callers have to pass a
    // normalised rectangle. Example: x from 2500 to 4500 and y from 500 to 700 overlaps object 1
    // (2000 to 3000) and object 2 (4000 to 5000).
    QItemSelection objectsIntersecting(const QRectF& rect) const override
    {
        QItemSelection s;
        for (int i = 0; i < 5; ++i) {
            const QRectF object(2000.0 * i, 0, 1000, 1000);
            if (rect.width() > 0 && rect.height() > 0 && rect.intersects(object))
                s.select(model.index(i, 0), model.index(i, 0));
        }
        return s;
    }
    int viewDirection() const override { return direction; }
    // Stores the new direction as well as logging it, so a second turn in the same release starts
    // from the view the first one chose.
    void turnView(int d) override
    {
        direction = d;
        turns.push_back(d);
    }
    void selectArea(bool inverted) override { areaInverted = inverted; }
    void setSelectionArea(const QRectF& rect, bool inverted) override
    {
        area = rect;
        areaInverted = inverted;
    }
    bool areaSelectionInverted() const override { return areaInverted; }
    // Null unless a test sets frame, so in most tests Escape has no frame drag to cancel.
    SelectionTransformItem* selectionFrame() const override { return frame; }

    // Gives one character per row, the row's digit when selected and a dot when not: rows 1 and 2
    // read ".12..".
    std::string selectedRows() const
    {
        std::string rows;
        for (int i = 0; i < 5; ++i)
            rows += objectRows.isSelected(model.index(i, 0)) ? char('0' + i) : '.';
        return rows;
    }

    KX::Matrix4 identity;
    QGraphicsScene scene;
    QStandardItemModel model;
    QItemSelectionModel objectRows;
    QString status;
    int clears = 0;
    int direction = int(ViewDirection::Front);
    std::vector<int> turns;
    QRectF area;
    bool areaInverted = false;
    SelectionTransformItem* frame = nullptr;
};

// Calls the tool's handlers directly, without a scene in between. The event's scene position and
// the Node argument carry the same point, and a type other than press or move goes to the release
// handler.
void mouse(Tool& tool, QEvent::Type type, double x, double y, Qt::KeyboardModifiers mods = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent e(type);
    // Qt reports no button for a move, since no button changed state; the handlers see the same
    // here.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    e.setModifiers(mods);
    e.setScenePos(QPointF(x, y));
    // Events start out accepted, so the flag is cleared to let acceptance come from the tool.
    e.setAccepted(false);
    const Node point(x, y, 0);
    if (type == QEvent::GraphicsSceneMousePress)
        tool.mousePressEvent(&e, point);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool.mouseMoveEvent(&e, point);
    else
        tool.mouseReleaseEvent(&e, point);
}

TEST(SelectToolTest, ShiftAddsCtrlTogglesAndBothToggle)
{
    // Objects 0 and 1 are selected; the band meets objects 1 and 2.
    const struct Case
    {
        Qt::KeyboardModifiers mods;
        const char* expected;
    } cases[] = {
        {Qt::NoModifier, ".12.."},
        {Qt::ShiftModifier, "012.."},
        {Qt::ControlModifier, "0.2.."},
        {Qt::ShiftModifier | Qt::ControlModifier, "0.2.."},
    };
    for (const Case& c : cases) {
        FakeSelectHost host;
        ToolSelect tool(host);
        // The selection must exist before the press, as the modifiers combine the band with what
        // was selected then.
        host.objectRows.select(QItemSelection(host.model.index(0, 0), host.model.index(1, 0)),
                               QItemSelectionModel::Select);
        mouse(tool, QEvent::GraphicsSceneMousePress, 2500, 500, c.mods);
        EXPECT_TRUE(tool.dragging());
        EXPECT_EQ(host.status, QStringLiteral("Select second corner to select objects."));
        // The band runs from (2500, 500) to (4500, 700). Plain, objects 1 and 2 replace the old
        // pair; Shift gives the union 0, 1, 2; Ctrl switches 1 off and 2 on, leaving 0 and 2. With
        // both keys held Ctrl wins.
        mouse(tool, QEvent::GraphicsSceneMouseMove, 4500, 700, c.mods);
        mouse(tool, QEvent::GraphicsSceneMouseRelease, 4500, 700, c.mods);
        EXPECT_EQ(host.selectedRows(), c.expected) << int(c.mods);
        EXPECT_FALSE(tool.dragging());
        EXPECT_EQ(tool.rubberBand(), nullptr);
        EXPECT_EQ(host.status, QStringLiteral("Select first corner to select objects."));
    }
}

TEST(SelectToolTest, ClickKeepsOrClearsAndModifierKeysChangeTheResultMidDrag)
{
    // Press and release share one point, so the band is empty although the point lies inside
    // object 1. Replacing with nothing clears the selection; adding or toggling nothing leaves it
    // alone.
    const struct Case
    {
        Qt::KeyboardModifiers mods;
        const char* expected;
    } cases[] = {{Qt::NoModifier, "....."}, {Qt::ShiftModifier, "01..."}, {Qt::ControlModifier, "01..."}};
    for (const Case& c : cases) {
        FakeSelectHost host;
        ToolSelect tool(host);
        host.objectRows.select(QItemSelection(host.model.index(0, 0), host.model.index(1, 0)),
                               QItemSelectionModel::Select);
        mouse(tool, QEvent::GraphicsSceneMousePress, 2500, 500, c.mods);
        mouse(tool, QEvent::GraphicsSceneMouseRelease, 2500, 500, c.mods);
        EXPECT_EQ(host.selectedRows(), c.expected) << int(c.mods);
    }
    // Pressing Ctrl in the middle of a drag toggles at once; releasing it replaces again.
    FakeSelectHost host;
    ToolSelect tool(host);
    host.objectRows.select(host.model.index(1, 0), QItemSelectionModel::Select);
    mouse(tool, QEvent::GraphicsSceneMousePress, 1500, 500);
    // The band from x = 1500 to 2500 meets object 1 alone, which is also the one already selected:
    // replacing keeps it and toggling removes it.
    mouse(tool, QEvent::GraphicsSceneMouseMove, 2500, 700);
    EXPECT_EQ(host.selectedRows(), ".1...");
    // As the window system sends them: the state before the key, which the event flips.
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    // Qt flips the bit of the key being pressed when modifiers() is asked for a modifier key's own
    // event. The assertion makes sure the test relies on that and not on the raw state passed in.
    ASSERT_EQ(ctrl.modifiers(), Qt::ControlModifier);
    tool.keyPressEvent(&ctrl);
    // Key events begin as accepted, so false means that the tool passed this one on, even though
    // it updated the selection.
    EXPECT_FALSE(ctrl.isAccepted());
    EXPECT_EQ(host.selectedRows(), ".....");
    // Built with Ctrl still held; the flip turns that into no modifier, and the band replaces
    // again.
    QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    tool.keyReleaseEvent(&ctrlUp);
    EXPECT_EQ(host.selectedRows(), ".1...");
    // Escape mid-drag does not end it; idle, it clears the selection.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    tool.keyPressEvent(&escape);
    EXPECT_TRUE(tool.dragging());
    EXPECT_EQ(host.clears, 0);
    // Ends the drag, which makes the tool idle for the second Escape.
    mouse(tool, QEvent::GraphicsSceneMouseRelease, 2500, 700);
    QKeyEvent escape2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    tool.keyPressEvent(&escape2);
    EXPECT_TRUE(escape2.isAccepted());
    EXPECT_EQ(host.clears, 1);
}

TEST(SelectToolTest, PressesOnHandlesAndEditableOverlaysGoThrough)
{
    FakeSelectHost host;
    ToolSelect tool(host);
    // The kind is read from the item's data slot 0. Kinds 11 and 2 pass although they are not
    // selectable, kind 1 passes when it is selectable, and the remaining kinds let the tool start
    // a band on top of them.
    const struct Case
    {
        int kind;
        bool selectable;
        bool passes;
    } cases[] = {{11, false, true}, {2, false, true},   {1, true, true},
                 {1, false, false}, {33, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        // The rectangle covers the origin, where the press goes.
        auto* item = host.scene.addRect(QRectF(-100, -100, 200, 200));
        item->setData(0, c.kind);
        item->setFlag(QGraphicsItem::ItemIsSelectable, c.selectable);
        EXPECT_EQ(pressReachesItem(&host.scene, QPointF(0, 0)), c.passes) << c.kind;
        mouse(tool, QEvent::GraphicsSceneMousePress, 0, 0);
        // A press belongs either to the item or to the band, so dragging() must be the opposite of
        // what pressReachesItem says.
        EXPECT_EQ(tool.dragging(), !c.passes) << c.kind;
        // The tool is shared by the cases, so a started band has to end before the next one.
        mouse(tool, QEvent::GraphicsSceneMouseRelease, 0, 0);
        // Deleting an item takes it out of its scene; left behind, it would lie under the next
        // case's press.
        delete item;
    }
    // A right press is the scene's.
    QGraphicsSceneMouseEvent right(QEvent::GraphicsSceneMousePress);
    right.setButton(Qt::RightButton);
    right.setAccepted(false);
    tool.mousePressEvent(&right, Node());
    EXPECT_FALSE(right.isAccepted());
    EXPECT_FALSE(tool.dragging());
}

TEST(SelectToolTest, BandsFarOutsideTheDrawingTurnTheView)
{
    const int F = int(ViewDirection::Front), R = int(ViewDirection::Right), T = int(ViewDirection::Top),
              B = int(ViewDirection::Bottom), L = int(ViewDirection::Left), K = int(ViewDirection::Back);
    // On one axis the band's centre must be more than 50000 from the origin, and on the other its
    // corners must differ by more than 30000. First case: the centre is at x = -57500 and y goes
    // from 20000 to -20000, a difference of 40000, so Front turns to Top. The second case drags
    // the same band upwards in y instead and gets Bottom, so the drag's direction counts and the
    // corners must not be sorted before this test.
    const struct Case
    {
        int direction;
        QPointF first, second;
        std::vector<int> turns;
    } cases[] = {
        {F, {-60000, 20000}, {-55000, -20000}, {T}},
        {F, {-60000, -20000}, {-55000, 20000}, {B}},
        // d of exactly 30000 turns nothing; a centre 50000 from the origin neither.
        {F, {-60000, 15000}, {-55000, -15000}, {}},
        {F, {-50000, 40000}, {-50000, -40000}, {}},
        {F, {20000, 60000}, {-20000, 55000}, {R}},
        {R, {60000, -20000}, {55000, 20000}, {B}},
        {R, {-20000, -60000}, {20000, -55000}, {F}},
        {T, {60000, 20000}, {55000, -20000}, {K}},
        {B, {60000, 20000}, {55000, -20000}, {F}},
        {L, {20000, 60000}, {-20000, 55000}, {F}},
        {K, {60000, 20000}, {55000, -20000}, {B}},
        {K, {-20000, 60000}, {20000, 55000}, {R}},
        // Both tests: the second starts from the view the first chose (Front, then Top turns Right).
        {F, {100000, 100000}, {60000, 60000}, {T, R}},
    };
    for (const Case& c : cases) {
        // A fresh host per case, since a turn changes the direction that the next case would start
        // from.
        FakeSelectHost host;
        host.direction = c.direction;
        ToolSelect tool(host);
        mouse(tool, QEvent::GraphicsSceneMousePress, c.first.x(), c.first.y());
        mouse(tool, QEvent::GraphicsSceneMouseMove, c.second.x(), c.second.y());
        mouse(tool, QEvent::GraphicsSceneMouseRelease, c.second.x(), c.second.y());
        // Comparing the whole list checks the number and the order of the turns, not just the
        // final view.
        EXPECT_EQ(host.turns, c.turns) << c.direction << " " << c.first.x() << "," << c.first.y();
    }
}

TEST(SelectAreaToolTest, SetsTheAreaAndSelectsWhatItMeets)
{
    FakeSelectHost host;
    // Selected before the tool is built, so that there is something for the constructor to drop.
    host.objectRows.select(host.model.index(4, 0), QItemSelectionModel::Select);
    ToolSelectArea tool(host);
    // Choosing the tool drops the selection.
    EXPECT_EQ(host.clears, 1);
    EXPECT_EQ(host.selectedRows(), ".....");
    EXPECT_EQ(host.status, QStringLiteral("Select first corner to select area."));
    // Set by hand so that the press is seen to put the area back to not inverted.
    host.areaInverted = true;
    mouse(tool, QEvent::GraphicsSceneMousePress, 500, 500, Qt::ShiftModifier);
    EXPECT_FALSE(host.areaInverted);
    EXPECT_EQ(host.status, QStringLiteral("Select second corner to select area."));
    mouse(tool, QEvent::GraphicsSceneMouseMove, 2500, 800, Qt::ControlModifier);
    mouse(tool, QEvent::GraphicsSceneMouseRelease, 2500, 800, Qt::ControlModifier);
    // The band spans x from 500 to 2500, overlapping object 0 up to 1000 and object 1 from 2000.
    EXPECT_EQ(host.selectedRows(), "01...");
    // The area handed to the host is the band itself, 2000 by 300, not the bounds of the objects
    // it meets.
    EXPECT_EQ(host.area, QRectF(500, 500, 2000, 300));
    EXPECT_FALSE(tool.dragging());
    EXPECT_EQ(host.status, QStringLiteral("Select first corner to select area."));
}

// Both selecting tools: Escape when idle clears (on the press only) and is taken; other keys and
// every key during a band drag go on to the scene, the drag untouched.
TEST(SelectingToolTest, KeysWhenIdleAndDuringADrag)
{
    // Factories rather than finished tools, because a tool is bound to its host and each case
    // needs a new pair.
    const struct
    {
        const char* name;
        std::unique_ptr<Tool> (*make)(FakeSelectHost&);
    } tools[] = {
        {"select", [](FakeSelectHost& h) { return std::unique_ptr<Tool>(new ToolSelect(h)); }},
        {"area", [](FakeSelectHost& h) { return std::unique_ptr<Tool>(new ToolSelectArea(h)); }},
    };
    const struct
    {
        bool dragging;
        Qt::Key key;
        bool press;
        bool accepted;
        int clears;
    } cases[] = {
        {false, Qt::Key_Escape, true, true, 1}, {false, Qt::Key_Escape, false, true, 0},
        {false, Qt::Key_A, true, false, 0},     {true, Qt::Key_Escape, true, false, 0},
        {true, Qt::Key_Shift, true, false, 0},  {true, Qt::Key_Escape, false, false, 0},
    };
    for (const auto& t : tools) {
        for (const auto& c : cases) {
            FakeSelectHost host;
            std::unique_ptr<Tool> tool = t.make(host);
            // Both factories return classes derived from SelectingTool, which is what makes this
            // downcast valid; a tool added to the table has to be one too.
            auto* selecting = static_cast<SelectingTool*>(tool.get());
            if (c.dragging)
                mouse(*tool, QEvent::GraphicsSceneMousePress, 500, 500);
            // Read after the tool is built, because the area tool already clears the selection
            // once in its constructor.
            const int before = host.clears;
            QKeyEvent e(c.press ? QEvent::KeyPress : QEvent::KeyRelease, c.key, Qt::NoModifier);
            // Starts with the opposite of the expected flag, so the check below passes only if the
            // tool sets it.
            e.setAccepted(!c.accepted);
            if (c.press)
                tool->keyPressEvent(&e);
            else
                tool->keyReleaseEvent(&e);
            EXPECT_EQ(e.isAccepted(), c.accepted) << t.name << ' ' << c.key << ' ' << c.press;
            EXPECT_EQ(host.clears - before, c.clears) << t.name << ' ' << c.key << ' ' << c.press;
            EXPECT_EQ(selecting->dragging(), c.dragging) << t.name;
        }
    }
}

// --- The transform frame --------------------------------------------------------------------

// The selection is one box; each transform maps the box it had at the start of the change.
class FakeFrameHost : public SelectionFrameHost
{
  public:
    // A grid above 1 rounds to the nearest multiple and does no clamping; otherwise the point is
    // held within -32768 to 32767. With a grid of 500, x = 3130 is 6.26 steps and becomes 3000.
    Node constrainPoint(double x, double y) override
    {
        auto clamp = [](double v) { return std::max(-32768.0, std::min(32767.0, v)); };
        const double g = grid;
        return Node(g > 1 ? std::round(x / g) * g : clamp(x), g > 1 ? std::round(y / g) * g : clamp(y), 0);
    }
    // Takes the snapshot that later transforms and a revert start from, so it has to come before
    // the first transformSelection of a drag.
    void beginSelectionChange(bool split) override
    {
        calls.push_back(split ? "begin split" : "begin");
        snapshot = box;
        open = true;
    }
    // Returns the box as it was at the start of the change. The live one comes from
    // selectedObjectsBoundingRect, and the two differ during a drag.
    KX::BoundingBox selectionBoundingRect() const override { return snapshot; }
    void transformSelection(const KX::Matrix4& m) override
    {
        ++transforms;
        last = m;
        // Maps the snapshot, not the current box, so a later matrix replaces an earlier one
        // instead of stacking on it. Two opposite corners are mapped, not all four, so after a
        // rotation the result is the box built from those two images.
        box = KX::BoundingBox::fromCorners(m.map(snapshot.min), m.map(snapshot.max));
    }
    KX::BoundingBox selectedObjectsBoundingRect() const override { return box; }
    void commitSelectionChange(const QString& text) override
    {
        calls.push_back("commit " + text.toStdString());
        open = false;
    }
    // Leaves the box as it is: this is the path of a press that never became a change, whereas
    // revertSelectionChange puts the snapshot back.
    void discardSelectionSnapshot() override
    {
        calls.push_back("discard");
        open = false;
    }
    void revertSelectionChange() override
    {
        calls.push_back("revert");
        box = snapshot;
        open = false;
    }

    KX::BoundingBox box =
        KX::BoundingBox::fromCorners(KX::Vector(-2000, -1000, 0), KX::Vector(2000, 1000, 0));
    // Starts equal to box, so a request for the bounds before any change gets a usable answer; box
    // must stay declared first.
    KX::BoundingBox snapshot = box;
    KX::Matrix4 last;
    // The log of calls in order, with the undo text of a commit, which the drag tests compare as a
    // whole.
    std::vector<std::string> calls;
    int transforms = 0;
    bool open = false;
    double grid = 0;
};

KX::BoundingBox box(double x0, double y0, double x1, double y1)
{
    return KX::BoundingBox::fromCorners(KX::Vector(x0, y0, 0), KX::Vector(x1, y1, 0));
}

// Maps a point in the plane z = 0 and drops the resulting z, so the tests can state 2D points.
QPointF image(const KX::Matrix4& m, double x, double y)
{
    const KX::Vector v = m.map(KX::Vector(x, y, 0));
    return QPointF(v.x, v.y);
}

// The tolerance absorbs rounding from the trigonometry and the divisions; what names the failing
// point in the output.
void expectNear(const QPointF& a, const QPointF& b, const char* what)
{
    EXPECT_NEAR(a.x(), b.x(), 1e-6) << what;
    EXPECT_NEAR(a.y(), b.y(), 1e-6) << what;
}

using Role = SelectionTransformHandle::Role;

TEST(SelectionTransformFrameTest, CornerAndEdgeScalesWithShiftAndCtrl)
{
    // Box (-2000, -1000) to (2000, 1000); the (max x, max y) corner dragged to (3000, 3000).
    const KX::BoundingBox b = box(-2000, -1000, 2000, 1000);
    // The box is 4000 by 2000. With Shift the corner case widens it to 5000, a factor of 1.25, so
    // the height becomes 2500 and the top 1500. The MaxXEdge case with Shift goes from 4000 to
    // 6000 wide, factor 1.5, and the height of 3000 is spread evenly about the centre line.
    // MinYEdge with both keys mirrors -3000 to 3000, factor 3, which makes the width 12000.
    const struct Case
    {
        Role role;
        // For an edge handle the coordinate along the edge has no influence; 9999 would show at
        // once in the result if it did.
        QPointF target;
        bool shift, ctrl;
        QRectF expected; // where the box goes
    } cases[] = {
        {Role::MaxXMaxY, {3000, 3000}, false, false, QRectF(QPointF(-2000, -1000), QPointF(3000, 3000))},
        // Shift: onto the diagonal, y = 3000 / 2.
        {Role::MaxXMaxY, {3000, 3000}, true, false, QRectF(QPointF(-2000, -1000), QPointF(3000, 1500))},
        // Ctrl: the opposite corner mirrors the pointer about the centre.
        {Role::MaxXMaxY, {3000, 3000}, false, true, QRectF(QPointF(-3000, -3000), QPointF(3000, 3000))},
        {Role::MaxXMaxY, {3000, 3000}, true, true, QRectF(QPointF(-3000, -1500), QPointF(3000, 1500))},
        // Across the opposite corner: normalised, never mirrored.
        {Role::MaxXMaxY, {-4000, -2000}, false, false, QRectF(QPointF(-4000, -2000), QPointF(-2000, -1000))},
        {Role::MinXMinY, {-4000, 0}, false, false, QRectF(QPointF(-4000, 0), QPointF(2000, 1000))},
        // Edges: the height follows the width's factor with Shift.
        {Role::MaxXEdge, {4000, 9999}, false, false, QRectF(QPointF(-2000, -1000), QPointF(4000, 1000))},
        {Role::MaxXEdge, {4000, 9999}, true, false, QRectF(QPointF(-2000, -1500), QPointF(4000, 1500))},
        {Role::MaxXEdge, {4000, 9999}, false, true, QRectF(QPointF(-4000, -1000), QPointF(4000, 1000))},
        {Role::MinYEdge, {9999, -3000}, true, true, QRectF(QPointF(-6000, -3000), QPointF(6000, 3000))},
    };
    for (const Case& c : cases) {
        const KX::Matrix4 m = SelectionTransformItem::scaleToBox(b, c.role, c.target, c.shift, c.ctrl);
        // The two scale factors on the diagonal. They are checked by sign because the rectangle
        // below is normalised, and a mirrored box would look the same there.
        EXPECT_GE(m.m[0], 0);
        EXPECT_GE(m.m[5], 0);
        const QRectF r = QRectF(image(m, b.min.x, b.min.y), image(m, b.max.x, b.max.y)).normalized();
        expectNear(r.topLeft(), c.expected.topLeft(), "min corner");
        expectNear(r.bottomRight(), c.expected.bottomRight(), "max corner");
    }
    // A vertical line keeps its x scale when dragged sideways.
    const KX::BoundingBox line = box(100, -1000, 100, 1000);
    const KX::Matrix4 m =
        SelectionTransformItem::scaleToBox(line, Role::MaxXEdge, QPointF(5000, 0), false, false);
    // The line has no width, so new width over old width would divide by zero; the x factor stays
    // 1 instead.
    EXPECT_DOUBLE_EQ(m.m[0], 1.0);
    EXPECT_TRUE(std::isfinite(m.m[3]));
}

TEST(SelectionTransformFrameTest, RotationAndShear)
{
    const KX::BoundingBox b = box(-2000, -1000, 2000, 1000);
    // A quarter turn with Ctrl is exactly 90 degrees.
    KX::Matrix4 m =
        SelectionTransformItem::rotateFromCorner(b, QPointF(2000, 1000), QPointF(-1000, 2000), false, true);
    // (2000, 1000) and (-1000, 2000) are perpendicular and equally far from the centre, so the
    // turn is 90 degrees with a scale of 1, and (1000, 0) lands on (0, 1000).
    expectNear(image(m, 1000, 0), QPointF(0, 1000), "quarter turn");
    // 40 degrees from the start direction, with Ctrl, turns 45.
    const double a0 = std::atan2(1000, 2000), a1 = a0 + 40 * kPi / 180;
    // Keeps the pointer at the distance it started from, so that no scaling mixes with the rounded
    // angle.
    const double r = std::hypot(2000, 1000);
    m = SelectionTransformItem::rotateFromCorner(b, QPointF(2000, 1000),
                                                 QPointF(r * std::cos(a1), r * std::sin(a1)), false, true);
    expectNear(image(m, 1000, 0), QPointF(1000 * std::cos(kPi / 4), 1000 * std::sin(kPi / 4)), "45 degrees");
    // Shift turns without resizing; without it the distance scales.
    m = SelectionTransformItem::rotateFromCorner(b, QPointF(2000, 1000), QPointF(-2000, 4000), true, false);
    // The pointer is twice as far from the centre as at the start, about 4472 against 2236. Shift
    // ignores that and the length of 1000 stays.
    EXPECT_NEAR(std::hypot(image(m, 1000, 0).x(), image(m, 1000, 0).y()), 1000, 1e-6);
    m = SelectionTransformItem::rotateFromCorner(b, QPointF(2000, 1000), QPointF(-2000, 4000), false, false);
    // Without Shift the same ratio of 2 doubles the length.
    EXPECT_NEAR(std::hypot(image(m, 1000, 0).x(), image(m, 1000, 0).y()), 2000, 1e-6);

    // The max-x edge dragged +1000 in y: that side moves by 1000, the min-x side stays.
    m = SelectionTransformItem::shearFromEdge(b, Role::MaxXEdge, QPointF(2000, 0), QPointF(2000, 1000), false,
                                              false);
    // The shift grows from 0 at x = -2000 to 1000 at x = 2000, a slope of 1000 / 4000.
    expectNear(image(m, 2000, 0), QPointF(2000, 1000), "max-x side");
    expectNear(image(m, -2000, 0), QPointF(-2000, 0), "min-x side");
    m = SelectionTransformItem::shearFromEdge(b, Role::MaxXEdge, QPointF(2000, 0), QPointF(2000, 1000), false,
                                              true);
    // Ctrl fixes the centre instead of the far side. The slope is then 1000 / 2000, and the min-x
    // side moves the other way by the same amount.
    expectNear(image(m, 2000, 0), QPointF(2000, 1000), "max-x side, ctrl");
    expectNear(image(m, -2000, 0), QPointF(-2000, -1000), "min-x side, ctrl");
    // Across the edge the side stretches, unless Shift.
    m = SelectionTransformItem::shearFromEdge(b, Role::MinYEdge, QPointF(0, -1000), QPointF(500, -3000),
                                              false, false);
    // The pointer moved 500 along the edge and 2000 away from it, so the height doubles from 2000
    // to 4000 while the max-y side keeps its place.
    expectNear(image(m, 0, -1000), QPointF(500, -3000), "min-y side");
    expectNear(image(m, 0, 1000), QPointF(0, 1000), "max-y side");
    m = SelectionTransformItem::shearFromEdge(b, Role::MinYEdge, QPointF(0, -1000), QPointF(500, -3000), true,
                                              false);
    // Shift drops the part across the edge: the side slides by 500 and its y stays at -1000.
    expectNear(image(m, 0, -1000), QPointF(500, -1000), "min-y side, shift");
    // A box without extent across the edge gives finite numbers.
    m = SelectionTransformItem::shearFromEdge(box(0, -1000, 0, 1000), Role::MaxXEdge, QPointF(0, 0),
                                              QPointF(3000, 500), false, false);
    // The box has zero width, the divisor of the slope, so an unguarded division would put an
    // infinity or a NaN in the matrix.
    for (double v : m.m)
        EXPECT_TRUE(std::isfinite(v));
}

TEST(SelectionTransformFrameTest, BoundsShowOrHideTheFrame)
{
    FakeFrameHost host;
    QGraphicsScene scene(-32768, -32768, 65536, 65536);
    auto* frame = new SelectionTransformItem(&host);
    // The scene owns the frame from here on, unless it is deleted first, as at the end of this
    // test.
    scene.addItem(frame);
    // Without bounds there is nothing to surround, so the frame begins hidden.
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->data(0).toInt(), 10);
    // Kind 11 is one that pressReachesItem lets through, so a press on a handle starts a transform
    // and not a rubber band.
    EXPECT_EQ(frame->handle(Role::MinXEdge)->data(0).toInt(), 11);
    frame->setBounds(box(-2000, -1000, 2000, 1000));
    EXPECT_TRUE(frame->isVisible());
    // Corner handles sit on the corners, and edge handles in the middle of their side.
    EXPECT_EQ(frame->handle(Role::MinXMaxY)->pos(), QPointF(-2000, 1000));
    EXPECT_EQ(frame->handle(Role::MaxYEdge)->pos(), QPointF(0, 1000));
    EXPECT_EQ(frame->handle(Role::MinYEdge)->pos(), QPointF(0, -1000));
    // Four points in order around the box; the first is not repeated at the end.
    EXPECT_EQ(frame->polygon(), QPolygonF({QPointF(-2000, -1000), QPointF(2000, -1000), QPointF(2000, 1000),
                                           QPointF(-2000, 1000)}));
    // A vertical line has a frame; a single point and a box far outside have none.
    frame->setBounds(box(100, -1000, 100, 1000));
    EXPECT_TRUE(frame->isVisible());
    frame->setBounds(box(100, 100, 100, 100));
    EXPECT_FALSE(frame->isVisible());
    // The scene ends at 32768, so this box lies wholly beyond it.
    frame->setBounds(box(40000, 40000, 50000, 50000));
    EXPECT_FALSE(frame->isVisible());
    frame->setBounds(KX::BoundingBox());
    EXPECT_FALSE(frame->isVisible());
    delete frame;
    // The handles must go with the frame, or they would still be listed here.
    EXPECT_TRUE(scene.items().isEmpty());
}

// Sends the event through the scene, which picks the item under the press and gives it the later
// moves and the release. The handles are thus reached as in the running program, unlike with
// mouse() above.
void sendToScene(QGraphicsScene& scene, QEvent::Type type, QPointF p, Qt::MouseButton button,
                 Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    // buttons() is the state after the event. It must be empty on release, as the scene lets go of
    // the grabbing item when no button is held any more.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    e.setButtonDownScenePos(button, p);
    e.setScenePos(p);
    e.setModifiers(mods);
    QCoreApplication::sendEvent(&scene, &e);
}

TEST(SelectionTransformFrameTest, ADragIsOneChangeAndAClickNone)
{
    FakeFrameHost host;
    QGraphicsScene scene(-32768, -32768, 65536, 65536);
    auto* frame = new SelectionTransformItem(&host);
    scene.addItem(frame);
    frame->setBounds(host.box);
    const QPointF corner(2000, 1000);

    // A click within the handle's reach (315 units) changes nothing.
    sendToScene(scene, QEvent::GraphicsSceneMousePress, corner + QPointF(310, -310), Qt::LeftButton);
    sendToScene(scene, QEvent::GraphicsSceneMouseRelease, corner + QPointF(310, -310), Qt::LeftButton);
    // No begin is logged, so a press by itself opens no change; it just leaves a snapshot to drop.
    EXPECT_EQ(host.calls, std::vector<std::string>{"discard"});
    EXPECT_EQ(host.transforms, 0);

    // A left drag: one begin however many moves, one commit.
    host.calls.clear();
    sendToScene(scene, QEvent::GraphicsSceneMousePress, corner, Qt::LeftButton);
    // The moves go out in steps of 200 and end at (3000, 2000), where the release happens too.
    for (int i = 1; i <= 5; ++i)
        sendToScene(scene, QEvent::GraphicsSceneMouseMove, corner + QPointF(200 * i, 200 * i),
                    Qt::LeftButton);
    sendToScene(scene, QEvent::GraphicsSceneMouseRelease, corner + QPointF(1000, 1000), Qt::LeftButton);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"begin split", "commit Scale selected Objects with bounding box"}));
    // The last matrix maps the box from the start of the drag, so the whole movement is in it and
    // not just the final step.
    expectNear(image(host.last, 2000, 1000), QPointF(3000, 2000), "dragged corner");
    expectNear(image(host.last, -2000, -1000), QPointF(-2000, -1000), "opposite corner");
    EXPECT_EQ(frame->handle(Role::MaxXMaxY)->pos(), QPointF(3000, 2000));

    // A right drag on a corner rotates and leaves an upright frame around the result.
    host.calls.clear();
    // The box is now (-2000, -1000) to (3000, 2000), left by the drag before; the handles must
    // match it before their positions are read.
    frame->setBounds(host.box);
    const QPointF maxCorner = frame->handle(Role::MaxXMaxY)->pos();
    // The button picks the kind of change: on the same corner, left scales and right rotates.
    sendToScene(scene, QEvent::GraphicsSceneMousePress, maxCorner, Qt::RightButton);
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, QPointF(-1500, 3000), Qt::RightButton,
                Qt::ControlModifier);
    sendToScene(scene, QEvent::GraphicsSceneMouseRelease, QPointF(-1500, 3000), Qt::RightButton,
                Qt::ControlModifier);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"begin split", "commit Rotate selected Objects with bounding box"}));
    // After the commit the frame is laid around the host's live box, so its handles must agree
    // with that box and not with the turned corners.
    const QPointF lo = frame->handle(Role::MinXMinY)->pos(), hi = frame->handle(Role::MaxXMaxY)->pos();
    EXPECT_NEAR(lo.x(), host.box.min.x, 1e-6);
    EXPECT_NEAR(hi.y(), host.box.max.y, 1e-6);

    // A drag that comes back to where it started: the objects go back and no step is made,
    // whatever the last move showed.
    host.calls.clear();
    frame->setBounds(host.box);
    const QPointF back = frame->handle(Role::MaxXMaxY)->pos();
    sendToScene(scene, QEvent::GraphicsSceneMousePress, back, Qt::LeftButton);
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, back + QPointF(800, 600), Qt::LeftButton);
    // Released on the exact starting point without a move back to it, so the release position has
    // to be looked at by itself. The earlier move had already opened the change, hence a revert
    // and not a discard.
    sendToScene(scene, QEvent::GraphicsSceneMouseRelease, back, Qt::LeftButton);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"begin split", "revert"}));
    delete frame;
}

TEST(SelectionTransformFrameTest, EscapeRevertsTheDragAndTargetsSnapToTheGrid)
{
    FakeFrameHost host;
    host.grid = 500;
    // Two fakes are needed: host serves the frame, tools serves the select tool. They meet in the
    // scene and in tools.frame.
    FakeSelectHost tools;
    QGraphicsScene& scene = tools.scene;
    auto* frame = new SelectionTransformItem(&host);
    // This is how the select tool finds the frame when Escape arrives.
    tools.frame = frame;
    scene.addItem(frame);
    frame->setBounds(host.box);
    ToolSelect tool(tools);
    const QPointF edge = frame->handle(Role::MaxXEdge)->pos();
    sendToScene(scene, QEvent::GraphicsSceneMousePress, edge, Qt::LeftButton);
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, edge + QPointF(1130, 40), Qt::LeftButton);
    // Snapped: the max-x side sits at 2000 + 1000.
    expectNear(image(host.last, 2000, 0), QPointF(3000, 0), "snapped edge");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the tool, which has no band drag of its own; the frame's drag is the one to
    // cancel.
    tool.keyPressEvent(&escape);
    EXPECT_TRUE(escape.isAccepted());
    // The Escape is used up by the drag, so the selection survives it.
    EXPECT_EQ(tools.clears, 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"begin split", "revert"}));
    EXPECT_EQ(frame->handle(Role::MaxXEdge)->pos(), edge);
    // The rest of the drag does nothing.
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, edge + QPointF(3000, 0), Qt::LeftButton);
    sendToScene(scene, QEvent::GraphicsSceneMouseRelease, edge + QPointF(3000, 0), Qt::LeftButton);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"begin split", "revert"}));
    EXPECT_EQ(frame->handle(Role::MaxXEdge)->pos(), edge);
    // Cleared before the delete, since selectionFrame() would otherwise hand out a dangling
    // pointer while the tool still exists.
    tools.frame = nullptr;
    delete frame;
}

} // namespace
