// The animation editor's editing: the selection change (begin, live edits, commit, revert), the
// edit commands, the object operations, layers and the joining of path ends, each as undo steps
// on the show model.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/animationeditorframelist.h"
#include "app/animationeditor/animationeditorlayers.h"
#include "app/animationeditor/dialogs/changecolorsdialog.h"
#include "app/animationeditor/dialogs/shiftcolorsdialog.h"
#include "app/animationeditor/layernewdialog.h"
#include "app/animationeditor/lists/framelistdelegate.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/blankingitem.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfileitemmimedata.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "tests/app/animationeditor/support/toolidprint.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace KXAnimationEditorTest;
using AnimationEditor::ToolId;

// The cast is unchecked, so the row must hold a vector object. Rows with a KX::RawObject are read
// through frame->child() instead.
KX::VectorObject* vectorAt(KX::Frame* frame, unsigned row)
{
    return static_cast<KX::VectorObject*>(frame->child(row));
}

// Runs `open`, which should show a modal dialog of type D, and `drive` on that dialog; `drive`
// ends it. Without such a dialog every modal one is closed so that the test cannot hang.
template <class D> bool runModal(const std::function<void()>& open, const std::function<void(D&)>& drive)
{
    // Stays false when open() returns without a dialog of type D becoming active, which lets a
    // test assert that no dialog came up.
    bool found = false;
    // Owned here: when no dialog opens, the timer goes with this call instead of firing later.
    QTimer timer;
    timer.setSingleShot(true);
    // open() blocks in the dialog's own event loop, and this handler runs inside that loop. It may
    // therefore use the caller's locals by reference.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            found = true;
            drive(*dialog);
        }
        // This also closes a D that `drive` left open, for instance because pressOk() found no
        // button, so open() can return.
        while (QWidget* other = QApplication::activeModalWidget())
            other->close();
    });
    // A zero timeout still waits for an event loop, so the handler cannot run before open() has
    // started one.
    timer.start(0);
    open();
    return found;
}

// Clicks the real OK button, so the dialog goes through its own accept path. With no such button
// it returns false and leaves the dialog open for runModal() to close.
bool pressOk(QDialogButtonBox* box)
{
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    if (!ok)
        return false;
    ok->click();
    return true;
}

// A window showing one frame with the given objects, all on the default layer.
struct EditingFixture
{
    // Declared first and so destroyed last. The pointers below refer to things reached through it
    // and are not deleted here.
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;
    KX::Frame* frame = nullptr;

    // Puts the objects into the frame before the window opens and without going through the undo
    // stack. The stack is therefore empty when a test begins, and a count of 1 means exactly the
    // command under test. An empty list gives a frame without objects.
    explicit EditingFixture(std::vector<KX::LaserObject*> objects)
    {
        animation = f.addAnimation(1, 0);
        KX::Layer* layer = defaultLayer();
        KX::Frame* first = static_cast<KX::Frame*>(animation->frames()->child(0));
        // Each object needs a layer to be visible and editable. A test that wants another layer
        // calls setLayer() again afterwards.
        for (KX::LaserObject* object : objects) {
            first->appendChild(object);
            object->setLayer(layer);
        }
        w = &f.open();
        // The window opens a model index, so the animation must already be part of the model at
        // this point.
        w->openSequence(f.model->indexOfItem(animation));
        frame = w->currentFrame();
    }

    KX::Layer* defaultLayer() const { return static_cast<KX::Layer*>(animation->layers()->child(0)); }
    QUndoStack* stack() const { return f.model->undoStack(0); }

    // Makes the given rows of the current frame the whole selection. Rows are looked up at the
    // time of the call, so after a command that adds or removes objects the same number can mean
    // another object.
    void select(std::initializer_list<unsigned> rows)
    {
        QItemSelectionModel* s = w->itemView()->selectionModel();
        // The rows below are added one at a time with Select, so without this clearing the earlier
        // selection would stay in.
        s->clearSelection();
        for (unsigned r : rows) {
            const QModelIndex index = f.model->indexOfItem(frame->child(r));
            s->select(index, QItemSelectionModel::Select);
        }
    }

    // Sums up the frame's geometry as text, one entry per object in row order: the rounded
    // bounding box, then the node count. A rectangle from (-3000, -2000) to (3000, 2000) starts
    // with "-3000,-2000,3000,2000:". Colours, layers and depth are not part of it, so tests about
    // those read them separately.
    std::string dump() const
    {
        std::string out;
        for (unsigned i = 0; i < frame->childCount(); ++i) {
            auto* o = static_cast<KX::LaserObject*>(frame->child(i));
            const KX::BoundingBox b = o->boundingBox();
            // Rounding to whole units hides the tiny floating-point residue of transforming and
            // restoring, so equal states compare as equal strings.
            out += std::to_string(int(std::lround(b.min.x))) + "," + std::to_string(int(std::lround(b.min.y))) +
                   "," + std::to_string(int(std::lround(b.max.x))) + "," +
                   std::to_string(int(std::lround(b.max.y))) + ":" + std::to_string(o->nodeCount()) + ";";
        }
        return out;
    }
};

