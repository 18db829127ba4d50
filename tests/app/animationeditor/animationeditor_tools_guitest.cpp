// The drawing tools inside the window: chosen from their actions, a shape is one undo step on
// the show's stack and selected, and leaving an idle tool is queued until its handler returned.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/tools/pathtool.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/blankingitem.h"
#include "app/animationeditor/view/tool.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputDialog>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QUndoStack>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

// Hands a hand-made event straight to the current tool, without passing the view or the scene. The
// tool gets the raw event and, beside it, the point as constrainPoint() returns it, so the
// window's point constraints still apply. A type that is neither press nor move is handled as a
// release. The current tool is used without a check, so a test must choose one from its action
// first.
void send(AnimationEditor::AnimationEditor& w, QEvent::Type type, double x, double y)
{
    QGraphicsSceneMouseEvent e(type);
    // Qt reports NoButton on a move, because button() names the button that caused the event. The
    // held buttons are left unset here; sceneMouse() fills them in.
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    e.setScenePos(QPointF(x, y));
    // Screen positions are the scene units divided by 100 and cut toward zero, so a drag from
    // (-10000, -5000) to (10000, 5000) runs from (-100, -50) to (100, 50) on screen.
    e.setScreenPos(QPoint(int(x / 100), int(y / 100)));
    const AnimationEditor::Node p = w.constrainPoint(x, y);
    AnimationEditor::Tool* tool = w.currentTool();
    if (type == QEvent::GraphicsSceneMousePress)
        tool->mousePressEvent(&e, p);
    else if (type == QEvent::GraphicsSceneMouseMove)
        tool->mouseMoveEvent(&e, p);
    else
        tool->mouseReleaseEvent(&e, p);
}

// Runs the same drag with two tools on one window and watches the stack index between the events:
// it must stay still on press and move and rise by one on release.
TEST(AnimationEditorToolsTest, ShapesAreOneSelectedUndoStepEach)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    QUndoStack* stack = f.model->undoStack(0);
    const struct
    {
        QAction* action;
        AnimationEditor::ToolId type;
        const char* text;
    } shapes[] = {{w.form().actionDrawCircle, AnimationEditor::ToolId::Circle, "Draw Circle"},
                  {w.form().actionDrawRectangle, AnimationEditor::ToolId::Rectangle, "Draw Rectangle"}};
    for (const auto& s : shapes) {
        s.action->trigger();
        ASSERT_NE(w.currentTool(), nullptr);
        ASSERT_EQ(w.currentTool()->type(), s.type);
        // index() counts the commands that are currently done, so it is also the slot the next
        // pushed command will take. Reading it before the drag lets text(before) name the new
        // command afterwards.
        const int before = stack->index();
        send(w, QEvent::GraphicsSceneMousePress, -10000, -5000);
        send(w, QEvent::GraphicsSceneMouseMove, 10000, 5000);
        // The move has already reached the tool, yet nothing may be recorded before the release,
        // or one drag would need several undos.
        EXPECT_EQ(stack->index(), before) << s.text;
        send(w, QEvent::GraphicsSceneMouseRelease, 10000, 5000);
        ASSERT_EQ(stack->index(), before + 1) << s.text;
        EXPECT_EQ(stack->text(before), QString::fromLatin1(s.text));
        ASSERT_EQ(frame->childCount(), 1u) << s.text;
        // The selection is read as model rows and mapped back to an item, which proves that the
        // tree selection and the drawn object are the same thing.
        const QModelIndexList selected = w.itemView()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(f.model->itemFromIndexOrNull(selected.first()), frame->child(0));
        // Besides checking undo, this empties the frame for the next shape, whose checks rely on a
        // child count of 1 and on child(0). The next push then discards the undone command, so the
        // index starts from the same value again.
        stack->undo();
        EXPECT_EQ(frame->childCount(), 0u) << s.text;
    }
}

// Through the scene as the view delivers it: the window's own snapping and view transform.
void sceneMouse(QGraphicsScene* scene, QEvent::Type type, double x, double y, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    // Unlike button(), buttons() tells what is held after the event: left during press and move,
    // nothing once it is released.
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(QPoint(int(x / 100), int(y / 100)));
    e.setModifiers(modifiers);
    // sendEvent() delivers synchronously, so the tool has reacted by the time this returns and the
    // checks can follow directly.
    QCoreApplication::sendEvent(scene, &e);
}

