// The patch window over a running controller: automatic patch, drops on the grid, device
// binding, the patch list's rows and Cancel, which undoes this window's own steps only.
#include "app/lighting/patch/patchdialog.h"

#include "app/lighting/keys/digipush.h"
#include "app/lighting/patch/patchgrid.h"
#include "app/lighting/patch/patchlistdelegate.h"
#include "app/lighting/patch/patchview.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/shell/windowkind.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/patchentry.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "tests/app/shell/support/shellfixture.h"
#include "tests/support/showfiletestutil.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;
using KX::Lighting::PatchEntry;
using KX::Lighting::Universe;

// Drives the patch dialog as a user would and judges the outcome by the show tree, the texts on
// undo stack 2 and the messages that prompt records. A test typically adds fixtures straight to
// the tree, calls open(), queues prompt.answers and then clicks, drops or cancels. The answers
// have to be queued before the action, because the questions come up while the click is still
// being handled. open() fills dialog, which selectFixtures() and dropOnGrid() dereference without
// a check. Addresses read from the tree count from 0, while the texts shown to the user count from
// 1.
class PatchWindow : public KXShellTest::ShellFixture
{
  protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The factory goes in before start(), so the controller already knows how to build the
        // window when the tests ask for it.
        environment.windows.patchDialog = [] { return Settings::createPatchDialog(); };
        start();
        // A fatal failure in SetUp keeps googletest from running the test body, which is why
        // folder() can use lightingSetup() without a null check.
        ASSERT_NE(controller->lightingSetup(), nullptr);
    }

    void TearDown() override
    {
        // The dialog goes before the controller it works on is torn down. If it has already
        // deleted itself, the QPointer is null and the delete does nothing.
        delete dialog.data();
        ShellFixture::TearDown();
    }

    // Looks the folder up anew on each call, so no pointer is held across undo or Cancel. Callers
    // dereference the result, so the type must exist in the setup.
    KX::ShowFileItem* folder(uint32_t type) { return controller->lightingSetup()->firstChildOfType(type); }
    // The steps of the window and the tests' own insertItem() calls on the setup both land on this
    // stack, which is what lets the tests interleave them.
    QUndoStack* stack() { return controller->model()->undoStack(2); }

    // A fixture in the setup with one attribute per channel (the last one "Pan").
    KX::Lighting::Fixture* addFixture(const std::string& name, int channels)
    {
        auto fixture = std::make_unique<KX::Lighting::Fixture>();
        fixture->setName(name);
        for (int c = 1; c <= channels; ++c) {
            auto* attribute = new KX::Lighting::Attribute;
            // With 12 channels, attributes 1 to 11 are "Dimmer" and 12 is "Pan"; with one channel
            // the single attribute is "Pan".
            attribute->setName(c == channels ? "Pan" : "Dimmer");
            attribute->setChannels(c);
            fixture->appendChild(attribute);
        }
        // The plain pointer is taken before release() hands ownership to the folder; from then on
        // it is valid as long as the tree keeps the fixture.
        KX::Lighting::Fixture* raw = fixture.get();
        // Appends to the folder itself and not through the model's insertItem(), so the fixture is
        // part of the starting state and not a step to undo. The tests do this before open(), so
        // the window finds the fixtures in place.
        folder(T::Fixtures)->appendChild(fixture.release());
        return raw;
    }

    // Returns null if the controller has no such window or it is of another type, so callers
    // assert on the result. A test may call it again after closing the window; dialog then follows
    // the new one.
    Settings::PatchDialog* open()
    {
        controller->showWindow(WindowKind::PatchDialog);
        dialog = dynamic_cast<Settings::PatchDialog*>(controller->window(WindowKind::PatchDialog));
        if (dialog)
            QTest::qWaitForWindowExposed(dialog.data());
        return dialog.data();
    }

    // Leaves exactly the given fixtures selected: the old selection is cleared, then each index is
    // added with the Select flag. The indexes come from the controller's model, so this relies on
    // the list's selection model working on that same model.
    void selectFixtures(const std::vector<KX::ShowFileItem*>& fixtures)
    {
        QItemSelectionModel* selection = dialog->fixturesList()->selectionModel();
        selection->clearSelection();
        for (KX::ShowFileItem* f : fixtures)
            selection->select(controller->model()->indexOfItem(f), QItemSelectionModel::Select);
    }

    // The parameter is a stack count taken before the action; with 3 steps before and 4 pushed, it
    // returns the texts at 3 to 6. count() includes undone steps that can still be redone, so
    // their texts would appear too.
    std::vector<QString> undoTexts(int from)
    {
        std::vector<QString> texts;
        for (int i = from; i < stack()->count(); ++i)
            texts.push_back(stack()->text(i));
        return texts;
    }

    // Picks by position among the children, which is also the tab order the tests use. Null if the
    // child is of another type.
    Universe* universe(unsigned i) { return dynamic_cast<Universe*>(folder(T::VirtualUniverses)->child(i)); }

    // Start addresses in child order, counted from 0. The universe must exist, and the static_cast
    // relies on its children all being patch entries.
    std::vector<int> starts(unsigned u)
    {
        std::vector<int> result;
        for (KX::ShowFileItem* child : universe(u)->children())
            result.push_back(static_cast<PatchEntry*>(child)->address());
        return result;
    }

    // Drags the data over the grid and drops it at the point; whether the grid took the drag.
    bool dropOnGrid(const QPoint& at, QMimeData* data)
    {
        // In a Qt scroll area the viewport receives the drag events, so they are sent there and
        // the points are in viewport coordinates.
        QWidget* viewport = dialog->grid()->viewport();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        // The answer is taken from the move event; the drop is sent even when the move was
        // refused. The data stays with the caller, who must keep it alive during the call.
        return move.isAccepted();
    }

    // Turns null by itself when the dialog is destroyed, which closing it can do in the middle of
    // a test.
    QPointer<Settings::PatchDialog> dialog;
};

