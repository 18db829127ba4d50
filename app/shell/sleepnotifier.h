#pragma once

#include "app/shell/powerinhibitor.h"

#include <QObject>

class VantorelMain;

// Turns the login manager's PrepareForSleep signal into the controller's suspend() before the
// system sleeps and resume() after it wakes. It holds a delay lock so that the system waits
// (up to the manager's InhibitDelayMaxSec) until output is stopped, lets go of it once stopped,
// and takes it again after wake. One per controller; the controller clears the pointer before
// it goes, so a late signal reaches nobody.
class SleepNotifier : public QObject
{
    Q_OBJECT

  public:
    explicit SleepNotifier(QDBusConnection bus, QObject* parent = nullptr);

    void setMainWindow(VantorelMain* mw) { m_mw = mw; }
    // Connects to the signal and takes the delay lock; false without a login manager.
    bool installSleepWakeNotifiers();
    bool holdsDelayLock() const { return m_delay.isHeld(); }

  private slots:
    void prepareForSleep(bool sleeping);

  private:
    QDBusConnection m_bus;
    PowerInhibitor m_delay;
    VantorelMain* m_mw = nullptr;
};