TEST(AnimationEditorToolsTest, CircleDragInTheFittedViewGivesExactNodes)
{
    // The control nodes sit this fraction of a radius away from the axis points. With a radius of
    // 10000 that is 5517.84 units.
    const double k = 0.551784;
    // All cases use the same drag from (-10000, -5000) to (10000, 5000). Without a modifier the
    // ellipse fills the dragged box, giving radii of 10000 and 5000. Shift keeps the centre and
    // uses the larger radius for both axes. Control makes the press point the centre, so the radii
    // are the whole drag distances, 20000 and 10000.
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        double cx, cy, rx, ry;
    } cases[] = {
        {Qt::NoModifier, 0, 0, 10000, 5000},
        {Qt::ShiftModifier, 0, 0, 10000, 10000},
        {Qt::ControlModifier, -10000, -5000, 20000, 10000},
    };
    // A new fixture for each case keeps the undo stack, the frame and the view transform
    // independent of the case before.
    for (const auto& c : cases) {
        EditorFixture f;
        KX::Sequence* animation = f.addAnimation(1, 0);
        AnimationEditor::AnimationEditor& w = f.open();
        w.openSequence(f.model->indexOfItem(animation));
        w.form().editorView->zoomToDrawingArea();
        // Triggering a checkable action toggles it, so it is triggered only when it is on.
        // Snapping could move the drag points, and the nodes are compared to within 1e-6.
        if (w.form().actionSnapToGrid->isChecked())
            w.form().actionSnapToGrid->trigger();
        w.form().actionDrawCircle->trigger();
        KX::Frame* frame = w.currentFrame();
        ASSERT_NE(frame, nullptr);
        QUndoStack* stack = f.model->undoStack(0);
        const int before = stack->index();
        QGraphicsScene* scene = w.itemView()->scene();
        sceneMouse(scene, QEvent::GraphicsSceneMousePress, -10000, -5000, c.modifiers);
        sceneMouse(scene, QEvent::GraphicsSceneMouseMove, 10000, 5000, c.modifiers);
        sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, 10000, 5000, c.modifiers);
        ASSERT_EQ(stack->index(), before + 1);
        EXPECT_EQ(stack->text(before), QStringLiteral("Draw Circle"));
        ASSERT_EQ(frame->childCount(), 1u);
        const auto* object = static_cast<const KX::VectorObject*>(frame->child(0));
        ASSERT_EQ(object->paths().size(), 1u);
        // Twelve nodes make four curve segments of three. The path is closed, so the last two
        // control nodes lead back to node 0 and the start is not repeated at the end.
        const KX::Path& path = *object->paths().at(0);
        EXPECT_TRUE(path.isClosed());
        ASSERT_EQ(path.nodeCount(), 12u);
        const double rx = c.rx, ry = c.ry;
        // Offsets from the centre in the order the path stores them: from the left end through
        // negative y to the right end, then through positive y and back.
        const double expected[12][2] = {{-rx, 0},      {-rx, -k * ry}, {-k * rx, -ry}, {0, -ry},
                                        {k * rx, -ry}, {rx, -k * ry},  {rx, 0},        {rx, k * ry},
                                        {k * rx, ry},  {0, ry},        {-k * rx, ry},  {-rx, k * ry}};
        for (int i = 0; i < 12; ++i) {
            const KX::PathNode& n = path.node(i);
            EXPECT_NEAR(n.x, c.cx + expected[i][0], 1e-6) << i << " modifiers " << int(c.modifiers);
            EXPECT_NEAR(n.y, c.cy + expected[i][1], 1e-6) << i << " modifiers " << int(c.modifiers);
            // Nodes 0, 3, 6 and 9 lie on the ellipse and carry flag value 1; the control nodes
            // between them carry 8.
            EXPECT_EQ(n.flags, i % 3 == 0 ? 1 : 8) << i;
        }
    }
}

