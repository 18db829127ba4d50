/*
 * Pins down the byte layout and the reading rules of KX::BlockFile, plain and enciphered, in files
 * and in memory. One sample container is written by writeSample, read back by expectSample and
 * compared with a fixture laid out by hand, so that a matching mistake in writer and reader still
 * shows. Enciphered output is checked by deciphering it with the test provider's fixed key, apart
 * from the class itself. Further tests cover refused opens, partial reads, seeking, closed
 * containers, archive strings, colours and unique ids.
 */
#include "engine/model/container/blockfile.h"

#include "tests/model/container/support/blockfiletesthelpers.h"
#include "tests/support/capturedlog.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <thread>

using KXTest::FixedKeyProvider;

namespace {

const uint32_t kSampleId = 0xB47985;

// The content of tests/data/model/plain_container.hex.
void writeSample(KX::BlockFile& f)
{
    f.beginBlock(kSampleId, 3);
    f.writeByte(0x7F);
    f.writeInt8(-2);
    f.writeBool(true);
    f.writeBool(false);
    f.writeInt16(-2);
    f.writeUInt16(0xBEEF);
    f.writeInt32(-123456);
    f.writeUInt32(0xDEADBEEF);
    f.writeInt64(-2);
    f.writeUInt64(0x0102030405060708ull);
    f.writeFloat(1.5f);
    f.writeDouble(-2.25);
    f.writeString("Vantorel");
    f.writeCString("ab");
    f.writeCString(nullptr);
    f.writeColor(0x80FF4020);
    f.writeRGB(0x00112233);
    f.writeBytes("\x01\x02\x03", 3);
    f.writeUInt32List({1, 0xFFFFFFFF});
    f.beginBlock(0x000001, 0);
    f.writeInt32(7);
    f.endBlock();
    f.beginBlock(0xABCDEF, 255);
    f.endBlock();
    f.endBlock();
}

// Reads must follow the order of writeSample, since the fields carry no tags. The start is where
// the first block header lies: 0 in a plain container, 132 after the header of an enciphered one.
void expectSample(KX::BlockFile& f, uint64_t start)
{
    ASSERT_EQ(f.nextBlock(), static_cast<int>(kSampleId));
    EXPECT_EQ(f.blockVersion(), 3);
    EXPECT_EQ(f.immediateSize(), 92);
    EXPECT_EQ(f.subBlockCount(), 2u);
    EXPECT_EQ(f.immediateLeft(), 92u);
    EXPECT_EQ(f.readByte(), 0x7F);
    EXPECT_EQ(f.readInt8(), -2);
    EXPECT_TRUE(f.readBool());
    EXPECT_FALSE(f.readBool());
    EXPECT_EQ(f.readInt16(), -2);
    EXPECT_EQ(f.readUInt16(), 0xBEEF);
    EXPECT_EQ(f.readInt32(), -123456);
    EXPECT_EQ(f.readUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(f.readInt64(), -2);
    EXPECT_EQ(f.readUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(f.readFloat(), 1.5f);
    EXPECT_EQ(f.readDouble(), -2.25);
    EXPECT_EQ(f.readString(), "Vantorel");
    EXPECT_EQ(f.readString(), "ab");
    EXPECT_EQ(f.readString(), "");
    EXPECT_EQ(f.readColor(), 0x80FF4020u);
    // writeRGB was given 0x00112233; the alpha byte is not kept, and reading answers an opaque
    // colour.
    EXPECT_EQ(f.readRGB(), 0xFF112233u);
    char raw[3];
    EXPECT_EQ(f.readBytes(raw, 3), 3u);
    EXPECT_EQ(std::string(raw, 3), "\x01\x02\x03");
    EXPECT_EQ(f.readUInt32List(), (std::vector<uint32_t>{1, 0xFFFFFFFF}));
    EXPECT_EQ(f.immediateLeft(), 0u);

    ASSERT_EQ(f.nextBlock(), 1);
    EXPECT_EQ(f.depth(), 2);
    EXPECT_EQ(f.readInt32(), 7);
    // Finding no sub-block is not an error and leaves the block open, so leaveBlock is still due
    // before the next sibling can be reached.
    EXPECT_EQ(f.nextBlock(), -1) << "no sub-blocks";
    EXPECT_EQ(f.leaveBlock(), 0);
    ASSERT_EQ(f.nextBlock(), 0xABCDEF);
    EXPECT_EQ(f.blockVersion(), 255);
    EXPECT_EQ(f.leaveBlock(), 0);

    // After the last sub-block the parent stays open; leaving it goes to its end.
    EXPECT_EQ(f.nextBlock(), -1);
    EXPECT_EQ(f.depth(), 1);
    EXPECT_EQ(f.blockId(), static_cast<int>(kSampleId));
    EXPECT_EQ(f.leaveBlock(), 0);
    // Three headers of 20 bytes, 92 bytes of the parent's own and 4 in the first sub-block make
    // 156.
    EXPECT_EQ(f.tell(), start + 156);
    EXPECT_EQ(f.blockId(), -1);
    EXPECT_EQ(f.nextBlock(), -1) << "end of data";
    EXPECT_EQ(f.leaveBlock(), -1);
    EXPECT_FALSE(f.failed());
}

std::string fixture()
{
    return KXTest::bytesFromHexText(KXTest::readFile(KXTest::dataPath("model/plain_container.hex")));
}

std::string payloadKey()
{
    // The length is given because a raw key may contain zero bytes, which would end a C string
    // early.
    uint8_t k[32];
    FixedKeyProvider::key(k);
    return std::string(reinterpret_cast<char*>(k), 32);
}

std::string decipherWithTestKey(const std::string& bytes)
{
    // The temporary string from payloadKey() lives until the whole call has returned, so the
    // pointer into it is good for that long. The result keeps the container's offsets, and callers
    // cut it at 132.
    return KXTest::decipher(bytes, reinterpret_cast<const uint8_t*>(payloadKey().data()));
}

class BlockFileTest : public ::testing::Test
{
protected:
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
    FixedKeyProvider provider;
};

TEST_F(BlockFileTest, PlainWriterMatchesHandLaidFixture)
{
    ASSERT_EQ(fixture().size(), 156u);
    KX::BlockFile f;
    ASSERT_EQ(f.createPlain(path("plain.bin")), 0);
    writeSample(f);
    ASSERT_EQ(f.close(), 0);
    EXPECT_EQ(KXTest::readFile(path("plain.bin")), fixture());
}

TEST_F(BlockFileTest, PlainFixtureReadsBack)
{
    KXTest::writeFile(path("plain.bin"), fixture());
    KX::BlockFile f;
    ASSERT_EQ(f.openPlain(path("plain.bin")), 0);
    expectSample(f, 0);
}

TEST_F(BlockFileTest, EncipheredFileAndBufferRoundTrip)
{
    for (bool inMemory : {false, true}) {
        SCOPED_TRACE(inMemory ? "buffer" : "file");
        std::string bytes;
        {
            KX::BlockFile f;
            if (inMemory) {
                // Success has a different value in each call: createBuffer and open answer 1,
                // while create, openBuffer, close and closeBuffer answer 0.
                ASSERT_EQ(f.createBuffer("", &provider), 1);
                writeSample(f);
                ASSERT_EQ(f.closeBuffer(bytes), 0);
            } else {
                ASSERT_EQ(f.create(path("doc.kxc"), "KXCO", &provider), 0);
                writeSample(f);
                ASSERT_EQ(f.close(), 0);
                bytes = KXTest::readFile(path("doc.kxc"));
            }
        }
        ASSERT_EQ(bytes.size(), 132u + 156u);
        EXPECT_EQ(bytes.substr(0, 4), inMemory ? std::string(4, '\0') : std::string("KXCO"));
        // The payload is the plain container under the keystream; the header is in clear.
        EXPECT_NE(bytes.substr(132), fixture());
        EXPECT_EQ(decipherWithTestKey(bytes).substr(132), fixture());
        // The key field takes offsets 4 to 131 and must hold the provider's bytes unchanged; for i
        // = 1 that is 0xA1 at offset 5.
        for (int i = 0; i < 128; ++i)
            ASSERT_EQ(static_cast<uint8_t>(bytes[4 + i]), static_cast<uint8_t>(0xA0 ^ i));

        KX::BlockFile f;
        if (inMemory)
            ASSERT_EQ(f.openBuffer(bytes, "", &provider), 0);
        else
            ASSERT_EQ(f.open(path("doc.kxc"), "KXCO", &provider), 1);
        expectSample(f, 132);
    }
}

TEST_F(BlockFileTest, LargeWritesInOddPiecesMatchTheKeystream)
{
    std::mt19937 rng(3);
    std::string data(300000, '\0');
    for (auto& c : data)
        c = static_cast<char>(rng());
    // The small sizes start and stop on either side of the cipher's 16-byte blocks; the large ones
    // span many blocks in one call.
    const size_t pieces[] = {1, 15, 17, 16, 1000, 70000, 3, 100000};
    auto writeAll = [&](KX::BlockFile& f) {
        f.beginBlock(0x123456, 1);
        size_t done = 0;
        for (size_t i = 0; done < data.size(); ++i) {
            // One round of pieces makes 171052 bytes. In the second round 242104 are done before
            // the last piece, so 100000 is cut to the 57896 that remain.
            const size_t n = std::min(pieces[i % 8], data.size() - done);
            f.writeBytes(data.data() + done, n);
            done += n;
        }
        f.endBlock();  // its header lies in a part of the file already flushed
    };
    std::string fromBuffer;
    {
        KX::BlockFile f;
        ASSERT_EQ(f.createBuffer("", &provider), 1);
        writeAll(f);
        ASSERT_EQ(f.closeBuffer(fromBuffer), 0);
        // The same empty magic as in the buffer, because the two results are compared whole,
        // header included.
        ASSERT_EQ(f.create(path("big.kxa"), "", &provider), 0);
        writeAll(f);
        ASSERT_EQ(f.close(), 0);
    }
    const std::string fromFile = KXTest::readFile(path("big.kxa"));
    EXPECT_EQ(fromFile, fromBuffer);
    {
        KX::BlockFile f;
        // Set before createBuffer, so the whole container goes through the table cipher.
        f.allowHardwareCipher(false);
        std::string tablePath;
        ASSERT_EQ(f.createBuffer("", &provider), 1);
        writeAll(f);
        ASSERT_EQ(f.closeBuffer(tablePath), 0);
        EXPECT_EQ(tablePath, fromBuffer) << "table and hardware keystreams agree";
    }
    const std::string plain = decipherWithTestKey(fromBuffer);
    EXPECT_EQ(plain.substr(152), data);
    // The payload starts at 132 with four bytes of version and id, so the immediate size begins at
    // 136. 300000 is 0x493E0, which makes the low byte 0xE0.
    EXPECT_EQ(static_cast<uint8_t>(plain[136]), data.size() & 0xFF);  // immediate size, low byte

    for (bool inMemory : {false, true}) {
        KX::BlockFile f;
        f.allowHardwareCipher(!inMemory);
        if (inMemory)
            ASSERT_EQ(f.openBuffer(fromBuffer, "", &provider), 0);
        else
            ASSERT_EQ(f.open(path("big.kxa"), "", &provider), 1);
        ASSERT_EQ(f.nextBlock(), 0x123456);
        std::string back(data.size(), '\0');
        size_t done = 0;
        // Starting at the fourth piece puts the read boundaries elsewhere than the write
        // boundaries, so the keystream position cannot depend on how the data was cut when
        // written.
        for (size_t i = 3; done < data.size(); ++i) {
            const size_t n = std::min(pieces[i % 8], data.size() - done);
            ASSERT_EQ(f.readBytes(&back[done], n), n);
            done += n;
        }
        EXPECT_EQ(back, data);
        EXPECT_FALSE(f.failed());
    }
}

TEST_F(BlockFileTest, MagicIsChecked)
{
    struct Case
    {
        const char* written;
        const char* expected;
        int fileResult;
        int bufferResult;
    };
    // An empty expected magic accepts whatever is stored, but an expected one does not accept a
    // container written without. Only four characters are stored, so KXANX is written as KXAN and
    // matches it.
    const Case cases[] = {
        {"KXAN", "KXCO", 0, -1}, {"KXAN", "", 1, 0},   {"KXAN", "KXAN", 1, 0},
        {"", "", 1, 0},          {"", "KXCO", 0, -1},  {"KXANX", "KXAN", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.written) + " / " + c.expected);
        KX::BlockFile w;
        ASSERT_EQ(w.create(path("m.bin"), c.written, &provider), 0);
        w.beginBlock(5, 1);
        w.endBlock();
        ASSERT_EQ(w.close(), 0);
        const std::string bytes = KXTest::readFile(path("m.bin"));
        KX::BlockFile r;
        EXPECT_EQ(r.open(path("m.bin"), c.expected, &provider), c.fileResult);
        EXPECT_EQ(r.isReading(), c.fileResult == 1);
        if (c.fileResult == 1) {
            EXPECT_EQ(r.nextBlock(), 5);
        }
        // The reader may still have the file open here; openBuffer has to start afresh with its
        // own result.
        EXPECT_EQ(r.openBuffer(bytes, c.expected, &provider), c.bufferResult);
    }
}

TEST_F(BlockFileTest, KeyProviderRefusals)
{
    const std::string old = "the previous document";
    KXTest::writeFile(path("doc.kxc"), old);
    FixedKeyProvider refusing;
    refusing.refuseCreate = refusing.refuseOpen = true;
    KX::BlockFile f;
    EXPECT_EQ(f.create(path("doc.kxc"), "KXCO", &refusing), -1);
    EXPECT_EQ(f.create(path("doc.kxc"), "KXCO", nullptr), -1);
    EXPECT_FALSE(f.isWriting());
    // With nothing open the write is lost and close() has nothing to report, so it answers 0 and
    // the old document stays.
    f.writeInt32(1);
    EXPECT_EQ(f.close(), 0);
    EXPECT_EQ(KXTest::readFile(path("doc.kxc")), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(f.createBuffer("", &refusing), -1);

    std::string bytes;
    ASSERT_EQ(f.createBuffer("", &provider), 1);
    ASSERT_EQ(f.closeBuffer(bytes), 0);
    KXTest::writeFile(path("ok.bin"), bytes);
    EXPECT_EQ(f.openBuffer(bytes, "", &refusing), -1);
    EXPECT_EQ(f.open(path("ok.bin"), "", &refusing), 0);
    EXPECT_EQ(f.open(path("ok.bin"), "", nullptr), 0);
    EXPECT_FALSE(f.isReading());

    // A damaged key field is the provider's to refuse; a short header fails before it.
    std::string damaged = bytes;
    // Offset 40 lies within the key field, so a single changed bit there has to reach the provider
    // and be refused.
    damaged[40] ^= 1;
    EXPECT_EQ(f.openBuffer(damaged, "", &provider), -1);
    EXPECT_EQ(f.openBuffer(bytes.substr(0, 131), "", &provider), -1);
    KXTest::writeFile(path("short.bin"), bytes.substr(0, 131));
    EXPECT_EQ(f.open(path("short.bin"), "", &provider), 0);
    EXPECT_EQ(f.open(path("missing.bin"), "", &provider), 0);
    EXPECT_EQ(f.open(dir.path().toStdString(), "", &provider), 0) << "a folder";
}

TEST_F(BlockFileTest, FirstPayloadByteUsesKeystreamBlock8Byte4)
{
    KX::BlockFile f;
    ASSERT_EQ(f.createBuffer("", &provider), 1);
    // A zero byte leaves the bare keystream in the output. The keystream is counted from the start
    // of the container, clear header included, and 132 = 8 * 16 + 4 gives block 8, byte 4.
    f.writeByte(0);
    std::string bytes;
    ASSERT_EQ(f.closeBuffer(bytes), 0);
    ASSERT_EQ(bytes.size(), 133u);
    uint8_t key[32], block[16];
    FixedKeyProvider::key(key);
    KXTest::keystreamBlock(key, 8, block);
    EXPECT_EQ(static_cast<uint8_t>(bytes[132]), block[4]);
}

TEST_F(BlockFileTest, HeaderRewriteAcrossA16ByteBoundaryEqualsAOneGoHeader)
{
    // Ten loose bytes put the block header at 142..161, across the boundaries at 144 and 160.
    std::string rewritten, oneGo;
    KX::BlockFile f;
    ASSERT_EQ(f.createBuffer("", &provider), 1);
    f.writeBytes("0123456789", 10);
    f.beginBlock(0x00AB12, 7);
    f.writeUInt32(0xCAFEF00D);
    // The sizes are known only now, so the header is written a second time and must be enciphered
    // with the keystream of its own position, not of the current end.
    f.endBlock();
    ASSERT_EQ(f.closeBuffer(rewritten), 0);

    ASSERT_EQ(f.createBuffer("", &provider), 1);
    f.writeBytes("0123456789", 10);
    // Immediate size 4, no sub-blocks and a total of 4 bytes after the header: what endBlock has
    // to arrive at by itself.
    f.writeBlockHeader(0x00AB12, 7, 4, 0, 4);
    f.writeUInt32(0xCAFEF00D);
    ASSERT_EQ(f.closeBuffer(oneGo), 0);
    EXPECT_EQ(rewritten.substr(4 + 128), oneGo.substr(4 + 128));
    // The first four bytes are the id shifted left by eight with the version below it, 0x00AB1207,
    // stored low byte first.
    EXPECT_EQ(decipherWithTestKey(rewritten).substr(142, 20),
              KXTest::bytesFromHexText("07 12 AB 00  04 00 00 00  00 00 00 00  04 00 00 00 00 00 00 00"));
}

TEST_F(BlockFileTest, PartialImmediateReadIsCorrectedBeforeTheFirstSubBlock)
{
    struct Case
    {
        size_t bytesRead;
        const char* messages;
    };
    // 92 is the exact size of the immediate data. Reading 95 runs three bytes into the first
    // sub-block's header, and nextBlock must still go back to its start and find id 1.
    const Case cases[] = {
        {0, "not all immediate data read!\n"},
        {3, "not all immediate data read!\n"},
        {92, ""},
        {95, "read too much data!\nnot all immediate data read!\n"},
    };
    KXTest::writeFile(path("plain.bin"), fixture());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytesRead);
        KX::BlockFile f;
        f.openPlain(path("plain.bin"));
        ASSERT_EQ(f.nextBlock(), static_cast<int>(kSampleId));
        // One byte more than needed, so the vector is not empty when nothing is read.
        std::vector<char> sink(c.bytesRead + 1);
        f.readBytes(sink.data(), c.bytesRead);
        // Told to the log; standard output belongs to whoever runs the program.
        KXTest::CapturedLog log;
        ::testing::internal::CaptureStdout();
        const int id = f.nextBlock();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(log.take(), c.messages);
        EXPECT_EQ(id, 1);
        EXPECT_EQ(f.readInt32(), 7);
    }
}

TEST_F(BlockFileTest, SeekImmediateAndTell)
{
    KXTest::writeFile(path("plain.bin"), fixture());
    KX::BlockFile f;
    f.openPlain(path("plain.bin"));
    EXPECT_EQ(f.seekImmediate(0), -1) << "no block open";
    ASSERT_EQ(f.nextBlock(), static_cast<int>(kSampleId));
    EXPECT_EQ(f.tell(), 20u);
    // The offset counts from the end of the block header. The fields before this one take 1 + 1 +
    // 1 + 1 + 2 + 2 + 4 = 12 bytes.
    EXPECT_EQ(f.seekImmediate(12), 0);
    EXPECT_EQ(f.readUInt32(), 0xDEADBEEFu);
    // An offset past the immediate data is taken as it is: the position lands in the sub-blocks.
    EXPECT_EQ(f.seekImmediate(93), 0);
    EXPECT_EQ(f.tell(), 20u + 93u);
    // Adding the 20 bytes before the data would wrap round to 19, so the position has to stop at
    // the largest value instead.
    EXPECT_EQ(f.seekImmediate(UINT64_MAX), 0);
    EXPECT_EQ(f.tell(), UINT64_MAX);
    EXPECT_EQ(f.readUInt32(), 0u) << "nothing there";
    f.seek(0);
    // seek counts from the start of the file, so this is the block header itself: id 0xB47985
    // above version 3.
    EXPECT_EQ(f.readUInt32(), 0xB4798503u);
}

TEST_F(BlockFileTest, DumpPrintsTheTree)
{
    // Two containers in a row give two blocks at the top level, and the walk has to go on to the
    // second after leaving the first.
    KXTest::writeFile(path("plain.bin"), fixture() + fixture());
    KX::BlockFile f;
    f.openPlain(path("plain.bin"));
    KXTest::CapturedLog log;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(f.dump(), 0);
    const std::string one =
        " Block ID: b47985 Version: 3 Immediate 92\n"
        "  Block ID: 1 Version: 0 Immediate 4\n"
        "  Block ID: abcdef Version: 255 Immediate 0\n";
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Dumping File:\n" + one + one);
    // The walk reads no immediate data, so each block that has some is remarked on the way in.
    EXPECT_EQ(log.take(), "not all immediate data read!\nnot all immediate data read!\n"
                          "not all immediate data read!\nnot all immediate data read!\n");
}

TEST_F(BlockFileTest, ClosedContainerReadsAndWritesNothing)
{
    KX::BlockFile f;
    EXPECT_FALSE(f.isReading());
    EXPECT_FALSE(f.isWriting());
    f.writeInt32(5);
    f.beginBlock(1, 1);
    f.endBlock();
    EXPECT_EQ(f.nextBlock(), -1);
    EXPECT_EQ(f.leaveBlock(), -1);
    EXPECT_EQ(f.readInt32(), 0);
    EXPECT_FALSE(f.readBool());
    EXPECT_EQ(f.readString(), "");
    char untouched[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(f.readBytes(untouched, 4), 0u);
    EXPECT_EQ(std::string(untouched, 4), "abcd");
    std::string bytes = "kept";
    // With no buffer ever created the caller's string is left alone, unlike after a failed write,
    // which empties it.
    EXPECT_EQ(f.closeBuffer(bytes), -1);
    EXPECT_EQ(bytes, "kept");

    // After closeBuffer writes are lost.
    ASSERT_EQ(f.createBuffer("", &provider), 1);
    ASSERT_EQ(f.closeBuffer(bytes), 0);
    f.writeInt32(1);
    EXPECT_EQ(bytes.size(), 132u);
}

TEST(ArchiveString, LengthForms)
{
    struct Case
    {
        size_t length;
        std::string prefix;
    };
    // Up to 254 the length is one byte. From 255 an FF is followed by two bytes, and from 65534 by
    // FF FF and four bytes, because FFFE in the two-byte place marks Unicode. 70000 is 0x00011170,
    // stored as 70 11 01 00.
    const Case cases[] = {
        {0, KXTest::bytesFromHexText("00")},
        {254, KXTest::bytesFromHexText("FE")},
        {255, KXTest::bytesFromHexText("FF FF 00")},
        {65533, KXTest::bytesFromHexText("FF FD FF")},
        {65534, KXTest::bytesFromHexText("FF FF FF FE FF 00 00")},
        {70000, KXTest::bytesFromHexText("FF FF FF 70 11 01 00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        // Text already in the stream shows that writing appends and that reading starts at the
        // given position.
        std::string stream = "lead";
        KX::writeArchiveString(stream, text);
        EXPECT_EQ(stream.substr(4, c.prefix.size()), c.prefix);
        EXPECT_EQ(stream.size(), 4 + c.prefix.size() + c.length);
        size_t pos = 4;
        std::string back;
        ASSERT_TRUE(KX::readArchiveString(stream, pos, back));
        EXPECT_EQ(back, text);
        EXPECT_EQ(pos, stream.size());
        // Any truncation is refused and leaves the position.
        size_t p = 4;
        EXPECT_FALSE(KX::readArchiveString(stream.substr(0, stream.size() - 1), p, back));
        EXPECT_EQ(p, 4u);
    }
}

TEST(ArchiveString, UnicodeAndZeroBytes)
{
    struct Case
    {
        std::string stream;
        bool ok;
        std::string text;
    };
    // After a Unicode mark comes a length in 16-bit units, so 02 stands for four bytes. The huge
    // length is 0x007FFFFF and must be refused for lack of data.
    const Case cases[] = {
        {KXTest::bytesFromHexText("05 61 62 00 63 64"), true, "ab"},                // ends at the zero byte
        {KXTest::bytesFromHexText("FF FE FF 02 41 00 E9 00"), true, "A\xC3\xA9"},   // UTF-16 "Aé"
        {KXTest::bytesFromHexText("FF FE FF 03 41 00 00 00 42 00"), true, "A"},     // ends at a zero unit
        {KXTest::bytesFromHexText("FF FF FF FF FF FF FF 01 5A 00"), true, "Z"},     // 4-byte Unicode mark
        {KXTest::bytesFromHexText("FF FE FF FF FE FF 01 41 00"), false, ""},        // mark where the length stands
        {KXTest::bytesFromHexText("FF FE FF 02 41 00"), false, ""},                 // truncated
        {KXTest::bytesFromHexText("FF FF FF FF FF FF 7F 00"), false, ""},           // huge length, no data
        {"", false, ""},
    };
    for (const Case& c : cases) {
        size_t pos = 0;
        std::string text;
        EXPECT_EQ(KX::readArchiveString(c.stream, pos, text), c.ok);
        if (c.ok) {
            EXPECT_EQ(text, c.text);
            // The position moves past the full stored length, even where the text ended early at a
            // zero.
            EXPECT_EQ(pos, c.stream.size());
        }
    }
    std::string stream;
    KX::writeArchiveString(stream, "A\xC3\xA9", true);
    EXPECT_EQ(stream, KXTest::bytesFromHexText("FF FE FF 02 41 00 E9 00"));
}

TEST(BlockFileColor, SixteenBitChannels)
{
    struct Case
    {
        uint32_t argb;
        const char* hex;
    };
    // Channels are stored as red, green, blue, alpha, each byte doubled to 16 bits: 0x40 becomes
    // 0x4040, so 0xFF reaches the full 0xFFFF.
    const Case cases[] = {
        {0x80FF4020, "FF FF 40 40 20 20 80 80"},
        {0x00000000, "00 00 00 00 00 00 00 00"},
        {0xFF010203, "01 01 02 02 03 03 FF FF"},
    };
    FixedKeyProvider provider;
    for (const Case& c : cases) {
        KX::BlockFile f;
        ASSERT_EQ(f.createBuffer("", &provider), 1);
        f.writeColor(c.argb);
        std::string bytes;
        ASSERT_EQ(f.closeBuffer(bytes), 0);
        EXPECT_EQ(decipherWithTestKey(bytes).substr(132), KXTest::bytesFromHexText(c.hex));
        ASSERT_EQ(f.openBuffer(bytes, "", &provider), 0);
        EXPECT_EQ(f.readColor(), c.argb);
    }
}

TEST(UniqueId, NeverRepeatsInOneProcess)
{
    std::vector<std::string> ids;
    std::vector<std::thread> threads;
    // The lists exist before the first thread starts, so the references the threads hold stay
    // valid. Each thread fills its own list and needs no lock.
    std::vector<std::vector<std::string>> perThread(4);
    for (auto& list : perThread) {
        threads.emplace_back([&list] {
            for (int i = 0; i < 5000; ++i) {
                uint8_t id[32];
                KX::makeUniqueId(id);
                // Copied with its length, since an id may contain zero bytes.
                list.emplace_back(reinterpret_cast<char*>(id), 32);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    std::set<std::string> seen;
    for (const auto& list : perThread)
        seen.insert(list.begin(), list.end());
    // Four threads with 5000 ids each; a repeated id would collapse in the set and lower the
    // count.
    EXPECT_EQ(seen.size(), 20000u);
}

}  // namespace
