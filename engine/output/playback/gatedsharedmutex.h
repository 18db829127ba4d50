#pragma once

#include <mutex>
#include <shared_mutex>

namespace KX {

// A read-write lock whose writers are not starved by readers that take it back to back (the
// projector threads of an always-ready device render without pause): a writer holds the gate
// while it waits, and new readers pass the gate first.
class GatedSharedMutex
{
public:
    void lock()
    {
        m_gate.lock();
        m_lock.lock();
        m_gate.unlock();
    }
    void unlock() { m_lock.unlock(); }
    void lock_shared()
    {
        m_gate.lock();
        m_gate.unlock();
        m_lock.lock_shared();
    }
    void unlock_shared() { m_lock.unlock_shared(); }

private:
    std::mutex m_gate;
    std::shared_mutex m_lock;
};

}  // namespace KX
