#pragma once

#include "engine/model/showfileitemmodel.h"

#include <functional>
#include <string>
#include <vector>

namespace KX {
class ShowFileItem;
}

namespace KXTest {

// A show tree observer that records every call, for tests of anything that edits a tree.
//
// Each call becomes an Event and a line of text naming the item as it was named at that moment
// (its path name: the name, or "#index"). Like the tree model, which answers a change or a rename
// with the item's display data, it asks the changed or renamed item for its type. Lock calls are counted like the real model does (the
// outermost lockForWrite sets the item's writeLocked flag, the matching unlock clears it) and
// appear in the text only when recordLocks is set.
class RecordingObserver : public KX::ShowFileItemModel
{
public:
    enum class Kind { Changed, Renamed, BeginInsert, EndInsert, BeginRemove, EndRemove, LockWrite, Unlock, LockRead, UnlockRead };

    struct Event
    {
        Kind kind;
        KX::ShowFileItem* item;
        int first;
        int last;
        std::string label;  // the item's path name at the time of the call
        int lockDepth;      // the write lock's nesting count when the call came
        int typeId;         // the item's type for changes and renames, else -1
    };

    // Attaches the observer to the item's whole tree (the item's root downwards).
    void attach(KX::ShowFileItem* item);
    void clear();

    // The recorded calls as lines: "changed(Show)", "renamed(A)", "beginInsert(Root,0,2)",
    // "endInsert(Root)", "beginRemove(Root,1,1)", "endRemove(Root)", and with recordLocks also
    // "lock(X)", "unlock(X)", "lockRead(X)", "unlockRead(X)".
    const std::vector<std::string>& log() const { return m_log; }
    // The log as one text, lines joined with ' '.
    std::string text() const;
    const std::vector<Event>& events() const { return m_events; }
    int count(Kind kind) const;

    bool recordLocks = false;

    // Lock bookkeeping of the model-owned nesting counter.
    int lockDepth() const { return m_depth; }
    int maxLockDepth() const { return m_maxDepth; }
    // Number of times the counter went from 0 to 1.
    int outermostLocks() const { return m_outermost; }
    // An unlock without a matching lockForWrite, or an unlock that named another item than the
    // outermost lock did.
    bool unbalanced() const { return m_unbalanced; }

    void itemChanged(KX::ShowFileItem* item) override;
    void itemRenamed(KX::ShowFileItem* item) override;
    void beginInsert(KX::ShowFileItem* parent, int first, int last) override;
    void endInsert(KX::ShowFileItem* parent) override;
    void beginRemove(KX::ShowFileItem* parent, int first, int last) override;
    void endRemove(KX::ShowFileItem* parent) override;
    void lockForWrite(KX::ShowFileItem* item) override;
    void unlock(KX::ShowFileItem* item) override;
    void lockForRead(KX::ShowFileItem* item) override;
    void unlockRead(KX::ShowFileItem* item) override;
    // Held back while the write lock is counted, run at the outermost unlock.
    void runAfterWrite(std::function<void()> job) override;

private:
    void record(Kind kind, KX::ShowFileItem* item, int first = -1, int last = -1);

    std::vector<Event> m_events;
    std::vector<std::string> m_log;
    int m_depth = 0;
    int m_maxDepth = 0;
    int m_outermost = 0;
    bool m_unbalanced = false;
    KX::ShowFileItem* m_outermostItem = nullptr;
    std::vector<std::function<void()>> m_afterWrite;
};

}  // namespace KXTest
