// The timeline remote driven over real UDP on 127.0.0.1 by independent OSC senders: liblo's
// oscsend and python3-liblo, and raw datagrams for what no library would send.

#include "app/io/timelineosc.h"

#include "tests/app/timeline/support/guienvironment.h"

#include "engine/io/osc/oscnode.h"
#include "tests/app/io/support/remotestage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

using TimeLine::TimelineOsc;

namespace {

using KXIoTest::kSecond;

QString python()
{
    // The system's interpreter, which has Debian's python3-liblo (a pyenv shim may not).
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                   : QStringLiteral("python3");
}

bool hasPythonLiblo()
{
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QStringLiteral("import liblo")});
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A show with an act from 0 to 60 s and two variables, a clock, a player and a node on an
// ephemeral loopback port, with the remote turned on.
class TimelineOscPeerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("osc.ini")), QSettings::IniFormat);
        settings->setValue(QStringLiteral("osc/enable"), true);
        settings->setValue(QStringLiteral("osc/udpport"), 0);
        settings->setValue(QStringLiteral("osc/tlRemote"), true);
        node = std::make_unique<KX::OSC::OscNode>(settings.get());
        node->applySettings();
        ASSERT_NE(node->boundPort(), 0);
        remote = std::make_unique<TimelineOsc>(node.get(), settings.get());
        remote->setEditor(nullptr, {[this] { return act; }, &clock, &player});
    }
    void TearDown() override
    {
        remote.reset();
        node.reset();
    }

    QString port() const { return QString::number(node->boundPort()); }

    // Runs a sender to its end, then lets the node read until `done` holds (bounded).
    bool send(const QString& program, const QStringList& arguments, const std::function<bool()>& done)
    {
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForFinished(10000) || p.exitCode() != 0) {
            ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
            return false;
        }
        const QDeadlineTimer deadline(5000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }

    bool pythonSend(const QString& script, const std::function<bool()>& done)
    {
        return send(python(), {QStringLiteral("-c"), script, port()}, done);
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    KXIoTest::RemoteStage stage{"speed"};
    KX::Act* act = stage.act;
    KX::TransportClock& clock = stage.clock;
    KX::FramePlayer& player = stage.player;
    std::unique_ptr<KX::OSC::OscNode> node;
    std::unique_ptr<TimelineOsc> remote;
};

TEST_F(TimelineOscPeerTest, OscsendSeeksStartsPausesAndStops)
{
    const QString oscsend = QStandardPaths::findExecutable(QStringLiteral("oscsend"));
    if (oscsend.isEmpty())
        GTEST_SKIP() << "oscsend (liblo-tools) is not installed";
    const QString host = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(send(oscsend, {host, port(), QStringLiteral("/vantorel/timeline/seek"), QStringLiteral("f"), QStringLiteral("0.5")},
                     [&] { return clock.position() == 30 * kSecond; }));
    ASSERT_TRUE(send(oscsend, {host, port(), QStringLiteral("/vantorel/timeline/start")},
                     [&] { return clock.isRunning(); }));
    ASSERT_TRUE(send(oscsend, {host, port(), QStringLiteral("/vantorel/timeline/pause"), QStringLiteral("i"), QStringLiteral("1")},
                     [&] { return clock.held(); }));
    ASSERT_TRUE(send(oscsend, {host, port(), QStringLiteral("/vantorel/timeline/pause")},
                     [&] { return !clock.held(); }));
    ASSERT_TRUE(send(oscsend, {host, port(), QStringLiteral("/vantorel/timeline/stop")},
                     [&] { return clock.state() == KX::TransportClock::Stopped; }));
}

