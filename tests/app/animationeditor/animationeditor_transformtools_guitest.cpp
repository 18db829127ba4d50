// The rotate, shear and trapezoid tool and the two copy tools inside the window: live previews
// from the snapshots, one undo step at the last click, and Escape or the right button putting
// everything back.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/tools/copiestool.h"
#include "app/animationeditor/tools/rotatetool.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/tool.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/layer.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

// Screen pixels are scene units / 100, so a move of 2000 units is a drag and 0 a click.
void send(AnimationEditor::AnimationEditor& w, QEvent::Type type, double x, double y,
          Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event is built by hand and passed straight to the current tool, so neither the view nor
    // the scene's own event delivery takes part in these tests.
    QGraphicsSceneMouseEvent e(type);
    // Qt reports no single button for a move, so the button argument has no effect on moves.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    e.setModifiers(modifiers);
    e.setScenePos(QPointF(x, y));
    // The cast cuts toward zero, so scene x 3050 becomes pixel 30. Positions less than 100 units
    // apart can fall on the same pixel.
    e.setScreenPos(QPoint(int(x / 100), int(y / 100)));
    // The tool receives the raw position inside the event and the constrained point beside it, so
    // a test that depends on exact coordinates has to allow for what constrainPoint does to them.
    const AnimationEditor::Node p = w.constrainPoint(x, y);
    AnimationEditor::Tool* tool = w.currentTool();
    // A type that is neither press nor move ends up as a release, so callers must pass one of the
    // three mouse types.
    if (type == QEvent::GraphicsSceneMousePress)
        tool->mousePressEvent(&e, p);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool->mouseMoveEvent(&e, p);
    else
        tool->mouseReleaseEvent(&e, p);
}

// Press and release share one position, hence one screen pixel, so the tool sees no drag between
// them. Each half looks up the current tool anew through send().
void click(AnimationEditor::AnimationEditor& w, double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(w, QEvent::GraphicsSceneMousePress, x, y, Qt::LeftButton, modifiers);
    send(w, QEvent::GraphicsSceneMouseRelease, x, y, Qt::LeftButton, modifiers);
}

// The key goes directly to the current tool, so keyboard focus and shortcuts of the window play no
// part.
void escape(AnimationEditor::AnimationEditor& w)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    w.currentTool()->keyPressEvent(&e);
}

// The scene points of every node of the frame's vector objects, in order.
std::vector<QPointF> scenePoints(AnimationEditor::AnimationEditor& w, const KX::Frame& frame)
{
    // Points come in child, path, node order. Tests compare two of these lists index by index,
    // which holds as long as the operation between them keeps that order.
    std::vector<QPointF> points;
    for (unsigned i = 0; i < frame.childCount(); ++i) {
        const auto* object = dynamic_cast<const KX::VectorObject*>(frame.child(i));
        if (!object)
            continue;
        for (const KX::Path* path : object->paths()) {
            for (const KX::PathNode& n : path->nodes()) {
                // The frame's own coordinates go through the view matrix, so expected values in
                // the tests can be written in the same scene units as the clicks.
                const KX::Vector p = w.viewMatrix().map(KX::Vector(n.x, n.y, n.z));
                points.emplace_back(p.x, p.y);
            }
        }
    }
    return points;
}

// The item must be a KX::LaserObject, since the cast is unchecked. Just two opposite corners are
// mapped, which yields the true box as long as the view matrix neither rotates nor shears.
KX::BoundingBox sceneBox(AnimationEditor::AnimationEditor& w, const KX::ShowFileItem* item)
{
    const KX::BoundingBox b = static_cast<const KX::LaserObject*>(item)->boundingBox();
    return KX::BoundingBox::fromCorners(w.viewMatrix().map(b.min), w.viewMatrix().map(b.max));
}

// Writes the node coordinates as text in the frame's own units, so that two states can be compared
// with one string comparison. Layer, colour and selection are not part of it, and children that
// are not vector objects are passed over.
std::string bytesOf(const KX::Frame& frame)
{
    std::string out;
    for (unsigned i = 0; i < frame.childCount(); ++i) {
        const auto* object = dynamic_cast<const KX::VectorObject*>(frame.child(i));
        if (!object)
            continue;
        for (const KX::Path* path : object->paths()) {
            for (const KX::PathNode& n : path->nodes())
                out += std::to_string(n.x) + "," + std::to_string(n.y) + "," + std::to_string(n.z) + ";";
        }
        // The bar closes an object, so the same nodes spread over two objects give a different
        // string than in one.
        out += "|";
    }
    return out;
}

// The common starting point: an open window on a one-frame animation with one selected rectangle
// and an empty undo stack. The three pointers refer to things reached through the fixture and own
// nothing, so they are good only while f lives.
struct Editor
{
    EditorFixture f;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;
    QUndoStack* stack = nullptr;

    // One frame holding a rectangle (scene corners given), selected.
    explicit Editor(double x0 = 1000, double y0 = 1000, double x1 = 5000, double y1 = 3000)
    {
        KX::Sequence* animation = f.addAnimation(1, 0);
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
        frame = w->currentFrame();
        stack = f.model->undoStack(0);
        // A constructor cannot use the fatal ASSERT macros, so a missing frame just ends the setup
        // here and tests check frame themselves before going on.
        if (!frame)
            return;
        bool ok = false;
        const KX::Matrix4 toFrame = KX::Matrix4::inverted(w->viewMatrix(), ok);
        // A unit square is stretched and moved into place. The rightmost matrix acts first: with
        // the default corners it scales by 4000 x 2000, moves by (1000, 1000) and then goes from
        // scene to frame units. Equal x0 and x1, or y0 and y1, flatten it to a line, which some
        // tests want.
        auto* object = rectangleObject(0, 0, 1, 1, 0xff00ff00u);
        object->transform(KX::Matrix4::multiply(
            toFrame, KX::Matrix4::multiply(KX::Matrix4::translation(KX::Vector(x0, y0, 0)),
                                           KX::Matrix4::scaling(KX::Vector(x1 - x0, y1 - y0, 1)))));
        object->setLayer(w->currentLayer());
        f.model->insertItem(frame, 0, object, QString());
        // Anything the setup recorded is dropped, so a test can count undo steps from zero.
        stack->clear();
        selectAll();
    }