// Runs each command on a fresh window and checks the same contract: one step on the stack, the
// expected text, no selection change left open, and the old geometry after undo.
TEST(AnimationEditorEditingTest, EveryCommandIsOneStepWithItsText)
{
    using Window = AnimationEditor::AnimationEditor;
    struct Case
    {
        const char* text;
        // Must complete the command before it returns, including any dialog, because the stack is
        // checked straight afterwards.
        std::function<void(Window&)> run;
        // The objects get depth, accents, changing colours and a gradient first: flattening flat
        // ones, shifting one colour or removing what is not there changes nothing.
        bool prepared = false;
    };
    // Texts are compared literally and some commands share one, such as the four boolean
    // operations. When a case fails, its text alone may not tell which entry it was.
    const Case cases[] = {
        {"Mirror Selection horizontally", [](Window& w) { w.objectOperations().mirrorHorizontally(); }},
        {"Mirror Selection vertically", [](Window& w) { w.objectOperations().mirrorVertically(); }},
        {"Mirror Selection in both axis", [](Window& w) { w.objectOperations().mirrorBoth(); }},
        {"Center Selected Items", [](Window& w) { w.objectOperations().centerBoth(); }},
        {"Center Selected Items", [](Window& w) { w.objectOperations().centerVertically(); }},
        {"Maximize Selected Items", [](Window& w) { w.objectOperations().maximizeBothKeepAspect(); }},
        {"Maximize Selected Items", [](Window& w) { w.objectOperations().maximizeHorizontally(); }},
        {"Flatten selected Objects", [](Window& w) { w.objectOperations().flatten(); }, true},
        {"Wrap around Sphere", [](Window& w) { w.objectOperations().wrapAroundSphere(); }},
        {"Wrap around Cylinder", [](Window& w) { w.objectOperations().wrapAroundCylinder(); }},
        {"Wrap around Cone", [](Window& w) { w.objectOperations().wrapAroundCone(); }},
        {"Invert Colors of selection", [](Window& w) { w.objectOperations().invertColors(); }},
        {"Remove Accents", [](Window& w) { w.objectOperations().removeAccents(); }, true},
        {"Remove Accents", [](Window& w) { w.objectOperations().removeGradients(); }, true},
        {"Boolean Union", [](Window& w) { w.objectOperations().booleanUnion(); }},
        {"Boolean Union", [](Window& w) { w.objectOperations().booleanDifference(); }},
        {"Boolean Union", [](Window& w) { w.objectOperations().booleanIntersection(); }},
        {"Boolean Union", [](Window& w) { w.objectOperations().booleanExclusion(); }},
        {"group selected items", [](Window& w) { w.objectOperations().groupSelectedItems(); }},
        {"Change Colors of Selection",
         [](Window& w) {
             // changeColors() does not return until its dialog is closed, so the dialog has to be
             // driven from inside the call.
             runModal<AnimationEditor::ChangeColorsDialog>([&] { w.objectOperations().changeColors(); },
                                                           [](AnimationEditor::ChangeColorsDialog& d) {
                                                               // The objects are green and red, so a hue turn of 90
                                                               // changes both and gives the command something to
                                                               // record.
                                                               d.ui.doubleSpinBoxHue->setValue(90);
                                                               pressOk(d.ui.buttonBox);
                                                           });
         }},
        {"Change Colors of Selection",
         [](Window& w) {
             runModal<AnimationEditor::ShiftColorsDialog>([&] { w.objectOperations().shiftColors(); },
                                                          [](AnimationEditor::ShiftColorsDialog& d) {
                                                              // This works on the prepared nodes, whose colours
                                                              // alternate. On a one-colour path a shift changes
                                                              // nothing and no step would appear.
                                                              d.ui.doubleSpinBoxShift->setValue(1.5);
                                                              pressOk(d.ui.buttonBox);
                                                          });
         },
         true},
        {"Optimize Frame", [](Window& w) { w.objectOperations().optimize(); }},
        {"Remove selected items", [](Window& w) { w.editDelete(); }},
        {"Remove selected items", [](Window& w) { w.editCut(); }},
        {"Delete Area",
         [](Window& w) {
             // The area spans -1000 to 1000 on both axes, inside the first rectangle. With an area
             // set, the same editDelete() call is recorded as "Delete Area" instead of "Remove
             // selected items".
             w.setSelectionArea(QRectF(-1000, -1000, 2000, 2000), false);
             w.editDelete();
         }},
        {"Cut Area",
         [](Window& w) {
             // As for deleting, the area alone switches editCut() from the selected objects to the
             // region.
             w.setSelectionArea(QRectF(-1000, -1000, 2000, 2000), false);
             w.editCut();
         }},
    };
    for (const Case& c : cases) {
        // The rectangles overlap from (1000, 1000) to (3000, 2000), so union, difference,
        // intersection and exclusion each have something to change.
        EditingFixture e({rectangleObject(-3000, -2000, 3000, 2000, 0xff00ff00u),
                          rectangleObject(1000, 1000, 5000, 4000, 0xffff0000u)});
        // The preparation edits the model directly, before the selection and the dump, so it adds
        // no undo step and counts as the original state.
        if (c.prepared) {
            for (unsigned row : {0u, 1u}) {
                auto* object = static_cast<KX::VectorObject*>(e.frame->child(row));
                // Lifts the object to a depth of 500, which gives flatten() something to level.
                object->transform(KX::Matrix4::translation(KX::Vector(0, 0, 500)));
                for (KX::Path* path : object->paths()) {
                    // A copy of the nodes: the edits below reach the path only through
                    // setNodeList().
                    KX::PathNodeList nodes = path->nodes();
                    // Colours that differ from node to node, so that shifting them moves them.
                    for (size_t i = 0; i < nodes.size(); ++i) {
                        nodes[i].accentColour = 0xffff0000u;
                        // Even nodes become yellow and odd nodes blue.
                        nodes[i].colourIn = nodes[i].colourOut = i % 2 ? 0xff0000ffu : 0xffffff00u;
                    }
                    path->setNodeList(nodes);
                    KX::GradientFill fill;
                    fill.setLine(KX::Vector(-2000, 0, 0), KX::Vector(2000, 0, 0),
                                 {{0.0, 0xffff0000u}, {1.0, 0xff0000ffu}}, KX::GradientFill::Linear,
                                 KX::GradientFill::Pad);
                    path->applyGradientFill(fill);
                }
            }
        }
        e.select({0, 1});
        const std::string before = e.dump();
        c.run(*e.w);
        // The assertion stops the test here, because text(0) has a meaning only when a step
        // exists.
        ASSERT_EQ(e.stack()->count(), 1) << c.text;
        EXPECT_EQ(e.stack()->text(0).toStdString(), c.text);
        // A change left open would keep its snapshot and mix with the next edit.
        EXPECT_FALSE(e.w->selection().selectionChangeOpen()) << c.text;
        e.stack()->undo();
        EXPECT_EQ(e.dump(), before) << "undo restores: " << c.text;
    }

    // Ungrouping splits a two-path object; deleting layers is a step of its own.
    EditingFixture e({rectangleObject(-3000, -2000, 3000, 2000, 0xff00ff00u)});
    // A second square well away from the first gives the object two paths, the least that can be
    // ungrouped.
    vectorAt(e.frame, 0)->appendPath(KX::Path::fromBox(
        KX::BoundingBox::fromCorners(KX::Vector(5000, 5000), KX::Vector(6000, 6000)), 0xff0000ffu));
    // An unusual colour, so that finding it on the new object shows it was carried over and is not
    // a default.
    vectorAt(e.frame, 0)->setColor(0xff123456u);
    e.select({0});
    e.w->objectOperations().ungroupSelectedItems();
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("ungroup selected items"));
    // Guards the access to row 1 below, which exists only if the split took place.
    ASSERT_EQ(e.frame->childCount(), 2u);
    // The new object keeps the layer and colour, so it stays visible and editable.
    auto* piece = vectorAt(e.frame, 1);
    EXPECT_EQ(piece->layer(), e.defaultLayer());
    EXPECT_EQ(piece->color(), 0xff123456u);
    // The original object keeps one path and the other one moves to the new object, so no path is
    // duplicated.
    EXPECT_EQ(vectorAt(e.frame, 0)->paths().size(), 1u);
}

// Mirroring is its own inverse as long as both runs use the same axis. That holds because the
// common box of the selection does not change when its contents are mirrored inside it.
TEST(AnimationEditorEditingTest, MirroringTwiceRestoresTheOriginal)
{
    EditingFixture e({rectangleObject(1000, 2000, 7000, 3000, 0xff00ff00u),
                      rectangleObject(8000, 2000, 9000, 9000, 0xff00ff00u)});
    e.select({0, 1});
    const std::string before = e.dump();
    // The common box runs from x = 1000 to 9000, so the axis is 5000 and x becomes 10000 - x. The
    // first rectangle, 1000 to 7000, lands on 3000 to 9000, and the second, 8000 to 9000, on 1000
    // to 2000.
    e.w->objectOperations().mirrorHorizontally();
    const std::string mirrored = e.dump();
    EXPECT_NE(mirrored, before);
    // About the centre of the common box: the left object goes to the right edge.
    EXPECT_NEAR(vectorAt(e.frame, 0)->boundingBox().max.x, 9000, 1e-6);
    e.w->objectOperations().mirrorHorizontally();
    EXPECT_EQ(e.dump(), before);
    // Two mirrors stay two steps although together they cancel out, so one undo goes back to the
    // mirrored state and not to the start.
    ASSERT_EQ(e.stack()->count(), 2);
    e.stack()->undo();
    EXPECT_EQ(e.dump(), mirrored);
}

