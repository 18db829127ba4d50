/*
 * Keeps a login manager delay lock while the system is awake, so that sleep waits until the
 * controller has stopped output. The PrepareForSleep signal drives both directions: true suspends
 * and then releases, false takes the lock again and then resumes.
 */
#include "app/shell/sleepnotifier.h"

#include "app/shell/vantorelmain.h"

namespace {

QString delayReason()
{
    return QStringLiteral("Vantorel stops laser output before the system sleeps");
}

} // namespace

SleepNotifier::SleepNotifier(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(bus), m_delay(bus) {}

bool SleepNotifier::installSleepWakeNotifiers()
{
    if (!m_bus.isConnected())
        return false;
    const bool connected = m_bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    m_delay.take(QStringLiteral("sleep"), delayReason(), QStringLiteral("delay"));
    return connected;
}

void SleepNotifier::prepareForSleep(bool sleeping)
{
    if (sleeping) {
        if (m_mw)
            m_mw->suspend();
        // Output is stopped: the system may go on to sleep.
        m_delay.release();
    } else {
        // Taken before output resumes, so a second sleep request that follows at once already
        // finds the lock in place.
        m_delay.take(QStringLiteral("sleep"), delayReason(), QStringLiteral("delay"));
        if (m_mw)
            m_mw->resume();
    }
}
