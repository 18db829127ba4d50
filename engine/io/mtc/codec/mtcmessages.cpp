/*
 * Builds quarter frames: each pair of pieces covers one time field, the even piece its low nibble,
 * the odd one its high nibble.
 */
#include "engine/io/mtc/codec/mtcmessages.h"

#include "engine/io/smptetimecode.h"

namespace KX {

std::array<uint8_t, 2> MtcMessages::quarterFrame(const SmpteTimeCode& code, uint8_t rateBits, int piece)
{
    const int p = piece & 7;
    const uint8_t hours = static_cast<uint8_t>(code.hours | rateBits);
    uint8_t field = 0;
    switch (p / 2) {
    case 0:
        field = code.frames;
        break;
    case 1:
        field = code.seconds;
        break;
    case 2:
        field = code.minutes;
        break;
    default:
        field = hours;
        break;
    }
    const uint8_t nibble =
        (p & 1) ? static_cast<uint8_t>((field >> 4) & 0x0F) : static_cast<uint8_t>(field & 0x0F);
    // Minutes 37 is 0x25, so piece 5 carries 2 and gives F1 52.
    return {0xF1, static_cast<uint8_t>((p << 4) | nibble)};
}

} // namespace KX