// An area cut splits the object at the border: one part goes to the clipboard, the other stays in
// the frame, and a single undo joins them again.
TEST(AnimationEditorEditingTest, CutAreaTakesTheInsideAndKeepsTheOutside)
{
    EditingFixture e({rectangleObject(-4000, -1000, 4000, 1000, 0xff00ff00u)});
    e.select({0});
    // The area covers x from 0 to 10000 and y from -5000 to 5000. It cuts the rectangle, which
    // runs from -4000 to 4000, at x = 0 and encloses its full height.
    e.w->setSelectionArea(QRectF(0, -5000, 10000, 10000), false);
    e.w->editCut();
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Cut Area"));
    // The clipboard holds the part inside the area.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The clipboard bytes are turned back into new items, which this test has to delete itself.
    std::vector<KX::ShowFileItem*> items =
        ShowFileModel::readItemsFromBytes(data->data(QStringLiteral("application/kxlib-internal")));
    ASSERT_EQ(items.size(), 1u);
    const KX::BoundingBox inside = static_cast<KX::LaserObject*>(items[0])->boundingBox();
    // The tolerance of 1e-3 allows for rounding where the cut computes new points on the border.
    EXPECT_GE(inside.min.x, -1e-3);
    EXPECT_NEAR(inside.max.x, 4000, 1e-3);
    for (KX::ShowFileItem* item : items)
        delete item;
    // The document keeps the outside, with the cut part gone.
    const KX::BoundingBox kept = vectorAt(e.frame, 0)->boundingBox();
    EXPECT_NEAR(kept.min.x, -4000, 1e-3);
    EXPECT_LE(kept.max.x, 1e-3);
    // Further rows may remain after the cut, but they must not hold paths. Otherwise the cut part
    // would still be in the document.
    for (unsigned i = 1; i < e.frame->childCount(); ++i)
        EXPECT_TRUE(vectorAt(e.frame, i)->paths().empty());
    // Undo has to stretch the kept part back to 4000 and also remove any row the cut added, hence
    // the exact count of 1 at the end.
    e.stack()->undo();
    ASSERT_GE(e.frame->childCount(), 1u);
    EXPECT_NEAR(vectorAt(e.frame, 0)->boundingBox().max.x, 4000, 1e-3);
    EXPECT_EQ(e.frame->childCount(), 1u);
}

// Beginning a change with an area set splits objects before the first edit. Both ways of dropping
// the change must take back the split as well as the edits, without touching the undo stack.
TEST(AnimationEditorEditingTest, RevertAndDiscardAfterAnAreaCutRestoreExactly)
{
    // A raw object without points takes part in the selection. It is not split, so only one row is
    // added: 2 objects become 3.
    auto* raw = new KX::RawObject;
    EditingFixture e({rectangleObject(-4000, -1000, 4000, 1000, 0xff00ff00u), raw});
    e.select({0, 1});
    const std::string before = e.dump();
    e.w->setSelectionArea(QRectF(0, -5000, 10000, 10000), false);
    // Round 0 closes by reverting and round 1 by discarding. The area is set once before the loop,
    // so the second round also depends on it surviving the first.
    for (int closing = 0; closing < 2; ++closing) {
        e.w->beginSelectionChange(true);
        EXPECT_EQ(e.frame->childCount(), 3u) << "split part appended";
        // Edits through both routes, a matrix and a plain offset, so that closing has to take back
        // each kind.
        e.w->transformSelection(KX::Matrix4::translation(KX::Vector(100, 0, 0)));
        e.w->moveSelectedObjects(KX::Vector(50, 50, 0));
        if (closing == 0)
            e.w->revertSelectionChange();
        else
            e.w->discardSelectionSnapshot(); // the cut was made outside undo, so it goes too
        EXPECT_EQ(e.dump(), before) << closing;
        EXPECT_EQ(e.stack()->count(), 0);
        EXPECT_TRUE(e.w->selection().hasSelectionArea());
        // The second round needs the same two objects selected, whatever closing the first change
        // did to the selection.
        e.select({0, 1});
    }
}

// On commit, objects are clipped to the scene. What reaches over the edge is cut back, and an
// object entirely outside is removed within the same step.
TEST(AnimationEditorEditingTest, MovedWhollyOutIsRemovedAndUndoRestores)
{
    EditingFixture e({rectangleObject(-1000, -1000, 1000, 1000, 0xff00ff00u),
                      rectangleObject(20000, -1000, 22000, 1000, 0xff00ff00u)});
    e.select({0, 1});
    e.w->beginSelectionChange(false);
    // The first rectangle moves to 11000 to 13000 and stays inside. The second moves to 32000 to
    // 34000 and crosses the right edge.
    e.w->moveSelectedObjects(KX::Vector(12000, 0, 0));
    e.w->commitSelectionChange(QStringLiteral("Move"));
    // The second reaches outside and is cut back; none goes wholly out here.
    ASSERT_EQ(e.frame->childCount(), 2u);
    EXPECT_LE(vectorAt(e.frame, 1)->boundingBox().max.x, e.w->itemView()->scene()->sceneRect().right() + 1e-3);
    e.select({0});
    e.w->beginSelectionChange(false);
    // From 11000 to 13000 the object goes to -79000 to -77000, far beyond the left edge, so
    // nothing of it is left to keep.
    e.w->moveSelectedObjects(KX::Vector(-90000, 0, 0));
    e.w->commitSelectionChange(QStringLiteral("Move"));
    EXPECT_EQ(e.frame->childCount(), 1u);
    // One undo brings back the removed object at its place before this second move. Its left side
    // is therefore at 11000, not at the original -1000.
    e.stack()->undo();
    ASSERT_EQ(e.frame->childCount(), 2u);
    EXPECT_NEAR(vectorAt(e.frame, 0)->boundingBox().min.x, 11000, 1e-3);
}

// A union gathers all paths in the first object. The others stay in the frame as empty objects, so
// row numbers do not shift.
TEST(AnimationEditorEditingTest, BooleanOfThreeLeavesTwoEmpty)
{
    // The first two rectangles overlap and the third touches neither, so the union must also keep
    // a separate region. Together they span x from -3000 to 4000.
    EditingFixture e({rectangleObject(-3000, -3000, 1000, 1000, 0xff00ff00u),
                      rectangleObject(-1000, -1000, 3000, 3000, 0xff00ff00u),
                      rectangleObject(2000, -4000, 4000, -2000, 0xff00ff00u)});
    e.select({0, 1, 2});
    e.w->objectOperations().booleanUnion();
    ASSERT_EQ(e.frame->childCount(), 3u);
    EXPECT_FALSE(vectorAt(e.frame, 0)->paths().empty());
    EXPECT_TRUE(vectorAt(e.frame, 1)->paths().empty());
    EXPECT_TRUE(vectorAt(e.frame, 2)->paths().empty());
    const KX::BoundingBox all = vectorAt(e.frame, 0)->boundingBox();
    EXPECT_NEAR(all.min.x, -3000, 1e-3);
    EXPECT_NEAR(all.max.x, 4000, 1e-3);
    EXPECT_EQ(vectorAt(e.frame, 0)->layer(), e.defaultLayer());
    EXPECT_EQ(e.stack()->count(), 1);
}

// A boolean operation leaves the selection on its objects, so Mirror and Group apply to the
// result at once.
TEST(AnimationEditorEditingTest, BooleanOperationsKeepTheSelection)
{
    using Operations = AnimationEditor::ObjectOperations;
    struct Case
    {
        const char* name;
        // A member function pointer lets the loop call each operation by its own public method
        // rather than by a kind number.
        void (Operations::*run)();
    };
    const Case cases[] = {
        {"union", &Operations::booleanUnion},
        {"difference", &Operations::booleanDifference},
        {"intersection", &Operations::booleanIntersection},
        {"exclusion", &Operations::booleanExclusion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingFixture e({rectangleObject(-3000, -2000, 3000, 2000, 0xff00ff00u),
                          rectangleObject(1000, 1000, 5000, 4000, 0xffff0000u)});
        // Both rows are selected once, before the operation. Nothing selects them again, so the
        // rows found afterwards are what the operation left.
        e.select({0, 1});
        (e.w->objectOperations().*c.run)();
        ASSERT_EQ(e.stack()->count(), 1);
        // selectedRows() promises no order, so the rows are sorted before the comparison.
        std::vector<int> rows;
        for (const QModelIndex& index : e.w->itemView()->selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<int>{0, 1}));
        // The actions must be enabled without a new click in the view, which shows that they
        // follow the kept selection.
        EXPECT_TRUE(e.w->form().actionMirrorHorizontally->isEnabled());
        EXPECT_TRUE(e.w->form().actionGroup->isEnabled());
        // Mirror works on the result.
        e.w->form().actionMirrorHorizontally->trigger();
        EXPECT_EQ(e.stack()->count(), 2);
    }
}

