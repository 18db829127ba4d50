// Loads of damaged copies say what they lost: a composition, a show file and a payload with a
// type id flipped, a child count lowered or a block cut. Whole copies say nothing.

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfileloader.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/import/foreignframeimport.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixtures.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/support/damagedcontainer.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/support/capturedlog.h"
#include "tests/support/recordingprompt.h"
#include "tests/app/showtree/support/showtreefixture.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using KX::ShowFileItem;
using KXTest::Damage;
namespace T = KX::TypeId;

// Writes the item into a container held in memory, so that a test can damage the bytes before they
// reach the disk. The two calls report success differently: createBuffer gives 1, closeBuffer
// gives 0. The checks are EXPECT because ASSERT returns without a value and cannot stand in a
// function that returns a string.
std::string containerOf(const ShowFileItem& item, const std::string& magic)
{
    KX::BlockFile file;
    std::string bytes;
    EXPECT_EQ(file.createBuffer(magic, ShowFileItemBytes::containerKeys()), 1);
    item.write(file);
    EXPECT_EQ(file.closeBuffer(bytes), 0);
    return bytes;
}

// One kind of file to damage. The item is picked out of the fixture's demo at run time, so the
// table itself holds no pointer into a tree that a later pass has already destroyed.
struct Document
{
    const char* name;
    QString file;
    std::function<const ShowFileItem*(const KXShowTreeTest::Demo&)> item;
    const char* magic;
    int block; // damaged
};

// What a load must give after this damage: `loads` asks for an object, `lost` for the message
// about missing parts. A cut copy has neither, since without an object nothing incomplete could be
// saved again.
struct Case
{
    Damage damage;
    bool loads;
    bool lost;
};

// A cut block ends the read: nothing is taken from a file that runs out inside an object.
const Case cases[] = {
    {Damage::None, true, false},
    {Damage::TypeFlipped, true, true},
    {Damage::CountLowered, true, true},
    {Damage::Cut, false, false},
};

} // namespace

// Two documents, four kinds of damage and two ways of loading make sixteen loads. The eight with a
// flipped type or a lowered count must each report their loss exactly once; the other eight must
// show no message.
TEST(DamagedLoads, EachLoadSaysWhatItLost)
{
    KXShowTreeTest::registerShowTreeTypes();
    const Document documents[] = {
        // The footage folder of the composition holds one medium.
        {"composition", "show.kxc", [](const KXShowTreeTest::Demo& d) { return d.show.show; }, "KXCO",
         int(T::MediaFolder)},
        {"show file", "workspace.kxs", [](const KXShowTreeTest::Demo& d) { return d.root.get(); }, "KXSF",
         int(T::CueList)},
    };
    for (const Document& document : documents) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(document.name) + ", " + KXTest::damageName(c.damage));
            KXShowTreeTest::ModelFixture f;
            KXTest::RecordingPrompt prompt;
            f.model->setPrompt(&prompt);
            QTemporaryDir dir;
            const std::string whole = containerOf(*document.item(f.demo), document.magic);
            const std::string bytes = KXTest::damaged(whole, document.block, c.damage, ShowFileItemBytes::containerKeys());
            // Damage that changes no byte would test a whole file under a damaged name, so the
            // test stops here if the copy equals the original.
            if (c.damage != Damage::None)
                ASSERT_TRUE(bytes != whole);
            const QString path = dir.filePath(document.file);
            KXTest::writeFile(path.toStdString(), bytes);

            // Quiet loads (the start-up setups) are told the loss as well.
            for (const bool quiet : {false, true}) {
                // Both passes share one prompt. Without the clearing, the quiet pass would find
                // the first pass's message as well and count two.
                prompt.messages.clear();
                std::unique_ptr<ShowFileItem> item(f.model->loadFile(path, quiet));
                EXPECT_EQ(item != nullptr, c.loads);
                // Covers the whole copy and the cut one: the first has lost nothing, the second
                // gave no object at all.
                if (!c.lost) {
                    EXPECT_TRUE(prompt.messages.empty());
                    continue;
                }
                // ASSERT rather than EXPECT, because the next checks index the first message.
                ASSERT_EQ(prompt.messages.size(), 1u);
                EXPECT_EQ(prompt.messages[0].title, "File incomplete");
                EXPECT_EQ(prompt.messages[0].text,
                          QString("Parts of %1 could not be read and are left out (1 blocks). Saving it again "
                                  "would lose them.")
                              .arg(path));
            }
        }
    }
}

