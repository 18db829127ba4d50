// The select tools and the transform frame inside the window: the frame sits around the
// selection while the select tool is current, a handle drag is one undo step, a click none,
// Escape puts every node back, and a band far beside the drawing turns the view.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/tool.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QUndoStack>

#include <cstdio>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;
using Role = AnimationEditor::SelectionTransformHandle::Role;

// Builds a document with one frame holding two rectangles, opens it in an editor window and feeds
// the window's scene hand-made mouse events. The tests pick rows through the selection model,
// press and drag at scene positions, then compare what came out: the node text, the selected rows,
// the index of the undo stack. The constructor must finish opening the sequence before any helper
// runs, because they all go through the window or the current frame. The window, sequence and
// frame are plain pointers that this struct never deletes.
struct SelectFixture
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;

    SelectFixture()
    {
        animation = f.addAnimation(1, 0);
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        auto* first = static_cast<KX::Frame*>(animation->frames()->child(0));
        // The order of this list fixes the row numbers the tests use: row 0 spans x -6000 to 2000,
        // row 1 spans x 5000 to 9000.
        for (KX::LaserObject* object :
             {static_cast<KX::LaserObject*>(rectangleObject(-6000, -3000, 2000, 3000, 0xff00ff00u)),
              static_cast<KX::LaserObject*>(rectangleObject(5000, -3000, 9000, 1000, 0xffff0000u))}) {
            first->appendChild(object);
            object->setLayer(layer);
        }
        w = &f.open();
        // Has to come before currentFrame(), which is read from the window and not taken from the
        // frame filled above.
        w->openSequence(f.model->indexOfItem(animation));
        frame = w->currentFrame();
    }

    AnimationEditor::AnimationEditorScene* scene() const { return w->itemView()->scene(); }
    QUndoStack* stack() const { return f.model->undoStack(0); }

    // Replaces the selection, since it clears first; an empty list just deselects. Each row must
    // exist in the current frame.
    void select(std::initializer_list<unsigned> rows)
    {
        QItemSelectionModel* s = w->itemView()->selectionModel();
        s->clearSelection();
        for (unsigned r : rows)
            s->select(f.model->indexOfItem(frame->child(r)), QItemSelectionModel::Select);
    }

    // Walks the rows upwards, so the result is sorted whatever order they were selected in and can
    // be compared with a literal vector.
    std::vector<unsigned> selectedRows() const
    {
        std::vector<unsigned> rows;
        for (unsigned r = 0; r < frame->childCount(); ++r) {
            if (w->itemView()->selectionModel()->isSelected(f.model->indexOfItem(frame->child(r))))
                rows.push_back(r);
        }
        return rows;
    }

    // Every node of every object, exactly.
    std::string nodes() const
    {
        std::string out;
        char buffer[64];
        for (unsigned i = 0; i < frame->childCount(); ++i) {
            // The cast is unchecked: every child of the frame has to be a vector object.
            for (const KX::Path* path : static_cast<KX::VectorObject*>(frame->child(i))->paths()) {
                for (unsigned n = 0; n < path->nodeCount(); ++n) {
                    // Seventeen significant digits tell any two different doubles apart, so equal
                    // strings mean equal coordinates, with no tolerance. Two such numbers take at
                    // most 24 characters each and fit the buffer. Only x and y are written, so a
                    // change in depth alone would not show.
                    std::snprintf(buffer, sizeof buffer, "%.17g,%.17g ", path->node(n).x, path->node(n).y);
                    out += buffer;
                }
            }
            out += ";";
        }
        return out;
    }

    // A mouse event through the scene, as the view delivers it.
    void send(QEvent::Type type, QPointF p, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QGraphicsSceneMouseEvent e(type);
        // Follows Qt's convention: a move names no causing button but reports the held one, while
        // a release names its button and reports none held.
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        e.setButtonDownScenePos(button, p);
        e.setScenePos(p);
        e.setModifiers(mods);
        // sendEvent delivers before it returns, so a test can check the result on its next line,
        // and the event may live on the stack.
        QCoreApplication::sendEvent(scene(), &e);
    }
};

TEST(AnimationEditorSelectTest, TheFrameFollowsTheSelectionWhileTheSelectToolIsCurrent)
{
    SelectFixture s;
    AnimationEditor::SelectionTransformItem* frame = s.w->selectionFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->scene(), s.scene());
    EXPECT_TRUE(s.w->isSelectToolActive());
    // The right tool alone is not enough: with nothing selected the frame stays hidden.
    EXPECT_FALSE(frame->isVisible());
    s.select({0});
    ASSERT_TRUE(frame->isVisible());
    const KX::BoundingBox b = s.w->selectedObjectsBoundingRect();
    EXPECT_EQ(frame->handle(Role::MinXMinY)->pos(), QPointF(b.min.x, b.min.y));
    EXPECT_EQ(frame->handle(Role::MaxXMaxY)->pos(), QPointF(b.max.x, b.max.y));
    // Another tool hides it; the select tool shows it again; so does the area tool's action.
    ASSERT_TRUE(s.w->form().actionSelectArea->isEnabled());
    s.w->form().actionDrawRectangle->trigger();
    EXPECT_FALSE(frame->isVisible());
    s.w->form().actionSelect->trigger();
    // Selects again so that the next check does not depend on the selection surviving the tool
    // change.
    s.select({0});
    EXPECT_TRUE(frame->isVisible());
    s.w->form().actionSelectArea->trigger();
    ASSERT_EQ(s.w->currentTool()->type(), ToolId::SelectArea);
    EXPECT_FALSE(frame->isVisible());
}