TEST_F(PatchWindow, MenuOpensTheWindowAtItsSize)
{
    ASSERT_TRUE(controller->windowAction(WindowKind::PatchDialog)->isEnabled());
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fixture Patch"));
    EXPECT_EQ(dialog->size(), QSize(1221, 733));
}

TEST_F(PatchWindow, AutoPatchPlacesFixturesOneAfterAnother)
{
    KX::ShowFileItem* a = addFixture("A", 12);
    KX::ShowFileItem* b = addFixture("B", 12);
    KX::ShowFileItem* c = addFixture("C", 24);
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 0u);
    // Counted after open() and before the click, so the steps compared below are those of the
    // patch alone.
    const int before = stack()->count();
    selectFixtures({a, b, c});
    // No universe yet: create one, and do not bind the first free output.
    prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    QTest::mouseClick(dialog->patchButton(), Qt::LeftButton);

    // A fatal check, since universe(0) is dereferenced right after it.
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);
    EXPECT_EQ(universe(0)->name(), "Universe 1");
    EXPECT_EQ(starts(0), (std::vector<int>{0, 12, 24}));
    // The new universe and each fixture are separate steps. A takes 0 to 11, B 12 to 23 and C
    // starts at 24, which the texts show as 1, 13 and 25.
    EXPECT_EQ(undoTexts(before), (std::vector<QString>{"Add Universe", "Patch Fixture A to Address 1",
                                                       "Patch Fixture B to Address 13",
                                                       "Patch Fixture C to Address 25"}));
    ASSERT_GE(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("No Universe"));
    EXPECT_EQ(dialog->tabs()->count(), 1);
    EXPECT_EQ(dialog->tabs()->tabText(0), QStringLiteral("Universe 1"));
}

