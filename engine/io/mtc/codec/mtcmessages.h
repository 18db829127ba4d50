#pragma once

#include <array>
#include <cstdint>

namespace KX {

class SmpteTimeCode;

// The MIDI time code messages the program sends.
class MtcMessages
{
  public:
    // The quarter frame that carries piece (0..7) of code: F1, then piece in bits 4-6 and its
    // nibble in bits 0-3. The hours byte carries rateBits (0x00, 0x20, 0x40 or 0x60) in bits 5-6.
    static std::array<uint8_t, 2> quarterFrame(const SmpteTimeCode& code, uint8_t rateBits, int piece);
};

} // namespace KX
