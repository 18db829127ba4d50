// The Edit menu's Insert, Delete, Cut, Copy and Paste go to the view with the keyboard focus:
// the lists of the sources dock, the bus list, the track headers and the items view.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDockWidget>
#include <QLabel>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace KXEditorTest;
namespace T = KX::TypeId;

namespace {

// Runs the pending events twice, so that events posted while the first pass is handled are also
// done before a test looks at the result.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The fixture base builds the window on the demo workspace before SetUp runs, and the test
// framework makes a new object for each test. Undo counts and recorded calls therefore start
// afresh in each test, and the exact counts below rely on that.
class TimeLineEditorEditTest : public ::testing::Test, public EditorFixture
{
  protected:
    void SetUp() override
    {
        window->loadFile(demoFile);
        window->show();
        // A widget has the keyboard focus only while its window is active, so the later focus
        // checks depend on this. If the wait fails, the fatal failure in SetUp keeps the test body
        // from running.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        settle();
    }

    // The Edit actions choose their target by focus, so the focus must have arrived before an
    // action is triggered. The assertion returns from this helper only: the test is marked failed
    // but its caller runs on.
    void focus(QWidget* widget)
    {
        widget->setFocus();
        settle();
        ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
    }

    QUndoStack* shows() const { return model().undoStack(ShowFileModel::ShowsStack); }
    QUndoStack* lighting() const { return model().undoStack(ShowFileModel::LightingStack); }
    KX::ShowFileItem* folder(uint32_t type) const { return show()->firstChildOfType(type); }
    // Cue lists hang under the lighting setup at the model's root, not under the show, which is
    // why their edits count on the lighting stack.
    KX::ShowFileItem* cueLists() const
    {
        return model().root()->firstChildOfType(T::LightingSetup)->firstChildOfType(T::CueLists);
    }
    // Replaces the view's selection with the given items. Clearing the selection does not reset
    // the current index, so a null current leaves the earlier one in place.
    void selectIn(QAbstractItemView* view, std::vector<KX::ShowFileItem*> items, KX::ShowFileItem* current)
    {
        view->selectionModel()->clearSelection();
        for (KX::ShowFileItem* item : items)
            view->selectionModel()->select(model().indexOfItem(item), QItemSelectionModel::Select);
        // NoUpdate moves the current index without touching the selection, so a test can have two
        // items selected and one of them current.
        if (current)
            view->selectionModel()->setCurrentIndex(model().indexOfItem(current), QItemSelectionModel::NoUpdate);
    }
    KX::Track* trackAt(int row) const { return window->itemsView()->trackAtRow(row); }
};

} // namespace

