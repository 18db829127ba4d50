/*
 * Implements the MIDI back end with RtMidi clients. A scan builds a short-lived client, reads the
 * port names and drops it. Opening builds a client that the returned port object owns, looks the
 * name up again on that client and opens the number found there. What RtMidi throws is caught
 * before it reaches the caller and becomes a flag, false or null, with the library's message as
 * text. The API number chosen in the constructor is the only state the back end keeps; both scans
 * and ports use it.
 */
#include "engine/io/midi/midibackend_rtmidi.h"

#include <RtMidi.h>

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <cstdio>

namespace KX {

const char* const RtMidiBackend::ApiVariable = "VANTOREL_MIDI_API";
const char* const RtMidiBackend::ApiKey = "midi/api";

namespace {

// The scanning clients use their own names, so that they are not taken for the program's ports.
const char* const ScanInputClient = "RtMidi Input Client";
const char* const ScanOutputClient = "RtMidi Output Client";
const char* const PortClient = "Vantorel";
// The queue serves clients that poll for messages. An open input sets a callback, which RtMidi
// calls directly, so there the limit never comes into play.
const unsigned QueueLimit = 100;

// Turns the int member back into the library's enum; the constructor only ever stores RtMidi::Api
// values in it.
RtMidi::Api api(int value)
{
    return static_cast<RtMidi::Api>(value);
}

// Callers may pass a null error when they do not want the text.
void fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
}

// The unnamed pointer is never read. Its type picks the overload, because the two RtMidi classes
// take different constructor arguments and listPorts is written once for both.
RtMidiIn* makeClient(RtMidiIn*, RtMidi::Api api, const char* clientName)
{
    return new RtMidiIn(api, clientName, QueueLimit);
}

RtMidiOut* makeClient(RtMidiOut*, RtMidi::Api api, const char* clientName)
{
    return new RtMidiOut(api, clientName);
}

template <class Client> MidiBackend::PortList listPorts(RtMidi::Api api, const char* clientName)
{
    MidiBackend::PortList list;
    std::unique_ptr<Client> client;
    try {
        client.reset(makeClient(static_cast<Client*>(nullptr), api, clientName));
    } catch (const RtMidiError& e) {
        list.error = e.getMessage();
        return list;
    }
    // From here on the MIDI system exists, so a failure only cuts the list short: if reading name
    // 2 throws, names keeps ports 0 and 1, listed stays true and complete turns false.
    list.listed = true;
    try {
        const unsigned count = client->getPortCount();
        for (unsigned i = 0; i < count; ++i)
            list.names.push_back(client->getPortName(i));
    } catch (const RtMidiError& e) {
        list.complete = false;
        list.error = e.getMessage();
    }
    return list;
}

// The number of the port of that name: the scanned number while it still bears the name.
int resolvePort(RtMidi& client, int portIndex, const std::string& name)
{
    const unsigned count = client.getPortCount();
    // The sign is tested before the cast, as a negative number would become a huge unsigned one.
    // If port 2 was scanned as "Pad" and "Pad" is now number 1, this test fails and the loop below
    // returns 1. Among ports of equal name the scanned number wins, then the lowest.
    if (portIndex >= 0 && static_cast<unsigned>(portIndex) < count &&
        client.getPortName(unsigned(portIndex)) == name)
        return portIndex;
    for (unsigned i = 0; i < count; ++i) {
        if (client.getPortName(i) == name)
            return static_cast<int>(i);
    }
    return -1;
}

// RtMidi holds this object's address as callback data, so the object must stay where it is while
// the client lives; openInput keeps it on the heap.
class RtMidiInput : public MidiBackend::Input
{
  public:
    explicit RtMidiInput(MidiBackend::Receiver receiver) : m_receiver(std::move(receiver)) {}
    // RtMidi joins its callback thread when the client is deleted.
    ~RtMidiInput() override { m_client.reset(); }

    bool open(RtMidi::Api api, int portIndex, const std::string& name, std::string* error)
    {
        try {
            m_client.reset(new RtMidiIn(api, PortClient, QueueLimit));
            const int index = resolvePort(*m_client, portIndex, name);
            if (index < 0) {
                m_client.reset();
                fail(error, "the port is gone");
                return false;
            }
            // The callback and the filter are set before the port opens, so that nothing that
            // arrives first is queued unseen or filtered.
            m_client->setCallback(&RtMidiInput::deliver, this);
            // RtMidi drops system-exclusive, timing and active sensing messages unless told
            // otherwise, and it counts time code quarter frames as timing.
            m_client->ignoreTypes(false, false, false);
            m_client->openPort(static_cast<unsigned>(index), "RtMidi Input");
            return true;
        } catch (const RtMidiError& e) {
            m_client.reset();
            fail(error, e.getMessage());
            return false;
        }
    }

