#include "engine/io/artnet/codec/artnetpacketbuilder.h"

#include "engine/io/artnet/codec/artnetopcode.h"
#include "engine/io/artnet/codec/artnetpollreplyfields.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace KX {
namespace ArtNet {

namespace {

const uint8_t Id[8] = {'A', 'r', 't', '-', 'N', 'e', 't', 0};

void header(OpCode op, size_t size, std::vector<uint8_t>& out)
{
    out.assign(size, 0);
    std::memcpy(out.data(), Id, sizeof Id);
    const uint16_t code = static_cast<uint16_t>(op);
    out[8] = uint8_t(code & 0xFF);
    out[9] = uint8_t(code >> 8);
}

void protocolVersion(std::vector<uint8_t>& out)
{
    out[10] = 0;
    out[11] = ProtocolRevision;
}

// The first min(length, size) bytes; a name that fills the field has no terminating zero.
void name(const std::string& text, size_t offset, size_t size, std::vector<uint8_t>& out)
{
    std::memcpy(out.data() + offset, text.data(), std::min(text.size(), size));
}

// The low byte of a 15-bit port-address: sub-net in the high nibble, universe in the low one.
// SwIn and SwOut carry the sub-net too: OLA compares the whole byte with its own port's address
// and so never matched a node on a sub-net other than 0; readers of the low nibble alone do not
// notice.
uint8_t portAddressLow(uint8_t subNet, uint8_t universe)
{
    return uint8_t(((subNet & 0x0F) << 4) | (universe & 0x0F));
}

} // namespace

void ArtNetPacketBuilder::pollReply(const ArtNetPollReplyFields& f, std::vector<uint8_t>& out)
{
    header(OpCode::PollReply, PollReplySize, out);
    // IP address 10..13 stays zero: the node does not report one.
    out[14] = uint8_t(ArtNetUdpPort & 0xFF);
    out[15] = uint8_t(ArtNetUdpPort >> 8);
    out[16] = uint8_t(f.versionInfo >> 8);
    out[17] = uint8_t(f.versionInfo & 0xFF);
    out[18] = uint8_t(f.net & 0x7F);
    out[19] = uint8_t(f.subNet & 0x0F);
    out[20] = uint8_t(f.oemCode >> 8);
    out[21] = uint8_t(f.oemCode & 0xFF);
    out[23] = 0x02;
    out[24] = uint8_t(f.estaManufacturer & 0xFF);
    out[25] = uint8_t(f.estaManufacturer >> 8);
    name(f.shortName, 26, 18, out);
    name(f.longName, 44, 64, out);
    const unsigned outputs = std::min(f.outputPortCount, 4u);
    const unsigned inputs = std::min(f.inputPortCount, 4u);
    const unsigned ports = std::max(outputs, inputs);
    out[172] = uint8_t(ports >> 8);
    out[173] = uint8_t(ports & 0xFF);
    for (unsigned i = 0; i < 4; ++i) {
        const bool hasOutput = i < outputs;
        const bool hasInput = i < inputs;
        out[174 + i] = uint8_t((hasInput ? 0x80 : 0) | (hasOutput ? 0x40 : 0));
        if (hasOutput) {
            out[178 + i] = uint8_t((f.outputActive[i] ? 0x80 : 0) | (f.outputEnabled[i] ? 0 : 0x08));
            out[186 + i] = portAddressLow(f.subNet, f.outputUniverses[i]);
        }
        if (hasInput) {
            out[182 + i] = uint8_t(f.inputActive[i] ? 0x80 : 0);
            out[190 + i] = portAddressLow(f.subNet, f.inputUniverses[i]);
        }
    }
    out[200] = 0x01; // Style: a controller
    out[212] = 0x08; // Status2: 15-bit port addresses
}

void ArtNetPacketBuilder::dmx(uint8_t sequence, uint8_t physical, uint8_t net, uint8_t subNet,
                              uint8_t universe, const uint8_t* channels, size_t count,
                              std::vector<uint8_t>& out)
{
    const size_t n = channels ? std::min(count, MaxDmxChannels) : 0;
    header(OpCode::Dmx, DmxHeaderSize + n, out);
    protocolVersion(out);
    out[12] = sequence;
    out[13] = physical;
    out[14] = portAddressLow(subNet, universe);
    out[15] = uint8_t(net & 0x7F);
    out[16] = uint8_t(n >> 8);
    out[17] = uint8_t(n & 0xFF);
    if (n)
        std::memcpy(out.data() + DmxHeaderSize, channels, n);
}

void ArtNetPacketBuilder::timeCode(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t frames,
                                   uint8_t rateCode, std::vector<uint8_t>& out)
{
    header(OpCode::TimeCode, TimeCodeSize, out);
    protocolVersion(out);
    out[14] = frames;
    out[15] = seconds;
    out[16] = minutes;
    out[17] = hours;
    out[18] = uint8_t(rateCode & 0x03);
}

} // namespace ArtNet
} // namespace KX
