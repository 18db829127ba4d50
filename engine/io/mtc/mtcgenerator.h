#pragma once

#include <string>

namespace KX {

class MidiDevices;
class MidiInterface;
class SmpteTimeCode;
class TimeCodeRate;

// Sends MIDI time code quarter frames on a MIDI output port, one piece per call; the timecode
// controller's tick paces it. Main thread only.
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

  private:
    MidiInterface* m_port = nullptr;
    int m_deviceNumber = 127;
    MidiDevices* m_devices;
};

} // namespace KX
