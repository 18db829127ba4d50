#pragma once

#include "engine/io/midi/midilistener.h"
#include "engine/io/mtc/codec/mtcreader.h"
#include "engine/io/smptetimecode.h"

#include <QObject>

#include <string>

namespace KX {

class MidiDevices;
class MidiInterface;

// Listens on a MIDI input port and emits every MIDI time code it reads: one code per frame from
// a running quarter-frame sequence, and a locate for each full-frame message.
//
// Main thread: the port calls the listener operations from its parseMidi.
class MTCDecoder : public QObject, public MidiListener
{
    Q_OBJECT
    Q_INTERFACES(KX::MidiListener)

  public:
    // devices: where open() finds ports (null: MidiDevices::instance() at the time of the call).
    explicit MTCDecoder(QObject* parent = nullptr, MidiDevices* devices = nullptr);
    ~MTCDecoder() override;

    // Leaves the previous port; listens on the input port of that name (which opens it when this
    // is its first listener). False, with no port, when there is none of that name.
    bool open(const std::string& portName);
    // The port's name, empty without a port.
    std::string portName() const;

    void midiMessage(uint32_t packed, int32_t length) override;
    void midiSysEx(const std::vector<uint8_t>& message) override;

    const SmpteTimeCode& code() const { return m_reader.code(); }

  signals:
    void mtcReceived(SmpteTimeCode tc, char offset, bool jump, bool reverse);

  private:
    void leavePort();
    void report(const MtcReader::Event& event);

    MtcReader m_reader;
    MidiInterface* m_port = nullptr;
    MidiDevices* m_devices;
};

} // namespace KX
