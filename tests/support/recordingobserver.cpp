/*
 * Funnels the tree's notifications into record, which stores an event and usually a line of text,
 * and keeps a nesting count for write locks. Only the outermost lock and unlock touch the item's
 * flag. Jobs passed to runAfterWrite in between wait until the count is back at 0. Read locks are
 * recorded but not counted.
 */
#include "tests/support/recordingobserver.h"

#include "engine/model/showfileitem.h"

namespace KXTest {

namespace {

const char* kindName(RecordingObserver::Kind kind)
{
    switch (kind) {
    case RecordingObserver::Kind::Changed: return "changed";
    case RecordingObserver::Kind::Renamed: return "renamed";
    case RecordingObserver::Kind::BeginInsert: return "beginInsert";
    case RecordingObserver::Kind::EndInsert: return "endInsert";
    case RecordingObserver::Kind::BeginRemove: return "beginRemove";
    case RecordingObserver::Kind::EndRemove: return "endRemove";
    case RecordingObserver::Kind::LockWrite: return "lock";
    case RecordingObserver::Kind::Unlock: return "unlock";
    case RecordingObserver::Kind::LockRead: return "lockRead";
    case RecordingObserver::Kind::UnlockRead: return "unlockRead";
    }
    return "?";
}

bool isLock(RecordingObserver::Kind kind)
{
    return kind == RecordingObserver::Kind::LockWrite || kind == RecordingObserver::Kind::Unlock ||
           kind == RecordingObserver::Kind::LockRead || kind == RecordingObserver::Kind::UnlockRead;
}

}  // namespace

void RecordingObserver::attach(KX::ShowFileItem* item)
{
    item->root()->setItemModel(this);
}

// The depth, the outermost item and the waiting jobs are kept, since this may be called inside a
// lock whose unlock is still to come. The maximum therefore restarts from the current depth.
void RecordingObserver::clear()
{
    m_events.clear();
    m_log.clear();
    m_maxDepth = m_depth;
    m_outermost = 0;
    m_unbalanced = false;
}

std::string RecordingObserver::text() const
{
    std::string all;
    for (const std::string& line : m_log) {
        if (!all.empty())
            all += ' ';
        all += line;
    }
    return all;
}

// Counts events, not text lines, so lock calls are included even while recordLocks is off.
int RecordingObserver::count(Kind kind) const
{
    int n = 0;
    for (const Event& e : m_events)
        n += e.kind == kind ? 1 : 0;
    return n;
}

void RecordingObserver::record(Kind kind, KX::ShowFileItem* item, int first, int last)
{
    const std::string label = item ? item->pathName() : std::string("null");
    // A virtual call, as the model's display data makes: it must never reach a dying item.
    const bool asksType = item && (kind == Kind::Changed || kind == Kind::Renamed);
    // The lock functions call this before they change m_depth, so an outermost lock is stored with
    // depth 0 and its unlock with depth 1.
    m_events.push_back(Event{kind, item, first, last, label, m_depth, asksType ? item->typeId() : -1});
    if (isLock(kind) && !recordLocks)
        return;
    std::string line = std::string(kindName(kind)) + "(" + label;
    if (first >= 0 || last >= 0)
        line += "," + std::to_string(first) + "," + std::to_string(last);
    m_log.push_back(line + ")");
}

void RecordingObserver::itemChanged(KX::ShowFileItem* item)
{
    record(Kind::Changed, item);
}

void RecordingObserver::itemRenamed(KX::ShowFileItem* item)
{
    record(Kind::Renamed, item);
}

void RecordingObserver::beginInsert(KX::ShowFileItem* parent, int first, int last)
{
    record(Kind::BeginInsert, parent, first, last);
}

void RecordingObserver::endInsert(KX::ShowFileItem* parent)
{
    record(Kind::EndInsert, parent);
}

void RecordingObserver::beginRemove(KX::ShowFileItem* parent, int first, int last)
{
    record(Kind::BeginRemove, parent, first, last);
}

void RecordingObserver::endRemove(KX::ShowFileItem* parent)
{
    record(Kind::EndRemove, parent);
}

void RecordingObserver::lockForWrite(KX::ShowFileItem* item)
{
    record(Kind::LockWrite, item);
    // Locking A, then B, then unlocking B and A takes the depth through 1, 2, 1, 0: A's flag is
    // set once, the outermost count rises by 1 and the maximum is at least 2.
    if (m_depth++ == 0) {
        ++m_outermost;
        m_outermostItem = item;
        item->setWriteLocked(true);
    }
    if (m_depth > m_maxDepth)
        m_maxDepth = m_depth;
}

void RecordingObserver::unlock(KX::ShowFileItem* item)
{
    record(Kind::Unlock, item);
    // Returning here keeps the depth from going negative, which would stop the next lock from
    // counting as outermost.
    if (m_depth == 0) {
        m_unbalanced = true;
        return;
    }
    if (--m_depth == 0) {
        // Items are compared only at this level, because nested locks do not store theirs.
        if (item != m_outermostItem)
            m_unbalanced = true;
        item->setWriteLocked(false);
        m_outermostItem = nullptr;
        std::vector<std::function<void()>> jobs;
        // The list is emptied before the jobs run, so a job that takes the lock again and defers
        // more work adds to m_afterWrite and not to the vector being walked.
        jobs.swap(m_afterWrite);
        for (std::function<void()>& job : jobs)
            job();
    }
}

void RecordingObserver::lockForRead(KX::ShowFileItem* item)
{
    record(Kind::LockRead, item);
}

void RecordingObserver::unlockRead(KX::ShowFileItem* item)
{
    record(Kind::UnlockRead, item);
}

void RecordingObserver::runAfterWrite(std::function<void()> job)
{
    // With no write lock held, the job has finished by the time this returns.
    if (m_depth > 0)
        m_afterWrite.push_back(std::move(job));
    else
        job();
}

}  // namespace KXTest
