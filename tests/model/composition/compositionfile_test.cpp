/*
 * Checks that a composition written as a container, to a file or to a byte string, reads back
 * unchanged, and that input holding no whole composition is refused with an error text. The tests
 * share a fixture with a key provider and a temporary directory. A show is built in memory,
 * written through CompositionFile, cut or altered where the test needs it, and read again. The
 * block layout is pinned by comparison with stored reference bytes, and the last two tests check
 * the reports on blocks left out and values corrected.
 */
#include "engine/model/composition/compositionfile.h"

#include "engine/model/composition/newcomposition.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/smallcomposition.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/damagedcontainer.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/showfiletestutil.h"
#include "tests/support/testfiles.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using KX::CompositionFile;
using KXTimelineTest::s;

// GoogleTest makes a new instance for each test, so each one starts with an empty directory and
// its own key provider, and a file name such as a.kxc can be used again without a clash.
class CompositionFileTest : public ::testing::Test
{
  protected:
    void SetUp() override { KXTimelineTest::registerAllTypes(); }

    KXTest::TestKeyProvider keys;
    QTemporaryDir dir;

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
};

// A new composition with a little on it, so that a round trip has something to lose.
std::unique_ptr<KX::Show> editedComposition()
{
    std::unique_ptr<KX::Show> show = KX::newComposition("Gala", "Main Act");
    auto* act = static_cast<KX::Act*>(show->firstChildOfType(KX::TypeId::Act));
    // These values all differ from what newComposition sets, such as an end of 60 s and a tempo of
    // 120, so a field that fell back to its initial value in a round trip would show up as a
    // difference.
    act->endTime = 90 * s;
    act->loopStart = 5 * s;
    act->loopEnd = 20 * s;
    act->measureGrid = true;
    act->tempo = 128.0;
    act->snapToGrid = true;
    // The index counts tracks through the groups: the top group holds tracks 0 to 2 itself, so 4
    // is the second track of the first nested group. The comment thus sits below two levels of
    // groups, and both must be rebuilt for it to survive.
    KX::Track* track = act->trackAt(4);
    auto* comment = KXTimelineTest::addItem<KX::CommentClip>(*track, 2 * s, 7 * s);
    comment->setName("Intro");
    show->setAuthor("Someone");
    return show;
}

TEST_F(CompositionFileTest, AWrittenCompositionReadsBackAsWritten)
{
    const std::unique_ptr<KX::Show> show = editedComposition();
    std::string error;
    ASSERT_EQ(CompositionFile::write(*show, path("gala.kxc"), &keys, error), 0) << error;
    EXPECT_TRUE(error.empty());

    const std::unique_ptr<KX::Show> read = CompositionFile::read(path("gala.kxc"), &keys, error);
    ASSERT_TRUE(read) << error;
    EXPECT_TRUE(error.empty());
    // Comparing the dumps covers the tree as a whole. The checks below pin single values to known
    // ones, so they would still fail if both dumps lacked the same thing.
    EXPECT_EQ(KXTest::dumpTree(*read), KXTest::dumpTree(*show));
    EXPECT_EQ(read->author(), "Someone");
    const auto* act = static_cast<const KX::Act*>(read->firstChildOfType(KX::TypeId::Act));
    ASSERT_TRUE(act);
    // Three tracks directly in the top group and ten nested groups of five make 3 + 10 * 5 = 53.
    EXPECT_EQ(act->trackCount(), 53);
    EXPECT_EQ(act->loopEnd, 20 * s);
    ASSERT_EQ(act->trackAt(4)->childCount(), 1u);
    EXPECT_EQ(act->trackAt(4)->child(0)->name(), "Intro");
    // Written again, the file is the same to the byte (the test key field is fixed).
    EXPECT_EQ(CompositionFile::writeBytes(*read, &keys), KXTest::readFile(path("gala.kxc")));
}

TEST_F(CompositionFileTest, AFullCompositionSurvivesTheBufferRoundTrip)
{
    KX::ShowFile root;
    const KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, nullptr);
    // The links go back to their unresolved form before writing. The show read back is not
    // resolved here either, so both writes start from the same state and their bytes can be
    // compared.
    c.show->unresolveLinks();
    const std::string bytes = CompositionFile::writeBytes(*c.show, &keys);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    std::unique_ptr<KX::Show> read = CompositionFile::readBytes(bytes, &keys, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->childCount(), c.show->childCount());
    // A second write stands in for a comparison of the contents: written data that the reader
    // dropped or changed would alter these bytes.
    EXPECT_EQ(CompositionFile::writeBytes(*read, &keys), bytes);
}

