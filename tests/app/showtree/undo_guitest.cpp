// Every kind of edit on every section that has a stack: the stack's count and texts, the
// undoExecuted() signal, and the tree's bytes before, after, after undo and after redo. The model
// tester watches every signal meanwhile.

#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"

#include "engine/geometry/frames/sequence.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionbus.h"
#include "engine/model/universeinfo.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <set>

using namespace KXShowTreeTest;
using KX::ShowFileItem;

namespace {

// Reports a missing child but still returns null, because the fatal ASSERT macros can only be used
// in functions that return void. The failure message gives the name that was looked for.
ShowFileItem* childNamed(ShowFileItem* parent, const char* name)
{
    ShowFileItem* child = parent->findChild(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The folder is looked up anew at each call, so that edits and checks act on what is in the tree
// now and not on an item that an undo or redo may have replaced.
ShowFileItem* animations(ModelFixture& f)
{
    return f.demo.show.show->firstChildOfType(T::SequenceFolder);
}

ShowFileItem* liveBusses(ModelFixture& f)
{
    return f.demo.liveSet()->firstChildOfType(T::ProjectionBusses);
}

ShowFileItem* projector1(ModelFixture& f)
{
    return childNamed(f.demo.projectors(), "Projector 1");
}

// Row and parent are read from the item before the removal, so it must still be in the tree. After
// the call the checks look items up again and do not go through this pointer.
void removeRow(ModelFixture& f, ShowFileItem* item)
{
    EXPECT_TRUE(f.model->removeRows(static_cast<int>(item->index()), 1, f.indexOf(item->parent())));
}

// Takes the same way as an edit typed into a view, setData() with the edit role, so the command
// and its text come from the model.
void rename(ModelFixture& f, ShowFileItem* item, const char* name)
{
    EXPECT_TRUE(f.model->setData(f.indexOf(item), QString::fromUtf8(name), Qt::EditRole));
}

// Selects the rows of the items and removes them as one macro.
void removeSelection(ModelFixture& f, int stack, const std::vector<ShowFileItem*>& items)
{
    // A selection model needs only the item model, so no view is involved. It follows the
    // removals, and the selection must be empty at the end.
    QItemSelectionModel selection(f.model.get());
    for (ShowFileItem* item : items)
        selection.select(f.indexOf(item), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.model->removeSelected(stack, &selection);
    EXPECT_TRUE(selection.selectedIndexes().isEmpty());
}

// clone() returns the base type; the cast gives back the real one, so that an edit can call its
// setters. The clone is in no tree, and the edits hand it to the model without deleting it
// themselves.
template <class T> T* copyOf(ShowFileItem* item)
{
    auto* copy = dynamic_cast<T*>(item->clone());
    EXPECT_NE(copy, nullptr);
    return copy;
}

// One row of the table of edits. The test calls prepare, run, undo, afterUndo, redo and afterRedo
// in this order and skips the optional functions that are empty. run must leave exactly one entry
// on the named stack.
struct Edit
{
    const char* name;
    // The number undoStack() takes: 0 for the shows, 1 for the live set, 2 for the lighting, 3 for
    // the projectors.
    int stack;
    QString text;
    // Texts of the macro's steps; empty for a single command.
    QStringList steps;
    std::function<void(ModelFixture&)> run;
    // Checks after undo and after redo, when the edit has any.
    std::function<void(ModelFixture&)> afterUndo;
    std::function<void(ModelFixture&)> afterRedo;
    // Makes the state the edit starts from, before anything is measured.
    std::function<void(ModelFixture&)> prepare;
};

// The lambdas capture nothing and get the fixture as an argument, so each row runs on a tree of
// its own. A nullptr becomes an empty std::function, which the test does not call.
std::vector<Edit> edits()
{
    // Removals take no text from the caller, so these two must match what the model writes itself.
    const QString removeText = QStringLiteral("Remove items");
    const QString removeSelectedText = QStringLiteral("Remove selected items");
    return {
        // --- Shows -------------------------------------------------------------------------
        {"shows: insert an animation",
         0,
         "Insert Animation",
         {},
         [](ModelFixture& f) {
             auto* animation = new KX::Sequence;
             animation->setName("Circle");
             EXPECT_TRUE(f.model->insertItem(animations(f), 0, animation, "Insert Animation"));
             // The tree holds a copy; the template stays with the command.
             EXPECT_NE(animations(f)->child(0), animation);
             EXPECT_EQ(animations(f)->child(0)->name(), "Circle");
         },
         nullptr,
         nullptr,
         nullptr},
        {"shows: remove an animation a clip plays",
         0,
         removeText,
         {},
         [](ModelFixture& f) { removeRow(f, childNamed(animations(f), "Square")); },
         [](ModelFixture& f) {
             // The animation is looked up by name again, since the one put back need not be the
             // object that was removed. The clip has to point at the one now in the tree.
             EXPECT_EQ(f.demo.show.clip->animation(), animations(f)->findChild("Square"));
         },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.clip->animation(), nullptr); },
         nullptr},
        {"shows: remove a folder whose descendant a clip plays",
         0,
         removeText,
         {},
         [](ModelFixture& f) { removeRow(f, f.demo.show.show->firstChildOfType(T::Patterns)); },
         [](ModelFixture& f) {
             // The clip refers to a pattern inside the removed folder, not to the folder, so the
             // command must record references to the whole subtree. A failing ASSERT leaves only
             // this lambda; the test goes on.
             ShowFileItem* patterns = f.demo.show.show->firstChildOfType(T::Patterns);
             ASSERT_NE(patterns, nullptr);
             EXPECT_EQ(f.demo.show.pattern->pattern(), patterns->findChild("Blink"));
         },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.pattern->pattern(), nullptr); },
         nullptr},
        {"shows: rename an animation",
         0,
         "Change name from \"Square\" to \"Circle\"",
         {},
         [](ModelFixture& f) { rename(f, childNamed(animations(f), "Square"), "Circle"); },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.clip->animation()->name(), "Square"); },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.clip->animation()->name(), "Circle"); },
         nullptr},
        {"shows: rename to a sibling's name",
         0,
         "Change name from \"Square\" to \"Other\"",
         {},
         [](ModelFixture& f) {
             // The command's text has the name that was asked for, "Other", while the item ends up
             // as "Other #1", because its sibling already has that name.
             rename(f, childNamed(animations(f), "Square"), "Other");
             EXPECT_EQ(f.demo.show.clip->animation()->name(), "Other #1");
         },
         nullptr,
         nullptr,
         [](ModelFixture& f) {
             // appendChild() goes past the stacks, so the sibling belongs to the starting state:
             // the stack still counts 0, and undo must leave the sibling in place.
             auto* other = new KX::Sequence;
             other->setName("Other");
             animations(f)->appendChild(other);
         }},
        {"shows: modify a clip by an edited copy",
         0,
         "Move clip",
         {},
         [](ModelFixture& f) {
             auto* copy = copyOf<KX::Clip>(f.demo.show.clip);
             copy->setStartTime(250000);
             // With true, the item in the tree is still unchanged and the copy carries the edit.
             // The start time is read through the old pointer straight afterwards, so the clip
             // stays the same object and only takes over the values: 0 becomes 250000, and undo
             // brings back 0.
             EXPECT_TRUE(f.model->modifyItem(f.demo.show.clip, copy, true, "Move clip"));
             EXPECT_EQ(f.demo.show.clip->startTime(), 250000);
         },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.clip->startTime(), 0); },
         nullptr,
         nullptr},
        {"shows: modify a clip changed in place",
         0,
         "Stretch clip",
         {},
         [](ModelFixture& f) {
             // With false the roles are swapped: the first argument is the earlier state and the
             // second the item already changed in the tree. The copy must be taken before
             // setEndTime(); taken later it would hold 1900000, and undo could not return to
             // 2000000.
             auto* before = copyOf<KX::Clip>(f.demo.show.clip);
             f.demo.show.clip->setEndTime(1900000);
             // Taken between the change in place and the push, since pushing a command runs its
             // redo() at once, and that must find nothing left to do.
             const std::string changed = treeBytes(*f.root());
             EXPECT_TRUE(f.model->modifyItem(before, f.demo.show.clip, false, "Stretch clip"));
             // Pushing it changes nothing more.
             EXPECT_EQ(treeBytes(*f.root()), changed);
         },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.clip->endTime(), 2000000); },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.clip->endTime(), 1900000); },
         nullptr},
        {"shows: a macro of modifications",
         0,
         "Move clips",
         {"Modify item", "Modify item"},
         [](ModelFixture& f) {
             // Items and copies are paired by their position in the two lists, so both must be in
             // the same order. Each pair becomes one "Modify item" step, and the given text names
             // the macro.
             auto* clip = copyOf<KX::Clip>(f.demo.show.clip);
             clip->setStartTime(100000);
             auto* pattern = copyOf<KX::PatternClip>(f.demo.show.pattern);
             pattern->setStartTime(2100000);
             EXPECT_TRUE(f.model->modifyItems("Move clips", {f.demo.show.clip, f.demo.show.pattern},
                                              {clip, pattern}, true));
         },
         nullptr,
         nullptr,
         nullptr},
        {"shows: remove three selected rows",
         0,
         removeSelectedText,
         {removeText, removeText, removeText},
         [](ModelFixture& f) {
             // The three are children of one parent, so each removal can shift the rows of the
             // others, and row numbers taken before the first removal may no longer fit. Each row
             // becomes its own step.
             KX::Show* show = f.demo.show.show;
             // The footage is what the act and a media clip play.
             removeSelection(f, 0,
                             {show->firstChildOfType(T::MediaFolder),
                              show->firstChildOfType(T::LightingSetup),
                              show->firstChildOfType(T::Projectors)});
         },
         [](ModelFixture& f) {
             // The media object is looked up again after undo, and the ASSERT keeps the comparison
             // from passing because both sides are null.
             ShowFileItem* footage =
                 f.demo.show.show->firstChildOfType(T::MediaFolder)->findChild("tone.wav");
             ASSERT_NE(footage, nullptr);
             EXPECT_EQ(f.demo.show.media->mediaObject(), footage);
         },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.media->mediaObject(), nullptr); },
         nullptr},

        // --- Live set ----------------------------------------------------------------------
        {"live set: insert a bus",
         1,
         "Add Bus",
         {},
         [](ModelFixture& f) {
             // The demo has a single bus, so row 1 is just past the end: the child count itself is
             // a valid place to insert.
             auto* bus = new KX::ProjectionBus;
             bus->setName("Left");
             EXPECT_TRUE(f.model->insertItem(liveBusses(f), 1, bus, "Add Bus"));
         },
         nullptr,
         nullptr,
         nullptr},
        {"live set: remove a bus",
         1,
         removeText,
         {},
         [](ModelFixture& f) { removeRow(f, childNamed(liveBusses(f), "Main")); },
         nullptr,
         nullptr,
         nullptr},
        {"live set: rename a bus",
         1,
         "Change name from \"Main\" to \"Centre\"",
         {},
         [](ModelFixture& f) { rename(f, childNamed(liveBusses(f), "Main"), "Centre"); },
         nullptr,
         nullptr,
         nullptr},
        {"live set: modify a bus",
         1,
         "Set Bus Value",
         {},
         [](ModelFixture& f) {
             auto* copy = copyOf<KX::ProjectionBus>(childNamed(liveBusses(f), "Main"));
             // The change is made on the copy only; the bus in the tree gets the value through the
             // command.
             copy->setBusValue(7);
             EXPECT_TRUE(f.model->modifyItem(childNamed(liveBusses(f), "Main"), copy, true, "Set Bus Value"));
         },
         nullptr,
         nullptr,
         nullptr},
        {"live set: remove two selected busses",
         1,
         removeSelectedText,
         {removeText, removeText},
         [](ModelFixture& f) {
             // Both items are taken before the first removal. Removing row 0 moves the other bus
             // up to row 0, and the empty folder afterwards shows that the second removal still
             // found it.
             removeSelection(f, 1, {liveBusses(f)->child(0), liveBusses(f)->child(1)});
             EXPECT_EQ(liveBusses(f)->childCount(), 0u);
         },
         nullptr,
         nullptr,
         [](ModelFixture& f) {
             // Adds a second bus as part of the starting state, so that there are two rows to
             // select.
             auto* bus = new KX::ProjectionBus;
             bus->setName("Right");
             liveBusses(f)->appendChild(bus);
         }},

        // --- Lighting ----------------------------------------------------------------------
        {"lighting: insert a fixture group",
         2,
         "Add Fixture Group",
         {},
         [](ModelFixture& f) {
             auto* group = new KX::Lighting::FixtureGroup;
             group->setName("Back");
             // The group refers to a fixture elsewhere in the tree. The membership has to survive
             // the copying, as the bytes after redo must equal those after the first run.
             group->addMember(f.demo.par2);
             EXPECT_TRUE(
                 f.model->insertItem(f.demo.lightingFolder(T::FixtureGroups), 0, group, "Add Fixture Group"));
         },
         nullptr,
         nullptr,
         nullptr},
        {"lighting: remove the cue list a clip of the shows plays",
         2,
         removeText,
         {},
         [](ModelFixture& f) { removeRow(f, f.demo.cueList); },
         [](ModelFixture& f) {
             // The clip lies in the shows and the removal is on the lighting stack, so the
             // reference crosses sections. The second check rules out that the two sides are equal
             // only because both are null.
             EXPECT_EQ(f.demo.show.cues->cueList(), f.demo.lightingFolder(T::CueLists)->findChild("Wash"));
             EXPECT_NE(f.demo.show.cues->cueList(), nullptr);
         },
         [](ModelFixture& f) { EXPECT_EQ(f.demo.show.cues->cueList(), nullptr); },
         nullptr},
        {"lighting: remove the fixtures folder a group and the patch refer into",
         2,
         removeText,
         {},
         [](ModelFixture& f) { removeRow(f, f.demo.lightingFolder(T::Fixtures)); },
         [](ModelFixture& f) {
             // Undo must bring both members back in their old order, with Par 1 first; the size is
             // asserted before the element is read. After redo the list is empty and does not keep
             // gaps for the missing fixtures.
             ShowFileItem* fixtures = f.demo.lightingFolder(T::Fixtures);
             ASSERT_EQ(f.demo.front->members().size(), 2u);
             EXPECT_EQ(f.demo.front->members()[0], fixtures->findChild("Par 1"));
         },
         [](ModelFixture& f) { EXPECT_TRUE(f.demo.front->members().empty()); },
         nullptr},
        {"lighting: rename a fixture",
         2,
         "Change name from \"Par 1\" to \"Spot 1\"",
         {},
         [](ModelFixture& f) { rename(f, f.demo.par1, "Spot 1"); },
         nullptr,
         nullptr,
         nullptr},
        {"lighting: modify a preset",
         2,
         "Edit Preset",
         {},
         [](ModelFixture& f) {
             auto* copy = copyOf<KX::Lighting::Preset>(f.demo.warm);
             copy->setFixtureValue("Par 2", "Dimmer", 1.0);
             EXPECT_TRUE(f.model->modifyItem(f.demo.warm, copy, true, "Edit Preset"));
         },
         nullptr,
         nullptr,
         nullptr},
        {"lighting: a macro of two presets",
         2,
         "Edit Presets",
         {"Modify item", "Modify item"},
         [](ModelFixture& f) {
             // A second preset that sits directly below the lighting section, apart from the warm
             // one. The cast also gives null when there is no such child, so one check covers both
             // cases.
             auto* persistent =
                 dynamic_cast<KX::Lighting::Preset*>(f.demo.lighting()->firstChildOfType(T::Preset));
             ASSERT_NE(persistent, nullptr);
             // One copy changes the value of a fixture and the other that of a group, so undoing
             // the macro has to take back both kinds.
             auto* a = copyOf<KX::Lighting::Preset>(f.demo.warm);
             a->setFixtureValue("Par 1", "Dimmer", 0.25);
             auto* b = copyOf<KX::Lighting::Preset>(persistent);
             b->setGroupValue("Front", "Dimmer", 0.75);
             EXPECT_TRUE(f.model->modifyItems("Edit Presets", {f.demo.warm, persistent}, {a, b}, true));
         },
         nullptr,
         nullptr,
         nullptr},

        // --- Projectors --------------------------------------------------------------------
        {"projectors: insert a universe",
         3,
         "Add Universe",
         {},
         [](ModelFixture& f) {
             auto* universe = new KX::UniverseInfo;
             universe->setName("Universe 1");
             // Row -1 means at the end, so the new universe must be the last child.
             EXPECT_TRUE(f.model->insertItem(f.demo.projectors(), -1, universe, "Add Universe"));
             EXPECT_EQ(f.demo.projectors()->child(f.demo.projectors()->childCount() - 1)->name(),
                       "Universe 1");
         },
         nullptr,
         nullptr,
         nullptr},
        {"projectors: remove a projector",
         3,
         removeText,
         {},
         [](ModelFixture& f) { removeRow(f, projector1(f)); },
         nullptr,
         nullptr,
         nullptr},
        {"projectors: rename a projector",
         3,
         "Change name from \"Projector 1\" to \"Left\"",
         {},
         [](ModelFixture& f) { rename(f, projector1(f), "Left"); },
         nullptr,
         nullptr,
         nullptr},
        {"projectors: modify a preview",
         3,
         "Move Preview",
         {},
         [](ModelFixture& f) {
             ShowFileItem* preview = projector1(f)->firstChildOfType(T::PreviewProjectors)->child(0);
             auto* copy = copyOf<KX::PreviewProjector>(preview);
             // Written straight into a field of the copy, with no setter in between; the preview
             // in the tree is reached only through modifyItem().
             copy->position.x = 2.5;
             EXPECT_TRUE(f.model->modifyItem(preview, copy, true, "Move Preview"));
         },
         nullptr,
         nullptr,
         nullptr},
        {"projectors: a macro of a projector and its preview",
         3,
         "Edit Projector",
         {"Modify item", "Modify item"},
         [](ModelFixture& f) {
             // The preview lies inside the projector, so both steps work on one subtree.
             // QUndoCommand undoes its children in reverse order, the preview first and then the
             // projector around it.
             ShowFileItem* projector = projector1(f);
             ShowFileItem* preview = projector->firstChildOfType(T::PreviewProjectors)->child(0);
             ShowFileItem* projectorCopy = projector->clone();
             projectorCopy->setName("Renamed");
             auto* previewCopy = copyOf<KX::PreviewProjector>(preview);
             previewCopy->intensity = 0.5;
             EXPECT_TRUE(f.model->modifyItems("Edit Projector", {projector, preview},
                                              {projectorCopy, previewCopy}, true));
         },
         nullptr,
         nullptr,
         nullptr},
    };
}