TEST(AnimationEditorToolsTest, ALockedLayerRefusesEveryShapeInTheStatusBar)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    // The layer is disabled after the animation has been opened, so a refusal cannot depend on the
    // state the window saw while opening.
    static_cast<KX::Layer*>(animation->layers()->child(0))->setEnabled(false);
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    // Searches the labels inside the status bar for the exact text, since the message is held by a
    // label there. It compares text only and does not ask whether the label is visible.
    auto shownMessage = [&] {
        for (const QLabel* label : w.statusBar()->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Can't draw on disabled Layer."))
                return true;
        }
        return false;
    };
    QUndoStack* stack = f.model->undoStack(0);
    QGraphicsScene* scene = w.itemView()->scene();
    for (QAction* action : {w.form().actionDrawCircle, w.form().actionDrawRectangle, w.form().actionDrawPolygon,
                            w.form().actionDrawStar, w.form().actionDrawSpiral, w.form().actionDrawWave,
                            w.form().actionDrawCircularArc}) {
        action->trigger();
        ASSERT_NE(w.currentTool(), nullptr) << action->objectName().toStdString();
        // Choosing the next tool must have cleared the refusal of the one before. Without this
        // check, a message left over from an earlier round would satisfy the later check for a
        // tool that said nothing.
        EXPECT_FALSE(shownMessage());
        const int before = stack->index();
        // The whole gesture is sent, not just the press, because the move and release that follow
        // a refused press must not draw either.
        sceneMouse(scene, QEvent::GraphicsSceneMousePress, 0, 0, Qt::NoModifier);
        sceneMouse(scene, QEvent::GraphicsSceneMouseMove, 5000, 5000, Qt::NoModifier);
        sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, 5000, 5000, Qt::NoModifier);
        EXPECT_TRUE(shownMessage()) << action->objectName().toStdString();
        EXPECT_EQ(frame->childCount(), 0u) << action->objectName().toStdString();
        EXPECT_EQ(stack->index(), before);
    }
}

TEST(AnimationEditorToolsTest, EscapeOnIdleToolSwitchesToSelectAfterTheHandler)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    w.form().actionDrawCircle->trigger();
    // Mid-drawing, Escape only drops the preview.
    send(w, QEvent::GraphicsSceneMousePress, 0, 0);
    send(w, QEvent::GraphicsSceneMouseMove, 3000, 3000);
    // The preview is a real child of the frame, not just an overlay in the scene, so cancelling
    // has to take it out of the document again.
    EXPECT_EQ(w.currentFrame()->childCount(), 1u);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    w.currentTool()->keyPressEvent(&escape);
    EXPECT_EQ(w.currentFrame()->childCount(), 0u);
    // Runs whatever the handler may have queued. A tool switch asked for by the first Escape would
    // show up here, so the circle tool still being current proves that none was.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.currentTool()->type(), ToolId::Circle);
    // Idle, it asks for the select tool; the circle tool is still alive inside its handler.
    AnimationEditor::Tool* circle = w.currentTool();
    circle->keyPressEvent(&escape);
    // The switch must not happen inside keyPressEvent(), because replacing the tool there could
    // destroy the object whose handler is still running. The same pointer is therefore still
    // current here, and the switch arrives with the next processEvents().
    EXPECT_EQ(w.currentTool(), circle);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isSelectToolActive());
}

TEST(AnimationEditorToolsTest, SwitchingToolsKeepsOneBlankingItemAndTheViewTracksThePointer)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    // Several rounds are needed so that an item added on each switch and never removed would pile
    // up and push the count above 1.
    for (int i = 0; i < 3; ++i) {
        w.form().actionDrawCircle->trigger();
        w.form().actionSelect->trigger();
    }
    int blanking = 0;
    for (QGraphicsItem* item : w.itemView()->scene()->items())
        blanking += dynamic_cast<AnimationEditor::BlankingItem*>(item) != nullptr;
    EXPECT_EQ(blanking, 1);
    // A count of 1 could also be a stray item, so the window's own blanking item is checked to be
    // in this scene as well.
    EXPECT_EQ(w.blankingItem()->scene(), w.itemView()->scene());
    // Polygon and star take their last points from moves without a button held.
    EXPECT_TRUE(w.form().editorView->viewport()->hasMouseTracking());
}

// Answers the next modal input dialog with `value` (or cancels it when value is 0).
void answerCountDialog(int value, QString* title)
{
    // Must be called before the action is triggered, because the modal dialog blocks that call in
    // its own event loop and the zero timer fires from inside that loop. `title` is written from
    // there, so it has to live until then. If no input dialog is active, the title stays empty and
    // the caller's comparison fails.
    QTimer::singleShot(0, [value, title] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *title = dialog->windowTitle();
        if (value == 0) {
            dialog->reject();
            return;
        }
        dialog->setIntValue(value);
        dialog->accept();
    });
}

