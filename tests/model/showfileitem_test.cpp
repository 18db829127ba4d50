/*
 * Exercises the item tree behind ShowFileItem: structural edits, naming, lookup, links and
 * copying. Small helpers build trees of Variable and PaletteColor items and turn a parent's
 * children into one comma-separated string, so a whole outcome is compared as text. For
 * notifications the tests attach a RecordingObserver once the tree is built, run an edit and
 * compare the recorded calls with an exact log. Tests that need names or duplicates which setName
 * would alter write them into a BlockFile buffer and read that back. Most groups are driven by
 * tables, so a new situation is usually a new row, not a new test.
 */
#include "engine/model/container/blockfile.h"
#include "engine/model/cuelistreference.h"
#include "engine/model/palettecolor.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"
#include "engine/model/variable.h"
#include "engine/model/variables.h"

#include "tests/support/recordingobserver.h"
#include "tests/support/showfiletestutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

using KX::ShowFileItem;
using KXTest::RecordingObserver;

namespace {

// Hands back the pointer it was given, so that creating, naming and appending fit into one
// expression. The item has no parent yet when it is named here, so no sibling can make the name
// count up.
ShowFileItem* named(ShowFileItem* item, const std::string& name)
{
    item->setName(name);
    return item;
}

// Each call allocates a new item without a parent. It belongs to the caller until some parent
// takes it.
ShowFileItem* variable(const std::string& name)
{
    return named(new KX::Variable, name);
}

// Root "Root" (does not propagate) with the propagating children A and B and the
// non-propagating colour C.
std::unique_ptr<ShowFileItem> makeTree()
{
    // The tree is built without an observer, so a test that attaches one afterwards gets a log
    // that begins with its own edit.
    auto root = std::make_unique<KX::Variables>();
    root->setName("Root");
    root->appendChild(variable("A"));
    root->appendChild(variable("B"));
    root->appendChild(named(new KX::PaletteColor, "C"));
    return root;
}

// Uses pathName, so an unnamed child shows up as '#' and its index: children A, unnamed, C give
// "A,#1,C". Tests that must tell an unnamed item apart from its index compare name() instead.
std::string childNames(const ShowFileItem& item)
{
    std::string out;
    for (const ShowFileItem* c : item.children())
        out += (out.empty() ? "" : ",") + c->pathName();
    return out;
}

// Walks the whole subtree and checks the links each child holds to its surroundings. Any edit that
// shifts, inserts or detaches children has to leave these right at every level, not just for the
// children it touched.
void expectIndexesAndParents(const ShowFileItem& item)
{
    for (unsigned i = 0; i < item.childCount(); ++i) {
        EXPECT_EQ(item.child(i)->index(), i);
        EXPECT_EQ(item.child(i)->parent(), &item);
        // The observer has to be the same from the parent down, so an item inserted into an
        // observed tree must take over its model, and one in an unobserved tree must have none.
        EXPECT_EQ(item.child(i)->itemModel(), item.itemModel());
        expectIndexesAndParents(*item.child(i));
    }
}

// A minimal block of an item: header, name, no record, no data.
void beginItem(KX::BlockFile& f, uint32_t id, int version, const std::string& name)
{
    // The block is left open on purpose: child blocks are written next, and the caller then closes
    // it with endBlock. Each call therefore needs one matching endBlock.
    f.beginBlock(static_cast<int>(id), version);
    f.writeString(name);
    f.writeBool(false);
}

}  // namespace

// --- Notifications of structural edits ---------------------------------------------------------

struct EditCase
{
    // Names the case in the message of a failed lock check.
    const char* what;
    // Receives the tree of makeTree, so A, B and C are at indices 0, 1 and 2 when the edit starts.
    std::function<void(ShowFileItem& root)> edit;
    const char* log;       // expected observer calls, locks left out
    const char* children;  // root's children afterwards
};

// Holds no state of its own; each parameter gets a new observer and a new tree inside the test
// body, so cases cannot influence one another.
class ObserverEdits : public ::testing::TestWithParam<EditCase>
{
};

TEST_P(ObserverEdits, AnnouncesExactRangesAndChanges)
{
    const EditCase& c = GetParam();
    RecordingObserver observer;  // outlives the tree it observes
    auto root = makeTree();
    // Attached after building, so the appends that made the tree are not in the log.
    observer.attach(root.get());
    c.edit(*root);
    // The whole log is compared as one string, so a missing, additional or reordered call fails
    // just as a wrong range does.
    EXPECT_EQ(observer.text(), c.log);
    EXPECT_EQ(childNames(*root), c.children);
    expectIndexesAndParents(*root);

    // Every structural announcement happens under the write lock, and the lock is released.
    for (const RecordingObserver::Event& e : observer.events()) {
        // Picks out the four structural kinds. Renames and changes are in the same event list but
        // carry no lock requirement in this check.
        if (e.kind == RecordingObserver::Kind::BeginInsert || e.kind == RecordingObserver::Kind::EndInsert ||
            e.kind == RecordingObserver::Kind::BeginRemove || e.kind == RecordingObserver::Kind::EndRemove) {
            EXPECT_GE(e.lockDepth, 1) << c.what;
        }
    }
    // The depth must be back to 0 and the calls paired, and no item may still be flagged as
    // locked, neither the root nor a child that is left.
    EXPECT_EQ(observer.lockDepth(), 0);
    EXPECT_FALSE(observer.unbalanced());
    EXPECT_FALSE(root->writeLocked());
    for (const ShowFileItem* child : root->children())
        EXPECT_FALSE(child->writeLocked());
}

