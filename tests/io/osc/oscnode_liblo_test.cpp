// Messages and bundles from liblo, an independent OSC implementation, reach the node with their
// typed arguments: oscsend (Debian's liblo-tools) and python3-liblo send to 127.0.0.1.
#include "engine/io/osc/oscnode.h"

#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using KX::OSC::OscArgument;
using KX::OSC::OscNode;
using KXTest::ScopedCoreApplication;

namespace {

// One emission of oscReceived, copied so that it can be checked after the signal has returned.
struct Received
{
    QString address;
    std::vector<OscArgument> arguments;
};

// A python3 that has the liblo module, or an empty text.
QString pythonWithLiblo()
{
    // The python3 found on the PATH may lack the module while the system's own has it, so both are
    // tried in this order.
    const QStringList candidates = {QStandardPaths::findExecutable(QStringLiteral("python3")),
                                    QStringLiteral("/usr/bin/python3")};
    for (const QString& python : candidates) {
        if (python.isEmpty())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import liblo")});
        // waitForFinished also returns false if the program did not start or ran out of time, and
        // an exit code means something only after a normal exit.
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return QString();
}

// Gives each test a real node on a real UDP socket, with its settings in a temporary directory so
// that the user's own are neither read nor changed.
class OscNodeLiblo : public testing::Test
{
protected:
    void SetUp() override
    {
        settings.setValue("osc/enable", true);
        // Port 0 lets the system choose a free one, so that tests running side by side do not
        // collide; boundPort below tells which it became.
        settings.setValue("osc/udpport", 0u);
        node.reset(new OscNode(&settings));
        // Connected before applySettings opens the socket, so that no message can arrive unheard.
        QObject::connect(node.get(), &OscNode::oscReceived,
                         [this](QString address, std::vector<OscArgument> arguments) {
                             received.push_back({address, arguments});
                         });
        node->applySettings();
        port = node->boundPort();
        // A fatal failure in SetUp keeps the test body from running, so no peer is sent to port 0.
        ASSERT_NE(port, 0) << "the node could not bind 127.0.0.1";
    }

    // Runs a peer to its end (bounded), then waits (bounded) for count messages.
    void runPeer(const QString& program, const QStringList& arguments, size_t count)
    {
        QProcess peer;
        peer.start(program, arguments);
        // This wait does not run the application's event loop, so the datagrams stay in the node's
        // socket until processUntil below lets the node read them.
        ASSERT_TRUE(peer.waitForFinished(20000)) << program.toStdString() << " did not finish";
        ASSERT_EQ(peer.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(peer.exitCode(), 0) << peer.readAllStandardError().toStdString();
        // A fatal failure in here leaves this function but not the test that called it, so the
        // tests assert the size of received again before they index it. Waiting for at least count
        // also leaves a surplus message for that check to find.
        ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return received.size() >= count; }))
            << "received " << received.size() << " of " << count << " messages";
    }

    // Compares the type as well as the value, since QVariant may treat equal numbers of different
    // types as equal.
    static void expectArgument(const OscArgument& a, char type, const QVariant& value)
    {
        EXPECT_EQ(a.type, type);
        EXPECT_EQ(a.value.userType(), value.userType()) << type;
        EXPECT_EQ(a.value, value) << type;
    }

    // Members are built from top to bottom and destroyed in reverse: the application must exist
    // before the node's socket, the directory before the settings file in it, and the settings
    // must outlive the node that holds a pointer to them.
    ScopedCoreApplication application;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("osc.ini"), QSettings::IniFormat};
    std::unique_ptr<OscNode> node;
    quint16 port = 0;
    std::vector<Received> received;
};