TEST_F(PatchWindow, FullUniverseAsksAndNoEndsThePatch)
{
    KX::ShowFileItem* big = addFixture("Big", 500);
    KX::ShowFileItem* more = addFixture("More", 20);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    selectFixtures({big, more});
    // The answers in order: create the first universe, leave its output unbound, then refuse a
    // second universe. Big takes 500 of 512 channels, so the 20 of More do not fit in the 12 left.
    prompt.answers = {QMessageBox::Yes, QMessageBox::No, QMessageBox::No};
    QTest::mouseClick(dialog->patchButton(), Qt::LeftButton);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);
    EXPECT_EQ(starts(0), (std::vector<int>{0}));
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages.back().title, QStringLiteral("Add Universe?"));
}

TEST_F(PatchWindow, DropOnTheGridPatchesAtTheCell)
{
    KX::ShowFileItem* eight = addFixture("Eight", 8);
    KX::ShowFileItem* four = addFixture("Four", 4);
    ASSERT_NE(open(), nullptr);
    // One answer is enough here: the button adds the universe without asking whether to, so just
    // the output question remains.
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);
    const int before = stack()->count();

    PatchView* grid = dialog->grid();
    // The cell width is read from the grid and the points are built from it, so they hit the
    // intended cells whatever the layout gives.
    const int c = grid->cellWidth();
    ASSERT_GT(c, 0);
    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({eight, four}));
    // The first cell of the second row: address 17 as shown.
    const QPoint cell(c / 2, PatchGrid::RowHeight + PatchGrid::RowHeight / 2);
    EXPECT_TRUE(dropOnGrid(cell, data.get()));

    // A row holds 16 addresses, so the first cell of the second row is 16. Eight covers 16 to 23
    // and Four follows at 24.
    EXPECT_EQ(starts(0), (std::vector<int>{16, 24}));
    EXPECT_EQ(undoTexts(before),
              (std::vector<QString>{"Patch Fixture Eight to Address 17", "Patch Fixture Four to Address 25"}));
    // The entries name the setup's own fixtures, not the carried copies.
    EXPECT_EQ(static_cast<PatchEntry*>(universe(0)->child(0))->fixtureName(), "Eight");
    // Three cells further right is address 19, still inside Eight, so the hit test must give the
    // same entry.
    EXPECT_EQ(grid->indexAt(cell + QPoint(3 * c, 0)), controller->model()->indexOfItem(universe(0)->child(0)));

    // Dropped entries keep their layout; the lowest start lands on the drop cell.
    std::unique_ptr<QMimeData> entries(
        ShowFileModel::createMimeData({universe(0)->child(0), universe(0)->child(1)}));
    // Column 8 of row 12 is address 12 * 16 + 8 = 200. The carried entries start at 16 and 24, so
    // they land on 200 and 208 while the originals stay where they are.
    const QPoint far(c * 8 + c / 2, PatchGrid::RowHeight * 12 + PatchGrid::RowHeight / 2);
    EXPECT_TRUE(dropOnGrid(far, entries.get()));
    EXPECT_EQ(starts(0), (std::vector<int>{16, 24, 200, 208}));
}

