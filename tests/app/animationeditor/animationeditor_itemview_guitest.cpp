// The editor's item view: object items follow their layer (hidden, locked), the hit queries leave
// locked objects out, and showing another frame ends the drawing and drops the selection quietly.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/tools/shapetool.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/pathobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include <algorithm>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

// One object per layer state, side by side along x: normal, hidden, locked, no layer.
struct LayerStates
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;
    KX::Layer *normal = nullptr, *hidden = nullptr, *locked = nullptr;

    LayerStates()
    {
        // Two frames, because the last test switches to the second one, which stays empty. All
        // objects go into the first.
        animation = f.addAnimation(2, 0);
        // The animation brings its first layer along. The two made here are appended behind it.
        normal = static_cast<KX::Layer*>(animation->layers()->child(0));
        hidden = new KX::Layer(1);
        hidden->setName("Hidden");
        hidden->setVisible(false);
        locked = new KX::Layer(2);
        locked->setName("Locked");
        locked->setEnabled(false);
        animation->layers()->appendChild(hidden);
        animation->layers()->appendChild(locked);
        auto* first = static_cast<KX::Frame*>(animation->frames()->child(0));
        KX::Layer* layers[] = {normal, hidden, locked, nullptr};
        // Pass i puts a rectangle at x from -20000 + 10000 * i to -15000 + 10000 * i, so the four
        // cover -20000 to 15000 with gaps of 5000 and none overlaps its neighbour.
        for (int i = 0; i < 4; ++i) {
            KX::LaserObject* object = rectangleObject(-20000 + 10000 * i, -1000, -15000 + 10000 * i, 1000, 0xff00ff00u);
            first->appendChild(object);
            // The fourth entry is null, so that object never gets a layer.
            if (layers[i])
                object->setLayer(layers[i]);
        }
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
        frame = w->currentFrame();
    }

    // Rows follow the order of the constructor's loop: 0 normal, 1 hidden, 2 locked, 3 without a
    // layer.
    AnimationEditor::PathObject* item(unsigned row) const { return w->itemView()->pathObjects().at(row); }
};

TEST(AnimationEditorItemViewTest, ObjectItemsFollowTheirLayer)
{
    LayerStates s;
    ASSERT_EQ(s.w->itemView()->pathObjects().size(), 4u);
    // One entry per row of item(). A locked layer keeps its object in sight but not selectable,
    // and an object without a layer is treated like one on a hidden layer.
    const struct
    {
        const char* name;
        bool visible, selectable;
    } expected[] = {{"normal", true, true}, {"hidden", false, false}, {"locked", true, false}, {"no layer", false, false}};
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(s.item(i)->isVisible(), expected[i].visible) << expected[i].name;
        EXPECT_EQ(bool(s.item(i)->flags() & QGraphicsItem::ItemIsSelectable), expected[i].selectable)
            << expected[i].name;
        EXPECT_EQ(s.item(i)->data(0), QVariant(1)) << expected[i].name;
    }

    // Selecting every item in the scene selects only the object that can be picked.
    for (unsigned i = 0; i < 4; ++i)
        s.item(i)->setSelected(true);
    // Qt ignores setSelected(true) on an item that is hidden or lacks ItemIsSelectable, so four
    // calls leave one row. The check also shows that a selection in the scene reaches the
    // selection model.
    const QModelIndexList rows = s.w->itemView()->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(s.f.model->itemFromIndexOrNull(rows.first()), s.frame->child(0));

    // The objects follow a change of their layer at once.
    s.locked->setEnabled(true);
    // No events are processed between the change and the checks, so the item has to be updated
    // within the setter call.
    EXPECT_TRUE(s.item(2)->flags() & QGraphicsItem::ItemIsSelectable);
    s.normal->setVisible(false);
    EXPECT_FALSE(s.item(0)->isVisible());
    EXPECT_FALSE(s.item(0)->flags() & QGraphicsItem::ItemIsSelectable);
    // Object 0 held the only selected row, so hiding its layer must leave the selection empty.
    EXPECT_FALSE(s.w->itemView()->selectionModel()->hasSelection()) << "a hidden object leaves the selection";
}

