#pragma once

#include "engine/io/midi/midilistener.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace KXTest {

// A MIDI listener that records every call in order, as text: "msg 25F1/2" for midiMessage (packed
// in hexadecimal, then the length) and "sysex F0 7F ... F7" for midiSysEx.
class RecordingMidiListener : public KX::MidiListener
{
  public:
    void midiMessage(uint32_t packed, int32_t length) override;
    void midiSysEx(const std::vector<uint8_t>& message) override;

    std::vector<std::string> calls;
    std::vector<std::vector<uint8_t>> sysExMessages;
    // Run after each call is recorded (to change the port's listeners meanwhile).
    std::function<void()> afterCall;

    static std::string hex(const std::vector<uint8_t>& bytes);
};

} // namespace KXTest
