#pragma once

#include "engine/model/showfileitemmodel.h"

#include <atomic>
#include <shared_mutex>

namespace KXTest {

// A show tree observer that locks like the tree model does and tells nothing else: one read and
// write lock, taken for writing at the outermost of nested lockForWrite calls (a counter owned by
// the observer), for reading by lockForRead on any thread. For tests with reader threads.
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

    // Outermost write locks taken so far.
    int writeLocks() const { return m_writeLocks.load(); }

private:
    std::shared_mutex m_lock;
    int m_depth = 0;  // touched by the one writing thread only
    std::atomic<int> m_writeLocks{0};
};

}  // namespace KXTest
