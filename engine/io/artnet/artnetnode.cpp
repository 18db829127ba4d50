/*
 * Moves DMX, time code and settings between the program and an Art-Net network. Incoming data runs
 * from the socket's ready handler through readPackets and parsePacket to one handler per packet
 * kind, which fills input ports, changes m_settings or emits a signal. Outgoing data runs from a
 * port's send, sendTimeCode or sendPollReply through a builder into the shared buffer m_packet,
 * and from there to each broadcast address. setEnabled must have opened the socket first, since
 * without one the send functions return silently. Both directions take net, sub-net and universes
 * from m_settings at the moment of use, so a change counts from the next packet on.
 */
#include "engine/io/artnet/artnetnode.h"

#include "engine/io/artnet/artnetport.h"
#include "engine/io/artnet/codec/artnetpacket.h"
#include "engine/io/artnet/codec/artnetpacketbuilder.h"
#include "engine/io/artnet/codec/artnetpacketparser.h"
#include "engine/io/artnet/codec/artnetpollreplyfields.h"
#include "engine/io/net/udpdatagramsocket.h"
#include "engine/output/devices/deviceregistry.h"

#include <QNetworkInterface>
#include <QSettings>
#include <QtGlobal>

#include <algorithm>

namespace KX {
namespace ArtNet {

const char* const ArtNetNode::AcceptRemoteConfigurationKey = "artnet/acceptRemoteConfiguration";
const char* const ArtNetNode::SharePortKey = "artnet/sharePort";

namespace {

// Names from the network go into the log with anything unprintable replaced.
std::string printable(const std::string& text)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and be replaced, which would spoil UTF-8 names. A name such as "A", line feed, "B"
    // becomes "A?B", so it can't start a log line of its own.
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return out;
}

} // namespace

// The order counts: empty option functions get their defaults before setEnabled calls them, the
// ports exist before a socket can deliver DMX to them, and they are registered last, when the node
// is ready to serve them.
ArtNetNode::ArtNetNode(DeviceRegistry* registry, Options options)
    : m_registry(registry ? registry : DeviceRegistry::instance()), m_options(std::move(options))
{
    if (!m_options.makeSocket)
        m_options.makeSocket = [] { return std::unique_ptr<DatagramSocket>(new UdpDatagramSocket()); };
    if (!m_options.broadcastTargets)
        m_options.broadcastTargets = &ArtNetNode::interfaceBroadcastAddresses;
    if (!m_options.localAddresses)
        m_options.localAddresses = &ArtNetNode::hostAddresses;
    // Both flags are read before setEnabled below, because the sharing mode is chosen when the
    // socket is bound.
    if (m_options.settings) {
        m_acceptRemote = m_options.settings->value(AcceptRemoteConfigurationKey, false).toBool();
        m_sharePort = m_options.settings->value(SharePortKey, false).toBool();
    }

    for (unsigned i = 0; i < PortCount; ++i) {
        m_outputs.emplace_back(
            new ArtNetPort(this, "ArtNET Output " + std::to_string(i + 1), ArtNetPort::Output));
        // Names count from 1 and indexes from 0: "ArtNET Output 1" has index 0, which the port
        // hands back to sendDmx to select its settings.
        m_outputs.back()->setIndex(int(i));
    }
    for (unsigned i = 0; i < PortCount; ++i) {
        m_inputs.emplace_back(
            new ArtNetPort(this, "ArtNET Input " + std::to_string(i + 1), ArtNetPort::Input));
        m_inputs.back()->setIndex(int(i));
    }
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &ArtNetNode::sendPollReply);

    setEnabled(m_settings.isEnabled());
    if (m_registry) {
        for (const auto& port : m_inputs)
            m_registry->registerDmxDevice(port.get());
        for (const auto& port : m_outputs)
            m_registry->registerDmxDevice(port.get());
    }
}

