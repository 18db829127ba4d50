/*
 * Checks what a drag or clipboard payload of show tree objects carries and how it reads back.
 * Objects go in through createMimeData() or serializeItems() and come out as container bytes under
 * ItemsFormat and packed type ids under IdsFormat; readItemsFromBytes() turns the container bytes
 * into new objects that the caller must delete. Results are compared by their serialised bytes,
 * since the objects read are copies at other addresses. The fixture registers the object types
 * ahead of each test, before anything is written or read.
 */
#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/palettecolor.h"
#include "engine/model/timeline/clip.h"
#include "tests/app/showtree/support/alltypes.h"
#include "tests/app/showtree/support/guienvironment.h"
#include "tests/app/showtree/support/showtreefixture.h"
#include "tests/support/memorycontainer.h"

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

using KX::ShowFileItem;
using KXShowTreeTest::ModelFixture;
namespace T = KX::TypeId;

const QString ItemsFormat = QString::fromLatin1(ShowFileItemMimeData::ItemsFormat);
const QString IdsFormat = QString::fromLatin1(ShowFileItemMimeData::IdsFormat);

// Takes over the raw pointers handed back by readItemsFromBytes(), so the objects are freed even
// when an ASSERT leaves the test early. The same pointers must not be deleted or wrapped a second
// time.
struct Owned
{
    std::vector<std::unique_ptr<ShowFileItem>> items;
    explicit Owned(const std::vector<ShowFileItem*>& raw)
    {
        for (ShowFileItem* item : raw)
            items.emplace_back(item);
    }
};

std::string bytesOf(const ShowFileItem& item)
{
    return KXShowTreeTest::treeBytes(item);
}

// Container bytes of the program's key, made block by block.
std::string containerBytes(const std::function<void(KX::BlockFile&)>& write)
{
    // The order matters: the buffer is opened with the program's keys, the callback writes its
    // blocks, and only closeBuffer() fills the string. If createBuffer() returns anything but 1,
    // the callback is not run and the result is empty.
    KX::BlockFile file;
    std::string bytes;
    if (file.createBuffer(std::string(), ShowFileItemBytes::containerKeys()) != 1)
        return bytes;
    write(file);
    file.closeBuffer(bytes);
    return bytes;
}

class Payload : public ::testing::Test
{
  protected:
    void SetUp() override { KXShowTreeTest::registerShowTreeTypes(); }
};

} // namespace

TEST_F(Payload, ObjectsRoundTripThroughTheMimeData)
{
    ModelFixture f;
    ShowFileItem* square = f.demo.show.clip->animation();
    ShowFileItem* warm = f.demo.warm;
    std::unique_ptr<QMimeData> data(f.model->createMimeData({square, warm}));
    const QByteArray bytes = data->data(ItemsFormat);
    ASSERT_FALSE(bytes.isEmpty());
    Owned read(ShowFileModel::readItemsFromBytes(bytes));
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(bytesOf(*read.items[0]), bytesOf(*square));
    EXPECT_EQ(bytesOf(*read.items[1]), bytesOf(*warm));
    EXPECT_EQ(read.items[0]->parent(), nullptr);
    EXPECT_EQ(read.items[0]->itemModel(), nullptr);
    // Made anew on every request: the same bytes but for the container's fresh salt.
    EXPECT_EQ(Owned(ShowFileModel::readItemsFromBytes(data->data(ItemsFormat))).items.size(), 2u);
}

// Reading stops at the first block whose type is not known: the red colour before it is kept, and
// the blue one after it is dropped although its own block is whole.
TEST_F(Payload, ThreeObjectsWithAnUnknownMiddleOneReadAsTheFirst)
{
    KX::PaletteColor red(0xffff0000u), blue(0xff0000ffu);
    red.setName("Red");
    const std::string bytes = containerBytes([&](KX::BlockFile& file) {
        red.write(file);
        file.beginBlock(0x123456, 1);
        file.writeInt32(7);
        file.endBlock();
        blue.write(file);
    });
    Owned read(ShowFileModel::readItemsFromBytes(QByteArray(bytes.data(), static_cast<int>(bytes.size()))));
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(bytesOf(*read.items[0]), bytesOf(red));
}

TEST_F(Payload, IdBytesAreExact)
{
    KX::Sequence animation;
    KX::Frame frame;
    const QByteArray ids = ShowFileModel::serializeItemTypes({&animation, &frame});
    // Four bytes per object, lowest byte first: 85 79 b4 00 is 0x00b47985 for the sequence, and
    // the frame's id is one higher.
    EXPECT_EQ(ids, QByteArray::fromHex("8579b4008679b400"));
    EXPECT_TRUE(ShowFileModel::serializeItemTypes({}).isEmpty());
    std::unique_ptr<QMimeData> data(ShowFileModel::createMimeData({&animation, &frame}));
    EXPECT_EQ(data->data(IdsFormat), ids);
    // Read back in whole steps; a cut-off step is ignored.
    EXPECT_EQ(ShowFileItemBytes::readTypeIds(std::string("\x85\x79\xb4\x00\x86\x79", 6)),
              std::vector<uint32_t>{0xB47985u});
}

