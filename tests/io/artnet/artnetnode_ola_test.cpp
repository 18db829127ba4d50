// Our node against OLA, an independent Art-Net implementation: olad with its Art-Net plug-in runs
// as an unprivileged user in one network namespace, our node in another, the two joined by a veth
// link the test makes and removes. olad must list our node as a subscriber after polling, receive
// the DMX of one of our output universes, and DMX sent by ola_streaming_client must arrive in one
// of our input ports; our node must report OLA's ArtTimeCode but not its own. When tshark is
// there, a capture on the link must decode as Art-Net throughout. Both run at net and sub-net 0
// and at net 3, sub-net 5.
//
// Needs root (namespaces), iproute2, setpriv and Debian's ola; skips with a message otherwise.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

using KX::ArtNet::ArtNetNode;
using KXTest::ScopedCoreApplication;

namespace {

const char* const OlaAddress = "10.77.0.1";
const char* const NodeAddress = "10.77.0.2";

struct Result
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Runs a program to its end, at most timeoutMs; a program that overruns is killed. The output is
// stdout, with stderr too unless stdoutOnly.
Result run(const QString& program, const QStringList& arguments, int timeoutMs = 10000,
           bool stdoutOnly = false)
{
    QProcess p;
    p.setProcessChannelMode(stdoutOnly ? QProcess::SeparateChannels : QProcess::MergedChannels);
    p.start(program, arguments);
    Result r;
    if (!p.waitForStarted(5000))
        return r;
    r.finished = p.waitForFinished(timeoutMs);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(2000);
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

bool ok(const Result& r)
{
    return r.finished && r.exitCode == 0;
}

// A started process that is killed and reaped when the guard goes.
class ChildProcess
{
  public:
    QProcess process;
    ~ChildProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000)) {
                process.kill();
                process.waitForFinished(2000);
            }
        }
    }
};

// Two namespaces joined by a veth pair, removed again (with everything in them) on destruction.
class NamespacePair
{
  public:
    NamespacePair()
    {
        const QString id = QString::number(getpid());
        a = "kxartnet-a-" + id;
        b = "kxartnet-b-" + id;
        linkA = "kxa" + id;
        linkB = "kxb" + id;
    }
    ~NamespacePair()
    {
        for (const QString& ns : {a, b}) {
            // Whatever still runs inside goes first, then the namespace, and the link with it.
            const Result pids = run("ip", {"netns", "pids", ns}, 5000);
            for (const QString& pid : pids.output.split('\n', Qt::SkipEmptyParts))
                run("kill", {"-KILL", pid.trimmed()}, 2000);
            run("ip", {"netns", "del", ns}, 5000);
        }
    }

    // Empty on success, else why it could not be made.
    QString create()
    {
        const QVector<QStringList> steps = {
            {"netns", "add", a},
            {"netns", "add", b},
            {"link", "add", linkA, "type", "veth", "peer", "name", linkB},
            {"link", "set", linkA, "netns", a},
            {"link", "set", linkB, "netns", b},
            {"-n", a, "addr", "add", QString(OlaAddress) + "/24", "broadcast", "10.77.0.255", "dev", linkA},
            {"-n", b, "addr", "add", QString(NodeAddress) + "/24", "broadcast", "10.77.0.255", "dev", linkB},
            {"-n", a, "link", "set", "lo", "up"},
            {"-n", b, "link", "set", "lo", "up"},
            {"-n", a, "link", "set", linkA, "up"},
            {"-n", b, "link", "set", linkB, "up"},
        };
        for (const QStringList& step : steps) {
            const Result r = run("ip", step);
            if (!ok(r))
                return "ip " + step.join(' ') + ": " + r.output.trimmed();
        }
        return {};
    }

    QStringList exec(const QString& ns, const QStringList& command) const
    {
        return QStringList{"netns", "exec", ns} + command;
    }

    QString a, b, linkA, linkB;
};

// Switches the calling thread into a named network namespace for its scope; sockets made meanwhile
// stay in it.
class NetworkNamespaceScope
{
  public:
    explicit NetworkNamespaceScope(const QString& name)
    {
        m_original = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        const int target = ::open(("/run/netns/" + name).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        m_entered = m_original >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0)
            ::close(target);
    }
    ~NetworkNamespaceScope()
    {
        if (m_entered)
            ::setns(m_original, CLONE_NEWNET);
        if (m_original >= 0)
            ::close(m_original);
    }
    bool entered() const { return m_entered; }

