/*
 * Feeds the messages of a MIDI input port to an MtcReader and emits a signal when the reader
 * reports an event. Both handlers share that one reader, and open() doesn't reset it, so its state
 * carries over a change of port.
 */
#include "engine/io/mtc/mtcdecoder.h"

#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"

namespace KX {

MTCDecoder::MTCDecoder(QObject* parent, MidiDevices* devices) : QObject(parent), m_devices(devices)
{
    SmpteTimeCode::registerMetaType();
}

MTCDecoder::~MTCDecoder()
{
    // The port holds a pointer to this listener, which must not outlive the object.
    leavePort();
}

void MTCDecoder::leavePort()
{
    if (m_port)
        m_port->removeListener(this);
    m_port = nullptr;
}

bool MTCDecoder::open(const std::string& portName)
{
    leavePort();
    MidiDevices* devices = m_devices ? m_devices : MidiDevices::instance();
    MidiInterface* port = devices ? devices->inputPort(portName) : nullptr;
    if (!port)
        return false;
    m_port = port;
    m_port->addListener(this);
    return true;
}

std::string MTCDecoder::portName() const
{
    return m_port ? m_port->name() : std::string();
}

void MTCDecoder::report(const MtcReader::Event& event)
{
    emit mtcReceived(event.code, static_cast<char>(event.offset), event.jump, event.reverse);
}

void MTCDecoder::midiMessage(uint32_t packed, int32_t length)
{
    // The status is the lowest byte and the data the next: 0x35F1 hands 0x35 to the reader.
    if (length < 2 || (packed & 0xFF) != 0xF1)
        return;
    MtcReader::Event event;
    if (m_reader.quarterFrame(static_cast<uint8_t>(packed >> 8), event))
        report(event);
}

void MTCDecoder::midiSysEx(const std::vector<uint8_t>& message)
{
    MtcReader::Event event;
    if (m_reader.sysEx(message.data(), message.size(), event))
        report(event);
}

} // namespace KX
