/*
 * Turns a received datagram into an ArtNetPacket: the header is checked, the OpCode picks a case,
 * and that case copies its fields from fixed offsets once the datagram is long enough for them.
 * The returning parse fills a fresh record through the other one, which writes into the caller's
 * record. Nothing is kept between calls, but the DMX part holds a pointer into the caller's bytes,
 * so these must outlive its use.
 */
#include "engine/io/artnet/codec/artnetpacketparser.h"

#include <algorithm>
#include <cstring>

namespace KX {
namespace ArtNet {

namespace {

const uint8_t Id[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};

// A zero-terminated or full text field of at most `size` bytes.
void readName(const uint8_t* field, size_t size, std::string& out)
{
    // The search stops at the field's end, so a name without a zero takes `size` bytes and does
    // not run on into the next field.
    const void* zero = std::memchr(field, 0, size);
    const size_t length = zero ? size_t(static_cast<const uint8_t*>(zero) - field) : size;
    out.assign(reinterpret_cast<const char*>(field), length);
}

} // namespace

ArtNetPacket ArtNetPacketParser::parse(const uint8_t* data, size_t size)
{
    ArtNetPacket packet;
    parse(data, size, packet);
    return packet;
}

void ArtNetPacketParser::parse(const uint8_t* data, size_t size, ArtNetPacket& packet)
{
    // Set first, so that each early return below reports Dropped. A reused record keeps the old
    // values of parts not filled this time, so readers must look at kind first.
    packet.kind = ArtNetPacket::Kind::Dropped;
    packet.opCode = 0;
    if (!data || size < HeaderSize || std::memcmp(data, Id, sizeof Id) != 0)
        return;
    // Low byte first: 0x00 0x50 gives 0x5000. The DMX length below is high byte first: 0x02 0x00
    // gives 512.
    packet.opCode = uint16_t(data[8] | (data[9] << 8));
    switch (static_cast<OpCode>(packet.opCode)) {
    case OpCode::Poll:
        packet.kind = ArtNetPacket::Kind::Poll;
        return;
    case OpCode::Dmx: {
        if (size < MinDmxSize)
            return;
        ArtNetPacket::Dmx& d = packet.dmx;
        d.sequence = data[12];
        d.physical = data[13];
        d.subUni = data[14];
        d.net = data[15];
        d.length = uint16_t((data[16] << 8) | data[17]);
        d.data = data + MinDmxSize;
        // A packet of 118 bytes that claims 512 channels yields 100.
        d.dataSize = std::min({size_t(d.length), size - MinDmxSize, MaxDmxChannels});
        packet.kind = ArtNetPacket::Kind::Dmx;
        return;
    }
    case OpCode::Address: {
        if (size < MinAddressSize)
            return;
        ArtNetPacket::Address& a = packet.address;
        a.netSwitch = data[12];
        readName(data + 14, 18, a.shortName);
        readName(data + 32, 64, a.longName);
        std::copy(data + 96, data + 100, a.swIn.begin());
        std::copy(data + 100, data + 104, a.swOut.begin());
        a.subSwitch = data[104];
        packet.kind = ArtNetPacket::Kind::Address;
        return;
    }
    case OpCode::Input: {
        if (size < MinInputSize)
            return;
        packet.input.numPorts = uint16_t((data[14] << 8) | data[15]);
        std::copy(data + 16, data + 20, packet.input.input.begin());
        packet.kind = ArtNetPacket::Kind::Input;
        return;
    }
    case OpCode::TimeCode: {
        if (size < MinTimeCodeSize)
            return;
        ArtNetPacket::TimeCode& t = packet.timeCode;
        t.frames = data[14];
        t.seconds = data[15];
        t.minutes = data[16];
        t.hours = data[17];
        t.type = data[18];
        packet.kind = ArtNetPacket::Kind::TimeCode;
        return;
    }
    case OpCode::TodRequest:
        packet.kind = ArtNetPacket::Kind::TodRequest;
        return;
    case OpCode::TodControl:
        packet.kind = ArtNetPacket::Kind::TodControl;
        return;
    case OpCode::Rdm:
        packet.kind = ArtNetPacket::Kind::Rdm;
        return;
    // Ends as Unknown, as does an OpCode outside the enum, which matches no case.
    case OpCode::PollReply:
        break;
    }
    packet.kind = ArtNetPacket::Kind::Unknown;
}

} // namespace ArtNet
} // namespace KX