// Ranges in the logs are first and last index, both included: one item appended to three gives
// (3,3), a list of three gives (3,5). A removal is followed by changed(Root) when a removed child
// propagates, so taking A or B reports a change while taking C alone does not. An edit that does
// nothing expects an empty log.
const EditCase editCases[] = {
    {"append", [](ShowFileItem& r) { r.appendChild(variable("D")); },
     "beginInsert(Root,3,3) endInsert(Root) changed(Root)", "A,B,C,D"},
    {"append with a taken name", [](ShowFileItem& r) { r.appendChild(variable("A")); },
     "beginInsert(Root,3,3) endInsert(Root) changed(Root)", "A,B,C,A #1"},
    {"insert in front", [](ShowFileItem& r) { r.insertChild(0, variable("Z")); },
     "beginInsert(Root,0,0) endInsert(Root) changed(Root)", "Z,A,B,C"},
    {"insert past the end appends", [](ShowFileItem& r) { r.insertChild(99, variable("Z")); },
     "beginInsert(Root,3,3) endInsert(Root) changed(Root)", "A,B,C,Z"},
    {"append a list", [](ShowFileItem& r) { r.appendChildren({variable("X"), variable("A"), variable("A")}); },
     "beginInsert(Root,3,5) endInsert(Root) changed(Root)", "A,B,C,X,A #1,A #2"},
    {"a list's own duplicates stay", [](ShowFileItem& r) { r.appendChildren({variable("P"), variable("P")}); },
     // Only names the parent already has are counted up: the reader relies on it.
     "beginInsert(Root,3,4) endInsert(Root) changed(Root)", "A,B,C,P,P"},
    {"append an empty list", [](ShowFileItem& r) { r.appendChildren({}); }, "", "A,B,C"},
    {"move the children of an item nobody observes here",
     [](ShowFileItem& r) {
         // The source has no observer, so its loss of children is not logged. A is taken in the
         // root and becomes "A #1", while X is free and keeps its name.
         KX::Variables source;
         source.appendChildren({variable("A"), variable("X")});
         r.appendChildrenOf(source);
     },
     "beginInsert(Root,3,4) endInsert(Root) changed(Root)", "A,B,C,A #1,X"},
    {"move every child to an item nobody observes",
     [](ShowFileItem& r) {
         KX::Variables target;
         r.appendChildrenOf(target);
         // The root is empty by now, so moving its children adds nothing to the log. The three
         // items stay with target and go away with it.
         target.appendChildrenOf(r);
     },
     "beginRemove(Root,0,2) endRemove(Root) changed(Root)", ""},
    {"take a propagating child",
     [](ShowFileItem& r) { delete r.takeChild(r.child(1)); },
     "beginRemove(Root,1,1) endRemove(Root) changed(Root)", "A,C"},
    {"take a child that does not propagate",
     [](ShowFileItem& r) { delete r.takeChildAt(2); },
     "beginRemove(Root,2,2) endRemove(Root)", "A,B"},
    {"take every child at once: in order, detached, one removal",
     [](ShowFileItem& r) {
         // The caller owns the returned items from here on, which is why the loop deletes each one
         // after checking it.
         std::vector<ShowFileItem*> taken = r.takeChildren();
         ASSERT_EQ(taken.size(), 3u);
         std::string names;
         for (ShowFileItem* c : taken) {
             names += c->pathName();
             EXPECT_EQ(c->parent(), nullptr);
             EXPECT_EQ(c->itemModel(), nullptr);
             // A detached item has index 0 whatever place it had before; C was at 2.
             EXPECT_EQ(c->index(), 0u);
             delete c;
         }
         EXPECT_EQ(names, "ABC");
     },
     "beginRemove(Root,0,2) endRemove(Root) changed(Root)", ""},
    {"take every child when none propagates",
     [](ShowFileItem& r) {
         // The second argument is a count, so this removes A and B and leaves C, which does not
         // propagate. Taking C afterwards is then announced as (0,0) without a change of the root.
         r.deleteChildren(0, 2);
         for (ShowFileItem* c : r.takeChildren())
             delete c;
     },
     "beginRemove(Root,0,1) endRemove(Root) changed(Root) beginRemove(Root,0,0) endRemove(Root)", ""},
    {"take every child of an item without any",
     [](ShowFileItem& r) { EXPECT_TRUE(r.child(0)->takeChildren().empty()); }, "", "A,B,C"},
    {"take an item that is no child", [](ShowFileItem& r) { EXPECT_EQ(r.takeChild(&r), nullptr); }, "", "A,B,C"},
    {"delete a run", [](ShowFileItem& r) { r.deleteChildren(0, 2); },
     "beginRemove(Root,0,1) endRemove(Root) changed(Root)", "C"},
    {"delete a run past the end is cut", [](ShowFileItem& r) { r.deleteChildren(2, 9); },
     "beginRemove(Root,2,2) endRemove(Root)", "A,B"},
    {"delete at an index out of range", [](ShowFileItem& r) { r.deleteChildAt(3); }, "", "A,B,C"},
    {"clear", [](ShowFileItem& r) { r.clearChildren(); },
     "beginRemove(Root,0,2) endRemove(Root) changed(Root)", ""},
    {"clear twice announces once",
     [](ShowFileItem& r) {
         // The first call removes all three children, the second finds none and must stay silent.
         r.clearChildren();
         r.clearChildren();
     },
     "beginRemove(Root,0,2) endRemove(Root) changed(Root)", ""},
    {"move to the end",
     [](ShowFileItem& r) { r.appendChild(r.child(0)); },
     "beginRemove(Root,0,0) endRemove(Root) changed(Root) beginInsert(Root,2,2) endInsert(Root) changed(Root)",
     "B,C,A"},
    {"deleting a child directly detaches it from its parent",
     [](ShowFileItem& r) { delete r.child(0); },
     "beginRemove(Root,0,0) endRemove(Root) changed(Root)", "B,C"},
    {"an item cannot hold its own ancestor",
     [](ShowFileItem& r) { r.child(0)->appendChild(&r); }, "", "A,B,C"},
    {"rename", [](ShowFileItem& r) { r.child(0)->setName("Q"); }, "renamed(Q) changed(Root)", "Q,B,C"},
    {"rename to a sibling's name", [](ShowFileItem& r) { r.child(0)->setName("B"); },
     "renamed(B #1) changed(Root)", "B #1,B,C"},
    {"rename to the own name", [](ShowFileItem& r) { r.child(0)->setName(" A "); }, "", "A,B,C"},
    {"rename to a sibling's name again: the same unique name, notified again",
     [](ShowFileItem& r) {
         // B is taken by the sibling, so A becomes "B #1". Asking for "B" again ends at "B #1" and
         // not "B #2", since the item's own name does not count as taken.
         r.child(0)->setName("B");
         r.child(0)->setName("B");
     },
     "renamed(B #1) changed(Root) renamed(B #1) changed(Root)", "B #1,B,C"},
    {"rename a child that does not propagate", [](ShowFileItem& r) { r.child(2)->setName("D"); }, "renamed(D)",
     "A,B,D"},
    {"clear a name", [](ShowFileItem& r) { r.child(1)->setName(" \t"); }, "renamed(#1) changed(Root)", "A,#1,C"},
    {"a '#' name is dropped silently", [](ShowFileItem& r) { r.child(1)->setName("#3"); }, "", "A,#1,C"},
    {"change of a propagating child", [](ShowFileItem& r) { r.child(0)->changed(); },
     "changed(A) changed(Root)", "A,B,C"},
    {"change of a child that does not propagate", [](ShowFileItem& r) { r.child(2)->changed(); }, "changed(C)",
     "A,B,C"},
    {"a batch reports one change",
     [](ShowFileItem& r) {
         // Batches nest. Three changes are noted over two levels, the inner endBatch leaves them
         // pending, and the outer one reports them as a single change, which then propagates to
         // the root as usual.
         ShowFileItem* a = r.child(0);
         a->beginBatch();
         a->changed();
         a->changed();
         a->beginBatch();
         a->changed();
         a->endBatch();
         EXPECT_TRUE(a->changePending());
         a->endBatch();
         EXPECT_FALSE(a->changePending());
     },
     "changed(A) changed(Root)", "A,B,C"},
    {"a batch without change reports nothing",
     [](ShowFileItem& r) {
         r.child(0)->beginBatch();
         r.child(0)->endBatch();
     },
     "", "A,B,C"},
    {"copying children announces one range",
     [](ShowFileItem& r) {
         // The other tree is destroyed when the edit returns, so what the root keeps must be
         // copies. All three names are taken there, hence "A #1", "B #1" and "C #1".
         auto other = makeTree();
         r.copyChildrenFrom(*other);
     },
     "beginInsert(Root,3,5) endInsert(Root) changed(Root)", "A,B,C,A #1,B #1,C #1"},
    {"reading a block: one removal, one insertion, one change at the end",
     [](ShowFileItem& r) {
         // Writes a Variables block holding two Variable blocks, both named P, and reads it into
         // the existing root. The old children go in one removal and the new ones arrive in one
         // insertion, with the change held back until both are done.
         KXTest::TestKeyProvider provider;
         KX::BlockFile w;
         w.createBuffer("", &provider);
         beginItem(w, KX::TypeId::Variables, 1, "Root");
         for (int i = 0; i < 2; ++i) {
             beginItem(w, KX::TypeId::Variable, 1, "P");
             w.endBlock();
         }
         // Closes the outer block, which was kept open so that the two children lie inside it.
         w.endBlock();
         std::string bytes;
         w.closeBuffer(bytes);
         KX::BlockFile f;
         ASSERT_EQ(f.openBuffer(bytes, "", &provider), 0);
         // The reader has to be moved onto the block before read is called on the item, and the
         // type is checked here so that the content fits the item that reads it.
         ASSERT_EQ(f.nextBlock(), static_cast<int>(KX::TypeId::Variables));
         EXPECT_TRUE(r.read(f));
     },
     // Names from the file stay as they are, duplicates included.
     "beginRemove(Root,0,2) endRemove(Root) beginInsert(Root,0,1) endInsert(Root) changed(Root)", "P,P"},
};

