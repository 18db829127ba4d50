/*
 * Opens a MIDI output port and sends it the bytes that MtcWriter produces. The writer keeps the
 * position within the cycle, while this class adds the port and the device id. A successful open()
 * has to come first, since the sending methods return early without a port.
 */
#include "engine/io/mtc/mtcgenerator.h"

#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"
#include "engine/io/smptetimecode.h"
#include "engine/io/timecoderate.h"

namespace KX {

MTCGenerator::MTCGenerator(MidiDevices* devices) : m_devices(devices) {}

MTCGenerator::~MTCGenerator()
{
    if (m_port)
        m_port->close();
}

bool MTCGenerator::open(const std::string& portName, int deviceNumber)
{
    // The old port is given up before the lookup, so a failed open leaves no port at all.
    if (m_port) {
        m_port->close();
        m_port = nullptr;
    }
    MidiDevices* devices = m_devices ? m_devices : MidiDevices::instance();
    MidiInterface* port = devices ? devices->outputPort(portName) : nullptr;
    if (!port)
        return false;
    m_deviceNumber = deviceNumber;
    if (!port->isOpen() && !port->open())
        return false;
    m_port = port;
    return true;
}

std::string MTCGenerator::portName() const
{
    return m_port ? m_port->name() : std::string();
}

void MTCGenerator::sendQuarterFrame(const SmpteTimeCode& code, const TimeCodeRate& rate, int piece)
{
    // The caller chooses the piece here, and the cycle kept in m_writer neither advances nor
    // changes.
    if (!m_port || piece < 0 || piece > 7)
        return;
    const MtcWriter::QuarterFrame message = MtcWriter::quarterFrame(code, rate.rateBits(), piece);
    send(message.data(), message.size());
}

void MTCGenerator::sendNextQuarterFrame(const SmpteTimeCode& now, const TimeCodeRate& rate)
{
    // Returning before next() keeps the writer's cycle where it was while there is no port.
    if (!m_port)
        return;
    const MtcWriter::Step step = m_writer.next(now, rate, deviceId());
    // The full frame must precede the quarter frame, which is already piece 0 of the cycle
    // starting at that time.
    if (step.sendFullFrame)
        send(step.full.data(), step.full.size());
    send(step.quarter.data(), step.quarter.size());
}

void MTCGenerator::locate(const SmpteTimeCode& code, const TimeCodeRate& rate)
{
    if (!m_port)
        return;
    const MtcWriter::FullFrame message = m_writer.locate(code, rate, deviceId());
    send(message.data(), message.size());
}

void MTCGenerator::send(const uint8_t* bytes, size_t size)
{
    m_port->send(std::vector<uint8_t>(bytes, bytes + size));
}

uint8_t MTCGenerator::deviceId() const
{
    // 7F addresses every device; a number outside the seven bits does too.
    return m_deviceNumber >= 0 && m_deviceNumber <= 0x7F ? static_cast<uint8_t>(m_deviceNumber) : 0x7F;
}

} // namespace KX