TEST_F(Payload, FormatsAndWhatASingleObjectCarries)
{
    KX::PaletteColor red(0xffff0000u), green(0x8000ff00u);
    std::unique_ptr<ShowFileItemMimeData> one(ShowFileModel::createMimeData({&red}));
    const QStringList formats = one->formats();
    const QStringList tail = formats.mid(formats.size() - 4);
    EXPECT_EQ(tail, (QStringList{"ShowFileItemMimeData", "application/kxlib-internal",
                                 "application/kxlib-internal-ids", "text/uri-list"}));
    EXPECT_TRUE(one->hasFormat("text/uri-list"));
    EXPECT_TRUE(one->hasFormat("ShowFileItemMimeData"));
    EXPECT_FALSE(one->hasFormat("Application/kxlib-internal"));
    EXPECT_TRUE(one->urls().isEmpty());
    ASSERT_TRUE(one->hasColor());
    EXPECT_EQ(qvariant_cast<QColor>(one->colorData()).rgba(), QColor(255, 0, 0, 255).rgba());
    EXPECT_FALSE(one->hasImage());

    // With two objects the payload offers neither colour nor image, although each of them alone
    // would give a colour.
    std::unique_ptr<ShowFileItemMimeData> two(ShowFileModel::createMimeData({&red, &green}));
    EXPECT_FALSE(two->hasColor());
    EXPECT_FALSE(two->hasImage());

    // A translucent colour keeps its alpha.
    std::unique_ptr<ShowFileItemMimeData> clear(ShowFileModel::createMimeData({&green}));
    EXPECT_EQ(qvariant_cast<QColor>(clear->colorData()).alpha(), 0x80);

    // An animation without frames carries an empty image; a frame its picture.
    KX::Sequence empty;
    std::unique_ptr<ShowFileItemMimeData> animation(ShowFileModel::createMimeData({&empty}));
    // hasImage() is true even though the image is null, so a receiver has to check isNull() before
    // using the picture.
    ASSERT_TRUE(animation->hasImage());
    EXPECT_TRUE(qvariant_cast<QImage>(animation->imageData()).isNull());
    KX::Frame frame;
    std::unique_ptr<ShowFileItemMimeData> framed(ShowFileModel::createMimeData({&frame}));
    EXPECT_EQ(qvariant_cast<QImage>(framed->imageData()).size(), QSize(480, 480));

    // setColorFromItem on a plain payload, and on an object of another kind.
    QMimeData plain;
    ShowFileItemMimeData::setColorFromItem(&plain, &frame);
    EXPECT_FALSE(plain.hasColor());
    ShowFileItemMimeData::setColorFromItem(&plain, &red);
    EXPECT_TRUE(plain.hasColor());
}

TEST_F(Payload, CopiesAndTheirPathsFoundByIdentity)
{
    ModelFixture f;
    ShowFileItem* warm = f.demo.warm;
    ShowFileItem* front = f.demo.front;
    std::unique_ptr<ShowFileItemMimeData> data(f.model->createMimeData({warm, front}));
    const std::vector<ShowFileItem*> presets = data->itemsOfType(T::Preset);
    ASSERT_EQ(presets.size(), 1u);
    // The payload holds its own copy of the preset, equal in bytes but at another address, and
    // gives for that copy the index path its source has in the model.
    EXPECT_NE(presets[0], warm);
    EXPECT_EQ(bytesOf(*presets[0]), bytesOf(*warm));
    EXPECT_EQ(data->itemIds(presets[0]), f.model->itemIndexPath(warm));
    // Equal content is not identity.
    std::unique_ptr<ShowFileItem> twin(warm->clone());
    EXPECT_TRUE(data->itemIds(twin.get()).empty());
    // Even the source object finds no path: itemIds() goes by the address of the payload's copies,
    // and warm is not one of them.
    EXPECT_TRUE(data->itemIds(warm).empty());
}

TEST_F(Payload, ModelMimeDataTakesColumnZeroOnly)
{
    ModelFixture f;
    KX::Sequence* square = f.demo.show.clip->animation();
    ShowFileItem* layers = square->layers();
    // The three layers are appended last, so childCount() - 3 + row below picks them out whatever
    // layers were there before.
    for (int i = 0; i < 3; ++i) {
        auto* layer = new KX::Layer(10 + i);
        layer->setName("L" + std::to_string(i));
        layers->appendChild(layer);
    }
    const QModelIndex parent = f.indexOf(layers);
    ASSERT_EQ(f.model->columnCount(parent), 4);
    // Three rows of four columns give 12 indexes, yet only the column 0 index of a row stands for
    // an object: 3 items, whose 3 ids of 4 bytes make the 12 bytes checked below.
    QModelIndexList indexes;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            indexes << f.model->index(static_cast<int>(layers->childCount()) - 3 + row, column, parent);
    std::unique_ptr<QMimeData> data(f.model->mimeData(indexes));
    auto* payload = dynamic_cast<ShowFileItemMimeData*>(data.get());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->items().size(), 3u);
    EXPECT_EQ(data->data(IdsFormat).size(), 12);
    EXPECT_EQ(f.model->mimeTypes(), (QStringList{"text/uri-list", "text/plain", "application/x-color",
                                                 "application/kxlib-internal"}));
}

