/*
 * Tests how trees of show items are built, loaded and saved. Input comes from constructors, from
 * blocks written by hand and from fixtures kept as hex text. Small helpers turn the children of an
 * item into one line of names or type ids, so a whole level is compared at once. The tests go from
 * default trees over repaired, old and unknown blocks to plain files, where loading returns 0 or a
 * negative result and can also report how many blocks were skipped.
 */
#include "engine/model/container/blockfile.h"
#include "engine/model/liveset.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "engine/model/variable.h"
#include "engine/model/variables.h"

#include "tests/support/factoryregistration.h"
#include "tests/support/recordingobserver.h"
#include "tests/support/showfiletestutil.h"
#include "tests/support/testpaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using KX::ShowFileItem;
namespace T = KX::TypeId;

namespace {

// Joins the path names of the direct children with commas. A child without a name shows up as #
// and its index, as in "Shows,Projectors,#2,#3", so these texts depend on position as well as on
// names.
std::string childNames(const ShowFileItem& item)
{
    std::string out;
    for (const ShowFileItem* c : item.children())
        out += (out.empty() ? "" : ",") + c->pathName();
    return out;
}

std::string childTypes(const ShowFileItem& item)
{
    std::string out;
    // A comma, six hex digits and the final zero take 8 of the 16 bytes.
    char buf[16];
    for (const ShowFileItem* c : item.children()) {
        std::snprintf(buf, sizeof buf, "%s%06X", out.empty() ? "" : ",", static_cast<unsigned>(c->typeId()));
        out += buf;
    }
    return out;
}

std::string fixture(const char* name)
{
    return KXTest::bytesFromHexText(KXTest::readFile(KXTest::dataPath(std::string("model/") + name)));
}

// Writes the bytes to a plain file in the directory and loads them into a new item of `typeId`.
std::unique_ptr<ShowFileItem> loadPlain(const QTemporaryDir& dir, const std::string& bytes, uint32_t typeId,
                                        int* result = nullptr, uint64_t* skipped = nullptr)
{
    // Calls that share a directory overwrite the same file. That does no harm, since each call has
    // finished loading before it returns.
    const std::string path = dir.filePath("in.bin").toStdString();
    KXTest::writeFile(path, bytes);
    std::unique_ptr<ShowFileItem> item(ShowFileItem::create(typeId));
    const int r = item->loadFromFile(path, skipped);
    if (result)
        *result = r;
    return item;
}

// The order counts: it is the order in which a new show creates its folders, and the index at
// which a folder absent from a file is inserted.
const char* const standardShowChildren =
    "Animations,Patterns,Footage,Cue List References,Projection Busses,Variables,Saved Lighting Setup,"
    "Saved Projectors";

}  // namespace

// --- Document roots ------------------------------------------------------------------------------

TEST(ShowFile, NewWorkspaceHasItsDefaultTree)
{
    KX::ShowFile root;
    EXPECT_EQ(childTypes(root), "B479A9,B479D0,B479E2,B479F5");
    EXPECT_EQ(childNames(root), "Shows,Projectors,#2,#3");
    EXPECT_TRUE(root.child(0)->isFixed());
    EXPECT_FALSE(root.child(1)->isFixed());
    EXPECT_EQ(root.child(0)->childCount(), 0u);

    ShowFileItem* projector = root.child(1)->findChild("Projector 1");
    ASSERT_NE(projector, nullptr);
    EXPECT_EQ(projector->typeId(), static_cast<int>(T::Projector));
    ShowFileItem* previews = projector->firstChildOfType(T::PreviewProjectors);
    ASSERT_NE(previews, nullptr);
    EXPECT_EQ(previews->name(), "Previews");
    EXPECT_EQ(childNames(*previews), "Projector 1 Preview 1");
    EXPECT_EQ(previews->child(0)->version(), 2);
    EXPECT_TRUE(previews->child(0)->propagates());

    // The live set as its class builds it.
    EXPECT_EQ(childTypes(*root.child(2)), "B47A08,B47A07,B479E1,B479BF");
}

