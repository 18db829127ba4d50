#include "lockingobserver.h"

#include "engine/model/showfileitem.h"

namespace KXTest {

void LockingObserver::lockForWrite(KX::ShowFileItem* item)
{
    if (m_depth++ == 0) {
        m_lock.lock();
        ++m_writeLocks;
        item->setWriteLocked(true);
    }
}

void LockingObserver::unlock(KX::ShowFileItem* item)
{
    if (m_depth == 0)
        return;
    if (--m_depth == 0) {
        item->setWriteLocked(false);
        m_lock.unlock();
    }
}

void LockingObserver::lockForRead(KX::ShowFileItem*)
{
    m_lock.lock_shared();
}

void LockingObserver::unlockRead(KX::ShowFileItem*)
{
    m_lock.unlock_shared();
}

}  // namespace KXTest