// A vector object "Lines" with one path of two lit nodes.
KX::VectorObject* vectorObject()
{
    auto* object = new KX::VectorObject;
    object->setName("Lines");
    auto path = std::make_unique<KX::Path>();
    // Two nodes at x -1000 and 1000 with opaque white on both sides make one visible line. The
    // object is returned as a bare pointer, so the caller has to hand it to a parent.
    for (const double x : {-1000.0, 1000.0}) {
        KX::PathNode node;
        node.x = x;
        node.colourIn = node.colourOut = 0xffffffffu;
        path->appendNode(node);
    }
    object->appendPath(std::move(path));
    return object;
}

// The damage here leaves the block structure intact and has a block read by another class's
// reader. The loss then shows either as data that reader leaves behind or as children its
// post-load drops, and both have to end up in the skipped count.
TEST(DamagedLoads, ABlockTurnedIntoAnotherTypeSaysWhatItLost)
{
    KXShowTreeTest::registerShowTreeTypes();
    // Hides the table type of the same name above: these cases differ in how the frame is filled
    // and in the number of skipped blocks.
    struct Case
    {
        const char* name;
        std::function<void(KX::Frame&)> fill;
        int from;  // the first block of this id is made one of `to`; 0: none
        int to;
        uint64_t skipped;
    };
    const auto lines = [](KX::Frame& frame) { frame.appendChild(vectorObject()); };
    const Case cases[] = {
        // The raster object's reader takes the frame's sub-blocks for fields of its own.
        {"a frame read as a raster object", lines, int(T::Frame), int(T::RasterObject), 1},
        // The effect's reader runs past the object's data, and its post-load drops the path.
        {"a vector object read as an effect", lines, int(T::VectorObject), int(T::ScaleEffect), 2},
        // Read exactly, but the effect's post-load drops what it does not take.
        {"an effect holding a vector object",
         [](KX::Frame& frame) {
             // Here the mismatch is in the tree before it is written, so `from` is 0 and the
             // stored bytes stay as they are. The effect takes the vector object, and the frame
             // takes the effect.
             ShowFileItem* effect = ShowFileItem::create(T::ScaleEffect);
             effect->appendChild(vectorObject());
             frame.appendChild(effect);
         },
         0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KXShowTreeTest::ModelFixture f;
        KXTest::RecordingPrompt prompt;
        f.model->setPrompt(&prompt);
        std::unique_ptr<KX::Sequence> animation = KX::newAnimation("Damaged");
        auto* frame = new KX::Frame;
        frame->setName("Frame 1");
        animation->frames()->appendChild(frame);
        c.fill(*frame);

        std::string bytes = containerOf(*animation, "KXAN");
        // Only the first block with the wanted id is changed; the break keeps later blocks of the
        // same type as they were.
        for (const KXTest::BlockAt& block : KXTest::blocksOf(bytes, ShowFileItemBytes::containerKeys())) {
            if (c.from == 0 || block.id != c.from)
                continue;
            // The payload is a XOR keystream: the stored id bytes flip as the plain ones do.
            const uint32_t change = uint32_t(c.from ^ c.to);
            // With stored = id ^ key, XORing in `from ^ to` gives `to ^ key`, so the keystream
            // need not be known. The id starts one byte past the block's offset, lowest byte
            // first. Three bytes are changed, so both ids must agree above bit 23.
            for (int i = 0; i < 3; ++i)
                bytes[block.offset + 1 + i] = char(bytes[block.offset + 1 + i] ^ ((change >> (8 * i)) & 0xFF));
            break;
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("damaged.kxa"));
        KXTest::writeFile(file.toStdString(), bytes);

        // What the container has to say goes to the log, never to standard output.
        KXTest::CapturedLog log;
        ::testing::internal::CaptureStdout();
        // The capture of standard output spans just the load, so output from elsewhere cannot fail
        // the check below.
        std::unique_ptr<ShowFileItem> item(f.model->loadFile(file, false));
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        log.take();
        EXPECT_NE(item, nullptr);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].title, "File incomplete");
        // The expected text is built by the loader's own function, so a change of wording does not
        // break the test; the path and the number of skipped blocks still have to match.
        EXPECT_EQ(prompt.messages[0].text.toStdString(), ShowFileLoader::lossMessage(file, c.skipped).text.toStdString());
    }
}

