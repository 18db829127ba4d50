#pragma once

#include "engine/io/artnet/codec/artnetopcode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace KX {
namespace ArtNet {

// One received datagram as plain fields. Only the part that `kind` names is filled; the DMX data
// points into the datagram it was parsed from and lives as long as that.
struct ArtNetPacket
{
    enum class Kind {
        Dropped, // too short, not Art-Net, or too short for its OpCode
        Unknown, // an OpCode the node does not act on (other nodes' replies among them)
        Poll,
        Dmx,
        Address,
        Input,
        TodRequest,
        TodControl,
        Rdm,
        TimeCode,
    };

    struct Dmx
    {
        uint8_t sequence = 0;
        uint8_t physical = 0;
        uint8_t subUni = 0;
        uint8_t net = 0;
        uint16_t length = 0; // as the packet claims
        const uint8_t* data = nullptr;
        size_t dataSize = 0; // min(length, bytes after the header, 512)
    };

    struct Address
    {
        uint8_t netSwitch = 0;
        std::string shortName; // up to the first zero, at most 18 bytes
        std::string longName;  // up to the first zero, at most 64 bytes
        std::array<uint8_t, 4> swIn{};
        std::array<uint8_t, 4> swOut{};
        uint8_t subSwitch = 0;
    };

    struct Input
    {
        uint16_t numPorts = 0;
        std::array<uint8_t, 4> input{};
    };

    struct TimeCode
    {
        uint8_t frames = 0;
        uint8_t seconds = 0;
        uint8_t minutes = 0;
        uint8_t hours = 0;
        uint8_t type = 0; // as received; the rate code is type AND 3
    };

    Kind kind = Kind::Dropped;
    uint16_t opCode = 0;
    Dmx dmx;
    Address address;
    Input input;
    TimeCode timeCode;
};

} // namespace ArtNet
} // namespace KX
