// The drawing tools inside the window: chosen from their actions, a shape is one undo step on
// the show's stack and selected, and leaving an idle tool is queued until its handler returned.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/blankingitem.h"
#include "app/animationeditor/view/tool.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QPixmap>
#include <QTimer>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QUndoStack>

namespace {

using namespace KXAnimationEditorTest;

void send(AnimationEditor::AnimationEditor& w, QEvent::Type type, double x, double y)
{
    QGraphicsSceneMouseEvent e(type);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    e.setScenePos(QPointF(x, y));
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
        int type;
        const char* text;
    } shapes[] = {{w.form().actionDrawCircle, 3, "Draw Circle"}, {w.form().actionDrawRectangle, 5, "Draw Rectangle"}};
    for (const auto& s : shapes) {
        s.action->trigger();
        ASSERT_NE(w.currentTool(), nullptr);
        ASSERT_EQ(w.currentTool()->type(), s.type);
        const int before = stack->index();
        send(w, QEvent::GraphicsSceneMousePress, -10000, -5000);
        send(w, QEvent::GraphicsSceneMouseMove, 10000, 5000);
        EXPECT_EQ(stack->index(), before) << s.text;
        send(w, QEvent::GraphicsSceneMouseRelease, 10000, 5000);
        ASSERT_EQ(stack->index(), before + 1) << s.text;
        EXPECT_EQ(stack->text(before), QString::fromLatin1(s.text));
        ASSERT_EQ(frame->childCount(), 1u) << s.text;
        const QModelIndexList selected = w.itemView()->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(f.model->itemFromIndexOrNull(selected.first()), frame->child(0));
        stack->undo();
        EXPECT_EQ(frame->childCount(), 0u) << s.text;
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
    EXPECT_EQ(w.currentFrame()->childCount(), 1u);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    w.currentTool()->keyPressEvent(&escape);
    EXPECT_EQ(w.currentFrame()->childCount(), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.currentTool()->type(), 3);
    // Idle, it asks for the select tool; the circle tool is still alive inside its handler.
    AnimationEditor::Tool* circle = w.currentTool();
    circle->keyPressEvent(&escape);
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
    for (int i = 0; i < 3; ++i) {
        w.form().actionDrawCircle->trigger();
        w.form().actionSelect->trigger();
    }
    int blanking = 0;
    for (QGraphicsItem* item : w.itemView()->scene()->items())
        blanking += dynamic_cast<AnimationEditor::BlankingItem*>(item) != nullptr;
    EXPECT_EQ(blanking, 1);
    EXPECT_EQ(w.blankingItem()->scene(), w.itemView()->scene());
    // Polygon and star take their last points from moves without a button held.
    EXPECT_TRUE(w.form().editorView->viewport()->hasMouseTracking());
}

// Answers the next modal input dialog with `value` (or cancels it when value is 0).
void answerCountDialog(int value, QString* title)
{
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
    const struct
    {
        QAction* action;
        int type, value;
        const char* title;
        size_t nodes;
    } cases[] = {{w.form().actionPolygonNumberOfEdges, 6, 8, "Draw Polygon", 8},
                 {w.form().actionStarNumberOfProngs, 7, 0, "Draw Star", 0},
                 {w.form().actionStarNumberOfProngs, 7, 5, "Draw Star", 10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.action->isEnabled());
        QString title;
        answerCountDialog(c.value, &title);
        c.action->trigger();
        EXPECT_EQ(title, QString::fromLatin1(c.title));
        ASSERT_NE(w.currentTool(), nullptr);
        ASSERT_EQ(w.currentTool()->type(), c.type);
        if (c.nodes == 0)
            continue;
        const size_t before = frame->childCount();
        send(w, QEvent::GraphicsSceneMousePress, 0, 0);
        send(w, QEvent::GraphicsSceneMouseRelease, 0, 0);
        send(w, QEvent::GraphicsSceneMousePress, 10000, 0);
        send(w, QEvent::GraphicsSceneMouseRelease, 10000, 0);
        if (c.type == 7) {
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
    ASSERT_EQ(w.currentTool()->type(), 17);
    QUndoStack* stack = f.model->undoStack(0);
    const int before = stack->index();
    send(w, QEvent::GraphicsSceneMousePress, 10000, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, 10000, 0);
    send(w, QEvent::GraphicsSceneMousePress, 0, 10000);
    send(w, QEvent::GraphicsSceneMouseRelease, 0, 10000);
    send(w, QEvent::GraphicsSceneMouseMove, -10000, 0);
    EXPECT_EQ(frame->childCount(), 1u) << "the preview is in the frame";
    const QByteArray screens = qgetenv("KX_SCREENS_DIR");
    if (!screens.isEmpty())
        w.grab().save(QString::fromLocal8Bit(screens) + QStringLiteral("/arc-mid-drag.png"));
    send(w, QEvent::GraphicsSceneMousePress, -10000, 0);
    send(w, QEvent::GraphicsSceneMouseRelease, -10000, 0);
    EXPECT_EQ(frame->childCount(), 1u);
    EXPECT_EQ(stack->index(), before + 1);
    EXPECT_EQ(stack->text(stack->index() - 1), QStringLiteral("Draw CircularArc"));
    stack->undo();
    EXPECT_EQ(frame->childCount(), 0u);
}

} // namespace