// An object with nothing left after the cut contributes no paths to the result.
TEST(AnimationEditorEditingTest, BooleanDropsWhatNothingOfRemains)
{
    struct Case
    {
        const char* name;
        // Passed to booleanOperation(): in the cases below 0 is union, 2 intersection and 3
        // exclusion.
        int kind;
        double x0, y0, x1, y1; // the second rectangle; the first is -3000..3000
        size_t paths;          // paths of the first object afterwards
    };
    // The inner square from -1000 to 1000 lies wholly within the first. The square from 5000 to
    // 7000 shares nothing with it, so the intersection leaves even the first object without a
    // path.
    const Case cases[] = {
        {"union with an object inside", 0, -1000, -1000, 1000, 1000, 1},
        {"exclusion with an object inside", 3, -1000, -1000, 1000, 1000, 1},
        {"intersection of disjoint objects", 2, 5000, 5000, 7000, 7000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditingFixture e({rectangleObject(-3000, -3000, 3000, 3000, 0xff00ff00u),
                          rectangleObject(c.x0, c.y0, c.x1, c.y1, 0xff00ff00u)});
        e.select({0, 1});
        e.w->objectOperations().booleanOperation(c.kind);
        ASSERT_EQ(e.frame->childCount(), 2u);
        EXPECT_EQ(vectorAt(e.frame, 0)->paths().size(), c.paths);
        EXPECT_TRUE(vectorAt(e.frame, 1)->paths().empty());
        EXPECT_EQ(e.stack()->count(), 1);
        // The second object was emptied, not removed, so undo has to give its single path back in
        // the same row.
        e.stack()->undo();
        EXPECT_EQ(vectorAt(e.frame, 1)->paths().size(), 1u);
    }
}

// The target of a merge is the first vector object in the selection, not simply the first selected
// row.
TEST(AnimationEditorEditingTest, BooleanMergesIntoAVectorObjectNotARawOne)
{
    auto* raw = new KX::RawObject;
    // The raw object takes row 0, in front of both rectangles, so an operation that took the first
    // row blindly would be caught.
    EditingFixture e({raw, rectangleObject(-3000, -3000, 1000, 1000, 0xff00ff00u),
                      rectangleObject(-1000, -1000, 3000, 3000, 0xff00ff00u)});
    e.select({0, 1, 2});
    e.w->objectOperations().booleanUnion();
    // Paths are counted as children here, because row 0 is no vector object and vectorAt() must
    // not be used on it.
    EXPECT_EQ(e.frame->child(0)->childCount(), 0u) << "the raw object receives no paths";
    EXPECT_FALSE(vectorAt(e.frame, 1)->paths().empty());
    EXPECT_TRUE(vectorAt(e.frame, 2)->paths().empty());
}

// Pasting has two phases: editPaste() starts a placement tool, and a mouse press puts the objects
// into the frame as one step.
TEST(AnimationEditorEditingTest, PasteCentresOnTheOriginOnTheCurrentLayer)
{
    EditingFixture e({});
    KX::Frame source;
    // The two objects together span x from 20000 to 28000 and y from 10000 to 16000, centred on
    // (24000, 13000). Landing at the origin therefore shifts both by (-24000, -13000) and keeps
    // their distance.
    source.appendChild(rectangleObject(20000, 10000, 24000, 12000, 0xffffffffu));
    source.appendChild(rectangleObject(26000, 14000, 28000, 16000, 0xffffffffu));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(ShowFileModel::createMimeData({&source}));
    // Keeps the grid from moving the landing point, which the check below expects to within 1e-6.
    e.w->form().actionSnapToGrid->setChecked(false);
    e.w->editPaste();
    // The pasted objects float until a click lands them; here at the origin.
    ASSERT_NE(e.w->currentTool(), nullptr);
    ASSERT_EQ(e.w->currentTool()->type(), ToolId::PastePlacement);
    {
        // The event is built by hand and given straight to the tool, so the test needs neither a
        // shown window nor a view position. The tool also expects the constrained point as a
        // second argument.
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setScenePos(QPointF(0, 0));
        e.w->currentTool()->mousePressEvent(&press, e.w->constrainPoint(0, 0));
    }
    ASSERT_EQ(e.frame->childCount(), 2u);
    // The group is centred as a whole and neither object on its own, so the two boxes are united
    // first.
    KX::BoundingBox box = vectorAt(e.frame, 0)->boundingBox();
    box.unite(vectorAt(e.frame, 1)->boundingBox());
    EXPECT_NEAR(box.center().x, 0, 1e-6);
    EXPECT_NEAR(box.center().y, 0, 1e-6);
    EXPECT_EQ(vectorAt(e.frame, 0)->layer(), e.defaultLayer());
    EXPECT_EQ(e.stack()->count(), 1);

    // A locked layer refuses the paste.
    e.defaultLayer()->setEnabled(false);
    e.w->editPaste();
    EXPECT_EQ(e.frame->childCount(), 2u);
}

// Deleting layers also removes the objects on them, and the two layers with their objects form one
// undo step.
TEST(AnimationEditorEditingTest, DeletingTwoLayersIsOneStep)
{
    EditingFixture e({rectangleObject(-1000, -1000, 1000, 1000, 0xff00ff00u),
                      rectangleObject(2000, 2000, 3000, 3000, 0xff00ff00u),
                      rectangleObject(4000, 4000, 5000, 5000, 0xff00ff00u)});
    auto* layers = e.animation->layers();
    // The extra layers and assignments are made directly in the model, so the deletion is the
    // first thing on the stack.
    auto* second = new KX::Layer(1);
    second->setName("Second");
    layers->appendChild(second);
    auto* third = new KX::Layer(2);
    third->setName("Third");
    layers->appendChild(third);
    static_cast<KX::LaserObject*>(e.frame->child(1))->setLayer(second);
    static_cast<KX::LaserObject*>(e.frame->child(2))->setLayer(third);
    QTableView* list = e.w->form().layerList;
    // The list shows the layers below its root index, so row numbers have to be taken relative to
    // it. Rows 1 and 2 are the second and third layer.
    const QModelIndex root = list->rootIndex();
    list->selectionModel()->clearSelection();
    list->selectionModel()->select(QItemSelection(list->model()->index(1, 0, root), list->model()->index(2, 0, root)),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    e.w->layers().deleteSelectedLayers();
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0), QStringLiteral("Delete selected Layers"));
    // The default layer and the one object on it remain, while each deleted layer takes its own
    // object along.
    EXPECT_EQ(layers->childCount(), 1u);
    EXPECT_EQ(e.frame->childCount(), 1u);
    e.stack()->undo();
    EXPECT_EQ(layers->childCount(), 3u);
    EXPECT_EQ(e.frame->childCount(), 3u);
}

