// MIDI time code between the program's ports and another MIDI client through a real JACK server
// (jackd with its dummy driver, started here under a name of its own).
#include "engine/io/midi/midibackend_rtmidi.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/mtc/mtcdecoder.h"
#include "engine/io/mtc/mtcgenerator.h"
#include "engine/io/smptetimecode.h"
#include "engine/io/timecoderate.h"

#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <RtMidi.h>
#include <jack/jack.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using KX::MidiDevices;
using KX::MTCDecoder;
using KX::MTCGenerator;
using KX::RtMidiBackend;
using KX::TimeCodeRate;
using KXTest::ScopedCoreApplication;
using Bytes = std::vector<uint8_t>;

// libjack keeps a few process-wide allocations until exit.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this function up by its plain C name, hence the extern "C". Each leak:
    // entry hides reports whose stack has a module or function name containing that text.
    return "leak:libjack.so\nleak:jack_ringbuffer_create\n";
}

namespace {

// A JACK server of its own for one test: started on construction, stopped on destruction.
class JackServer
{
  public:
    // A new name for every server of the process: libjack keeps state per server name, and a
    // client of a later server under a stopped server's name could meet what was left of it.
    JackServer()
        : m_name("vantorel-mtc-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                 std::to_string(++s_started))
    {
        const QString jackd = QStandardPaths::findExecutable(QStringLiteral("jackd"));
        if (jackd.isEmpty()) {
            m_problem = "jackd is not installed";
            return;
        }
        // Starts from the full environment because setProcessEnvironment() replaces what jackd
        // would otherwise inherit.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("JACK_NO_AUDIO_RESERVATION"), QStringLiteral("1"));
        m_process.setProcessEnvironment(env);
        // Error output is merged in so that readAll() can quote it when the server does not become
        // ready.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // What follows -d dummy belongs to the driver, so the server's own options come before it.
        // 256 frames at 48000 Hz make a period of about 5.3 ms. With --no-realtime the server
        // needs no real-time privileges.
        m_process.start(jackd, {QStringLiteral("--no-realtime"), QStringLiteral("-n"),
                                QString::fromStdString(m_name), QStringLiteral("-d"), QStringLiteral("dummy"),
                                QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-p"),
                                QStringLiteral("256")});
        if (!m_process.waitForStarted(5000)) {
            m_problem = "jackd did not start";
            return;
        }
        // Ready once a client can connect; bounded.
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            jack_status_t status;
            // JackNoStartServer keeps libjack from launching a server itself, and JackServerName
            // makes it read the name passed as the extra argument. A null client just means not
            // yet, so the loop tries again after 50 ms until the deadline.
            jack_client_t* client = jack_client_open(
                "vantorel-probe", JackOptions(JackNoStartServer | JackServerName), &status, m_name.c_str());
            if (client) {
                jack_client_close(client);
                m_ready = true;
                break;
            }
            QThread::msleep(50);
        }
        if (!m_ready)
            m_problem = "jackd -d dummy did not become ready: " + m_process.readAll().toStdString();
    }

    // Asks jackd to end and kills it if it has not done so within five seconds. A server that was
    // never started is in the state NotRunning and needs neither.
    ~JackServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(2000);
            }
        }
    }

    // When this is false, problem() has the reason: each failing path of the constructor sets it.
    bool ready() const { return m_ready; }
    const std::string& problem() const { return m_problem; }
    const std::string& name() const { return m_name; }

  private:
    static inline int s_started = 0;
    std::string m_name;
    QProcess m_process;
    bool m_ready = false;
    std::string m_problem;
};

// Sets an environment variable for the test's lifetime and restores it afterwards.
class ScopedVariable
{
  public:
    // The old state is read in the initialisers, before the body overwrites it. qgetenv() returns
    // an empty value for an unset variable and for an empty one alike, which is why m_had is kept
    // as well. The name is held as a pointer and has to outlive the object.
    ScopedVariable(const char* name, const std::string& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, QByteArray::fromStdString(value));
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

  private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// What a MIDI client receives on its callback thread.
struct Capture
{
    std::mutex mutex;
    std::vector<Bytes> messages;