TEST_F(CompositionFileTest, TheContainerHeaderCarriesTheMagicAndTheKeyField)
{
    const std::string bytes = CompositionFile::writeBytes(*KX::newComposition("A", "B"), &keys);
    // Four bytes of magic and 128 bytes of key field make a header of 132. The size is asserted
    // first so that the indexing below stays inside the string.
    ASSERT_GT(bytes.size(), 132u);
    EXPECT_EQ(bytes.substr(0, 4), "KXCO");
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(static_cast<uint8_t>(bytes[4 + i]), KXTest::TestKeyProvider::fieldByte(i)) << i;
    // The lambda returns a string, so it has to use EXPECT_EQ: an ASSERT macro returns without a
    // value on failure and would not compile here. The composition is built afresh for the file,
    // so equal bytes also show that nothing in the output varies between two builds.
    const std::string file = [&] {
        std::string error;
        EXPECT_EQ(CompositionFile::write(*KX::newComposition("A", "B"), path("a.kxc"), &keys, error), 0);
        return KXTest::readFile(path("a.kxc"));
    }();
    EXPECT_EQ(file, bytes);
}

std::string fixture(const char* name)
{
    return KXTest::bytesFromHexText(
        KXTest::readFile(KXTest::dataPath(std::string("model/composition/") + name)));
}

// Puts the lowest byte first, the cast dropping the higher bits: le(93, 4) gives 5D 00 00 00. The
// byte count must not exceed 8, since shifting a 64-bit value by 64 is undefined.
std::string le(uint64_t v, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(v >> (8 * i)));
    return out;
}

// The expected bytes are assembled from the inside out, tracks first and the act last. A block is
// a 20-byte header, then its own data, then its sub-blocks. The header holds the type word, the
// size of the own data and the number of sub-blocks in 4 bytes each, then the size of everything
// after the header in 8 bytes.
TEST_F(CompositionFileTest, ANewCompositionsActIsWrittenByteForByte)
{
    const std::unique_ptr<KX::Show> show = KX::newComposition("New Composition", "New Show");
    const auto* act = static_cast<const KX::Act*>(show->firstChildOfType(KX::TypeId::Act));
    ASSERT_TRUE(act);

    // The act's own block, its track groups left out.
    std::unique_ptr<KX::ShowFileItem> bare(act->clone());
    // Deleting from a clone leaves the original act with its groups, which the last comparison
    // needs.
    bare->deleteChildren(0, bare->childCount());
    const std::string actBlock = fixture("new_act.hex");
    ASSERT_EQ(actBlock.size(), 20u + 93u);
    EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*bare)), KXTest::hex(actBlock));

    // The top group: 3 tracks, then 10 nested groups of 5 tracks.
    const std::string track = fixture("track.hex");
    const std::string nested = fixture("nested_group.hex");
    // A track is a header and 5 bytes of own data, 20 + 5 = 25. A nested group is a header, 5
    // bytes of own data and five tracks, 20 + 5 + 5 * 25 = 150.
    ASSERT_EQ(track.size(), 25u);
    ASSERT_EQ(nested.size(), 150u);
    std::string groupBody = std::string(5, '\0'); // unnamed, no record
    for (int i = 0; i < 3; ++i)
        groupBody += track;
    for (int i = 0; i < 10; ++i)
        groupBody += nested;
    // The type id fills the upper 24 bits of the first word, so 0xB479D4 is stored as 00 D4 79 B4.
    // The body is 5 + 3 * 25 + 10 * 150 = 1580 bytes, which makes a block of 1600 with its header.
    const std::string group =
        le(0xB479D4u << 8, 4) + le(5, 4) + le(13, 4) + le(groupBody.size(), 8) + groupBody;

    const std::string actBody = actBlock.substr(20) + group;
    // Only the type word can be reused from the childless block, because its sub-block count and
    // total size describe an act without groups. Here the count is 1 and the size is 93 + 1600 =
    // 1693.
    const std::string expected =
        actBlock.substr(0, 4) + le(93, 4) + le(1, 4) + le(actBody.size(), 8) + actBody;
    EXPECT_EQ(KXTest::hex(KXTest::plainBlockBytes(*act)), KXTest::hex(expected));
}