// The proposal is the first unused number above the given one, so gaps are filled only from that
// point upwards.
TEST(AnimationEditorEditingTest, NewLayerProposesTheFirstFreeNumber)
{
    EditingFixture e({});
    auto* layers = e.animation->layers();
    // With the default layer as number 0, the numbers in use are 0, 1 and 3, which leaves a gap at
    // 2.
    for (int n : {1, 3}) {
        auto* layer = new KX::Layer(n);
        layer->setName("L" + std::to_string(n));
        layers->appendChild(layer);
    }
    // From 0 the search passes 1, which is taken, and stops at 2. From 1 it finds 2 at once. From
    // 3 it goes on to 4 and does not return to the gap.
    EXPECT_EQ(AnimationEditor::freeLayerNumber(layers, 0), 2);
    EXPECT_EQ(AnimationEditor::freeLayerNumber(layers, 1), 2);
    EXPECT_EQ(AnimationEditor::freeLayerNumber(layers, 3), 4);

    // Through the dialog: layer 0 current, the proposal is accepted as shown.
    int proposed = -1;
    QString name;
    // Queued before layerNew(), which blocks in the dialog. A failing ASSERT in here leaves the
    // lambda, not the test.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<LayerNewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->spinBoxLayerNumber->value();
        name = dialog->lineEditLayerName->text();
        dialog->accept();
    });
    e.w->layers().layerNew();
    EXPECT_EQ(proposed, 2);
    EXPECT_EQ(name, QStringLiteral("Default Layer #1"));
    ASSERT_EQ(layers->childCount(), 4u);
    // The new layer goes to the end of the list although its number 2 lies between 1 and 3. List
    // order and layer number are independent.
    EXPECT_EQ(static_cast<KX::Layer*>(layers->child(3))->layerId(), 2);
    EXPECT_EQ(e.stack()->count(), 0) << "a new layer is not an undo step";
}

// The column decides what a click does: 0 toggles visibility, 1 toggles the lock, and 3 changes
// neither. The menu action differs from the icon in that it leaves the lock alone.
TEST(AnimationEditorEditingTest, LayerIconClicksAndMenuFlags)
{
    EditingFixture e({});
    KX::Layer* layer = e.defaultLayer();
    QTableView* list = e.w->form().layerList;
    const QModelIndex root = list->rootIndex();
    e.w->layers().layerClicked(list->model()->index(0, 0, root));
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(layer->isEnabled()) << "hiding by the icon locks";
    // Showing the layer again does not unlock it. Hiding sets two flags and showing takes back
    // one, so the lock needs its own click below.
    e.w->layers().layerClicked(list->model()->index(0, 0, root));
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(layer->isEnabled());
    e.w->layers().layerClicked(list->model()->index(0, 1, root));
    EXPECT_TRUE(layer->isEnabled());
    e.w->layers().layerClicked(list->model()->index(0, 3, root));
    EXPECT_TRUE(layer->isEnabled());
    // Brings the menu actions in line with the layer after the icon clicks. The next trigger()
    // toggles the action, so it must start out checked for the layer to become hidden.
    e.w->layers().layerChanged();
    EXPECT_TRUE(e.w->form().actionLayerVisible->isChecked());
    e.w->form().actionLayerVisible->trigger();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(layer->isEnabled()) << "the menu hides without locking";
}

// Finishing a drawn path near the end of another one takes over that path's nodes. Finishing near
// its own start closes it instead.
TEST(AnimationEditorEditingTest, PathEndJoinsWithinFiftyUnits)
{
    struct Case
    {
        double dx, dy;
        bool joins;
    };
    // The limit applies to each axis separately: (-49, -49) joins although the distance is about
    // 69, while (-51, 0) misses by one unit on x alone.
    const Case cases[] = {{-49, -49, true}, {-51, 0, false}, {0, -51, false}, {49, 49, true}};
    for (const Case& c : cases) {
        // The other object has a single path from (1000, 1000) to (3000, 1000). The drawn path
        // ends near its start.
        auto* other = new KX::VectorObject;
        auto target = std::make_unique<KX::Path>();
        target->appendNode(KX::PathNode{1000, 1000, 0, 0xffff0000u, 0xffff0000u});
        target->appendNode(KX::PathNode{3000, 1000, 0, 0xffff0000u, 0xffff0000u});
        other->appendPath(std::move(target));
        EditingFixture e({other});
        KX::Path drawn;
        drawn.appendNode(KX::PathNode{0, 0, 0, 0xff00ff00u, 0xff00ff00u});
        drawn.appendNode(KX::PathNode{1000 + c.dx, 1000 + c.dy, 0, 0xff00ff00u, 0xff00ff00u});
        bool joined = false;
        // `joined` is set by the call and decides who finishes the step, as seen below.
        e.w->connectPathEnds(KX::Vector(1000 + c.dx, 1000 + c.dy), &drawn, joined, QStringLiteral("Draw"));
        EXPECT_EQ(joined, c.joins) << c.dx << "," << c.dy;
        if (joined) {
            // A join leaves its macro open so that the caller can add to the same step. Whoever
            // gets joined == true has to end it, or later commands would end up inside.
            e.stack()->endMacro();
            // Two nodes each make four, and the shared meeting point is kept once, which gives
            // three.
            EXPECT_EQ(drawn.nodeCount(), 3u);
            EXPECT_EQ(e.frame->childCount(), 0u) << "the joined object goes in the same step";
            EXPECT_EQ(e.stack()->count(), 1);
        }
    }

    // A path back on its own start closes when it has 4 nodes or more.
    EditingFixture e({});
    auto* own = new KX::VectorObject;
    auto path = std::make_unique<KX::Path>();
    for (const auto& p : {std::pair<double, double>{0, 0}, {1000, 0}, {1000, 1000}, {10, 10}})
        path->appendNode(KX::PathNode{p.first, p.second, 0, 0xffffffffu, 0xffffffffu});
    // Ownership moves to the object in the next line, so the plain pointer is taken first and
    // stays valid while the object lives.
    KX::Path* raw = path.get();
    own->appendPath(std::move(path));
    e.frame->appendChild(own);
    own->setLayer(e.defaultLayer());
    bool joined = false;
    // The end (10, 10) is within 50 units of the start (0, 0) on both axes.
    e.w->connectPathEnds(KX::Vector(10, 10), raw, joined, QStringLiteral("Draw"));
    // Closing on itself is not a join, so `joined` stays false and there is no macro for the
    // caller to end.
    EXPECT_FALSE(joined);
    EXPECT_TRUE(raw->isClosed());
    // The last node fell on the start and is dropped, so four nodes become three and the closed
    // flag stands for the return.
    EXPECT_EQ(raw->nodeCount(), 3u);
}