TEST(ShowFile, DefaultWorkspaceSurvivesAContainerRoundTrip)
{
    KX::ShowFile root;
    const std::string bytes = KXTest::writeToBuffer(root);
    auto back = KXTest::readFromBuffer(bytes);
    ASSERT_TRUE(back);
    ASSERT_NE(dynamic_cast<KX::ShowFile*>(back.get()), nullptr);
    // Flags are not stored: the fixed mark of "Shows" is the constructor's, and reading replaces
    // the children. Everything stored comes back.
    std::string expected = KXTest::dumpTree(root);
    // The search includes the name, so that only the mark of "Shows" is changed in the expected
    // text and a lost flag on another item would still be noticed.
    const size_t fixedMark = expected.find("f1 'Shows'");
    ASSERT_NE(fixedMark, std::string::npos);
    expected.replace(fixedMark, 2, "f0");
    EXPECT_EQ(KXTest::dumpTree(*back), expected);
    // Compares the stored form too. Flags are not in it, so no adjustment is needed here.
    EXPECT_EQ(KXTest::plainBlockBytes(*back), KXTest::plainBlockBytes(root));
}

TEST(Show, NewShowHasItsEightFolders)
{
    KX::Show show;
    EXPECT_EQ(childNames(show), standardShowChildren);
    EXPECT_EQ(childTypes(show), "B4799D,B479A9,B479F0,B479FB,B479BF,B479FD,B479F5,B479D0");
    EXPECT_EQ(show.child(7)->childCount(), 0u);       // "Saved Projectors" empty
    EXPECT_EQ(childNames(*show.child(4)), "Main");    // a new composition's bus
    EXPECT_TRUE(show.child(4)->propagates());
    EXPECT_TRUE(show.child(7)->propagates());
    EXPECT_FALSE(show.child(0)->propagates());
    EXPECT_EQ(show.author(), "");
}

// Blocks of a show with the given children, each one (type, name) without data.
struct ShowBlockCase
{
    const char* what;
    // Decides whether author and info are written; version 1 blocks have neither.
    int version;
    // Type and name of each child, in the order of the file.
    std::vector<std::pair<uint32_t, const char*>> children;
    const char* expectedNames;
};

// Adds nothing to the base class; it only ties the test below to its parameter type.
class ShowReading : public ::testing::TestWithParam<ShowBlockCase>
{
};

TEST_P(ShowReading, RepairsTheStandardFoldersAndKeepsTheFileOrder)
{
    const ShowBlockCase& c = GetParam();
    KXTest::TestKeyProvider provider;
    KX::BlockFile w;
    w.createBuffer("", &provider);
    w.beginBlock(T::Show, c.version);
    w.writeString("Show");
    w.writeBool(false);
    // From version 2 on, author and info stand between the record flag and the first child. A
    // reader that ignored the version would take the start of a child for text.
    if (c.version >= 2) {
        w.writeString("author");
        w.writeString("info");
    }
    for (const auto& child : c.children) {
        w.beginBlock(static_cast<int>(child.first), 1);
        w.writeString(child.second);
        w.writeBool(false);
        w.endBlock();
    }
    w.endBlock();
    std::string bytes;
    w.closeBuffer(bytes);

    KXTest::RecordingObserver observer;
    // The show already has its eight folders before the read. They must give way to the children
    // from the block, or folders would appear twice in the names below.
    KX::Show show;
    observer.attach(&show);
    KXTest::TestKeyProvider readProvider;
    KX::BlockFile r;
    ASSERT_EQ(r.openBuffer(bytes, "", &readProvider), 0);
    ASSERT_EQ(r.nextBlock(), static_cast<int>(T::Show));
    ASSERT_TRUE(show.read(r));
    EXPECT_EQ(childNames(show), c.expectedNames) << c.what;
    EXPECT_EQ(show.author(), c.version >= 2 ? "author" : "");
    EXPECT_EQ(show.info(), c.version >= 2 ? "info" : "");
    // The change is reported last, after the children are in place, and already under the name
    // from the block. However many folders the read had to add, there is one such report.
    EXPECT_EQ(observer.log().back(), "changed(Show)");
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 1);
    EXPECT_EQ(observer.lockDepth(), 0);
}

