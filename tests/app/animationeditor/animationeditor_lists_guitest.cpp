// The editor's layer table, palette and gradient lists and preview target box see the show through
// filter proxies: each shows its own part of the tree, and selections and edits made in them
// reach the rows of the show model they stand for.

#include "tests/app/animationeditor/support/editorfixture.h"

#include "app/animationeditor/lists/filteredlistview.h"
#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/animationeditor/view/animationeditoritemview.h"
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <set>

namespace {

using namespace KXAnimationEditorTest;

// Climbs the parents and returns the nearest Show, which can be the item itself. The result is
// null for a null item or when no ancestor is a Show.
KX::ShowFileItem* showOf(KX::ShowFileItem* item)
{
    while (item && uint32_t(item->typeId()) != KX::TypeId::Show)
        item = item->parent();
    return item;
}

// An open editor on one animation whose palette, gradients, layers and busses are all filled
// before the window opens, so the lists start with known rows.
struct ListsFixture
{
    EditorFixture f;
    KX::Sequence* animation = nullptr;
    KX::ShowFileItem* busses = nullptr;
    AnimationEditor::AnimationEditor* w = nullptr;

    ListsFixture()
    {
        animation = f.addAnimation(1, 0);
        // The busses hang below the show and not below the animation, so the preview target box
        // has its root in another branch than the three lists.
        busses = showOf(animation)->firstChildOfType(KX::TypeId::ProjectionBusses);
        for (const char* name : {"Bus A", "Bus B"}) {
            KX::ShowFileItem* bus = KX::ShowFileItem::create(KX::TypeId::ProjectionBus);
            bus->setName(name);
            // Appended behind any bus the show already has, which is why the tests count these two
            // from the end.
            busses->appendChild(bus);
        }
        // The edits below need more than three colours and more than one gradient, and the default
        // sets supply them.
        palette()->assignAll(*KX::ColorPalette::loadIldaDefault());
        gradients()->assignAll(*KX::GradientCollection::createDefaults());
        auto* second = new KX::Layer(1);
        second->setName("Second");
        animation->layers()->appendChild(second);
        w = &f.open();
        w->openSequence(f.model->indexOfItem(animation));
    }

    KX::ShowFileItem* palette() const { return animation->firstChildOfType(KX::TypeId::ColorPalette); }
    KX::ShowFileItem* gradients() const { return animation->firstChildOfType(KX::TypeId::GradientCollection); }
    QUndoStack* stack() const { return f.model->undoStack(0); }

    // editDelete, editCopy and editPaste name no target, so the list meant must have the keyboard
    // focus first. Focus is only given within an active window, hence the wait. A failed ASSERT
    // leaves this helper but not the calling test.
    void focus(QWidget* list)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        list->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), list);
    }
};

// Takes the model and root index of each view and compares them with the show item the view stands
// for, row by row.
TEST(AnimationEditorListsTest, EachDockViewShowsItsPartThroughItsOwnProxy)
{
    ListsFixture l;
    Ui_EditorWindow& ui = l.w->form();
    ASSERT_NE(l.palette(), nullptr);
    ASSERT_NE(l.gradients(), nullptr);
    const struct
    {
        const char* name;
        QAbstractItemModel* model;
        QModelIndex root;
        KX::ShowFileItem* item;
    } views[] = {
        {"layers", ui.layerList->model(), ui.layerList->rootIndex(), l.animation->layers()},
        {"palette", ui.colorList->model(), ui.colorList->rootIndex(), l.palette()},
        {"gradients", ui.gradientList->model(), ui.gradientList->rootIndex(), l.gradients()},
        {"preview target", l.w->previewTargetBox()->model(), l.w->previewTargetBox()->rootModelIndex(), l.busses},
    };
    // Collects the proxies so that a shared one shows up as a set smaller than four.
    std::set<QAbstractItemModel*> proxies;
    for (const auto& v : views) {
        auto* proxy = qobject_cast<FilterProxyModel*>(v.model);
        ASSERT_NE(proxy, nullptr) << v.name;
        proxies.insert(proxy);
        EXPECT_EQ(proxy->sourceModel(), l.f.model.get()) << v.name;
        // The cast reaches QObject::parent(), the owner. The model's own parent() takes an index
        // and gives a row's parent.
        EXPECT_EQ(static_cast<QObject*>(proxy)->parent(), l.w) << v.name;
        EXPECT_EQ(proxy->itemFromIndex(v.root), v.item) << v.name;
        // The top of the proxy has no rows: a view shows only what its root holds.
        EXPECT_EQ(proxy->rowCount(QModelIndex()), 0) << v.name;
        // The filter must keep all children of the root, and the loop below checks that they stay
        // in the same order.
        ASSERT_EQ(proxy->rowCount(v.root), int(v.item->childCount())) << v.name;
        for (int r = 0; r < proxy->rowCount(v.root); ++r)
            EXPECT_EQ(proxy->itemFromIndex(proxy->index(r, 0, v.root)), v.item->child(unsigned(r))) << v.name;
    }
    EXPECT_EQ(proxies.size(), 4u);
    EXPECT_EQ(ui.layerList->model()->columnCount(ui.layerList->rootIndex()), 4);
    QComboBox* box = l.w->previewTargetBox();
    ASSERT_EQ(box->count(), int(l.busses->childCount()));
    // Guards the two lookups from the end, which would otherwise ask for negative rows.
    ASSERT_GE(box->count(), 2);
    EXPECT_EQ(box->itemText(box->count() - 2), QStringLiteral("Bus A"));
    EXPECT_EQ(box->itemText(box->count() - 1), QStringLiteral("Bus B"));
}

