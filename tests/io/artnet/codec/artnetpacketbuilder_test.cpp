/*
 * Compares the bytes that the packet builders produce with packets laid out by hand at fixed
 * offsets. Each test fills a field set or passes plain values, lets a builder write into a vector,
 * and checks either the whole vector or the offsets that matter. The cases cover byte order,
 * masking of oversized address parts, cutting of names and channel data, and the wrap of the
 * sequence number.
 */
#include "engine/io/artnet/codec/artnetpacketbuilder.h"
#include "engine/io/artnet/codec/artnetpollreplyfields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using KX::ArtNet::ArtNetPacketBuilder;
using KX::ArtNet::ArtNetPollReplyFields;

namespace {

// Starts an expected packet: the copy of 8 bytes takes the terminating zero of the ID along, and
// the OpCode follows low byte first, so 0x2100 is passed as 0x00, 0x21. The rest is zero, which
// makes a whole-vector comparison also check the bytes a test doesn't set. The size must be at
// least 10.
std::vector<uint8_t> idAnd(uint8_t opLow, uint8_t opHigh, size_t size)
{
    std::vector<uint8_t> p(size, 0);
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = opLow;
    p[9] = opHigh;
    return p;
}

ArtNetPollReplyFields defaultFields()
{
    ArtNetPollReplyFields f;
    f.oemCode = 0x1234;
    f.estaManufacturer = 0x7FF0;
    f.net = 0;
    f.subNet = 0;
    f.shortName = "Vantorel";
    f.longName = "Vantorel Software";
    f.outputEnabled = {true, true, true, true};
    f.outputUniverses = {4, 5, 6, 7};
    f.inputUniverses = {0, 1, 2, 3};
    return f;
}

} // namespace

TEST(ArtNetPacketBuilder, PollReplyOfDefaultSettingsByteForByte)
{
    std::vector<uint8_t> expected = idAnd(0x00, 0x21, 239);
    expected[14] = 0x36;
    expected[15] = 0x19;
    expected[16] = 0x01;
    expected[17] = 0x00;
    // The two codes differ in byte order: 0x1234 goes high byte first here, while 0x7FF0 goes low
    // byte first at 24 and 25.
    expected[20] = 0x12;
    expected[21] = 0x34;
    expected[23] = 0x02;
    expected[24] = 0xF0;
    expected[25] = 0x7F;
    std::memcpy(&expected[26], "Vantorel", 8);
    std::memcpy(&expected[44], "Vantorel Software", 17);
    expected[173] = 4;
    // Output universes belong at 186 to 189 and input universes at 190 to 193; the distinct values
    // 4 to 7 and 0 to 3 would expose a swap of the two groups.
    for (int i = 0; i < 4; ++i) {
        expected[174 + i] = 0xC0;
        expected[186 + i] = uint8_t(4 + i);
        expected[190 + i] = uint8_t(i);
    }
    expected[200] = 0x01;
    expected[212] = 0x08;

    std::vector<uint8_t> built;
    ArtNetPacketBuilder::pollReply(defaultFields(), built);
    EXPECT_EQ(built, expected);
}

TEST(ArtNetPacketBuilder, PollReplyPortStatesAndAddressing)
{
    ArtNetPollReplyFields f = defaultFields();
    f.net = 0x85;    // bit 7 is not part of a net
    f.subNet = 0x1F; // nor bit 4 of a sub-net
    f.outputActive = {true, false, true, false};
    f.outputEnabled = {true, true, false, false};
    f.outputUniverses = {0x1A, 0, 0, 0};
    std::vector<uint8_t> p;
    ArtNetPacketBuilder::pollReply(f, p);
    ASSERT_EQ(p.size(), 239u);
    EXPECT_EQ(p[18], 0x05);
    EXPECT_EQ(p[19], 0x0F);
    // Bit 0x80 marks an active output and 0x08 a disabled one, independently: port 2 is active yet
    // disabled, giving 0x88, and port 3 is only disabled, giving 0x08.
    const uint8_t goodInput[4] = {0x80, 0x00, 0x88, 0x08};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[178 + i], goodInput[i]) << i;
        EXPECT_EQ(p[182 + i], 0x00) << i; // receiving ports never report activity
    }
    EXPECT_EQ(p[186], 0xFA); // sub-net 15, universe 10
}

TEST(ArtNetPacketBuilder, PollReplySwitchesCarryTheSubNetWithTheUniverse)
{
    // OLA matches SwIn and SwOut whole against its own ports' sub-net and universe.
    struct Case
    {
        uint8_t subNet, universe, expected;
    };
    // The sub-net is the high nibble and the universe the low one. In the last case both have a
    // bit too many: 0x15 keeps 5 and 0x13 keeps 3, giving 0x53.
    const Case cases[] = {{0, 4, 0x04}, {5, 0, 0x50}, {5, 4, 0x54}, {15, 15, 0xFF}, {0x15, 0x13, 0x53}};
    for (const Case& c : cases) {
        ArtNetPollReplyFields f = defaultFields();
        f.net = 3;
        f.subNet = c.subNet;
        f.outputUniverses = {c.universe, 0, 0, 0};
        f.inputUniverses = {0, 0, 0, c.universe};
        std::vector<uint8_t> p;
        ArtNetPacketBuilder::pollReply(f, p);
        EXPECT_EQ(p[186], c.expected) << int(c.subNet) << "/" << int(c.universe); // SwIn[0]
        EXPECT_EQ(p[193], c.expected) << int(c.subNet) << "/" << int(c.universe); // SwOut[3]
        EXPECT_EQ(p[18], 3);
    }
}

