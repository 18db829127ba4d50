/*
 * Keeps a hand-moved clock and the pending wake-up times under one mutex. One condition variable
 * signals both ways: sleepers recheck the clock when it moves, and waitForSleepers recounts when a
 * thread goes to sleep. A lock-step run alternates waitForSleepers and advanceToNextWake.
 */
#include "tests/support/faketimesource.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace KXTest {

int64_t FakeTimeSource::now()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_now;
}

void FakeTimeSource::sleepFor(int64_t us)
{
    if (us <= 0)
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    const int64_t wake = m_now + us;
    auto it = m_wakeTimes.insert(wake);
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_released || m_now >= wake; });
    // Erasing by iterator drops only this thread's entry, even when several threads share a
    // wake-up time.
    m_wakeTimes.erase(it);
    m_changed.notify_all();
}

void FakeTimeSource::set(int64_t time)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = time;
    m_changed.notify_all();
}

void FakeTimeSource::advance(int64_t us)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now += us;
    m_changed.notify_all();
}

int FakeTimeSource::sleepersLocked() const
{
    int n = 0;
    // Entries at or before m_now belong to threads that are due but have not left their wait yet,
    // so they don't count: at time 100, wake-ups 100 and 150 give 1.
    for (auto it = m_wakeTimes.upper_bound(m_now); it != m_wakeTimes.end(); ++it)
        ++n;
    return n;
}

bool FakeTimeSource::waitForSleepers(int n, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_released || sleepersLocked() >= n; });
}

bool FakeTimeSource::advanceToNextWake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_wakeTimes.upper_bound(m_now);
    if (it == m_wakeTimes.end())
        return false;
    m_now = *it;
    m_changed.notify_all();
    return true;
}

bool FakeTimeSource::runFor(int64_t us, int sleepers)
{
    // The clock can pass this end, since it lands only on wake-ups: from 0 with us 100 and a
    // sleeper waking every 30, it stops at 120.
    const int64_t end = now() + us;
    while (now() < end) {
        if (!waitForSleepers(sleepers) || !advanceToNextWake())
            return false;
    }
    return true;
}

void FakeTimeSource::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_released = true;
    m_changed.notify_all();
}

void FakeTimeSource::whileMoving(const std::function<void()>& call)
{
    std::atomic<bool> done{false};
    std::thread pump([&] {
        while (!done) {
            advanceToNextWake();
            std::this_thread::yield();
        }
    });
    call();
    done = true;
    pump.join();
}

}  // namespace KXTest
