/*
 * Runs a throwaway pulseaudio process in a temporary folder and drives it with the command line
 * clients pactl, pacat, parecord and paplay. The constructor starts the server, polls it until a
 * client gets an answer, sets the default devices and only then changes PULSE_SERVER for the whole
 * test process. An early return leaves m_ok false, and recording and playback then refuse to
 * start. A recording takes two child processes, a stream of zeros and the recorder, which are
 * stopped together. The destructor ends the clients first, then restores the environment, then
 * stops the server.
 */
#include "tests/support/pulseserver.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace KXTest {

namespace {

// True only for a normal exit with code 0: a crash, a timeout and a program that never started all
// give false.
bool runQuietly(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Collects the killed child, so that the QProcess is not destroyed while it still runs.
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

PulseServer::PulseServer()
{
    const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
    const QString pactl = QStandardPaths::findExecutable("pactl");
    if (pulseaudio.isEmpty() || pactl.isEmpty()) {
        m_error = "pulseaudio or pactl is not installed (scripts/install-deps.sh)";
        return;
    }
    if (!m_dir.isValid()) {
        m_error = "no temporary folder";
        return;
    }
    m_socket = m_dir.filePath("native").toStdString();
    // Needs m_socket set first, because clientEnvironment builds the address from it.
    QProcessEnvironment env = clientEnvironment();
    // Home, runtime, state and configuration all lie in the temporary folder, which keeps this
    // server apart from one the user runs.
    env.insert("HOME", m_dir.path());
    env.insert("PULSE_RUNTIME_PATH", m_dir.filePath("runtime"));
    env.insert("PULSE_STATE_PATH", m_dir.filePath("state"));
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    env.remove("PULSE_SERVER");
    m_server.reset(new QProcess);
    m_server->setProcessEnvironment(env);
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->setStandardOutputFile(QProcess::nullDevice());
    // Without daemonizing the server stays a direct child, so state() and terminate() act on the
    // server itself. "-n" skips the default startup script, which leaves the two modules given
    // here, and the idle time of -1 keeps the server up while no client is connected.
    m_server->start(
        pulseaudio,
        {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
         "--log-level=error", "--disable-shm=yes", "-L",
         QString("module-native-protocol-unix socket=%1 auth-anonymous=1")
             .arg(QString::fromStdString(m_socket)),
         "-L",
         QString("module-null-sink sink_name=%1 rate=44100 format=float32le channels=2").arg(sinkName())});
    if (!m_server->waitForStarted(5000)) {
        m_error = "pulseaudio did not start";
        return;
    }
    // Ready once a client gets an answer; bounded.
    const QDeadlineTimer deadline(10000);
    // A started process may not listen on its socket yet. The deadline is checked only after a
    // failed attempt, which may itself take 2 s, so the wait can run somewhat past 10 s; a server
    // that has exited ends it early.
    while (!runQuietly(pactl, {"info"}, clientEnvironment(), 2000)) {
        if (deadline.hasExpired() || m_server->state() != QProcess::Running) {
            m_error = "pulseaudio did not answer";
            return;
        }
        QThread::msleep(50);
    }
    runQuietly(pactl, {"set-default-sink", sinkName()}, clientEnvironment(), 5000);
    runQuietly(pactl, {"set-default-source", QString("%1.monitor").arg(sinkName())}, clientEnvironment(),
               5000);
    // Presence and value are kept apart, so a variable that was set but empty comes back empty and
    // an absent one is removed again.
    m_hadPulseServer = qEnvironmentVariableIsSet("PULSE_SERVER");
    m_previousPulseServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", clientEnvironment().value("PULSE_SERVER").toUtf8());
    m_ok = true;
}

PulseServer::~PulseServer()
{
    stopRecording();
    // Before m_ok is set the variable is untouched and nothing was saved; restoring then would
    // unset the user's own value.
    if (m_ok) {
        if (m_hadPulseServer)
            qputenv("PULSE_SERVER", m_previousPulseServer);
        else
            qunsetenv("PULSE_SERVER");
    }
    // The server has to end before the members are destroyed, since m_dir then deletes the folder
    // with its socket.
    if (m_server && m_server->state() != QProcess::NotRunning) {
        m_server->terminate();
        if (!m_server->waitForFinished(5000)) {
            m_server->kill();
            m_server->waitForFinished(5000);
        }
    }
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", QString("unix:%1").arg(QString::fromStdString(m_socket)));
    return env;
}

// Ends an earlier recording first, so one runs at a time. After a false return a started
// keep-alive stream stays until the next stopRecording or the destructor.
bool PulseServer::startRecording(const std::string& path, int rate, int channels)
{
    if (!m_ok)
        return false;
    stopRecording();
    // An idle sink's monitor delivers nothing, and picks up only some time after a stream
    // starts: a stream of zeros keeps the sink running, so the recording begins before the
    // sound does.
    m_keepAlive.reset(new QProcess);
    m_keepAlive->setProcessEnvironment(clientEnvironment());
    m_keepAlive->setStandardInputFile("/dev/zero");
    m_keepAlive->start("pacat", {"--playback", "--raw", QString("--device=%1").arg(sinkName()),
                                 "--format=float32le", "--rate=44100", "--channels=2", "--latency-msec=20"});
    if (!m_keepAlive->waitForStarted(5000))
        return false;
    m_recorder.reset(new QProcess);
    m_recorder->setProcessEnvironment(clientEnvironment());
    m_recorder->setStandardOutputFile(QString::fromStdString(path));
    m_recorder->start("parecord", {"--raw", QString("--device=%1.monitor").arg(sinkName()),
                                   "--format=float32le", QString("--rate=%1").arg(rate),
                                   QString("--channels=%1").arg(channels), "--latency-msec=20"});
    return m_recorder->waitForStarted(5000);
}

void PulseServer::stopRecording()
{
    // The recorder goes first, so the sink is still fed until the recording ends. Null entries are
    // skipped, which lets this be called with nothing running.
    for (std::unique_ptr<QProcess>* process : {&m_recorder, &m_keepAlive}) {
        if (!*process)
            continue;
        if ((*process)->state() != QProcess::NotRunning) {
            (*process)->terminate();
            if (!(*process)->waitForFinished(5000)) {
                (*process)->kill();
                (*process)->waitForFinished(5000);
            }
        }
        process->reset();
    }
}

bool PulseServer::playFile(const std::string& path, int timeoutMs)
{
    return m_ok &&
           runQuietly("paplay", {QString("--device=%1").arg(sinkName()), QString::fromStdString(path)},
                      clientEnvironment(), timeoutMs);
}

} // namespace KXTest
