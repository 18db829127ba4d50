#pragma once

#include "engine/io/midi/midibackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace KX {

class MidiInterface;

// The system's MIDI input and output ports by name, each a MidiInterface that lives as long as
// the registry: a port that vanished keeps its entry and its old number (opening it then fails).
// Names are listed byte-wise ascending.
//
// One instance for the process, reached through instance(); built and used on the main thread,
// without a lock.
class MidiDevices
{
  public:
    // backend: the MIDI library to use (null: RtMidi with the API that RtMidiBackend::configuredApi
    // names, read from settings or, when null, the application's store).
    explicit MidiDevices(std::unique_ptr<MidiBackend> backend = nullptr, QSettings* settings = nullptr);
    ~MidiDevices();
    MidiDevices(const MidiDevices&) = delete;
    MidiDevices& operator=(const MidiDevices&) = delete;

    // Scans the ports: new names get a port object, known names keep theirs (and their
    // listeners) with the number found now. A direction that cannot be listed is skipped; a
    // failure to read an input's name ends the scan before the outputs.
    void updateDevices();

    std::vector<std::string> inputNames() const;
    std::vector<std::string> outputNames() const;
    // The port of exactly that name, or null.
    MidiInterface* inputPort(const std::string& name) const;
    MidiInterface* outputPort(const std::string& name) const;

    MidiBackend& backend() { return *m_backend; }

    // The process's registry (null until the application sets it).
    static MidiDevices* instance();
    // A registry being destroyed clears the pointer when it is the instance.
    static void setInstance(MidiDevices* devices);

  private:
    using PortMap = std::map<std::string, std::unique_ptr<MidiInterface>>;
    // False when the list was cut short by a failure.
    bool enter(const MidiBackend::PortList& list, PortMap& ports, bool isInput);

    // Declared first, so that the ports are closed before the back end goes.
    std::unique_ptr<MidiBackend> m_backend;
    PortMap m_outputPorts;
    PortMap m_inputPorts;
};

} // namespace KX
