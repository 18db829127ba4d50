/*
 * Drives the OSC node without a real network: the node gets its sockets from a recording network,
 * which counts them, notes where they bind and hands over datagrams on demand. Settings come from
 * a file in a temporary directory, and the messages that the node emits are collected in the
 * fixture, so a test changes a setting or queues datagrams and then looks at both records. The
 * tests cover binding and rebinding, the list of allowed senders, listeners that change the node
 * while it reads, and the limit on datagrams per turn.
 */
#include "engine/io/osc/codec/oscpacketwriter.h"
#include "engine/io/osc/oscnode.h"

#include "tests/support/recordingdatagramnetwork.h"
#include "tests/support/recordingdatagramsocket.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using KX::OSC::OscArgument;
using KX::OSC::OscNode;
using KX::OSC::OscPacketWriter;
using KXTest::RecordingDatagramNetwork;
using Bind = RecordingDatagramNetwork::Bind;

namespace {

struct Received
{
    QString address;
    std::vector<OscArgument> arguments;
};

// The settings and the network are declared before the node and so outlive it, as the node holds a
// pointer to the first and takes its sockets from the second. Tests set what they need in settings
// before they call makeNode or enable.
class OscNodeTest : public testing::Test
{
protected:
    void makeNode()
    {
        node.reset(new OscNode(&settings, network.maker()));
        // Connected before applySettings, which may already open a socket.
        QObject::connect(node.get(), &OscNode::oscReceived,
                         [this](QString address, std::vector<OscArgument> arguments) {
                             received.push_back({address, arguments});
                             // The hook runs after the message is recorded and still inside the
                             // node's signal, so a test can use it to change the node in the
                             // middle of a read.
                             if (onReceived)
                                 onReceived();
                         });
        node->applySettings();
    }
    void enable()
    {
        settings.setValue("osc/enable", true);
        makeNode();
    }
    // Joins the received addresses with spaces, so that one comparison checks their number and
    // their order.
    std::string addresses() const
    {
        std::string out;
        for (const Received& r : received)
            out += (out.empty() ? "" : " ") + r.address.toStdString();
        return out;
    }

    KXTest::ScopedCoreApplication application;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("osc.ini"), QSettings::IniFormat};
    RecordingDatagramNetwork network;
    std::unique_ptr<OscNode> node;
    std::vector<Received> received;
    std::function<void()> onReceived;
};

QByteArray message(const char* address, const std::vector<OscArgument>& arguments = {})
{
    return OscPacketWriter::message(address, arguments);
}

// Fixes the names, parameter types and order of the node's own methods, on which connections by
// name or index depend. methodOffset skips those inherited from QObject, and the exact count makes
// an added method fail too.
TEST_F(OscNodeTest, MetaObjectNamesTheSignalBeforeTheSlots)
{
    makeNode();
    const QMetaObject* meta = node->metaObject();
    EXPECT_STREQ(meta->className(), "KX::OSC::OscNode");
    EXPECT_EQ(node->parent(), nullptr);
    const char* methods[] = {"oscReceived(QString,std::vector<OscArgument>)",
                             "setEnabled(bool)",
                             "setPort(ushort)",
                             "dataAvailable()",
                             "setBindAddress(QString)",
                             "setAllowedSenders(QStringList)"};
    ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(meta->method(meta->methodOffset() + i).methodSignature().toStdString(), methods[i]);
    EXPECT_EQ(meta->method(meta->methodOffset()).methodType(), QMetaMethod::Signal);
}

TEST_F(OscNodeTest, StartsDisabledAndReadsTheDefaults)
{
    // Built by hand rather than by makeNode to see the state before applySettings: the constructor
    // alone reads no port, which is why it is still 0.
    node.reset(new OscNode(&settings, network.maker()));
    EXPECT_FALSE(node->isEnabled());
    EXPECT_EQ(node->port(), 0);
    node->applySettings();
    EXPECT_FALSE(node->isEnabled());
    EXPECT_EQ(node->port(), OscNode::DefaultPort);
    EXPECT_EQ(node->bindAddress(), QHostAddress(QHostAddress::LocalHost));
    EXPECT_FALSE(node->hasSocket());
    // A disabled node does not even create a socket, let alone bind one.
    EXPECT_EQ(network.made(), 0);
}