TEST(AnimationEditorItemViewTest, HitQueriesLeaveLockedObjectsOut)
{
    LayerStates s;
    AnimationEditor::AnimationEditorItemView* view = s.w->itemView();
    // The queries promise no order, so both sides are sorted by address and compared as sets. The
    // vector is taken by value because the expected lists are const.
    auto sorted = [](std::vector<KX::ShowFileItem*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const QRectF everything(-40000, -40000, 80000, 80000);
    const struct
    {
        const char* name;
        QRectF rect;
        // Hidden, locked and layerless objects belong in neither list, so object 0 is the only
        // candidate. The zero width area runs through its middle at x -17500 and still intersects
        // nothing, so the object counts as not inside. The area beside starts at x 30000, past the
        // last rectangle's end at 15000.
        std::vector<KX::ShowFileItem*> intersecting, notInside;
    } cases[] = {
        {"all", everything, {s.frame->child(0)}, {}},
        {"zero width", QRectF(-17500, -40000, 0, 80000), {}, {s.frame->child(0)}},
        {"beside", QRectF(30000, 30000, 1000, 1000), {}, {s.frame->child(0)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sorted(view->itemsIntersecting(c.rect)), sorted(c.intersecting)) << c.name;
        EXPECT_EQ(sorted(view->itemsNotInside(c.rect)), sorted(c.notInside)) << c.name;
    }
    // The inverted area selection picks the objects reaching outside, never a locked one.
    s.w->setSelectionArea(QRectF(30000, 30000, 1000, 1000), true);
    // selectArea takes no rectangle and works from the area set before it, so the order of the two
    // calls matters.
    s.w->selectArea(true);
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(s.f.model->itemFromIndexOrNull(rows.first()), s.frame->child(0));
}

TEST(AnimationEditorItemViewTest, ShowingAnotherFrameEndsTheDrawingAndDropsTheSelectionQuietly)
{
    LayerStates s;
    AnimationEditor::AnimationEditorItemView* view = s.w->itemView();
    // Checked before drawing starts, to prove that this index can be selected at all.
    view->selectionModel()->select(s.f.model->indexOfItem(s.frame->child(0)), QItemSelectionModel::Select);
    ASSERT_TRUE(view->selectionModel()->hasSelection());

    // A circle under way in the shown frame.
    s.w->form().actionDrawCircle->trigger();
    auto* tool = static_cast<AnimationEditor::ShapeTool*>(s.w->currentTool());
    ASSERT_EQ(tool->type(), ToolId::Circle);
    // Press and move without a release keep the circle unfinished. The handlers are called
    // directly, so the test has to work out the constrained point itself.
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove}) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        e.setScenePos(QPointF(type == QEvent::GraphicsSceneMousePress ? 0 : 5000, 5000));
        const AnimationEditor::Node p = s.w->constrainPoint(e.scenePos().x(), e.scenePos().y());
        if (type == QEvent::GraphicsSceneMousePress)
            tool->mousePressEvent(&e, p);
        else
            tool->mouseMoveEvent(&e, p);
    }
    // Four objects from the fixture plus the preview.
    ASSERT_EQ(s.frame->childCount(), 5u) << "the preview is in the frame";

    // Selected again, so there is a selection to drop whatever the tool did to the first one. The
    // spy is made afterwards and does not count this change.
    view->selectionModel()->select(s.f.model->indexOfItem(s.frame->child(0)), QItemSelectionModel::Select);
    QSignalSpy selectionSignals(view->selectionModel(), &QItemSelectionModel::selectionChanged);
    KX::ShowFileItem* second = s.animation->frames()->child(1);
    view->setRootIndex(s.f.model->indexOfItem(second));
    // The selection is gone, yet nobody listening to selectionChanged was told. Whatever depends
    // on the selection, like the action group below, has to be brought up to date another way.
    EXPECT_EQ(selectionSignals.count(), 0);
    EXPECT_FALSE(view->selectionModel()->hasSelection());
    EXPECT_EQ(tool->state(), 0);
    EXPECT_EQ(s.frame->childCount(), 4u) << "the preview left the frame it was drawn in";
    EXPECT_TRUE(view->pathObjects().empty());
    EXPECT_FALSE(s.w->form().actionGroup->isEnabled()) << "commands on the selection are off";
}

} // namespace