TEST(AnimationEditorToolsTest, CountDialogsChooseTheToolAndItsNextCount)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    // The cases share one window and run in order. The cancelled star follows the polygon, so
    // finding the star tool afterwards proves that the action switches tools even when the count
    // is refused. A star of 5 prongs has 10 nodes, two for each prong, while a polygon of 8 edges
    // has 8.
    const struct
    {
        QAction* action;
        AnimationEditor::ToolId type;
        int value;
        const char* title;
        size_t nodes;
    } cases[] = {
        {w.form().actionPolygonNumberOfEdges, AnimationEditor::ToolId::Polygon, 8, "Draw Polygon", 8},
        {w.form().actionStarNumberOfProngs, AnimationEditor::ToolId::Star, 0, "Draw Star", 0},
        {w.form().actionStarNumberOfProngs, AnimationEditor::ToolId::Star, 5, "Draw Star", 10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.action->isEnabled());
        QString title;
        answerCountDialog(c.value, &title);
        c.action->trigger();
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        ASSERT_NE(w.currentTool(), nullptr);
        ASSERT_EQ(w.currentTool()->type(), c.type);
        // After a cancelled dialog only the title and the chosen tool are checked; nothing is
        // drawn.
        if (c.nodes == 0)
            continue;
        // Nothing is undone between the cases, so the shapes pile up in the frame. The old child
        // count is also the index of the new shape: 0 for the polygon and 1 for the star.
        const size_t before = frame->childCount();
        send(w, QEvent::GraphicsSceneMousePress, 0, 0);
        send(w, QEvent::GraphicsSceneMouseRelease, 0, 0);
        send(w, QEvent::GraphicsSceneMousePress, 10000, 0);
        send(w, QEvent::GraphicsSceneMouseRelease, 10000, 0);
        // The polygon is finished by its second click, while the star needs a third.
        if (c.type == AnimationEditor::ToolId::Star) {
            send(w, QEvent::GraphicsSceneMousePress, 0, 5000);
            send(w, QEvent::GraphicsSceneMouseRelease, 0, 5000);
        }
        ASSERT_EQ(frame->childCount(), before + 1);
        const auto* object = static_cast<const KX::VectorObject*>(frame->child(before));
        EXPECT_EQ(object->paths().at(0)->nodeCount(), c.nodes);
    }
}

TEST(AnimationEditorToolsTest, ArcShowsInTheFrameMidDragAndIsOneStep)
{
    EditorFixture f;
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(w.form().actionDrawCircularArc->isEnabled());
    w.form().actionDrawCircularArc->trigger();
    ASSERT_EQ(w.currentTool()->type(), ToolId::CircularArc);
    QUndoStack* stack = f.model->undoStack(0);
    const int before = stack->index();
    // The three points lie on a circle of radius 10000 around the origin, so the arc is a half
    // circle. Two clicks fix the first two points, the move previews the third and the last click
    // commits it.
    send(w, QEvent::GraphicsSceneMousePress, 10000, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, 10000, 0);
    send(w, QEvent::GraphicsSceneMousePress, 0, 10000);
    send(w, QEvent::GraphicsSceneMouseRelease, 0, 10000);
    send(w, QEvent::GraphicsSceneMouseMove, -10000, 0);
    EXPECT_EQ(frame->childCount(), 1u) << "the preview is in the frame";
    // The picture is an optional extra for looking at; without the variable nothing is saved and
    // the checks are the same.
    const QByteArray screens = qgetenv("KX_SCREENS_DIR");
    if (!screens.isEmpty())
        w.grab().save(QString::fromLocal8Bit(screens) + QStringLiteral("/arc-mid-drag.png"));
    send(w, QEvent::GraphicsSceneMousePress, -10000, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, -10000, 0);
    // The count is still 1 after the commit, so the finished arc has taken the place of the
    // preview and was not added beside it.
    EXPECT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(stack->index(), before + 1);
    EXPECT_EQ(stack->text(stack->index() - 1), QStringLiteral("Draw CircularArc"));
    stack->undo();
    EXPECT_EQ(frame->childCount(), 0u);
}

// The window over a show with one empty animation, its first frame shown.
AnimationEditor::AnimationEditor& openOneFrame(EditorFixture& f)
{
    // The reference comes from the fixture's own window, so it must not be used after `f` is gone
    // or its window has been deleted.
    KX::Sequence* animation = f.addAnimation(1, 0);
    AnimationEditor::AnimationEditor& w = f.open();
    w.openSequence(f.model->indexOfItem(animation));
    return w;
}

