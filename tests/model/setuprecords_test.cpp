/*
 * Checks the small records of a show, from universes and layers to media objects, mostly by
 * storing an item, reading it back and comparing fields. Three helpers carry the data: one builds
 * a block by hand, one sends an item through a memory container and the factory, and one reads
 * into an item the test already has. Further tests follow the links between surface settings and
 * busses, and the search for media files on disk.
 */
#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/mediaobject.h"
#include "engine/model/mididevicesetting.h"
#include "engine/model/palettecolor.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/typeids.h"
#include "engine/model/universeinfo.h"
#include "engine/model/universes.h"
#include "engine/model/videosurfacesettings.h"

#include "tests/support/recordingobserver.h"
#include "tests/support/showfiletestutil.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace T = KX::TypeId;

namespace {

// A block written by hand: header, name, no record, then whatever `body` writes.
std::string block(uint32_t id, int version, const std::function<void(KX::BlockFile&)>& body,
                  const std::function<void(KX::BlockFile&)>& children = nullptr)
{
    // The writer receives a pointer to the provider. Declared first, the provider is destroyed
    // last and so outlives the writer.
    KXTest::TestKeyProvider provider;
    KX::BlockFile w;
    w.createBuffer("", &provider);
    w.beginBlock(static_cast<int>(id), version);
    w.writeString("Item");
    w.writeBool(false);
    body(w);
    // Nested blocks follow the item's own data and must be written before the outer block is
    // ended, so this callback runs last.
    if (children)
        children(w);
    w.endBlock();
    std::string bytes;
    w.closeBuffer(bytes);
    return bytes;
}

// Reads the first block of the bytes into the given item (for classes the factory does not make).
void readInto(KX::ShowFileItem& item, const std::string& bytes)
{
    KXTest::TestKeyProvider provider;
    KX::BlockFile f;
    // A failed ASSERT leaves only this helper, not the calling test. The caller then goes on with
    // an item that was not read, and its own checks report the difference.
    ASSERT_EQ(f.openBuffer(bytes, "", &provider), 0);
    ASSERT_EQ(f.nextBlock(), item.typeId());
    item.read(f);
    f.leaveBlock();
}

// Writes the item to a memory container and returns what is read back. An item of another class
// gives null, so callers assert on the pointer before they use it.
template <class C>
std::unique_ptr<C> roundTrip(const C& item)
{
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(item));
    return std::unique_ptr<C>(dynamic_cast<C*>(back.release()));
}

// Uses the aliasing constructor of shared_ptr: the result shares the reference count of `owner`
// but points at the int as if it were an audio buffer. The pointer is good for comparing and
// counting only and must not be dereferenced.
std::shared_ptr<const KX::AudioBuffer> someAudio(std::shared_ptr<int>& owner)
{
    // The model only holds and shares the buffer; a stand-in object keeps it alive.
    owner = std::make_shared<int>(1);
    return std::shared_ptr<const KX::AudioBuffer>(owner, reinterpret_cast<const KX::AudioBuffer*>(owner.get()));
}

}  // namespace

TEST(UniverseInfo, StoresItsFieldsAndIsFoundByPortName)
{
    KX::UniverseInfo info;
    EXPECT_EQ(info.channelCount(), 1);
    info.setPortName("Device A/DMX 1");
    info.setLabel("Left truss");
    info.setInput(true);
    info.setChannelCount(512);
    auto back = roundTrip(info);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->portName(), "Device A/DMX 1");
    EXPECT_EQ(back->label(), "Left truss");
    EXPECT_TRUE(back->isInput());
    EXPECT_EQ(back->channelCount(), 512);

    KX::Lighting::Universes folder;
    // This universe keeps an empty port name, which is why the search for "" below finds child 0
    // and not null.
    folder.appendChild(new KX::UniverseInfo);
    // The folder takes over the item here, and `back` is null from this line on.
    folder.appendChild(back.release());
    EXPECT_EQ(folder.findChildByText("Device A/DMX 1"), folder.child(1));
    EXPECT_EQ(folder.findChildByText(""), folder.child(0));
    EXPECT_EQ(folder.findChildByText("Device B"), nullptr);
}

