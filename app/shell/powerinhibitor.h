#pragma once

#include <QDBusConnection>
#include <QString>

// One inhibitor lock of the login manager (org.freedesktop.login1): held while this object keeps
// the descriptor that Manager.Inhibit returned, released by closing it. Without a login manager
// on the bus take() fails and nothing is held.
class PowerInhibitor
{
  public:
    explicit PowerInhibitor(QDBusConnection bus);
    ~PowerInhibitor();
    PowerInhibitor(const PowerInhibitor&) = delete;
    PowerInhibitor& operator=(const PowerInhibitor&) = delete;

    // what: "idle:sleep", "sleep", ...; mode: "block" or "delay". A lock held already is
    // released first. False when the manager refused or is not there.
    bool take(const QString& what, const QString& why, const QString& mode);
    void release();
    bool isHeld() const { return m_fd >= 0; }

  private:
    QDBusConnection m_bus;
    int m_fd = -1;
};

// The bus the shell talks to the login manager on: "system" the system's bus, empty none (a
// connection that is never connected), else the address of a bus (tests start their own).
QDBusConnection shellSystemBus(const QString& address);