// Turns each row of the table into a test of its own, so one failing edit does not hide the
// others.
INSTANTIATE_TEST_SUITE_P(Edits, ObserverEdits, ::testing::ValuesIn(editCases));

TEST(ShowFileItemObserver, PropagationStopsAtTheFirstItemThatDoesNotPropagate)
{
    RecordingObserver observer;
    auto root = makeTree();
    // Sits between Leaf and the root to give the change a path of two steps upwards. The observer
    // is attached after the whole path is in place.
    auto* mid = new KX::CueListReference;  // propagates
    mid->setName("Mid");
    root->appendChild(mid);
    mid->appendChild(variable("Leaf"));
    observer.attach(root.get());
    mid->child(0)->changed();
    // The changed item reports first, then each ancestor from the nearest up to the root.
    EXPECT_EQ(observer.text(), "changed(Leaf) changed(Mid) changed(Root)");

    // The same change in a tree without observer tells nobody.
    root->setItemModel(nullptr);
    // Drops the three calls recorded above, so the empty log below speaks for the second change
    // alone.
    observer.clear();
    mid->child(0)->changed();
    EXPECT_TRUE(observer.log().empty());
}

TEST(ShowFileItemObserver, DestroyingAnObservedRootSaysNothingAboutTheRootItself)
{
    // The observer asks a changed item for its type; a root being destroyed is already of the
    // abstract base, so its children's removal must not report a change of it.
    for (bool withGrandChild : {false, true}) {
        // Created anew in each round, before the tree, so it starts with an empty log and is still
        // there when the root goes.
        RecordingObserver observer;
        auto root = makeTree();
        if (withGrandChild)
            root->child(0)->appendChild(variable("Leaf"));
        observer.attach(root.get());
        root.reset();
        // The text is the same with and without the grandchild: the children go as one range, and
        // the removal of Leaf below A is not announced separately. A and B propagate, yet no
        // changed(Root) follows, unlike when the children of a living root are cleared.
        EXPECT_EQ(observer.text(), "beginRemove(Root,0,2) endRemove(Root)");
        EXPECT_EQ(observer.lockDepth(), 0);
        EXPECT_FALSE(observer.unbalanced());
    }
}

TEST(ShowFileItemObserver, LockNestingCountsAndFlagsTheOutermostItem)
{
    RecordingObserver observer;
    auto root = makeTree();
    // Locks are left out of the log unless this is set, and it has to be set before the rename for
    // its locks to be recorded.
    observer.recordLocks = true;
    observer.attach(root.get());
    root->child(2)->setName("D");  // a colour: no propagation
    // setName locks the item, findSibling locks it again and the parent; all released.
    EXPECT_EQ(observer.text(), "lock(C) lock(C) lock(Root) unlock(Root) unlock(C) renamed(D) unlock(D)");
    // Counting along the log gives depths 1, 2, 3, 2, 1 and 0. The peak is 3, and depth 0 is left
    // just once, which makes one outermost lock. The last entry says D because the name has
    // changed by then.
    EXPECT_EQ(observer.maxLockDepth(), 3);
    EXPECT_EQ(observer.outermostLocks(), 1);
    EXPECT_FALSE(observer.unbalanced());
    EXPECT_FALSE(root->child(2)->writeLocked());
}

// --- Names ---------------------------------------------------------------------------------------

struct NamingCase
{
    // These are appended one after the other and would themselves be counted up on a clash, so the
    // names in one row must differ.
    std::vector<const char*> siblings;
    const char* appended;
    const char* expected;
};

// Needs no shared state, since each row builds its own parent in the test.
class UniqueNames : public ::testing::TestWithParam<NamingCase>
{
};

TEST_P(UniqueNames, AppendingCountsUp)
{
    const NamingCase& c = GetParam();
    KX::Variables parent;
    for (const char* s : c.siblings)
        parent.appendChild(variable(s));
    parent.appendChild(variable(c.appended));
    // The item appended last is at the last index, so this reads the name it ended up with.
    EXPECT_EQ(parent.child(parent.childCount() - 1)->name(), c.expected);
}

