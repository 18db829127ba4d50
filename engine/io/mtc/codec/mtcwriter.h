#pragma once

#include "engine/io/smptetimecode.h"

#include <array>
#include <cstdint>

namespace KX {

class TimeCodeRate;

// Turns the running transport into MIDI time code: cycles of eight quarter frames, each cycle
// two frames on from the one before, and a full-frame message wherever the time jumps. Plain
// state, codes in, bytes out.
class MtcWriter
{
  public:
    using QuarterFrame = std::array<uint8_t, 2>;
    using FullFrame = std::array<uint8_t, 10>;

    // The quarter frame that carries piece (0..7) of code: F1, then piece in bits 4-6 and its
    // nibble in bits 0-3. The hours byte carries rateBits (0x00, 0x20, 0x40 or 0x60) in bits 5-6.
    static QuarterFrame quarterFrame(const SmpteTimeCode& code, uint8_t rateBits, int piece);
    // F0 7F id 01 01 hh mm ss ff F7, with rateBits in the hours byte; id 7F addresses every device.
    static FullFrame fullFrame(const SmpteTimeCode& code, uint8_t rateBits, uint8_t deviceId = 0x7F);

    struct Step
    {
        // A full frame to send before the quarter frame: the cycle starts at a new time.
        bool sendFullFrame = false;
        FullFrame full{};
        QuarterFrame quarter{};
    };

    // The next quarter frame of the running cycle. now is the transport's code when it goes out;
    // a new cycle carries the code two frames on from the last one, unless now lies more than a
    // frame away from that: then the cycle starts at now, behind a full frame. Drift is corrected
    // that way, never by a skipped or repeated code.
    Step next(const SmpteTimeCode& now, const TimeCodeRate& rate, uint8_t deviceId = 0x7F);
    // The time jumped to code: its full frame, and the next quarter frame starts a new cycle at the
    // transport's code then.
    FullFrame locate(const SmpteTimeCode& code, const TimeCodeRate& rate, uint8_t deviceId = 0x7F);

    int nextPiece() const { return m_piece; }
    const SmpteTimeCode& cycleCode() const { return m_cycleCode; }

  private:
    SmpteTimeCode m_cycleCode;
    int m_piece = 0;
    // No cycle ran yet: the first starts behind a full frame.
    bool m_started = false;
    // A locate sent its full frame: the next cycle starts at the transport's code without another.
    bool m_located = false;
};

} // namespace KX