// Three things go wrong in one file, and each gets its own message in a fixed order: the refusal,
// the loss, then the corrected values.
TEST(DamagedLoads, ARefusedObjectIsToldFirstAndWithoutItsValues)
{
    KXShowTreeTest::registerShowTreeTypes();
    KXShowTreeTest::ModelFixture f;
    KXTest::RecordingPrompt prompt;
    f.model->setPrompt(&prompt);
    // One value out of range in a fixture that is kept, 600 in one refused for its 600 attributes.
    const auto fixture = [](const char* name, int attributes) {
        auto* made = new KX::Lighting::Fixture;
        made->setName(name);
        for (int i = 0; i < attributes; ++i) {
            auto* attribute = new KX::Lighting::Attribute;
            attribute->setName("Channel " + std::to_string(i));
            // A NaN counts as a value out of range, so each attribute made here brings one
            // correction if its fixture is kept.
            attribute->setDefaultValue(std::numeric_limits<double>::quiet_NaN());
            made->appendChild(attribute);
        }
        return made;
    };
    KX::Lighting::Fixtures library;
    library.setName("Library");
    library.appendChild(fixture("Kept", 1));
    library.appendChild(fixture("Wide", 600));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("library.kdl"));
    KXTest::writeFile(file.toStdString(), containerOf(library, "KXFL"));

    std::unique_ptr<ShowFileItem> item(f.model->loadFile(file, false));
    ASSERT_NE(item, nullptr);
    // "Kept" stays and "Wide" is gone; the refusal of one child does not fail the whole library.
    EXPECT_EQ(item->childCount(), 1u);
    std::vector<std::string> titles;
    for (const auto& message : prompt.messages)
        titles.push_back(message.title.toStdString());
    ASSERT_EQ(titles, (std::vector<std::string>{"Objects refused", "File incomplete", "Values out of range"}));
    // The refused fixture counts as one lost block, not as 600 for the attributes inside it.
    EXPECT_EQ(prompt.messages[1].text, ShowFileLoader::lossMessage(file, 1).text);
    // One corrected value, not 601: the 600 NaNs in the refused fixture went with it and must not
    // be reported as corrected.
    EXPECT_EQ(prompt.messages[2].text.toStdString(),
              ShowFileLoader::correctionMessage(file, 1, {QStringLiteral("attribute default value")}).text.toStdString());
}