// Grabs the window once and writes the same image to the test's screenshot path and, if
// KX_SCREENS_DIR is set, to that directory too. The results of saving are ignored, so a failed
// write does not fail a test.
void saveScreen(AnimationEditor::AnimationEditor& w, const QString& name)
{
    const QImage image = w.grab().toImage();
    image.save(screenshotPath(name));
    const QByteArray screens = qgetenv("KX_SCREENS_DIR");
    if (!screens.isEmpty())
        image.save(QString::fromLocal8Bit(screens) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void pressKey(AnimationEditor::AnimationEditor& w, int key)
{
    // The key goes directly to the tool, so neither keyboard focus nor the window's shortcuts play
    // a part.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    w.currentTool()->keyPressEvent(&e);
}

// Every shape tool mid-gesture shows its preview (and guides) in the drawing; Escape takes all of
// it away again and nothing reaches the undo stack.
TEST(AnimationEditorToolsTest, EachToolMidDragAndEscapeLeavesNoTrace)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = openOneFrame(f);
    w.resize(1200, 800);
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    QUndoStack* stack = f.model->undoStack(0);
    // `threePoints` marks the tools that go on after the first release, and `guides` is the least
    // number of extra scene items expected while drawing.
    const struct
    {
        QAction* action;
        const char* name;
        bool threePoints;
        int guides;
    } tools[] = {
        {w.form().actionDrawCircle, "circle", false, 0},   {w.form().actionDrawRectangle, "rectangle", false, 0},
        {w.form().actionDrawPolygon, "polygon", true, 4},  {w.form().actionDrawStar, "star", true, 5},
        {w.form().actionDrawSpiral, "spiral", true, 4},    {w.form().actionDrawWave, "wave", true, 5},
        {w.form().actionDrawCircularArc, "arc", true, 0},
    };
    for (const auto& t : tools) {
        ASSERT_TRUE(t.action->isEnabled()) << t.name;
        t.action->trigger();
        QCoreApplication::processEvents();
        // Counted after the tool is chosen and its queued work has run, so items the tool keeps
        // while idle belong to the baseline and are not taken for guides later.
        const int itemsBefore = w.itemView()->scene()->items().size();
        const int before = stack->index();
        send(w, QEvent::GraphicsSceneMousePress, -12000, -6000);
        send(w, QEvent::GraphicsSceneMouseMove, 12000, 6000);
        // The circle and rectangle must stay unreleased here, since a release would commit them.
        // The other tools are released and then moved with no button held to reach their last
        // stage.
        if (t.threePoints) {
            send(w, QEvent::GraphicsSceneMouseRelease, 12000, 6000);
            send(w, QEvent::GraphicsSceneMouseMove, 4000, 14000);
        }
        EXPECT_EQ(frame->childCount(), 1u) << t.name << ": the preview is in the frame";
        // A lower bound, because the preview may bring scene items of its own; after Escape the
        // count must match exactly.
        EXPECT_GE(w.itemView()->scene()->items().size(), itemsBefore + t.guides) << t.name;
        saveScreen(w, QStringLiteral("tool-%1-mid-drag").arg(QLatin1String(t.name)));
        pressKey(w, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(frame->childCount(), 0u) << t.name;
        EXPECT_EQ(w.itemView()->scene()->items().size(), itemsBefore) << t.name << ": no guide left";
        EXPECT_EQ(stack->index(), before) << t.name;
    }
}

// Switching tools in the middle of a drawing resets the old tool first: no guide stays behind.
TEST(AnimationEditorToolsTest, SwitchingToolsMidDrawingLeavesNoGuide)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = openOneFrame(f);
    w.form().actionSelect->trigger();
    QCoreApplication::processEvents();
    // The baseline is taken with the select tool active because the test ends with that tool; a
    // count taken under the star tool could differ for other reasons.
    const int itemsBefore = w.itemView()->scene()->items().size();
    w.form().actionDrawStar->trigger();
    send(w, QEvent::GraphicsSceneMousePress, 0, 0);
    send(w, QEvent::GraphicsSceneMouseMove, 10000, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, 10000, 0);
    // Guards the test itself: if the star had put nothing into the scene, the equal counts at the
    // end would prove nothing.
    ASSERT_GT(w.itemView()->scene()->items().size(), itemsBefore);
    w.form().actionSelect->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.itemView()->scene()->items().size(), itemsBefore);
    EXPECT_EQ(w.currentFrame()->childCount(), 0u);
}

// Draws an arc through `a`, `b` and `c` with three clicks. The move to `c` before the last press
// lets the tool update its preview as it would under a real pointer.
void drawArc(AnimationEditor::AnimationEditor& w, QPointF a, QPointF b, QPointF c)
{
    for (QPointF p : {a, b}) {
        send(w, QEvent::GraphicsSceneMousePress, p.x(), p.y());
        send(w, QEvent::GraphicsSceneMouseRelease, p.x(), p.y());
    }
    send(w, QEvent::GraphicsSceneMouseMove, c.x(), c.y());
    send(w, QEvent::GraphicsSceneMousePress, c.x(), c.y());
    send(w, QEvent::GraphicsSceneMouseRelease, c.x(), c.y());
}