TEST_F(PatchWindow, EntryRegionSplitsAtTheRowEnd)
{
    KX::ShowFileItem* twenty = addFixture("Twenty", 20);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    auto* entry = new PatchEntry;
    // Start 10 with 20 channels covers 10 to 29: six cells to the end of the first row, then
    // fourteen in the second.
    entry->setFixture(twenty, 10, 20);
    ASSERT_TRUE(controller->model()->insertItem(universe(0), -1, entry, QStringLiteral("x")));
    // Read back from the tree, so the test does not depend on whether the model keeps the very
    // object it was given.
    entry = static_cast<PatchEntry*>(universe(0)->child(0));

    const int c = dialog->grid()->cellWidth();
    const QRegion region = dialog->grid()->entryRegion(controller->model()->indexOfItem(entry));
    const QVector<QRect> rects(region.begin(), region.end());
    ASSERT_EQ(rects.size(), 2);
    // QRect built from two points includes both corners, hence the - 1 on the right edge and 63 as
    // the last line of a 64 pixel row.
    EXPECT_EQ(rects[0], QRect(QPoint(10 * c, 0), QPoint(16 * c - 1, 63)));
    EXPECT_EQ(rects[1], QRect(QPoint(0, 64), QPoint(14 * c - 1, 127)));
    // A missing fixture covers nothing.
    auto* orphan = new PatchEntry;
    // It has an address but was never given a fixture.
    orphan->setAddress(40);
    ASSERT_TRUE(controller->model()->insertItem(universe(0), -1, orphan, QStringLiteral("x")));
    orphan = static_cast<PatchEntry*>(universe(0)->child(1));
    EXPECT_TRUE(dialog->grid()->entryRegion(controller->model()->indexOfItem(orphan)).isEmpty());
}

TEST_F(PatchWindow, BindingADeviceOfAnotherUniverseMovesIt)
{
    ASSERT_NE(open(), nullptr);
    QStandardItemModel* devices = dialog->devices();
    ASSERT_GE(devices->rowCount(), 1) << "the controller's Art-Net node offers its output ports";
    const QString first = devices->item(0)->text();
    EXPECT_EQ(first, QStringLiteral("ArtNET Output 1"));
    // Universe A gets the first free output when added; B does not take it.
    prompt.answers = {QMessageBox::Yes};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 2u);
    // The binding is stored in the universe as the output's name, the same text the device list
    // shows.
    EXPECT_EQ(universe(0)->outputs(), std::vector<std::string>{first.toStdString()});
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("Assign DMX Output ArtNET Output 1 to new Universe?"));

    dialog->tabs()->setCurrentIndex(1);
    prompt.messages.clear();
    // Selecting the row is what binds the device to the universe of the current tab. An output
    // belongs to one universe at a time, so the first one loses it and the user is told.
    dialog->devicesList()->selectionModel()->select(devices->index(0, 0), QItemSelectionModel::Select);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Device Moved"));
    EXPECT_TRUE(universe(0)->outputs().empty());
    EXPECT_EQ(universe(1)->outputs(), std::vector<std::string>{first.toStdString()});

    // Back on A nothing is selected; on B the binding shows, and clearing unbinds it quietly.
    dialog->tabs()->setCurrentIndex(0);
    // Changing tabs reloads the selection from the universe's outputs. If that were taken for the
    // user clearing the row, the second universe would lose its output and the check after
    // switching back would fail.
    EXPECT_FALSE(dialog->devicesList()->selectionModel()->hasSelection());
    dialog->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(dialog->devicesList()->selectionModel()->isSelected(devices->index(0, 0)));
    prompt.messages.clear();
    dialog->devicesList()->clearSelection();
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(universe(1)->outputs().empty());
}

