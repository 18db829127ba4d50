#pragma once

#include "engine/io/midi/midibackend.h"
#include "engine/io/midi/sysexcollector.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class MidiListener;

// One MIDI port of the system, for input or for output, found by its name in MidiDevices. An
// input port is open while it has listeners; its bytes arrive on the back end's thread, are
// queued to the port's own thread (the main thread) as they came, split there into complete
// system-exclusive messages and handed to the listeners.
//
// Main thread only, but for the receiver that the back end calls, which only emits midiReceived.
class MidiInterface : public QObject
{
    Q_OBJECT

  public:
    // Made by MidiDevices; the back end must outlive the port.
    MidiInterface(MidiBackend* backend, const std::string& name, int portIndex, bool isInput);
    ~MidiInterface() override;

    // False when already open or when the back end cannot open the port (its message printed).
    bool open();
    void close();
    bool isOpen() const { return m_isOpen; }
    bool isInput() const { return m_isInput; }

    // Input ports only. The first listener opens the port, removing the last one closes it.
    void addListener(MidiListener* listener);
    void removeListener(MidiListener* listener);
    const std::vector<MidiListener*>& listeners() const { return m_listeners; }

    // Output ports only: false (nothing sent) when closed, for an empty message, or when the back
    // end refused the bytes.
    bool send(const std::vector<uint8_t>& bytes);

    const std::string& name() const { return m_name; }
    int portIndex() const { return m_portIndex; }
    void setPortIndex(int index) { m_portIndex = index; }

  signals:
    void midiReceived(QByteArray midiMessage);

  public slots:
    void parseMidi(QByteArray b);

  private:
    bool isListening(const MidiListener* listener) const;

    MidiBackend* m_backend;
    std::string m_name;
    int m_portIndex;
    bool m_isOpen = false;
    bool m_isInput;
    std::vector<MidiListener*> m_listeners;
    SysExCollector m_sysExBuffer;
    std::unique_ptr<MidiBackend::Input> m_input;
    std::unique_ptr<MidiBackend::Output> m_output;
};

} // namespace KX