// The palette's proxy reports rows inserted anywhere it lets through, the frame included, so the
// list itself must tell which insertions touch its root.
TEST(AnimationEditorListsTest, DrawingIntoTheFrameDoesNotConcernThePaletteOrGradientList)
{
    ListsFixture l;
    Ui_EditorWindow& ui = l.w->form();
    auto* paletteProxy = qobject_cast<FilterProxyModel*>(ui.colorList->model());
    ASSERT_NE(paletteProxy, nullptr);
    QSignalSpy inserted(paletteProxy, &QAbstractItemModel::rowsInserted);
    KX::Frame* frame = l.w->currentFrame();
    ASSERT_NE(frame, nullptr);
    // Inserted through the model, not with appendChild, so that the proxy hears of it as it does
    // for a drawn object.
    ASSERT_TRUE(l.f.model->insertItem(frame, 0, rectangleObject(-1000, -1000, 1000, 1000, 0xff00ff00u),
                                      QStringLiteral("Draw Rectangle")));
    ASSERT_EQ(inserted.count(), 1);
    // The first argument of rowsInserted is the parent index, here in the proxy's terms and not
    // the show model's.
    const QModelIndex parent = inserted.at(0).at(0).value<QModelIndex>();
    EXPECT_EQ(paletteProxy->itemFromIndex(parent), frame);
    EXPECT_FALSE(ui.colorList->concernsRows(parent));
    EXPECT_FALSE(ui.gradientList->concernsRows(parent));
    // The counterpart: an insertion below the list's own root does concern it.
    EXPECT_TRUE(ui.colorList->concernsRows(ui.colorList->rootIndex()));
}

// A row picked in a dock list is the row the edit changes, and it is one undo step.
TEST(AnimationEditorListsTest, SelectionAndEditsInTheListsReachTheirRows)
{
    ListsFixture l;
    Ui_EditorWindow& ui = l.w->form();

    // Layer table: the current row is the editor's current layer.
    const QModelIndex layers = ui.layerList->rootIndex();
    // Row 1 is the layer "Second" that the fixture appended.
    ui.layerList->setCurrentIndex(ui.layerList->model()->index(1, 0, layers));
    EXPECT_EQ(l.w->currentLayer(), l.animation->layers()->child(1));

    // Palette: deleting the selected colour removes that colour and no other.
    KX::ShowFileItem* palette = l.palette();
    // Rows 2 and 3 are used: one is deleted, and its neighbour shows that nothing else went.
    ASSERT_GT(palette->childCount(), 3u);
    const size_t colours = palette->childCount();
    // The name is copied because the item leaves the tree. After the undo the colour is recognised
    // by name, while its neighbour must still be the same object.
    const std::string doomed = palette->child(2)->name();
    KX::ShowFileItem* kept = palette->child(3);
    l.focus(ui.colorList);
    const QModelIndex colourRow = ui.colorList->model()->index(2, 0, ui.colorList->rootIndex());
    ui.colorList->selectionModel()->select(colourRow, QItemSelectionModel::ClearAndSelect);
    ui.colorList->setCurrentIndex(colourRow);
    // Steps are counted from here, so earlier entries on the stack do not matter.
    const int before = l.stack()->index();
    l.w->editDelete();
    ASSERT_EQ(palette->childCount(), colours - 1);
    // With row 2 gone, the neighbour moves up from row 3 to row 2. The undo pushes it back.
    EXPECT_EQ(palette->child(2), kept);
    EXPECT_EQ(l.stack()->index(), before + 1);
    l.stack()->undo();
    ASSERT_EQ(palette->childCount(), colours);
    EXPECT_EQ(palette->child(2)->name(), doomed);
    EXPECT_EQ(palette->child(3), kept);

    // Gradients: the copied gradient is pasted after the current row.
    KX::ShowFileItem* gradients = l.gradients();
    ASSERT_GT(gradients->childCount(), 1u);
    const size_t count = gradients->childCount();
    const std::string copied = gradients->child(1)->name();
    l.focus(ui.gradientList);
    const QModelIndex gradientRow = ui.gradientList->model()->index(1, 0, ui.gradientList->rootIndex());
    ui.gradientList->selectionModel()->select(gradientRow, QItemSelectionModel::ClearAndSelect);
    ui.gradientList->setCurrentIndex(gradientRow);
    l.w->editCopy();
    l.w->editPaste();
    ASSERT_EQ(gradients->childCount(), count + 1);
    // rfind with position 0 can only match at the start, so this tests that the pasted name begins
    // with the copied one. A suffix added by the paste is allowed.
    EXPECT_EQ(gradients->child(2)->name().rfind(copied, 0), 0u) << gradients->child(2)->name();

    // Preview target: the chosen row is the bus of that name.
    QComboBox* box = l.w->previewTargetBox();
    box->setCurrentIndex(box->count() - 1);
    // The box counts its rows below its root index, so the same root must be the parent here.
    // Without it the lookup would go to the proxy's top, which has no rows.
    const QModelIndex chosen = box->model()->index(box->currentIndex(), 0, box->rootModelIndex());
    EXPECT_EQ(qobject_cast<FilterProxyModel*>(box->model())->itemFromIndex(chosen),
              l.busses->child(l.busses->childCount() - 1));
}

} // namespace