// Commands that find nothing suitable must return with the frame and the stack untouched.
TEST(AnimationEditorEditingTest, EarlyExitsLeaveNoOpenMacroAndNoStep)
{
    using Window = AnimationEditor::AnimationEditor;
    struct Case
    {
        // Also picks the selection below: a name containing "raw" selects the raw object in row 1,
        // any other the rectangle in row 0.
        const char* name;
        std::function<void(Window&)> run;
    };
    const Case cases[] = {
        {"group of one object", [](Window& w) { w.objectOperations().groupSelectedItems(); }},
        {"ungroup of one-path objects", [](Window& w) { w.objectOperations().ungroupSelectedItems(); }},
        {"group of one object with an area",
         [](Window& w) {
             // The area border at x = 0 runs through the rectangle. If the command splits it
             // before it finds too few objects to group, the split has to be taken back too.
             w.setSelectionArea(QRectF(0, -5000, 10000, 10000), false);
             w.objectOperations().groupSelectedItems();
         }},
        {"boolean on a raw object only", [](Window& w) { w.objectOperations().booleanUnion(); }},
    };
    for (const Case& c : cases) {
        auto* raw = new KX::RawObject;
        EditingFixture e({rectangleObject(-4000, -1000, 4000, 1000, 0xff00ff00u), raw});
        e.select({std::string(c.name).find("raw") != std::string::npos ? 1u : 0u});
        const std::string before = e.dump();
        c.run(*e.w);
        EXPECT_EQ(e.dump(), before) << c.name;
        EXPECT_EQ(e.stack()->count(), 0) << c.name;
        // A macro left open would swallow the next command.
        e.select({0});
        // A probe command: with a macro still open, the mirror would become part of it and not
        // appear as a finished step with its own text.
        e.w->objectOperations().mirrorHorizontally();
        ASSERT_EQ(e.stack()->count(), 1) << c.name;
        EXPECT_EQ(e.stack()->text(0), QStringLiteral("Mirror Selection horizontally")) << c.name;
        EXPECT_EQ(e.stack()->index(), 1) << c.name;
    }
}

// Enters a used number first and then accepts the proposal. The refusal must show one message and
// ask again, and the finished layer gets number 1.
TEST(AnimationEditorEditingTest, NewLayerRefusesUsedNumbersAndWorksWithoutCurrentLayer)
{
    EditingFixture e({});
    // No current row: the list's folder still receives the layer.
    e.w->form().layerList->setCurrentIndex(QModelIndex());
    // Counts the dialogs answered so far, which tells the first answer from the second.
    int shown = 0;
    // A std::function rather than a plain lambda variable, because the handler has to schedule
    // itself again by name.
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<LayerNewDialog*>(QApplication::activeModalWidget());
        // The dialog may not be active yet when the timer fires, so the handler tries again
        // shortly instead of failing.
        if (!dialog) {
            QTimer::singleShot(10, answer);
            return;
        }
        // First a number that exists, then the proposal.
        if (shown++ == 0)
            dialog->spinBoxLayerNumber->setValue(0);
        else
            EXPECT_EQ(dialog->spinBoxLayerNumber->value(), 1);
        dialog->accept();
        // Only the first answer queues another one, for the dialog that follows the refusal. After
        // the second, nothing is left pending.
        if (shown == 1)
            QTimer::singleShot(0, answer);
    };
    QTimer::singleShot(0, answer);
    e.w->layers().layerNew();
    // The fixture records prompts in a list, so the error message does not open another modal
    // window that would need an answer.
    const auto& messages = e.f.services->userPrompt.messages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("A layer with number 0 already exists.\nPlease choose another layer number."));
    ASSERT_EQ(e.animation->layers()->childCount(), 2u);
    EXPECT_EQ(static_cast<KX::Layer*>(e.animation->layers()->child(1))->layerId(), 1);
}

// Objects on a locked layer stay out of both commands, so inverting a full selection gives an
// empty one and not the locked objects.
TEST(AnimationEditorEditingTest, SelectAllAndInvertSkipLockedLayers)
{
    EditingFixture e({rectangleObject(-1000, -1000, 1000, 1000, 0xff00ff00u),
                      rectangleObject(2000, 2000, 3000, 3000, 0xff00ff00u)});
    auto* locked = new KX::Layer(5);
    locked->setName("Locked");
    locked->setEnabled(false);
    e.animation->layers()->appendChild(locked);
    static_cast<KX::LaserObject*>(e.frame->child(1))->setLayer(locked);
    QItemSelectionModel* s = e.w->itemView()->selectionModel();
    e.w->editSelectAll();
    EXPECT_TRUE(s->isRowSelected(0, e.w->itemView()->rootIndex()));
    EXPECT_FALSE(s->isRowSelected(1, e.w->itemView()->rootIndex()));
    // Row 0 was selected and drops out. Row 1 was not, but its layer is locked, so it may not come
    // in.
    e.w->editInvertSelection();
    EXPECT_FALSE(s->hasSelection());
}

} // namespace

namespace {

// A rectangle whose four sides have four colours, so that a colour shift shows.
KX::VectorObject* colouredRectangle()
{
    KX::VectorObject* object = rectangleObject(-2000, -2000, 2000, 2000, 0xffff0000u);
    KX::Path* path = object->paths()[0];
    const uint32_t colours[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u};
    std::vector<std::pair<uint32_t, KX::PathNode>> nodes;
    for (uint32_t i = 0; i < path->nodeCount(); ++i) {
        KX::PathNode n = path->node(i);
        // The side from node i to the next leaves with colours[i + 1] and arrives with the same
        // value, since the next node's colourIn is colours[i + 1]. Each side is thus one colour,
        // and the colour changes at the corners.
        n.colourIn = colours[i % 4];
        n.colourOut = colours[(i + 1) % 4];
        nodes.emplace_back(i, n);
    }
    path->setNodes(nodes);
    return object;
}

// Lists the colours in drawing order: one per point for a raw object, and colourIn followed by
// colourOut per node for a vector object. Any other item gives an empty list, so callers of
// front() need an object with points.
std::vector<uint32_t> nodeColours(const KX::ShowFileItem* item)
{
    std::vector<uint32_t> out;
    if (const auto* raw = dynamic_cast<const KX::RawObject*>(item)) {
        for (const KX::Vector& p : raw->points())
            out.push_back(p.colour);
    } else if (const auto* object = dynamic_cast<const KX::VectorObject*>(item)) {
        for (const KX::Path* path : object->paths()) {
            for (const KX::PathNode& n : path->nodes()) {
                out.push_back(n.colourIn);
                out.push_back(n.colourOut);
            }
        }
    }
    return out;
}

KX::RawObject* redRawObject()
{
    auto* raw = new KX::RawObject;
    raw->setPoints({KX::Vector(-100, -100, 0, 0xffff0000u), KX::Vector(100, 100, 0, 0xffff0000u)});
    return raw;
}

} // namespace

// Each preview must be computed from the state at the start of the dialog, not from the previous
// preview. Cancelling puts that state back.
TEST(AnimationEditorEditingTest, ShiftPreviewsStartFromTheSnapshotAndCancelLeavesNoStep)
{
    EditingFixture e({colouredRectangle()});
    e.select({0});
    const std::vector<uint32_t> before = nodeColours(e.frame->child(0));
    // The reference is a copy of the path taken before the dialog and shifted once by 1.0, outside
    // the model.
    std::unique_ptr<KX::Path> expected(static_cast<KX::Path*>(vectorAt(e.frame, 0)->paths()[0]->clone()));
    expected->shiftColors(1.0);
    std::vector<uint32_t> previewed;
    bool found = runModal<AnimationEditor::ShiftColorsDialog>(
        [&] { e.w->objectOperations().shiftColors(); },
        [&](AnimationEditor::ShiftColorsDialog& d) {
            // Two values in a row: if previews added up, the path would show a shift of 3.5 and
            // not the 1.0 set last.
            d.ui.doubleSpinBoxShift->setValue(2.5);
            d.ui.doubleSpinBoxShift->setValue(1.0);
            // The slider works in tenths, so 1.0 in the spin box is 10 on the slider.
            EXPECT_EQ(d.ui.horizontalSliderShift->value(), 10);
            // Read while the dialog is still open, because the preview is made in the model itself
            // and is gone after reject().
            previewed = nodeColours(e.frame->child(0));
            d.reject();
        });
    ASSERT_TRUE(found);
    std::vector<uint32_t> shiftedOnce;
    // Same order as in nodeColours(), colourIn before colourOut, so that the lists can be compared
    // directly.
    for (const KX::PathNode& n : expected->nodes()) {
        shiftedOnce.push_back(n.colourIn);
        shiftedOnce.push_back(n.colourOut);
    }
    EXPECT_EQ(previewed, shiftedOnce);
    EXPECT_NE(previewed, before);
    EXPECT_EQ(nodeColours(e.frame->child(0)), before);
    EXPECT_EQ(e.stack()->count(), 0);
    EXPECT_FALSE(e.w->selection().selectionChangeOpen());
}