// Every node of every path of the frame's object, with the object's layer link.
std::vector<double> geometryOf(const KX::Frame* frame, unsigned object)
{
    const auto* o = static_cast<const KX::VectorObject*>(frame->child(object));
    // Flattens the object into numbers so that EXPECT_EQ compares it exactly, without tolerance.
    // The layer's address comes first, so an undo that loses the layer link is noticed; it has
    // meaning only within one run. One path of 10 nodes gives 1 + 1 + 10 * 6 = 62 values. The
    // child must be a VectorObject, as the cast is unchecked.
    std::vector<double> out{double(reinterpret_cast<uintptr_t>(o->layer()))};
    for (const KX::Path* path : o->paths()) {
        out.push_back(double(path->flags()));
        for (const KX::PathNode& n : path->nodes()) {
            for (double v : {n.x, n.y, n.z, double(n.colourIn), double(n.colourOut), double(n.flags)})
                out.push_back(v);
        }
    }
    return out;
}

// Counts the first path only, which is enough here because a continued or joined arc is expected
// to end up as one longer path.
size_t pathNodes(const KX::Frame* frame, unsigned object)
{
    return static_cast<const KX::VectorObject*>(frame->child(object))->paths().at(0)->nodeCount();
}

// An arc started on a path's end continues that path, and one ending on another path's end takes
// that path in; each is one undo step, and undo puts the paths back as they were.
TEST(AnimationEditorToolsTest, ArcContinuesAndJoinsPathsInOneStepEach)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = openOneFrame(f);
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    w.form().actionDrawCircularArc->trigger();
    QUndoStack* stack = f.model->undoStack(0);
    // Later expectations are relative to this index: the command of step n has its text at start +
    // n - 1.
    const int start = stack->index();

    drawArc(w, QPointF(10000, 0), QPointF(0, 10000), QPointF(-10000, 0));
    ASSERT_EQ(frame->childCount(), 1u);
    ASSERT_EQ(pathNodes(frame, 0), 10u);
    const std::vector<double> halfCircle = geometryOf(frame, 0);

    // Continue from its end: the same object, a longer path.
    drawArc(w, QPointF(-10000, 0), QPointF(-2000, -14000), QPointF(10000, -20000));
    // Still one child: the arc began on the end at (-10000, 0), so it lengthened the existing path
    // and did not make a second object.
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_GT(pathNodes(frame, 0), 10u);
    EXPECT_EQ(stack->index(), start + 2);
    EXPECT_EQ(stack->text(start + 1), QStringLiteral("Draw CircularArc"));
    const size_t continued = pathNodes(frame, 0);
    const std::vector<double> continuedBytes = geometryOf(frame, 0);
    stack->undo();
    ASSERT_EQ(frame->childCount(), 1u);
    // Undo and redo are compared with snapshots of every node, not just with node counts, so a
    // shifted point or a changed flag would fail too.
    EXPECT_EQ(geometryOf(frame, 0), halfCircle);
    stack->redo();
    EXPECT_EQ(geometryOf(frame, 0), continuedBytes);
    saveScreen(w, QStringLiteral("tool-arc-continued"));

    // A new arc that ends on the start of that path takes it in; the old object goes.
    drawArc(w, QPointF(30000, 20000), QPointF(24000, 6000), QPointF(10000, 0));
    // The arc ends at (10000, 0), where the first arc began. One child remains because the old
    // object's path has been taken over, and a single undo has to bring that object back
    // unchanged.
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_GT(pathNodes(frame, 0), continued);
    EXPECT_EQ(stack->index(), start + 3);
    EXPECT_EQ(stack->text(start + 2), QStringLiteral("Draw CircularArc"));
    stack->undo();
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(geometryOf(frame, 0), continuedBytes);
    stack->redo();
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_GT(pathNodes(frame, 0), continued);

    // Cancelling a continuation leaves the path as it was.
    const std::vector<double> joined = geometryOf(frame, 0);
    // The joined path can be picked up at (30000, 20000), where the last arc began.
    send(w, QEvent::GraphicsSceneMousePress, 30000, 20000);
    send(w, QEvent::GraphicsSceneMouseRelease, 30000, 20000);
    send(w, QEvent::GraphicsSceneMouseMove, 35000, 25000);
    // The continuation is previewed in the path itself, so the document really is changed at this
    // point and Escape has to restore it.
    EXPECT_NE(geometryOf(frame, 0), joined);
    pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(geometryOf(frame, 0), joined);
    EXPECT_EQ(stack->index(), start + 3);
}