TEST_F(PatchWindow, CancelUndoesOnlyThisWindowsSteps)
{
    // foreignOnTop puts another window's insert above the window's own step, and answer is the
    // reply to the question this raises. No keeps both steps, leaving one universe and two
    // fixtures; Yes discards both, leaving none and one.
    struct Case
    {
        const char* name;
        bool foreignOnTop;
        QMessageBox::StandardButton answer;
        int universesLeft;
        int fixturesLeft;
        bool asked;
    };
    const Case cases[] = {
        {"own steps only", false, QMessageBox::NoButton, 0, 1, false},
        {"another window's step on top, kept", true, QMessageBox::No, 1, 2, true},
        {"another window's step on top, discarded", true, QMessageBox::Yes, 0, 1, true},
    };
    // Added once outside the loop, so one fixture remains in each case and the clean-up below
    // stops at it.
    addFixture("Base", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int start = stack()->index();
        ASSERT_NE(open(), nullptr);
        prompt.answers = {QMessageBox::No};
        QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
        if (c.foreignOnTop) {
            auto* other = new KX::Lighting::Fixture;
            other->setName("Other");
            ASSERT_TRUE(controller->model()->insertItem(folder(T::Fixtures), -1, other, QStringLiteral("Other")));
        }
        // Drops the question from adding the universe, so asked reflects Cancel alone.
        prompt.messages.clear();
        prompt.answers = {c.answer};
        // A second guarded pointer watches this very window; Escape takes the same way as Cancel.
        QPointer<Settings::PatchDialog> window = dialog;
        QTest::keyClick(dialog.data(), Qt::Key_Escape);
        // deleteLater() takes effect when deferred deletes are delivered, and no event loop runs
        // here, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(int(folder(T::VirtualUniverses)->childCount()), c.universesLeft);
        EXPECT_EQ(int(folder(T::Fixtures)->childCount()), c.fixturesLeft);
        EXPECT_EQ(!prompt.messages.empty(), c.asked);
        // Back to the start for the next case.
        while (folder(T::Fixtures)->childCount() > 1)
            stack()->undo();
        // Fixtures are undone first because the other window's insert lies above the added
        // universe, and the stack undoes from the top.
        while (folder(T::VirtualUniverses)->childCount() > 0)
            stack()->undo();
        (void)start;
    }
}

// Whatever clears the lighting stack while the window is open (the programmer's Save, New or
// Open), Cancel still puts back exactly the setup the window found.
TEST_F(PatchWindow, CancelAfterTheStackWasClearedRestoresTheFoundSetup)
{
    // Where the stack is cleared: right after opening, after the added universe, after the patch.
    struct Case
    {
        const char* name;
        // The flags are independent: "cleared twice" clears after the universe and again after the
        // patch.
        bool atOpen, afterUniverse, afterPatch;
    };
    const Case cases[] = {
        {"cleared after the patch", false, false, true},
        {"cleared between two edits", false, true, false},
        {"cleared twice", false, true, true},
        {"cleared before any edit", true, false, false},
    };
    KX::ShowFileItem* par = addFixture("RGBPar", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty stack, so steps left by the previous one cannot affect
        // it.
        stack()->clear();
        // The serialized folders are compared as well as the counts, so a change inside a fixture
        // or a leftover in a folder would show.
        const std::string fixturesFound = KXTest::plainBlockBytes(*folder(T::Fixtures));
        const std::string universesFound = KXTest::plainBlockBytes(*folder(T::VirtualUniverses));
        ASSERT_NE(open(), nullptr);
        if (c.atOpen)
            stack()->clear();
        prompt.answers = {QMessageBox::No};
        QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
        if (c.afterUniverse)
            stack()->clear();
        // A universe already exists, so the patch goes into it at address 0.
        selectFixtures({par});
        QTest::mouseClick(dialog->patchButton(), Qt::LeftButton);
        ASSERT_EQ(starts(0), (std::vector<int>{0}));
        if (c.afterPatch)
            stack()->clear();
        prompt.messages.clear();
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(folder(T::VirtualUniverses)->childCount(), 0u);
        EXPECT_EQ(KXTest::plainBlockBytes(*folder(T::VirtualUniverses)), universesFound);
        EXPECT_EQ(KXTest::plainBlockBytes(*folder(T::Fixtures)), fixturesFound);
        // A cleared stack is no sign of another window's edits, so Cancel must not ask.
        EXPECT_TRUE(prompt.messages.empty());
        // Makes sure the next case opens a fresh window; a no-op if the dialog has already been
        // deleted.
        delete dialog.data();
    }
}