// Collects over all edits. A set, so that a warning repeated by many edits is printed and judged
// once.
std::set<QString>& testerWarnings()
{
    static std::set<QString> seen;
    return seen;
}

} // namespace

TEST(UndoEdits, EveryEditUndoesAndRedoesToTheSameBytes)
{
    for (const Edit& edit : edits()) {
        SCOPED_TRACE(edit.name);
        ModelFixture f;
        // Runs before the tester is attached and before the first bytes are taken, so the
        // preparation is neither watched nor counted as part of the edit.
        if (edit.prepare)
            edit.prepare(f);
        f.attachTester();
        // Drops the messages gathered up to here, including those from attaching the tester, so
        // that the later call gets only what the edit caused.
        TesterMessages::take();
        QSignalSpy undone(f.model.get(), &ShowFileModel::undoExecuted);
        QUndoStack* stack = f.model->undoStack(edit.stack);
        const std::string before = treeBytes(*f.root());
        // Every check below compares bytes, so an unchanged tree must give the same bytes twice.
        ASSERT_EQ(treeBytes(*f.root()), before) << "the bytes of a tree are not repeatable";

        edit.run(f);
        // The edit belongs to one stack alone, even when it clears references held in another
        // section; the other three must stay empty.
        for (int i = 0; i < ShowFileModel::StackCount; ++i)
            EXPECT_EQ(f.model->undoStack(i)->count(), i == edit.stack ? 1 : 0) << "stack " << i;
        ASSERT_EQ(stack->count(), 1);
        EXPECT_EQ(stack->text(0), edit.text);
        const QUndoCommand* command = stack->command(0);
        // A macro has one child per step and a single command has none, which fits the empty list.
        // The ASSERT keeps the loop from reading past the expected texts.
        ASSERT_EQ(command->childCount(), edit.steps.size());
        for (int i = 0; i < command->childCount(); ++i)
            EXPECT_EQ(command->child(i)->text(), edit.steps[i]);
        // Pushing runs redo() for the first time but must not emit the signal; only later undos
        // and redos do.
        EXPECT_EQ(undone.count(), 0);
        EXPECT_TRUE(f.model->isModified(edit.stack));
        const std::string after = treeBytes(*f.root());
        // An edit that changes nothing would pass all the undo checks, so the values in the table
        // must differ from those of the demo.
        EXPECT_NE(after, before);

        stack->undo();
        // The signal comes once per command: 1 for a single edit, 3 for the removal of three
        // selected rows.
        EXPECT_EQ(undone.count(), edit.steps.isEmpty() ? 1 : edit.steps.size());
        EXPECT_EQ(treeBytes(*f.root()), before);
        EXPECT_FALSE(f.model->isModified(edit.stack));
        if (edit.afterUndo)
            edit.afterUndo(f);

        stack->redo();
        // Redo emits the signal as well, so the count doubles: 2 for a single command, 6 for a
        // macro of three steps.
        EXPECT_EQ(undone.count(), edit.steps.isEmpty() ? 2 : 2 * edit.steps.size());
        EXPECT_EQ(treeBytes(*f.root()), after);
        EXPECT_TRUE(f.model->isModified(edit.stack));
        if (edit.afterRedo)
            edit.afterRedo(f);

        // Once more, on the commands' copies of copies.
        stack->undo();
        EXPECT_EQ(treeBytes(*f.root()), before);
        stack->redo();
        EXPECT_EQ(treeBytes(*f.root()), after);

        for (const QString& warning : TesterMessages::take())
            testerWarnings().insert(warning);
    }
    // The tester's complaints come from the model's own choices, each checked on its own in
    // showfilemodel_guitest: nothing hangs below the invalid index although the root's children
    // are counted there; the invalid index has the root's flags; an unnamed item shows its row,
    // so the rows after a removal or insertion show new texts.
    const QStringList known = {"model->index(0, 0).isValid()",
                               "topIndex.isValid()",
                               "secondLevelIndex.isValid()",
                               "a.isValid()",
                               "flags == Qt::ItemIsDropEnabled || flags == 0",
                               "QVariant(QString,#"};
    // Runs after the last edit. A warning passes when it contains one of the known fragments, so
    // the text around a fragment may vary, while a new kind of complaint fails the test.
    for (const QString& warning : testerWarnings()) {
        std::cout << "model tester: " << warning.simplified().toStdString() << "\n";
        bool explained = false;
        for (const QString& k : known)
            explained = explained || warning.contains(k);
        EXPECT_TRUE(explained) << warning.toStdString();
    }
}