// A number after " #" or directly after letters is counted on, otherwise " #1" is added. "Laser2"
// next to "Laser2" and "Laser3" tries 3, finds it taken and becomes "Laser4". "2018" consists of
// digits alone and so becomes "2018 #1" instead of 2019. The oversized number is read as 0 and
// counted on to "X1".
INSTANTIATE_TEST_SUITE_P(
    Names, UniqueNames,
    ::testing::Values(NamingCase{{"Frame"}, "Frame", "Frame #1"}, NamingCase{{"Frame", "Frame #1"}, "Frame", "Frame #2"},
                      NamingCase{{"Frame #3"}, "Frame #3", "Frame #4"}, NamingCase{{"Laser2"}, "Laser2", "Laser3"},
                      NamingCase{{"Laser2", "Laser3"}, "Laser2", "Laser4"}, NamingCase{{"2018"}, "2018", "2018 #1"},
                      NamingCase{{"Beam", "Beam #1"}, "Beam #1", "Beam #2"}, NamingCase{{"Beam"}, "Beam", "Beam #1"},
                      NamingCase{{}, "Beam", "Beam"}, NamingCase{{"Other"}, "Beam", "Beam"},
                      // A counter too large to read starts again from 0.
                      NamingCase{{"X99999999999999999999999"}, "X99999999999999999999999", "X1"}));

struct SetNameCase
{
    const char* text;
    const char* expected;  // "" for unnamed
    // Whether a rename is announced. It can be false although the name changes: "#3" clears the
    // name "Old" without a notification.
    bool notified;
};

class SetName : public ::testing::TestWithParam<SetNameCase>
{
};

TEST_P(SetName, TrimsAndDropsReservedNames)
{
    const SetNameCase& c = GetParam();
    RecordingObserver observer;
    KX::Variables parent;
    parent.appendChild(variable("Laser"));
    // Starts out named, so that clearing, keeping and replacing a name can be told apart
    // afterwards.
    ShowFileItem* item = variable("Old");
    parent.appendChild(item);
    observer.attach(&parent);
    item->setName(c.text);
    // Compares name() and not pathName(), which would give "#1" for this item once it is unnamed.
    EXPECT_EQ(item->name(), c.expected);
    EXPECT_EQ(item->hasName(), std::string(c.expected) != "");
    EXPECT_EQ(observer.count(RecordingObserver::Kind::Renamed), c.notified ? 1 : 0);
}

// White space is cut at both ends but kept inside, so "a b" survives. The '#' test comes after
// trimming, as "  #x" shows. "Laser" is the sibling's name and is counted up, and "Old" is the
// name the item already has, so nothing is announced.
INSTANTIATE_TEST_SUITE_P(Names, SetName,
                         ::testing::Values(SetNameCase{"  Beam \t", "Beam", true}, SetNameCase{"", "", true},
                                           SetNameCase{" \f\n\r\t\v", "", true}, SetNameCase{"#3", "", false},
                                           SetNameCase{"  #x", "", false}, SetNameCase{"Laser", "Laser #1", true},
                                           SetNameCase{"Old", "Old", false}, SetNameCase{"a b", "a b", true}));

