#pragma once

#include <cstddef>
#include <cstdint>

namespace KX {
namespace ArtNet {

// The OpCodes the node knows, as they appear on the wire (16-bit, low byte first).
enum class OpCode : uint16_t {
    Poll = 0x2000,
    PollReply = 0x2100,
    Dmx = 0x5000,
    Address = 0x6000,
    Input = 0x7000,
    TodRequest = 0x8000,
    TodControl = 0x8200,
    Rdm = 0x8300,
    TimeCode = 0x9700,
};

constexpr uint16_t ArtNetUdpPort = 6454;
constexpr uint8_t ProtocolRevision = 14;
constexpr size_t HeaderSize = 10; // ID and OpCode
constexpr size_t MaxDmxChannels = 512;

} // namespace ArtNet
} // namespace KX