TEST_F(PatchWindow, OwnStepAboveAnotherWindowsIsUndoneAndTheOtherKept)
{
    addFixture("Base", 4);
    ASSERT_NE(open(), nullptr);
    auto* other = new KX::Lighting::Fixture;
    other->setName("Other");
    // Pushed before the universe, so the window's own step ends up on top. Answering No must still
    // take that one back and leave both fixtures.
    ASSERT_TRUE(controller->model()->insertItem(folder(T::Fixtures), -1, other, QStringLiteral("Other")));
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);
    prompt.messages.clear();
    prompt.answers = {QMessageBox::No};
    dialog->reject();
    EXPECT_EQ(folder(T::VirtualUniverses)->childCount(), 0u);
    EXPECT_EQ(folder(T::Fixtures)->childCount(), 2u);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Discard Other Edits?"));
}

// An undone own step is freed by the next push; another window's step pushed then may get its
// address, and must still count as the other window's.
TEST_F(PatchWindow, AnotherWindowsStepInAFreedOwnStepsPlaceIsNotUndoneUnasked)
{
    addFixture("Base", 4);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);
    // The undone step stays on the stack for redo until the insert below is pushed; QUndoStack
    // deletes it then.
    stack()->undo();
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 0u);
    auto* other = new KX::Lighting::Fixture;
    other->setName("Other");
    ASSERT_TRUE(controller->model()->insertItem(folder(T::Fixtures), -1, other, QStringLiteral("Other")));
    prompt.messages.clear();
    prompt.answers = {QMessageBox::No};
    dialog->reject();
    // Were the new step mistaken for the window's own, Cancel would undo it and one fixture would
    // be left.
    EXPECT_EQ(folder(T::Fixtures)->childCount(), 2u);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Discard Other Edits?"));
}

TEST_F(PatchWindow, ReturnNeverClosesTheWindow)
{
    ASSERT_NE(open(), nullptr);
    QPointer<Settings::PatchDialog> window = dialog;
    QTest::keyClick(dialog.data(), Qt::Key_Return);
    QTest::keyClick(dialog.data(), Qt::Key_Enter);
    // Had a key closed the window, its deferred delete would run here and the guarded pointer
    // would be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(PatchWindow, RenamingATabIsAnUndoStep)
{
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    QLineEdit* editor = dialog->renameEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Stage Left"));
    // setText() does not emit editingFinished(), so the signal that commits the name is sent by
    // hand.
    emit editor->editingFinished();
    EXPECT_EQ(universe(0)->name(), "Stage Left");
    EXPECT_EQ(dialog->tabs()->tabText(0), QStringLiteral("Stage Left"));
    EXPECT_EQ(dialog->tabs()->tabToolTip(0), QStringLiteral("Connection: Stage Left"));
}

TEST_F(PatchWindow, PatchListShowsFirstAndLastAddressAndTakesTypedStarts)
{
    KX::ShowFileItem* f = addFixture("Spot", 24);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::No};
    QTest::mouseClick(dialog->addUniverseButton(), Qt::LeftButton);
    auto* entry = new PatchEntry;
    // Address 500 with 24 channels reads 501 to 524: the text adds the full count even past
    // channel 512.
    entry->setFixture(f, 500, 24);
    ASSERT_TRUE(controller->model()->insertItem(universe(0), -1, entry, QStringLiteral("x")));
    entry = static_cast<PatchEntry*>(universe(0)->child(0));
    const QModelIndex index = controller->model()->indexOfItem(entry);
    EXPECT_EQ(PatchListDelegate::entryText(index), QStringLiteral("Spot @ 501 - 524"));

    PatchListDelegate delegate;
    QLineEdit editor;
    struct Case
    {
        const char* typed;
        int start;
    };
    // The cases run in order on the same entry: "1" gives 0 and "512" gives 511, and after that
    // neither empty text nor 600 moves it from 511.
    for (const Case& c : {Case{"1", 0}, Case{"512", 511}, Case{"", 511}, Case{"600", 511}}) {
        editor.setText(QString::fromLatin1(c.typed));
        delegate.setModelData(&editor, controller->model(), index);
        EXPECT_EQ(entry->address(), c.start) << c.typed;
    }
    // The way back adds the one again: address 511 is offered for editing as 512.
    delegate.setEditorData(&editor, index);
    EXPECT_EQ(editor.text(), QStringLiteral("512"));
}