TEST_F(Payload, TruncatedOrForeignBytesReadAsNothing)
{
    ModelFixture f;
    const std::vector<ShowFileItem*> sources{f.demo.warm, f.demo.front, f.demo.show.clip->animation()};
    const QByteArray whole = ShowFileModel::serializeItems(sources);
    ASSERT_EQ(Owned(ShowFileModel::readItemsFromBytes(whole)).items.size(), 3u);
    // The format has no count: a cut right after an object is a shorter payload, read as the
    // objects before the cut, each whole. Every other cut reads as nothing.
    int shorter = 0;
    // Tries all lengths from 0 to one byte short of the whole. With three objects only two such
    // cuts fall right behind an object, after the first and after the second, hence the 2 expected
    // at the end.
    for (int size = 0; size < whole.size(); ++size) {
        Owned read(ShowFileModel::readItemsFromBytes(whole.left(size)));
        for (size_t i = 0; i < read.items.size(); ++i)
            EXPECT_EQ(bytesOf(*read.items[i]), bytesOf(*sources[i])) << size;
        shorter += read.items.empty() ? 0 : 1;
    }
    EXPECT_EQ(shorter, 2);
    // A flipped byte anywhere in the body gives all or nothing, never a crash.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        QByteArray damaged = whole;
        const int at = static_cast<int>(random() % static_cast<unsigned>(damaged.size()));
        // The mask is 1 to 255 and never 0, so the chosen byte does change. With the fixed seed
        // the same 200 damages come up on each run.
        damaged[at] = static_cast<char>(damaged[at] ^ static_cast<char>(1 + random() % 255));
        Owned read(ShowFileModel::readItemsFromBytes(damaged));
        EXPECT_LE(read.items.size(), 3u);
    }
    // A container of another key, and bytes that are no container at all.
    const std::string foreign = KXTest::writeToBuffer(*f.demo.warm);
    EXPECT_TRUE(Owned(ShowFileModel::readItemsFromBytes(QByteArray(foreign.data(), static_cast<int>(foreign.size()))))
                    .items.empty());
    EXPECT_TRUE(Owned(ShowFileModel::readItemsFromBytes(QByteArray("0x7f3a2c10 ShowFileItem *"))).items.empty());
    EXPECT_TRUE(Owned(ShowFileModel::readItemsFromBytes(QByteArray())).items.empty());
}

// A payload on the clipboard outlives what its objects point at: a copied clip keeps the
// animation it plays, a copied frame the layer of its objects, whatever the tree does after.
TEST_F(Payload, CarriedCopiesKeepTheirReferencesWhenTheirTargetsLeave)
{
    ModelFixture f;
    KX::Clip* clip = f.demo.show.clip;
    KX::Sequence* square = clip->animation();
    ASSERT_NE(square, nullptr);
    auto* layer = new KX::Layer(7);
    square->layers()->appendChild(layer);
    auto* frame = static_cast<KX::Frame*>(square->frames()->child(0));
    frame->objects().back()->setLayer(layer);
    const std::string clipBefore = bytesOf(*clip);
    const std::string frameBefore = bytesOf(*frame);
    std::unique_ptr<QMimeData> data(f.model->createMimeData({clip, frame}));

    ShowFileItem* collection = square->parent();
    // Removing the row takes the animation out of its collection, and clearing the undo stack
    // deletes the commands on it, so the removal cannot be undone. From here on square, frame and
    // layer must not be used.
    ASSERT_TRUE(f.model->removeRows(f.indexOf(square).row(), 1, f.indexOf(collection)));
    f.model->undoStack(0)->clear();

    // The bytes are made at this request, after the removal, so they can only come from what the
    // payload's own copies hold.
    Owned read(ShowFileModel::readItemsFromBytes(data->data(ItemsFormat)));
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(static_cast<KX::Clip*>(read.items[0].get())->animationName(), "Square");
    // Compared inside EXPECT_TRUE, so a failure prints the message instead of two long binary
    // strings.
    EXPECT_TRUE(bytesOf(*read.items[0]) == clipBefore) << "the clip lost what it plays";
    EXPECT_EQ(static_cast<KX::Frame*>(read.items[1].get())->objects().back()->layerId(), 7);
    EXPECT_TRUE(bytesOf(*read.items[1]) == frameBefore) << "the frame's object lost its layer";
}