TEST_F(OscNodeLiblo, OscsendMessageArrivesWithTypedArguments)
{
    const QString oscsend = QStandardPaths::findExecutable(QStringLiteral("oscsend"));
    if (oscsend.isEmpty())
        GTEST_SKIP() << "oscsend (Debian package liblo-tools) is not installed";
    runPeer(oscsend,
            {QStringLiteral("127.0.0.1"), QString::number(port), QStringLiteral("/vantorel/timeline/seek"),
             QStringLiteral("ihfdsScmTFNI"), QStringLiteral("-7"), QStringLiteral("-9000000000"),
             QStringLiteral("0.25"), QStringLiteral("1.5e100"), QStringLiteral("hello world"),
             QStringLiteral("sym"), QStringLiteral("A"), QStringLiteral("01903c7f")},
            1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].address, QStringLiteral("/vantorel/timeline/seek"));
    const auto& a = received[0].arguments;
    ASSERT_EQ(a.size(), 12u);
    expectArgument(a[0], 'i', QVariant(-7));
    expectArgument(a[1], 'h', QVariant(qlonglong(-9000000000LL)));
    expectArgument(a[2], 'f', QVariant(0.25f));
    expectArgument(a[3], 'd', QVariant(1.5e100));
    expectArgument(a[4], 's', QVariant(QByteArray("hello world")));
    expectArgument(a[5], 'S', QVariant(QByteArray("sym")));
    expectArgument(a[6], 'c', QVariant(unsigned('A')));
    expectArgument(a[7], 'm', QVariant(0x01903c7fu));
    // These four follow the eight arguments with data, hence the offset of 8 below; their type is
    // all they carry.
    const char empty[] = {'T', 'F', 'N', 'I'};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a[8 + i].type, empty[i]);
        EXPECT_FALSE(a[8 + i].value.isValid());
    }
}

TEST_F(OscNodeLiblo, PythonLibloBundleArrivesInOrderWithTypedArguments)
{
    const QString python = pythonWithLiblo();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 with the liblo module (Debian package python3-liblo) is not installed";
    // With -c the first argument after the script is sys.argv[1], here the port. All three
    // messages travel in one bundle and so in one datagram, which is what makes their order
    // certain over UDP.
    const QString script = QStringLiteral(
        "import sys, liblo\n"
        "target = liblo.Address('127.0.0.1', int(sys.argv[1]), liblo.UDP)\n"
        "bundle = liblo.Bundle()\n"
        "bundle.add(liblo.Message('/vantorel/timeline/variables/speed', ('f', 2.5)))\n"
        "bundle.add(liblo.Message('/vantorel/timeline/start', ('i', 1), ('h', 1 << 40), ('d', -0.125),\n"
        "                         ('s', 'text'), ('b', [1, 2, 3, 250]), ('t', 2.0), ('m', (1, 0x90, 0x3c, "
        "0x7f)), ('c', 'x'), ('T',)))\n"
        "bundle.add(liblo.Message('/vantorel/timeline/stop'))\n"
        "liblo.send(target, bundle)\n");
    runPeer(python, {QStringLiteral("-c"), script, QString::number(port)}, 3);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].address, QStringLiteral("/vantorel/timeline/variables/speed"));
    ASSERT_EQ(received[0].arguments.size(), 1u);
    expectArgument(received[0].arguments[0], 'f', QVariant(2.5f));

    EXPECT_EQ(received[1].address, QStringLiteral("/vantorel/timeline/start"));
    const auto& a = received[1].arguments;
    ASSERT_EQ(a.size(), 9u);
    expectArgument(a[0], 'i', QVariant(1));
    expectArgument(a[1], 'h', QVariant(qlonglong(1) << 40));
    expectArgument(a[2], 'd', QVariant(-0.125));
    expectArgument(a[3], 's', QVariant(QByteArray("text")));
    // The length is given because the data is binary; 250 from the script is the byte fa.
    expectArgument(a[4], 'b', QVariant(QByteArray("\x01\x02\x03\xfa", 4)));
    // An OSC time tag: 2 seconds in the upper 32 bits, no fraction.
    expectArgument(a[5], 't', QVariant(qulonglong(2) << 32));
    // The four MIDI bytes 01, 90, 3c and 7f are packed into one unsigned number, the first in the
    // highest place.
    expectArgument(a[6], 'm', QVariant(0x01903c7fu));
    expectArgument(a[7], 'c', QVariant(unsigned('x')));
    EXPECT_EQ(a[8].type, 'T');

    EXPECT_EQ(received[2].address, QStringLiteral("/vantorel/timeline/stop"));
    EXPECT_TRUE(received[2].arguments.empty());
}

} // namespace
