#pragma once

#include "engine/io/smptetimecode.h"

#include <cstddef>
#include <cstdint>

namespace KX {

// Turns MIDI time code into codes: quarter frames assembled over a cycle of eight pieces,
// forwards or backwards, and full-frame and user-bits system-exclusive messages. Plain state,
// bytes in, events out.
class MtcReader
{
  public:
    struct Event
    {
        SmpteTimeCode code;
        // Frames to add to code for the frame running now.
        int8_t offset = 0;
        // A full-frame message: a locate.
        bool jump = false;
        // Read from a sequence running backwards.
        bool reverse = false;
    };

    // The data byte of one quarter frame (the byte after 0xF1). True when a code is emitted.
    bool quarterFrame(uint8_t data, Event& event);
    // One complete system-exclusive message, 0xF0 to 0xF7. True when a code is emitted; any other
    // message (or anything malformed) is ignored.
    bool sysEx(const uint8_t* bytes, size_t size, Event& event);

    // The code last emitted.
    const SmpteTimeCode& code() const { return m_code; }
    uint8_t pieceMask() const { return m_pieceMask; }

  private:
    void report(int8_t offset, bool jump, bool reverse, Event& event) const;

    SmpteTimeCode m_code;
    SmpteTimeCode m_assembling;
    uint8_t m_pieceMask = 0;
    uint8_t m_lastPiece = 7;
    // Half a cycle on, the last code is repeated; before any code was read there is none.
    bool m_hasCode = false;
};

} // namespace KX