TEST(PreviewProjector, StoresEveryFieldAndOldBlocksHaveNoIcon)
{
    KX::PreviewProjector p;
    EXPECT_EQ(p.position.colour, 0xFF000000u);
    EXPECT_EQ(p.scanX, 1.0);
    EXPECT_TRUE(p.showBeams);
    EXPECT_FALSE(p.showScreen);
    EXPECT_TRUE(p.flag3 && p.flag4);
    p.position = {1.0, -2.0, 3.5, 0x80FF0000, 9};
    p.target = {0.0, 100.0, -4.0, 0xFF00FF00, -1};
    p.scanX = -0.75;
    p.rotation = 90.0;
    p.intensity = 0.5;
    p.showScreen = true;
    p.flag4 = false;
    // The length is given because the data contains a zero byte; without it the string would end
    // after "PNG". The comparison after the round trip thus shows that icons are stored by length.
    p.icon = std::string("\x89PNG\0\1", 6);
    auto back = roundTrip(p);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->position == p.position);
    EXPECT_TRUE(back->target == p.target);
    EXPECT_EQ(back->scanX, -0.75);
    EXPECT_EQ(back->rotation, 90.0);
    EXPECT_EQ(back->intensity, 0.5);
    EXPECT_TRUE(back->showScreen);
    EXPECT_FALSE(back->flag4);
    EXPECT_EQ(back->icon, p.icon);

    // Version 1: the same fields without the icon.
    const std::string v1 = block(T::PreviewProjector, 1, [](KX::BlockFile& w) {
        // The loop writes position and target, which share one layout: three coordinates, a colour
        // and an integer.
        for (int i = 0; i < 2; ++i) {
            w.writeDouble(1.0);
            w.writeDouble(2.0);
            w.writeDouble(3.0);
            w.writeUInt32(0xFF112233);
            w.writeInt32(0);
        }
        // The last of the four numbers is the intensity, hence the 0.25 expected below.
        for (double d : {2.0, 3.0, 4.0, 0.25})
            w.writeDouble(d);
        // All four flags are stored as false. showBeams is true in a new object, so finding it
        // false proves that it came from the block.
        for (int i = 0; i < 4; ++i)
            w.writeBool(false);
    });
    auto old = KXTest::readFromBuffer(v1);
    auto* oldPreview = dynamic_cast<KX::PreviewProjector*>(old.get());
    ASSERT_NE(oldPreview, nullptr);
    EXPECT_EQ(oldPreview->icon, "");
    EXPECT_EQ(oldPreview->intensity, 0.25);
    EXPECT_EQ(oldPreview->target.colour, 0xFF112233u);
    EXPECT_FALSE(oldPreview->showBeams);
}

TEST(PaletteColor, StoresSixteenBitChannels)
{
    KX::PaletteColor c(0x80FF4020);
    // The argument holds alpha 80, red FF, green 40 and blue 20. The stored order is red, green,
    // blue, alpha, and each byte is doubled to fill 16 bits, so 40 becomes 4040. Taking either
    // half of a channel gives the original byte back, and the colour survives unchanged.
    EXPECT_EQ(KXTest::hex(KXTest::classData(c)), "ffff404020208080");
    auto back = roundTrip(c);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->color(), 0x80FF4020u);
    EXPECT_EQ(KX::PaletteColor().color(), 0xFF000000u);
}

TEST(Layers, FolderKeepsItsLayersAndGainsADefaultOnlyWhenEmpty)
{
    KX::Layer layer(7);
    // Only one of the two flags is changed, so that swapping visible and enabled anywhere in
    // storage would show in the checks below.
    layer.setVisible(false);
    auto backLayer = roundTrip(layer);
    ASSERT_TRUE(backLayer);
    EXPECT_FALSE(backLayer->isVisible());
    EXPECT_TRUE(backLayer->isEnabled());
    EXPECT_EQ(backLayer->layerId(), 7);

    // Each layer stores its two flags and then its id. The flags differ on purpose: isEnabled must
    // report the second one, false.
    auto twoLayers = [](KX::BlockFile& w) {
        for (int id : {3, 4}) {
            w.beginBlock(T::Layer, 1);
            w.writeString("L" + std::to_string(id));
            w.writeBool(false);
            w.writeBool(true);
            w.writeBool(false);
            w.writeInt32(id);
            w.endBlock();
        }
    };
    auto folder = KXTest::readFromBuffer(block(T::Layers, 1, [](KX::BlockFile&) {}, twoLayers));
    ASSERT_TRUE(folder);
    ASSERT_EQ(folder->childCount(), 2u);
    EXPECT_EQ(folder->child(0)->name(), "L3");
    EXPECT_FALSE(dynamic_cast<KX::Layer*>(folder->child(0))->isEnabled());

    // This block has no nested layers. Reading it leaves one default layer, while the folder above
    // kept exactly its two stored ones.
    auto empty = KXTest::readFromBuffer(block(T::Layers, 1, [](KX::BlockFile&) {}));
    ASSERT_EQ(empty->childCount(), 1u);
    EXPECT_EQ(empty->child(0)->name(), "Default Layer");
}