TEST(ShowFileItemNames, HashNamesReadFromAFileStillGetAFreeName)
{
    // Names beginning with '#' never come from setName, but a file can hold them. Counting up
    // must compare names, not take "#x #1" for an index reference (which would never be free).
    KX::BlockFile w;
    KXTest::TestKeyProvider provider;
    w.createBuffer("", &provider);
    // Writing the blocks by hand puts "#x" into the items exactly as spelled, twice under one
    // parent.
    beginItem(w, KX::TypeId::Variables, 1, "Root");
    beginItem(w, KX::TypeId::Variable, 1, "#x");
    w.endBlock();
    beginItem(w, KX::TypeId::Variable, 1, "#x");
    w.endBlock();
    w.endBlock();
    std::string bytes;
    w.closeBuffer(bytes);
    auto root = KXTest::readFromBuffer(bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(childNames(*root), "#x,#x");
    // The moved item leaves its place first and then meets the one remaining "#x", so it becomes
    // "#x #1" at the end.
    root->appendChild(root->child(0));  // moving it makes its name unique among the others
    EXPECT_EQ(childNames(*root), "#x,#x #1");
}

// This differs from appendChildren, where items also count past names given earlier in the same
// list. Here "Laser2" and "Laser3" copied onto the same two names both arrive at "Laser4": the
// first passes the taken 3, the second counts one on, and neither looks at the other copy.
TEST(ShowFileItemNames, EachCopyIsMadeUniqueAgainstTheChildrenThereBefore)
{
    struct Case
    {
        std::vector<const char*> children;
        std::vector<const char*> copied;
        const char* expected;
    } cases[] = {
        // Copies are checked against the children the item had, not against each other.
        {{"Beam"}, {"Beam", "Beam", "X"}, "Beam,Beam #1,Beam #1,X"},
        {{"Z"}, {"A", "A"}, "Z,A,A"},
        {{"Laser2", "Laser3"}, {"Laser2", "Laser3"}, "Laser2,Laser3,Laser4,Laser4"},
        {{"Q"}, {"", "Q"}, "Q,#1,Q #1"},
    };
    for (const Case& c : cases) {
        KX::Variables source;
        std::vector<ShowFileItem*> list;
        for (const char* name : c.copied)
            list.push_back(variable(name));
        // Appending the list at once to an empty item keeps duplicates such as "A,A". Appending
        // one by one would rename the second before the copy is even made.
        source.appendChildren(list);
        KX::Variables target;
        for (const char* name : c.children)
            target.appendChild(variable(name));
        target.appendChildCopies(source);
        // The unnamed copy in the last row stays unnamed and appears as "#1" through its index,
        // which is no name that "Q" has to avoid.
        EXPECT_EQ(childNames(target), c.expected);
    }
}

// A list appended at once counts up past the names there before, those it has been given so far
// and those the list keeps; names longer than a short string's buffer and lists much longer than the children too.
TEST(ShowFileItemNames, AListAppendedAtOnceCountsUpPastEveryNameTaken)
{
    const std::string n = "A name longer than a short string's buffer";
    struct Case
    {
        // In the first row the parent has n and "n #1". The three n of the list take #2, #3 and
        // #4, and the listed "n #1", taken as well, ends at #5.
        std::vector<std::string> children;
        std::vector<std::string> appended;
        std::vector<std::string> expected;
    } cases[] = {
        {{n, n + " #1"}, {n, n, n, n + " #1"}, {n, n + " #1", n + " #2", n + " #3", n + " #4", n + " #5"}},
        {{"Beam"}, {"Beam", "Beam #7", "", "Other"}, {"Beam", "Beam #1", "Beam #7", "", "Other"}},
        // A name the list keeps is no count to take: the counted item goes past it.
        {{"A"}, {"A #1", "A"}, {"A", "A #1", "A #2"}},
        {{"A"}, {"A", "A #1"}, {"A", "A #2", "A #1"}},
        {{"Laser2"}, {"Laser3", "Laser2"}, {"Laser2", "Laser3", "Laser4"}},
    };
    for (const Case& c : cases) {
        KX::Variables parent;
        for (const std::string& name : c.children)
            parent.appendChild(variable(name));
        std::vector<ShowFileItem*> list;
        for (const std::string& name : c.appended)
            list.push_back(variable(name));
        parent.appendChildren(list);
        std::vector<std::string> names;
        // Reads name() so that the unnamed item in the second row stays an empty string instead of
        // showing its index.
        for (const ShowFileItem* child : parent.children())
            names.push_back(child->name());
        EXPECT_EQ(names, c.expected);
    }
    // Two hundred of one name onto two hundred of it.
    KX::Variables parent;
    // Appended singly, these become "L" and "L #1" to "L #199".
    for (int i = 0; i < 200; ++i)
        parent.appendChild(variable("L"));
    std::vector<ShowFileItem*> list;
    for (int i = 0; i < 200; ++i)
        list.push_back(variable("L"));
    // The list goes on at "L #200", so the child at index 399 must be "L #399" and all 400 names
    // differ.
    parent.appendChildren(list);
    std::set<std::string> distinct;
    for (const ShowFileItem* child : parent.children())
        distinct.insert(child->name());
    EXPECT_EQ(distinct.size(), 400u);
    EXPECT_EQ(parent.child(399)->name(), "L #399");
}

// An item listed more than once is taken once, at its first place, and a later list takes it
// again (nothing of the first reading is left on the items).
TEST(ShowFileItemNames, AnItemListedTwiceIsTakenOnceAtItsFirstPlace)
{
    struct Case
    {
        const char* what;
        // The first mention of an item decides its place: {0, 1, 2, 0} gives X, Y, Z and the
        // second 0 has no effect. Nulls and the parent are passed over without leaving a gap.
        std::vector<int> listed;  // indices into the new items; -1 for null, -2 for the parent
        const char* expected;
    } cases[] = {
        {"twice in a row", {0, 0, 1}, "Old,X,Y"},
        {"again at the end", {0, 1, 2, 0}, "Old,X,Y,Z"},
        {"every one twice", {2, 1, 0, 0, 1, 2}, "Old,Z,Y,X"},
        {"with nulls and the parent itself", {-1, 1, -2, 1, -1, 0}, "Old,Y,X"},
        {"one item three times", {1, 1, 1}, "Old,Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KX::Variables parent;
        parent.appendChild(variable("Old"));
        // Some rows do not list all three items. Those left out never get a parent and are deleted
        // at the end of the round.
        std::vector<ShowFileItem*> items = {variable("X"), variable("Y"), variable("Z")};
        std::vector<ShowFileItem*> list;
        for (int i : c.listed)
            list.push_back(i == -1 ? nullptr : i == -2 ? static_cast<ShowFileItem*>(&parent) : items[size_t(i)]);
        parent.appendChildren(list);
        EXPECT_EQ(childNames(parent), c.expected);
        expectIndexesAndParents(parent);
        // The same list into another item takes each again, once: nothing of the first reading
        // is left on the items.
        std::vector<ShowFileItem*> again;
        // The parent is a local object and must not become a child of the other item, so it is
        // filtered out. Nulls are kept and have to be passed over again.
        for (ShowFileItem* item : list) {
            if (item != &parent)
                again.push_back(item);
        }
        KX::Variables other;
        other.appendChildren(again);
        // The other item starts empty, so the names stay as they are, and the prefix makes up for
        // the missing "Old" so that the same expected text fits.
        EXPECT_EQ("Old," + childNames(other), c.expected);
        // Taking the items into the other parent removed them from this one; only the child it had
        // at the start is left.
        EXPECT_EQ(childNames(parent), "Old");
        expectIndexesAndParents(other);
        // Items that were listed belong to the other parent and go away with it, so only those
        // without a parent are deleted here.
        for (ShowFileItem* item : items) {
            if (!item->parent())
                delete item;
        }
    }
}

// Moving all children of an item names them as appending the taken list does, whether nobody
// listens (the walk that renames as it moves) or an observer is told of both steps.
TEST(ShowFileItemNames, MovingAllChildrenNamesThemAsAppendingTheTakenListDoes)
{
    const std::string n = "A name longer than a short string's buffer";
    // The number is 2^64 - 1, the largest an unsigned 64-bit count can hold, and the one in the
    // next line is one more. The first can be read and wraps to 0 when counted on, giving "L0".
    // The second cannot be read and counts as 0, so with "L1" taken it gives "L2".
    const std::string max = "L18446744073709551615";
    const std::string over = "L18446744073709551616";
    // A moved name the target does not have is kept, and counting goes past it even if it comes
    // later in the list. With "A" and "A #2" in the target, moving "A", "A #1" and "A" keeps "A
    // #1", so the first "A" becomes "A #3" and the last one "A #4".
    struct Case
    {
        const char* what;
        std::vector<std::string> children;
        std::vector<std::string> moved;
        std::vector<std::string> expected;  // the moved items' names afterwards
    } cases[] = {
        {"nothing there before", {}, {"A", "A"}, {"A", "A"}},
        {"a drawing's names over themselves", {"Line", "Line #1", "Line #2"}, {"Line", "Line #1", "Line #2"},
         {"Line #3", "Line #4", "Line #5"}},
        {"counts colliding with names there and names kept", {"A", "A #2"}, {"A", "A #1", "A"},
         {"A #3", "A #1", "A #4"}},
        {"a kept name later in the list", {"A"}, {"A", "A #1"}, {"A #2", "A #1"}},
        {"a name taken whole over itself", {"Beam 0a"}, {"Beam 0a", "Beam 0a"}, {"Beam 0a #1", "Beam 0a #2"}},
        {"a name ending in the count mark alone", {"Line #"}, {"Line #", "Line #"}, {"Line # #1", "Line # #2"}},
        {"leading zeros count from their number", {"Laser007"}, {"Laser007", "Laser7"}, {"Laser8", "Laser7"}},
        {"only digits", {"123"}, {"123", "123 #1"}, {"123 #2", "123 #1"}},
        {"the largest count wraps to 0", {max}, {max}, {"L0"}},
        {"a count too large counts from 0", {over, "L1"}, {over}, {"L2"}},
        {"unnamed items stay unnamed", {"", "A"}, {"", "A", ""}, {"", "A #1", ""}},
        {"long names", {n}, {n, n}, {n + " #1", n + " #2"}},
    };
    // Builds a parent whose children have exactly the names listed, duplicates included. It is
    // called anew for each comparison because moving empties the source.
    const auto names = [](const std::vector<std::string>& list) {
        auto item = std::make_unique<KX::Variables>();
        std::vector<ShowFileItem*> items;
        for (const std::string& name : list)
            items.push_back(variable(name));
        // Into an empty item the names stay as given.
        item->appendChildren(items);
        return item;
    };
    // Skips the children that were there before, so that the rest lines up with the expected names
    // of the moved ones.
    const auto movedNames = [](const ShowFileItem& target, size_t first) {
        std::vector<std::string> out;
        for (size_t i = first; i < target.childCount(); ++i)
            out.push_back(target.child(unsigned(i))->name());
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool observed : {false, true}) {
            SCOPED_TRACE(observed ? "observed" : "unobserved");
            // Declared before the target, so it is destroyed after it.
            RecordingObserver observer;
            const std::unique_ptr<ShowFileItem> target = names(c.children);
            const std::unique_ptr<ShowFileItem> source = names(c.moved);
            if (observed)
                observer.attach(target.get());
            target->appendChildrenOf(*source);
            EXPECT_EQ(movedNames(*target, c.children.size()), c.expected);
            EXPECT_EQ(source->childCount(), 0u);
            expectIndexesAndParents(*target);

            // The same two trees are built a second time and joined by takeChildren and
            // appendChildren. Both ways must give the same list, or names would depend on which
            // call was used and on whether somebody listens.
            const std::unique_ptr<ShowFileItem> appended = names(c.children);
            const std::unique_ptr<ShowFileItem> taken = names(c.moved);
            appended->appendChildren(taken->takeChildren());
            EXPECT_EQ(childNames(*target), childNames(*appended));
            // Ends the observation before the target is torn down at the end of the round.
            target->setItemModel(nullptr);
        }
    }
}

TEST(ShowFileItemNames, MovingAllChildrenLeavesTheOneHoldingTheTargetAndReportsChanges)
{
    // An item cannot take the child it lies in: that one stays, the others move.
    KX::Variables root;
    auto* inner = new KX::Variables;
    inner->setName("Inner");
    root.appendChild(variable("A"));
    root.appendChild(inner);
    root.appendChild(variable("B"));
    // The target is itself a child of the source. A and B move into Inner in their old order,
    // while Inner stays where it is and gets index 0.
    inner->appendChildrenOf(root);
    EXPECT_EQ(childNames(root), "Inner");
    EXPECT_EQ(childNames(*inner), "A,B");
    expectIndexesAndParents(root);
    // Source and target are the same item here, so the children, their order and their names must
    // stay as they are.
    inner->appendChildrenOf(*inner);
    EXPECT_EQ(childNames(*inner), "A,B");

    // While loading, both items note a change; an empty source changes nothing.
    KX::Variables target;
    KX::Variables source;
    source.appendChild(variable("A"));
    // An open batch holds a change back, so changePending can show whether the move noted one
    // although no observer is attached.
    target.beginBatch();
    source.beginBatch();
    target.appendChildrenOf(source);
    EXPECT_TRUE(target.changePending());
    EXPECT_TRUE(source.changePending());
    target.endBatch();
    source.endBatch();
    // The previous batch has ended and its change is settled, so this one starts without a pending
    // change. The source is empty by now, and moving nothing must not note one.
    target.beginBatch();
    target.appendChildrenOf(source);
    EXPECT_FALSE(target.changePending());
    target.endBatch();
    EXPECT_EQ(childNames(target), "A");
}

// A copy's name is what setName makes of the name copied, also for names stored as read.
TEST(ShowFileItemCopy, CopiesTakeTheNameSetNameWouldGive)
{
    struct Case
    {
        // The name as it is written to the buffer, with white space and '#' that setName would not
        // let through.
        const char* stored;
        const char* copied;
    } cases[] = {
        {"Beam", "Beam"},   {"  Beam \t", "Beam"}, {"Beam\v", "Beam"}, {"\fBeam", "Beam"}, {"#x", ""},
        {"  #x", ""},       {" \t ", ""},          {"a b", "a b"},     {"Beam #2", "Beam #2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        KX::BlockFile w;
        KXTest::TestKeyProvider provider;
        w.createBuffer("", &provider);
        beginItem(w, KX::TypeId::Variables, 1, c.stored);
        w.endBlock();
        std::string bytes;
        w.closeBuffer(bytes);
        const std::unique_ptr<ShowFileItem> read = KXTest::readFromBuffer(bytes);
        // The copy constructor below needs the concrete type, and the null check stops the test if
        // the block was read as something else.
        const auto* variables = dynamic_cast<const KX::Variables*>(read.get());
        ASSERT_NE(variables, nullptr);
        // Reading must leave the name untouched; otherwise the copy would have nothing left to
        // clean up.
        EXPECT_EQ(variables->storedName(), c.stored);
        // Copying cleans the name: "  Beam \t" becomes "Beam", while "#x" is reserved and leaves
        // the copy unnamed.
        const KX::Variables copy(*variables);
        EXPECT_EQ(copy.storedName(), c.copied);
    }
}

TEST(ShowFileItemNames, CopiesIntoAnEmptyItemKeepTheirNames)
{
    KX::Variables source;
    source.appendChild(variable("A"));
    source.appendChild(variable("B"));
    KX::Variables target;
    target.appendChildCopies(source);
    // Nothing was there to clash with, so the first round keeps A and B. The second round meets
    // them and counts both up.
    EXPECT_EQ(childNames(target), "A,B");
    target.appendChildCopies(source);
    EXPECT_EQ(childNames(target), "A,B,A #1,B #1");
    // Copying an item's children into itself works from a snapshot.
    target.appendChildCopies(target);
    // Four children become eight. Walking the live list instead of a snapshot would keep meeting
    // the copies just added.
    EXPECT_EQ(target.childCount(), 8u);
}

// --- Lookup --------------------------------------------------------------------------------------

TEST(ShowFileItemLookup, FindChildByNameAndIndex)
{
    auto root = makeTree();
    // Leaves child 2 unnamed, so the lookup of "" has a candidate it must not return and "#2" is
    // the way to reach it.
    root->child(2)->setName("");
    struct
    {
        const char* text;
        int expected;  // child index, -1 for none
    } cases[] = {{"#2", 2},  {"#9", -1}, {"", -1},  {"#", 0},  {"#abc", 0}, {"B", 1},
                 {"b", -1},  {"#1x", 1}, {"#99999999999999999999999", -1}, {"#-1", 0}};
    // After '#' the leading digits are read as an index and the rest is ignored, so "#1x" finds
    // child 1, while "#", "#abc" and "#-1" have no digits there and find child 0. An index past
    // the end, or one too large to read, finds nothing. Names are matched with case, so "b" does
    // not find B.
    for (const auto& c : cases) {
        const ShowFileItem* found = root->findChild(c.text);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : root->child(static_cast<unsigned>(c.expected))) << c.text;
    }
    EXPECT_EQ(root->child(2)->pathName(), "#2");
    EXPECT_EQ(root->child(0)->indexName(), "#0");
    EXPECT_EQ(root->child(0)->siblingByName("B"), root->child(1));
    // The search covers all children of the parent, the item asking included. An item without a
    // parent, such as the root, has no siblings and gets null.
    EXPECT_EQ(root->child(0)->siblingByName("A"), root->child(0));
    EXPECT_EQ(root->siblingByName("A"), nullptr);
}

TEST(ShowFileItemLookup, PathsAndLevels)
{
    auto root = makeTree();
    ShowFileItem* b = root->child(1);
    ShowFileItem* leaf = variable("Leaf");
    b->appendChild(leaf);
    // A path starts at the root whichever item it is asked from, so the single element stands for
    // the root itself and an empty path for nothing.
    EXPECT_EQ(leaf->itemAtPath({0}), root.get());
    EXPECT_EQ(leaf->itemAtPath({}), nullptr);
    EXPECT_EQ(root->itemAtPath({0, 1, 0}), leaf);
    EXPECT_EQ(root->itemAtPath({7, 1, 0}), leaf);  // the first element is not examined
    EXPECT_EQ(root->itemAtPath({0, 1, 1}), nullptr);
    // The leading 0 stands for the root, followed by index 1 for B and 0 for Leaf. The result can
    // be passed back to itemAtPath.
    EXPECT_EQ(leaf->pathFromRoot(), (std::vector<unsigned>{0, 1, 0}));
    EXPECT_EQ(leaf->root(), root.get());
    EXPECT_EQ(leaf->levelsBelow(b), 1);
    EXPECT_EQ(leaf->levelsBelow(root.get()), 2);
    // The result is 0 when the other item is not an ancestor, be it in a neighbouring branch or
    // below the item asked.
    EXPECT_EQ(leaf->levelsBelow(root->child(0)), 0);
    EXPECT_EQ(root->levelsBelow(leaf), 0);

    KX::Variables sorted;
    sorted.appendChild(variable("Alpha"));
    sorted.appendChild(variable("Gamma"));
    // Stands outside the list, so renaming it cannot clash with the entries. The index found is
    // where its name belongs in order: "Beta" between the two, "Al" before "Alpha" and "Zeta" at
    // the end.
    KX::Variable probe;
    probe.setName("Beta");
    EXPECT_EQ(sorted.nameInsertIndex(&probe), 1u);
    probe.setName("Al");
    EXPECT_EQ(sorted.nameInsertIndex(&probe), 0u);
    probe.setName("Zeta");
    EXPECT_EQ(sorted.nameInsertIndex(&probe), 2u);
}

TEST(ShowFileItemLookup, IndicesStayRightWhileRenumberingIsHeld)
{
    KX::Variables list;
    for (int i = 0; i < 12; ++i)
        list.appendChild(variable("V" + std::to_string(i)));
    // A plain copy of the child pointers that gets the same edits as the list, so it states the
    // order to expect at each step.
    std::vector<ShowFileItem*> order(list.children());
    // Asks both index() and pathFromRoot(), because each has to give the current position even
    // while stored numbers are not brought up to date.
    const auto expectOrder = [&](const char* step) {
        ASSERT_EQ(list.childCount(), order.size()) << step;
        for (unsigned i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]->index(), i) << step << " " << order[i]->name();
            EXPECT_EQ(order[i]->pathFromRoot().back(), i) << step;
        }
    };
    list.holdRenumbering();
    list.holdRenumbering();  // nested: only the outer release renumbers
    std::vector<ShowFileItem*> taken;
    // The positions refer to the list as it has shrunk so far, which is why the same position is
    // erased from the expected order before the next one is taken. Twelve items go down to eight.
    for (unsigned at : {2u, 4u, 7u, 0u}) {
        taken.push_back(list.takeChild(order[at]));
        ASSERT_EQ(taken.back(), order[at]);
        EXPECT_EQ(taken.back()->parent(), nullptr);
        order.erase(order.begin() + at);
        expectOrder("take");
    }
    // Puts the four items back, the one taken last first. The list has grown to eleven when the
    // last position is used, so 11 inserts at the very end.
    for (unsigned at : {0u, 8u, 3u, 11u}) {
        list.insertChild(at, taken.back());
        order.insert(order.begin() + at, taken.back());
        taken.pop_back();
        expectOrder("insert");
    }
    list.deleteChildren(1, 2);
    // The two deleted items must leave the expected order as well, or the next check would read
    // destroyed objects.
    order.erase(order.begin() + 1, order.begin() + 3);
    expectOrder("delete");
    list.releaseRenumbering();
    expectOrder("inner release");
    list.releaseRenumbering();
    expectOrder("release");
    list.releaseRenumbering();  // one too many is ignored
    // Inserting in front shifts every other item, so this shows that numbering works as usual
    // again and that the surplus release left no imbalance behind.
    list.insertChild(0, variable("W"));
    order.insert(order.begin(), list.child(0));
    expectOrder("after");
}

