#pragma once

#include "engine/io/artnet/codec/artnetpacket.h"

#include <cstddef>
#include <cstdint>

namespace KX {
namespace ArtNet {

// Reads one datagram into an ArtNetPacket. Every field is read only after the datagram's length
// has been checked to hold it; lengths on the wire are bounded by the bytes present. The sender is
// not looked at here.
class ArtNetPacketParser
{
  public:
    static constexpr size_t MinDmxSize = 18;
    static constexpr size_t MinAddressSize = 107;
    static constexpr size_t MinInputSize = 20;
    static constexpr size_t MinTimeCodeSize = 19;

    static ArtNetPacket parse(const uint8_t* data, size_t size);
    // Parses into an existing record, so that a hot loop reuses its strings.
    static void parse(const uint8_t* data, size_t size, ArtNetPacket& packet);
};

} // namespace ArtNet
} // namespace KX
