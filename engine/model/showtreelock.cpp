/*
 * Keeps one mutex-guarded state for a whole tree: the writing thread with its nesting depth, and a
 * map of reading threads with theirs. Blocked readers and writers sleep on one condition variable
 * and test the state again whenever it wakes them. Work queued by the writer runs after the
 * release, outside the mutex.
 */
#include "engine/model/showtreelock.h"

namespace KX {

bool ShowTreeLock::lockForWrite()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (heldByCaller())
        return m_writeDepth++ == 0;
    // Counted before the wait so that new readers hold back; otherwise overlapping readers could
    // keep the map from ever becoming empty.
    ++m_waitingWriters;
    m_changed.wait(lock, [this] { return !m_writing && m_readDepth.empty(); });
    --m_waitingWriters;
    m_writing = true;
    m_writer = std::this_thread::get_id();
    m_writeDepth = 1;
    return true;
}

bool ShowTreeLock::unlockWrite()
{
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!heldByCaller() || m_writeDepth == 0)
            return false;
        if (--m_writeDepth > 0)
            return false;
        // With a read lock still open the write lock stays, and the queued jobs wait for
        // unlockRead().
        if (releaseIfDone())
            jobs.swap(m_afterWrite);
    }
    runJobs(std::move(jobs));
    return true;
}

void ShowTreeLock::lockForRead()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (heldByCaller()) {
        ++m_writerReads;
        return;
    }
    const std::thread::id self = std::this_thread::get_id();
    const auto held = m_readDepth.find(self);
    // A thread already reading must pass even while a writer waits: that writer waits for this
    // thread to finish, so both would block forever.
    if (held != m_readDepth.end()) {
        ++held->second;
        return;
    }
    m_changed.wait(lock, [this] { return !m_writing && m_waitingWriters == 0; });
    m_readDepth[self] = 1;
}

void ShowTreeLock::unlockRead()
{
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (heldByCaller() && m_writerReads > 0) {
            --m_writerReads;
            if (releaseIfDone())
                jobs.swap(m_afterWrite);
        } else {
            const auto held = m_readDepth.find(std::this_thread::get_id());
            if (held == m_readDepth.end())
                return;
            if (--held->second == 0) {
                m_readDepth.erase(held);
                if (m_readDepth.empty())
                    m_changed.notify_all();
            }
        }
    }
    runJobs(std::move(jobs));
}

void ShowTreeLock::runAfterWrite(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (heldByCaller()) {
            m_afterWrite.push_back(std::move(job));
            return;
        }
    }
    // Called outside the mutex, which is not recursive, so the job may use this lock itself.
    job();
}

int ShowTreeLock::writeDepth() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return heldByCaller() ? m_writeDepth : 0;
}

int ShowTreeLock::readers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_readDepth.size());
}

bool ShowTreeLock::releaseIfDone()
{
    if (m_writeDepth > 0 || m_writerReads > 0)
        return false;
    m_writing = false;
    m_writer = std::thread::id();
    // Readers and writers share the condition variable, so waking just one could pick a thread
    // that still cannot go on.
    m_changed.notify_all();
    return true;
}

void ShowTreeLock::runJobs(std::vector<std::function<void()>> jobs)
{
    for (std::function<void()>& job : jobs)
        job();
}

} // namespace KX