// Standard folders are recognised by type, and absent ones are inserted at their standard index.
// In the second case the file gives Patterns, Animations, Act 1. Footage goes to index 2 and
// pushes the act to 3, and the next five do the same from 3 to 7, so the act ends at 8. The two
// stored folders keep their order.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ShowReading,
    ::testing::Values(
        ShowBlockCase{"only an act", 2, {{T::Act, "Act 1"}},
                      "Animations,Patterns,Footage,Cue List References,Projection Busses,Variables,"
                      "Saved Lighting Setup,Saved Projectors,Act 1"},
        ShowBlockCase{"folders out of order stay where they are", 2,
                      {{T::Patterns, "Patterns"}, {T::SequenceFolder, "Animations"}, {T::Act, "Act 1"}},
                      "Patterns,Animations,Footage,Cue List References,Projection Busses,Variables,"
                      "Saved Lighting Setup,Saved Projectors,Act 1"},
        ShowBlockCase{"legacy lighting folders are dropped", 2,
                      {{T::Fixtures, "Fixtures"}, {T::VirtualUniverses, "U1"}, {T::Act, "Act 1"},
                       {T::VirtualUniverses, "U2"}},
                      "Animations,Patterns,Footage,Cue List References,Projection Busses,Variables,"
                      "Saved Lighting Setup,Saved Projectors,Act 1"},
        ShowBlockCase{"a second folder of a kind is an ordinary child", 2,
                      {{T::SequenceFolder, "Animations"}, {T::SequenceFolder, "More"}},
                      // Missing folders go to their index, which pushes "More" behind them.
                      "Animations,Patterns,Footage,Cue List References,Projection Busses,Variables,"
                      "Saved Lighting Setup,Saved Projectors,More"},
        ShowBlockCase{"version 1 has no author or info", 1, {}, standardShowChildren}));

TEST(LiveSet, GainsMissingFoldersInFrontOfItsBusses)
{
    KX::LiveSet set;
    EXPECT_EQ(childTypes(set), "B47A08,B47A07,B479E1,B479BF");
    set.deleteChildren(0, 3);
    // Loading runs postLoad on items by itself. Calling it directly shows the repair alone,
    // without a file, and the result must have the order the constructor gives.
    set.postLoad();
    EXPECT_EQ(childTypes(set), "B47A08,B47A07,B479E1,B479BF");
}

// --- Legacy and foreign blocks -------------------------------------------------------------------

