// Reads hostile Art-Net datagrams: the parser must stay inside the datagram and bound every length
// by what is present, a DMX packet rebuilt from what was read must read back the same, and the
// node must take any datagram, with remote configuration accepted, without a fault.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/io/artnet/codec/artnetpacketbuilder.h"
#include "engine/io/artnet/codec/artnetpacketparser.h"
#include "engine/io/net/datagramsocket.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Receives nothing by itself and drops what is sent.
class NullSocket : public KX::DatagramSocket
{
  public:
    bool bind(const QHostAddress&, quint16, PortSharing) override { return true; }
    quint16 localPort() const override { return 6454; }
    bool hasPendingDatagrams() const override { return false; }
    Datagram receive() override { return {}; }
    void setReadyHandler(std::function<void()>) override {}
    bool send(const QByteArray& data, const QHostAddress&, quint16) override
    {
        check(data.size() >= 10 && data.size() <= 530);
        return true;
    }
};

KX::ArtNet::ArtNetNode& node()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static KX::ArtNet::ArtNetNode* n = [] {
        KX::ArtNet::ArtNetNode::Options options;
        options.makeSocket = [] { return std::unique_ptr<KX::DatagramSocket>(new NullSocket); };
        options.broadcastTargets = [] { return std::vector<QHostAddress>{QHostAddress::LocalHost}; };
        options.log = [](const std::string&) {};
        auto* made = new KX::ArtNet::ArtNetNode(nullptr, options);
        made->settings().setEnabled(true);
        made->setEnabled(true);
        made->setAcceptRemoteConfiguration(true);
        return made;
    }();
    return *n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using KX::ArtNet::ArtNetPacket;
    using KX::ArtNet::ArtNetPacketParser;
    const ArtNetPacket p = ArtNetPacketParser::parse(data, size);
    if (p.kind == ArtNetPacket::Kind::Dmx) {
        check(size >= ArtNetPacketParser::MinDmxSize);
        check(p.dmx.data == data + ArtNetPacketParser::MinDmxSize);
        check(p.dmx.dataSize <= 512 && p.dmx.dataSize <= p.dmx.length &&
              p.dmx.dataSize <= size - ArtNetPacketParser::MinDmxSize);
        std::vector<uint8_t> rebuilt;
        KX::ArtNet::ArtNetPacketBuilder::dmx(p.dmx.sequence, p.dmx.physical, p.dmx.net,
                                             uint8_t(p.dmx.subUni >> 4), uint8_t(p.dmx.subUni & 0x0F),
                                             p.dmx.data, p.dmx.dataSize, rebuilt);
        const ArtNetPacket again = ArtNetPacketParser::parse(rebuilt.data(), rebuilt.size());
        check(again.kind == ArtNetPacket::Kind::Dmx && again.dmx.dataSize == p.dmx.dataSize);
        check(again.dmx.subUni == p.dmx.subUni && again.dmx.net == (p.dmx.net & 0x7F));
        check(std::equal(p.dmx.data, p.dmx.data + p.dmx.dataSize, again.dmx.data));
    }
    if (p.kind == ArtNetPacket::Kind::Address) {
        check(size >= ArtNetPacketParser::MinAddressSize);
        check(p.address.shortName.size() <= 18 && p.address.longName.size() <= 64);
    }

    KX::ArtNet::ArtNetNode& n = node();
    n.parsePacket(QByteArray(reinterpret_cast<const char*>(data), int(size)), QHostAddress::LocalHost);
    for (unsigned i = 0; i < KX::ArtNet::ArtNetNode::PortCount; ++i)
        check(n.input(i)->channelCount() <= 512);
    // Enough of the node's state survives to send: a reply and a full universe.
    n.sendPollReply();
    n.output(0)->send();
    return 0;
}
