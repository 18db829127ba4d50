#pragma once

#include "engine/io/midi/midibackend.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

// MIDI ports inside the process: inputs receive what deliver() hands them (from any thread, as a
// library's callback thread would), outputs record what is sent and pass it on to the input they
// are linked to. Used by the tests and wherever no MIDI system may be touched.
//
// Thread-safe: every operation takes one mutex; a receiver is called under it, so an input that
// is being closed waits for a delivery in progress and gets none afterwards.
class LoopbackMidiBackend : public MidiBackend
{
  public:
    LoopbackMidiBackend() = default;
    ~LoopbackMidiBackend() override;

    // --- Setting up the ports (numbered in the order added) ---
    void addInputPort(const std::string& name);
    void addOutputPort(const std::string& name);
    // The ports the next scans report: a port that vanished, or one that moved to another number.
    void setInputPorts(const std::vector<std::string>& names);
    void setOutputPorts(const std::vector<std::string>& names);
    // What is sent on the output goes to the input as well (both by name).
    void link(const std::string& outputName, const std::string& inputName);

    // --- Failures a MIDI library can show ---
    // The direction cannot be listed at all.
    void setListingFails(bool inputs, bool outputs);
    // Reading the name of port number index of the direction fails (-1: none fails).
    void setNameFailsAt(bool input, int index);
    // Opening the named port fails, and so do sends on an output of that name that is open.
    void setOpenFails(const std::string& name, bool fails);

    // --- Traffic ---
    // Hands one message to the open input of that name; false when it is not open.
    bool deliver(const std::string& inputName, const std::vector<uint8_t>& bytes);
    // Every message sent on the output of that name, in order.
    std::vector<std::vector<uint8_t>> sent(const std::string& outputName) const;
    bool isInputOpen(const std::string& name) const;
    bool isOutputOpen(const std::string& name) const;
    // Inputs opened since construction, counting reopenings.
    int inputOpenCount(const std::string& name) const;

    PortList inputPorts() override;
    PortList outputPorts() override;
    std::unique_ptr<Input> openInput(int portIndex, const std::string& name, Receiver receiver,
                                     std::string* error) override;
    std::unique_ptr<Output> openOutput(int portIndex, const std::string& name, std::string* error) override;

  private:
    class LoopInput;
    class LoopOutput;
    friend class LoopInput;
    friend class LoopOutput;

    static int resolve(const std::vector<std::string>& names, int portIndex, const std::string& name);
    PortList listLocked(const std::vector<std::string>& names, bool fails, int nameFailsAt) const;
    bool deliverLocked(const std::string& inputName, const std::vector<uint8_t>& bytes);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_inputNames;
    std::vector<std::string> m_outputNames;
    std::map<std::string, std::string> m_links;
    std::map<std::string, Receiver> m_openInputs;
    std::map<std::string, int> m_openOutputs; // open count per name
    std::map<std::string, int> m_inputOpenCounts;
    std::map<std::string, std::vector<std::vector<uint8_t>>> m_sent;
    std::map<std::string, bool> m_openFails;
    bool m_inputListingFails = false;
    bool m_outputListingFails = false;
    int m_inputNameFailsAt = -1;
    int m_outputNameFailsAt = -1;
};

} // namespace KX