TEST_F(CompositionFileTest, AFailedSaveLeavesThePreviousFileAsItWas)
{
    std::string error;
    ASSERT_EQ(CompositionFile::write(*KX::newComposition("Old", "Act"), path("show.kxc"), &keys, error), 0);
    const std::string before = KXTest::readFile(path("show.kxc"));
    const uint64_t size = CompositionFile::writeBytes(*editedComposition(), &keys).size();
    // The writes break off before the first byte, inside the key field, right after the 132-byte
    // header, among the blocks and one byte before the end. The size is taken from the same
    // composition written to memory, which keeps size - 1 just short of a complete file.
    for (uint64_t failAt : {uint64_t(0), uint64_t(100), uint64_t(132), uint64_t(600), size - 1}) {
        KX::BlockFile container;
        container.injectWriteFailureAfter(failAt);
        const int result =
            CompositionFile::write(*editedComposition(), path("show.kxc"), &keys, error, &container);
        EXPECT_LT(result, 0) << failAt;
        EXPECT_FALSE(error.empty()) << failAt;
        EXPECT_EQ(KXTest::readFile(path("show.kxc")), before) << failAt;
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"show.kxc"}) << failAt;
    }
    // The return code tells the causes apart: -2 when the target directory does not exist, -1 when
    // the key provider refuses. The refused save is aimed at the existing file, so its content is
    // compared once more at the end.
    EXPECT_EQ(CompositionFile::write(*KX::newComposition("Old", "Act"),
                                     dir.filePath("missing/show.kxc").toStdString(), &keys, error),
              -2);
    KXTest::TestKeyProvider refusing;
    refusing.refuseCreate = true;
    EXPECT_EQ(CompositionFile::write(*KX::newComposition("Old", "Act"), path("show.kxc"), &refusing, error),
              -1);
    EXPECT_EQ(KXTest::readFile(path("show.kxc")), before);
}

// Pairs an input with a fragment its error text must contain, so a case also fails when the input
// is refused for another reason than the expected one.
struct Refusal
{
    const char* what;
    std::string bytes;
    const char* errorPart;
};

