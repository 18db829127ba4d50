#pragma once

#include "engine/model/showfileitemmodel.h"
#include "engine/model/showtreelock.h"

#include <atomic>

namespace KXTest {

// A show tree observer that locks as the tree model does and tells nothing else: the tree's own
// lock (KX::ShowTreeLock), for tests with reader threads.
class LockingObserver : public KX::ShowFileItemModel
{
public:
    void itemChanged(KX::ShowFileItem*) override {}
    void itemRenamed(KX::ShowFileItem*) override {}
    void beginInsert(KX::ShowFileItem*, int, int) override {}
    void endInsert(KX::ShowFileItem*) override {}
    void beginRemove(KX::ShowFileItem*, int, int) override {}
    void endRemove(KX::ShowFileItem*) override {}
    void lockForWrite(KX::ShowFileItem* item) override;
    void unlock(KX::ShowFileItem* item) override;
    void lockForRead(KX::ShowFileItem* item) override;
    void unlockRead(KX::ShowFileItem* item) override;
    void runAfterWrite(std::function<void()> job) override;

    // Outermost write locks taken so far.
    int writeLocks() const { return m_writeLocks.load(); }
    // Threads holding the read lock.
    int readers() const { return m_lock.readers(); }

private:
    KX::ShowTreeLock m_lock;
    std::atomic<int> m_writeLocks{0};
};

}  // namespace KXTest
