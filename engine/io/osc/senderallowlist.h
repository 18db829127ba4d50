#pragma once

#include <QHostAddress>
#include <QStringList>

#include <utility>
#include <vector>

namespace KX {
namespace OSC {

// Which senders the OSC node listens to: every sender while no entry is given, else only those
// inside one of the entries (an address such as "192.168.1.20" or "::1", or a subnet such as
// "10.0.0.0/8"). Entries may also be separated by commas or blanks. An entry that names no address
// matches nobody, so a list of only such entries lets nothing in.
class SenderAllowList
{
public:
    SenderAllowList() = default;
    explicit SenderAllowList(const QStringList& entries);

    bool isRestricted() const { return m_restricted; }
    bool allows(const QHostAddress& sender) const;
    // The entries that named no address, for a diagnostic.
    const QStringList& rejectedEntries() const { return m_rejected; }

private:
    bool m_restricted = false;
    std::vector<std::pair<QHostAddress, int>> m_subnets;
    QStringList m_rejected;
};

} // namespace OSC
} // namespace KX
