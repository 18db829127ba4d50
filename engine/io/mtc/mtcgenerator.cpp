#include "engine/io/mtc/mtcgenerator.h"

#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"
#include "engine/io/mtc/codec/mtcmessages.h"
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
    if (!m_port || piece < 0 || piece > 7)
        return;
    const std::array<uint8_t, 2> message = MtcMessages::quarterFrame(code, rate.rateBits(), piece);
    m_port->send(std::vector<uint8_t>(message.begin(), message.end()));
}

} // namespace KX
