// The programmer's commands on stored lighting, over a running controller: groups from the
// selection, presets stored and called, cue lists added, renamed and removed, cues inserted,
// stored and called with their transition lock and path, the transition edited in place, the fog
// switch, and the calls the timeline makes through the controller.
#include "tests/app/lighting/programmer/support/programmerfixture.h"
#include "tests/support/memorycontainer.h"

#include "app/lighting/fixtures/fixturelibraryselector.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/fixtures.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace T = KX::TypeId;
using KX::Lighting::Cue;
using KX::Lighting::CueList;
using KX::Lighting::Preset;

// Gives every test two spots with a dimmer and a pan, an open programmer window and an empty undo
// stack. The helpers drive the window through its own slots and through widgets found by object
// name, and the tests then read the show's items and the undo stack to see what a command did.
class ProgrammerCues : public KXProgrammerTest::ProgrammerFixture
{
  protected:
    void SetUp() override
    {
        ProgrammerFixture::SetUp();
        spot1 = addFixture("Spot 1", {{"Dimmer"}, {"Pan"}});
        spot2 = addFixture("Spot 2", {{"Dimmer"}, {"Pan"}});
        openWindow();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // window without checking it again.
        ASSERT_NE(window.data(), nullptr);
        // Steps recorded during preparation are dropped, which lets the tests compare with
        // absolute counts such as 0 and 1.
        stack()->clear();
    }

    // Reads the top of the stack, not the step at the current index: after an undo it still names
    // the undone step. On an empty stack the index is -1, for which QUndoStack returns an empty
    // string.
    std::string lastUndoText() { return stack()->text(stack()->count() - 1).toStdString(); }

