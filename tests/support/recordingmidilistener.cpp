/*
 * Turns each MIDI call into a line of text and runs the afterCall hook last, so the hook already
 * finds the call recorded.
 */
#include "tests/support/recordingmidilistener.h"

#include <cstdio>

namespace KXTest {

std::string RecordingMidiListener::hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    // Room for two digits and the terminating zero.
    char part[4];
    for (uint8_t b : bytes) {
        std::snprintf(part, sizeof part, "%02X", unsigned(b));
        // The space goes only between bytes: F0 and 7F give "F0 7F", and an empty message gives an
        // empty text.
        text += (text.empty() ? "" : " ") + std::string(part);
    }
    return text;
}

void RecordingMidiListener::midiMessage(uint32_t packed, int32_t length)
{
    char text[32];
    std::snprintf(text, sizeof text, "msg %X/%d", unsigned(packed), int(length));
    calls.push_back(text);
    if (afterCall)
        afterCall();
}

void RecordingMidiListener::midiSysEx(const std::vector<uint8_t>& message)
{
    calls.push_back("sysex " + hex(message));
    sysExMessages.push_back(message);
    if (afterCall)
        afterCall();
}

} // namespace KXTest
