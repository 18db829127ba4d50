#pragma once

#include "engine/io/artnetsettings.h"
#include "engine/io/net/datagramsocket.h"
#include "engine/io/smptetimecode.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSettings;

namespace KX {

class DeviceRegistry;

namespace ArtNet {

struct ArtNetPacket;
class ArtNetPort;

// What the node is built with; the defaults are those of the running program.
struct ArtNetNodeOptions
{
    using AddressList = std::function<std::vector<QHostAddress>()>;
    using Log = std::function<void(const std::string&)>;

    DatagramSocketMaker makeSocket; // null: a UDP socket
    AddressList broadcastTargets;   // null: ArtNetNode::interfaceBroadcastAddresses
    AddressList localAddresses;     // null: ArtNetNode::hostAddresses
    QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
    uint16_t port = 6454;          // bound and sent to
    Log log;                       // null: the toolkit's info log
    QSettings* settings = nullptr; // read once for AcceptRemoteConfigurationKey and SharePortKey
};

// The program's Art-Net node: four sending and four receiving DMX ports, registered in the device
// registry from construction to destruction, one UDP socket while enabled, and a list of broadcast
// addresses to which every packet goes. Polls and DMX are open to every sender, as the protocol
// requires; ArtAddress and ArtInput change the settings only while remote configuration is
// accepted (off by default), and every change they make is logged with the sender's address. Poll
// replies that the network asks for are coalesced to one per ReplyIntervalMs. The node's own
// broadcasts come back to its socket; datagrams from one of this host's addresses and the node's
// port are therefore its own and not input. The port is the node's alone unless SharePortKey is
// set (then another program on this host sending from that port is taken for the node, too).
//
// Main thread only: the socket's ready handler, the slots, the reply timer and the ports' writers
// all run on the event loop, so nothing here takes a lock.
class ArtNetNode : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned PortCount = 4;
    static constexpr int ReplyIntervalMs = 200;
    static constexpr uint16_t VersionInfo = 0x0100;
    static constexpr uint16_t DefaultOemCode = 0x00FF;          // the standard's "unknown" OEM
    static constexpr uint16_t DefaultEstaManufacturer = 0x7FF0; // the prototype range
    // Settings key (bool, default false) of "accept remote Art-Net configuration".
    static const char* const AcceptRemoteConfigurationKey;
    // Settings key (bool, default false) of "let other programs bind the Art-Net port too".
    static const char* const SharePortKey;

    using Options = ArtNetNodeOptions;

    // registry: where the ports are entered (null: the process's registry, if any).
    explicit ArtNetNode(DeviceRegistry* registry = nullptr, Options options = Options());
    ~ArtNetNode() override;
    ArtNetNode(const ArtNetNode&) = delete;
    ArtNetNode& operator=(const ArtNetNode&) = delete;

    // Read and replaced by the controller and the settings dialog; setEnabled applies the flag.
    ArtNetSettings& settings() { return m_settings; }
    const ArtNetSettings& settings() const { return m_settings; }
    void setSettings(const ArtNetSettings& settings);

    bool acceptsRemoteConfiguration() const { return m_acceptRemote; }
    void setAcceptRemoteConfiguration(bool on) { m_acceptRemote = on; }

    // Taken at the next enabling.
    bool sharesPort() const { return m_sharePort; }
    void setSharePort(bool on) { m_sharePort = on; }

    uint16_t oemCode() const { return m_oemCode; }
    void setOemCode(uint16_t code) { m_oemCode = code; }
    uint16_t estaManufacturer() const { return m_estaManufacturer; }
    void setEstaManufacturer(uint16_t code) { m_estaManufacturer = code; }

    // Opens the socket and fills the broadcast list (nothing when open already), or closes it.
    // When another program holds the Art-Net port the node takes input from nobody: it sends
    // from a port the system picks (receivers take Art-Net from any source port) and says so
    // through portInUse and portStateChanged.
    void setEnabled(bool on);
    bool hasSocket() const { return m_socket != nullptr; }
    quint16 boundPort() const;
    // The Art-Net port the node listens on when it can (6454).
    quint16 artNetPort() const { return m_options.port; }
    // Enabled, but the Art-Net port was taken: input is off, output goes out from boundPort.
    bool portInUse() const { return m_socket && m_portInUse; }
    const std::vector<QHostAddress>& broadcastAddresses() const { return m_broadcastAddresses; }

    ArtNetPort* output(unsigned i) const;
    ArtNetPort* input(unsigned i) const;

    // One received datagram.
    void parsePacket(const QByteArray& datagram, const QHostAddress& sender = QHostAddress());
    // Broadcasts an ArtPollReply at once; nothing while the settings say disabled.
    void sendPollReply();
    // An ArtDmx of sending port `index`'s buffer; called by the port's send.
    void sendDmx(unsigned index);
    void broadcast(const QByteArray& datagram);
    void sendTo(const QByteArray& datagram, const QHostAddress& address);
    // Whether a coalesced reply waits for its turn.
    bool replyPending() const { return m_replyTimer.isActive(); }

    // The IPv4 broadcast address of every interface that is up, not loopback and can broadcast.
    static std::vector<QHostAddress> interfaceBroadcastAddresses();
    // Every address of this host, the loopback ones included.
    static std::vector<QHostAddress> hostAddresses();

signals:
    void timecode(SmpteTimeCode tc);
    void settingsChanged();
    // After every enabling and disabling: portInUse may have changed.
    void portStateChanged();

public slots:
    void readPackets();
    void sendTimeCode(SmpteTimeCode tc);

private:
    void handlePoll();
    void handleDmx(const ArtNetPacket& packet);
    void handleAddress(const ArtNetPacket& packet, const QHostAddress& sender);
    void handleInput(const ArtNetPacket& packet, const QHostAddress& sender);
    void handleTimeCode(const ArtNetPacket& packet);
    // A reply now, or once ReplyIntervalMs have passed since the last one.
    void requestPollReply();
    void broadcastPacket();
    // Whether a datagram from there is one the node sent itself.
    bool isOwnDatagram(const QHostAddress& sender, quint16 senderPort) const;
    void log(const QHostAddress& sender, const std::string& what);
    void note(const std::string& line);

    std::vector<std::unique_ptr<ArtNetPort>> m_outputs;
    std::vector<std::unique_ptr<ArtNetPort>> m_inputs;
    ArtNetSettings m_settings;
    std::unique_ptr<DatagramSocket> m_socket;
    std::vector<QHostAddress> m_broadcastAddresses;
    // This host's addresses, taken with the broadcast list.
    std::vector<QHostAddress> m_ownAddresses;
    uint16_t m_oemCode = DefaultOemCode;
    uint16_t m_estaManufacturer = DefaultEstaManufacturer;
    bool m_acceptRemote = false;
    bool m_sharePort = false;
    bool m_portInUse = false;

    DeviceRegistry* m_registry;
    Options m_options;
    // Counts closed sockets, so that readPackets notices a handler that closed the socket.
    uint64_t m_socketGeneration = 0;
    // A read of what one turn left is queued.
    bool m_readQueued = false;
    QElapsedTimer m_lastReply;
    QTimer m_replyTimer;
    std::vector<uint8_t> m_packet;
};

} // namespace ArtNet
} // namespace KX