ArtNetNode::~ArtNetNode()
{
    // Timer and registry entries go first, while the ports are still alive. The socket is dropped
    // explicitly because its handler captures this, and as a member it would otherwise outlive
    // m_options and the timers, which are declared after it.
    m_replyTimer.stop();
    if (m_registry) {
        // Only our own entries: a device registered later under the same name stays.
        for (const auto* list : {&m_inputs, &m_outputs})
            for (const auto& port : *list)
                if (m_registry->findDmxDevice(port->name()) == port.get())
                    m_registry->unregisterDmxDevice(port.get());
    }
    m_socket.reset();
}

void ArtNetNode::setSettings(const ArtNetSettings& settings)
{
    m_settings.copyData(settings);
}

// Acts on the socket alone and leaves the enabled flag in m_settings as it is. Enabling an open
// node does nothing, so a new sharing mode or a changed set of interfaces is picked up only by
// disabling and enabling again.
void ArtNetNode::setEnabled(bool on)
{
    if (on) {
        if (m_socket)
            return;
        m_socket = m_options.makeSocket();
        const auto sharing =
            m_sharePort ? DatagramSocket::PortSharing::Shared : DatagramSocket::PortSharing::Exclusive;
        const std::string where =
            m_options.bindAddress.toString().toStdString() + " port " + std::to_string(m_options.port);
        m_portInUse = !m_socket->bind(m_options.bindAddress, m_options.port, sharing);
        if (m_portInUse) {
            // Another program holds the port: the node hears nothing of the show network, but
            // its DMX still goes out, from a port of the system's choosing rather than whatever
            // the first send would take.
            m_socket->bind(m_options.bindAddress, 0, DatagramSocket::PortSharing::Exclusive);
            note("Art-Net: could not bind " + where + ": it is in use by another program; input is off, " +
                 "output is sent from port " + std::to_string(m_socket->localPort()));
        } else if (m_sharePort)
            note("Art-Net: " + where + " is shared: other programs may bind it and take datagrams meant "
                 "for this node (\"" + SharePortKey + "\")");
        // Two interfaces on one subnet report the same broadcast address. Keeping it once avoids
        // sending each packet there twice; the linear search keeps the order in which the
        // interfaces were listed.
        m_broadcastAddresses.clear();
        for (const QHostAddress& address : m_options.broadcastTargets())
            if (std::find(m_broadcastAddresses.begin(), m_broadcastAddresses.end(), address) ==
                m_broadcastAddresses.end())
                m_broadcastAddresses.push_back(address);
        m_ownAddresses = m_options.localAddresses();
        // Installed only after the address lists are filled, since readPackets needs
        // m_ownAddresses to recognise the node's own broadcasts.
        m_socket->setReadyHandler([this] { readPackets(); });
        emit portStateChanged();
    } else if (m_socket) {
        m_socket.reset();
        m_portInUse = false;
        // Tells a readPackets still on the call stack that its socket is gone. A waiting poll
        // reply is dropped as well, so it can't go out after a quick re-enabling.
        ++m_socketGeneration;
        m_replyTimer.stop();
        emit portStateChanged();
    }
}

quint16 ArtNetNode::boundPort() const
{
    // 0 stands for a closed socket.
    return m_socket ? m_socket->localPort() : 0;
}

ArtNetPort* ArtNetNode::output(unsigned i) const
{
    return i < m_outputs.size() ? m_outputs[i].get() : nullptr;
}

ArtNetPort* ArtNetNode::input(unsigned i) const
{
    return i < m_inputs.size() ? m_inputs[i].get() : nullptr;
}