TEST_F(TimeLineEditorEditTest, InsertOpensWhatTheFocusedViewMakes)
{
    const TimeLine::TimeLineEditorForm& f = form();
    struct Case
    {
        QWidget* widget;
        const char* call; // null: none
        int newTracks;
    };
    // Insert has three outcomes here: a recorded service call, one more track (n rows become n +
    // 1, with no call), or nothing at all in the items view.
    const Case cases[] = {
        {f.listViewAnimations, "new animation", 0},
        {f.listViewPresets, "new cue list", 0},
        {window->trackInfo(), nullptr, 1},
        {window->itemsView(), nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget->objectName().toStdString());
        services->calls.clear();
        // Read anew in each pass, because the track header case leaves an added row behind for the
        // next one.
        const int rows = window->itemsView()->rowCount();
        focus(c.widget);
        f.actionInsert->trigger();
        // The whole list is compared, so an extra call fails too, as does an unexpected dialog
        // that the fake services record.
        EXPECT_EQ(services->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        EXPECT_EQ(window->itemsView()->rowCount(), rows + c.newTracks);
    }
    // The dock itself stands for its animation list.
    f.sourcesDock->setFocusPolicy(Qt::StrongFocus);
    focus(f.sourcesDock);
    services->calls.clear();
    f.actionInsert->trigger();
    EXPECT_EQ(services->calls, std::vector<std::string>{"new animation"});
}

// The three removals share one window and their steps add up: the cue list leaves the shows stack
// at 0, the bus takes it to 1 and the track item to 2.
TEST_F(TimeLineEditorEditTest, DeleteRemovesFromTheFocusedViewOnItsOwnStack)
{
    const TimeLine::TimeLineEditorForm& f = form();
    // Cue lists belong to the lighting setup: their removal is undone there.
    KX::ShowFileItem* wash = cueLists()->child(0);
    ASSERT_NE(wash, nullptr);
    selectIn(f.listViewPresets, {wash}, wash);
    focus(f.listViewPresets);
    const unsigned lists = cueLists()->childCount();
    f.actionDelete->trigger();
    EXPECT_EQ(cueLists()->childCount(), lists - 1);
    EXPECT_EQ(lighting()->count(), 1);
    EXPECT_EQ(shows()->count(), 0);
    lighting()->undo();
    EXPECT_EQ(cueLists()->childCount(), lists);

    // Only the current bus goes, whatever else is selected.
    KX::ShowFileItem* busses = folder(T::ProjectionBusses);
    // Appended straight to the folder instead of through an undo command, so the count of 1
    // checked later stands for the removal alone.
    for (const char* name : {"Left", "Right"}) {
        auto* bus = new KX::ProjectionBus;
        bus->setName(name);
        busses->appendChild(bus);
    }
    // Taken after both busses were added, so they sit at count - 2 and count - 1. With a count of
    // 4, Left is child 2 and Right child 3; once Right is gone, 3 remain and child 2 is still
    // Left.
    const unsigned count = busses->childCount();
    KX::ShowFileItem* left = busses->child(count - 2);
    KX::ShowFileItem* right = busses->child(count - 1);
    selectIn(f.listViewBusses, {left, right}, right);
    focus(f.listViewBusses);
    f.actionDelete->trigger();
    ASSERT_EQ(busses->childCount(), count - 1);
    EXPECT_EQ(busses->child(count - 2)->name(), "Left");
    ASSERT_EQ(shows()->count(), 1);
    EXPECT_EQ(shows()->text(0), QStringLiteral("Remove bus"));

    // In the items view the current item's panels close first; whatever becomes current then
    // is an item still in the tree.
    KX::Track* a = trackAt(0);
    ASSERT_NE(a, nullptr);
    const unsigned items = a->childCount();
    KX::ShowFileItem* removed = a->child(0);
    selectIn(window->itemsView(), {removed}, removed);
    ASSERT_EQ(window->currentItem(), removed);
    focus(window->itemsView());
    f.actionDelete->trigger();
    // The removed item is only compared by address from here on, never read through.
    EXPECT_NE(window->currentItem(), removed);
    // No current item at all is accepted; if there is one, it must lie on the same track.
    if (window->currentItem())
        EXPECT_EQ(window->currentItem()->parent(), a);
    EXPECT_EQ(a->childCount(), items - 1);
    EXPECT_EQ(shows()->count(), 2);
}

TEST_F(TimeLineEditorEditTest, CutCopyAndPasteInTheItemsViewAreItsOwn)
{
    const TimeLine::TimeLineEditorForm& f = form();
    TimeLine::TimeLineScroll* view = window->itemsView();
    KX::Track* a = trackAt(0);
    const unsigned items = a->childCount();
    selectIn(view, {a->child(0)}, a->child(0));
    focus(view);

    f.actionCopy->trigger();
    const auto* copied = dynamic_cast<const ShowFileItemMimeData*>(QApplication::clipboard()->mimeData());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->items().size(), 1u);
    // The clip travels wrapped in a track, so the clipboard's single item is a track and not the
    // clip itself.
    EXPECT_EQ(copied->items()[0]->typeId(), int(T::Track));
    EXPECT_EQ(shows()->count(), 0);

    // Works on the selection made before the copy, which recorded no undo step; the cut is
    // therefore step 0.
    f.actionCut->trigger();
    EXPECT_EQ(a->childCount(), items - 1);
    ASSERT_EQ(shows()->count(), 1);
    EXPECT_EQ(shows()->text(0), QStringLiteral("Cut timeline items"));

    // A paste here floats with the pointer until a click places it, so the pointer is first put
    // inside the viewport.
    QCursor::setPos(view->viewport()->mapToGlobal(QPoint(5, 5)));
    f.actionPaste->trigger();
    EXPECT_TRUE(view->floatingSelection());
    EXPECT_EQ(window->messageLabel()->text(), QStringLiteral("Click to place selection."));
    // Stop gives the placement up.
    f.actionStop->trigger();
    EXPECT_FALSE(view->floatingSelection());
    // Both values are those left by the cut: the abandoned paste adds neither an item nor an undo
    // step.
    EXPECT_EQ(a->childCount(), items - 1);
    EXPECT_EQ(shows()->count(), 1);
}

TEST_F(TimeLineEditorEditTest, ListsCopyCutAndPasteThroughTheModel)
{
    const TimeLine::TimeLineEditorForm& f = form();
    KX::ShowFileItem* animations = folder(T::SequenceFolder);
    ASSERT_GE(animations->childCount(), 1u);
    KX::ShowFileItem* square = animations->child(0);
    const unsigned count = animations->childCount();
    selectIn(f.listViewAnimations, {square}, square);
    focus(f.listViewAnimations);

    f.actionCopy->trigger();
    const auto* copied = dynamic_cast<const ShowFileItemMimeData*>(QApplication::clipboard()->mimeData());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->items().size(), 1u);
    // With a current item the copy lands right after it.
    f.actionPaste->trigger();
    ASSERT_EQ(animations->childCount(), count + 1);
    EXPECT_EQ(animations->child(1)->typeId(), int(T::Sequence));

    // Selects the pasted copy at position 1, so the cut removes that one and the count returns to
    // where it began.
    selectIn(f.listViewAnimations, {animations->child(1)}, animations->child(1));
    f.actionCut->trigger();
    EXPECT_EQ(animations->childCount(), count);
    EXPECT_NE(dynamic_cast<const ShowFileItemMimeData*>(QApplication::clipboard()->mimeData()), nullptr);
    // One step for the paste and one for the cut; copying adds none.
    EXPECT_EQ(shows()->count(), 2);
}

TEST_F(TimeLineEditorEditTest, PasteElsewhereLeavesTheClipboardAsItWas)
{
    const TimeLine::TimeLineEditorForm& f = form();
    KX::ShowFileItem* animations = folder(T::SequenceFolder);
    selectIn(f.listViewAnimations, {animations->child(0)}, animations->child(0));
    focus(f.listViewAnimations);
    f.actionCopy->trigger();
    // Kept as an address: a new copy would put another object on the clipboard, and the comparison
    // at the end would show it.
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();

    // A selection in the items view is not copied over the clipboard by a paste elsewhere.
    KX::Track* a = trackAt(0);
    selectIn(window->itemsView(), {a->child(0)}, a->child(0));
    focus(window->trackInfo());
    f.actionPaste->trigger();
    EXPECT_EQ(QApplication::clipboard()->mimeData(), clipboard);
    EXPECT_FALSE(window->itemsView()->floatingSelection());
}