TEST(AnimationEditorSelectTest, AClickOnAHandleIsNoStepADragOneAndEscapeRevertsExactly)
{
    SelectFixture s;
    s.select({0, 1});
    AnimationEditor::SelectionTransformItem* frame = s.w->selectionFrame();
    ASSERT_TRUE(frame->isVisible());
    const std::string before = s.nodes();
    const int steps = s.stack()->index();
    const QPointF corner = frame->handle(Role::MaxXMaxY)->pos();

    // The press reaches the handle through the select tool: no rubber band, no step.
    s.send(QEvent::GraphicsSceneMousePress, corner);
    s.send(QEvent::GraphicsSceneMouseRelease, corner);
    EXPECT_EQ(s.stack()->index(), steps);
    EXPECT_EQ(s.nodes(), before);
    EXPECT_FALSE(s.w->selection().selectionChangeOpen());

    // Escape in the middle of a rotation: every node exactly as before, nothing on the stack.
    s.send(QEvent::GraphicsSceneMousePress, corner, Qt::RightButton);
    s.send(QEvent::GraphicsSceneMouseMove, corner + QPointF(-3000, 5000), Qt::RightButton);
    // The nodes already change during the move, before any release, so Escape has something real
    // to revert.
    EXPECT_NE(s.nodes(), before);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(s.scene(), &escape);
    EXPECT_EQ(s.nodes(), before);
    // The button still counts as held after Escape. The rest of the gesture must do nothing, or
    // the cancelled drag would resume or leave a step on release.
    s.send(QEvent::GraphicsSceneMouseMove, corner + QPointF(-6000, 5000), Qt::RightButton);
    s.send(QEvent::GraphicsSceneMouseRelease, corner + QPointF(-6000, 5000), Qt::RightButton);
    EXPECT_EQ(s.nodes(), before);
    EXPECT_EQ(s.stack()->index(), steps);
    EXPECT_EQ(s.selectedRows(), (std::vector<unsigned>{0, 1}));

    // A drag: one step with its text; the scaled box ends where the corner went.
    const KX::BoundingBox start = s.w->selectedObjectsBoundingRect();
    s.send(QEvent::GraphicsSceneMousePress, corner);
    for (int i = 1; i <= 4; ++i)
        s.send(QEvent::GraphicsSceneMouseMove, corner + QPointF(500 * i, 512 * i));
    s.send(QEvent::GraphicsSceneMouseRelease, corner + QPointF(2000, 2048));
    ASSERT_EQ(s.stack()->index(), steps + 1);
    // index() counted the commands before the drag, so the new one sits at that position: with 0
    // before, its text is text(0).
    EXPECT_EQ(s.stack()->text(steps), QStringLiteral("Scale selected Objects with bounding box"));
    const KX::BoundingBox after = s.w->selectedObjectsBoundingRect();
    // The corner lands on the constrained point, not necessarily on the raw mouse position, so the
    // expected value takes the same route. The opposite corner is the fixed point of the scaling
    // and must stay put.
    const AnimationEditor::Node target = s.w->constrainPoint(corner.x() + 2000, corner.y() + 2048);
    EXPECT_NEAR(after.max.x, target.x, 1e-6);
    EXPECT_NEAR(after.max.y, target.y, 1e-6);
    EXPECT_NEAR(after.min.x, start.min.x, 1e-6);
    EXPECT_NEAR(after.min.y, start.min.y, 1e-6);
    EXPECT_EQ(frame->handle(Role::MaxXMaxY)->pos(), QPointF(after.max.x, after.max.y));
    ASSERT_TRUE(frame->isVisible());
    // Shown as the user sees it, for the manual and the report.
    s.w->show();
    s.w->form().editorView->fitInView(s.scene()->sceneRect(), Qt::KeepAspectRatio);
    QCoreApplication::processEvents();
    const QImage shot = s.w->form().editorView->grab().toImage();
    shot.save(screenshotPath(QStringLiteral("selection-transform-frame")));
    // Mapped only after fitInView, which changes the view's transform and with it the handle's
    // pixel.
    const QPoint handle = s.w->form().editorView->mapFromScene(frame->handle(Role::MaxXMaxY)->scenePos());
    const QColor centre = shot.pixelColor(handle);
    EXPECT_GT(centre.green(), 200) << handle.x() << "," << handle.y();
    // A white pixel would pass the green check too; the low red value rules it out.
    EXPECT_LT(centre.red(), 60);
    s.stack()->undo();
    // Exact text again, so an undo that scaled back and left rounding errors would fail.
    EXPECT_EQ(s.nodes(), before);
    s.stack()->redo();
    EXPECT_NE(s.nodes(), before);
}

