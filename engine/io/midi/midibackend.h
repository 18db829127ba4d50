#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KX {

// What the MIDI ports need of a MIDI library: the port names of each direction in the library's
// numbering, and ports opened by number. One back end serves one registry; it outlives the ports
// it opened.
class MidiBackend
{
  public:
    // One delivered message; called on the back end's own thread. The bytes are valid during the
    // call only.
    using Receiver = std::function<void(const uint8_t* bytes, size_t size)>;

    // An open input port: receives until destroyed, and never calls its receiver after that.
    class Input
    {
      public:
        virtual ~Input() = default;
    };

    // An open output port: closed when destroyed.
    class Output
    {
      public:
        virtual ~Output() = default;
        // False (with the library's message in error) when the library refused the bytes.
        virtual bool send(const std::vector<uint8_t>& bytes, std::string* error) = 0;
    };

    // The ports of one direction as a scan found them.
    struct PortList
    {
        // False when the direction could not be listed at all (no MIDI system of that kind).
        bool listed = false;
        // False when reading a name failed: names holds the ports before that one.
        bool complete = true;
        std::vector<std::string> names;
        std::string error;
    };

    virtual ~MidiBackend() = default;

    virtual PortList inputPorts() = 0;
    virtual PortList outputPorts() = 0;
    // Opens the port of that number when it still bears that name, else the port of that name
    // wherever it moved: numbers from an older scan never open another port. Null (with the
    // library's message in error) when no port of that name is left or it does not open.
    virtual std::unique_ptr<Input> openInput(int portIndex, const std::string& name, Receiver receiver,
                                             std::string* error) = 0;
    virtual std::unique_ptr<Output> openOutput(int portIndex, const std::string& name,
                                               std::string* error) = 0;
};

} // namespace KX