TEST(VideoSurfaceSettings, BusChoicesAreLinksStoredByName)
{
    // The factory makes no item for this type, so the test reads into an object of its own instead
    // of using the round trip helper.
    EXPECT_EQ(KX::ShowFileItem::create(T::VideoSurfaceSettings), nullptr);
    KX::ProjectionBusses busses;
    auto* second = new KX::ProjectionBus;
    second->setName("Screen");
    busses.appendChild(second);
    // A new bus folder already holds "Main" at index 0, and the bus appended above comes after it.
    auto* main = dynamic_cast<KX::ProjectionBus*>(busses.child(0));
    ASSERT_NE(main, nullptr);

    KX::VideoSurfaceSettings s;
    EXPECT_EQ(s.lineWidth, 300.0);
    EXPECT_TRUE(s.drawLaser);
    s.setFirstBus(main);
    s.setSecondBus(main);  // both choices may name the same bus
    s.setSecondBus(second);
    EXPECT_EQ(s.firstBus(), main);
    EXPECT_EQ(s.secondBus(), second);
    // Three set calls leave two links, because choosing another second bus replaces the earlier
    // link and does not add to it.
    EXPECT_EQ(s.links().size(), 2u);
    s.lineWidth = 12.5;
    s.aspectMode = 2;

    // A copy and a read keep the names and no links.
    std::unique_ptr<KX::ShowFileItem> copy(s.clone());
    auto* c = dynamic_cast<KX::VideoSurfaceSettings*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->firstBus(), nullptr);
    EXPECT_EQ(c->firstBusName(), "Main");
    EXPECT_EQ(c->secondBusName(), "Screen");
    EXPECT_EQ(c->lineWidth, 12.5);
    KX::VideoSurfaceSettings read;
    readInto(read, KXTest::writeToBuffer(s));
    EXPECT_EQ(read.firstBus(), nullptr);
    EXPECT_EQ(read.secondBusName(), "Screen");
    EXPECT_EQ(read.aspectMode, 2u);
    // Reading restores names only. This call looks them up in the given folder and turns them into
    // links, so it has to follow the read and needs a folder that already holds the busses.
    read.resolveBusses(&busses);
    EXPECT_EQ(read.firstBus(), main);
    EXPECT_EQ(read.secondBus(), second);

    // A bus that goes away leaves its name behind.
    busses.deleteChild(second);
    // The folder has deleted the bus, so `second` must not be used from here on. Both settings
    // objects linked it, and both now return null for it.
    EXPECT_EQ(s.secondBus(), nullptr);
    EXPECT_EQ(s.secondBusName(), "Screen");
    EXPECT_EQ(s.firstBus(), main);
    EXPECT_EQ(read.secondBus(), nullptr);
    // Clearing a choice by hand also clears its name, unlike the deletion above. With the second
    // bus gone already, no link remains.
    s.setFirstBus(nullptr);
    EXPECT_EQ(s.firstBusName(), "");
    EXPECT_TRUE(s.links().empty());
    EXPECT_EQ(main->dependents().size(), 1u);  // `read` still links it
}

TEST(MidiDeviceSetting, IsCopiedWithoutTheFactory)
{
    KX::MidiDeviceSetting m;
    m.deviceName = "Port 2";
    m.deviceValue = -3;
    std::unique_ptr<KX::ShowFileItem> clone(m.clone());
    auto* c = dynamic_cast<KX::MidiDeviceSetting*>(clone.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->deviceName, "Port 2");
    EXPECT_EQ(c->deviceValue, -3);
    KX::MidiDeviceSetting copied(m);
    EXPECT_EQ(copied.deviceName, "Port 2");
    KX::MidiDeviceSetting read;
    readInto(read, KXTest::writeToBuffer(m));
    EXPECT_EQ(read.deviceValue, -3);
    EXPECT_EQ(read.deviceName, "Port 2");
    // The value comes first as 16 bits, low byte first: -3 is fdff. Then follow the length 6 in
    // four bytes and the letters of "Port 2".
    EXPECT_EQ(KXTest::hex(KXTest::classData(m)), "fdff06000000506f72742032");
}