// A colour change applies to raw and vector objects alike, while a shift along the path leaves raw
// points as they are.
TEST(AnimationEditorEditingTest, ChangeColorsRecoloursRawObjectsShiftLeavesThem)
{
    EditingFixture e({rectangleObject(-2000, -2000, 2000, 2000, 0xffff0000u), redRawObject()});
    e.select({0, 1});
    ASSERT_TRUE(runModal<AnimationEditor::ChangeColorsDialog>([&] { e.w->objectOperations().changeColors(); },
                                                              [](AnimationEditor::ChangeColorsDialog& d) {
                                                                  // The hue slider also counts in tenths, so 1800 is
                                                                  // half a turn and red becomes cyan.
                                                                  d.ui.horizontalSliderHue->setValue(1800);
                                                                  pressOk(d.ui.buttonBox);
                                                              }));
    ASSERT_EQ(e.stack()->count(), 1);
    for (unsigned row : {0u, 1u}) {
        for (uint32_t c : nodeColours(e.frame->child(row)))
            EXPECT_EQ(c, 0xff00ffffu) << "red turned half way round is cyan, row " << row;
    }

    e.select({0, 1});
    const std::vector<uint32_t> raw = nodeColours(e.frame->child(1));
    ASSERT_TRUE(runModal<AnimationEditor::ShiftColorsDialog>([&] { e.w->objectOperations().shiftColors(); },
                                                             [](AnimationEditor::ShiftColorsDialog& d) {
                                                                 d.ui.doubleSpinBoxShift->setValue(3);
                                                                 pressOk(d.ui.buttonBox);
                                                             }));
    EXPECT_EQ(nodeColours(e.frame->child(1)), raw);
    // The rectangle's one colour shifted along it stays the same: nothing changed, no step.
    EXPECT_EQ(e.stack()->count(), 1);
}

// Nothing is selected here, so both commands must return at once. QDialog as the type makes any
// dialog count as found.
TEST(AnimationEditorEditingTest, ColourDialogsNeedASelection)
{
    EditingFixture e({rectangleObject(-2000, -2000, 2000, 2000, 0xffff0000u)});
    EXPECT_FALSE(runModal<QDialog>([&] { e.w->objectOperations().changeColors(); }, [](QDialog&) {}));
    EXPECT_FALSE(runModal<QDialog>([&] { e.w->objectOperations().shiftColors(); }, [](QDialog&) {}));
    EXPECT_EQ(e.stack()->count(), 0);
}

// Which frames are optimised depends on the keyboard focus: the shown frame normally, the selected
// ones while the frame list has the focus.
TEST(AnimationEditorEditingTest, OptimizeReordersTheShownFrameOrTheSelectedFrames)
{
    // Drawn far one first: the optimiser starts at the top-left corner and takes the near one.
    EditingFixture e({rectangleObject(20000, -20000, 25000, -15000, 0xffff0000u),
                      rectangleObject(-30000, 25000, -25000, 30000, 0xff00ff00u)});
    const std::string before = e.dump();
    e.w->objectOperations().optimize();
    ASSERT_EQ(e.stack()->count(), 1);
    EXPECT_EQ(e.stack()->text(0).toStdString(), "Optimize Frame");
    // Green in front means that the two objects changed places, as the frame was built with red
    // first.
    EXPECT_EQ(nodeColours(e.frame->child(0)).front(), 0xff00ff00u);
    e.stack()->undo();
    EXPECT_EQ(e.dump(), before);

    // With the frame list focused: every selected frame in one step; nothing without a selection.
    auto* second = new KX::Frame;
    second->appendChild(rectangleObject(20000, -20000, 25000, -15000, 0xffff0000u));
    second->appendChild(rectangleObject(-30000, 25000, -25000, 30000, 0xff00ff00u));
    e.animation->frames()->appendChild(second);
    e.w->show();
    e.w->activateWindow();
    // A widget gets the focus only in an active window, and the command looks at the focus, so the
    // test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(e.w));
    AnimationEditor::AnimationEditorFrameList* list = e.w->form().frameList;
    list->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list);
    list->selectionModel()->clearSelection();
    e.w->objectOperations().optimize();
    // Checks the index and not the count, because the undone first step is still on the stack for
    // redo. An index of 0 means that nothing new was pushed.
    EXPECT_EQ(e.stack()->index(), 0);
    list->selectAll();
    e.w->objectOperations().optimize();
    // Pushing a step drops the undone one, so text(0) now belongs to the new command.
    ASSERT_EQ(e.stack()->index(), 1);
    EXPECT_EQ(e.stack()->text(0).toStdString(), "Optimize selected Frames.");
    for (unsigned f : {0u, 1u}) {
        const auto* frame = e.animation->frames()->child(f);
        EXPECT_EQ(nodeColours(frame->child(0)).front(), 0xff00ff00u) << f;
    }
}

// While a selection is moved, the overlays in the view must match the model both in what they show
// and in where they can be hit.
TEST(AnimationEditorEditingTest, MovedOverlaysShowAndHitTheirObjects)
{
    EditingFixture e({rectangleObject(-3000, -2000, 3000, 2000, 0xff00ff00u),
                      rectangleObject(1000, 1000, 5000, 4000, 0xffff0000u)});
    e.select({0, 1});
    // The reference is a new overlay built from the model in the same view, so the shown one can
    // be compared exactly.
    auto freshBounds = [&](unsigned row) {
        AnimationEditor::PathObject fresh(e.frame->child(row), false);
        fresh.updateFromModel(e.w->viewMatrix());
        return fresh.boundingRect();
    };
    auto shownBounds = [&](unsigned row) { return e.w->itemView()->pathObjects()[row]->sceneBoundingRect(); };
    // Kept for two uses: the hit test at the old place, and the final check that undo returns to
    // exactly these bounds.
    const QRectF firstBefore = shownBounds(0);

    e.w->beginSelectionChange(false);
    e.w->transformSelection(KX::Matrix4::translation(KX::Vector(500, 300, 0)));
    e.w->transformSelection(KX::Matrix4::translation(KX::Vector(10000, -9000, 0)));
    for (unsigned row : {0u, 1u})
        EXPECT_EQ(shownBounds(row), freshBounds(row)) << row;
    // Hit tests use a probe of 40 by 40 that starts 40 inside the left edge at mid-height. It
    // finds the first rectangle alone, since the second begins 4000 units further right.
    const auto hits = [&](const QRectF& r) { return e.w->itemView()->itemsIntersecting(r).size(); };
    // The first rectangle's left side, before and after the move.
    EXPECT_EQ(hits(QRectF(firstBefore.left() + 40, firstBefore.center().y() - 20, 40, 40)), 0u);
    const QRectF firstAfter = shownBounds(0);
    EXPECT_EQ(hits(QRectF(firstAfter.left() + 40, firstAfter.center().y() - 20, 40, 40)), 1u);

    // A change that is not a plain move shows the object as the model has it.
    e.w->transformSelection(KX::Matrix4::scaling(KX::Vector(0.5, 0.5, 1)));
    // An identity transform shows that the overlay was rebuilt from the model and not merely
    // shifted, which could not show a scaling.
    for (unsigned row : {0u, 1u}) {
        EXPECT_TRUE(e.w->itemView()->pathObjects()[row]->transform().isIdentity());
        EXPECT_EQ(shownBounds(row), freshBounds(row)) << row;
    }
    // A plain move after the scaling checks that the quick way starts from the rebuilt shape. All
    // these edits then end in one step.
    e.w->transformSelection(KX::Matrix4::translation(KX::Vector(-700, 0, 0)));
    e.w->commitSelectionChange(QStringLiteral("Move"));
    EXPECT_EQ(e.stack()->count(), 1);
    for (unsigned row : {0u, 1u})
        EXPECT_EQ(shownBounds(row), freshBounds(row)) << row;
    e.stack()->undo();
    for (unsigned row : {0u, 1u})
        EXPECT_EQ(shownBounds(row), freshBounds(row)) << row;
    EXPECT_EQ(shownBounds(0), firstBefore);
}