// One pair of settings with the address and port that the node must bind for them.
struct BindCase
{
    const char* name;
    QVariant port;        // invalid: not set
    QVariant bindAddress; // invalid: not set
    QHostAddress address;
    quint16 expectedPort;
};

void PrintTo(const BindCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class OscNodeBind : public OscNodeTest, public testing::WithParamInterface<BindCase>
{
};

TEST_P(OscNodeBind, BindsWhereTheSettingsSay)
{
    const BindCase& c = GetParam();
    // An invalid value leaves the key out of the file, which is not the same as storing an empty
    // one: empty_is_loopback covers that case.
    if (c.port.isValid())
        settings.setValue("osc/udpport", c.port);
    if (c.bindAddress.isValid())
        settings.setValue("osc/bindaddress", c.bindAddress);
    enable();
    ASSERT_EQ(network.binds().size(), 1u);
    EXPECT_EQ(network.binds()[0].address, c.address) << network.binds()[0].address.toString().toStdString();
    EXPECT_EQ(network.binds()[0].port, c.expectedPort);
    EXPECT_EQ(node->port(), c.expectedPort);
}

// The port keeps its low 16 bits, so 70000 becomes 70000 - 65536 = 4464. Blanks around an address
// are ignored. Text that names no address falls back to loopback and not to all interfaces, so a
// typing error does not open the node to the network.
const BindCase bindCases[] = {
    {"defaults", QVariant(), QVariant(), QHostAddress(QHostAddress::LocalHost), 8000},
    {"port", 9001u, QVariant(), QHostAddress(QHostAddress::LocalHost), 9001},
    {"port_taken_as_sixteen_bits", 70000u, QVariant(), QHostAddress(QHostAddress::LocalHost), 4464},
    {"any_ipv4", QVariant(), QString("0.0.0.0"), QHostAddress(QHostAddress::AnyIPv4), 8000},
    {"any_ipv6", QVariant(), QString("::"), QHostAddress(QHostAddress::AnyIPv6), 8000},
    {"any_of_both", QVariant(), QString("Any"), QHostAddress(QHostAddress::Any), 8000},
    {"one_address", QVariant(), QString(" 192.168.7.7 "), QHostAddress("192.168.7.7"), 8000},
    {"loopback_interface", QVariant(), QString("lo"), QHostAddress(QHostAddress::LocalHost), 8000},
    {"nonsense_is_loopback", QVariant(), QString("not an address"), QHostAddress(QHostAddress::LocalHost),
     8000},
    {"empty_is_loopback", QVariant(), QString(""), QHostAddress(QHostAddress::LocalHost), 8000},
};

INSTANTIATE_TEST_SUITE_P(Cases, OscNodeBind, testing::ValuesIn(bindCases),
                         [](const testing::TestParamInfo<BindCase>& info) {
                             return std::string(info.param.name);
                         });

// Neither a second setEnabled(true) nor another applySettings with the same values may touch the
// running socket, as a rebind would lose datagrams waiting in it.
TEST_F(OscNodeTest, EnablingStoresTheSettingAndTwiceKeepsOneSocket)
{
    makeNode();
    node->setEnabled(true);
    EXPECT_TRUE(settings.value("osc/enable").toBool());
    EXPECT_TRUE(node->isEnabled());
    node->setEnabled(true);
    node->applySettings();
    // made counts the sockets ever created and alive those that still exist; together they tell a
    // kept socket from a replaced one.
    EXPECT_EQ(network.made(), 1);
    EXPECT_EQ(network.alive(), 1);
    EXPECT_EQ(network.binds().size(), 1u);
}

TEST_F(OscNodeTest, DisablingClosesTheSocket)
{
    enable();
    node->setEnabled(false);
    EXPECT_FALSE(settings.value("osc/enable").toBool());
    EXPECT_FALSE(node->hasSocket());
    EXPECT_EQ(network.alive(), 0);
}

TEST_F(OscNodeTest, ChangingThePortWhileEnabledRebinds)
{
    enable();
    node->setPort(9100);
    EXPECT_EQ(settings.value("osc/udpport").toUInt(), 9100u);
    // Two made and one alive means that the old socket was released and not left beside the new
    // one.
    EXPECT_EQ(network.made(), 2);
    EXPECT_EQ(network.alive(), 1);
    EXPECT_EQ(network.binds().back(), (Bind{QHostAddress(QHostAddress::LocalHost), 9100}));
    // Setting the port it already has does not bind again.
    node->setPort(9100);
    EXPECT_EQ(network.made(), 2);
}

// The port is stored and reported at once, but a socket appears only when the node is enabled, and
// then on the new port.
TEST_F(OscNodeTest, ChangingThePortWhileDisabledOnlyStoresIt)
{
    makeNode();
    node->setPort(9200);
    EXPECT_EQ(settings.value("osc/udpport").toUInt(), 9200u);
    EXPECT_EQ(node->port(), 9200);
    EXPECT_EQ(network.made(), 0);
    node->setEnabled(true);
    EXPECT_EQ(network.binds().back(), (Bind{QHostAddress(QHostAddress::LocalHost), 9200}));
}

TEST_F(OscNodeTest, ChangingTheBindAddressRebinds)
{
    enable();
    node->setBindAddress("0.0.0.0");
    EXPECT_EQ(settings.value("osc/bindaddress").toString(), QString("0.0.0.0"));
    EXPECT_EQ(network.made(), 2);
    EXPECT_EQ(network.alive(), 1);
    EXPECT_EQ(network.binds().back(), (Bind{QHostAddress(QHostAddress::AnyIPv4), 8000}));
}

// After a failed bind the node keeps its unbound socket, so enabling it again does not try once
// more; a change of port does. The failed attempt is also recorded, hence two binds at the end.
TEST_F(OscNodeTest, AFailedBindKeepsTheSocketUntilThePortChanges)
{
    network.failBinds = true;
    enable();
    EXPECT_TRUE(node->hasSocket());
    node->setEnabled(true);
    EXPECT_EQ(network.made(), 1);
    network.failBinds = false;
    node->setPort(9300);
    EXPECT_EQ(network.made(), 2);
    EXPECT_EQ(network.binds().size(), 2u);
}

TEST_F(OscNodeTest, DestructionReleasesTheSocket)
{
    enable();
    node.reset();
    EXPECT_EQ(network.alive(), 0);
}

TEST_F(OscNodeTest, DeliversMessagesWithTheirArguments)
{
    enable();
    ASSERT_TRUE(network.deliver(message("/vantorel/timeline/seek", {{'f', 0.5f}, {'s', QByteArray("x")}})));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].address, QString("/vantorel/timeline/seek"));
    ASSERT_EQ(received[0].arguments.size(), 2u);
    EXPECT_EQ(received[0].arguments[0].type, 'f');
    EXPECT_EQ(received[0].arguments[0].value, QVariant(0.5f));
    EXPECT_EQ(received[0].arguments[1].value, QVariant(QByteArray("x")));
}