    // Static because RtMidi takes a plain function pointer; the Capture comes back through the
    // user pointer given to setCallback(). The bytes are copied under the lock, as the vector
    // belongs to RtMidi and the test reads from another thread.
    static void callback(double, std::vector<unsigned char>* message, void* user)
    {
        Capture* self = static_cast<Capture*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->messages.emplace_back(message->begin(), message->end());
    }
    // Takes the mutex itself, so it must not be called, directly or through waitFor(), by a thread
    // that already holds it.
    size_t size()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return messages.size();
    }
    // Until count messages have come, bounded.
    void waitFor(size_t count)
    {
        // Running out of time is not reported here; the caller's comparison of the messages then
        // fails and shows what did arrive.
        const QDeadlineTimer deadline(5000);
        while (size() < count && !deadline.hasExpired())
            QThread::msleep(10);
    }
};

class MtcJackTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        server.reset(new JackServer());
        // A skip in SetUp() leaves out the test body but not TearDown(), which then resets
        // pointers that are still null.
        if (!server->ready())
            GTEST_SKIP() << "no JACK server for the real-peer test: " << server->problem();
        // RtMidi's JACK clients connect to the default server, which the variable names.
        serverVariable.reset(new ScopedVariable("JACK_DEFAULT_SERVER", server->name()));
    }

    // The order matters: the devices, with their JACK clients, go while the server still runs, and
    // the variable is restored before the server stops. Generators, decoders and peers are locals
    // of the test bodies and are gone by now, so none is left holding a pointer to the devices.
    void TearDown() override
    {
        devices.reset();
        serverVariable.reset();
        server.reset();
    }

    // JACK makes a connection asynchronously; what is sent before it stands is lost, so the
    // test waits for the port to have a peer (bounded).
    bool waitUntilConnected(const char* portName)
    {
        jack_status_t status;
        jack_client_t* client = jack_client_open("vantorel-watch", JackOptions(JackNoStartServer | JackServerName),
                                                 &status, server->name().c_str());
        if (!client)
            return false;
        bool connected = false;
        const QDeadlineTimer deadline(10000);
        while (!connected && !deadline.hasExpired()) {
            // Looked up again on each turn, since the port may not be there yet; a null port
            // counts as not connected.
            const jack_port_t* port = jack_port_by_name(client, portName);
            connected = port && jack_port_connected(port) > 0;
            if (!connected)
                QThread::msleep(10);
        }
        jack_client_close(client);
        return connected;
    }

    // Another client with an input port "mtcpeer:in" that records what reaches it.
    static std::unique_ptr<RtMidiIn> capturingPeer(Capture& capture)
    {
        // The capture must outlive the peer, whose callback writes to it; the tests declare it
        // first, so it is destroyed last.
        std::unique_ptr<RtMidiIn> peer(new RtMidiIn(RtMidi::UNIX_JACK, "mtcpeer"));
        // By default RtMidi drops system-exclusive and timing messages, time code quarter frames
        // among them, which are the very ones to be recorded.
        peer->ignoreTypes(false, false, false);
        peer->setCallback(&Capture::callback, &capture);
        peer->openVirtualPort("in");
        return peer;
    }

    // To be called once the peer has opened its port and the server variable is set, as the scan
    // looks for ports on the server named there.
    std::unique_ptr<MidiDevices> scan()
    {
        std::unique_ptr<MidiDevices> d(
            new MidiDevices(std::unique_ptr<KX::MidiBackend>(new RtMidiBackend("jack"))));
        d->updateDevices();
        return d;
    }

    ScopedCoreApplication application;
    std::unique_ptr<JackServer> server;
    std::unique_ptr<ScopedVariable> serverVariable;
    std::unique_ptr<MidiDevices> devices;
};

