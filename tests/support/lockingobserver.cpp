/*
 * Forwards the tree's locking calls to one ShowTreeLock and mirrors the outermost write lock in
 * the item's own flag.
 */
#include "lockingobserver.h"

#include "engine/model/showfileitem.h"

namespace KXTest {

void LockingObserver::lockForWrite(KX::ShowFileItem* item)
{
    if (m_lock.lockForWrite()) {
        ++m_writeLocks;
        if (item)
            item->setWriteLocked(true);
    }
}

void LockingObserver::unlock(KX::ShowFileItem* item)
{
    // Depth 1 means this call ends the outermost lock, so the flag is cleared while the lock is
    // still held.
    if (m_lock.writeDepth() == 1 && item)
        item->setWriteLocked(false);
    m_lock.unlockWrite();
}

void LockingObserver::lockForRead(KX::ShowFileItem*)
{
    m_lock.lockForRead();
}

void LockingObserver::unlockRead(KX::ShowFileItem*)
{
    m_lock.unlockRead();
}

void LockingObserver::runAfterWrite(std::function<void()> job)
{
    m_lock.runAfterWrite(std::move(job));
}

}  // namespace KXTest