    // Replaces the fixture selection with the given items, in the given order; the group test
    // relies on that order. An empty vector clears the selection.
    void select(std::vector<KX::ShowFileItem*> items)
    {
        QItemSelection selection;
        for (KX::ShowFileItem* item : items)
            selection.select(indexOf(item), indexOf(item));
        // The ranges are gathered first, so the selection model changes once rather than once per
        // fixture.
        window->fixtureSelectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    // Returns the programmer's value for one attribute, or -1 if it holds none. The tests use
    // values from 0 to 1, so -1 cannot be mistaken for a programmed 0.
    double programmed(const KX::ShowFileItem* fixture, const char* attribute)
    {
        double v = -1;
        return window->programmed().fixtureValue(fixture, attribute, v) ? v : -1;
    }

    // Asked of the window on each call, because inserting, removing or choosing a list changes the
    // answer. It is null when no list is current.
    CueList* currentList() { return window->cueList(); }
    // Null without a current list, for a row past the end, or for a child that is not a cue. An
    // empty list is covered too: childCount() - 1 arrives as the largest unsigned value and fails
    // the range check.
    Cue* cueAt(unsigned row)
    {
        return currentList() && row < currentList()->childCount() ? dynamic_cast<Cue*>(currentList()->child(row))
                                                                   : nullptr;
    }
    // These lookups go by the widgets' object names. findChild returns null for an unknown name
    // and the callers do not check, so renaming a widget in the window has to be followed here.
    QListView* cueView() { return window->findChild<QListView*>("listViewCueList"); }
    QListView* presetView() { return window->findChild<QListView*>("listViewPresets"); }
    QComboBox* cueListBox() { return window->findChild<QComboBox*>("comboBoxCueList"); }
    QComboBox* pathBox() { return window->findChild<QComboBox*>("comboBoxPath"); }
    QToolButton* lock() { return window->findChild<QToolButton*>("toolButtonLock"); }
    QDoubleSpinBox* spin(const char* name) { return window->findChild<QDoubleSpinBox*>(name); }

    // Times in seconds, then the programmer's dimmer for the selection, stored as the cue at the
    // list's end.
    Cue* appendCue(double dimmer, double fadeIn, double fadeOut, double delayIn, double delayOut)
    {
        window->updatePreset("Dimmer", dimmer);
        // With no current cue the spin boxes change no stored cue.
        cueView()->setCurrentIndex(QModelIndex());
        // The lock is left as it is. Checked, it would let the second time of a pair overwrite the
        // first, so a caller passing unequal times needs it off.
        spin("doubleSpinBoxFadeIn")->setValue(fadeIn);
        spin("doubleSpinBoxFadeOut")->setValue(fadeOut);
        spin("doubleSpinBoxDelayIn")->setValue(delayIn);
        spin("doubleSpinBoxDelayOut")->setValue(delayOut);
        // The cleared current index matters here as well: without a current cue the new one goes
        // to the end, which is why the last row is returned.
        window->addCueStep();
        return cueAt(currentList()->childCount() - 1);
    }

    // Set in SetUp and compared by address in the tests; this class never deletes them.
    KX::ShowFileItem* spot1 = nullptr;
    KX::ShowFileItem* spot2 = nullptr;
};

TEST_F(ProgrammerCues, AddRunsTheFixtureLibraryThroughThePrompt)
{
    // The script takes the place of a user at the dialog, and the number it returns is the
    // dialog's result.
    prompt.dialogScript = [](QDialog&) { return int(QDialog::Rejected); };
    window->fixtureNew();
    ASSERT_EQ(prompt.ranDialogs.size(), 1u);
    EXPECT_EQ(prompt.ranDialogs[0], "Fixture Library");
    EXPECT_EQ(stack()->count(), 0) << "a cancelled library adds nothing";
}

// The library opened from the programmer patches the added fixtures when the user says Yes,
// as it does from the patch window.
TEST_F(ProgrammerCues, TheLibrarysPatchQuestionPatchesTheAddedFixtures)
{
    // The library is dropped at both ends of the test, so it starts without definitions from
    // elsewhere and leaves "RGBPar" to no later test.
    FixtureLibrarySelector::dropLibrary();
    auto* universes = section(T::VirtualUniverses);
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Universe 1");
    universes->appendChild(universe);
    // Taken before the dialog runs, these counts are also the rows at which the new fixture and
    // its patch entry must appear.
    const unsigned fixturesBefore = section(T::Fixtures)->childCount();
    const unsigned entriesBefore = universe->childCount();
    // Queued ahead, because the patch question is asked while fixtureNew() is still running.
    prompt.answers = {QMessageBox::Yes};
    prompt.dialogScript = [](QDialog& dialog) {
        auto* selector = dynamic_cast<FixtureLibrarySelector*>(&dialog);
        // Any other dialog is rejected, so the test then fails at the fixture count below instead
        // of using a null selector.
        if (!selector)
            return int(QDialog::Rejected);
        auto* definition = new KX::Lighting::Fixtures;
        definition->setName("RGBPar");
        auto* personality = new KX::Lighting::Fixture;
        personality->setName("Default");
        personality->setManufacturer("Acme");
        personality->setType("RGBPar");
        // Builds three attributes on channels 1, 2 and 3: Red, Green and Blue.
        for (int c = 1; c <= 3; ++c) {
            auto* attribute = new KX::Lighting::Attribute;
            attribute->setName(c == 1 ? "Red" : c == 2 ? "Green" : "Blue");
            attribute->setChannels(c);
            personality->appendChild(attribute);
        }
        definition->appendChild(personality);
        // The definition is stored only once its personality and attributes are in place; what
        // storeDefinition returns is what the selector then selects.
        selector->selectItem(selector->storeDefinition(definition));
        // One fixture, hence the exact rise by one in both counts below.
        selector->spinBoxNumber->setValue(1);
        selector->addFixtures();
        selector->accept();
        return int(QDialog::Accepted);
    };
    window->fixtureNew();
    prompt.dialogScript = nullptr;
    ASSERT_EQ(section(T::Fixtures)->childCount(), fixturesBefore + 1);
    ASSERT_FALSE(prompt.messages.empty());
    EXPECT_EQ(prompt.messages.front().title, QStringLiteral("Patch Fixtures?"));
    ASSERT_EQ(universe->childCount(), entriesBefore + 1);
    auto* entry = dynamic_cast<KX::Lighting::PatchEntry*>(universe->child(entriesBefore));
    ASSERT_NE(entry, nullptr);
    // The entry must point at the very fixture just added, not merely at one with the same name.
    EXPECT_EQ(entry->fixture(), section(T::Fixtures)->child(fixturesBefore));
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // rest of the text open. Patching has to be the last step on the stack.
    EXPECT_EQ(lastUndoText().rfind("Patch Fixture ", 0), 0u);
    FixtureLibrarySelector::dropLibrary();
}

TEST_F(ProgrammerCues, GroupTakesTheSelectedFixturesInOneStep)
{
    KX::ShowFileItem* groups = section(T::FixtureGroups);
    window->fixtureGroup();
    EXPECT_EQ(stack()->count(), 0) << "no fixture selected: nothing happens";

    // Deliberately not the order in which the fixtures were added: the members must follow the
    // selection, spot2 before spot1.
    select({spot2, spot1});
    window->fixtureGroup();
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(lastUndoText(), "Create Fixture Group named \"group\"");
    ASSERT_EQ(groups->childCount(), 1u);
    auto* group = dynamic_cast<KX::Lighting::FixtureGroup*>(groups->child(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->members(), (std::vector<KX::ShowFileItem*>{spot2, spot1}));
    // One undo has to remove the group together with its members, as the creation was a single
    // step.
    stack()->undo();
    EXPECT_EQ(groups->childCount(), 0u);
}

TEST_F(ProgrammerCues, PresetsAreCreatedStoredAndCalled)
{
    KX::ShowFileItem* presets = section(T::Presets);
    window->newPreset();
    EXPECT_EQ(stack()->count(), 0) << "an empty programmer makes no preset";

    select({spot1});
    window->updatePreset("Dimmer", 0.5);
    window->newPreset();
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(lastUndoText(), "Create Preset named \"Preset 1\"");
    ASSERT_EQ(presets->childCount(), 1u);
    auto* stored = dynamic_cast<Preset*>(presets->child(0));
    ASSERT_NE(stored, nullptr);
    double v = 0;
    // Presets are asked by fixture and attribute name here, whereas the programmer is asked by
    // fixture pointer.
    EXPECT_TRUE(stored->fixtureValue("Spot 1", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.5);
    // A second new preset names its step after "Preset 1" too, whatever name it gets.
    window->newPreset();
    EXPECT_EQ(lastUndoText(), "Create Preset named \"Preset 1\"");
    ASSERT_EQ(presets->childCount(), 2u);

    // Store over the first.
    window->updatePreset("Dimmer", 0.8);
    // storePreset writes to the view's current preset, so the target is set first. The second
    // preset stays as it was created.
    presetView()->setCurrentIndex(indexOf(stored));
    window->storePreset();
    EXPECT_EQ(lastUndoText(), "Store Preset named \"" + stored->name() + "\"");
    EXPECT_TRUE(stored->fixtureValue("Spot 1", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.8);

    // Call it into a cleared programmer.
    window->clearPreset();
    // Proves that the 0.8 read below comes from the called preset and is not left over from
    // programming.
    EXPECT_TRUE(window->programmed().isEmpty());
    window->callPreset(indexOf(stored));
    EXPECT_DOUBLE_EQ(programmed(spot1, "Dimmer"), 0.8);
    EXPECT_TRUE(window->recalled().isEmpty());
    // Presets selected in this view become links of the next stored cue, so a selection left
    // behind by the call would end up in that cue.
    EXPECT_FALSE(presetView()->selectionModel()->hasSelection());

    // This undo reaches the store directly, which also shows that clearing the programmer and
    // calling a preset record no steps.
    stack()->undo();
    EXPECT_TRUE(stored->fixtureValue("Spot 1", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.5) << "the store is one undo step";

    // No current preset: nothing is stored.
    const int steps = stack()->count();
    presetView()->setCurrentIndex(QModelIndex());
    window->storePreset();
    // The index is checked because the count could not tell. Two creations and a store make 3
    // steps, and the undo leaves index 2. A new step would discard the undone store and bring the
    // count back to 3, but the index would also be 3.
    EXPECT_EQ(stack()->index(), steps - 1);
}

TEST_F(ProgrammerCues, CueListsAreInsertedRenamedAndRemoved)
{
    KX::ShowFileItem* lists = section(T::CueLists);
    const unsigned before = lists->childCount();
    window->insertCueList();
    ASSERT_EQ(lists->childCount(), before + 1);
    EXPECT_EQ(lastUndoText(), "Insert Cue List");
    ASSERT_NE(currentList(), nullptr);
    EXPECT_EQ(currentList()->childCount(), 1u) << "a new list holds one cue";
    // The box lists the cue lists in the order of their section, so its row and the list's index
    // have to agree.
    EXPECT_EQ(cueListBox()->currentIndex(), int(currentList()->index()));
    EXPECT_EQ(cueView()->rootIndex(), indexOf(currentList()));

    // Typing in the box replaces the new name; the name is one undo step when Return ends it,
    // and no entry is added.
    const int typedFrom = stack()->count();
    const int entries = cueListBox()->count();
    QTest::keyClicks(cueListBox()->lineEdit(), "Intro");
    // Typing alone must not reach the undo stack, otherwise "Intro" could leave five steps.
    EXPECT_EQ(stack()->count(), typedFrom);
    QTest::keyClick(cueListBox()->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(stack()->count(), typedFrom + 1);
    EXPECT_EQ(cueListBox()->count(), entries);
    EXPECT_EQ(currentList()->name(), "Intro");
    EXPECT_EQ(cueListBox()->itemText(cueListBox()->currentIndex()), "Intro");
    // Confirming the name again changes nothing and records nothing.
    QTest::keyClick(cueListBox()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(stack()->count(), typedFrom + 1);

    window->insertCueList();
    ASSERT_EQ(lists->childCount(), before + 2);
    CueList* second = currentList();
    ASSERT_NE(second, nullptr);
    // A further list goes after the last one, even though "Intro" was current.
    EXPECT_EQ(second->index(), lists->childCount() - 1);

    const int steps = stack()->count();
    window->removeCueList();
    EXPECT_EQ(stack()->count(), steps + 1);
    // Removing a whole list carries the same undo text as removing a cue.
    EXPECT_EQ(lastUndoText(), "Remove Cue");
    EXPECT_EQ(lists->childCount(), before + 1);
    // The current list is the box's entry again, never the removed one.
    ASSERT_NE(currentList(), nullptr);
    EXPECT_EQ(currentList()->name(), "Intro");
    // Adds a cue to "Intro", which held one. It records two steps, adding and storing, and both
    // must be undone before the removal can be.
    window->addCueStep();
    EXPECT_EQ(currentList()->childCount(), 2u);

    stack()->undo(); // the store
    stack()->undo(); // the added cue
    stack()->undo(); // the removal
    EXPECT_EQ(lists->childCount(), before + 2);
}

TEST_F(ProgrammerCues, RemovingTheLastCueListLeavesNoCurrentList)
{
    KX::ShowFileItem* lists = section(T::CueLists);
    // Empties the section through the command itself, whatever number of lists the show began
    // with. The loop ends only because each removal takes one list away.
    while (lists->childCount() > 0) {
        cueListBox()->setCurrentIndex(0);
        window->removeCueList();
    }
    EXPECT_EQ(currentList(), nullptr);
    const int steps = stack()->count();
    window->addCueStep();
    window->storeCue();
    window->removeCue();
    window->removeCueList();
    EXPECT_EQ(stack()->count(), steps) << "no cue list: the cue commands do nothing";
    // The window must recover from having no list: the next insertion makes its list current
    // again.
    window->insertCueList();
    ASSERT_NE(currentList(), nullptr);
    EXPECT_EQ(lists->childCount(), 1u);
}

TEST_F(ProgrammerCues, ReplacingTheSetupLeavesNoStaleCueList)
{
    window->insertCueList();
    window->insertCueList();
    CueList* before = currentList();
    ASSERT_NE(before, nullptr);
    // Makes sure there are steps to lose, so the zero after New means something.
    ASSERT_GT(stack()->count(), 0);

    // New replaces the setup's contents in place: the old list is gone, its undo steps with it.
    window->fileNew();
    // From here on the pointer in "before" must not be followed, since its list went with the old
    // contents. Everything below is fetched again.
    EXPECT_EQ(stack()->count(), 0);
    CueList* after = currentList();
    KX::ShowFileItem* lists = section(T::CueLists);
    // A new setup may or may not come with a cue list. Both are accepted, as long as the current
    // list is null or belongs to the new section.
    if (lists->childCount() == 0) {
        EXPECT_EQ(after, nullptr);
    } else {
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->parent(), lists);
    }
    // The cue commands act on the new setup only.
    const unsigned count = after ? after->childCount() : 0;
    cueView()->setCurrentIndex(QModelIndex());
    // Without a list this does nothing; with one it appends a single cue, because no cue is
    // current.
    window->addCueStep();
    if (after) {
        EXPECT_EQ(after->childCount(), count + 1);
    }
    window->insertCueList();
    ASSERT_NE(currentList(), nullptr);
    EXPECT_EQ(currentList()->parent(), lists);
}

TEST_F(ProgrammerCues, InsertingWithoutCurrentCueAppendsInTwoSteps)
{
    window->insertCueList();
    ASSERT_NE(currentList(), nullptr);
    select({spot1});
    const int steps = stack()->count();
    cueView()->setCurrentIndex(QModelIndex());
    window->addCueStep();
    // Adding and storing are separate steps, so a user needs two undos to take the new cue back.
    ASSERT_EQ(stack()->count(), steps + 2);
    EXPECT_EQ(stack()->text(steps).toStdString(), "Add Cue");
    EXPECT_EQ(stack()->text(steps + 1).toStdString(), "Store Cue");
    ASSERT_EQ(currentList()->childCount(), 2u);
    // The new cue becomes current, so a repeated command would carry on after it.
    EXPECT_EQ(cueView()->currentIndex(), indexOf(cueAt(1)));

    // With a current cue the new one lands after it.
    cueView()->setCurrentIndex(indexOf(cueAt(0)));
    window->addCueStep();
    ASSERT_EQ(currentList()->childCount(), 3u);
    // Row 1 lies directly after the current row 0; an appended cue would have been at row 2.
    EXPECT_EQ(cueView()->currentIndex().row(), 1);
}

TEST_F(ProgrammerCues, StoredCueHoldsProgrammerLinksTimesAndPath)
{
    window->insertCueList();
    select({spot1});
    window->updatePreset("Dimmer", 0.5);
    window->newPreset();
    // The only preset in the section. It holds the dimmer, while pan is programmed later and
    // belongs to the cue's own values.
    KX::ShowFileItem* preset = section(T::Presets)->child(0);

    // Entry 0 must give the linear curve, entry 3 the value kept as that entry's item data.
    struct Case
    {
        int pathEntry;
        bool expectLinear;
    };
    for (const Case& c : {Case{0, true}, Case{3, false}}) {
        window->updatePreset("Pan", 0.25);
        // The presets selected in the view are the ones storeCue links to the cue.
        presetView()->selectionModel()->select(indexOf(preset), QItemSelectionModel::ClearAndSelect);
        spin("doubleSpinBoxFadeIn")->setValue(1.5);
        spin("doubleSpinBoxFadeOut")->setValue(2.25);
        spin("doubleSpinBoxDelayIn")->setValue(0.5);
        // 2.01 s is 2009999.99... us in binary: stored as the time shown, not a microsecond less.
        spin("doubleSpinBoxDelayOut")->setValue(2.01);
        pathBox()->setCurrentIndex(c.pathEntry);
        cueView()->setCurrentIndex(indexOf(cueAt(0)));
        // Stored after all fields are set. In the second round the cue is already current, so
        // field edits may record steps of their own, and the store has to come last for its text
        // to be on top.
        window->storeCue();
        EXPECT_EQ(lastUndoText(), "Store Cue");
        Cue* cue = cueAt(0);
        ASSERT_NE(cue, nullptr);
        double v = 0;
        EXPECT_TRUE(cue->ownPreset()->fixtureValue("Spot 1", "Pan", v));
        EXPECT_DOUBLE_EQ(v, 0.25);
        // Still one link after the second round: storing replaces the links instead of adding the
        // same preset again.
        ASSERT_EQ(cue->presetLinks().size(), 1u);
        EXPECT_EQ(cue->presetLinks()[0], preset);
        // Cues keep times as whole microseconds, the boxes show seconds: 1.5 becomes 1500000.
        EXPECT_EQ(cue->fadeIn(), 1500000);
        EXPECT_EQ(cue->fadeOut(), 2250000);
        EXPECT_EQ(cue->delayIn(), 500000);
        EXPECT_EQ(cue->delayOut(), 2010000);
        if (c.expectLinear)
            EXPECT_EQ(cue->fadeCurve(), Cue::LinearCurve) << "the first entry keeps type 2";
        else
            EXPECT_EQ(int(cue->fadeCurve()), pathBox()->itemData(c.pathEntry).toInt());
    }
}

TEST_F(ProgrammerCues, CallingACueRecallsTheStateBeforeItAndSetsLockAndPath)
{
    window->insertCueList();
    select({spot1});
    // The list's own first cue, then three of ours.
    cueView()->setCurrentIndex(indexOf(cueAt(0)));
    // The rows built here are 0 with dimmer 1.0, 1 with dimmer 0.5, and 2 with dimmer 0.2 and pan
    // 0.75.
    window->updatePreset("Dimmer", 1.0);
    window->storeCue();
    Cue* second = appendCue(0.5, 1.0, 1.0, 0.0, 0.0);
    window->updatePreset("Pan", 0.75);
    Cue* third = appendCue(0.2, 2.0, 3.0, 0.5, 0.0);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    // Written to the cue directly, so only calling the cue can bring the path box to entry 4.
    third->setFadeCurve(uint32_t(pathBox()->itemData(4).toInt()));

    // The first cue leaves the recalled state as it was.
    window->clearPreset();
    cueView()->setCurrentIndex(indexOf(cueAt(0)));
    window->callCue(indexOf(cueAt(0)));
    // Nothing precedes row 0, so there is no earlier state to recall.
    EXPECT_TRUE(window->recalled().isEmpty());
    EXPECT_DOUBLE_EQ(programmed(spot1, "Dimmer"), 1.0);

    // The third: the list's state after the second cue is the base.
    cueView()->setCurrentIndex(indexOf(third));
    window->callCue(indexOf(third));
    // Row 1 is the cue before the called row 2. The recalled part has to equal the list's state
    // there, while the called cue's own values go into the programmer.
    const std::unique_ptr<Preset> expected = currentList()->presetAtCue(1);
    EXPECT_TRUE(window->recalled().sameValues(*expected));
    EXPECT_DOUBLE_EQ(programmed(spot1, "Dimmer"), 0.2);
    EXPECT_DOUBLE_EQ(programmed(spot1, "Pan"), 0.75);
    EXPECT_FALSE(lock()->isChecked()) << "in and out times differ";
    EXPECT_EQ(pathBox()->currentIndex(), 4);
    EXPECT_DOUBLE_EQ(spin("doubleSpinBoxFadeIn")->value(), 2.0);
    EXPECT_DOUBLE_EQ(spin("doubleSpinBoxFadeOut")->value(), 3.0);
    EXPECT_DOUBLE_EQ(spin("doubleSpinBoxDelayIn")->value(), 0.5);

    // Equal times check the lock; then one change moves both and reaches the cue.
    cueView()->setCurrentIndex(indexOf(second));
    // This cue was stored with 1.0 and 1.0 for the fades and 0.0 for both delays, so both pairs
    // match.
    window->callCue(indexOf(second));
    EXPECT_TRUE(lock()->isChecked());
    const int steps = stack()->count();
    // The called cue is still current, so the edit goes straight into it: 4.0 s arrives as 4000000
    // in both fades.
    spin("doubleSpinBoxFadeIn")->setValue(4.0);
    EXPECT_DOUBLE_EQ(spin("doubleSpinBoxFadeOut")->value(), 4.0);
    EXPECT_EQ(second->fadeIn(), 4000000);
    EXPECT_EQ(second->fadeOut(), 4000000);
    // The lock works from either side of a pair, here from out to in.
    spin("doubleSpinBoxDelayOut")->setValue(0.3);
    EXPECT_EQ(second->delayIn(), 300000);
    // Each change with its locked partner is one step.
    ASSERT_EQ(stack()->count(), steps + 2);
    EXPECT_EQ(stack()->text(steps), QStringLiteral("Change Cue Fade In"));
    EXPECT_EQ(stack()->text(steps + 1), QStringLiteral("Change Cue Delay Out"));
    pathBox()->setCurrentIndex(2);
    EXPECT_EQ(int(second->fadeCurve()), pathBox()->itemData(2).toInt());
    ASSERT_EQ(stack()->count(), steps + 3);
    EXPECT_EQ(lastUndoText(), "Change Cue Path");

    // Lock off: the partners are independent again.
    lock()->setChecked(false);
    spin("doubleSpinBoxFadeIn")->setValue(1.0);
    EXPECT_DOUBLE_EQ(spin("doubleSpinBoxFadeOut")->value(), 4.0);
    EXPECT_EQ(second->fadeOut(), 4000000);
}

// A typed time is one step when it is confirmed, and undoing an earlier step of the cue keeps it
// apart: the stack undoes it first.
TEST_F(ProgrammerCues, TransitionFieldsAreOneStepPerConfirmedValue)
{
    // Each row names a field, the text typed into it, the expected undo text and a check on the
    // cue itself, so a value that only shows in the box does not pass.
    const struct
    {
        const char* box; // null: the path list
        const char* typed;
        const char* text;
        std::function<bool(const Cue&)> stored;
    } cases[] = {
        {"doubleSpinBoxFadeIn", "12.5", "Change Cue Fade In", [](const Cue& c) { return c.fadeIn() == 12500000; }},
        {"doubleSpinBoxFadeOut", "123", "Change Cue Fade Out", [](const Cue& c) { return c.fadeOut() == 123000000; }},
        {"doubleSpinBoxDelayIn", "0.55", "Change Cue Delay In", [](const Cue& c) { return c.delayIn() == 550000; }},
        {"doubleSpinBoxDelayOut", "7.25", "Change Cue Delay Out", [](const Cue& c) { return c.delayOut() == 7250000; }},
        {nullptr, nullptr, "Change Cue Path", [](const Cue& c) { return c.fadeCurve() != 2; }},
    };
    window->insertCueList();
    select({spot1});
    // Both pairs are unequal, 1.0 and 2.0 for the fades and 0.0 and 0.5 for the delays, so calling
    // the cue leaves the lock off. With it on, typing one time would change its partner too.
    Cue* cue = appendCue(0.5, 1.0, 2.0, 0.0, 0.5);
    ASSERT_NE(cue, nullptr);
    cueView()->setCurrentIndex(indexOf(cue));
    window->callCue(indexOf(cue));
    ASSERT_FALSE(lock()->isChecked());
    KX::ShowFileItem* setup = controller->lightingSetup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int steps = stack()->count();
        // The whole setup is written out, not only the field under test, so an edit or undo that
        // touches anything else shows up as well.
        const std::string before = KXTest::writeToBuffer(*setup);
        if (c.box) {
            QDoubleSpinBox* box = spin(c.box);
            // Selecting the old text first makes the typed digits replace it rather than join it.
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            pathBox()->setCurrentIndex(3);
        }
        EXPECT_TRUE(c.stored(*cue));
        // "12.5" takes four keystrokes and Return, yet only the confirmed value may be recorded.
        ASSERT_EQ(stack()->count(), steps + 1);
        EXPECT_EQ(lastUndoText(), c.text);
        const std::string after = KXTest::writeToBuffer(*setup);
        stack()->undo();
        EXPECT_EQ(KXTest::writeToBuffer(*setup), before);
        // Each edit is left applied, so the steps build up through the loop and the checks after
        // it find the earlier values still in place.
        stack()->redo();
        EXPECT_EQ(KXTest::writeToBuffer(*setup), after);
    }
    // Undoing every step takes the cue back to how it was stored, and the last edit stays the
    // first one redone.
    const int steps = stack()->count();
    // Only the path, the last edit, goes back to 2 here; the delay of 7.25 s typed before it
    // stays. The count does not change, as the undone step is kept for redo.
    stack()->undo();
    EXPECT_EQ(cue->fadeCurve(), 2u);
    EXPECT_EQ(cue->delayOut(), 7250000);
    EXPECT_EQ(stack()->count(), steps);
}

TEST_F(ProgrammerCues, ChoosingAnotherListLeavesNoCueOfTheOldOneCurrent)
{
    window->insertCueList();
    select({spot1});
    Cue* left = cueAt(0);
    ASSERT_NE(left, nullptr);
    cueView()->setCurrentIndex(indexOf(left));
    window->updatePreset("Dimmer", 0.8);
    window->storeCue();
    const int64_t fadeIn = left->fadeIn();

    // A second list becomes the current one; the first list's cue is out of sight.
    window->insertCueList();
    ASSERT_NE(currentList(), left->parent());
    // Switching lists must also clear the view's current index, or the cue commands below would
    // still aim at the first list's cue.
    EXPECT_FALSE(cueView()->currentIndex().isValid());
    const int steps = stack()->count();
    window->updatePreset("Dimmer", 0.1);
    window->storeCue();
    window->removeCue();
    // Two seconds away from the fade-in of the first list's cue, so a change reaching that cue
    // would be plain to see.
    spin("doubleSpinBoxFadeIn")->setValue(double(fadeIn) / 1000000.0 + 2.0);
    EXPECT_EQ(stack()->count(), steps) << "no cue of the list shown is current";
    EXPECT_EQ(left->fadeIn(), fadeIn);
    double v = 0;
    EXPECT_TRUE(left->ownPreset()->fixtureValue("Spot 1", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.8);

    // Nor does an index left in the view from another list count.
    cueView()->setCurrentIndex(indexOf(left));
    // A valid index is not enough for storing: the cue has to belong to the current list, and this
    // one belongs to the first.
    window->storeCue();
    EXPECT_EQ(stack()->count(), steps);
    EXPECT_TRUE(left->ownPreset()->fixtureValue("Spot 1", "Dimmer", v));
    EXPECT_DOUBLE_EQ(v, 0.8);
}

TEST_F(ProgrammerCues, CallingACueKeepsTimesFinerThanTheSpinBoxes)
{
    window->insertCueList();
    Cue* cue = cueAt(0);
    // The arguments are delay in, fade in, delay out and fade out, in microseconds, as the checks
    // below read them back.
    cue->setTiming(1234, 1234567, 89, 7654321);
    cueView()->setCurrentIndex(indexOf(cue));
    // Calling fills the boxes while the cue is current. If that were taken for an edit, the
    // rounded value would be written back: with two decimals, 1234567 would turn into 1230000.
    window->callCue(indexOf(cue));
    EXPECT_EQ(cue->delayIn(), 1234);
    EXPECT_EQ(cue->fadeIn(), 1234567);
    EXPECT_EQ(cue->delayOut(), 89);
    EXPECT_EQ(cue->fadeOut(), 7654321);
}

TEST_F(ProgrammerCues, RemoveCueIsOneStep)
{
    window->insertCueList();
    appendCue(0.5, 1, 1, 0, 0);
    ASSERT_EQ(currentList()->childCount(), 2u);
    // The current cue is the one removed, here the list's own first cue and not the appended one.
    cueView()->setCurrentIndex(indexOf(cueAt(0)));
    const int steps = stack()->count();
    window->removeCue();
    EXPECT_EQ(stack()->count(), steps + 1);
    EXPECT_EQ(lastUndoText(), "Remove Cue");
    EXPECT_EQ(currentList()->childCount(), 1u);
    stack()->undo();
    EXPECT_EQ(currentList()->childCount(), 2u);
}

TEST_F(ProgrammerCues, TimelineReachesCueListsAndCuesThroughTheController)
{
    KX::ShowFileItem* lists = section(T::CueLists);
    window->insertCueList();
    window->insertCueList();
    const unsigned count = lists->childCount();
    // Moves away from the newest list, so a change of the current list can be noticed below.
    cueListBox()->setCurrentIndex(0);

    // No item: a new list after the last.
    controller->editCueList(nullptr);
    ASSERT_EQ(lists->childCount(), count + 1);
    // Row "count" is the first one past the old lists, so the new list is both last and current.
    EXPECT_EQ(currentList(), lists->child(count));

    // A list: it becomes current.
    controller->editCueList(lists->child(0));
    EXPECT_EQ(currentList(), lists->child(0));

    // A cue: its list and the cue become current, and the cue is called.
    auto* list = static_cast<CueList*>(lists->child(1));
    auto* cue = static_cast<Cue*>(list->child(0));
    // Set directly on the cue and for a spot that no one has programmed, so the 0.4 found in the
    // programmer can only come from the call.
    cue->ownPreset()->setFixtureValue("Spot 2", "Dimmer", 0.4);
    controller->editCueList(cue);
    EXPECT_EQ(currentList(), list);
    EXPECT_EQ(cueView()->currentIndex(), indexOf(cue));
    EXPECT_DOUBLE_EQ(programmed(spot2, "Dimmer"), 0.4);
}

TEST_F(ProgrammerCues, FogShotEndsItselfAfterTheDuration)
{
    QAction* fog = window->findChild<QAction*>("actionFog");
    ASSERT_NE(fog, nullptr);
    prompt.dialogScript = [](QDialog& dialog) {
        auto* input = dynamic_cast<QInputDialog*>(&dialog);
        EXPECT_NE(input, nullptr);
        // An ASSERT macro returns without a value and would not compile in this lambda, so the
        // check is an EXPECT followed by an explicit way out.
        if (!input)
            return int(QDialog::Rejected);
        EXPECT_EQ(input->labelText(), "Fog Duration");
        EXPECT_EQ(input->intMinimum(), 100);
        EXPECT_EQ(input->intMaximum(), 10000);
        EXPECT_EQ(input->intStep(), 100);
        // The field tells its unit.
        auto* box = input->findChild<QSpinBox*>();
        EXPECT_TRUE(box && box->suffix() == QLatin1String(" ms"));
        // The shortest duration the dialog allows, which keeps the wait below short.
        input->setIntValue(100);
        return int(QDialog::Accepted);
    };
    window->setFogDuration();
    ASSERT_EQ(prompt.ranDialogs.size(), 1u);
    EXPECT_EQ(prompt.ranDialogs[0], "Set Fog Duration");
    EXPECT_EQ(window->fogDurationMs(), 100);

    fog->trigger();
    EXPECT_TRUE(fog->isChecked());
    QElapsedTimer clock;
    clock.start();
    // The shot ends through a timer, which needs events to be processed. The limit of 3000 ms
    // turns a shot that never ends into a failure instead of a hang.
    while (fog->isChecked() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(fog->isChecked());
    // Slightly under the 100 ms set, because the clock starts after the trigger and Qt's timers
    // may fire a little early.
    EXPECT_GE(clock.elapsed(), 90);

    // A cancelled dialog keeps the duration; switching off by hand ends the shot early.
    prompt.dialogScript = [](QDialog&) { return int(QDialog::Rejected); };
    window->setFogDuration();
    EXPECT_EQ(window->fogDurationMs(), 100);
    // The first trigger starts a shot and the second ends it. No events are processed in between,
    // so the timer cannot be what ended it.
    fog->trigger();
    fog->trigger();
    EXPECT_FALSE(fog->isChecked());
}

// A fog shot reaches the DMX output: every patched "Fog" attribute at full while it runs, its own
// value again however the shot ends.
TEST_F(ProgrammerCues, FogShotDrivesThePatchedFogAttributesUntilItEnds)
{
    KX::ShowFileItem* setup = controller->lightingSetup();
    KX::Lighting::Fixture* fogger = addFixture("Fogger", {{"Fog"}});
    auto* universe = new KX::Lighting::Universe;
    universe->setName("Stage");
    auto* entry = new KX::Lighting::PatchEntry;
    // The 40 given here is the position that fogByte reads in the universe's buffer.
    entry->setFixture(fogger, 40, 1);
    universe->appendChild(entry);
    setup->firstChildOfType(KX::TypeId::VirtualUniverses)->appendChild(universe);
    KX::FixtureManager* manager = controller->fixtureManager();
    ASSERT_NE(manager, nullptr);
    // The attribute's own level, 0.2 of 255, is 51 in the output; a running shot must show 255.
    manager->outputPreset().setFixtureValue("Fogger", "Fog", 0.2);
    // Runs one output tick by hand and then reads the byte, so the result does not depend on when
    // the output timer fires. It gives -1 if the universe has no buffer.
    const auto fogByte = [&] {
        manager->outputTimerTimeout();
        const std::vector<uint8_t>* b = manager->bufferForUniverse(universe);
        return b ? int((*b)[40]) : -1;
    };
    ASSERT_EQ(fogByte(), 51);

    // Three ways for a shot to end; after each the output has to fall back to the attribute's own
    // level.
    struct Case
    {
        const char* how;
        std::function<void(QAction*)> end;
    } cases[] = {
        {"the shot's time is up", [&](QAction*) { window->timerFogDurationTimeout(); }},
        {"unchecked by hand", [](QAction* fog) { fog->trigger(); }},
        {"the window closed",
         [&](QAction*) {
             window->close();
             // Closing may only schedule the deletion, and no event loop runs here to carry it
             // out. Sending the deferred deletes destroys the window now, before the checks.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Allows the closing case to stand anywhere in the list, since a following case would get
        // a fresh window.
        if (window.isNull())
            openWindow();
        ASSERT_FALSE(window.isNull());
        // Looked up in each round, because the action goes away with its window.
        QAction* fog = window->findChild<QAction*>("actionFog");
        ASSERT_NE(fog, nullptr);
        fog->trigger();
        ASSERT_TRUE(fog->isChecked());
        EXPECT_TRUE(manager->isFogging());
        EXPECT_EQ(fogByte(), 255);
        c.end(fog);
        // After the closing case the action may no longer exist, so from here only the manager and
        // the output are asked.
        EXPECT_FALSE(manager->isFogging());
        // Back at 51 and not at 0: the shot covers the programmed level while it runs and does not
        // overwrite it.
        EXPECT_EQ(fogByte(), 51);
    }
}

} // namespace