TEST(UndoEdits, RefusedEditsPushNothingAndLeakNothing)
{
    ModelFixture f;
    // The root has no stack: neither a section nor a new child of it can be edited.
    EXPECT_FALSE(f.model->insertItem(f.root(), 0, new KX::Sequence, "Insert"));
    // Neither the invalid index nor the root's own index may serve as the parent of a removal, so
    // the sections stay.
    EXPECT_FALSE(f.model->removeRows(0, 1, QModelIndex()));
    EXPECT_FALSE(f.model->removeRows(0, 1, f.indexOf(f.root())));
    // Rows outside the parent's children.
    EXPECT_FALSE(f.model->removeRows(0, 2, f.indexOf(f.demo.shows())));
    // The shows folder has one child, so the two rows asked for above run past its end. A negative
    // row is refused, and so is a count of 0, which is not taken as a removal that succeeds with
    // nothing to do.
    EXPECT_FALSE(f.model->removeRows(-1, 1, f.indexOf(f.demo.shows())));
    EXPECT_FALSE(f.model->removeRows(0, 0, f.indexOf(f.demo.shows())));
    // An edited copy of another type.
    EXPECT_FALSE(f.model->modifyItem(f.demo.show.clip, new KX::Sequence, true, "Modify"));
    // The same mismatch with the roles swapped: here the first argument is the foreign earlier
    // state and the clip is the item in the tree.
    EXPECT_FALSE(f.model->modifyItem(new KX::Sequence, f.demo.show.clip, false, "Modify"));
    // An item that belongs to a tree is not a template.
    EXPECT_FALSE(f.model->insertItem(animations(f), 0, f.demo.show.clip->animation(), "Insert"));
    // A refusal must come before anything is pushed, so after all these calls no stack has an
    // entry.
    for (int i = 0; i < ShowFileModel::StackCount; ++i)
        EXPECT_EQ(f.model->undoStack(i)->count(), 0);
    // Numbers outside 0 to 3 give a null stack and count as not modified. The -1 that
    // undoStackIndexFor() answers for an item without a stack therefore leads to null here.
    EXPECT_EQ(f.model->undoStack(-1), nullptr);
    EXPECT_EQ(f.model->undoStack(4), nullptr);
    EXPECT_FALSE(f.model->isModified(7));
}