TEST(AnimationEditorSelectTest, ABandSelectsAndFarBesideTheDrawingTurnsTheView)
{
    SelectFixture s;
    ASSERT_TRUE(s.w->form().actionViewFront->isChecked());
    AnimationEditor::Tool* tool = s.w->currentTool();
    ASSERT_EQ(tool->type(), ToolId::Select);
    auto band = [&](QPointF a, QPointF b, Qt::KeyboardModifiers mods) {
        s.send(QEvent::GraphicsSceneMousePress, a, Qt::LeftButton, mods);
        s.send(QEvent::GraphicsSceneMouseMove, b, Qt::LeftButton, mods);
        s.send(QEvent::GraphicsSceneMouseRelease, b, Qt::LeftButton, mods);
    };
    const KX::BoundingBox second = static_cast<KX::LaserObject*>(s.frame->child(1))->boundingBox();
    // The object's centre is in model coordinates and the events need scene ones, hence the view
    // matrix.
    const KX::Vector c = s.w->viewMatrix().map(second.center());
    // On empty space beside the objects: the selection empties.
    s.select({0});
    // Row 0 is selected beforehand, so an empty result can only come from the band.
    band(QPointF(20000, 20000), QPointF(25000, 25000), Qt::NoModifier);
    EXPECT_TRUE(s.selectedRows().empty());
    // Starts just 100 before the centre, so the band crosses the object without enclosing it, and
    // that is enough to select it.
    band(QPointF(c.x - 100, c.y - 100), QPointF(c.x + 3000, c.y + 3000), Qt::NoModifier);
    EXPECT_EQ(s.selectedRows(), std::vector<unsigned>{1});
    // A band from (-60000, 20000) to (-55000, -20000) in the front view turns it to the top.
    band(QPointF(-60000, 20000), QPointF(-55000, -20000), Qt::NoModifier);
    EXPECT_TRUE(s.w->form().actionViewTop->isChecked());
    EXPECT_EQ(s.w->viewDirection(), 2);
    // Neither selecting nor turning the view may leave an undo step.
    EXPECT_EQ(s.stack()->index(), 0);
}

} // namespace

namespace {

TEST(AnimationEditorSelectTest, WithAnAreaMarkedADragChangesOnlyThePartInsideAsOneStep)
{
    SelectFixture s;
    const std::string before = s.nodes();
    // The area over the left half of the first object.
    s.w->form().actionSelectArea->trigger();
    const KX::Vector a = s.w->viewMatrix().map(KX::Vector(-7000, -4000, 0));
    // The object spans x -6000 to 2000, so an edge at -2000 cuts it in the middle, while y -4000
    // to 4000 covers its full height. The second object starts at 5000 and stays outside.
    const KX::Vector b = s.w->viewMatrix().map(KX::Vector(-2000, 4000, 0));
    s.send(QEvent::GraphicsSceneMousePress, QPointF(a.x, a.y));
    s.send(QEvent::GraphicsSceneMouseMove, QPointF(b.x, b.y));
    s.send(QEvent::GraphicsSceneMouseRelease, QPointF(b.x, b.y));
    ASSERT_TRUE(s.w->selection().hasSelectionArea());
    EXPECT_EQ(s.selectedRows(), std::vector<unsigned>{0});
    // The frame shows only under the select tool, and the marked area has to outlive this switch
    // for the drag to act on a part.
    s.w->form().actionSelect->trigger();
    s.select({0});
    AnimationEditor::SelectionTransformItem* frame = s.w->selectionFrame();
    ASSERT_TRUE(frame->isVisible());
    const int steps = s.stack()->index();
    const QPointF edge = frame->handle(Role::MinXEdge)->pos();
    s.send(QEvent::GraphicsSceneMousePress, edge);
    s.send(QEvent::GraphicsSceneMouseMove, edge + QPointF(-1024, 0));
    s.send(QEvent::GraphicsSceneMouseRelease, edge + QPointF(-1024, 0));
    ASSERT_EQ(s.stack()->index(), steps + 1);
    // One object became two, the part inside the area and the rest, which makes three with the
    // untouched one.
    EXPECT_EQ(s.frame->childCount(), 3u);
    // A single undo has to take back both the split and the scaling.
    s.stack()->undo();
    EXPECT_EQ(s.frame->childCount(), 2u);
    EXPECT_EQ(s.nodes(), before);
}

} // namespace
