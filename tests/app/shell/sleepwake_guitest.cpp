// The idle-sleep lock and the sleep and wake handling against python3-dbusmock's login manager
// on a private bus that the test starts and stops itself.

#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/editorwindows.h"
#include "app/shell/sleepnotifier.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <functional>

namespace KXShellTest {
namespace {

// Polls `done` while running the event loop, so queued signals, process output and bus messages
// are handled between two tries. `done` is called repeatedly and must give the same answer when
// asked twice. One that blocks itself, as a call to inhibitors() can for up to 5 s, may stretch
// the wait past `ms`.
bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // Asked once more after the deadline, so a condition that came true during the last round
    // still counts.
    return done();
}

QString python()
{
    // The system's interpreter, which has Debian's python3-dbusmock (a pyenv shim may not).
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                   : QStringLiteral("python3");
}

// A private bus with dbusmock's logind template on it, torn down with the object.
class MockLogind
{
  public:
    // Empty when the bus or the mock could not be started; `why` says what is missing.
    QString start(QString& why)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            why = QStringLiteral("dbus-daemon is not installed");
            return QString();
        }
        // With --nofork the daemon stays the child that m_bus holds, so the destructor's kill()
        // reaches it. The printed address goes to standard output, where it is read below.
        m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // A started process does not listen yet; the complete address line is the sign that
        // clients can connect.
        if (!m_bus.waitForStarted(5000) || !waitFor([&] { return m_bus.canReadLine(); })) {
            why = QStringLiteral("the private bus did not start");
            return QString();
        }
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Only the child's environment is changed. Started with --system, the mock takes this
        // address for the system bus and leaves the machine's real one alone.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        m_mock.setProcessEnvironment(env);
        // The mock's errors, such as a Python traceback, land in the test's own output.
        m_mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_mock.start(python(), {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                                QStringLiteral("--template"), QStringLiteral("logind")});
        if (!m_mock.waitForStarted(5000)) {
            why = QStringLiteral("python3 -m dbusmock did not start (python3-dbusmock missing?)");
            return QString();
        }
        // Qt keeps connections by name and hands back the old one when a name is used again. The
        // address is part of the name, so a second mock in the same process does not get the first
        // one's connection.
        m_connection = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("sleepwake-test-") + m_address));
        // The interpreter starts even if the module cannot be loaded, so only the registered
        // service name proves that the mock is up. isConnected() has to come first, as interface()
        // is null on a connection that is not open.
        if (!waitFor([&] {
                return m_connection->isConnected() &&
                       m_connection->interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1"));
            })) {
            why = QStringLiteral("dbusmock's logind did not come up (python3-dbusmock missing?)");
            return QString();
        }
        return m_address;
    }

    // Copes with a start() that gave up halfway: m_connection is then null, and a process that was
    // not started is in the NotRunning state.
    ~MockLogind()
    {
        if (m_connection)
            QDBusConnection::disconnectFromBus(m_connection->name());
        // The mock goes before the bus it is connected to. Waiting after kill() reaps the child,
        // so no QProcess is destroyed while its program still runs.
        for (QProcess* p : {&m_mock, &m_bus}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }

    // The modes of the locks held, by what they lock ("idle:sleep:block", "sleep:delay").
    QStringList inhibitors()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
        // Needs a start() that succeeded, since that creates m_connection. A failed call gives the
        // single entry "error" and not an empty list, so a test waiting for "no locks" cannot pass
        // because the mock has gone.
        const QDBusMessage reply = m_connection->call(call, QDBus::Block, 5000);
        QStringList out;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {QStringLiteral("error")};
        const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            // The fields must be read in the order they have on the wire. The ones in the middle
            // and the two numbers are read only to get past them.
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            // A lock on "idle:sleep" with mode "block" becomes "idle:sleep:block".
            out << what + QLatin1Char(':') + mode;
        }
        list.endArray();
        // Sorted, so that tests can compare with a fixed list whatever order the mock answers in.
        out.sort();
        return out;
    }

    // Lets the mock send logind's signal, with true before sleep and false after wake; the machine
    // itself does not sleep. The reply only says that the signal was sent, so callers still have
    // to wait for its effect.
    void prepareForSleep(bool sleeping)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                           QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("org.freedesktop.DBus.Mock"),
                                                           QStringLiteral("EmitSignal"));
        // EmitSignal takes interface, name, signature and an array of variants. The bool is
        // wrapped in a QDBusVariant so that the list goes out as that array.
        call << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
             << QStringLiteral("b") << QVariant::fromValue(QVariantList{QVariant::fromValue(QDBusVariant(sleeping))});
        const QDBusMessage reply = m_connection->call(call, QDBus::Block, 5000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

  private:
    QProcess m_bus;
    QProcess m_mock;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_connection;
};

// Windows that count what the controller asks of them before sleep and after wake.
struct OutputCounts
{
    // Counters and not flags, so that a window asked twice for one sleep shows up.
    int suspended = 0;
    int resumed = 0;
};

class CountingTimeline : public QMainWindow, public TimeLineEditorWindow
{
  public:
    // The window frees itself when closed, so the counts live in the fixture and are only referred
    // to here.
    explicit CountingTimeline(OutputCounts& counts) : m_counts(counts) { setAttribute(Qt::WA_DeleteOnClose); }
    QWidget* widget() override { return this; }
    void suspendOutput() override { ++m_counts.suspended; }
    void resumeOutput() override { ++m_counts.resumed; }
    void setModel(QAbstractItemModel*) override {}
    void setSelectionModel(QItemSelectionModel*) override {}
    void fileNew() override {}
    void loadFile(QString) override {}
    void restoreSelectedTrackItems() override {}
    KX::ShowFileItem* currentShow() const override { return nullptr; }
    void exitFullScreenMode() override {}