// --- Links and dependents ------------------------------------------------------------------------

namespace {

// Records what happens to its links.
class LinkingItem : public KX::Variable
{
public:
    // Gets one entry per link, so an item linked twice is told twice. The pointers are to items
    // being destroyed; they may be counted but not followed.
    std::vector<ShowFileItem*> removed;
    int linkChanges = 0;
    void linkRemoved(ShowFileItem* target) override { removed.push_back(target); }
    void linkChanged(ShowFileItem* target) override
    {
        ++linkChanges;
        // The base must still be called, so that counting does not replace the usual reaction to a
        // changed target.
        KX::Variable::linkChanged(target);
    }
};

}  // namespace

TEST(ShowFileItemLinks, DestroyingATargetTellsEveryDependent)
{
    RecordingObserver observer;
    KX::Variables root;
    auto* target = variable("Target");
    auto* a = new LinkingItem;
    auto* b = new LinkingItem;
    root.appendChild(target);
    root.appendChild(a);
    root.appendChild(b);
    a->addLink(target);
    a->addLink(target);
    b->addLink(target);
    // Two links from a and one from b make three entries: a dependent is listed once per link, not
    // once per item.
    EXPECT_EQ(target->dependents().size(), 3u);
    // Equal neighbours are allowed, so the double entry of a does not disturb the order.
    EXPECT_TRUE(std::is_sorted(target->dependents().begin(), target->dependents().end()));

    observer.attach(&root);
    target->changed();
    EXPECT_EQ(a->linkChanges, 2);  // once per link
    EXPECT_EQ(b->linkChanges, 1);

    // Destroys the target while three links still refer to it. Every one has to be gone
    // afterwards, or a and b would hold pointers to a deleted item.
    root.deleteChild(target);
    EXPECT_TRUE(a->links().empty());
    EXPECT_TRUE(b->links().empty());
    EXPECT_EQ(a->removed.size(), 2u);
    EXPECT_EQ(b->removed.size(), 1u);
    EXPECT_GE(observer.count(RecordingObserver::Kind::Changed), 3);
}