void ArtNetNode::readPackets()
{
    // A handler may close the socket, or close and reopen it, while datagrams are being read.
    // Comparing generations rather than testing m_socket for null catches the second case too:
    // current then gives null instead of the new socket.
    const uint64_t generation = m_socketGeneration;
    const auto current = [&] { return generation == m_socketGeneration ? m_socket.get() : nullptr; };
    const auto handle = [&](const DatagramSocket::Datagram& datagram) {
        // On the stand-in port only what answers our own sends could arrive: input is off.
        if (!m_portInUse && !isOwnDatagram(datagram.sender, datagram.senderPort))
            parsePacket(datagram.data, datagram.sender);
    };
    // What is left over is read in a later turn of the event loop, so that a steady stream of
    // packets doesn't hold up the rest of the program; m_readQueued records that such a read is
    // pending.
    if (readPendingDatagrams(current, handle))
        readOnNextTurn(this, m_readQueued, [this] { readPackets(); });
}

bool ArtNetNode::isOwnDatagram(const QHostAddress& sender, quint16 senderPort) const
{
    // The address alone isn't enough, because other programs on this host send from the same
    // addresses. A sender port of 0 means unknown and is never taken as the node's own.
    if (!m_socket || senderPort == 0 || senderPort != m_socket->localPort())
        return false;
    // An IPv4 sender may come as an IPv4-mapped IPv6 address on a dual-stack socket.
    bool isIPv4 = false;
    const QHostAddress plain(sender.toIPv4Address(&isIPv4));
    const QHostAddress& from = isIPv4 ? plain : sender;
    return std::find(m_ownAddresses.begin(), m_ownAddresses.end(), from) != m_ownAddresses.end();
}

void ArtNetNode::parsePacket(const QByteArray& datagram, const QHostAddress& sender)
{
    const ArtNetPacket packet = ArtNetPacketParser::parse(
        reinterpret_cast<const uint8_t*>(datagram.constData()), size_t(datagram.size()));
    switch (packet.kind) {
    case ArtNetPacket::Kind::Poll:
        handlePoll();
        break;
    case ArtNetPacket::Kind::Dmx:
        handleDmx(packet);
        break;
    case ArtNetPacket::Kind::Address:
        handleAddress(packet, sender);
        break;
    case ArtNetPacket::Kind::Input:
        handleInput(packet, sender);
        break;
    case ArtNetPacket::Kind::TimeCode:
        handleTimeCode(packet);
        break;
    case ArtNetPacket::Kind::TodRequest:
    case ArtNetPacket::Kind::TodControl:
    case ArtNetPacket::Kind::Rdm:
        // RDM is recognised and nothing more: no data is stored, answered or forwarded.
    case ArtNetPacket::Kind::Unknown:
    case ArtNetPacket::Kind::Dropped:
        break;
    }
}

void ArtNetNode::handlePoll()
{
    requestPollReply();
}

void ArtNetNode::handleDmx(const ArtNetPacket& packet)
{
    if (!m_socket)
        return;
    const ArtNetPacket::Dmx& d = packet.dmx;
    // The high four bits of subUni are the sub-net and the low four the universe: 0x23 is sub-net
    // 2, universe 3. Net and sub-net are common to all ports, so one mismatch rules out the whole
    // packet.
    if ((d.net & 0x7F) != (m_settings.net() & 0x7F) || (d.subUni >> 4) != (m_settings.subNet() & 0x0F))
        return;
    // No break after a match: inputs set to the same universe all receive the frame.
    for (unsigned i = 0; i < PortCount; ++i)
        if ((m_settings.inputUniverse(i) & 0x0F) == (d.subUni & 0x0F))
            m_inputs[i]->receive(d.data, d.dataSize);
}

