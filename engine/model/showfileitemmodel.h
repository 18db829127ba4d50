#pragma once

#include <functional>

namespace KX {

class ShowFileItem;

// Observer of one show tree: turns tree changes into item-model signals and owns the read and
// write lock of the tree. Every item of a tree points at the same observer (or at none).
//
// The write lock is recursive through a nesting counter that belongs to the observer, not to a
// thread: only the user-interface thread changes the tree. Renderer and output threads take the
// read lock around their traversal and never the write lock.
class ShowFileItemModel
{
public:
    virtual ~ShowFileItemModel() = default;

    virtual void itemChanged(ShowFileItem* item) = 0;
    virtual void itemRenamed(ShowFileItem* item) = 0;
    // Children first..last of parent are about to appear; the insertion is complete at endInsert.
    virtual void beginInsert(ShowFileItem* parent, int first, int last) = 0;
    virtual void endInsert(ShowFileItem* parent) = 0;
    // Children first..last of parent are about to go; the removal is complete at endRemove.
    virtual void beginRemove(ShowFileItem* parent, int first, int last) = 0;
    virtual void endRemove(ShowFileItem* parent) = 0;
    // Outermost lockForWrite takes the lock and sets item->setWriteLocked(true); inner calls only
    // count. unlock counts down and releases at 0, clearing the flag of the item it was given.
    virtual void lockForWrite(ShowFileItem* item) = 0;
    virtual void unlock(ShowFileItem* item) = 0;
    virtual void lockForRead(ShowFileItem* item) = 0;
    virtual void unlockRead(ShowFileItem* item) = 0;
    // Runs `job` once the calling thread's write lock is released, or at once when the thread
    // holds none: a change told under the write lock that would wait for a lock a reader holds,
    // or join a thread that waits for the read lock, is handed over this way.
    virtual void runAfterWrite(std::function<void()> job) = 0;
};

}  // namespace KX