TEST_F(CompositionFileTest, FilesThatHoldNoWholeCompositionAreRefused)
{
    const std::string good = CompositionFile::writeBytes(*editedComposition(), &keys);
    KX::Act act;
    act.setName("Stray");
    // The container is well formed here, and only the type of its first block keeps it from being
    // a composition.
    const std::string actFirst = KXTest::writeContainer([&](KX::BlockFile& f) { act.write(f); }, "KXCO");
    const std::string empty = KXTest::writeContainer([](KX::BlockFile&) {}, "KXCO");
    std::string flipped = good;
    // Offset 140 is 132 + 8, the low byte of the show's sub-block count. The payload is enciphered
    // by XOR, so flipping this bit flips the same bit of the plain count and changes it by 64.
    flipped[140] = static_cast<char>(flipped[140] ^ 0x40); // inside the show's block header
    const Refusal cases[] = {
        {"nothing", std::string(), "no document"},
        {"a header cut short", good.substr(0, 100), "no document"},
        {"no block", empty, "holds no composition"},
        {"an act first", actFirst, "0xB479A7"},
        {"the last byte missing", good.substr(0, good.size() - 1), "damaged"},
        {"half the file", good.substr(0, good.size() / 2), "damaged"},
        {"a damaged block size", flipped, "damaged"},
    };
    for (const Refusal& c : cases) {
        std::string error;
        EXPECT_FALSE(CompositionFile::readBytes(c.bytes, &keys, error)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(CompositionFileTest, EveryTruncationIsRefused)
{
    const std::string good = CompositionFile::writeBytes(*KX::newComposition("Cut", "Act"), &keys);
    // Each length below 400 is tried, which takes in the container header and the first block
    // headers, then every 37th, which limits the number of reads. The full length is left out
    // because that input is valid.
    for (size_t size = 0; size < good.size(); size += (size < 400 ? 1 : 37)) {
        std::string error;
        ASSERT_FALSE(CompositionFile::readBytes(good.substr(0, size), &keys, error)) << size;
        ASSERT_FALSE(error.empty()) << size;
    }
}

TEST_F(CompositionFileTest, FilesThatCannotBeOpenedSaySo)
{
    std::string error;
    EXPECT_FALSE(CompositionFile::read(path("absent.kxc"), &keys, error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
    // The text is 120 characters long, 12 short of a container header, so it is refused for its
    // length whatever it says.
    KXTest::writeFile(path("text.kxc"), "just some text, not a container at all, but long enough to be one? "
                                        "no: the header of a container alone is 132 bytes long");
    EXPECT_FALSE(CompositionFile::read(path("text.kxc"), &keys, error));
    EXPECT_NE(error.find("no document"), std::string::npos) << error;

    KXTest::TestKeyProvider refusing;
    refusing.refuseOpen = true;
    // Written with a provider that agrees, so the file is valid and only the refused key can make
    // the read fail. The error is then the same "no document" as for a file that is no container.
    ASSERT_EQ(CompositionFile::write(*KX::newComposition("A", "B"), path("a.kxc"), &keys, error), 0);
    EXPECT_FALSE(CompositionFile::read(path("a.kxc"), &refusing, error));
    EXPECT_NE(error.find("no document"), std::string::npos) << error;
}

TEST_F(CompositionFileTest, AnyContainerMagicIsReadAsTheLoaderDoes)
{
    const std::unique_ptr<KX::Show> show = KX::newComposition("Pattern", "Act");
    // The show's block is put behind another magic than the KXCO that writeBytes uses, so the read
    // succeeds only if the magic does not decide whether a container is accepted.
    const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& f) { show->write(f); }, "KXPA");
    std::string error;
    const std::unique_ptr<KX::Show> read = CompositionFile::readBytes(bytes, &keys, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->name(), "Pattern");
}

} // namespace

TEST_F(CompositionFileTest, AReadSaysHowManyBlocksItLeftOut)
{
    // The footage folder holds one medium; a cut file gives nothing at all.
    struct Case
    {
        KXTest::Damage damage;
        bool reads;
        uint64_t skipped;
    };
    // Damage confined to one block costs that block alone: the show still reads and 1 is reported.
    // A cut container yields null and a count of 0, so a count of 0 alone does not mean that the
    // read succeeded.
    const Case cases[] = {
        {KXTest::Damage::None, true, 0},
        {KXTest::Damage::TypeFlipped, true, 1},
        {KXTest::Damage::CountLowered, true, 1},
        {KXTest::Damage::Cut, false, 0},
    };
    KX::ShowFile root;
    const KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, nullptr);
    c.show->unresolveLinks();
    const std::string whole = CompositionFile::writeBytes(*c.show, &keys);
    for (const Case& k : cases) {
        SCOPED_TRACE(KXTest::damageName(k.damage));
        const std::string bytes = KXTest::damaged(whole, int(KX::TypeId::MediaFolder), k.damage, &keys);
        // Checks the test's own input: a damage that left the bytes as they were would prove
        // nothing, and None must not touch them.
        EXPECT_EQ(bytes == whole, k.damage == KXTest::Damage::None);
        std::string error;
        // No case expects 99, so the reader has to set the count itself, even when it is 0 and
        // even when the read fails.
        uint64_t skipped = 99;
        std::unique_ptr<KX::Show> read = CompositionFile::readBytes(bytes, &keys, error, &skipped);
        EXPECT_EQ(read != nullptr, k.reads) << error;
        EXPECT_EQ(skipped, k.skipped);
        const std::string file = path("damaged.kxc");
        KXTest::writeFile(file, bytes);
        // Set again, or the file read could pass on the count left by the byte read.
        skipped = 99;
        read = CompositionFile::read(file, &keys, error, &skipped);
        EXPECT_EQ(read != nullptr, k.reads) << error;
        EXPECT_EQ(skipped, k.skipped);
    }
}

TEST_F(CompositionFileTest, AReadSaysWhichValuesItCorrected)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* label;
        std::vector<std::pair<double, double>> points;
        uint64_t corrected;
        std::vector<std::string> fields;
    };
    // The count goes by value and the list by field name: the last case corrects two x and two y
    // values, which gives 4 but names each field once. The first case shows that 32767 and -32768
    // still pass unchanged.
    const Case cases[] = {
        {"within", {{-500, 0}, {32767, -32768}}, 0, {}},
        {"not a number", {{nan, 0}, {0, nan}}, 2, {"node x", "node y"}},
        {"far and infinite", {{1e300, -inf}, {inf, -1e300}}, 4, {"node x", "node y"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        KX::ShowFile root;
        const KXTimelineTest::SmallComposition c = KXTimelineTest::buildSmallComposition(root, nullptr);
        KX::Sequence* animation = KXTimelineTest::addAnimation(*c.show, "Hostile");
        KX::Frame* frame = KXTimelineTest::addFrameTo(*animation);
        // The values must reach the container as they are. Had they been corrected on the way in
        // or while writing, the read would have nothing to report.
        KXTimelineTest::addLine(*frame, k.points);
        c.show->unresolveLinks();
        const std::string bytes = CompositionFile::writeBytes(*c.show, &keys);
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(fromFile ? "file" : "bytes");
            std::string error;
            uint64_t skipped = 99;
            CompositionFile::Corrections corrections;
            corrections.values = 99;
            std::unique_ptr<KX::Show> read;
            if (fromFile) {
                const std::string file = path("hostile.kxc");
                KXTest::writeFile(file, bytes);
                read = CompositionFile::read(file, &keys, error, &skipped, &corrections);
            } else {
                read = CompositionFile::readBytes(bytes, &keys, error, &skipped, &corrections);
            }
            ASSERT_TRUE(read) << error;
            // A corrected value keeps its block, so correcting and leaving out are reported
            // separately.
            EXPECT_EQ(skipped, 0u);
            EXPECT_EQ(corrections.values, k.corrected);
            EXPECT_EQ(corrections.fields, k.fields);
        }
    }
}