TEST_F(TimelineOscPeerTest, PythonLibloBundlesAreHandledInOrderAndNaNIsIgnored)
{
    if (!hasPythonLiblo())
        GTEST_SKIP() << "python3-liblo is not installed";
    // One bundle: seek to the middle, start, then a NaN seek that must change nothing.
    const QString bundle = QStringLiteral(
        "import liblo, sys\n"
        "t = liblo.Address('127.0.0.1', int(sys.argv[1]), liblo.UDP)\n"
        "b = liblo.Bundle()\n"
        "b.add(liblo.Message('/vantorel/timeline/seek', ('d', 0.5)))\n"
        "b.add(liblo.Message('/vantorel/timeline/start'))\n"
        "b.add(liblo.Message('/vantorel/timeline/variables/speed', ('f', 2.5)))\n"
        "liblo.send(t, b)\n");
    ASSERT_TRUE(pythonSend(bundle, [&] { return clock.isRunning(); }));
    EXPECT_GE(clock.position(), 30 * kSecond);
    double speed = 0;
    EXPECT_TRUE(player.variables().find("speed", speed));
    EXPECT_EQ(speed, 2.5);

    clock.stopAndNotify();
    const int64_t middle = 30 * kSecond;
    clock.setPosition(&middle);
    // NaN as a double, as a float and as a string, then a seek to 0 that shows they were read.
    const QString nan = QStringLiteral(
        "import liblo, sys\n"
        "t = liblo.Address('127.0.0.1', int(sys.argv[1]), liblo.UDP)\n"
        "for m in (liblo.Message('/vantorel/timeline/seek', ('d', float('nan'))),\n"
        "          liblo.Message('/vantorel/timeline/seek', ('f', float('nan'))),\n"
        "          liblo.Message('/vantorel/timeline/seek', ('s', 'nan')),\n"
        "          liblo.Message('/vantorel/timeline/variables/speed', ('s', 'nan')),\n"
        "          liblo.Message('/vantorel/timeline/variables/*', ('i', 7))):\n"
        "    liblo.send(t, m)\n");
    ASSERT_TRUE(pythonSend(nan, [&] { return player.variables().find("speed", speed) && speed == 7; }));
    EXPECT_EQ(clock.position(), middle);
}

TEST_F(TimelineOscPeerTest, ADeepBundleIsBoundedAndTheNodeGoesOn)
{
    // 1000 bundles nested in each other around a seek, then a plain start: the deep one is
    // dropped (not followed to the bottom) and the next datagram is still served.
    const QString deep = QStringLiteral(
        "import socket, struct, sys\n"
        "def s(x):\n"
        "    x += b'\\0'\n"
        "    return x + b'\\0' * (-len(x) % 4)\n"
        "m = s(b'/vantorel/timeline/seek') + s(b',f') + struct.pack('>f', 1.0)\n"
        "for i in range(1000):\n"
        "    m = b'#bundle\\0' + b'\\0' * 8 + struct.pack('>i', len(m)) + m\n"
        "u = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
        "u.sendto(m, ('127.0.0.1', int(sys.argv[1])))\n"
        "u.sendto(s(b'/vantorel/timeline/start') + s(b','), ('127.0.0.1', int(sys.argv[1])))\n");
    ASSERT_TRUE(pythonSend(deep, [&] { return clock.isRunning(); }));
    EXPECT_LT(clock.position(), 59 * kSecond);
}

QStringList* loggedLines = nullptr;

void recordLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (loggedLines)
        *loggedLines << text;
}

TEST_F(TimelineOscPeerTest, ASenderNotAllowedChangesNothing)
{
    // Each peer is logged once, allowed or not.
    QStringList lines;
    loggedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(recordLog);
    // Only 127.0.0.2 may send. A seek from 127.0.0.1 is dropped; a start from 127.0.0.2, sent
    // after it, shows that the node read both.
    node->setAllowedSenders({QStringLiteral("127.0.0.2")});
    ASSERT_NE(node->boundPort(), 0);
    const QString script = QStringLiteral(
        "import socket, sys\n"
        "def s(x):\n"
        "    x += b'\\0'\n"
        "    return x + b'\\0' * (-len(x) % 4)\n"
        "seek = s(b'/vantorel/timeline/seek') + s(b',i') + (1).to_bytes(4, 'big')\n"
        "a = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); a.bind(('127.0.0.1', 0))\n"
        "a.sendto(seek, ('127.0.0.1', int(sys.argv[1])))\n"
        "a.sendto(s(b'/vantorel/timeline/start') + s(b','), ('127.0.0.1', int(sys.argv[1])))\n"
        "b = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); b.bind(('127.0.0.2', 0))\n"
        "b.sendto(s(b'/vantorel/timeline/pause') + s(b','), ('127.0.0.1', int(sys.argv[1])))\n");
    const bool served = pythonSend(script, [&] { return clock.held(); });
    qInstallMessageHandler(previous);
    loggedLines = nullptr;
    ASSERT_TRUE(served);
    EXPECT_EQ(clock.position(), 0);
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("OSC: ignoring 127.0.0.1, which is not an allowed sender"),
                                  QStringLiteral("OSC: messages from 127.0.0.2")}));
}

} // namespace