void ArtNetNode::handleAddress(const ArtNetPacket& packet, const QHostAddress& sender)
{
    if (!m_acceptRemote)
        return;
    const ArtNetPacket::Address& a = packet.address;
    // Bit 7 marks a switch value as one to apply: 0x83 sets net 3, while 0x03 leaves the net
    // alone. The universe and sub-net switches below follow the same rule, and an empty name
    // likewise means no change.
    if (a.netSwitch & 0x80) {
        const uint8_t net = a.netSwitch & 0x7F;
        // Compared before the setter runs, so a controller that repeats the same value doesn't
        // fill the log.
        if (net != m_settings.net())
            log(sender, "net " + std::to_string(net));
        m_settings.setNet(net);
    }
    if (!a.shortName.empty()) {
        if (a.shortName != m_settings.shortName())
            log(sender, "short name \"" + printable(a.shortName) + "\"");
        m_settings.setShortName(a.shortName);
    }
    if (!a.longName.empty()) {
        if (a.longName != m_settings.longName())
            log(sender, "long name \"" + printable(a.longName) + "\"");
        m_settings.setLongName(a.longName);
    }
    for (unsigned i = 0; i < PortCount; ++i) {
        // The protocol names directions as seen from the DMX side: an input port puts data onto
        // the network, which here is an output. Hence swIn sets output universes and swOut input
        // universes; 0x85 in swIn[0] moves output 1 to universe 5.
        if (a.swIn[i] & 0x80) {
            const uint8_t universe = a.swIn[i] & 0x0F;
            if (universe != m_settings.outputUniverse(i))
                log(sender, "output " + std::to_string(i + 1) + " universe " + std::to_string(universe));
            m_settings.setOutputUniverse(i, universe);
        }
        if (a.swOut[i] & 0x80) {
            const uint8_t universe = a.swOut[i] & 0x0F;
            if (universe != m_settings.inputUniverse(i))
                log(sender, "input " + std::to_string(i + 1) + " universe " + std::to_string(universe));
            m_settings.setInputUniverse(i, universe);
        }
    }
    if (a.subSwitch & 0x80) {
        const uint8_t subNet = a.subSwitch & 0x0F;
        if (subNet != m_settings.subNet())
            log(sender, "sub-net " + std::to_string(subNet));
        m_settings.setSubNet(subNet);
    }
    // Emitted even when each value was already set. The reply comes after the setters so that it
    // reports the new state.
    emit settingsChanged();
    requestPollReply();
}

void ArtNetNode::handleInput(const ArtNetPacket& packet, const QHostAddress& sender)
{
    if (!m_acceptRemote)
        return;
    // Limits the count from the packet to the ports that exist. With numPorts 2, outputs 3 and 4
    // keep their state.
    const unsigned ports = std::min(unsigned(packet.input.numPorts), PortCount);
    for (unsigned i = 0; i < ports; ++i) {
        // A set bit 0 disables the port, so the flag is inverted.
        const bool enabled = (packet.input.input[i] & 0x01) == 0;
        if (enabled != m_settings.isOutputEnabled(i))
            log(sender, "output " + std::to_string(i + 1) + (enabled ? " enabled" : " disabled"));
        m_settings.setOutputEnabled(i, enabled);
    }
    emit settingsChanged();
    requestPollReply();
}

void ArtNetNode::handleTimeCode(const ArtNetPacket& packet)
{
    SmpteTimeCode tc;
    tc.hours = packet.timeCode.hours;
    tc.minutes = packet.timeCode.minutes;
    tc.seconds = packet.timeCode.seconds;
    tc.frames = packet.timeCode.frames;
    // The two rate bits are kept at bits 5 and 6: type 3 becomes 0x60. sendTimeCode shifts them
    // back down.
    tc.rateBits = uint8_t((packet.timeCode.type & 0x03) << 5);
    emit timecode(tc);
}

void ArtNetNode::requestPollReply()
{
    // The first request is answered at once, since the clock has not been started. A request 50 ms
    // after a reply starts the timer with 150 ms, and further ones in that time are covered by the
    // same reply.
    if (!m_lastReply.isValid() || m_lastReply.elapsed() >= ReplyIntervalMs) {
        sendPollReply();
        return;
    }
    // The clock is read a second time here and may have passed the interval since the test above;
    // the minimum of 1 keeps the delay from becoming zero or negative.
    if (!m_replyTimer.isActive())
        m_replyTimer.start(int(std::max<qint64>(1, ReplyIntervalMs - m_lastReply.elapsed())));
}