// Sends a right press with no release, which is all the path tool needs to end a path. The clicked
// position becomes its last point.
void sendRight(AnimationEditor::AnimationEditor& w, double x, double y)
{
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
    e.setButton(Qt::RightButton);
    e.setScenePos(QPointF(x, y));
    e.setScreenPos(QPoint(int(x / 100), int(y / 100)));
    w.currentTool()->mousePressEvent(&e, w.constrainPoint(x, y));
}

// Clicks at each point, then a right click at the last one.
void drawPath(AnimationEditor::AnimationEditor& w, const std::vector<QPointF>& points)
{
    // Needs at least one point, since back() is undefined on an empty vector. Three points give
    // two left clicks and one right click, and so a path of three nodes. Writing `i + 1 < size`
    // avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        send(w, QEvent::GraphicsSceneMousePress, points[i].x(), points[i].y());
        send(w, QEvent::GraphicsSceneMouseRelease, points[i].x(), points[i].y());
    }
    sendRight(w, points.back().x(), points.back().y());
}

const KX::Path* firstPath(const KX::Frame* frame, unsigned object)
{
    return static_cast<const KX::VectorObject*>(frame->child(object))->paths().at(0);
}

// The path tool from the window's actions: a drawn path is one selected "Draw Path"; the other
// path action switches the mode of the same tool; continuing, joining and closing are one undo
// step each, and undo puts the frame back.
// Closing the window while a path is being continued puts the path back: the document keeps
// nothing its undo history does not know.
TEST(AnimationEditorToolsTest, ClosingTheWindowMidGesturePutsTheContinuedPathBack)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = openOneFrame(f);
    w.resize(1200, 800);
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    QUndoStack* stack = f.model->undoStack(0);
    w.form().actionDrawPolyLine->trigger();
    drawPath(w, {QPointF(-20000, 0), QPointF(-10000, 10000), QPointF(0, 0)});
    ASSERT_EQ(frame->childCount(), 1u);
    const int recorded = stack->index();
    const std::vector<double> drawn = geometryOf(frame, 0);
    // (0, 0) is the end of the path just drawn, so this click picks that path up and the next one
    // adds a point to it.
    send(w, QEvent::GraphicsSceneMousePress, 0, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, 0, 0);
    send(w, QEvent::GraphicsSceneMousePress, 10000, 10000);
    send(w, QEvent::GraphicsSceneMouseRelease, 10000, 10000);
    ASSERT_NE(geometryOf(frame, 0), drawn) << "the path grows while it is continued";
    // Destroys the window in the middle of the gesture. `w` and its tool must not be touched from
    // here on; the frame and the stack come from the fixture's model and stay usable.
    delete f.window.data();
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(geometryOf(frame, 0), drawn);
    EXPECT_EQ(stack->index(), recorded);
}