    // Selects the frame's direct children as they are now. Cuts, copies and undo change the
    // children or the selection, so tests call it again before the next use of a tool.
    void selectAll()
    {
        QItemSelectionModel* s = w->itemView()->selectionModel();
        s->clearSelection();
        for (unsigned i = 0; i < frame->childCount(); ++i) {
            const QModelIndex index = f.model->indexOfItem(frame->child(i));
            s->select(index, QItemSelectionModel::Select);
        }
    }

    // The label is looked up by its object name and must exist under it, as the pointer is used
    // without a check.
    QString status() const { return w->findChild<QLabel*>(QStringLiteral("statusLabel"))->text(); }
};

TEST(AnimationEditorTransformToolsTest, ToolsAreReachableFromTheirActions)
{
    Editor e;
    ASSERT_NE(e.frame, nullptr);
    const struct
    {
        QAction* action;
        ToolId type;
        const char* prompt;
    } cases[] = {{e.w->form().actionRotateSelection, ToolId::Rotate, "Select center point for rotation."},
                 {e.w->form().actionShearSelection, ToolId::Shear, "Select center point for shearing."},
                 {e.w->form().actionTrapezSelection, ToolId::Trapezoid, "Select center point for trapez."},
                 {e.w->form().actionRotatedCopies, ToolId::RotatedCopies,
                  "Select center for rotated copies of selected objects."},
                 {e.w->form().actionTiledCopies, ToolId::TiledCopies, "Select first corner of tile."}};
    for (const auto& c : cases) {
        // A disabled QAction ignores trigger(), so this check comes first and shows the real cause
        // instead of a wrong tool type afterwards.
        ASSERT_TRUE(c.action->isEnabled()) << c.type;
        c.action->trigger();
        ASSERT_NE(e.w->currentTool(), nullptr);
        EXPECT_EQ(e.w->currentTool()->type(), c.type);
        EXPECT_EQ(e.status(), QString::fromLatin1(c.prompt));
    }
}

TEST(AnimationEditorTransformToolsTest, QuarterTurnRotatesExactlyAboutTheCentre)
{
    Editor e;
    ASSERT_NE(e.frame, nullptr);
    e.w->form().actionRotateSelection->trigger();
    // Two records of the start: scene points to check the geometry, and the frame's own numbers to
    // check that undo restores them.
    const std::vector<QPointF> before = scenePoints(*e.w, *e.frame);
    const std::string bytes = bytesOf(*e.frame);
    // Centre (1000, 1000); start far along +x, destination near along +y.
    click(*e.w, 1000, 1000);
    EXPECT_EQ(e.status(), QStringLiteral("Select start angle."));
    send(*e.w, QEvent::GraphicsSceneMouseMove, 20000, 1000);
    // Choosing the start turns nothing.
    EXPECT_EQ(bytesOf(*e.frame), bytes);
    click(*e.w, 20000, 1000);
    EXPECT_EQ(e.status(), QStringLiteral("Select destination angle."));
    // The move previews the turn on the objects themselves, yet the stack has to stay empty until
    // the last click.
    send(*e.w, QEvent::GraphicsSceneMouseMove, 1000, 4000);
    EXPECT_EQ(e.stack->count(), 0);
    click(*e.w, 1000, 4000);
    // Fatal on purpose, because text(0) below needs a recorded step.
    ASSERT_EQ(e.stack->count(), 1);
    EXPECT_EQ(e.stack->text(0), QStringLiteral("Rotate Objects"));
    const std::vector<QPointF> after = scenePoints(*e.w, *e.frame);
    ASSERT_EQ(after.size(), before.size());
    // The comparison is exact, so a quarter turn may leave no rounding residue from sine and
    // cosine. With the default rectangle the corner (1000, 1000) stays in place and (5000, 3000)
    // goes to (-1000, 5000).
    for (size_t i = 0; i < before.size(); ++i) {
        // (x, y) about (1000, 1000) by +90 degrees: (1000 - (y - 1000), 1000 + (x - 1000)).
        EXPECT_EQ(after[i].x(), 2000 - before[i].y()) << i;
        EXPECT_EQ(after[i].y(), before[i].x()) << i;
    }
    e.stack->undo();
    EXPECT_EQ(bytesOf(*e.frame), bytes);
}