  private:
    int m_original = -1;
    bool m_entered = false;
};

QString missingTool()
{
    for (const char* tool : {"ip", "setpriv", "olad", "ola_dev_info", "ola_patch", "ola_artnet",
                             "ola_streaming_client", "ola_recorder", "ola_timecode"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty() &&
            QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin", "/usr/bin"}).isEmpty())
            return tool;
    }
    return {};
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}

} // namespace

// The Art-Net net and sub-net both sides use; universes keep their numbers within them.
struct Addressing
{
    uint8_t net;
    uint8_t subNet;
};

class ArtNetNodeOla : public testing::TestWithParam<Addressing>
{
};

TEST_P(ArtNetNodeOla, OlaSeesOurNodeAndDmxGoesBothWays)
{
    const Addressing addressing = GetParam();
    const QByteArray netText = QByteArray::number(addressing.net);
    const QByteArray subNetText = QByteArray::number(addressing.subNet);
    // A port-address as tshark shows it: net, sub-net and universe in one number.
    const auto portAddress = [&](unsigned universe) {
        return QString::number((unsigned(addressing.net) << 8) | (unsigned(addressing.subNet) << 4) | universe);
    };
    ScopedCoreApplication application;
    if (geteuid() != 0)
        GTEST_SKIP() << "network namespaces need root; OLA interoperability not run";
    const QString missing = missingTool();
    if (!missing.isEmpty())
        GTEST_SKIP() << missing.toStdString() << " not found (Debian packages iproute2, util-linux and ola)";
    const passwd* user = getpwnam("olad");
    if (!user)
        user = getpwnam("nobody");
    if (!user)
        GTEST_SKIP() << "no unprivileged user (olad or nobody) to run olad as";
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;

    NamespacePair net;
    const QString why = net.create();
    if (!why.isEmpty())
        GTEST_SKIP() << "network namespaces cannot be made here: " << why.toStdString();

    // olad's configuration: only the Art-Net plug-in, on the link, broadcasting.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString conf = dir.filePath("ola");
    ASSERT_TRUE(QDir().mkpath(conf));
    for (const char* plugin :
         {"dummy",   "e131",     "espnet",  "ftdidmx",          "gpio",    "karate",   "kinet",
          "milinst", "nanoleaf", "opendmx", "openpixelcontrol", "osc",     "pathport", "renard",
          "sandnet", "shownet",  "spi",     "stageprofi",       "uartdmx", "usbdmx",   "usbserial",
          "usbpro",  "dmx4linux"})
        writeFile(conf + "/ola-" + plugin + ".conf", "enabled = false\n");
    writeFile(conf + "/ola-artnet.conf",
              QByteArray("enabled = true\nip = ") + OlaAddress +
                  "\nalways_broadcast = true\nuse_limited_broadcast = false\n"
                  "use_loopback = false\nnet = " + netText + "\nsubnet = " + subNetText +
                  "\noutput_ports = 4\nshort_name = OLA peer\nlong_name = OLA interoperability peer\n");
    for (const QString& path : {dir.path(), conf})
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), uid, gid), 0);
    for (const QString& file : QDir(conf).entryList(QDir::Files))
        ASSERT_EQ(::chown((conf + "/" + file).toLocal8Bit().constData(), uid, gid), 0);

    // A capture on our side of the link, when tshark is there.
    const bool haveTshark = !QStandardPaths::findExecutable("tshark").isEmpty();
    const QString pcap = dir.filePath("artnet.pcap");
    ChildProcess capture;
    if (haveTshark) {
        capture.process.setProcessChannelMode(QProcess::MergedChannels);
        capture.process.start(
            "ip", net.exec(net.b, {"tshark", "-i", net.linkB, "-n", "-f", "udp port 6454", "-w", pcap}));
        ASSERT_TRUE(ScopedCoreApplication::processUntil(
            [&] {
                capture.process.waitForReadyRead(50);
                return capture.process.peek(4096).contains("Capturing on") ||
                       capture.process.state() == QProcess::NotRunning;
            },
            15000));
        ASSERT_EQ(capture.process.state(), QProcess::Running) << capture.process.readAll().toStdString();
        ::chmod(dir.path().toLocal8Bit().constData(), 0777);
    } else {
        std::cout << "tshark not found: the capture is not decoded\n";
    }

    ChildProcess olad;
    olad.process.setProcessChannelMode(QProcess::MergedChannels);
    olad.process.start("ip",
                       net.exec(net.a, {"setpriv", "--reuid=" + QString::number(uid),
                                        "--regid=" + QString::number(gid), "--clear-groups", "olad", "-c",
                                        conf, "--no-http", "--no-register-with-dns-sd", "-l", "3"}));
    ASSERT_TRUE(olad.process.waitForStarted(5000));

    // Ready once the Art-Net device answers over RPC.
    QString device;
    const QRegularExpression deviceLine("Device (\\d+): ArtNet");
    for (int attempt = 0; attempt < 40 && device.isEmpty(); ++attempt) {
        ASSERT_EQ(olad.process.state(), QProcess::Running) << olad.process.readAll().toStdString();
        const Result info = run("ip", net.exec(net.a, {"ola_dev_info"}), 5000);
        const QRegularExpressionMatch m = deviceLine.match(info.output);
        if (m.hasMatch())
            device = m.captured(1);
        else
            ScopedCoreApplication::processUntil([] { return false; }, 250);
    }
    ASSERT_FALSE(device.isEmpty()) << "olad did not come up: " << olad.process.readAll().toStdString();

    // Our node, made inside the other namespace; its socket and broadcast list stay there.
    KX::DeviceRegistry registry;
    std::unique_ptr<ArtNetNode> node;
    {
        NetworkNamespaceScope inside(net.b);
        ASSERT_TRUE(inside.entered()) << "could not enter " << net.b.toStdString();
        node.reset(new ArtNetNode(&registry));
        KX::ArtNet::ArtNetSettings s;
        s.setEnabled(true);
        s.setNet(addressing.net);
        s.setSubNet(addressing.subNet);
        node->setSettings(s);
        node->setEnabled(true);
    }
    ASSERT_EQ(node->broadcastAddresses(), std::vector<QHostAddress>{QHostAddress("10.77.0.255")});
    ASSERT_EQ(node->boundPort(), 6454);
    node->sendPollReply();

    // Our own broadcast ArtTimeCode comes back to our socket before OLA's arrives; only OLA's is
    // time code from the network.
    std::vector<KX::SmpteTimeCode> heard;
    QObject::connect(node.get(), &ArtNetNode::timecode, [&](KX::SmpteTimeCode tc) { heard.push_back(tc); });
    KX::SmpteTimeCode ownCode;
    ownCode.hours = 9;
    node->sendTimeCode(ownCode);
    for (int attempt = 0; attempt < 5 && heard.empty(); ++attempt) {
        const Result sent = run("ip", net.exec(net.a, {"ola_timecode", "-f", "EBU", "01:02:03:04"}));
        ASSERT_TRUE(ok(sent)) << sent.output.toStdString();
        ScopedCoreApplication::processUntil([&] { return !heard.empty(); }, 2000);
    }
    ASSERT_FALSE(heard.empty()) << "no ArtTimeCode from OLA arrived";
    EXPECT_EQ(int(heard[0].hours), 1) << "the node took its own ArtTimeCode as received";
    EXPECT_EQ(int(heard[0].frames), 4);

    // Patching an OLA sending port to universe 0 makes olad poll; our input 1 listens on universe 0.
    ASSERT_TRUE(ok(run("ip", net.exec(net.a, {"ola_patch", "-d", device, "-p", "0", "-u", "0"}))));
    ASSERT_TRUE(ok(run("ip", net.exec(net.a, {"ola_patch", "-d", device, "-p", "0", "-i", "-u", "4"}))));
    bool listed = false;
    QString lastList;
    for (int attempt = 0; attempt < 30 && !listed; ++attempt) {
        ScopedCoreApplication::processUntil([] { return false; }, 500);
        const Result list = run("ip", net.exec(net.a, {"ola_artnet", "-d", device, "-u", "0"}), 5000);
        lastList = list.output;
        listed = list.output.contains(NodeAddress);
    }
    EXPECT_TRUE(listed) << "olad does not list our node for universe 0: " << lastList.toStdString();

    // Our output 1 (universe 4) to OLA's receiving port, recorded by ola_recorder while we send.
    std::vector<uint8_t> values(512, 0);
    for (int i = 0; i < 8; ++i)
        values[size_t(i)] = uint8_t(10 * (i + 1));
    values[511] = 77;
    KX::DmxDevice* output = registry.findDmxDevice("ArtNET Output 1");
    ASSERT_NE(output, nullptr);
    output->open();
    output->writeChannels(0, 512, values.data());
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { output->send(); });
    ticker.start(50);
    const QString recording = dir.filePath("recording.txt");
    {
        ChildProcess recorder;
        recorder.process.setProcessChannelMode(QProcess::MergedChannels);
        recorder.process.start("ip", net.exec(net.a, {"setpriv", "--reuid=" + QString::number(uid),
                                                      "--regid=" + QString::number(gid), "--clear-groups",
                                                      "ola_recorder", "-r", recording, "-u", "4"}));
        ASSERT_TRUE(recorder.process.waitForStarted(5000));
        ::chmod(dir.path().toLocal8Bit().constData(), 0777);
        ScopedCoreApplication::processUntil([] { return false; }, 1500);
        recorder.process.terminate();
        ASSERT_TRUE(ScopedCoreApplication::processUntil(
            [&] { return recorder.process.state() == QProcess::NotRunning; }, 5000));
    }
    ticker.stop();
    output->close();
    QFile recorded(recording);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly)) << "ola_recorder wrote nothing";
    const QString show = QString::fromUtf8(recorded.readAll());
    QStringList expected;
    for (uint8_t v : values)
        expected << QString::number(v);
    EXPECT_TRUE(show.contains("4 " + expected.join(','))) << show.left(400).toStdString();

    // OLA's streaming client to our input 1.
    KX::DmxDevice* input = registry.findDmxDevice("ArtNET Input 1");
    ASSERT_NE(input, nullptr);
    // The client sends once; olad may still be settling the new source, so a few rounds are allowed.
    bool arrived = false;
    for (int attempt = 0; attempt < 5 && !arrived; ++attempt) {
        const Result stream =
            run("ip", net.exec(net.a, {"setpriv", "--reuid=" + QString::number(uid),
                                       "--regid=" + QString::number(gid), "--clear-groups",
                                       "ola_streaming_client", "-u", "0", "-d", "3,1,4,1,5,9,2,6"}));
        ASSERT_TRUE(ok(stream)) << stream.output.toStdString();
        arrived = ScopedCoreApplication::processUntil([&] { return input->readChannel(5) == 9; }, 2000);
    }
    ASSERT_TRUE(arrived) << "no DMX from OLA reached ArtNET Input 1";
    const uint8_t received[8] = {3, 1, 4, 1, 5, 9, 2, 6};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(input->readChannel(i), received[i]) << i;

    if (!haveTshark)
        return;
    ScopedCoreApplication::processUntil([] { return false; }, 300);
    capture.process.terminate();
    ASSERT_TRUE(ScopedCoreApplication::processUntil(
        [&] { return capture.process.state() == QProcess::NotRunning; }, 10000));
    // Every datagram on the Art-Net port decodes as Art-Net, none malformed, and ours carry the
    // fields we sent.
    const auto count = [&](const QString& filter) {
        const Result r = run("tshark", {"-n", "-r", pcap, "-Y", filter}, 30000, true);
        EXPECT_TRUE(ok(r)) << r.output.toStdString();
        return r.output.split('\n', Qt::SkipEmptyParts).size();
    };
    const int udp = count("udp.port == 6454");
    EXPECT_GT(udp, 0);
    EXPECT_EQ(count("artnet"), udp);
    const QString faults = "_ws.malformed || _ws.expert.severity >= warning";
    EXPECT_EQ(count(faults), 0)
        << run("tshark", {"-n", "-r", pcap, "-Y", faults, "-V"}, 30000, true).output.toStdString();
    const QString ours = QString("ip.src == ") + NodeAddress;
    EXPECT_GT(count(ours +
                    " && artnet.header.opcode == 0x2100 && artnet.poll_reply.short_name == \"Vantorel\""
                    " && artnet.poll_reply.num_ports == 4"),
              0);
    EXPECT_GT(count(ours + " && artnet.header.opcode == 0x5000 && artnet.output.length == 512"
                           " && artnet.output.universe == " + portAddress(4)),
              0);
    EXPECT_GT(count(QString("ip.src == ") + OlaAddress + " && artnet.header.opcode == 0x2000"), 0);
}

INSTANTIATE_TEST_SUITE_P(NetAndSubNet, ArtNetNodeOla,
                         testing::Values(Addressing{0, 0}, Addressing{3, 5}),
                         [](const testing::TestParamInfo<Addressing>& info) {
                             return "Net" + std::to_string(info.param.net) + "SubNet" +
                                    std::to_string(info.param.subNet);
                         });