TEST(ArtNetPacketBuilder, PollReplyNames)
{
    struct Case
    {
        std::string shortName, longName;
    };
    // The short name has 18 bytes and the long one 64, both filled to the last byte without a
    // terminating zero. The cases are too long, an exact fit, and empty.
    const Case cases[] = {
        {std::string(20, 'S'), std::string(10, 'L')},
        {std::string(18, 's'), std::string(64, 'l')},
        {"", std::string(70, 'x')},
    };
    for (const Case& c : cases) {
        ArtNetPollReplyFields f = defaultFields();
        f.shortName = c.shortName;
        f.longName = c.longName;
        std::vector<uint8_t> p;
        ArtNetPacketBuilder::pollReply(f, p);
        ASSERT_EQ(p.size(), 239u);
        const size_t s = std::min<size_t>(c.shortName.size(), 18);
        const size_t l = std::min<size_t>(c.longName.size(), 64);
        EXPECT_EQ(std::string(p.begin() + 26, p.begin() + 26 + long(s)), c.shortName.substr(0, s));
        for (size_t i = 26 + s; i < 44; ++i)
            EXPECT_EQ(p[i], 0) << i;
        EXPECT_EQ(std::string(p.begin() + 44, p.begin() + 44 + long(l)), c.longName.substr(0, l));
        for (size_t i = 44 + l; i < 108; ++i)
            EXPECT_EQ(p[i], 0) << i; // the NodeReport after the long name stays empty too
    }
}

TEST(ArtNetPacketBuilder, DmxOfFullUniverseByteForByte)
{
    std::vector<uint8_t> channels(512);
    // The values wrap at 256 but differ between neighbours, so data shifted by one channel can't
    // compare equal.
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = uint8_t(i * 7);
    std::vector<uint8_t> expected = idAnd(0x00, 0x50, 530);
    expected[11] = 0x0E;
    expected[12] = 42;
    expected[13] = 2;
    expected[14] = 0x36;
    expected[15] = 0x05;
    expected[16] = 0x02;
    expected[17] = 0x00;
    std::memcpy(&expected[18], channels.data(), 512);

    std::vector<uint8_t> built;
    // Sub-net 3 and universe 6 make 0x36 at byte 14, and net 5 stands alone at byte 15. The length
    // 512 is 0x0200, high byte first.
    ArtNetPacketBuilder::dmx(42, 2, 5, 3, 6, channels.data(), channels.size(), built);
    EXPECT_EQ(built, expected);
}

TEST(ArtNetPacketBuilder, DmxLengthIsAtMost512AndMasksAddressing)
{
    const std::vector<uint8_t> channels(600, 0xAB);
    std::vector<uint8_t> p;
    ArtNetPacketBuilder::dmx(1, 0, 0xFF, 0xFF, 0xFF, channels.data(), channels.size(), p);
    ASSERT_EQ(p.size(), 530u);
    EXPECT_EQ(p[14], 0xFF);
    EXPECT_EQ(p[15], 0x7F);
    EXPECT_EQ(p[16], 0x02);
    EXPECT_EQ(p[17], 0x00);

    // The vector still holds 530 bytes from the call before, so the builder must also shrink it:
    // 18 header bytes plus 24 channels make 42.
    ArtNetPacketBuilder::dmx(1, 0, 0, 0, 0, channels.data(), 24, p);
    ASSERT_EQ(p.size(), 42u);
    EXPECT_EQ(p[17], 24);
}

TEST(ArtNetPacketBuilder, TimeCodeByteForByte)
{
    std::vector<uint8_t> expected = idAnd(0x00, 0x97, 19);
    expected[11] = 0x0E;
    expected[14] = 24;
    expected[15] = 59;
    expected[16] = 58;
    expected[17] = 23;
    expected[18] = 2;
    std::vector<uint8_t> built;
    // The arguments run from hours down to frames, but the packet holds them the other way round,
    // from frames at 14 to hours at 17, with the type last.
    ArtNetPacketBuilder::timeCode(23, 58, 59, 24, 2, built);
    EXPECT_EQ(built, expected);
    ArtNetPacketBuilder::timeCode(1, 2, 3, 4, 7, built);
    EXPECT_EQ(built[18], 3);
}

TEST(ArtNetPacketBuilder, SequenceRunsFrom1To255AndNeverSends0)
{
    // The first packet has number 1, so 254 steps lead to the 255th. Zero is skipped on the wrap
    // because in Art-Net it means that sequencing is not used.
    uint8_t s = 1;
    for (int packet = 1; packet < 255; ++packet)
        s = ArtNetPacketBuilder::nextSequence(s);
    EXPECT_EQ(s, 255);                                  // the 255th packet
    EXPECT_EQ(ArtNetPacketBuilder::nextSequence(s), 1); // the 256th
    EXPECT_EQ(ArtNetPacketBuilder::nextSequence(0), 1);
}