TEST(ShowFileItemLinks, RemovingOneLinkKeepsTheOthers)
{
    KX::Variables root;
    auto* t = variable("T");
    auto* a = new LinkingItem;
    root.appendChild(t);
    root.appendChild(a);
    a->addLink(t);
    a->addLink(t);
    // Takes away one of two equal links, and the target has to drop just one of its two entries to
    // match.
    a->removeLink(t);
    EXPECT_EQ(a->links().size(), 1u);
    EXPECT_EQ(t->dependents().size(), 1u);
    a->removeLink(&root);  // not linked: nothing happens
    EXPECT_EQ(a->links().size(), 1u);
    root.deleteChild(a);  // a dependent that goes away leaves the target's list
    EXPECT_TRUE(t->dependents().empty());
}

TEST(ShowFileItemLinks, LinkCyclesDoNotRecurseForever)
{
    RecordingObserver observer;
    KX::Variables root;
    root.setName("Root");
    auto* a = variable("A");
    auto* b = variable("B");
    root.appendChild(a);
    root.appendChild(b);
    // With the next two links, A and B depend on each other and A depends on itself, so a change
    // of A comes back both directly and by way of B.
    a->addLink(b);
    b->addLink(a);
    a->addLink(a);
    observer.attach(&root);
    a->changed();
    // A reports and propagates to the root, then B does the same as its dependent. The links
    // leading back to A end there, because A is already reporting. The root appears twice, once
    // for each child.
    EXPECT_EQ(observer.text(), "changed(A) changed(Root) changed(B) changed(Root)");
}

