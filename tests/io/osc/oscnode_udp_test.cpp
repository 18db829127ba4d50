// The node on a real UDP socket on the loopback interface.
#include "engine/io/osc/codec/oscpacketwriter.h"
#include "engine/io/osc/oscnode.h"

#include "tests/support/scopedcoreapplication.h"
#include "tests/support/udpburst.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <memory>
#include <string>
#include <vector>

using KX::OSC::OscArgument;
using KX::OSC::OscNode;
using KX::OSC::OscPacketWriter;
using KXTest::ScopedCoreApplication;

namespace {

class OscNodeUdp : public testing::Test
{
protected:
    // Enables the node on a free port of 127.0.0.1.
    void start()
    {
        settings.setValue("osc/enable", true);
        settings.setValue("osc/udpport", 0u);
        node.reset(new OscNode(&settings));
        QObject::connect(node.get(), &OscNode::oscReceived,
                         [this](QString address, std::vector<OscArgument> arguments) {
                             addresses.push_back(address.toStdString());
                             lastArguments = arguments;
                         });
        node->applySettings();
        port = node->boundPort();
        ASSERT_NE(port, 0) << "the node could not bind 127.0.0.1";
    }
    void send(const QByteArray& datagram, QUdpSocket& from)
    {
        ASSERT_EQ(from.writeDatagram(datagram, QHostAddress::LocalHost, port), datagram.size());
    }
    bool receivedCount(size_t n)
    {
        return ScopedCoreApplication::processUntil([&] { return addresses.size() >= n; });
    }

    ScopedCoreApplication application;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("osc.ini"), QSettings::IniFormat};
    std::unique_ptr<OscNode> node;
    quint16 port = 0;
    std::vector<std::string> addresses;
    std::vector<OscArgument> lastArguments;
};

TEST_F(OscNodeUdp, ReceivesMessagesAndNestedBundles)
{
    start();
    QUdpSocket sender;
    send(OscPacketWriter::message("/one", {{'i', 42}, {'d', 2.5}}), sender);
    ASSERT_TRUE(receivedCount(1));
    ASSERT_EQ(lastArguments.size(), 2u);
    EXPECT_EQ(lastArguments[0].value, QVariant(42));
    EXPECT_EQ(lastArguments[1].value, QVariant(2.5));

    const QByteArray inner =
        OscPacketWriter::bundle(OscPacketWriter::Immediately, {OscPacketWriter::message("/three", {})});
    send(OscPacketWriter::bundle(OscPacketWriter::Immediately, {OscPacketWriter::message("/two", {}), inner}),
         sender);
    ASSERT_TRUE(receivedCount(3));
    EXPECT_EQ(addresses, (std::vector<std::string>{"/one", "/two", "/three"}));
}

TEST_F(OscNodeUdp, DropsSendersOutsideTheAllowList)
{
    settings.setValue("osc/allowedsenders", QStringList{"127.0.0.2"});
    start();
    QUdpSocket stranger, friendly;
    ASSERT_TRUE(friendly.bind(QHostAddress("127.0.0.2"), 0));
    send(OscPacketWriter::message("/stranger", {}), stranger);
    send(OscPacketWriter::message("/friend", {}), friendly);
    ASSERT_TRUE(receivedCount(1));
    // Loopback datagrams arrive in the order sent, so the stranger's was read and dropped first.
    EXPECT_EQ(addresses, (std::vector<std::string>{"/friend"}));
}

TEST_F(OscNodeUdp, DisablingFreesThePort)
{
    start();
    node->setEnabled(false);
    EXPECT_FALSE(node->hasSocket());
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress))
        << probe.errorString().toStdString();
}

TEST_F(OscNodeUdp, IsNotReachableOnOtherAddressesWhenBoundToLoopback)
{
    start();
    EXPECT_EQ(node->bindAddress(), QHostAddress(QHostAddress::LocalHost));
    QUdpSocket probe;
    // Only 127.0.0.1 is taken: another loopback address can still have the port to itself.
    EXPECT_TRUE(probe.bind(QHostAddress("127.0.0.2"), port, QUdpSocket::DontShareAddress))
        << probe.errorString().toStdString();
}

TEST_F(OscNodeUdp, NoOtherSocketCanBindItsPortUnlessSharingIsOn)
{
    const auto canTakeThePort = [this] {
        QUdpSocket intruder;
        return intruder.bind(QHostAddress::LocalHost, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    };
    start();
    EXPECT_FALSE(canTakeThePort());
    settings.setValue("osc/shareport", true);
    settings.setValue("osc/udpport", unsigned(port));
    node->applySettings();
    ASSERT_EQ(node->boundPort(), port);
    EXPECT_TRUE(canTakeThePort());
}

TEST_F(OscNodeUdp, KeepsListeningAfterABurstFromSeveralSenders)
{
    start();
    // The node went deaf in most bursts, not all: once deaf it stays so, and three bursts make
    // a miss unlikely.
    for (int burst = 0; burst < 3; ++burst)
        ASSERT_GT(KXTest::floodLoopback(port, OscPacketWriter::message("/burst", {}), 3, 20000), 0);
    // The kernel drops what finds the node's queue still full, so the message is sent again until
    // it lands; a deaf node never takes it.
    QUdpSocket sender;
    EXPECT_TRUE(KXTest::sendUntil([&] { send(OscPacketWriter::message("/last", {}), sender); },
                                  [&] { return !addresses.empty() && addresses.back() == "/last"; }))
        << "the node no longer reads after the burst (" << addresses.size() << " messages read)";
}

} // namespace
