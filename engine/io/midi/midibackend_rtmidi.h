#pragma once

#include "engine/io/midi/midibackend.h"

class QSettings;

namespace KX {

// The system's MIDI ports through RtMidi. Every library call is guarded: RtMidi reports failures
// by throwing (after printing its own message), and a machine without a MIDI system of the chosen
// kind must only see no ports.
class RtMidiBackend : public MidiBackend
{
  public:
    // The environment variable and the setting that pick the library's API by its name ("alsa",
    // "jack"); the variable wins. Neither set: the library's default.
    static const char* const ApiVariable;
    static const char* const ApiKey;

    // apiName: RtMidi's name of the API; empty or unknown takes the library's default.
    explicit RtMidiBackend(const std::string& apiName = std::string());

    // The API name the variable or, failing that, the setting names (null settings: the
    // application's store); empty for the default.
    static std::string configuredApi(QSettings* settings = nullptr);
    // RtMidi's name of the API in use ("alsa", "jack", ... or "unspecified").
    std::string apiName() const;

    PortList inputPorts() override;
    PortList outputPorts() override;
    std::unique_ptr<Input> openInput(int portIndex, const std::string& name, Receiver receiver,
                                     std::string* error) override;
    std::unique_ptr<Output> openOutput(int portIndex, const std::string& name, std::string* error) override;

  private:
    int m_api; // an RtMidi::Api, kept as int so that callers need not see the library's header
};

} // namespace KX