  private:
    OutputCounts& m_counts;
};

// The same counting for windows that need no more than EditorWindow. The mapping dialog and the
// animation editor both use it, with separate counts.
class CountingWindow : public QMainWindow, public EditorWindow
{
  public:
    explicit CountingWindow(OutputCounts& counts) : m_counts(counts) { setAttribute(Qt::WA_DeleteOnClose); }
    QWidget* widget() override { return this; }
    void suspendOutput() override { ++m_counts.suspended; }
    void resumeOutput() override { ++m_counts.resumed; }

  private:
    OutputCounts& m_counts;
};

class SleepWakeTest : public ShellFixture
{
  protected:
    // The base set-up fills `environment` first and this one then replaces parts of it. That has
    // to happen before start(), which builds the controller from it.
    void SetUp() override
    {
        ShellFixture::SetUp();
        QString why;
        address = logind.start(why);
        // A machine without the daemon or the mock skips these tests and does not fail them.
        if (address.isEmpty())
            GTEST_SKIP() << why.toStdString();
        environment.systemBus = address;
        environment.windows.timeLineEditor = [this] { return new CountingTimeline(timeline); };
        environment.windows.mappingDialog = [this] { return new CountingWindow(mapping); };
        environment.windows.animationEditor = [this] { return new CountingWindow(animation); };
    }

    // Destroyed with the fixture, after TearDown() has deleted the controller, so the bus is still
    // there while the controller lets go of its locks.
    MockLogind logind;
    QString address;
    OutputCounts timeline, mapping, animation;
};

TEST_F(SleepWakeTest, TheIdleLockIsHeldFromTheFirstRunningProjectorToTheLast)
{
    start();
    // The delay lock of the sleep observer is there from the start.
    EXPECT_TRUE(waitFor([&] { return logind.inhibitors() == QStringList{QStringLiteral("sleep:delay")}; }))
        << logind.inhibitors().join(QLatin1Char(' ')).toStdString();
    // The manager reports through its queued signal, as its threads do.
    emit controller->projectorsRunningChanged(true);
    // The signal is handled later, from the event loop, so the flag is waited for. The manager is
    // then asked directly, to show that the flag stands for a lock really held there.
    EXPECT_TRUE(waitFor([&] { return controller->powerAssertionHeld(); }));
    const QStringList both{QStringLiteral("idle:sleep:block"), QStringLiteral("sleep:delay")};
    EXPECT_EQ(logind.inhibitors(), both);
    emit controller->projectorsRunningChanged(false);
    EXPECT_TRUE(waitFor([&] { return logind.inhibitors() == QStringList{QStringLiteral("sleep:delay")}; }))
        << logind.inhibitors().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(controller->powerAssertionHeld());
    // Gone with the controller.
    stop();
    EXPECT_TRUE(waitFor([&] { return logind.inhibitors().isEmpty(); }))
        << logind.inhibitors().join(QLatin1Char(' ')).toStdString();
}

TEST_F(SleepWakeTest, SleepStopsTheOutputAndWakeResumesIt)
{
    start();
    // The timeline editor is open right after start(); the other two windows appear only with
    // showWindow() below.
    ASSERT_NE(controller->timeLineEditor(), nullptr);
    // Only the open windows are asked: first with only the timeline editor.
    logind.prepareForSleep(true);
    ASSERT_TRUE(waitFor([&] { return timeline.suspended == 1; }));
    EXPECT_EQ(mapping.suspended, 0);
    // The delay lock is let go, so the system may sleep now.
    EXPECT_TRUE(waitFor([&] { return logind.inhibitors().isEmpty(); }));
    logind.prepareForSleep(false);
    ASSERT_TRUE(waitFor([&] { return timeline.resumed == 1; }));
    // The delay lock has to be taken again after waking, or the next sleep would not wait for the
    // output to stop.
    EXPECT_TRUE(waitFor([&] { return logind.inhibitors() == QStringList{QStringLiteral("sleep:delay")}; }));

    controller->showWindow(WindowKind::MappingDialog);
    controller->showWindow(WindowKind::AnimationEditor);
    logind.prepareForSleep(true);
    // Only the animation editor is waited for and the other counts are read straight after, so
    // this relies on them being asked no later than it is.
    ASSERT_TRUE(waitFor([&] { return animation.suspended == 1; }));
    // Two for the timeline editor, one from each sleep. The mapping dialog was not open for the
    // first sleep and has one, and the first wake left its resumed count at 0.
    EXPECT_EQ(timeline.suspended, 2);
    EXPECT_EQ(mapping.suspended, 1);
    EXPECT_EQ(mapping.resumed, 0);
    logind.prepareForSleep(false);
    ASSERT_TRUE(waitFor([&] { return animation.resumed == 1; }));
    EXPECT_EQ(mapping.resumed, 1);
    EXPECT_EQ(timeline.resumed, 2);
}

TEST(SleepNotifierWithoutBus, NothingIsHeldAndNothingFails)
{
    // This constructor only looks a connection up by name. None was opened under this one, so the
    // notifier gets a connection that is not connected.
    SleepNotifier notifier(QDBusConnection(QStringLiteral("sleepwake-no-bus")));
    EXPECT_FALSE(notifier.installSleepWakeNotifiers());
    EXPECT_FALSE(notifier.holdsDelayLock());
}

} // namespace
} // namespace KXShellTest
