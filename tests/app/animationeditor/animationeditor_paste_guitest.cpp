// Paste, beam and pipette inside the window: pasted objects float in the shown frame under the
// pointer until a click lands them as one undo step, Escape leaves the frame as it was, and a
// beam on empty space is one "Draw Beam" step on the show's stack.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/editorwidgets.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfileitemmimedata.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QUndoStack>

#include <sstream>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

struct PasteFixture
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;

    PasteFixture()
    {
        animation = f.addAnimation(1, 1);
        // Objects show in the drawing, and can be picked, only on a layer.
        auto* layer = static_cast<KX::Layer*>(animation->layers()->child(0));
        for (KX::ShowFileItem* object : animation->frames()->child(0)->children())
            static_cast<KX::LaserObject*>(object)->setLayer(layer);
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
        frame = w->currentFrame();
        w->form().actionSnapToGrid->setChecked(false);
    }
    QUndoStack* stack() const { return f.model->undoStack(0); }
    std::string text() const
    {
        std::ostringstream out;
        KX::ShowFileItem::dump(out, *frame);
        return out.str();
    }
    void copyFirstObject()
    {
        KX::Frame source;
        source.appendChild(frame->child(0)->clone());
        QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData({&source}));
    }
    bool press(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
        e.setButton(button);
        e.setScenePos(QPointF(x, y));
        e.setAccepted(false);
        w->currentTool()->mousePressEvent(&e, w->constrainPoint(x, y));
        return e.isAccepted();
    }
    void move(double x, double y)
    {
        QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMouseMove);
        e.setScenePos(QPointF(x, y));
        w->currentTool()->mouseMoveEvent(&e, w->constrainPoint(x, y));
    }
};

KX::BoundingBox boxOf(const KX::ShowFileItem* item)
{
    return static_cast<const KX::LaserObject*>(item)->boundingBox();
}

TEST(AnimationEditorPasteTest, PasteFloatsAndOneClickIsOneStep)
{
    PasteFixture e;
    e.copyFirstObject();
    ASSERT_EQ(e.frame->childCount(), 1u);
    e.w->editPaste();
    ASSERT_NE(e.w->currentTool(), nullptr);
    EXPECT_EQ(e.w->currentTool()->type(), ToolId::PastePlacement);
    // Floating: in the frame, shown, and no undo step yet.
    ASSERT_EQ(e.frame->childCount(), 2u);
    EXPECT_EQ(e.stack()->count(), 0);
    EXPECT_EQ(static_cast<KX::LaserObject*>(e.frame->child(1))->layer(), e.w->currentLayer());
    e.move(5000, 4000);
    const KX::Vector centre = boxOf(e.frame->child(1)).center();
    EXPECT_NEAR(centre.x, 5000, 1e-6);
    EXPECT_NEAR(centre.y, 4000, 1e-6);
    EXPECT_TRUE(e.press(-3000, 2000));
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Paste items into frame"));
    ASSERT_EQ(e.frame->childCount(), 2u);
    EXPECT_NEAR(boxOf(e.frame->child(1)).center().x, -3000, 1e-6);
    // The landed object is the current and selected item.
    const QModelIndex pasted = e.f.model->indexOfItem(e.frame->child(1));
    EXPECT_EQ(e.w->itemView()->selectionModel()->currentIndex(), pasted);
    EXPECT_TRUE(e.w->itemView()->selectionModel()->isSelected(pasted));
    // Back to the select tool once the handler returned.
    QCoreApplication::processEvents();
    EXPECT_EQ(e.w->currentTool()->type(), ToolId::Select);
    e.stack()->undo();
    EXPECT_EQ(e.frame->childCount(), 1u);
}

TEST(AnimationEditorPasteTest, EscapeOrAnotherToolLeavesTheFrameUnchanged)
{
    enum Way { Escape, RightButton, OtherTool };
    for (Way way : {Escape, RightButton, OtherTool}) {
        PasteFixture e;
        const std::string before = e.text();
        e.copyFirstObject();
        e.w->editPaste();
        ASSERT_EQ(e.frame->childCount(), 2u) << way;
        e.move(5000, 4000);
        if (way == Escape) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            e.w->currentTool()->keyPressEvent(&esc);
        } else if (way == RightButton) {
            e.press(0, 0, Qt::RightButton);
        } else {
            e.w->form().actionDrawRectangle->trigger();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(e.text(), before) << way;
        EXPECT_EQ(e.stack()->count(), 0) << way;
    }
}

