/*
 * Builds Art-Net datagrams byte by byte and checks the kind and the fields that
 * ArtNetPacketParser::parse takes from them. packet() lays down the ten header bytes, each test
 * writes its payload at the wire offsets, and parse() hands over the vector with its exact size,
 * so the length checks meet the real end of the datagram. The parsed DMX data points back into
 * that vector, which therefore has to outlive the record.
 */
#include "engine/io/artnet/codec/artnetpacketparser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using KX::ArtNet::ArtNetPacket;
using KX::ArtNet::ArtNetPacketParser;
using Kind = KX::ArtNet::ArtNetPacket::Kind;

namespace {

// The vector starts with at least ten bytes so that the header writes stay in range, and is cut to
// the wanted size afterwards. The op code goes low byte first: 0x5000 becomes 0x00 at 8 and 0x50
// at 9.
std::vector<uint8_t> packet(uint16_t opCode, size_t size)
{
    std::vector<uint8_t> p(std::max<size_t>(size, 10), 0);
    // Eight bytes take in the terminating zero, which is part of the packet's identifier.
    std::memcpy(p.data(), "Art-Net", 8);
    p[8] = uint8_t(opCode & 0xFF);
    p[9] = uint8_t(opCode >> 8);
    p.resize(size);
    return p;
}

ArtNetPacket parse(const std::vector<uint8_t>& p)
{
    return ArtNetPacketParser::parse(p.data(), p.size());
}

} // namespace

TEST(ArtNetPacketParser, KindsAndTheShortestPacketOfEach)
{
    struct Case
    {
        uint16_t opCode;
        size_t shortest;
        Kind kind;
    };
    const Case cases[] = {
        {0x2000, 10, Kind::Poll},       {0x5000, 18, Kind::Dmx},      {0x6000, 107, Kind::Address},
        {0x7000, 20, Kind::Input},      {0x9700, 19, Kind::TimeCode}, {0x8000, 10, Kind::TodRequest},
        {0x8200, 10, Kind::TodControl}, {0x8300, 10, Kind::Rdm},      {0x2100, 10, Kind::Unknown},
        {0x1234, 10, Kind::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(packet(c.opCode, c.shortest)).kind, c.kind) << std::hex << c.opCode;
        // Kinds of ten bytes are left out here: one byte less would cut into the op code, a case
        // the next test covers.
        if (c.shortest > 10) {
            EXPECT_EQ(parse(packet(c.opCode, c.shortest - 1)).kind, Kind::Dropped) << std::hex << c.opCode;
        }
    }
}

TEST(ArtNetPacketParser, DropsWhatIsNotArtNet)
{
    EXPECT_EQ(ArtNetPacketParser::parse(nullptr, 0).kind, Kind::Dropped);
    const std::vector<uint8_t> poll = packet(0x2000, 14);
    EXPECT_EQ(ArtNetPacketParser::parse(poll.data(), 9).kind, Kind::Dropped);
    for (size_t i = 0; i < 8; ++i) {
        std::vector<uint8_t> p = poll;
        // The flip turns 'A' into 'a', and index 7 spoils the terminating zero, so the comparison
        // has to be exact over all eight bytes.
        p[i] ^= 0x20;
        EXPECT_EQ(parse(p).kind, Kind::Dropped) << i;
    }
}