TEST(ShowFileItemReading, OldAnimationFramesMoveIntoAFramesFolder)
{
    QTemporaryDir dir;
    // The value -9 is none of the expected results, so a 0 later on must come from the load.
    int result = -9;
    auto animation = loadPlain(dir, fixture("legacy_sequence_v2.hex"), T::Sequence, &result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(animation->name(), "Old Animation");
    ASSERT_EQ(childTypes(*animation), "B479C8");
    const ShowFileItem* frames = animation->child(0);
    EXPECT_EQ(frames->name(), "Frames");
    EXPECT_EQ(childTypes(*frames), "B47986,B47986,B47986");
    // The middle frame has no name and is listed by its index.
    EXPECT_EQ(childNames(*frames), "F1,#1,F3");
    EXPECT_EQ(childNames(*frames->child(1)), "Raw");  // the raw object of the old frame
    // Stored again in today's form: version 3 with empty author and info.
    EXPECT_EQ(animation->version(), 3);
    // Eight zero bytes are two empty strings, each stored as a four-byte length of 0.
    EXPECT_EQ(KXTest::hex(KXTest::classData(*animation)), "0000000000000000");
    // This is the double 1.0 with its low byte first.
    EXPECT_EQ(KXTest::hex(KXTest::classData(*frames)), "000000000000f03f");
    // Saving and loading the converted animation once more must change nothing. In particular the
    // frames must not be wrapped in a second folder.
    auto again = loadPlain(dir, KXTest::plainBlockBytes(*animation), T::Sequence);
    EXPECT_EQ(KXTest::dumpTree(*again), KXTest::dumpTree(*animation));

    auto current = loadPlain(dir, fixture("sequence_v3.hex"), T::Sequence, &result);
    ASSERT_EQ(result, 0);
    // A version 3 block is left as it is: its children stay direct children and no "Frames" folder
    // is put around them.
    EXPECT_EQ(childNames(*current), "F1,F2");
}

TEST(ShowFileItemReading, OldFramesCarryNoName)
{
    QTemporaryDir dir;
    int result = -9;
    auto frame = loadPlain(dir, fixture("legacy_frame_v1.hex"), T::Frame, &result);
    ASSERT_EQ(result, 0);
    EXPECT_FALSE(frame->hasName());
    EXPECT_FALSE(frame->attachedRecord());
    ASSERT_EQ(frame->childCount(), 1u);
    EXPECT_FALSE(frame->child(0)->hasName());
    // The two data bytes of the child arrive whole, which shows that the reader did not take them
    // for a name or a record.
    EXPECT_EQ(KXTest::hex(KXTest::classData(*frame->child(0))), "abcd");
}

TEST(ShowFileItemReading, UnknownIdsAreSkippedWithTheirContent)
{
    QTemporaryDir dir;
    int result = -9;
    // Starts at 99 so that the count checked below can only come from the load.
    uint64_t skipped = 99;
    auto show = loadPlain(dir, fixture("unknown_ids.hex"), T::Show, &result, &skipped);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(skipped, 3u) << "a class-less id, one outside the range, one the factory never makes";
    // "Footage" stands behind the act because the file has it there. Had it been absent, it would
    // have been inserted at index 2, in front of "Act 1".
    EXPECT_EQ(childNames(*show),
              "Animations,Patterns,Act 1,Cue List References,Projection Busses,Variables,Saved Lighting Setup,"
              "Saved Projectors,Footage,Act 2");
    // The data of both acts is intact, so skipping an unknown block must have moved the reader
    // exactly to its end.
    EXPECT_EQ(KXTest::hex(KXTest::classData(*show->findChild("Act 1"))), "1122");
    EXPECT_EQ(KXTest::hex(KXTest::classData(*show->findChild("Act 2"))), "33");
    EXPECT_EQ(dynamic_cast<KX::Show*>(show.get())->author(), "me");
}

TEST(ShowFileItemReading, StandInBlocksComeBackByteForByte)
{
    QTemporaryDir dir;
    const std::string original = fixture("placeholder_roundtrip.hex");
    int result = -9;
    auto act = loadPlain(dir, original, T::Act, &result);
    ASSERT_EQ(result, 0);
    // Acts are represented by a generic item that keeps the data and the record it was given. That
    // is what allows saving to reproduce the file.
    EXPECT_NE(dynamic_cast<KX::PlaceholderItem*>(act.get()), nullptr);
    EXPECT_EQ(act->attachedRecord(), std::optional<std::string>("opaque record"));
    EXPECT_EQ(KX::TypeFactory::displayName(T::Act), "Act");

    const std::string out = dir.filePath("out.bin").toStdString();
    ASSERT_EQ(act->saveToFile(out), 0);
    // Both sides are compared as hex so that a failure prints readable text.
    EXPECT_EQ(KXTest::hex(KXTest::readFile(out)), KXTest::hex(original));

    // A copy writes the same bytes as well.
    std::unique_ptr<ShowFileItem> copy(act->clone());
    EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*copy)), KXTest::hex(original));
}

// --- Files ---------------------------------------------------------------------------------------

