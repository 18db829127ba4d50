/*
 * Keeps one MidiInterface for each port name and direction and refreshes them from scans.
 * updateDevices asks the back end for the ports of a direction, and enter merges the list into
 * that direction's map. Names missing from a scan are left alone, so the pointers that inputPort
 * and outputPort return stay valid until the registry is destroyed.
 */
#include "engine/io/midi/mididevices.h"

#include "engine/io/midi/midibackend_rtmidi.h"
#include "engine/io/midi/midiinterface.h"

#include <cstdio>

namespace KX {

namespace {

MidiDevices* g_instance = nullptr;

std::vector<std::string> keys(const std::map<std::string, std::unique_ptr<MidiInterface>>& ports)
{
    std::vector<std::string> names;
    names.reserve(ports.size());
    for (const auto& entry : ports)
        names.push_back(entry.first);
    return names;
}

} // namespace

MidiDevices::MidiDevices(std::unique_ptr<MidiBackend> backend, QSettings* settings)
    : m_backend(std::move(backend))
{
    if (!m_backend)
        m_backend.reset(new RtMidiBackend(RtMidiBackend::configuredApi(settings)));
}

MidiDevices::~MidiDevices()
{
    if (g_instance == this)
        g_instance = nullptr;
    // Destroying the ports closes them, which needs the back end still alive.
    m_inputPorts.clear();
    m_outputPorts.clear();
}

MidiDevices* MidiDevices::instance()
{
    return g_instance;
}

void MidiDevices::setInstance(MidiDevices* devices)
{
    // Only the pointer is kept; the caller still owns the registry.
    g_instance = devices;
}

bool MidiDevices::enter(const MidiBackend::PortList& list, PortMap& ports, bool isInput)
{
    for (size_t i = 0; i < list.names.size(); ++i) {
        const std::string& name = list.names[i];
        // Indexing adds a null entry for a new name, which the else branch fills. Ports of equal
        // name share one entry and the last number wins: "Pad" at 0 and 2 ends with 2. An open
        // port is not reopened; the number counts at its next open.
        std::unique_ptr<MidiInterface>& port = ports[name];
        if (port)
            port->setPortIndex(static_cast<int>(i));
        else
            port.reset(new MidiInterface(m_backend.get(), name, static_cast<int>(i), isInput));
    }
    if (!list.complete)
        std::fprintf(stderr, "MIDI: %s port scan stopped: %s\n", isInput ? "input" : "output",
                     list.error.c_str());
    return list.complete;
}

void MidiDevices::updateDevices()
{
    const MidiBackend::PortList inputs = m_backend->inputPorts();
    if (inputs.listed) {
        if (!enter(inputs, m_inputPorts, true))
            return;
    } else {
        std::fprintf(stderr, "MIDI: no input ports listed: %s\n", inputs.error.c_str());
    }
    const MidiBackend::PortList outputs = m_backend->outputPorts();
    if (outputs.listed)
        enter(outputs, m_outputPorts, false);
    else
        std::fprintf(stderr, "MIDI: no output ports listed: %s\n", outputs.error.c_str());
}

std::vector<std::string> MidiDevices::inputNames() const
{
    return keys(m_inputPorts);
}

std::vector<std::string> MidiDevices::outputNames() const
{
    return keys(m_outputPorts);
}

MidiInterface* MidiDevices::inputPort(const std::string& name) const
{
    const auto it = m_inputPorts.find(name);
    return it == m_inputPorts.end() ? nullptr : it->second.get();
}

MidiInterface* MidiDevices::outputPort(const std::string& name) const
{
    const auto it = m_outputPorts.find(name);
    return it == m_outputPorts.end() ? nullptr : it->second.get();
}

} // namespace KX
