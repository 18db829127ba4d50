#pragma once

#include "engine/io/net/datagramsocket.h"
#include "engine/io/osc/codec/oscargument.h"
#include "engine/io/osc/senderallowlist.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QSettings;

namespace KX {
namespace OSC {

// Receives OSC messages and bundles over UDP and hands each message to its listeners. It only
// receives. Senders are untrusted: the socket binds to the address of "osc/bindaddress"
// (loopback unless the user picks an interface or the any-address), a non-empty
// "osc/allowedsenders" drops every other sender, and the parser and pattern matcher are bounded
// in depth and time. The port is the node's alone unless "osc/shareport" is set.
//
// Main thread only: the socket's ready handler, the slots and the listeners all run on the event
// loop, listeners inside dataAvailable.
class OscNode : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 8000;

    // settings: the store the node reads and writes (null: the application's settings store).
    // makeSocket: makes the node's socket (null: a UDP socket).
    explicit OscNode(QSettings* settings = nullptr, DatagramSocketMaker makeSocket = {});
    ~OscNode() override;

    // Reads "osc/enable", "osc/udpport", "osc/bindaddress", "osc/shareport" and
    // "osc/allowedsenders" and opens, moves or closes the socket to match.
    void applySettings();

    // True when the OSC address pattern matches the whole address.
    static bool matches(const QString& address, QString pattern);

    bool isEnabled() const { return m_enabled; }
    quint16 port() const { return m_port; }
    QHostAddress bindAddress() const { return m_bindAddress; }
    // Whether other sockets may bind the node's port too ("osc/shareport", default false).
    bool sharesPort() const { return m_sharePort; }
    bool hasSocket() const { return m_socket != nullptr; }
    // The port the socket is bound to (the chosen one when "osc/udpport" is 0), else 0.
    quint16 boundPort() const;

    // What "osc/bindaddress" names: an address ("0.0.0.0" every IPv4 address, "::" every IPv6
    // address, "any" both), or the name of a network interface (its first IPv4 address, else its
    // first address); anything else is the loopback address.
    static QHostAddress resolveBindAddress(const QString& text);
    // The stored "osc/bindaddress" and "osc/allowedsenders" as the user gave them.
    QString bindAddressText() const;
    QStringList allowedSenders() const;

signals:
    void oscReceived(QString address, std::vector<OscArgument> arguments);

public slots:
    void setEnabled(bool on);
    void setPort(ushort port);
    void dataAvailable();
    void setBindAddress(QString address);
    void setAllowedSenders(QStringList senders);

private:
    void store(const QString& key, const QVariant& value);
    void releaseSocket();
    void logSender(const QHostAddress& sender, bool allowed);

    std::unique_ptr<DatagramSocket> m_socket;
    bool m_enabled = false;
    quint16 m_port = 0;
    QHostAddress m_bindAddress;
    bool m_sharePort = false;
    SenderAllowList m_allowedSenders;

    QSettings* m_settings;
    DatagramSocketMaker m_makeSocket;
    // Counts released sockets, so that dataAvailable notices a listener that closed or moved the
    // socket while it was being read.
    uint64_t m_socketGeneration = 0;
    // A read of what one turn left is queued.
    bool m_readQueued = false;
    // Senders already logged, so that each peer is logged once and not once per datagram.
    QSet<QString> m_loggedSenders;
};

} // namespace OSC
} // namespace KX