TEST_F(OscNodeTest, DeliversEveryMessageOfNestedBundlesInOrder)
{
    enable();
    // The inner bundle stands between two messages, so its own messages must come out at its
    // place, not before or after the rest.
    const QByteArray inner =
        OscPacketWriter::bundle(OscPacketWriter::Immediately, {message("/b"), message("/c")});
    network.deliver(
        OscPacketWriter::bundle(OscPacketWriter::Immediately, {message("/a"), inner, message("/d")}));
    EXPECT_EQ(addresses(), "/a /b /c /d");
}

// All four datagrams wait before the one signal, which must be enough to read them all. The empty
// one must not be taken for the end of the queue, and the unreadable one is dropped without
// stopping the read.
TEST_F(OscNodeTest, ReadsEveryPendingDatagramAndDropsWhatIsNotOsc)
{
    enable();
    network.queue(message("/1"));
    network.queue(QByteArray());
    network.queue(QByteArray("garbage"));
    network.queue(message("/2"));
    network.current()->signalReady();
    EXPECT_EQ(addresses(), "/1 /2");
    EXPECT_EQ(network.pending(), 0);
}

// A list of allowed senders, one sender address and whether its message must arrive.
struct AllowCase
{
    const char* name;
    QStringList allowed;
    const char* sender;
    bool delivered;
};

void PrintTo(const AllowCase& c, std::ostream* os)
{
    *os << c.name;
}

class OscNodeAllowList : public OscNodeTest, public testing::WithParamInterface<AllowCase>
{
};