// The same four damages on a drag payload instead of a file. The bytes are read directly first, to
// see the object and the skipped count, and then dropped on the model, to see the message.
TEST(DamagedLoads, ADroppedPayloadSaysWhatItLost)
{
    KXShowTreeTest::registerShowTreeTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(KXTest::damageName(c.damage));
        KXShowTreeTest::ModelFixture f;
        KXTest::RecordingPrompt prompt;
        f.model->setPrompt(&prompt);
        ShowFileItem* animations = f.demo.show.clip->animation()->parent();
        // The animation's layers folder holds one layer.
        const std::string whole =
            ShowFileItemBytes::write({f.demo.show.clip->animation()}, ShowFileItemBytes::containerKeys());
        const std::string bytes = KXTest::damaged(whole, int(T::Layers), c.damage, ShowFileItemBytes::containerKeys());
        // 99 is no expected result, so the check also fails if the reader leaves the count unset.
        uint64_t skipped = 99;
        std::vector<ShowFileItem*> read =
            ShowFileModel::readItemsFromBytes(QByteArray(bytes.data(), int(bytes.size())), &skipped);
        EXPECT_EQ(read.size(), c.loads ? 1u : 0u);
        EXPECT_EQ(skipped, c.lost ? 1u : 0u);
        for (ShowFileItem* item : read)
            delete item;

        QMimeData data;
        data.setData(ShowFileItemMimeData::ItemsFormat, QByteArray(bytes.data(), int(bytes.size())));
        const unsigned before = animations->childCount();
        // The drop is accepted even when the payload is cut and nothing comes of it; the child
        // count below tells the two apart.
        EXPECT_TRUE(f.model->dropMimeData(&data, Qt::CopyAction, 0, 0, f.indexOf(animations)));
        EXPECT_EQ(animations->childCount(), before + (c.loads ? 1u : 0u));
        ASSERT_EQ(prompt.messages.size(), c.lost ? 1u : 0u);
        if (c.lost)
            EXPECT_EQ(prompt.messages[0].title, "File incomplete");
    }
}

TEST(DamagedLoads, EveryClassReadsBackAllItWrote)
{
    // A class whose reader leaves data unread would report every load of it as damaged.
    KXShowTreeTest::registerShowTreeTypes();
    int made = 0;
    // Tries the 384 ids from 0xB47980 to 0xB47AFF. Ids that create() knows no class for give null
    // and are passed over, so a new class in this range is covered without touching the test.
    for (uint32_t id = 0xB47980; id < 0xB47B00; ++id) {
        std::unique_ptr<ShowFileItem> item(ShowFileItem::create(id));
        if (!item)
            continue;
        ++made;
        uint64_t skipped = 99;
        const std::vector<const ShowFileItem*> list{item.get()};
        std::vector<std::unique_ptr<ShowFileItem>> read =
            ShowFileItemBytes::read(ShowFileItemBytes::write(list), ShowFileItemBytes::containerKeys(), &skipped);
        EXPECT_EQ(read.size(), 1u) << std::hex << id;
        EXPECT_EQ(skipped, 0u) << std::hex << id;
    }
    // Guards the sweep itself: with no types registered the loop would skip everything and pass.
    EXPECT_GT(made, 50);
    // The demo workspace, every section filled.
    KXShowTreeTest::Demo demo = KXShowTreeTest::buildDemo();
    // The classes above were written as freshly made. The demo adds filled objects and nesting,
    // where a reader can go wrong although its empty object reads back.
    uint64_t skipped = 99;
    const std::vector<const ShowFileItem*> list{demo.root.get()};
    EXPECT_EQ(ShowFileItemBytes::read(ShowFileItemBytes::write(list), ShowFileItemBytes::containerKeys(), &skipped)
                  .size(),
              1u);
    EXPECT_EQ(skipped, 0u);
}

// The setups are read from the source tree, not from the compiled resources, and go through the
// payload reader, which reports the skipped blocks directly.
TEST(DamagedLoads, TheBuiltInSetupsAreWhole)
{
    KXShowTreeTest::registerShowTreeTypes();
    for (const char* name : {"sysdefault.kxpm", "sysdefault_de.kxpm"}) {
        SCOPED_TRACE(name);
        const std::string bytes = KXTest::readFile(std::string(KX_SOURCE_DIR) + "/resources/defaults_demo/" + name);
        // Stops on an empty read, so that a missing file is not mistaken for a damaged one.
        ASSERT_FALSE(bytes.empty());
        uint64_t skipped = 99;
        std::vector<ShowFileItem*> read =
            ShowFileModel::readItemsFromBytes(QByteArray(bytes.data(), int(bytes.size())), &skipped);
        EXPECT_EQ(read.size(), 1u);
        EXPECT_EQ(skipped, 0u);
        for (ShowFileItem* item : read)
            delete item;
    }
}