TEST(ArtNetPacketParser, DmxFieldsAndLengthBoundedByTheDatagram)
{
    struct Case
    {
        uint16_t claimed;
        size_t present;
        // The smallest of claimed, present and 512: 600 claimed with 600 present gives 512.
        size_t expected;
    };
    const Case cases[] = {{512, 100, 100}, {24, 512, 24}, {600, 600, 512}, {0, 10, 0}, {512, 0, 0}};
    for (const Case& c : cases) {
        std::vector<uint8_t> p = packet(0x5000, 18 + c.present);
        p[12] = 9;
        p[13] = 3;
        p[14] = 0x25;
        p[15] = 0x81;
        // Length goes high byte first, unlike the op code: 512 is 0x02, 0x00.
        p[16] = uint8_t(c.claimed >> 8);
        p[17] = uint8_t(c.claimed & 0xFF);
        for (size_t i = 0; i < c.present; ++i)
            p[18 + i] = uint8_t(i);
        const ArtNetPacket r = parse(p);
        ASSERT_EQ(r.kind, Kind::Dmx);
        EXPECT_EQ(r.dmx.sequence, 9);
        EXPECT_EQ(r.dmx.physical, 3);
        EXPECT_EQ(r.dmx.subUni, 0x25);
        EXPECT_EQ(r.dmx.net, 0x81);
        // The record keeps the length as it was claimed; dataSize is the count that may be read
        // from data.
        EXPECT_EQ(r.dmx.length, c.claimed);
        EXPECT_EQ(r.dmx.dataSize, c.expected) << c.claimed << " " << c.present;
        EXPECT_EQ(r.dmx.data, p.data() + 18);
    }
}

TEST(ArtNetPacketParser, AddressFieldsAndNames)
{
    std::vector<uint8_t> p = packet(0x6000, 107);
    p[12] = 0x83;
    // The zeros that packet() left behind these four letters end the name before its 18-byte field
    // does.
    std::memcpy(&p[14], "Desk", 4);
    std::memset(&p[32], 'L', 64); // a full long name has no terminator
    const uint8_t swIn[4] = {0x81, 0x02, 0x8F, 0x00};
    const uint8_t swOut[4] = {0x00, 0x84, 0x05, 0x86};
    std::memcpy(&p[96], swIn, 4);
    std::memcpy(&p[100], swOut, 4);
    p[104] = 0x9F;
    const ArtNetPacket r = parse(p);
    ASSERT_EQ(r.kind, Kind::Address);
    EXPECT_EQ(r.address.netSwitch, 0x83);
    EXPECT_EQ(r.address.shortName, "Desk");
    EXPECT_EQ(r.address.longName, std::string(64, 'L'));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.address.swIn[i], swIn[i]);
        EXPECT_EQ(r.address.swOut[i], swOut[i]);
    }
    EXPECT_EQ(r.address.subSwitch, 0x9F);
}

TEST(ArtNetPacketParser, InputAndTimeCodeFields)
{
    std::vector<uint8_t> input = packet(0x7000, 20);
    input[14] = 0x00;
    input[15] = 0x09;
    input[16] = 1;
    input[19] = 0xFF;
    const ArtNetPacket i = parse(input);
    ASSERT_EQ(i.kind, Kind::Input);
    EXPECT_EQ(i.input.numPorts, 9);
    EXPECT_EQ(i.input.input[0], 1);
    EXPECT_EQ(i.input.input[3], 0xFF);

    std::vector<uint8_t> tc = packet(0x9700, 19);
    tc[14] = 12;
    tc[15] = 34;
    tc[16] = 56;
    tc[17] = 7;
    tc[18] = 0x07;
    const ArtNetPacket t = parse(tc);
    ASSERT_EQ(t.kind, Kind::TimeCode);
    EXPECT_EQ(t.timeCode.frames, 12);
    EXPECT_EQ(t.timeCode.seconds, 34);
    EXPECT_EQ(t.timeCode.minutes, 56);
    EXPECT_EQ(t.timeCode.hours, 7);
    EXPECT_EQ(t.timeCode.type, 0x07);
}

TEST(ArtNetPacketParser, ReusedRecordIsRefilled)
{
    ArtNetPacket r;
    std::vector<uint8_t> a = packet(0x6000, 107);
    std::memcpy(&a[14], "First", 5);
    ArtNetPacketParser::parse(a.data(), a.size(), r);
    EXPECT_EQ(r.address.shortName, "First");
    // The name bytes of this packet are all zero, so a parser that skipped empty names would leave
    // "First" in the record.
    std::vector<uint8_t> b = packet(0x6000, 107);
    ArtNetPacketParser::parse(b.data(), b.size(), r);
    EXPECT_EQ(r.address.shortName, "");
    ArtNetPacketParser::parse(b.data(), 5, r);
    EXPECT_EQ(r.kind, Kind::Dropped);
}