// Optimize rebuilds the frame in place: floating pasted objects go first, so they neither end up
// in its undo step nor leave the tool holding objects of the rebuilt frame.
TEST(AnimationEditorPasteTest, OptimizeWhilePastedObjectsFloatDropsThemFirst)
{
    PasteFixture e;
    const std::string before = e.text();
    e.copyFirstObject();
    e.w->editPaste();
    ASSERT_EQ(e.frame->childCount(), 2u);
    e.move(5000, 4000);
    ASSERT_TRUE(e.w->form().actionOptimize->isEnabled());
    e.w->form().actionOptimize->trigger();
    EXPECT_EQ(e.frame->childCount(), 1u);
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Optimize Frame"));
    const std::string optimized = e.text();
    if (e.w->currentTool()->type() == ToolId::PastePlacement)
        e.move(9000, 9000);
    EXPECT_EQ(e.text(), optimized);
    e.stack()->undo();
    EXPECT_EQ(e.text(), before);
}

TEST(AnimationEditorPasteTest, BeamOnEmptySpaceIsOneDrawBeamStep)
{
    PasteFixture e;
    e.w->form().actionDrawBeam->trigger();
    ASSERT_NE(e.w->currentTool(), nullptr);
    ASSERT_EQ(e.w->currentTool()->type(), ToolId::Beam);
    EXPECT_DOUBLE_EQ(e.w->form().doubleSpinBoxAccent->value(), 1.0);
    EXPECT_EQ(e.w->form().sliderAccent->value(), 100);
    EXPECT_DOUBLE_EQ(e.w->accentIntensity(), 1.0);
    const unsigned before = e.frame->childCount();
    EXPECT_TRUE(e.press(20000, -20000));
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Draw Beam"));
    ASSERT_EQ(e.frame->childCount(), before + 1);
    const auto* beam = static_cast<const KX::VectorObject*>(e.frame->child(before));
    ASSERT_EQ(beam->paths().size(), 1u);
    ASSERT_EQ(beam->paths()[0]->nodeCount(), 1u);
    const KX::PathNode& n = beam->paths()[0]->node(0);
    EXPECT_EQ(n.accentColour, e.w->accentColor());
    EXPECT_FLOAT_EQ(n.accentIntensity, 1.0f);
    EXPECT_EQ(n.colourIn, e.w->pathColor());
}

TEST(AnimationEditorPasteTest, AccentizeIsOneStepAndEyedropperTakesThePathColour)
{
    PasteFixture e;
    auto* rectangle = static_cast<KX::VectorObject*>(e.frame->child(0));
    e.w->itemView()->selectionModel()->select(e.f.model->indexOfItem(rectangle), QItemSelectionModel::Select);
    ASSERT_TRUE(e.w->form().actionAccentize->isEnabled());
    e.w->form().actionAccentize->trigger();
    ASSERT_EQ(e.w->currentTool()->type(), ToolId::Accentize);
    e.press(0, 0);
    e.move(10, 0);
    EXPECT_EQ(e.stack()->count(), 0);
    e.press(10, 0);
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Accentize selected items"));
    int accents = 0;
    for (const KX::PathNode& n : rectangle->paths()[0]->nodes())
        accents += n.accentIntensity > 0 ? 1 : 0;
    // A 4000-unit square at the least spacing of 1000: three cuts inside each side, and the
    // first node.
    EXPECT_EQ(accents, 13);

    // The accent tools left the colour triangle on the accent colour: the pick goes there.
    e.w->form().actionEyedropper->trigger();
    ASSERT_EQ(e.w->currentTool()->type(), ToolId::Pipette);
    e.press(2000, 0);
    EXPECT_EQ(e.w->accentColor(), 0xff00ff00u);
    EXPECT_EQ(e.stack()->count(), 1);
}

} // namespace