// --- Copying -------------------------------------------------------------------------------------

TEST(ShowFileItemCopy, CloneIsDeepAndKeepsNames)
{
    KX::Variables folder;
    folder.setName("Folder");
    for (const char* n : {"One", "Two", "Three"})
        folder.appendChild(variable(n));
    folder.child(1)->setAttachedRecord(std::string("rec", 3));
    // clone returns a new item that the caller owns, hence the smart pointer.
    std::unique_ptr<ShowFileItem> copy(folder.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->typeId(), folder.typeId());
    EXPECT_EQ(copy->name(), "Folder");
    EXPECT_EQ(childNames(*copy), "One,Two,Three");
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_NE(copy->child(i), folder.child(i));
    // The attached record must come along at the child's level too, not just at the item that is
    // cloned.
    EXPECT_EQ(copy->child(1)->attachedRecord(), std::optional<std::string>("rec"));
    expectIndexesAndParents(*copy);
}

TEST(ShowFileItemCopy, AssignReconcilesChildrenByPositionAndType)
{
    RecordingObserver observer;
    KX::Variables target;
    target.appendChild(variable("Keep"));
    target.appendChild(named(new KX::PaletteColor, "Swap"));
    target.appendChild(variable("Surplus"));
    KX::Variables source;
    source.setName("Source");
    source.appendChild(variable("First"));
    source.appendChild(variable("Second"));
    // Remembered to tell later whether the child was assigned in place or replaced by a new
    // object.
    ShowFileItem* kept = target.child(0);

    observer.attach(&target);
    // Child 0 has the same type on both sides and is assigned, child 1 is a colour where the
    // source has a variable and is replaced, and child 2 has no counterpart and is removed.
    target.assignAll(source);
    EXPECT_EQ(target.name(), "Source");
    EXPECT_EQ(childNames(target), "First,Second");
    EXPECT_EQ(target.child(0), kept);  // same type at the same place: assigned in place
    EXPECT_EQ(target.child(1)->typeId(), static_cast<int>(KX::TypeId::Variable));
    expectIndexesAndParents(target);
    // The item reports once at the end; a child assigned in place reports its own change.
    EXPECT_EQ(observer.count(RecordingObserver::Kind::Changed), 2);
    // The report comes last and already shows the new name, so an observer that reacts to it sees
    // the finished item.
    EXPECT_EQ(observer.log().back(), "changed(Source)");
    EXPECT_EQ(observer.lockDepth(), 0);

    // Assigning from an item of the same branch copies a snapshot.
    target.child(0)->appendChild(variable("Deep"));
    // The source contains the item being assigned. Without a snapshot the assignment would change
    // what it is still reading. "Deep" turns up one level further down, inside the copy of First.
    target.child(0)->assignAll(target);
    EXPECT_EQ(childNames(*target.child(0)), "First,Second");
    EXPECT_EQ(childNames(*target.child(0)->child(0)), "Deep");
}

TEST(ShowFileItemCopy, CopyConstructionCopiesFlagsAndChildren)
{
    KX::Variables source;
    source.setFlags(5);
    // The name is trimmed on being set, so source and copy both have "S".
    source.setName("  S ");
    source.appendChild(variable("A"));
    KX::Variables copy(source);
    EXPECT_EQ(copy.flags(), 5u);
    EXPECT_EQ(copy.name(), "S");
    EXPECT_EQ(childNames(copy), "A");
    // A copy starts as a root of its own, and whoever makes it decides where it goes.
    EXPECT_EQ(copy.parent(), nullptr);
}

TEST(ShowFileItemDump, ListsTheChildren)
{
    auto root = makeTree();
    std::ostringstream out;
    ShowFileItem::dump(out, *root);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with these lines, child count included.
    EXPECT_EQ(out.str().rfind("Item:\nChildren:3", 0), 0u);
    EXPECT_NE(out.str().find("\nItem end\n"), std::string::npos);
}
