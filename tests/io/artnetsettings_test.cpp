/*
 * Checks the defaults of ArtNetSettings, the exact bytes of its block body, and that writing,
 * reading, cloning and assigning carry its fields over. The KXTest helpers turn a writing callback
 * into bytes and open those bytes again as a KX::BlockFile. fill() moves the fields off their
 * defaults and expectSame() compares two objects through their getters. The last test feeds bodies
 * that end too early.
 */
#include "engine/io/artnetsettings.h"
#include "engine/io/iotypes.h"
#include "engine/model/typeids.h"

#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <memory>

using KX::ArtNet::ArtNetSettings;

namespace {

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // The loop variable is unsigned so that a byte such as 0xFF indexes digits with 15 and 15; a
    // signed char would give a negative index.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The item's name is not compared here, so the round trip checks it separately.
void expectSame(const ArtNetSettings& a, const ArtNetSettings& b)
{
    EXPECT_EQ(a.isEnabled(), b.isEnabled());
    EXPECT_EQ(a.shortName(), b.shortName());
    EXPECT_EQ(a.longName(), b.longName());
    EXPECT_EQ(a.net(), b.net());
    EXPECT_EQ(a.subNet(), b.subNet());
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(a.inputUniverse(i), b.inputUniverse(i)) << i;
        EXPECT_EQ(a.outputUniverse(i), b.outputUniverse(i)) << i;
        EXPECT_EQ(a.isOutputEnabled(i), b.isOutputEnabled(i)) << i;
    }
}

// Every field away from its default.
void fill(ArtNetSettings& s)
{
    s.setEnabled(true);
    // Forty characters are more than the 18-byte short name field of an Art-Net packet. The tests
    // compare with what the setter kept, whether or not it shortened the name.
    s.setShortName(std::string(40, 'S'));
    s.setLongName("A long name \xc3\xa4");
    s.setNet(127);
    s.setSubNet(15);
    for (unsigned i = 0; i < 4; ++i) {
        // Inputs become 12, 11, 10, 9 and outputs 200 to 203, with ports 1 and 3 enabled, so
        // swapped ports or mixed-up arrays show.
        s.setInputUniverse(i, static_cast<uint8_t>(12 - i));
        s.setOutputUniverse(i, static_cast<uint8_t>(200 + i));
        s.setOutputEnabled(i, i % 2 == 1);
    }
}

}  // namespace

TEST(ArtNetSettings, DefaultBlockBodyIsByteExact)
{
    ArtNetSettings s;
    const std::string body = KXTest::bodyBytes(KXTest::writeBody([&](KX::BlockFile& f) { s.writeData(f); }, 3));
    // 1 byte for the enabled flag, 4 + 8 and 4 + 17 for the names with their little-endian
    // lengths, 2 zero bytes, 4 input universes, and 4 pairs of output universe and enable byte: 1
    // + 12 + 21 + 2 + 4 + 8 = 48.
    ASSERT_EQ(body.size(), 48u);
    EXPECT_EQ(hex(body), "00"
                         "08000000" + hex("Vantorel") +
                         "11000000" + hex("Vantorel Software") +
                         "00" "00"
                         "00010203"
                         "04FF05FF06FF07FF");
}

TEST(ArtNetSettings, DefaultsAndTypeFromFactory)
{
    KX::registerIoTypes();
    std::unique_ptr<KX::ShowFileItem> item(KX::ShowFileItem::create(KX::TypeId::ArtNetSettings));
    auto* s = dynamic_cast<ArtNetSettings*>(item.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->typeId(), 0xB479FA);
    EXPECT_EQ(s->version(), 3);
    EXPECT_TRUE(s->propagates());
    EXPECT_FALSE(s->acceptsChild(KX::TypeId::ArtNetSettings));
    expectSame(*s, ArtNetSettings());
    EXPECT_EQ(s->shortName(), "Vantorel");
    EXPECT_EQ(s->longName(), "Vantorel Software");
    EXPECT_FALSE(s->isEnabled());
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_EQ(s->inputUniverse(i), i);
        EXPECT_EQ(s->outputUniverse(i), i + 4);
        EXPECT_TRUE(s->isOutputEnabled(i));
    }
    // Indices beyond the four ports neither read nor write anything.
    s->setOutputUniverse(4, 9);
    // If the index were wrapped to four ports, 7 would switch off port 3 and the closing loop
    // would find it.
    s->setOutputEnabled(7, false);
    EXPECT_EQ(s->outputUniverse(4), 0);
    EXPECT_FALSE(s->isOutputEnabled(4));
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_TRUE(s->isOutputEnabled(i));
}

TEST(ArtNetSettings, WriteReadCloneAndAssignKeepEveryField)
{
    KX::registerIoTypes();
    // The run with defaults alone could not show a field that write() or read() forgets, since it
    // would hold its default on both sides; the filled run does.
    for (bool defaults : {true, false}) {
        ArtNetSettings s;
        s.setName("ArtNET Settings");
        if (!defaults)
            fill(s);
        const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& f) { s.write(f); });
        auto f = KXTest::openContainer(bytes);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->nextBlock(), KX::TypeId::ArtNetSettings);
        EXPECT_EQ(f->blockVersion(), 3);
        ArtNetSettings back;
        back.read(*f);
        EXPECT_FALSE(f->failed());
        EXPECT_EQ(back.name(), "ArtNET Settings");
        expectSame(back, s);

        std::unique_ptr<KX::ShowFileItem> copy(s.clone());
        // clone() returns the base type, so the cast also shows that the copy kept its own class.
        ASSERT_TRUE(dynamic_cast<ArtNetSettings*>(copy.get()));
        expectSame(*dynamic_cast<ArtNetSettings*>(copy.get()), s);
        ArtNetSettings assigned;
        assigned.assignAll(s);
        expectSame(assigned, s);
    }
}

TEST(ArtNetSettings, ShortDataReadsAsZerosWithoutOverrun)
{
    // A body cut after the short name: the rest reads as zero, and the reader stays in bounds.
    const std::string bytes = KXTest::writeBody([](KX::BlockFile& f) {
        f.writeBool(true);
        f.writeString("Node");
    });
    auto f = KXTest::openBody(bytes);
    ASSERT_TRUE(f);
    ArtNetSettings s;
    s.readData(*f);
    EXPECT_TRUE(f->failed());
    EXPECT_TRUE(s.isEnabled());
    EXPECT_EQ(s.shortName(), "Node");
    EXPECT_EQ(s.longName(), "");
    // Outputs are enabled by default, so false shows that the short read stored a zero rather than
    // leaving the field alone.
    EXPECT_FALSE(s.isOutputEnabled(0));

    // A name length far beyond the block is refused rather than allocated.
    const std::string huge = KXTest::writeBody([](KX::BlockFile& f) {
        f.writeBool(false);
        // A length of 2147483647 with no bytes behind it.
        f.writeUInt32(0x7FFFFFFF);
    });
    auto g = KXTest::openBody(huge);
    ASSERT_TRUE(g);
    ArtNetSettings t;
    t.readData(*g);
    EXPECT_TRUE(g->failed());
    EXPECT_EQ(t.shortName(), "");
}