  private:
    // Runs on RtMidi's callback thread; user is the pointer given to setCallback. The time stamp
    // is not used.
    static void deliver(double, std::vector<unsigned char>* message, void* user)
    {
        if (message)
            static_cast<RtMidiInput*>(user)->m_receiver(message->data(), message->size());
    }

    // Must outlive the client, whose thread may be calling it; the destructor body resets the
    // client before the members go.
    MidiBackend::Receiver m_receiver;
    std::unique_ptr<RtMidiIn> m_client;
};

class RtMidiOutput : public MidiBackend::Output
{
  public:
    bool open(RtMidi::Api api, int portIndex, const std::string& name, std::string* error)
    {
        try {
            // The name is resolved on the very client that opens the port, so the number comes
            // from the present list and not from the older scan.
            m_client.reset(new RtMidiOut(api, PortClient));
            const int index = resolvePort(*m_client, portIndex, name);
            if (index < 0) {
                m_client.reset();
                fail(error, "the port is gone");
                return false;
            }
            m_client->openPort(static_cast<unsigned>(index), "RtMidi Output");
            return true;
        } catch (const RtMidiError& e) {
            m_client.reset();
            fail(error, e.getMessage());
            return false;
        }
    }

    // Needs a successful open first, since m_client is not tested; openOutput returns only ports
    // that opened.
    bool send(const std::vector<uint8_t>& bytes, std::string* error) override
    {
        try {
            m_client->sendMessage(bytes.data(), bytes.size());
            return true;
        } catch (const RtMidiError& e) {
            fail(error, e.getMessage());
            return false;
        }
    }

  private:
    std::unique_ptr<RtMidiOut> m_client;
};

} // namespace

RtMidiBackend::RtMidiBackend(const std::string& apiName) : m_api(RtMidi::UNSPECIFIED)
{
    if (apiName.empty())
        return;
    const RtMidi::Api chosen = RtMidi::getCompiledApiByName(apiName);
    if (chosen == RtMidi::UNSPECIFIED)
        std::fprintf(stderr, "MIDI: no MIDI API \"%s\" in this build, using the default\n", apiName.c_str());
    // For an unknown name chosen is UNSPECIFIED, so this keeps the default.
    m_api = chosen;
}

std::string RtMidiBackend::configuredApi(QSettings* settings)
{
    const QByteArray variable = qgetenv(ApiVariable);
    // A variable that is set but empty counts as not set.
    if (!variable.isEmpty())
        return variable.toStdString();
    if (settings)
        return settings->value(QString::fromLatin1(ApiKey)).toString().toStdString();
    // A QSettings built without arguments finds its store by the application's organization and
    // name, so these must be set earlier. A missing key reads as an empty string, which selects
    // the default API.
    QSettings store;
    return store.value(QString::fromLatin1(ApiKey)).toString().toStdString();
}

std::string RtMidiBackend::apiName() const
{
    return RtMidi::getApiName(api(m_api));
}

MidiBackend::PortList RtMidiBackend::inputPorts()
{
    return listPorts<RtMidiIn>(api(m_api), ScanInputClient);
}

MidiBackend::PortList RtMidiBackend::outputPorts()
{
    return listPorts<RtMidiOut>(api(m_api), ScanOutputClient);
}

std::unique_ptr<MidiBackend::Input> RtMidiBackend::openInput(int portIndex, const std::string& name,
                                                             Receiver receiver, std::string* error)
{
    // The receiver is in place before open, because a message may arrive as soon as the port
    // opens.
    std::unique_ptr<RtMidiInput> input(new RtMidiInput(std::move(receiver)));
    if (!input->open(api(m_api), portIndex, name, error))
        return nullptr;
    return input;
}

std::unique_ptr<MidiBackend::Output> RtMidiBackend::openOutput(int portIndex, const std::string& name,
                                                               std::string* error)
{
    std::unique_ptr<RtMidiOutput> output(new RtMidiOutput());
    if (!output->open(api(m_api), portIndex, name, error))
        return nullptr;
    return output;
}

} // namespace KX