TEST_P(OscNodeAllowList, DropsSendersOutsideTheList)
{
    const AllowCase& c = GetParam();
    settings.setValue("osc/allowedsenders", c.allowed);
    enable();
    network.deliver(message("/x"), QHostAddress(QString(c.sender)));
    EXPECT_EQ(received.size(), c.delivered ? 1u : 0u);
    // A datagram from a sender outside the list is still taken from the socket; left there, it
    // would block those behind it.
    EXPECT_EQ(network.pending(), 0);
}

const AllowCase allowCases[] = {
    {"no_list", {}, "192.0.2.1", true},
    {"address_listed", {"192.0.2.1"}, "192.0.2.1", true},
    {"address_not_listed", {"192.0.2.1"}, "192.0.2.2", false},
    {"subnet", {"10.0.0.0/8"}, "10.200.3.4", true},
    {"outside_subnet", {"10.0.0.0/8"}, "11.0.0.1", false},
    {"second_entry", {"10.0.0.0/8", "127.0.0.1"}, "127.0.0.1", true},
    {"entries_in_one_text", {"10.0.0.0/8, 127.0.0.1"}, "127.0.0.1", true},
    {"mapped_ipv4_sender", {"127.0.0.0/8"}, "::ffff:127.0.0.5", true},
    {"ipv6", {"fd00::/8"}, "fd12::1", true},
    {"ipv6_outside", {"fd00::/8"}, "fe80::1", false},
    {"ipv6_loopback", {"::1"}, "::1", true},
    {"ipv6_loopback_is_not_ipv4_loopback", {"127.0.0.1"}, "::1", false},
    {"only_nonsense_lets_nothing_in", {"nonsense"}, "127.0.0.1", false},
    {"nonsense_beside_an_address", {"nonsense", "127.0.0.1"}, "127.0.0.1", true},
    {"blank_entries_are_no_list", {"", " "}, "192.0.2.1", true},
};

