#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace KXTest {

// A private PulseAudio server with one null sink ("kxtest", also the default sink, whose
// monitor is the default source) for tests of real audio without a sound card. PortAudio
// reaches it through ALSA's "pulse" and "default" devices: the server's address is put into
// PULSE_SERVER for the test's life and the previous value restored afterwards. Everything is
// torn down by the destructor, also when the test fails.
class PulseServer
{
  public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Whether the server runs; otherwise why not, for the skip message.
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    static const char* sinkName() { return "kxtest"; }

    // Starts recording the sink's monitor as raw float32 at the rate and channel count into
    // the file and returns once samples arrive; false when the recorder does not start.
    bool startRecording(const std::string& path, int rate, int channels);
    void stopRecording();
    // Plays a file into the sink with paplay and waits (bounded) for it to end.
    bool playFile(const std::string& path, int timeoutMs = 30000);

  private:
    QProcessEnvironment clientEnvironment() const;

    QTemporaryDir m_dir;
    std::string m_socket;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_recorder;
    std::unique_ptr<QProcess> m_keepAlive;
    bool m_ok = false;
    std::string m_error;
    bool m_hadPulseServer = false;
    QByteArray m_previousPulseServer;
};

} // namespace KXTest