TEST_F(MtcJackTest, AnotherClientCapturesTheGeneratorsQuarterFrames)
{
    Capture capture;
    const std::unique_ptr<RtMidiIn> peer = capturingPeer(capture);

    devices = scan();
    const std::vector<std::string> outputs = devices->outputNames();
    ASSERT_NE(std::find(outputs.begin(), outputs.end(), "mtcpeer:in"), outputs.end());

    MTCGenerator generator(devices.get());
    ASSERT_TRUE(generator.open("mtcpeer:in", 127));
    ASSERT_TRUE(waitUntilConnected("mtcpeer:in"));
    SmpteTimeCode code;
    code.hours = 10;
    const TimeCodeRate rate;
    for (int piece = 0; piece < 8; ++piece)
        generator.sendQuarterFrame(code, rate, piece);

    capture.waitFor(8);
    // Declared after the peer and so released before the peer closes; a callback waiting for the
    // mutex can finish.
    std::lock_guard<std::mutex> lock(capture.mutex);
    const std::vector<Bytes> expected{{0xF1, 0x00}, {0xF1, 0x10}, {0xF1, 0x20}, {0xF1, 0x30},
                                      {0xF1, 0x40}, {0xF1, 0x50}, {0xF1, 0x6A}, {0xF1, 0x72}};
    EXPECT_EQ(capture.messages, expected);
}

TEST_F(MtcJackTest, AnotherClientCapturesALocateAndTheCycleAfterIt)
{
    Capture capture;
    const std::unique_ptr<RtMidiIn> peer = capturingPeer(capture);

    devices = scan();
    MTCGenerator generator(devices.get());
    ASSERT_TRUE(generator.open("mtcpeer:in", 127));
    ASSERT_TRUE(waitUntilConnected("mtcpeer:in"));
    TimeCodeRate rate;
    rate.setMode(TimeCodeRate::Fps30);
    SmpteTimeCode code;
    code.hours = 10;
    code.seconds = 5;
    // Sends the full frame itself, so the cycle after it starts without another one: nine messages
    // in all. At 30 fps the rate bits 60 make the hours byte 6A and piece 7 76, and the 5 seconds
    // show up in piece 2 as 25.
    generator.locate(code, rate);
    for (int piece = 0; piece < 8; ++piece)
        generator.sendNextQuarterFrame(code, rate);

    capture.waitFor(9);
    std::lock_guard<std::mutex> lock(capture.mutex);
    const std::vector<Bytes> expected{{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x6A, 0x00, 0x05, 0x00, 0xF7},
                                      {0xF1, 0x00}, {0xF1, 0x10}, {0xF1, 0x25}, {0xF1, 0x30},
                                      {0xF1, 0x40}, {0xF1, 0x50}, {0xF1, 0x6A}, {0xF1, 0x76}};
    EXPECT_EQ(capture.messages, expected);
}

TEST_F(MtcJackTest, TheDecoderReadsAnotherClientsTimeCode)
{
    RtMidiOut peer(RtMidi::UNIX_JACK, "mtcpeer");
    peer.openVirtualPort("out");

    devices = scan();
    MTCDecoder decoder(nullptr, devices.get());
    std::vector<std::string> codes;
    QObject::connect(&decoder, &MTCDecoder::mtcReceived, [&](SmpteTimeCode tc, char offset, bool jump, bool) {
        // Whether a plain char is signed depends on the platform; the cast keeps an offset such as
        // -1 from being printed as 255.
        codes.push_back(tc.toString() + " " + std::to_string(int(static_cast<signed char>(offset))) +
                        (jump ? " jump" : ""));
    });
    ASSERT_TRUE(decoder.open("mtcpeer:out"));
    ASSERT_TRUE(waitUntilConnected("mtcpeer:out"));

    const Bytes fullFrame{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7};
    peer.sendMessage(fullFrame.data(), fullFrame.size());
    // The piece 40 brings the +3 event, still with the code of the full frame. The closing 01 is
    // piece 0 of a next cycle and is there to bring out 10:00:00:00 with offset 2; its own value
    // is not told.
    for (uint8_t d : {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x6A, 0x72, 0x01}) {
        const Bytes quarter{0xF1, d};
        peer.sendMessage(quarter.data(), quarter.size());
    }
    // The signal's results are awaited with the event loop running, bounded so that a lost message
    // ends in a failed comparison instead of a hang.
    ScopedCoreApplication::processUntil([&] { return codes.size() >= 3; }, 5000);
    EXPECT_EQ(codes, (std::vector<std::string>{"10:05:06:07 0 jump", "10:05:06:07 3", "10:00:00:00 2"}));
}

} // namespace