TEST(AnimationEditorToolsTest, PathToolDrawsContinuesJoinsAndClosesInOneStepEach)
{
    EditorFixture f;
    AnimationEditor::AnimationEditor& w = openOneFrame(f);
    w.resize(1200, 800);
    KX::Frame* frame = w.currentFrame();
    ASSERT_NE(frame, nullptr);
    QUndoStack* stack = f.model->undoStack(0);
    const int start = stack->index();
    ASSERT_TRUE(w.form().actionDrawPolyLine->isEnabled());
    ASSERT_TRUE(w.form().actionDrawCurve->isEnabled());
    w.form().actionDrawPolyLine->trigger();
    ASSERT_NE(w.currentTool(), nullptr);
    EXPECT_EQ(w.currentTool()->type(), ToolId::Polyline);

    drawPath(w, {QPointF(-20000, 0), QPointF(-10000, 10000), QPointF(0, 0)});
    ASSERT_EQ(stack->index(), start + 1);
    EXPECT_EQ(stack->text(start), QStringLiteral("Draw Path"));
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(firstPath(frame, 0)->nodeCount(), 3u);
    const QModelIndexList selected = w.itemView()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(f.model->itemFromIndexOrNull(selected.first()), frame->child(0));
    const std::vector<double> first = geometryOf(frame, 0);

    // Continue from its end, switching to curves on the way: the same tool, one change.
    AnimationEditor::Tool* tool = w.currentTool();
    send(w, QEvent::GraphicsSceneMousePress, 0, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, 0, 0);
    send(w, QEvent::GraphicsSceneMousePress, 10000, 10000);
    send(w, QEvent::GraphicsSceneMouseRelease, 10000, 10000);
    // Opening the Draw menu takes the focus for a popup only: the path goes on.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(w.form().editorView, &popup);
    // state() must still be 1 after the popup focus event, so the gesture was neither ended nor
    // cancelled.
    EXPECT_EQ(static_cast<AnimationEditor::ToolPath*>(tool)->state(), 1);
    w.form().actionDrawCurve->trigger();
    EXPECT_EQ(w.currentTool(), tool) << "the mode switch keeps the tool and its path";
    EXPECT_EQ(static_cast<AnimationEditor::ToolPath*>(tool)->mode(), AnimationEditor::ToolPath::Curve);
    send(w, QEvent::GraphicsSceneMousePress, 20000, -5000);
    send(w, QEvent::GraphicsSceneMouseRelease, 20000, -5000);
    // Moves on without clicking, so that the screenshot shows the segment still being drawn.
    send(w, QEvent::GraphicsSceneMouseMove, 24000, 6000);
    saveScreen(w, QStringLiteral("tool-path-mid-drawing"));
    sendRight(w, 24000, 6000);
    ASSERT_EQ(frame->childCount(), 1u);
    ASSERT_EQ(stack->index(), start + 2);
    // Continuing changes an object that already exists, so the step has another text than the
    // "Draw Path" of a new one.
    EXPECT_EQ(stack->text(start + 1), QStringLiteral("Modify item"));
    const std::vector<double> continued = geometryOf(frame, 0);
    const size_t continuedNodes = firstPath(frame, 0)->nodeCount();
    // The polyline had 3 nodes and the click at (10000, 10000) made it 4; anything above that
    // comes from the part drawn in curve mode.
    EXPECT_GT(continuedNodes, 4u);
    stack->undo();
    EXPECT_EQ(geometryOf(frame, 0), first);
    stack->redo();
    EXPECT_EQ(geometryOf(frame, 0), continued);

    // A new polyline that ends on the start of that path takes it in; the old object goes.
    w.form().actionDrawPolyLine->trigger();
    drawPath(w, {QPointF(-20000, -20000), QPointF(-20000, 0)});
    ASSERT_EQ(frame->childCount(), 1u);
    ASSERT_EQ(stack->index(), start + 3);
    EXPECT_EQ(stack->text(start + 2), QStringLiteral("Draw Path"));
    const KX::Path* joined = firstPath(frame, 0);
    // The shared point at (-20000, 0) is stored once, so the two-point line adds a single node to
    // the path it joins.
    EXPECT_EQ(joined->nodeCount(), continuedNodes + 1);
    // The joined path runs from the new line's start into the old path, so node 0 is the first
    // click at (-20000, -20000).
    EXPECT_EQ(joined->node(0).y, -20000);
    EXPECT_FALSE(joined->isClosed());
    const std::vector<double> joinedBytes = geometryOf(frame, 0);
    stack->undo();
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(geometryOf(frame, 0), continued);
    stack->redo();
    EXPECT_EQ(geometryOf(frame, 0), joinedBytes);

    // A new square that ends on its own start is closed; undo takes it away.
    drawPath(w, {QPointF(0, 20000), QPointF(8000, 20000), QPointF(8000, 28000), QPointF(0, 28000),
                 QPointF(0, 20000)});
    ASSERT_EQ(frame->childCount(), 2u);
    ASSERT_EQ(stack->index(), start + 4);
    EXPECT_EQ(stack->text(start + 3), QStringLiteral("Draw Path"));
    EXPECT_TRUE(firstPath(frame, 1)->isClosed());
    // Five points were given but four nodes remain: the last one falls on the first and closes the
    // path without being stored again.
    EXPECT_EQ(firstPath(frame, 1)->nodeCount(), 4u);
    stack->undo();
    EXPECT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(geometryOf(frame, 0), joinedBytes);

    // Escape right after the first click leaves nothing behind.
    send(w, QEvent::GraphicsSceneMousePress, 30000, 30000);
    send(w, QEvent::GraphicsSceneMouseRelease, 30000, 30000);
    EXPECT_EQ(frame->childCount(), 2u) << "the path is drawn in the frame";
    pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(frame->childCount(), 1u);
    // The square's undo had moved the index back from start + 4 to start + 3, and the cancelled
    // click must leave it there.
    EXPECT_EQ(stack->index(), start + 3);
}

} // namespace
