#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace KX {
namespace ArtNet {

struct ArtNetPollReplyFields;

// Builds the packets the node sends. Every byte not set is zero. The builders replace the
// contents of `out` and reuse its capacity.
class ArtNetPacketBuilder
{
  public:
    static constexpr size_t PollReplySize = 239;
    static constexpr size_t DmxHeaderSize = 18;
    static constexpr size_t TimeCodeSize = 19;

    static void pollReply(const ArtNetPollReplyFields& fields, std::vector<uint8_t>& out);
    // At most 512 channels are taken from `channels`.
    static void dmx(uint8_t sequence, uint8_t physical, uint8_t net, uint8_t subNet, uint8_t universe,
                    const uint8_t* channels, size_t count, std::vector<uint8_t>& out);
    // rateCode 0 film 24, 1 EBU 25, 2 drop-frame 29.97, 3 SMPTE 30 fps; masked to 0..3.
    static void timeCode(uint8_t hours, uint8_t minutes, uint8_t seconds, uint8_t frames, uint8_t rateCode,
                         std::vector<uint8_t>& out);

    // The ArtDmx sequence after `current`: 1..255 round, never the 0 that switches sequencing off.
    static uint8_t nextSequence(uint8_t current) { return current >= 255 ? 1 : uint8_t(current + 1); }
};

} // namespace ArtNet
} // namespace KX