TEST(AnimationEditorTransformToolsTest, ShearFollowsTheTangentAndIsLimited)
{
    // Start along +x from the origin: y' = y + t x for a point (x, y).
    const struct
    {
        double dx, dy;  // destination from the centre
        // The expected tangent of the angle between start and destination, held within -100 and
        // 100. At (0, 10000) the angle is 90 degrees, where the tangent has no bound, so the limit
        // decides.
        double t;
    } cases[] = {{10000, 10000, 1}, {0, 10000, 100}, {0, -10000, -100}, {10000, -10000, -1}};
    for (const auto& c : cases) {
        // Small enough to stay inside the drawing at the limit.
        Editor e(100, 0, 200, 0);
        // The object is a flat line from (100, 0) to (200, 0). At the limit its far end lands at y
        // = 200 * 100 = 20000, still inside the drawing area, which reaches to about 32768.
        ASSERT_NE(e.frame, nullptr);
        e.w->form().actionShearSelection->trigger();
        click(*e.w, 0, 0);
        click(*e.w, 10000, 0);
        click(*e.w, c.dx, c.dy);
        ASSERT_EQ(e.stack->count(), 1);
        EXPECT_EQ(e.stack->text(0), QStringLiteral("Shear Objects"));
        ASSERT_EQ(e.frame->childCount(), 1u);
        const KX::BoundingBox b = sceneBox(*e.w, e.frame->child(0));
        EXPECT_NEAR(b.max.x, 200, 1e-6) << c.dx << "," << c.dy;
        // The far end is the top of the box for a positive tangent and the bottom for a negative
        // one. For t = -1 it lies at y = -200. Its x stays 200, as the shear moves points across
        // the start direction only.
        EXPECT_NEAR(c.t > 0 ? b.max.y : b.min.y, 200 * c.t, 1e-6) << c.dx << "," << c.dy;
    }
}

TEST(AnimationEditorTransformToolsTest, ShearPastAQuarterTurnTurnsHalfAround)
{
    Editor e(1000, 0, 2000, 0);
    ASSERT_NE(e.frame, nullptr);
    e.w->form().actionShearSelection->trigger();
    click(*e.w, 0, 0);
    click(*e.w, 10000, 0);
    // 135 degrees: delta beyond a right angle, so flipped and sheared by tan 135 = -1.
    click(*e.w, -10000, 10000);
    // The end (2000, 0) is flipped to (-2000, 0), then y = -1 * -2000 gives 2000. Without the flip
    // the end would lie at (2000, -2000), and both checks would fail.
    const KX::BoundingBox b = sceneBox(*e.w, e.frame->child(0));
    EXPECT_NEAR(b.min.x, -2000, 1e-6);
    EXPECT_NEAR(b.max.y, 2000, 1e-6);
}

TEST(AnimationEditorTransformToolsTest, TrapezoidTapersAcrossTheStartDirection)
{
    // The start direction is +y in the scene: widths along x at y = 32767 (towards the start)
    // collapse for D = 45 degrees, at y = -32767 they double.
    Editor e(-1000, 32000, 1000, 32000);
    ASSERT_NE(e.frame, nullptr);
    e.w->form().actionTrapezSelection->trigger();
    click(*e.w, 0, 0);
    click(*e.w, 0, 10000);
    // Seen from the centre this lies 45 degrees on from the start direction, so the tangent is 1
    // and the width factor at height y is 1 - y / 32767.
    click(*e.w, -10000, 10000);
    ASSERT_EQ(e.stack->count(), 1);
    EXPECT_EQ(e.stack->text(0), QStringLiteral("Trapez distort Objects"));
    const KX::BoundingBox b = sceneBox(*e.w, e.frame->child(0));
    // The width left over is 2000 * 767 / 32767, about 46.8.
    EXPECT_NEAR(b.width(), 2000 * (1 - 32000.0 / 32767), 1e-6);
}

// A destination at a right angle to the start would taper without bound: the objects stay as
// they were, nothing is recorded and the status bar says why; close to it the taper applies.
TEST(AnimationEditorTransformToolsTest, TrapezoidAtARightAngleLeavesTheObjectsAndSaysSo)
{
    const QString refused = QStringLiteral("This change would leave the objects without area or out of every "
                                           "coordinate range: they stay as they were.");
    const struct
    {
        double degrees;
        bool applied;
    } cases[] = {{90, false}, {-90, false}, {45, true}, {89, true}};
    for (const auto& c : cases) {
        Editor e(-3000, 5000, 3000, 9000);
        ASSERT_NE(e.frame, nullptr);
        // With snapping on, the destination could be moved to another angle. At 89 degrees it is
        // (-9998, 175), and a snap of y to 0 would turn it into the refused right angle.
        e.w->form().actionSnapToGrid->setChecked(false);
        const std::string before = bytesOf(*e.frame);
        e.w->form().actionTrapezSelection->trigger();
        click(*e.w, 0, 0);
        click(*e.w, 0, 10000);
        // The start direction points along +y; the destination is turned from it.
        const double a = M_PI / 2 + c.degrees * M_PI / 180;
        // Rounding makes the right angles exact: at 90 degrees the sine term is a tiny remainder
        // of pi, which becomes 0 and leaves (-10000, 0). The 89 degree case keeps y = 175 and so
        // stays clear of it.
        const double x = std::round(10000 * std::cos(a)), y = std::round(10000 * std::sin(a));
        send(*e.w, QEvent::GraphicsSceneMouseMove, x, y);
        // The refusal must already hold for the preview: a move to a right angle leaves the nodes
        // alone, while the other angles change them before the last click.
        EXPECT_EQ(bytesOf(*e.frame) != before, c.applied) << c.degrees;
        click(*e.w, x, y);
        ASSERT_EQ(e.frame->childCount(), 1u) << c.degrees;
        const KX::BoundingBox b = sceneBox(*e.w, e.frame->child(0));
        // Checked for both outcomes, since neither a refused nor an applied taper may leave a box
        // without area.
        EXPECT_GT(b.width() * b.height(), 0) << c.degrees;
        if (c.applied) {
            ASSERT_EQ(e.stack->count(), 1) << c.degrees;
            EXPECT_EQ(e.stack->text(0), QStringLiteral("Trapez distort Objects"));
            EXPECT_NE(bytesOf(*e.frame), before) << c.degrees;
            EXPECT_NE(e.status(), refused) << c.degrees;
        } else {
            EXPECT_EQ(e.stack->count(), 0) << c.degrees;
            EXPECT_EQ(bytesOf(*e.frame), before) << c.degrees;
            EXPECT_EQ(e.status(), refused) << c.degrees;
            // One picture of the refusal is enough. It is saved for people to look at, and nothing
            // here checks its content.
            if (c.degrees == 90)
                e.w->statusBar()->grab().save(screenshotPath(QStringLiteral("trapezoid-refused-status")));
        }
        // A refusal does not end the tool, so the user can start again with a new centre.
        EXPECT_EQ(e.w->currentTool()->type(), ToolId::Trapezoid) << c.degrees;
    }
}

