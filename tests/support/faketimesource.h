#pragma once

#include "engine/output/devices/timesource.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>

namespace KXTest {

// A time source that moves only when the test moves it. Sleepers block until the time reaches
// their wake-up time, so a test can run output threads in lock step: wait until every thread
// sleeps, then jump to the earliest wake-up.
class FakeTimeSource : public KX::TimeSource
{
public:
    explicit FakeTimeSource(int64_t start = 0) : m_now(start) {}
    ~FakeTimeSource() override { release(); }

    int64_t now() override;
    void sleepFor(int64_t us) override;

    void set(int64_t time);
    void advance(int64_t us);
    // Waits (in real time, bounded) until at least n threads sleep past the current time.
    bool waitForSleepers(int n, int timeoutMs = 10000);
    // Moves to the earliest wake-up time; false when nobody sleeps.
    bool advanceToNextWake();
    // Runs `sleepers` threads in lock step until the time has moved by `us`: false when they did
    // not all come to sleep in time or nobody sleeps.
    bool runFor(int64_t us, int sleepers = 1);
    // Wakes every sleeper for good (teardown).
    void release();
    // Runs `call` while another thread keeps moving to the next wake-up, so that threads asleep
    // on this time can end their pass and be joined inside the call.
    void whileMoving(const std::function<void()>& call);

private:
    int sleepersLocked() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int64_t m_now;
    std::multiset<int64_t> m_wakeTimes;
    bool m_released = false;
};

}  // namespace KXTest