// The geometry a moved overlay carries into the commit must be the moved object's, and a later
// edit of the object must still rebuild it.
TEST(AnimationEditorEditingTest, CommittedMoveKeepsTheMovedHitBandUntilTheObjectChanges)
{
    EditingFixture e({rectangleObject(-3000, -2000, 3000, 2000, 0xff00ff00u)});
    e.select({0});
    // The same overlay is used to the end, so commit and undo must update it in place rather than
    // replace it.
    AnimationEditor::PathObject* overlay = e.w->itemView()->pathObjects()[0];
    auto fresh = [&] {
        auto item = std::make_unique<AnimationEditor::PathObject>(e.frame->child(0), false);
        item->updateFromModel(e.w->viewMatrix());
        return item;
    };
    const auto hits = [&](const QRectF& r) { return e.w->itemView()->itemsIntersecting(r).size(); };
    const QRectF before = overlay->sceneBoundingRect();

    e.w->beginSelectionChange(false);
    e.w->transformSelection(KX::Matrix4::translation(KX::Vector(8000, 3000, 0)));
    // The hit band of the moved copy is built while it is shown moved.
    ASSERT_FALSE(overlay->shape().isEmpty());
    e.w->commitSelectionChange(QStringLiteral("Move"));
    // After the commit the offset is part of the geometry. A transform left on the item would move
    // it a second time.
    ASSERT_TRUE(overlay->transform().isIdentity());
    EXPECT_EQ(overlay->sceneBoundingRect(), fresh()->boundingRect());
    EXPECT_EQ(overlay->shape().boundingRect(), fresh()->shape().boundingRect());
    const QRectF after = overlay->sceneBoundingRect();
    EXPECT_EQ(hits(QRectF(before.left() + 40, before.center().y() - 20, 40, 40)), 0u);
    EXPECT_EQ(hits(QRectF(after.left() + 40, after.center().y() - 20, 40, 40)), 1u);

    // Undo moves the object back: the kept band must not survive that.
    e.stack()->undo();
    EXPECT_EQ(overlay->sceneBoundingRect(), before);
    EXPECT_EQ(overlay->shape().boundingRect(), fresh()->shape().boundingRect());
    EXPECT_EQ(hits(QRectF(before.left() + 40, before.center().y() - 20, 40, 40)), 1u);
    EXPECT_EQ(hits(QRectF(after.left() + 40, after.center().y() - 20, 40, 40)), 0u);
}

TEST(AnimationEditorEditingTest, BlankingOverlayShowsTheDarkMovesBetweenPaths)
{
    using Moves = AnimationEditor::BlankingItem::Moves;
    // Builds an open two-point path, so the laser ends somewhere other than where it began.
    auto openLine = [](double x0, double y0, double x1, double y1) {
        auto* object = new KX::VectorObject;
        auto path = std::make_unique<KX::Path>();
        path->appendNode(KX::PathNode{x0, y0, 0, 0xffffffffu, 0xffffffffu});
        path->appendNode(KX::PathNode{x1, y1, 0, 0xffffffffu, 0xffffffffu});
        object->appendPath(std::move(path));
        return object;
    };
    // The default matrix leaves coordinates as they are, so the expected lines below can be given
    // in frame units.
    const KX::Matrix4 front;
    {
        // An empty frame has no dark moves at all, not even the one back to the start.
        KX::Frame frame;
        const Moves moves = AnimationEditor::BlankingItem::blankedMoves(frame, front);
        EXPECT_TRUE(moves.between.empty());
        EXPECT_FALSE(moves.hasBack);
    }
    {
        KX::Frame frame;
        frame.appendChild(openLine(0, 0, 1000, 500));
        // A single path has no gap in between, but the laser still returns from its end (1000,
        // 500) to its start (0, 0) for the next pass.
        const Moves moves = AnimationEditor::BlankingItem::blankedMoves(frame, front);
        EXPECT_TRUE(moves.between.empty());
        ASSERT_TRUE(moves.hasBack);
        EXPECT_EQ(moves.back, QLineF(1000, 500, 0, 0));
    }
    {
        // After a closed path the laser stands at its start again.
        KX::Frame frame;
        frame.appendChild(rectangleObject(-2000, -2000, 2000, 2000, 0xffff0000u));
        frame.appendChild(openLine(3000, 0, 4000, 0));
        const KX::Path* square = static_cast<KX::VectorObject*>(frame.child(0))->paths()[0];
        ASSERT_TRUE(square->isClosed());
        // Read from the path itself, so the test does not depend on the corner at which
        // rectangleObject() starts.
        const QPointF squareStart(square->node(0).x, square->node(0).y);
        const Moves moves = AnimationEditor::BlankingItem::blankedMoves(frame, front);
        ASSERT_EQ(moves.between.size(), 1u);
        EXPECT_EQ(moves.between[0], QLineF(squareStart, QPointF(3000, 0)));
        // The return goes from the end of the last path to the start of the first one, which
        // closes the cycle over the whole frame.
        EXPECT_EQ(moves.back, QLineF(QPointF(4000, 0), squareStart));
    }

    EditingFixture e({rectangleObject(-3000, -2000, 3000, 2000, 0xff00ff00u),
                      rectangleObject(9000, 9000, 15000, 14000, 0xffff0000u)});
    ASSERT_NE(e.w->blankingItem(), nullptr);
    EXPECT_FALSE(e.w->blankingItem()->isVisible());
    EXPECT_TRUE(e.w->form().actionShowBlanking->isEnabled());
    e.w->form().actionShowBlanking->setChecked(true);
    EXPECT_TRUE(e.w->blankingItem()->isVisible());
    // The same button also switches the blanking lines in the frame list, not just the overlay in
    // the view.
    EXPECT_TRUE(e.w->form().frameList->frameDelegate()->showBlanking);
    e.w->show();
    // Lets the window lay itself out and paint before the picture is taken. The picture is for
    // viewing and no check depends on it.
    QCoreApplication::processEvents();
    e.w->form().editorView->grab().save(screenshotPath(QStringLiteral("blanking-overlay")));
    // Changing tools keeps the one overlay the button controls.
    e.w->form().actionDrawRectangle->trigger();
    e.w->form().actionSelect->trigger();
    // Counts the overlays in the scene by type after two tool changes. A second one would stay
    // visible when the button is switched off.
    const QList<QGraphicsItem*> items = e.w->itemView()->scene()->items();
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](QGraphicsItem* i) { return dynamic_cast<AnimationEditor::BlankingItem*>(i); }),
              1);
    EXPECT_TRUE(e.w->blankingItem()->isVisible());
    e.w->form().actionShowBlanking->setChecked(false);
    EXPECT_FALSE(e.w->blankingItem()->isVisible());
}
