/*
 * Simulates MIDI ports by name in a few maps kept by the backend. Opening a port checks the port
 * list and the failure switch, stores the receiver or raises a count, and returns a small handle
 * whose destructor releases the port again. A message sent on an output is logged and then handed
 * to the linked input's receiver, on the sender's thread. The handles keep a plain pointer to the
 * backend, so the backend must outlive them.
 */
#include "engine/io/midi/loopback/midibackend_loopback.h"

#include <algorithm>

namespace KX {

// Handle of an open input. The receiver itself sits in m_openInputs, and destroying the handle
// removes it there.
class LoopbackMidiBackend::LoopInput : public MidiBackend::Input
{
  public:
    LoopInput(LoopbackMidiBackend* backend, std::string name) : m_backend(backend), m_name(std::move(name)) {}
    ~LoopInput() override
    {
        std::lock_guard<std::mutex> lock(m_backend->m_mutex);
        m_backend->m_openInputs.erase(m_name);
    }

  private:
    LoopbackMidiBackend* m_backend;
    std::string m_name;
};

// Handle of an open output; several may share one name, and then share its log and link.
class LoopbackMidiBackend::LoopOutput : public MidiBackend::Output
{
  public:
    LoopOutput(LoopbackMidiBackend* backend, std::string name) : m_backend(backend), m_name(std::move(name))
    {
    }
    ~LoopOutput() override
    {
        std::lock_guard<std::mutex> lock(m_backend->m_mutex);
        // isOutputOpen tests for the key, so the entry must go with the last handle: of two
        // handles, closing one leaves a count of 1 and the port still open.
        if (--m_backend->m_openOutputs[m_name] <= 0)
            m_backend->m_openOutputs.erase(m_name);
    }

    bool send(const std::vector<uint8_t>& bytes, std::string* error) override
    {
        std::lock_guard<std::mutex> lock(m_backend->m_mutex);
        // Checked at each send, so a switch set after opening takes effect; the failed message is
        // not logged.
        if (m_backend->m_openFails[m_name]) {
            if (error)
                *error = "MIDI output " + m_name + " failed";
            return false;
        }
        m_backend->m_sent[m_name].push_back(bytes);
        // A missing link or a closed input is no failure: the message stays logged and send
        // returns true.
        const auto link = m_backend->m_links.find(m_name);
        if (link != m_backend->m_links.end())
            m_backend->deliverLocked(link->second, bytes);
        return true;
    }

  private:
    LoopbackMidiBackend* m_backend;
    std::string m_name;
};

LoopbackMidiBackend::~LoopbackMidiBackend() = default;

void LoopbackMidiBackend::addInputPort(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputNames.push_back(name);
}

void LoopbackMidiBackend::addOutputPort(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outputNames.push_back(name);
}

// Ports already open stay open even when their name is gone from the list.
void LoopbackMidiBackend::setInputPorts(const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputNames = names;
}

void LoopbackMidiBackend::setOutputPorts(const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outputNames = names;
}

// An output has one link, so a second call replaces the first; several outputs may feed the same
// input. The names are not checked against the port lists.
void LoopbackMidiBackend::link(const std::string& outputName, const std::string& inputName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links[outputName] = inputName;
}

void LoopbackMidiBackend::setListingFails(bool inputs, bool outputs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputListingFails = inputs;
    m_outputListingFails = outputs;
}

void LoopbackMidiBackend::setNameFailsAt(bool input, int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    (input ? m_inputNameFailsAt : m_outputNameFailsAt) = index;
}

void LoopbackMidiBackend::setOpenFails(const std::string& name, bool fails)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openFails[name] = fails;
}

// The caller must hold m_mutex, which is not recursive: send and deliver lock it before coming
// here.
bool LoopbackMidiBackend::deliverLocked(const std::string& inputName, const std::vector<uint8_t>& bytes)
{
    const auto input = m_openInputs.find(inputName);
    if (input == m_openInputs.end())
        return false;
    // The receiver runs with the mutex held, so it must not call the backend or close a handle.
    // The pointer is into the caller's vector; a receiver that keeps the message must copy it.
    input->second(bytes.data(), bytes.size());
    return true;
}

bool LoopbackMidiBackend::deliver(const std::string& inputName, const std::vector<uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return deliverLocked(inputName, bytes);
}

std::vector<std::vector<uint8_t>> LoopbackMidiBackend::sent(const std::string& outputName) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_sent.find(outputName);
    return it == m_sent.end() ? std::vector<std::vector<uint8_t>>() : it->second;
}

bool LoopbackMidiBackend::isInputOpen(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openInputs.count(name) != 0;
}

bool LoopbackMidiBackend::isOutputOpen(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openOutputs.count(name) != 0;
}

int LoopbackMidiBackend::inputOpenCount(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_inputOpenCounts.find(name);
    return it == m_inputOpenCounts.end() ? 0 : it->second;
}

// With four names and nameFailsAt 2, the result has two names, listed true and complete false; -1
// matches no index.
MidiBackend::PortList LoopbackMidiBackend::listLocked(const std::vector<std::string>& names, bool fails,
                                                      int nameFailsAt) const
{
    PortList list;
    if (fails) {
        list.error = "no MIDI system";
        return list;
    }
    list.listed = true;
    for (size_t i = 0; i < names.size(); ++i) {
        if (static_cast<int>(i) == nameFailsAt) {
            list.complete = false;
            list.error = "could not read the name of port " + std::to_string(i);
            break;
        }
        list.names.push_back(names[i]);
    }
    return list;
}

MidiBackend::PortList LoopbackMidiBackend::inputPorts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return listLocked(m_inputNames, m_inputListingFails, m_inputNameFailsAt);
}

MidiBackend::PortList LoopbackMidiBackend::outputPorts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return listLocked(m_outputNames, m_outputListingFails, m_outputNameFailsAt);
}

// The index is a hint and the name decides: in {A, B, A}, index 2 with A gives 2, while index 1
// with A falls back to the first match, 0.
int LoopbackMidiBackend::resolve(const std::vector<std::string>& names, int portIndex,
                                 const std::string& name)
{
    if (portIndex >= 0 && static_cast<size_t>(portIndex) < names.size() && names[size_t(portIndex)] == name)
        return portIndex;
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::unique_ptr<MidiBackend::Input> LoopbackMidiBackend::openInput(int portIndex, const std::string& name,
                                                                   Receiver receiver, std::string* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (resolve(m_inputNames, portIndex, name) < 0) {
        if (error)
            *error = "no MIDI input port " + name;
        return nullptr;
    }
    // An input is exclusive: a second open of the name fails until the first handle is destroyed.
    // Outputs have no such test.
    if (m_openFails[name] || m_openInputs.count(name)) {
        if (error)
            *error = "MIDI input " + name + " could not be opened";
        return nullptr;
    }
    m_openInputs[name] = std::move(receiver);
    ++m_inputOpenCounts[name];
    return std::unique_ptr<Input>(new LoopInput(this, name));
}

std::unique_ptr<MidiBackend::Output> LoopbackMidiBackend::openOutput(int portIndex, const std::string& name,
                                                                     std::string* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (resolve(m_outputNames, portIndex, name) < 0) {
        if (error)
            *error = "no MIDI output port " + name;
        return nullptr;
    }
    if (m_openFails[name]) {
        if (error)
            *error = "MIDI output " + name + " could not be opened";
        return nullptr;
    }
    ++m_openOutputs[name];
    return std::unique_ptr<Output>(new LoopOutput(this, name));
}

} // namespace KX