TEST(AnimationEditorTransformToolsTest, EscapeAndRightButtonRevertExactly)
{
    Editor e;
    ASSERT_NE(e.frame, nullptr);
    const std::string bytes = bytesOf(*e.frame);
    // The first pass ends the preview with Escape, the second with the right button. The second
    // also proves that the tool can be used again after the first cancel.
    for (int way = 0; way < 2; ++way) {
        e.w->form().actionRotateSelection->trigger();
        click(*e.w, 0, 0);
        click(*e.w, 10000, 0);
        send(*e.w, QEvent::GraphicsSceneMouseMove, 3000, 7000);
        // Makes sure there is a preview to take back, as otherwise the comparison after the cancel
        // would pass without testing anything.
        EXPECT_NE(bytesOf(*e.frame), bytes);
        if (way == 0)
            escape(*e.w);
        else
            send(*e.w, QEvent::GraphicsSceneMousePress, 3000, 7000, Qt::RightButton);
        EXPECT_EQ(bytesOf(*e.frame), bytes) << way;
        EXPECT_EQ(e.stack->count(), 0);
        EXPECT_EQ(e.w->currentTool()->type(), ToolId::Rotate);
        // Back at step 0 the tool waits for a new centre, and the guides of the broken-off turn
        // must be gone.
        EXPECT_EQ(static_cast<AnimationEditor::ToolRotate*>(e.w->currentTool())->step(), 0);
        EXPECT_FALSE(static_cast<AnimationEditor::ToolRotate*>(e.w->currentTool())->showsGuides());
        // Runs events that are still queued, so a tool change posted by the cancel would show in
        // the check that follows.
        QCoreApplication::processEvents();
        EXPECT_EQ(e.w->currentTool()->type(), ToolId::Rotate);
    }
    // Idle, the right button leaves for the select tool.
    send(*e.w, QEvent::GraphicsSceneMousePress, 0, 0, Qt::RightButton);
    // The change to the select tool may be waiting in the event queue, so it is processed before
    // the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.w->isSelectToolActive());
}