INSTANTIATE_TEST_SUITE_P(Cases, OscNodeAllowList, testing::ValuesIn(allowCases),
                         [](const testing::TestParamInfo<AllowCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(OscNodeTest, AllowListIsReadAgainWhenSet)
{
    enable();
    node->setAllowedSenders({"10.0.0.1"});
    EXPECT_EQ(settings.value("osc/allowedsenders").toStringList(), QStringList{"10.0.0.1"});
    // A new list applies to the next datagram without a rebind, so the first socket stays in use.
    EXPECT_EQ(network.made(), 1);
    network.deliver(message("/dropped"), QHostAddress("10.0.0.2"));
    network.deliver(message("/kept"), QHostAddress("10.0.0.1"));
    EXPECT_EQ(addresses(), "/kept");
}

// The hook closes the socket during /1. The second message of that bundle has already been read
// and still arrives, but /3 was waiting in the closed socket and is never read.
TEST_F(OscNodeTest, AListenerThatDisablesTheNodeEndsTheRead)
{
    enable();
    onReceived = [this] { node->setEnabled(false); };
    network.queue(OscPacketWriter::bundle(OscPacketWriter::Immediately, {message("/1"), message("/2")}));
    network.queue(message("/3"));
    network.current()->signalReady();
    // The datagram being read is delivered in full; the socket and its other datagrams are gone.
    EXPECT_EQ(addresses(), "/1 /2");
    EXPECT_EQ(network.alive(), 0);
}

// Here the listener replaces the socket instead of closing it. The read must end with the old
// socket, so /old2 is lost with it, and the new socket must then deliver as usual.
TEST_F(OscNodeTest, AListenerThatMovesThePortEndsTheReadOfTheOldSocket)
{
    enable();
    onReceived = [this] {
        onReceived = nullptr;
        node->setPort(9400);
    };
    network.queue(message("/old1"));
    network.queue(message("/old2"));
    network.current()->signalReady();
    EXPECT_EQ(addresses(), "/old1");
    ASSERT_EQ(network.alive(), 1);
    network.deliver(message("/new"));
    EXPECT_EQ(addresses(), "/old1 /new");
}

TEST_F(OscNodeTest, AFloodIsReadOverSeveralTurnsAndWholly)
{
    // One notification reads at most one turn's share, so that a slow listener cannot hold the
    // event loop; the rest is read on queued calls, one share a turn, since the socket does not
    // tell again of what was already waiting.
    enable();
    const int count = 1000;
    for (int i = 0; i < count; ++i)
        network.queue(message(("/flood/" + std::to_string(i)).c_str()));
    // One signal for all 1000 datagrams; whatever is read after the first share has to come from
    // the node's own queued calls.
    network.current()->signalReady();
    ASSERT_EQ(received.size(), size_t(KX::DatagramsPerTurn));
    int turns = 1;
    // before holds the count at the start of a turn, so the checks below see what that turn alone
    // has read. The limit on turns ends the loop if the queue never empties.
    for (size_t before = received.size(); network.pending() > 0 && turns < count; before = received.size()) {
        QCoreApplication::processEvents();
        ++turns;
        ASSERT_LE(received.size() - before, size_t(KX::DatagramsPerTurn)) << "turn " << turns;
        ASSERT_GT(received.size(), before) << "turn " << turns << " read nothing";
    }
    // Rounds the division up, so that a last, partly filled turn counts: a share of 300 would need
    // (1000 + 299) / 300 = 4 turns.
    EXPECT_EQ(turns, (count + KX::DatagramsPerTurn - 1) / KX::DatagramsPerTurn);
    ASSERT_EQ(received.size(), size_t(count));
    // Splitting the read over turns must neither lose a datagram nor change the order.
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(received[size_t(i)].address.toStdString(), "/flood/" + std::to_string(i));
    // Nothing more is queued once the socket is empty.
    QCoreApplication::processEvents();
    EXPECT_EQ(received.size(), size_t(count));
}

// Sharing is off unless the setting asks for it. Both changes replace the socket, which leaves
// three recorded modes but a single live socket at the end.
TEST_F(OscNodeTest, ThePortIsSharedOnlyWhenTheUserAsks)
{
    using Sharing = KX::DatagramSocket::PortSharing;
    enable();
    EXPECT_FALSE(node->sharesPort());
    settings.setValue("osc/shareport", true);
    node->applySettings(); // a change of sharing binds again
    EXPECT_TRUE(node->sharesPort());
    settings.setValue("osc/shareport", false);
    node->applySettings();
    EXPECT_EQ(network.sharing(), (std::vector<Sharing>{Sharing::Exclusive, Sharing::Shared, Sharing::Exclusive}));
    EXPECT_EQ(network.alive(), 1);
}

// A queued connection copies the arguments into an event, which Qt can do only for types its
// meta-type system knows; a plain struct in a vector is not one by itself in every Qt version.
TEST_F(OscNodeTest, ArgumentsCanBeQueuedToOtherObjects)
{
    enable();
    QObject receiver;
    std::vector<OscArgument> queued;
    QObject::connect(
        node.get(), &OscNode::oscReceived, &receiver,
        [&](QString, std::vector<OscArgument> arguments) { queued = arguments; }, Qt::QueuedConnection);
    network.deliver(message("/q", {{'i', 5}}));
    // The slot runs only when the event loop does, so the vector is still empty right after
    // deliver.
    ASSERT_TRUE(KXTest::ScopedCoreApplication::processUntil([&] { return !queued.empty(); }));
    EXPECT_EQ(queued[0].value, QVariant(5));
}

// The address comes first and the pattern second. A pattern must cover the whole address, so "st"
// does not match "start" as a prefix. Braces list alternatives, the star here stands for one whole
// part, the question mark for one character, and [!s] for any character but s, which rules out
// "seek".
TEST_F(OscNodeTest, MatchesOscAddressPatterns)
{
    EXPECT_TRUE(OscNode::matches("/vantorel/timeline/start", "/vantorel/timeline/{start,stop}"));
    EXPECT_TRUE(OscNode::matches("/vantorel/timeline/start", "/vantorel/*/start"));
    EXPECT_FALSE(OscNode::matches("/vantorel/timeline/start", "/vantorel/timeline/st"));
    EXPECT_TRUE(OscNode::matches("/vantorel/timeline/stop", "/vantorel/timeline/st?p"));
    EXPECT_FALSE(OscNode::matches("/vantorel/timeline/seek", "/vantorel/timeline/[!s]eek"));
}

} // namespace