namespace {

// A folder that counts the postLoad calls of all its kind.
class CountingFolder : public KX::Variables
{
public:
    // Static because the factory creates the inner folder and the test holds no pointer to it. The
    // count carries over between loads, so it has to be reset before the one being measured.
    static int postLoads;
    void postLoad() override
    {
        ++postLoads;
        // The base class still does its own work, so the folder behaves as usual apart from the
        // counting.
        KX::Variables::postLoad();
    }
};
int CountingFolder::postLoads = 0;

}  // namespace

TEST(ShowFileItemFiles, LoadingKeepsTheStoredNamesAndRunsPostLoadOncePerItem)
{
    // The factory instance is shared, and the replacement below would otherwise reach later tests
    // in the same program. The guard therefore has to exist before the registration changes.
    KXTest::RegistrationGuard guard(T::Variables);
    KX::TypeFactory::instance().registerClass<CountingFolder>(T::Variables);
    QTemporaryDir dir;
    const std::string path = dir.filePath("folder.bin").toStdString();
    {
        KX::BlockFile w;
        ASSERT_EQ(w.createPlain(path), 0);
        // Opens a block and leaves it open, so the caller can nest others in it. Each variable is
        // ended in the loop; the two calls after "Inner" end that folder and then the root.
        auto item = [&](uint32_t id, const char* name) {
            w.beginBlock(static_cast<int>(id), 1);
            w.writeString(name);
            w.writeBool(false);
        };
        item(T::Variables, " Root ");
        for (const char* name : {" Laser ", "Laser", " Laser ", "#7"}) {
            item(T::Variable, name);
            w.endBlock();
        }
        item(T::Variables, "Inner\t");
        w.endBlock();
        w.endBlock();
        ASSERT_EQ(w.close(), 0);
    }

    KXTest::RecordingObserver observer;
    CountingFolder target;
    // Gives the target a child that the load has to remove. It is added before the observer is
    // attached and so leaves no entry in the log.
    target.appendChild(new KX::Variable);
    observer.attach(&target);
    CountingFolder::postLoads = 0;
    ASSERT_EQ(target.loadFromFile(path), 0);
    // Names as `read` keeps them: untrimmed, duplicated, even '#' ones.
    EXPECT_EQ(target.name(), " Root ");
    EXPECT_EQ(childNames(target), " Laser ,Laser, Laser ,#7,Inner\t");
    EXPECT_EQ(CountingFolder::postLoads, 2) << "the root and the inner folder, once each";
    // The old child at index 0 is removed while the target is still unnamed. The new name is in
    // place before the five children are announced as one insertion, 0 to 4, and a single change
    // closes the load.
    EXPECT_EQ(observer.text(), "beginRemove(#0,0,0) endRemove(#0) beginInsert( Root ,0,4) endInsert( Root ) changed( Root )");
    EXPECT_EQ(observer.lockDepth(), 0);
    // Items that arrive by loading must be tied in like appended ones: parent, index and observer
    // are all set.
    for (unsigned i = 0; i < target.childCount(); ++i) {
        EXPECT_EQ(target.child(i)->parent(), &target);
        EXPECT_EQ(target.child(i)->index(), i);
        EXPECT_EQ(target.child(i)->itemModel(), &observer);
    }
}

