/*
 * Runs the UDP receiving end: settings decide whether a socket exists and where it is bound, and
 * each datagram from an accepted sender is parsed and emitted as one signal per message. The
 * setters write to the settings store and then call applySettings, which reads everything back and
 * is the one place that opens a socket. Constructing the node opens nothing; a first applySettings
 * call is needed. Listeners run while the socket is being read and may change the settings, so a
 * generation counter tells the reading code when its socket is gone.
 */
#include "engine/io/osc/oscnode.h"

#include "engine/base/settingsstore.h"
#include "engine/io/net/udpdatagramsocket.h"
#include "engine/io/osc/codec/oscaddresspattern.h"
#include "engine/io/osc/codec/oscpacketparser.h"

#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QSettings>
#include <QtGlobal>

namespace KX {
namespace OSC {

namespace {

const char* const EnableKey = "osc/enable";
const char* const PortKey = "osc/udpport";
const char* const BindAddressKey = "osc/bindaddress";
const char* const AllowedSendersKey = "osc/allowedsenders";
const char* const SharePortKey = "osc/shareport";
const char* const DefaultBindAddress = "127.0.0.1";

} // namespace

OscNode::OscNode(QSettings* settings, DatagramSocketMaker makeSocket)
    : m_settings(settings), m_makeSocket(std::move(makeSocket))
{
    // Queued connections can carry the signal's arguments only if their types are registered under
    // these names.
    qRegisterMetaType<OscArgument>("OscArgument");
    qRegisterMetaType<std::vector<OscArgument>>("std::vector<OscArgument>");
    if (!m_makeSocket)
        m_makeSocket = [] { return std::unique_ptr<DatagramSocket>(new UdpDatagramSocket()); };
}

OscNode::~OscNode()
{
    // The socket's handler captures this, so the socket goes before the other members are
    // destroyed.
    releaseSocket();
}

bool OscNode::matches(const QString& address, QString pattern)
{
    return OscAddressPattern(pattern).matches(address);
}

quint16 OscNode::boundPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

// Tries the forms from the most to the least specific: empty text, "any", a literal address, then
// an interface name. The result is a usable address in every case, with loopback as the fallback,
// so a mistyped name does not open the node to the network.
QHostAddress OscNode::resolveBindAddress(const QString& text)
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return QHostAddress(QString::fromLatin1(DefaultBindAddress));
    if (name.compare(QLatin1String("any"), Qt::CaseInsensitive) == 0)
        return QHostAddress(QHostAddress::Any);
    const QHostAddress address(name);
    if (!address.isNull())
        return address;
    const QNetworkInterface networkInterface = QNetworkInterface::interfaceFromName(name);
    if (networkInterface.isValid()) {
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip();
        }
        // No IPv4 entry was found, so the first entry of another kind is used.
        if (!entries.isEmpty())
            return entries.first().ip();
    }
    qWarning("OSC: bind address \"%s\" names no address or interface, using %s", qPrintable(name),
             DefaultBindAddress);
    return QHostAddress(QString::fromLatin1(DefaultBindAddress));
}

QString OscNode::bindAddressText() const
{
    // The default here is an empty string, unlike in applySettings, so a caller can tell an unset
    // address from a stored loopback address.
    return SettingsStore(m_settings)->value(QString::fromLatin1(BindAddressKey), QString()).toString();
}

QStringList OscNode::allowedSenders() const
{
    return SettingsStore(m_settings)->value(QString::fromLatin1(AllowedSendersKey)).toStringList();
}

void OscNode::logSender(const QHostAddress& sender, bool allowed)
{
    // Bounded: a flood of forged source addresses must not grow the set without end.
    constexpr int MaxLoggedSenders = 256;
    // The suffix keeps the two verdicts apart: a sender that was ignored and is later allowed is
    // logged once more. Such a sender takes two of the 256 places, and once the set is full new
    // senders are handled without a log line.
    const QString key = sender.toString() + (allowed ? QStringLiteral("+") : QStringLiteral("-"));
    if (m_loggedSenders.contains(key) || m_loggedSenders.size() >= MaxLoggedSenders)
        return;
    m_loggedSenders.insert(key);
    if (allowed)
        qInfo("OSC: messages from %s", qPrintable(sender.toString()));
    else
        qInfo("OSC: ignoring %s, which is not an allowed sender", qPrintable(sender.toString()));
}

void OscNode::store(const QString& key, const QVariant& value)
{
    SettingsStore(m_settings)->setValue(key, value);
}

