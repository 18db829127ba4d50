/*
 * Turns the user's text entries into subnets once, then tests each sender against them. A single
 * address becomes a subnet of full prefix length, so one kind of comparison serves both forms.
 * Single addresses and senders are reduced to plain IPv4 where possible, because a subnet test
 * between different protocols fails.
 */
#include "engine/io/osc/senderallowlist.h"

#include <QRegularExpression>

namespace KX {
namespace OSC {

namespace {

// IPv4 senders reach a dual-stack socket as IPv4-mapped IPv6 addresses; compare them as IPv4.
QHostAddress plain(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : address;
}

} // namespace

SenderAllowList::SenderAllowList(const QStringList& entries)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& entry : entries) {
        for (const QString& text : entry.split(separators, Qt::SkipEmptyParts)) {
            // Set before the text is parsed, so a mistyped entry still restricts the list instead
            // of opening it to everyone. Blank entries yield no text and leave it unrestricted.
            m_restricted = true;
            const QHostAddress address(text);
            if (!address.isNull()) {
                const QHostAddress host = plain(address);
                m_subnets.emplace_back(host, host.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128);
                continue;
            }
            const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(text);
            if (subnet.first.isNull() || subnet.second < 0)
                m_rejected.append(text);
            else
                m_subnets.emplace_back(subnet.first, subnet.second);
        }
    }
}

bool SenderAllowList::allows(const QHostAddress& sender) const
{
    if (!m_restricted)
        return true;
    const QHostAddress host = plain(sender);
    for (const auto& subnet : m_subnets) {
        if (host.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

} // namespace OSC
} // namespace KX
