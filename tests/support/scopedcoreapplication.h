#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

#include <functional>
#include <memory>

namespace KXTest {

// A QCoreApplication for one test (sockets and queued calls need one) unless one exists already.
// Objects released with deleteLater are deleted before it goes, so nothing outlives the test.
class ScopedCoreApplication
{
public:
    ScopedCoreApplication()
    {
        if (!QCoreApplication::instance())
            m_application.reset(new QCoreApplication(m_argc, m_argv));
    }
    ~ScopedCoreApplication() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ScopedCoreApplication(const ScopedCoreApplication&) = delete;
    ScopedCoreApplication& operator=(const ScopedCoreApplication&) = delete;

    // Runs the event loop until done() holds or timeoutMs have passed; returns done().
    static bool processUntil(const std::function<bool()>& done, int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        // Wakes the wait below at least every 10 ms, so the deadline is kept without spinning.
        QTimer tick;
        tick.start(10);
        while (!done()) {
            if (deadline.hasExpired())
                return done();
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return true;
    }

private:
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

} // namespace KXTest