void OscNode::setEnabled(bool on)
{
    // The value is stored first because applySettings takes its input from the store alone.
    store(QString::fromLatin1(EnableKey), on);
    applySettings();
}

void OscNode::setPort(ushort port)
{
    store(QString::fromLatin1(PortKey), static_cast<unsigned>(port));
    applySettings();
}

void OscNode::setBindAddress(QString address)
{
    store(QString::fromLatin1(BindAddressKey), address);
    applySettings();
}

void OscNode::setAllowedSenders(QStringList senders)
{
    store(QString::fromLatin1(AllowedSendersKey), senders);
    applySettings();
}

// Compares the stored settings with the current state and does only what differs. A changed port,
// address or sharing flag replaces the socket, while a change to the allowed senders alone keeps
// it open and applies from the next datagram on.
void OscNode::applySettings()
{
    const SettingsStore settings(m_settings);
    m_enabled = settings->value(QString::fromLatin1(EnableKey), false).toBool();
    const quint16 port =
        static_cast<quint16>(settings->value(QString::fromLatin1(PortKey), unsigned(DefaultPort)).toUInt());
    const QHostAddress bindAddress = resolveBindAddress(
        settings->value(QString::fromLatin1(BindAddressKey), QString::fromLatin1(DefaultBindAddress))
            .toString());
    const bool sharePort = settings->value(QString::fromLatin1(SharePortKey), false).toBool();
    m_allowedSenders =
        SenderAllowList(settings->value(QString::fromLatin1(AllowedSendersKey)).toStringList());
    for (const QString& entry : m_allowedSenders.rejectedEntries())
        qWarning("OSC: allowed sender \"%s\" names no address or subnet", qPrintable(entry));

    // This must run before the members below are overwritten, since they still describe the socket
    // that is open. Releasing it also lets the block below make a new one, because that block
    // needs an empty m_socket.
    if ((port != m_port || bindAddress != m_bindAddress || sharePort != m_sharePort) && m_socket)
        releaseSocket();
    m_port = port;
    m_bindAddress = bindAddress;
    m_sharePort = sharePort;

    // A socket whose bind failed still counts as present, so applying unchanged settings does not
    // retry the bind. Turning the node off and on again does, because that releases the socket.
    if (m_enabled && !m_socket) {
        m_socket = m_makeSocket();
        const auto sharing = m_sharePort ? DatagramSocket::PortSharing::Shared : DatagramSocket::PortSharing::Exclusive;
        // A failed bind leaves the socket unbound until the port or address changes.
        if (!m_socket->bind(m_bindAddress, m_port, sharing))
            qWarning("OSC: could not bind %s port %u", qPrintable(m_bindAddress.toString()),
                     unsigned(m_port));
        else if (m_sharePort)
            qInfo("OSC: port %u is shared: other programs may bind it and take datagrams meant for "
                  "this node (\"%s\")",
                  unsigned(m_socket->localPort()), SharePortKey);
        m_socket->setReadyHandler([this] { dataAvailable(); });
    } else if (!m_enabled && m_socket) {
        releaseSocket();
    }
}

void OscNode::releaseSocket()
{
    if (!m_socket)
        return;
    m_socket.reset();
    // Tells a dataAvailable call further up the stack that the socket it was reading no longer
    // exists.
    ++m_socketGeneration;
}

void OscNode::dataAvailable()
{
    // The generation is compared rather than the pointer, since a new socket could be allocated at
    // the old one's address. Once a listener has caused a release, current yields null, even if a
    // new socket is already open.
    const uint64_t generation = m_socketGeneration;
    const auto current = [&] { return generation == m_socketGeneration ? m_socket.get() : nullptr; };
    const auto handle = [&](const DatagramSocket::Datagram& datagram) {
        const bool allowed = m_allowedSenders.allows(datagram.sender);
        logSender(datagram.sender, allowed);
        if (!allowed)
            return;
        // The datagram is parsed completely before the first signal, so its remaining messages are
        // still emitted when a listener closes the socket in between.
        for (const OscMessage& message : OscPacketParser::parseDatagram(datagram.data))
            emit oscReceived(message.address, message.arguments);
    };
    // Datagrams left over are read in a later turn of the event loop, so steady traffic cannot
    // hold up the main thread.
    if (readPendingDatagrams(current, handle))
        readOnNextTurn(this, m_readQueued, [this] { dataAvailable(); });
}

} // namespace OSC
} // namespace KX