TEST(MediaObject, DecodedAudioIsNeverStoredAndIsSharedByCopies)
{
    KXTest::RecordingObserver observer;
    KX::MediaObject media;
    media.path = "/media/song.wav";
    media.kind = KX::MediaObject::Audio;
    media.duration = 61500000;
    media.thumbnail = "png";
    media.embeddedData = std::string("RIFF\0\0", 6);
    // The fields above are plain members and report nothing when assigned. Attached here, the
    // observer sees the single change that setMediaData reports.
    observer.attach(&media);
    std::shared_ptr<int> owner;
    media.setMediaData(someAudio(owner));
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 1);
    EXPECT_EQ(observer.lockDepth(), 0);

    auto back = roundTrip(media);
    ASSERT_TRUE(back);
    // The decoded buffer is gone after the round trip although the embedded file bytes, zero bytes
    // included, have come back.
    EXPECT_EQ(back->mediaData(), nullptr);
    EXPECT_EQ(back->path, media.path);
    EXPECT_EQ(back->kind, 1u);
    EXPECT_EQ(back->duration, 61500000);
    EXPECT_EQ(back->thumbnail, "png");
    EXPECT_EQ(back->embeddedData, media.embeddedData);

    std::unique_ptr<KX::ShowFileItem> copy(media.clone());
    // Equal pointers mean that the copy refers to the same buffer and has not duplicated the
    // audio.
    EXPECT_EQ(dynamic_cast<KX::MediaObject*>(copy.get())->mediaData(), media.mediaData());
    // Copying from a source without audio releases what the copy held.
    dynamic_cast<KX::MediaObject*>(copy.get())->copyData(*back);
    EXPECT_EQ(dynamic_cast<KX::MediaObject*>(copy.get())->mediaData(), nullptr);
    // Reading drops it too.
    readInto(media, KXTest::writeToBuffer(*back));
    EXPECT_EQ(media.mediaData(), nullptr);
}

TEST(MediaObject, FallbackLookupStaysInTheCompositionFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("composition");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
    KXTest::writeFile(QDir(folder).filePath("song.wav").toStdString(), "audio");
    KXTest::writeFile(dir.filePath("elsewhere/secret.wav").toStdString(), "secret");
    const std::string comp = folder.toStdString();

    // A path that exists is used as stored; otherwise only its last part is looked up in the
    // composition folder. The fourth path, joined to that folder and simplified, would name the
    // secret file. Its last part, secret.wav, is not in the folder, so the result is empty.
    struct
    {
        std::string stored;
        std::string expected;  // relative to the temporary folder, "" for none
    } cases[] = {
        {dir.filePath("elsewhere/secret.wav").toStdString(), "elsewhere/secret.wav"},  // exists as stored
        {"/no/such/place/song.wav", "composition/song.wav"},                          // base name only
        {"C:\\Media\\song.wav", "composition/song.wav"},                              // a path from another system
        {"../elsewhere/missing/../secret.wav", ""},                                   // never leaves the folder
        {"..", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        KX::MediaObject media;
        media.path = c.stored;
        // An empty expectation is kept as it is, because asking the temporary folder for an empty
        // name would give the path of the folder itself.
        const std::string expected = c.expected.empty() ? "" : dir.filePath(QString::fromStdString(c.expected)).toStdString();
        EXPECT_EQ(media.mediaFilePath(comp), expected) << c.stored;
    }

    KX::MediaObject media;
    media.path = "/gone/song.wav";
    auto device = media.openMedia(comp);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->isReadable());
    EXPECT_FALSE(device->isWritable());
    EXPECT_EQ(device->readAll().toStdString(), "audio");

    // This name exists neither as stored nor in the folder, so opening fails until embedded data
    // is set. Then the same call returns those bytes, read-only like the file before.
    media.path = "/gone/other.wav";
    EXPECT_FALSE(media.openMedia(comp));
    media.embeddedData = "bytes";
    auto embedded = media.openMedia(comp);
    ASSERT_TRUE(embedded);
    EXPECT_TRUE(embedded->isReadable());
    EXPECT_FALSE(embedded->isWritable());
    EXPECT_EQ(embedded->readAll().toStdString(), "bytes");
}
