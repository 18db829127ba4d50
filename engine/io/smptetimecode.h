#pragma once

#include <QMetaType>

#include <cstdint>
#include <string>

namespace KX {

class TimeCodeRate;

// One SMPTE timecode value as the LTC reader, the MIDI time code decoder, the Art-Net node and
// the timecode controller exchange it, also across threads through queued connections.
class SmpteTimeCode
{
public:
    uint8_t hours = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint8_t frames = 0;
    bool dropframe = false;  // selects the ';' text form only; the conversions clear it
    bool colorFraming = false;
    uint32_t userBits = 0;   // eight 4-bit groups, the first received over MIDI in the top nibble
    uint8_t bgf = 0;         // binary-group flags
    uint8_t rateBits = 0;    // 0x00 24, 0x20 25, 0x40 29.97 drop-frame, 0x60 30 fps
    bool reverse = false;
    bool valid = false;
    bool parity = false;

    // "HH:MM:SS:FF", or "HH:MM:SS;FF" when dropframe is set.
    std::string toString() const;

    // Frame count of the code at the rate (drop-frame numbers skipped when the rate drops frames).
    uint32_t toFrames(const TimeCodeRate& rate) const;
    // Clears every field, then sets the time and the rate code from frame count n (hours wrap at 24).
    void fromFrames(uint32_t n, const TimeCodeRate& rate);
    // Moves the code by k frames, never below 00:00:00:00, and sets the rate code; the other
    // fields keep their values.
    void addFrames(int32_t k, const TimeCodeRate& rate);

    uint32_t getUserBits() const { return userBits; }
    void setUserBits(uint32_t bits) { userBits = bits; }
    bool bgfBit2() const { return (bgf & 0x04) != 0; }
    void setBgfBit2(bool on) { bgf = static_cast<uint8_t>(on ? (bgf | 0x04) : (bgf & ~0x04)); }

    bool operator==(const SmpteTimeCode& o) const;
    bool operator!=(const SmpteTimeCode& o) const { return !(*this == o); }

    // Registers the type under "SmpteTimeCode" for queued connections; idempotent.
    static int registerMetaType();

private:
    void setTimeFromFrames(uint64_t n, const TimeCodeRate& rate);
};

}  // namespace KX

using KX::SmpteTimeCode;

Q_DECLARE_METATYPE(KX::SmpteTimeCode)
