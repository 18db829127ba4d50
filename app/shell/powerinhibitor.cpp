#include "app/shell/powerinhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const Login1Service = "org.freedesktop.login1";
const char* const Login1Path = "/org/freedesktop/login1";
const char* const Login1Manager = "org.freedesktop.login1.Manager";
// A reply that does not come within this is taken as a refusal: the UI must not hang on the bus.
constexpr int InhibitTimeoutMs = 3000;

} // namespace

PowerInhibitor::PowerInhibitor(QDBusConnection bus) : m_bus(std::move(bus)) {}

PowerInhibitor::~PowerInhibitor()
{
    release();
}

bool PowerInhibitor::take(const QString& what, const QString& why, const QString& mode)
{
    release();
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(Login1Service), QString::fromLatin1(Login1Path),
                                                       QString::fromLatin1(Login1Manager), QStringLiteral("Inhibit"));
    call << what << QStringLiteral("Vantorel") << why << mode;
    const QDBusReply<QDBusUnixFileDescriptor> reply = m_bus.call(call, QDBus::Block, InhibitTimeoutMs);
    if (!reply.isValid() || !reply.value().isValid())
        return false;
    // The reply's descriptor is closed with the reply; the lock lives as long as our own copy.
    m_fd = fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 3);
    return m_fd >= 0;
}

void PowerInhibitor::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QDBusConnection shellSystemBus(const QString& address)
{
    if (address == QLatin1String("system"))
        return QDBusConnection::systemBus();
    if (address.isEmpty())
        return QDBusConnection(QStringLiteral("vantorel-no-bus"));
    return QDBusConnection::connectToBus(address, QStringLiteral("vantorel-login1-") + address);
}