void ArtNetNode::sendPollReply()
{
    if (!m_settings.isEnabled() || !m_socket)
        return;
    // A direct call also satisfies a waiting request, so the timer must not send a second reply.
    m_replyTimer.stop();
    ArtNetPollReplyFields f;
    f.versionInfo = VersionInfo;
    f.oemCode = m_oemCode;
    f.estaManufacturer = m_estaManufacturer;
    f.net = m_settings.net();
    f.subNet = m_settings.subNet();
    f.shortName = m_settings.shortName();
    f.longName = m_settings.longName();
    f.outputPortCount = unsigned(m_outputs.size());
    f.inputPortCount = unsigned(m_inputs.size());
    for (unsigned i = 0; i < PortCount; ++i) {
        f.outputActive[i] = m_outputs[i]->isActive();
        f.outputEnabled[i] = m_settings.isOutputEnabled(i);
        f.inputActive[i] = m_inputs[i]->isActive();
        f.outputUniverses[i] = m_settings.outputUniverse(i);
        f.inputUniverses[i] = m_settings.inputUniverse(i);
    }
    ArtNetPacketBuilder::pollReply(f, m_packet);
    broadcastPacket();
    // Starts the interval that requestPollReply measures, for direct replies as well.
    m_lastReply.start();
}

void ArtNetNode::sendDmx(unsigned index)
{
    if (!m_socket || index >= m_outputs.size() || !m_settings.isOutputEnabled(index))
        return;
    ArtNetPort& port = *m_outputs[index];
    const std::vector<uint8_t>& channels = port.channels();
    // The sequence number is taken only after the checks above, so a disabled output uses up none.
    ArtNetPacketBuilder::dmx(port.takeSequence(), uint8_t(index), m_settings.net(), m_settings.subNet(),
                             m_settings.outputUniverse(index), channels.data(), channels.size(), m_packet);
    broadcastPacket();
}

void ArtNetNode::sendTimeCode(SmpteTimeCode tc)
{
    if (!m_socket)
        return;
    ArtNetPacketBuilder::timeCode(tc.hours, tc.minutes, tc.seconds, tc.frames, uint8_t(tc.rateBits >> 5),
                                  m_packet);
    broadcastPacket();
}

void ArtNetNode::broadcastPacket()
{
    // A real copy: a socket may keep the datagram beyond the call, and m_packet is reused.
    broadcast(QByteArray(reinterpret_cast<const char*>(m_packet.data()), int(m_packet.size())));
}

void ArtNetNode::broadcast(const QByteArray& datagram)
{
    if (!m_socket)
        return;
    // The destination is the Art-Net port even when the socket itself had to be bound to another
    // one.
    for (const QHostAddress& address : m_broadcastAddresses)
        m_socket->send(datagram, address, m_options.port);
}

void ArtNetNode::sendTo(const QByteArray& datagram, const QHostAddress& address)
{
    if (m_socket)
        m_socket->send(datagram, address, m_options.port);
}

void ArtNetNode::log(const QHostAddress& sender, const std::string& what)
{
    note("Art-Net: " + sender.toString().toStdString() + " set " + what);
}

void ArtNetNode::note(const std::string& line)
{
    if (m_options.log)
        m_options.log(line);
    else
        qInfo("%s", line.c_str());
}

std::vector<QHostAddress> ArtNetNode::interfaceBroadcastAddresses()
{
    std::vector<QHostAddress> list;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || (flags & QNetworkInterface::IsLoopBack) ||
            !(flags & QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress b = entry.broadcast();
            // Entries without a broadcast address, IPv6 ones among them, yield a null address and
            // are skipped.
            if (!b.isNull() && b.protocol() == QAbstractSocket::IPv4Protocol)
                list.push_back(b);
        }
    }
    return list;
}

std::vector<QHostAddress> ArtNetNode::hostAddresses()
{
    const QList<QHostAddress> all = QNetworkInterface::allAddresses();
    return std::vector<QHostAddress>(all.begin(), all.end());
}

} // namespace ArtNet
} // namespace KX
