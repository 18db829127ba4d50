/*
 * Carries MIDI bytes between a back end port and the program. For input, the receiver emits
 * midiReceived on the back end's thread, and parseMidi later runs on this object's thread, feeding
 * the system-exclusive collector first and then handing out the packed bytes. Inputs open and
 * close with their listeners, whereas an output must be opened with open before send accepts
 * anything.
 */
#include "engine/io/midi/midiinterface.h"

#include "engine/io/midi/midilistener.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace KX {

MidiInterface::MidiInterface(MidiBackend* backend, const std::string& name, int portIndex, bool isInput)
    : m_backend(backend), m_name(name), m_portIndex(portIndex), m_isInput(isInput)
{
    // The queued connection makes parseMidi run from this object's event loop, never inside the
    // back end's callback.
    connect(this, &MidiInterface::midiReceived, this, &MidiInterface::parseMidi, Qt::QueuedConnection);
}

MidiInterface::~MidiInterface()
{
    close();
}

bool MidiInterface::open()
{
    if (m_isOpen || !m_backend)
        return false;
    std::string error;
    if (m_isInput) {
        m_input = m_backend->openInput(
            m_portIndex, m_name,
            [this](const uint8_t* bytes, size_t size) {
                // Clamped because the QByteArray length is passed as an int.
                const int length = static_cast<int>(std::min<size_t>(size, INT_MAX));
                // QByteArray copies the bytes here, which is needed as they are valid only during
                // the call.
                emit midiReceived(QByteArray(reinterpret_cast<const char*>(bytes), length));
            },
            &error);
        if (!m_input) {
            std::fprintf(stderr, "MIDI: input \"%s\" does not open: %s\n", m_name.c_str(), error.c_str());
            return false;
        }
    } else {
        m_output = m_backend->openOutput(m_portIndex, m_name, &error);
        if (!m_output) {
            std::fprintf(stderr, "MIDI: output \"%s\" does not open: %s\n", m_name.c_str(), error.c_str());
            return false;
        }
    }
    m_isOpen = true;
    return true;
}

void MidiInterface::close()
{
    if (!m_isOpen)
        return;
    m_isOpen = false;
    // Destroying the back end's port waits for a delivery in progress; none comes afterwards.
    m_input.reset();
    m_output.reset();
    // Drops a half-collected message, so that its start is not joined to bytes arriving after the
    // next open.
    m_sysExBuffer.clear();
}

void MidiInterface::addListener(MidiListener* listener)
{
    if (!m_isInput || !listener)
        return;
    // Duplicates are not filtered: a listener added twice is told twice and must be removed twice.
    m_listeners.push_back(listener);
    if (m_listeners.size() == 1)
        open();
}

void MidiInterface::removeListener(MidiListener* listener)
{
    if (!m_isInput)
        return;
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
    if (m_listeners.empty() && m_isOpen)
        close();
}

bool MidiInterface::send(const std::vector<uint8_t>& bytes)
{
    if (m_isInput || !m_isOpen || !m_output || bytes.empty())
        return false;
    std::string error;
    if (!m_output->send(bytes, &error)) {
        std::fprintf(stderr, "MIDI: output \"%s\" did not send: %s\n", m_name.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool MidiInterface::isListening(const MidiListener* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

void MidiInterface::parseMidi(QByteArray b)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(b.constData());
    const size_t size = static_cast<size_t>(b.size());

    // A listener may remove another (or itself) while it is told: each is checked again before
    // its call, so that none is called after it left.
    const std::vector<MidiListener*> listeners = m_listeners;
    m_sysExBuffer.feed(bytes, size, [&](const std::vector<uint8_t>& message) {
        for (MidiListener* l : listeners) {
            if (isListening(l))
                l->midiSysEx(message);
        }
    });

    // Byte 0 lands lowest: 0x90 0x3C 0x64 packs to 0x00643C90. Longer messages are cut to four
    // bytes here, but the length passed on is the full count, so a system-exclusive delivery is
    // also announced this way.
    uint32_t packed = 0;
    for (size_t i = 0; i < size && i < 4; ++i)
        packed |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    for (MidiListener* l : listeners) {
        if (isListening(l))
            l->midiMessage(packed, b.size());
    }
}

} // namespace KX
