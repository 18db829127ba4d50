#pragma once

#include <QtPlugin>

#include <cstdint>
#include <vector>

namespace KX {

// Told of every message that arrives on a MIDI input port, on the main thread. Ports do not own
// their listeners and never delete them through this interface.
class MidiListener
{
  public:
    // packed: the message's first bytes, byte 0 in bits 0-7 up to byte 3 in bits 24-31 (0 for an
    // empty message); length: the message's byte count.
    virtual void midiMessage(uint32_t packed, int32_t length) = 0;
    // One complete system-exclusive message, 0xF0 to 0xF7 inclusive.
    virtual void midiSysEx(const std::vector<uint8_t>& message) = 0;

  protected:
    ~MidiListener() = default;
};

} // namespace KX

Q_DECLARE_INTERFACE(KX::MidiListener, "MidiListener")
