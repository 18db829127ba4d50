#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace KX {

// The read and write lock of the whole show tree.
//
// One thread writes at a time (the user-interface thread in practice); it may nest write locks,
// and its own read locks while it writes are no-ops, so code that reads the tree inside an edit
// never blocks on the edit. Reads nest on every thread. Writers are preferred: once a writer
// waits, threads that hold no read lock yet wait too, so render passes cannot starve an edit.
// A thread that holds a read lock must not ask for the write lock (it would wait for itself).
//
// Its rank in the playback lock order is given in frameplayer.h: under the write lock nothing
// waits for a lock a reader may hold, nor joins a thread; such work is handed over with
// runAfterWrite.
//
// Built on the standard mutex and condition variable rather than QReadWriteLock so that the
// thread sanitizer sees the ordering it gives.
class ShowTreeLock
{
  public:
    ShowTreeLock() = default;
    ShowTreeLock(const ShowTreeLock&) = delete;
    ShowTreeLock& operator=(const ShowTreeLock&) = delete;

    // True when this call took the lock (the outermost write lock of the thread).
    bool lockForWrite();
    // True when this call ended the outermost write lock. A thread that does not hold the write
    // lock changes nothing.
    bool unlockWrite();
    void lockForRead();
    void unlockRead();

    // Runs `job` on this thread once its write lock is released (after the release, in the
    // order handed over), or at once when the thread does not hold the write lock.
    void runAfterWrite(std::function<void()> job);

    // The calling thread's nesting of write locks; 0 for every other thread.
    int writeDepth() const;
    // Threads holding the read lock (each counted once, however deep it nests).
    int readers() const;

  private:
    bool heldByCaller() const { return m_writing && m_writer == std::this_thread::get_id(); }
    // Releases the write lock when nothing of the writer's is left; true when it did.
    bool releaseIfDone();
    // Runs the jobs the released write lock handed over; called without the mutex.
    static void runJobs(std::vector<std::function<void()>> jobs);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_writing = false;
    std::thread::id m_writer;
    int m_writeDepth = 0;
    // Read locks the writer took while writing; the write lock lasts until they are undone too.
    int m_writerReads = 0;
    int m_waitingWriters = 0;
    std::map<std::thread::id, int> m_readDepth;
    // Handed over by the writer, run once its lock is released.
    std::vector<std::function<void()>> m_afterWrite;
};

} // namespace KX
