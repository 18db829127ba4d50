#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace KX {
namespace ArtNet {

// What an ArtPollReply reports. Port i is the node's sending port i for the "input" side of the
// standard's terms (data onto the network) and its receiving port i for the "output" side.
struct ArtNetPollReplyFields
{
    uint16_t versionInfo = 0x0100;
    uint16_t oemCode = 0;
    uint16_t estaManufacturer = 0;
    uint8_t net = 0;
    uint8_t subNet = 0;
    std::string shortName;
    std::string longName;
    unsigned outputPortCount = 4; // the node's sending ports
    unsigned inputPortCount = 4;  // the node's receiving ports
    std::array<bool, 4> outputActive{};
    std::array<bool, 4> outputEnabled{};
    std::array<bool, 4> inputActive{};
    std::array<uint8_t, 4> outputUniverses{};
    std::array<uint8_t, 4> inputUniverses{};
};

} // namespace ArtNet
} // namespace KX
