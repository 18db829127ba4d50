#pragma once

#include "engine/io/mtc/codec/mtcwriter.h"

#include <cstdint>
#include <string>

namespace KX {

class MidiDevices;
class MidiInterface;
class SmpteTimeCode;
class TimeCodeRate;

// Sends MIDI time code on a MIDI output port: quarter frames, one piece per call, paced by the
// timecode controller's tick, and full-frame messages where the time jumps. Main thread only.
class MTCGenerator
{
  public:
    // devices: where open() finds ports (null: MidiDevices::instance() at the time of the call).
    explicit MTCGenerator(MidiDevices* devices = nullptr);
    ~MTCGenerator();
    MTCGenerator(const MTCGenerator&) = delete;
    MTCGenerator& operator=(const MTCGenerator&) = delete;

    // Closes the previous port and opens the output port of that name. False, with no port, when
    // there is none of that name or it does not open.
    bool open(const std::string& portName, int deviceNumber);
    std::string portName() const;
    int deviceNumber() const { return m_deviceNumber; }

    // Sends the quarter frame of piece (0..7) of code; the hours carry the rate's rate code, not
    // the code's own. Nothing without a port or for a piece outside 0..7.
    void sendQuarterFrame(const SmpteTimeCode& code, const TimeCodeRate& rate, int piece);

    // The next quarter frame of the running cycle, with now the transport's code (see MtcWriter:
    // consecutive cycles carry consecutive codes; a full frame goes first where the time drifted).
    void sendNextQuarterFrame(const SmpteTimeCode& now, const TimeCodeRate& rate);
    // The time jumped (a locate, a start): sends the full frame of code at once, and the next
    // quarter frame starts a new cycle.
    void locate(const SmpteTimeCode& code, const TimeCodeRate& rate);

  private:
    void send(const uint8_t* bytes, size_t size);
    // The device id of full-frame messages.
    uint8_t deviceId() const;

    MidiInterface* m_port = nullptr;
    int m_deviceNumber = 127;
    MidiDevices* m_devices;
    MtcWriter m_writer;
};

} // namespace KX