TEST(UndoEdits, AnEmptyListOfModificationsPushesNothing)
{
    ModelFixture f;
    // Nothing to modify counts as success, but no empty macro is pushed, which would be an undo
    // step without effect.
    EXPECT_TRUE(f.model->modifyItems("Nothing", {}, {}, true));
    EXPECT_EQ(f.model->undoStack(0)->count(), 0);
}

TEST(UndoEdits, UnpairedCopiesAreDropped)
{
    ModelFixture f;
    auto* copy = copyOf<KX::Clip>(f.demo.show.clip);
    auto* spare = copyOf<KX::Clip>(f.demo.show.clip);
    // One item and two copies: the first copy is paired with the clip, and the second has no
    // partner and makes no step. The call still succeeds.
    EXPECT_TRUE(f.model->modifyItems("Edit", {f.demo.show.clip}, {copy, spare}, true));
    ASSERT_EQ(f.model->undoStack(0)->count(), 1);
    EXPECT_EQ(f.model->undoStack(0)->command(0)->childCount(), 1);
}

TEST(UndoEdits, SelectedRowsOfOtherStacksStayUntouched)
{
    ModelFixture f;
    QItemSelectionModel selection(f.model.get());
    // The show belongs to stack 0 and the fixture to stack 2, so the removal below finds rows of
    // both in one selection.
    selection.select(f.indexOf(f.demo.show.show), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.select(f.indexOf(f.demo.par1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // A section cannot be selected at all: its parent is the invalid index.
    selection.select(f.indexOf(f.demo.shows()), QItemSelectionModel::Select);
    // Two indexes for two selected rows: the attempt on the section added none.
    ASSERT_EQ(selection.selectedIndexes().size(), 2);
    f.model->removeSelected(2, &selection);
    // The whole selection is cleared, including the show, which was not removed and is still in
    // its folder.
    EXPECT_TRUE(selection.selectedIndexes().isEmpty());
    EXPECT_EQ(f.demo.shows()->childCount(), 1u);
    EXPECT_EQ(f.demo.lightingFolder(T::Fixtures)->findChild("Par 1"), nullptr);
    EXPECT_EQ(f.model->undoStack(0)->count(), 0);
    ASSERT_EQ(f.model->undoStack(2)->count(), 1);
    EXPECT_EQ(f.model->undoStack(2)->text(0), "Remove selected items");
    EXPECT_EQ(f.model->undoStack(2)->command(0)->childCount(), 1);
}

TEST(UndoEdits, OnlyRowsOfOtherStacksSelectedOpensNoMacro)
{
    ModelFixture f;
    QItemSelectionModel selection(f.model.get());
    // The only selected row belongs to stack 2, while the removal is asked for stack 0. Without a
    // matching row the tree stays as it is and no stack gets an entry.
    selection.select(f.indexOf(f.demo.par1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::string before = treeBytes(*f.root());
    f.model->removeSelected(0, &selection);
    EXPECT_EQ(treeBytes(*f.root()), before);
    for (int i = 0; i < ShowFileModel::StackCount; ++i)
        EXPECT_EQ(f.model->undoStack(i)->count(), 0);
}

TEST(UndoEdits, NothingSelectedOpensNoMacro)
{
    ModelFixture f;
    QItemSelectionModel selection(f.model.get());
    // An empty selection is accepted and, like one without matching rows, leaves no empty macro
    // behind.
    f.model->removeSelected(0, &selection);
    EXPECT_EQ(f.model->undoStack(0)->count(), 0);
}

struct StackCase
{
    const char* name;
    // A function and not a pointer, because the table is built before the fixture exists. Its
    // result type is fixed here, so the lambdas may return different item types or nullptr.
    std::function<const ShowFileItem*(const Demo&)> item;
    // The expected index, or -1 for an item that belongs to no stack.
    int stack;
};

TEST(UndoStacks, EachSectionHasItsStack)
{
    const StackCase cases[] = {
        {"a frame deep in an animation of a composition",
         [](const Demo& d) { return d.show.clip->animation()->frames()->child(1); }, 0},
        {"the shows folder", [](const Demo& d) { return d.shows(); }, 0},
        {"a projector", [](const Demo& d) { return d.projectors()->child(0); }, 3},
        {"a fixture", [](const Demo& d) { return d.par1; }, 2},
        {"the busses of the live set",
         [](const Demo& d) { return d.liveSet()->firstChildOfType(T::ProjectionBusses); }, 1},
        {"the live set", [](const Demo& d) { return d.liveSet(); }, 1},
        {"the root", [](const Demo& d) { return d.root.get(); }, -1},
        {"nothing", [](const Demo&) { return nullptr; }, -1},
    };
    ModelFixture f;
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The section above the item decides, however deep the item lies: the frame within an
        // animation belongs to stack 0 like the shows folder itself. A null item is accepted and
        // gives -1.
        EXPECT_EQ(f.model->undoStackIndexFor(c.item(f.demo)), c.stack);
    }
    // The frames of an animation outside the tree have a parent but no section above them, so the
    // search upwards ends without a stack.
    KX::Sequence loose;
    EXPECT_EQ(f.model->undoStackIndexFor(loose.frames()), -1);
}

TEST(UndoStacks, ThePathLeadsBackToTheItem)
{
    ModelFixture f;
    const ShowFileItem* frame = f.demo.show.clip->animation()->frames()->child(1);
    // The numbers run from the top of the tree down to the item, so the last is the frame's own
    // place, 1. The ASSERT on the size comes before front() and back(), which need a vector that
    // is not empty.
    const std::vector<uint32_t> path = f.model->itemIndexPath(frame);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), 0u);
    EXPECT_EQ(path.back(), 1u);
    EXPECT_EQ(f.root()->itemAtPath(std::vector<unsigned>(path.begin(), path.end())), frame);
    // The root's path is a single 0, not an empty list.
    EXPECT_EQ(f.model->itemIndexPath(f.root()), std::vector<uint32_t>{0});
}

// The lighting stack's undo of a cue list's removal restores the clip that played it, whatever
// the shows stack did to the track meanwhile, and never the item that now sits at its old place.
struct CrossSectionCase
{
    const char* name;
    // Runs on the shows stack after the cue list went; answers the item now at the clip's place.
    std::function<ShowFileItem*(ModelFixture&)> meanwhile;
    // False when meanwhile removes the clip. The test then no longer reads through its pointer and
    // checks only the item at the old place.
    bool clipStays;
};

TEST(UndoStacks, UndoAcrossSectionsRestoresOnlyTheRecordedItem)
{
    const CrossSectionCase cases[] = {
        {"a cue-list clip inserted before the one that played it",
         [](ModelFixture& f) {
             ShowFileItem* track = f.demo.show.cues->parent();
             // The place is read before the insertion, which moves the playing clip one row down:
             // from at to at + 1.
             const unsigned at = f.demo.show.cues->index();
             auto* clip = new KX::CueListClip;
             clip->setName("Inserted");
             EXPECT_TRUE(f.model->insertItem(track, static_cast<int>(at), clip, "Insert Clip"));
             // Returns the item found in the tree, since the tree gets a copy of the inserted clip
             // and not the template.
             return track->child(at);
         },
         true},
        {"the clip that played it removed, its place taken by the next",
         [](ModelFixture& f) {
             // Track and place are taken first, because they cannot be asked of the clip once it
             // has been removed.
             ShowFileItem* track = f.demo.show.cues->parent();
             const unsigned at = f.demo.show.cues->index();
             auto* clip = new KX::CueListClip;
             clip->setName("Behind");
             // The new clip goes directly behind the old one, so removing the old one moves it up:
             // with the old clip at row 0, the new one goes from row 1 to row 0.
             EXPECT_TRUE(f.model->insertItem(track, static_cast<int>(at) + 1, clip, "Insert Clip"));
             removeRow(f, f.demo.show.cues);
             return track->child(at);
         },
         false},
    };
    for (const CrossSectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f;
        KX::CueListClip* original = f.demo.show.cues;
        // Recorded on the lighting stack together with the reference it clears; everything the
        // case does afterwards goes to the shows stack.
        removeRow(f, f.demo.cueList);
        ASSERT_EQ(original->cueList(), nullptr);
        ShowFileItem* atPlace = c.meanwhile(f);
        ASSERT_NE(atPlace, nullptr);
        // Makes sure that the old place now holds another item; otherwise the comparison of bytes
        // below would test nothing.
        ASSERT_NE(atPlace, original);
        // Taken before the undo, to show that the undo leaves the item at the old place untouched.
        const std::string placeBefore = treeBytes(*atPlace);

        // Only the lighting stack goes back. The entries of the shows stack stay in force, so the
        // undo meets a track that differs from the one its command recorded.
        f.model->undoStack(ShowFileModel::LightingStack)->undo();

        // Looked up by name, because the cue list put back need not be the object that was
        // removed.
        ShowFileItem* wash = f.demo.lightingFolder(T::CueLists)->findChild("Wash");
        ASSERT_NE(wash, nullptr);
        EXPECT_EQ(treeBytes(*atPlace), placeBefore);
        auto* placed = dynamic_cast<KX::CueListClip*>(atPlace);
        // Both cases put a cue-list clip at the old place. It could take the reference, so it must
        // be shown to play nothing.
        if (placed)
            EXPECT_EQ(placed->cueList(), nullptr);
        // A clip that is still in the tree gets its cue list back, although in the first case it
        // now sits one row further down.
        if (c.clipStays)
            EXPECT_EQ(original->cueList(), wash);
    }
}