// Ended after the centre click, the rotate tool keeps its cuts at the area selection as one
// step, which undo takes back whole; the copy tools put the object back whole at once.
TEST(AnimationEditorTransformToolsTest, ResetAfterAnAreaCutKeepsTheHistoryTrue)
{
    Editor e(-4000, -4000, 4000, 4000);
    ASSERT_NE(e.frame, nullptr);
    const std::string bytes = bytesOf(*e.frame);
    const struct
    {
        QAction* action;
        // The rotated copies show 8 children after the centre click: the 2 halves and 6 live
        // copies. Tiled copies have no second corner yet, so just the halves are there.
        unsigned children;  // the two halves of the cut, and live copies
        const char* step;   // the step the reset records, or null
    } cases[] = {{e.w->form().actionRotateSelection, 2, "Rotate Objects"},
                 {e.w->form().actionShearSelection, 2, "Shear Objects"},
                 {e.w->form().actionRotatedCopies, 8, nullptr},
                 {e.w->form().actionTiledCopies, 2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        // Removes the undone step of the case before, which would otherwise still count in the
        // stack as a possible redo.
        e.stack->clear();
        // The area spans x from 0 to 8000 and y from -8000 to 8000. It covers the right half of
        // the square, so the cut runs along x = 0.
        e.w->setSelectionArea(QRectF(0, -8000, 8000, 16000), false);
        e.selectAll();
        c.action->trigger();
        click(*e.w, 0, 0);
        ASSERT_EQ(e.frame->childCount(), c.children);
        escape(*e.w);
        // For the copy tools the cancel has to join the halves again: one child, the original
        // numbers and an empty stack.
        if (!c.step) {
            EXPECT_EQ(e.frame->childCount(), 1u);
            EXPECT_EQ(bytesOf(*e.frame), bytes);
            EXPECT_EQ(e.stack->count(), 0);
            continue;
        }
        EXPECT_EQ(e.frame->childCount(), 2u);
        const std::string cut = bytesOf(*e.frame);
        EXPECT_NE(cut, bytes);
        ASSERT_EQ(e.stack->count(), 1);
        EXPECT_EQ(e.stack->text(0), QString::fromLatin1(c.step));
        e.stack->undo();
        EXPECT_EQ(e.frame->childCount(), 1u);
        EXPECT_EQ(bytesOf(*e.frame), bytes);
        e.stack->redo();
        EXPECT_EQ(bytesOf(*e.frame), cut);
        // The redo check left the object cut, so this undo gives the next case a whole square to
        // start from.
        e.stack->undo();
    }
}

// An undo while the rotate tool waits for its start point takes back the step before, with the
// cuts put back first: nothing is recorded while the undo runs, and the redo stays.
TEST(AnimationEditorTransformToolsTest, UndoAfterAnAreaCutTakesBackTheStepBefore)
{
    Editor e(-4000, -4000, 4000, 4000);
    ASSERT_NE(e.frame, nullptr);
    // The window's undoAbort is tied to the model's undo signal here in the test, and undo() below
    // depends on it. The window is the context object, so the connection ends with it.
    QObject::connect(e.f.model.get(), &ShowFileModel::undoExecuted, e.w, [&e] { e.w->undoAbort(); });
    const std::string before = bytesOf(*e.frame);
    // One step to take back: the rectangle turned a quarter about (2000, 0).
    e.w->form().actionRotateSelection->trigger();
    click(*e.w, 2000, 0);
    click(*e.w, 12000, 0);
    click(*e.w, 2000, 10000);
    ASSERT_EQ(e.stack->count(), 1);
    const std::string turned = bytesOf(*e.frame);
    ASSERT_NE(turned, before);
    // After the quarter turn the square spans x from -2000 to 6000, so this area cuts it along x =
    // 0 again.
    e.w->setSelectionArea(QRectF(0, -8000, 8000, 16000), false);
    e.selectAll();
    // The rotate tool is still active after the finished turn, so this click is the centre of a
    // second turn and makes the cut.
    click(*e.w, 0, 0);
    ASSERT_EQ(e.frame->childCount(), 2u);
    e.stack->undo();
    // Count 1 with index 0 means that the earlier step was undone and still waits for redo. A step
    // pushed during the undo would have thrown it away or moved the index.
    EXPECT_EQ(e.stack->count(), 1);
    EXPECT_EQ(e.stack->index(), 0);
    EXPECT_EQ(e.frame->childCount(), 1u);
    EXPECT_EQ(bytesOf(*e.frame), before);
    EXPECT_EQ(static_cast<AnimationEditor::ToolRotate*>(e.w->currentTool())->step(), 0);
    // The redo applies to the whole rectangle again, so its result must match the first turn
    // exactly, with no trace of the cut.
    e.stack->redo();
    EXPECT_EQ(bytesOf(*e.frame), turned);
}

TEST(AnimationEditorTransformToolsTest, PressDragReleaseEntersPoints)
{
    Editor e;
    ASSERT_NE(e.frame, nullptr);
    e.w->form().actionRotateSelection->trigger();
    auto* tool = static_cast<AnimationEditor::ToolRotate*>(e.w->currentTool());
    // A press at the centre, a drag and a release at the start point: two points.
    send(*e.w, QEvent::GraphicsSceneMousePress, 0, 0);
    // The move covers 10000 units, which is 100 screen pixels, so the release counts as the end of
    // a drag and enters a point of its own.
    send(*e.w, QEvent::GraphicsSceneMouseMove, 10000, 0);
    send(*e.w, QEvent::GraphicsSceneMouseRelease, 10000, 0);
    EXPECT_EQ(tool->step(), 2);
    EXPECT_EQ(e.stack->count(), 0);
    // The press alone must not finish the turn. The step appears with the release, after which the
    // tool waits for a new centre.
    send(*e.w, QEvent::GraphicsSceneMousePress, 0, 10000);
    EXPECT_EQ(e.stack->count(), 0);
    send(*e.w, QEvent::GraphicsSceneMouseRelease, 0, 10000);
    EXPECT_EQ(e.stack->count(), 1);
    EXPECT_EQ(tool->step(), 0);
}

TEST(AnimationEditorTransformToolsTest, RotatedCopiesCountFollowsTheThirdPoint)
{
    const struct
    {
        double degrees;
        // A full turn divided by the angle: 360 / 60 = 6 and 360 / 20 = 18. At 10 degrees that
        // would be 36, held to 20, and at 170 about 2, raised to 3. The sign does not matter.
        size_t copies;
    } cases[] = {{60, 6}, {45, 8}, {20, 18}, {10, 20}, {170, 3}, {-60, 6}};
    for (const auto& c : cases) {
        Editor e;
        ASSERT_NE(e.frame, nullptr);
        e.w->form().actionRotatedCopies->trigger();
        click(*e.w, 0, 0);
        EXPECT_EQ(e.status(), QStringLiteral("Select radius and start angle for rotated copies. (shift = no scaling)"));
        click(*e.w, 10000, 0);
        EXPECT_EQ(e.status(), QStringLiteral("Select number of copies."));
        const double a = c.degrees * M_PI / 180;
        // Off the grid on purpose: the snapped point is what counts, so keep it far out.
        const double x = 20000 * std::cos(a), y = 20000 * std::sin(a);
        send(*e.w, QEvent::GraphicsSceneMouseMove, x, y);
        // Repeats the constraint that send() applies, to learn which angle the tool really gets.
        // The check below stops the case if the snap moved it too far from the intended one.
        const AnimationEditor::Node p = e.w->constrainPoint(x, y);
        const double snapped = std::atan2(p.y, p.x) * 180 / M_PI;
        ASSERT_NEAR(snapped, c.degrees, 1.5) << c.degrees;
        click(*e.w, x, y);
        ASSERT_EQ(e.stack->count(), 1) << c.degrees;
        EXPECT_EQ(e.stack->text(0), QStringLiteral("Create rotated copies of selected objects"));
        EXPECT_EQ(e.frame->childCount(), 1 + c.copies) << c.degrees;
        // The copies are selected, the original is untouched.
        EXPECT_EQ(e.w->itemView()->selectionModel()->selectedRows().size(), int(c.copies));
        // One undo must remove the whole set of copies, however many there are.
        e.stack->undo();
        EXPECT_EQ(e.frame->childCount(), 1u);
    }
}

TEST(AnimationEditorTransformToolsTest, RotatedCopiesStandOnTheRingAndTouch)
{
    // A 2000 x 1000 selection, 4 copies on a ring of radius 10000: k = 2r tan(pi/4) / (h tan + w).
    Editor e(-1000, -500, 1000, 500);
    ASSERT_NE(e.frame, nullptr);
    e.w->form().actionRotatedCopies->trigger();
    auto* tool = static_cast<AnimationEditor::ToolRotatedCopies*>(e.w->currentTool());
    // With the number chosen beforehand the second click is the last one, as no third point is
    // needed to set the count.
    tool->chooseCount(4);
    click(*e.w, 0, 0);
    click(*e.w, 10000, 0);
    ASSERT_EQ(e.stack->count(), 1);
    // The step has another text than in the three-click use, where the count comes from the third
    // point.
    EXPECT_EQ(e.stack->text(0), QStringLiteral("Create rotated copies of selection"));
    ASSERT_EQ(e.frame->childCount(), 5u);
    // For 4 copies tan(pi/4) is 1, so k = 20000 / 3000, about 6.67. The copy's box is then about
    // 13333 along y and 6667 along x.
    const double k = 2 * 10000.0 / (1000 + 2000);
    // The first copy at angle 0: turned by -90 degrees, so its width lies along y.
    const KX::BoundingBox first = sceneBox(*e.w, e.frame->child(1));
    EXPECT_NEAR(first.center().x, 10000, 1e-6);
    EXPECT_NEAR(first.center().y, 0, 1e-6);
    EXPECT_NEAR(first.height(), 2000 * k, 1e-6);
    EXPECT_NEAR(first.width(), 1000 * k, 1e-6);
    // The chosen number served once: the next use asks for a third point.
    click(*e.w, 0, 0);
    click(*e.w, 10000, 0);
    EXPECT_EQ(tool->step(), 2);
    escape(*e.w);
    // The second use had live copies on show, and Escape must remove those while leaving the four
    // recorded ones.
    EXPECT_EQ(e.frame->childCount(), 5u);
}

TEST(AnimationEditorTransformToolsTest, RotatedCopiesWithShiftKeepTheSizeAndZeroWidthScalesOne)
{
    const struct
    {
        double x0, x1;
        Qt::KeyboardModifiers modifiers;
        // The expected extent along y, because the first copy is turned by a quarter. Shift keeps
        // the 2000 as they are. For a selection without width the fitting factor would be 20000 /
        // 1000 = 20, but the size must stay as it was.
        double width;
    } cases[] = {{-1000, 1000, Qt::ShiftModifier, 2000}, {0, 0, Qt::NoModifier, 0}};
    for (const auto& c : cases) {
        Editor e(c.x0, -500, c.x1, 500);
        ASSERT_NE(e.frame, nullptr);
        e.w->form().actionRotatedCopies->trigger();
        static_cast<AnimationEditor::ToolRotatedCopies*>(e.w->currentTool())->chooseCount(4);
        click(*e.w, 0, 0, c.modifiers);
        click(*e.w, 10000, 0, c.modifiers);
        ASSERT_EQ(e.frame->childCount(), 5u);
        const KX::BoundingBox first = sceneBox(*e.w, e.frame->child(1));
        EXPECT_NEAR(first.height(), c.width, 1e-6);
        // The selection's height lies along x after the quarter turn, and 1000 shows a scale of
        // one in both cases.
        EXPECT_NEAR(first.width(), 1000, 1e-6);
    }
}

TEST(AnimationEditorTransformToolsTest, TiledCopiesCoverTheDrawingArea)
{
    Editor e(-1000, -1000, 1000, 1000);
    ASSERT_NE(e.frame, nullptr);
    const QRectF area = e.w->itemView()->scene()->sceneRect();
    // The tile counts below rest on this size, so the test stops if the drawing area is another
    // one.
    ASSERT_EQ(area, QRectF(-32768, -32768, 65536, 65536));
    const struct
    {
        double x0, y0, x1, y1;
        const char* status;
        // A tile 8000 wide at -4000 needs 9 columns to cover the area. Moved to 500 it needs 5
        // columns on the left and 4 on the right besides its own, so 10 x 9 = 90. Tiles of 1000
        // would be 66 each way, which is refused, and just the drawn tile is filled.
        size_t copies;
        // Scene x of the first cell's centre. In the second case it is 4500 - 40000 = -35500,
        // partly outside the area.
        double firstX;
    } cases[] = {{-4000, -4000, 4000, 4000, "Select second corner of tile. Tiles: 9x9", 81, -32000},
                 {500, -4000, 8500, 4000, "Select second corner of tile. Tiles: 9x9", 90, 4500 - 5 * 8000},
                 {-500, -500, 500, 500, "Select second corner of tile. Tiles: 66x66 are too many!", 1, 0}};
    for (const auto& c : cases) {
        e.w->form().actionTiledCopies->trigger();
        click(*e.w, c.x0, c.y0);
        EXPECT_EQ(e.status(), QStringLiteral("Select second corner of tile."));
        send(*e.w, QEvent::GraphicsSceneMouseMove, c.x1, c.y1);
        EXPECT_EQ(e.status(), QString::fromLatin1(c.status));
        click(*e.w, c.x1, c.y1);
        EXPECT_EQ(e.status(), QStringLiteral("Select first corner of tile."));
        ASSERT_EQ(e.stack->count(), 1);
        ASSERT_EQ(e.frame->childCount(), 1 + c.copies);
        // Copies at the edge are clipped: the second cell shows the grid's pitch.
        const KX::BoundingBox second = sceneBox(*e.w, e.frame->child(c.copies > 1 ? 2 : 1));
        // The second cell lies wholly inside the area, at -32000 + 8000 = -24000 in the first
        // case, so clipping does not disturb its centre or width.
        EXPECT_NEAR(second.center().x, c.copies > 1 ? c.firstX + 8000 : c.firstX, 1e-6);
        if (c.copies == 1)
            EXPECT_NEAR(second.width(), 1000, 1e-6);
        else
            EXPECT_NEAR(second.width(), 8000, 1e-6);
        e.stack->undo();
        // Without this the undone step would stay in the stack as a redo.
        e.stack->clear();
        EXPECT_EQ(e.frame->childCount(), 1u);
        e.selectAll();
    }
}

TEST(AnimationEditorTransformToolsTest, TiledCopiesWithCtrlMirrorTheFirstCellBothWays)
{
    Editor e(-1000, -1000, 1000, 1000);
    ASSERT_NE(e.frame, nullptr);
    const QPointF firstNode = scenePoints(*e.w, *e.frame).front();
    e.w->form().actionTiledCopies->trigger();
    click(*e.w, -4000, -4000, Qt::ControlModifier);
    click(*e.w, 4000, 4000, Qt::ControlModifier);
    // The original and 9 x 9 cells.
    ASSERT_EQ(e.frame->childCount(), 82u);
    // Row 4 of 9 holds the drawn tile; even columns and rows are mirrored.
    const struct
    {
        unsigned column;
        // Centre of the cell along x, then the mirror signs for x and y. Column 4 lies at -32000 +
        // 4 * 8000 = 0, and column 5 is 8000 further on.
        double cx, mx, my;
    } cells[] = {{4, 0, -1, -1}, {5, 8000, 1, -1}};
    for (const auto& c : cells) {
        // Child 0 is the original and the cells follow row by row, so row 4, column 5 is child 1 +
        // 36 + 5 = 42.
        const auto* cell = static_cast<const KX::VectorObject*>(e.frame->child(1 + 4 * 9 + c.column));
        const KX::PathNode& n = cell->paths().front()->node(0);
        const KX::Vector p = e.w->viewMatrix().map(KX::Vector(n.x, n.y, n.z));
        // The tile is 8000 wide and the selection 2000, so nodes lie 4 times as far from the
        // cell's centre. A node at x = 1000 comes to -4000 in the mirrored column 4 and to 12000
        // in column 5.
        EXPECT_NEAR(p.x, c.cx + c.mx * 4 * firstNode.x(), 1e-6) << c.column;
        EXPECT_NEAR(p.y, c.my * 4 * firstNode.y(), 1e-6) << c.column;
    }
}

TEST(AnimationEditorTransformToolsTest, CopiesNeedALayerAndATileWithArea)
{
    Editor e(-1000, -1000, 1000, 1000);
    ASSERT_NE(e.frame, nullptr);
    e.w->form().actionTiledCopies->trigger();
    click(*e.w, -4000, -4000);
    // Both corners share x = -4000, so the tile is 8000 high but has no width: no tile count
    // appears and no copies are shown.
    send(*e.w, QEvent::GraphicsSceneMouseMove, -4000, 4000);
    EXPECT_EQ(e.status(), QStringLiteral("Select second corner of tile."));
    EXPECT_EQ(e.frame->childCount(), 1u);
    // The last click on such a tile must neither add objects nor record a step.
    click(*e.w, -4000, 4000);
    EXPECT_EQ(e.stack->count(), 0);
    EXPECT_EQ(e.frame->childCount(), 1u);
}

TEST(AnimationEditorTransformToolsTest, CountDialogsChooseTheToolAndRememberTheNumbers)
{
    Editor e;
    ASSERT_NE(e.frame, nullptr);
    // The input dialog blocks inside trigger(), so the answer is queued first and runs once the
    // dialog's own event loop starts.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            dialog->setIntValue(12);
            dialog->accept();
        }
    });
    ASSERT_TRUE(e.w->form().actionRotatedCopiesNumberOfCopies->isEnabled());
    e.w->form().actionRotatedCopiesNumberOfCopies->trigger();
    ASSERT_EQ(e.w->currentTool()->type(), ToolId::RotatedCopies);
    EXPECT_EQ(e.w->toolHost().settings().rotatedCopiesNumber(), 12);
    click(*e.w, 0, 0);
    click(*e.w, 10000, 0);
    // Two clicks suffice, as the number is already known: the original and 12 copies.
    EXPECT_EQ(e.frame->childCount(), 13u);

    // This dialog is answered through the fixture's prompt service, which hands it to the script,
    // so no timer is needed here.
    e.f.services->userPrompt.dialogScript = [](QDialog& dialog) {
        dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxTilesHor"))->setValue(4);
        dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxTilesVert"))->setValue(5);
        return int(QDialog::Accepted);
    };
    e.w->form().actionTiledCopiesNumberOfCopies->trigger();
    ASSERT_EQ(e.w->currentTool()->type(), ToolId::TiledCopies);
    ASSERT_FALSE(e.f.services->userPrompt.ranDialogs.empty());
    EXPECT_EQ(e.f.services->userPrompt.ranDialogs.back(), QStringLiteral("Number of Tiles"));
    // The dialog opens again with the numbers it was given.
    int across = 0, down = 0;
    // Reads the values the dialog opens with and rejects it, so what is read can only stem from
    // the accepted round before.
    e.f.services->userPrompt.dialogScript = [&across, &down](QDialog& dialog) {
        across = dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxTilesHor"))->value();
        down = dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxTilesVert"))->value();
        return int(QDialog::Rejected);
    };
    e.w->form().actionTiledCopiesNumberOfCopies->trigger();
    EXPECT_EQ(across, 4);
    EXPECT_EQ(down, 5);
}