TEST(ShowFileItemFiles, OneChangedByteDropsAFolderAndTheLoadSaysSo)
{
    QTemporaryDir dir;
    KX::ShowFile workspace;
    workspace.child(0)->appendNewChild(T::Show)->setName("Opening");
    const std::string path = dir.filePath("workspace.bin").toStdString();
    ASSERT_EQ(workspace.saveToFile(path), 0);
    std::string bytes = KXTest::readFile(path);
    // Byte 28 is the top byte of the first child's id: "Shows" becomes an id nobody knows.
    ASSERT_EQ(static_cast<uint8_t>(bytes[28]), 0xB4);
    // Flipping the lowest bit turns B4 into B5, so the block keeps its length and only its type
    // becomes unknown. The reader can therefore step over it with everything inside.
    bytes[28] = static_cast<char>(bytes[28] ^ 0x01);

    int result = -9;
    uint64_t skipped = 99;
    auto damaged = loadPlain(dir, bytes, T::ShowFile, &result, &skipped);
    EXPECT_EQ(result, 0) << "reading goes on past the unknown block";
    EXPECT_EQ(skipped, 1u);
    EXPECT_EQ(damaged->firstChildOfType(T::Patterns), nullptr) << "every show is gone";
    // With the first child gone the rest move up by one, and the unnamed items, #2 and #3 in an
    // intact workspace, are now #1 and #2.
    EXPECT_EQ(childNames(*damaged), "Projectors,#1,#2");

    // The intact file skips nothing; the same count is there for readers of a container.
    loadPlain(dir, KXTest::readFile(path), T::ShowFile, &result, &skipped);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(skipped, 0u);
    KXTest::TestKeyProvider provider;
    KX::BlockFile w;
    w.createBuffer("", &provider);
    // Puts the damaged bytes into a memory container, to check the count on the block file itself
    // and not only through loadFromFile.
    w.writeBytes(bytes.data(), bytes.size());
    std::string container;
    w.closeBuffer(container);
    KX::BlockFile file;
    ASSERT_EQ(file.openBuffer(container, "", &provider), 0);
    ASSERT_EQ(file.nextBlock(), static_cast<int>(T::ShowFile));
    KX::ShowFile reread;
    reread.read(file);
    EXPECT_EQ(file.skippedBlocks(), 1u);
    // The same object is opened again on the same bytes. Nothing has been read yet, so the 1 from
    // before must be gone.
    ASSERT_EQ(file.openBuffer(container, "", &provider), 0);
    EXPECT_EQ(file.skippedBlocks(), 0u) << "open starts a new count";
}

TEST(ShowFileItemFiles, LoadRefusesOtherTypesMissingAndDamagedFiles)
{
    QTemporaryDir dir;
    const std::string good = fixture("unknown_ids.hex");
    int result = 0;
    // The fixture is a valid show, so the load fails only because an act was asked for.
    loadPlain(dir, good, T::Act, &result);
    EXPECT_EQ(result, -1);  // a show is no act
    loadPlain(dir, "", T::Show, &result);
    EXPECT_EQ(result, -1);  // no block at all

    KX::Show show;
    // The name marks the state before the loads. Neither the absent file nor the damaged one may
    // change it.
    show.setName("Untouched");
    EXPECT_EQ(show.loadFromFile(dir.filePath("missing.bin").toStdString()), -1);
    // A file cut short: the count of sub-blocks promises more than is there.
    const std::string cut = good.substr(0, good.size() - 10);
    const std::string path = dir.filePath("cut.bin").toStdString();
    KXTest::writeFile(path, cut);
    EXPECT_EQ(show.loadFromFile(path), -1);
    EXPECT_EQ(show.name(), "Untouched");
    // The eight folders are still there, so a failed load must not have removed the old children
    // before it knew that the whole file could be read.
    EXPECT_EQ(childNames(show), standardShowChildren);
}

TEST(ShowFileItemFiles, SaveReportsAFailedWrite)
{
    QTemporaryDir dir;
    KX::Show show;
    // Only the sign is checked, so callers should test for a negative result and not for one
    // certain number. Saving does not create the folders of the path.
    EXPECT_LT(show.saveToFile(dir.filePath("no/such/folder/show.bin").toStdString()), 0);
    const std::string path = dir.filePath("show.bin").toStdString();
    EXPECT_EQ(show.saveToFile(path), 0);
    KX::Show back;
    EXPECT_EQ(back.loadFromFile(path), 0);
    // Comparing the dumps covers the whole tree and not just the top level.
    EXPECT_EQ(KXTest::dumpTree(back), KXTest::dumpTree(show));
}
