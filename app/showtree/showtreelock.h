#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

// The read and write lock of the whole show tree.
//
// One thread writes at a time (the user-interface thread in practice); it may nest write locks,
// and its own read locks while it writes are no-ops, so code that reads the tree inside an edit
// never blocks on the edit. Reads nest on every thread. Writers are preferred: once a writer
// waits, threads that hold no read lock yet wait too, so render passes cannot starve an edit.
// A thread that holds a read lock must not ask for the write lock (it would wait for itself).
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

    // The calling thread's nesting of write locks; 0 for every other thread.
    int writeDepth() const;
    // Threads holding the read lock (each counted once, however deep it nests).
    int readers() const;

  private:
    bool heldByCaller() const { return m_writing && m_writer == std::this_thread::get_id(); }
    void releaseIfDone();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_writing = false;
    std::thread::id m_writer;
    int m_writeDepth = 0;
    // Read locks the writer took while writing; the write lock lasts until they are undone too.
    int m_writerReads = 0;
    int m_waitingWriters = 0;
    std::map<std::thread::id, int> m_readDepth;
};