// A tool or command that ends over nothing, or leaves every object as it was, records no step.
TEST(AnimationEditorTransformToolsTest, ChangesOfNothingAreNoSteps)
{
    const struct
    {
        const char* what;
        bool keepSelection;
        // Receives a fresh editor with its rectangle selected, so the cases cannot influence one
        // another.
        std::function<void(Editor&)> run;
    } cases[] = {
        {"rotate with nothing selected", false, [](Editor& e) {
             e.w->form().actionRotateSelection->trigger();
             // The tool is chosen while the rectangle is still selected and loses the selection
             // before its first click, so it runs through its points with nothing to change.
             e.w->itemView()->selectionModel()->clearSelection();
             click(*e.w, 1000, 1000);
             click(*e.w, 20000, 1000);
             click(*e.w, 1000, 4000);
         }},
        {"rotate by no angle", true, [](Editor& e) {
             e.w->form().actionRotateSelection->trigger();
             click(*e.w, 1000, 1000);
             click(*e.w, 20000, 1000);
             // Destination and start are the same point, so the angle is zero although an object
             // is selected.
             click(*e.w, 20000, 1000);
         }},
        {"shear with nothing selected", false, [](Editor& e) {
             e.w->form().actionShearSelection->trigger();
             e.w->itemView()->selectionModel()->clearSelection();
             click(*e.w, 0, 0);
             click(*e.w, 10000, 0);
             click(*e.w, 10000, 10000);
         }},
        {"trapezoid with nothing selected", false, [](Editor& e) {
             e.w->form().actionTrapezSelection->trigger();
             e.w->itemView()->selectionModel()->clearSelection();
             click(*e.w, 0, 0);
             click(*e.w, 10000, 0);
             click(*e.w, 10000, 10000);
         }},
        {"accentize with nothing selected", false, [](Editor& e) {
             e.w->form().actionAccentize->trigger();
             e.w->itemView()->selectionModel()->clearSelection();
             click(*e.w, 0, 0);
             send(*e.w, QEvent::GraphicsSceneMouseMove, 10000, 0);
             click(*e.w, 10000, 0);
         }},
        {"delete with the area tool and no area", false, [](Editor& e) {
             e.w->form().actionSelectArea->trigger();
             e.w->itemView()->selectionModel()->clearSelection();
             e.w->editDelete();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Editor e;
        ASSERT_NE(e.frame, nullptr);
        const std::string before = bytesOf(*e.frame);
        c.run(e);
        EXPECT_EQ(e.stack->count(), 0);
        // An empty stack is not enough: the model must not count as modified either, or the window
        // would treat the file as changed.
        EXPECT_FALSE(e.f.model->isModified(0));
        EXPECT_EQ(bytesOf(*e.frame), before);
    }
}

// The numbers chosen in "Number of Tiles" make the next grid: that many cells across and down
// from the drawn tile.
TEST(AnimationEditorTransformToolsTest, ChosenNumbersOfTilesMakeTheGrid)
{
    const struct
    {
        int across, down;
    } cases[] = {{3, 2}, {5, 4}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.across) + "x" + std::to_string(c.down));
        Editor e(-1000, -1000, 1000, 1000);
        ASSERT_NE(e.frame, nullptr);
        // The script holds c by reference, which is valid because the dialog runs inside this
        // round of the loop.
        e.f.services->userPrompt.dialogScript = [&c](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxTilesHor"))->setValue(c.across);
            dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxTilesVert"))->setValue(c.down);
            return int(QDialog::Accepted);
        };
        e.w->form().actionTiledCopiesNumberOfCopies->trigger();
        ASSERT_EQ(e.w->currentTool()->type(), ToolId::TiledCopies);
        click(*e.w, -4000, -4000);
        send(*e.w, QEvent::GraphicsSceneMouseMove, 4000, 4000);
        // The preview already uses the chosen numbers. Without them this tile of 8000 x 8000 would
        // be reported as 9x9.
        EXPECT_EQ(e.status(), QStringLiteral("Select second corner of tile. Tiles: %1x%2").arg(c.across).arg(c.down));
        click(*e.w, 4000, 4000);
        ASSERT_EQ(e.stack->count(), 1);
        EXPECT_EQ(e.stack->text(0), QStringLiteral("Create tiled copies of selection"));
        ASSERT_EQ(e.frame->childCount(), 1u + unsigned(c.across * c.down));
        if (c.across == 3) {
            // The view has to be shown and its events processed before the grab, so that the
            // picture is taken from a laid-out window. One case is enough for it.
            e.w->show();
            QCoreApplication::processEvents();
            e.w->form().editorView->grab().save(screenshotPath(QStringLiteral("tiled-copies-3x2")));
        }
        // The first cell is the drawn tile; the block goes on right, then down the screen (scene
        // y shows upward).
        const KX::BoundingBox first = sceneBox(*e.w, e.frame->child(1));
        EXPECT_NEAR(first.center().x, 0, 1e-6);
        EXPECT_NEAR(first.center().y, 0, 1e-6);
        if (c.across > 1) {
            EXPECT_NEAR(sceneBox(*e.w, e.frame->child(2)).center().x, 8000, 1e-6);
        }
        if (c.down > 1) {
            // Cells follow row by row after the original, so the second row starts at child 1 +
            // across, which is child 4 for a 3 x 2 grid.
            const KX::BoundingBox below = sceneBox(*e.w, e.frame->child(1 + unsigned(c.across)));
            EXPECT_NEAR(below.center().x, 0, 1e-6);
            EXPECT_NEAR(below.center().y, -8000, 1e-6);
        }
        // They serve once: the next tile fills the drawing area again.
        e.selectAll();
        // Takes the grid back to the one original, which is then selected again as the source for
        // the next tile.
        e.stack->undo();
        e.selectAll();
        click(*e.w, -4000, -4000);
        click(*e.w, 4000, 4000);
        EXPECT_EQ(e.frame->childCount(), 1u + 81u);
    }
}

} // namespace