TEST_F(PatchWindow, DeleteRemovesTheSelectedEntry)
{
    KX::ShowFileItem* f = addFixture("Wash", 6);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    selectFixtures({f});
    QTest::mouseClick(dialog->patchButton(), Qt::LeftButton);
    ASSERT_EQ(universe(0)->childCount(), 1u);
    dialog->grid()->selectionModel()->select(controller->model()->indexOfItem(universe(0)->child(0)),
                                             QItemSelectionModel::ClearAndSelect);
    dialog->grid()->setFocus();
    // Found by object name, so renaming the action breaks this lookup, which would then return
    // null.
    dialog->findChild<QAction*>(QStringLiteral("actionDelete"))->trigger();
    EXPECT_EQ(universe(0)->childCount(), 0u);
    // Deleting an entry removes the patch and leaves the fixture in the setup.
    EXPECT_EQ(folder(T::Fixtures)->childCount(), 1u);

    // Screenshot of the window with a patched universe, to be looked at.
    stack()->undo();
    // The undo has put the entry back for the picture. Saving does not create folders, so the
    // directory, relative to the working directory, is made first.
    QDir().mkpath(QStringLiteral("lighting-screenshots"));
    dialog->grab().save(QStringLiteral("lighting-screenshots/patchdialog.png"));
}

} // namespace

namespace {

TEST_F(PatchWindow, CancelBringsAClosedUniverseBackWithItsEntries)
{
    KX::ShowFileItem* f = addFixture("Strobe", 2);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    selectFixtures({f});
    QTest::mouseClick(dialog->patchButton(), Qt::LeftButton);
    // Accepting keeps the patch, so the universe already exists when the second window opens and
    // Cancel there has to restore it.
    dialog->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);

    ASSERT_NE(open(), nullptr);
    // Sends the signal a click on the tab's close button would send.
    emit dialog->tabs()->tabCloseRequested(0);
    EXPECT_EQ(folder(T::VirtualUniverses)->childCount(), 0u);
    EXPECT_EQ(dialog->tabs()->count(), 0);
    // With no universe left, the grid must find no entry at a point that was inside the bar's row.
    EXPECT_FALSE(dialog->grid()->indexAt(QPoint(5, 5)).isValid());
    dialog->reject();
    ASSERT_EQ(folder(T::VirtualUniverses)->childCount(), 1u);
    EXPECT_EQ(starts(0), (std::vector<int>{0}));
}

TEST_F(PatchWindow, ClickingABarSelectsItInGridAndList)
{
    KX::ShowFileItem* f = addFixture("Blinder", 3);
    ASSERT_NE(open(), nullptr);
    prompt.answers = {QMessageBox::Yes, QMessageBox::No};
    selectFixtures({f});
    QTest::mouseClick(dialog->patchButton(), Qt::LeftButton);
    const QModelIndex entry = controller->model()->indexOfItem(universe(0)->child(0));
    const int c = dialog->grid()->cellWidth();
    // One and a half cells in is address 1, inside the bar's 0 to 2, and y 30 lies in the first 64
    // pixel row.
    QTest::mouseClick(dialog->grid()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c + c / 2, 30));
    EXPECT_TRUE(dialog->grid()->selectionModel()->isSelected(entry));
    // Both views share one selection model object, so a selection in one is the selection in the
    // other.
    EXPECT_EQ(dialog->patchList()->selectionModel(), dialog->grid()->selectionModel());
    // An empty cell clears the selection.
    QTest::mouseClick(dialog->grid()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c * 10 + c / 2, 30));
    // Column 10 is address 10, past the end of the three-channel bar.
    EXPECT_FALSE(dialog->grid()->selectionModel()->hasSelection());
}

} // namespace
