// The timeline items view's live drag: dragged items are taken out of their tracks and put back
// at their targets on every mouse move, and the whole gesture is recorded as one undo macro at
// its end.

#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/actrows.h"
#include "app/timeline/items/itemsviewhost.h"
#include "engine/base/saturating.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace TimeLine {

namespace {

// The sum is formed in 128 bits and pinned to the 64-bit range, so a very large offset ends at the
// limit instead of wrapping round to the other sign.
int64_t addTimes(int64_t a, int64_t b)
{
    return KX::saturateToInt64(KX::Int128(a) + b);
}

int64_t startOf(const KX::ShowFileItem* item)
{
    int64_t start = 0, end = 0;
    KX::TrackItem::itemSpan(item, start, end);
    return start;
}

int64_t endOf(const KX::ShowFileItem* item)
{
    int64_t start = 0, end = 0;
    KX::TrackItem::itemSpan(item, start, end);
    return end;
}

// Marks the view's own changes of the tree for the span of a scope.
class OwnChange
{
  public:
    // The former value is kept and put back, rather than plain false, so that an inner scope does
    // not clear the flag for an outer one. While the flag is set, forgetRemovedDragState ignores
    // removals.
    explicit OwnChange(bool& flag) : m_flag(flag), m_was(flag) { flag = true; }
    ~OwnChange() { m_flag = m_was; }
    OwnChange(const OwnChange&) = delete;
    OwnChange& operator=(const OwnChange&) = delete;

  private:
    bool& m_flag;
    bool m_was;
};

} // namespace

// --- Records ---------------------------------------------------------------------------------

KX::Track* TimeLineScroll::recordTrack(const DragRecord& record) const
{
    // A track that no longer has a row counts as gone, so callers get null for it just as for one
    // that forgetRemovedDragState has cleared.
    return record.track && rowOfTrack(record.track) >= 0 ? record.track : nullptr;
}

// The records own their backups. They own an item only while it has no parent; one that sits in a
// track belongs to the tree and is left alone.
void TimeLineScroll::deleteRecords()
{
    for (DragRecord& record : m_dragRecords) {
        delete record.backup;
        if (record.item && !record.item->parent())
            delete record.item;
    }
    m_dragRecords.clear();
}

// Reads the children first to last of the parent, so it has to run while they are still in the
// tree. Pointers to them, or to anything below them, are dropped from the drag state, and losing a
// dragged item, a source track or a floating item ends the gesture. Removals made by the drag's
// own steps are skipped through m_changingLive.
void TimeLineScroll::forgetRemovedDragState(KX::ShowFileItem* parent, int first, int last)
{
    if (m_changingLive)
        return;
    const auto removed = [&](const KX::ShowFileItem* item) {
        for (int i = first; i <= last && i >= 0 && unsigned(i) < parent->childCount(); ++i) {
            const KX::ShowFileItem* child = parent->child(unsigned(i));
            if (item == child || (item && item->levelsBelow(child) > 0))
                return true;
        }
        return false;
    };
    bool lost = false;
    for (DragRecord& record : m_dragRecords) {
        // The tree deletes what it removes; the removal stands and the gesture ends.
        if (record.item && record.item->parent() && removed(record.item)) {
            record.item = nullptr;
            lost = true;
        }
        // The track is tested on its own because a dragged item may be out of the tree at this
        // moment, and then it survives while its source track goes.
        if (record.track && removed(record.track)) {
            record.track = nullptr;
            lost = true;
        }
    }
    m_heldTracks.erase(std::remove_if(m_heldTracks.begin(), m_heldTracks.end(),
                                      [&](KX::Track* track) { return removed(track); }),
                       m_heldTracks.end());
    for (auto it = m_floatingItems.begin(); it != m_floatingItems.end();) {
        if (removed(*it)) {
            it = m_floatingItems.erase(it);
            lost = true;
        } else {
            ++it;
        }
    }
    if (lost && !m_gestureLost) {
        // The flag stays set until restoreSelectedTrackItems clears it, which keeps a second
        // removal from queuing another call. If a mouse move or the commit comes first, that ends
        // the gesture itself and the queued call finds nothing left to do.
        m_gestureLost = true;
        // Not inside the removal: a macro of removals finds its later items by position.
        QMetaObject::invokeMethod(this, [this] { abandonLostGesture(); }, Qt::QueuedConnection);
    }
    // A key drag is dropped at once instead of through the queue: with its item gone, the backup
    // has nothing to be written back to.
    if (m_keyDragItem && removed(m_keyDragItem)) {
        m_keyDragItem = nullptr;
        m_keyDragBackup.reset();
        m_keyDragIndex = -1;
    }
}

bool TimeLineScroll::abandonLostGesture()
{
    if (!m_gestureLost)
        return false;
    endGesture();
    return true;
}

bool TimeLineScroll::gestureUnderWay() const
{
    return !m_dragRecords.empty() || m_floatingSelection || m_dragLeft || m_dragRight || m_keyDragItem ||
           m_rubberBand;
}

void TimeLineScroll::endGesture()
{
    // Read before the restore, which clears m_floatingSelection; otherwise the status message of a
    // floating gesture would not be emptied below.
    const bool floating = m_floatingSelection;
    m_autoScrollTimer.stop();
    restoreSelectedTrackItems();
    m_floatingSelection = m_dragStarted = m_dragLeft = m_dragRight = m_freePlacement = false;
    deleteRubberBand();
    if (QWidget::mouseGrabber() == viewport())
        viewport()->releaseMouse();
    viewport()->unsetCursor();
    unsetCursor();
    if (floating && m_host)
        m_host->showStatusMessage(QString());
}

// Gives the smallest start and the largest end: items from 100 to 300 and from 200 to 500 yield
// 100 to 500. Without a selected track item it returns false and leaves both arguments as they
// were.
bool TimeLineScroll::selectedTrackItemsExtent(int64_t& start, int64_t& end) const
{
    bool found = false;
    if (!selectionModel())
        return false;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        const auto* item = dynamic_cast<const KX::TrackItem*>(itemOf(index));
        if (!item)
            continue;
        start = found ? std::min(start, item->startTime()) : item->startTime();
        end = found ? std::max(end, item->endTime()) : item->endTime();
        found = true;
    }
    return found;
}

// Makes a record with a clone for each selected item that sits in a track with a row. The live
// steps measure from these clones, so their dt is the whole distance since the gesture began and
// not the distance since the last mouse move. Rounding and snapping therefore do not add up from
// step to step.
void TimeLineScroll::beginItemDrag()
{
    // Records left from an earlier drag are put back first, or their items and backups would mix
    // with those of the new gesture.
    if (!m_dragRecords.empty())
        restoreSelectedTrackItems();
    m_dragCollision = false;
    KX::Act* a = act();
    QItemSelectionModel* selection = selectionModel();
    if (!a || !selection)
        return;
    KX::ShowFileItem* current = itemOf(selection->currentIndex());
    // NoUpdate takes the current index away without touching the selection that the loop below
    // reads. The item is remembered through m_currentDragRecord, so that the commit or the restore
    // can make it current again.
    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_currentDragRecord = -1;
    bool first = true;
    for (const QModelIndex& index : selection->selectedIndexes()) {
        KX::ShowFileItem* item = itemOf(index);
        // A selected row can yield an index for each of its columns; taking column 0 alone keeps
        // an item from getting two records.
        if (!item || index.column() != 0 || item->levelsBelow(a) == 0 || !isTrack(item->parent()))
            continue;
        auto* track = static_cast<KX::Track*>(item->parent());
        const int row = rowOfTrack(track);
        if (row < 0)
            continue;
        KX::ShowFileItem* backup = item->clone();
        if (!backup)
            continue;
        DragRecord record;
        record.row = row;
        record.newRow = row;
        record.index = int(item->index());
        record.backup = backup;
        record.item = item;
        record.track = track;
        if (item == current)
            m_currentDragRecord = int(m_dragRecords.size());
        const int64_t s = startOf(item), e = endOf(item);
        // The span of the group is fixed here for the whole gesture: scaleDraggedItems takes its
        // pivot and its base length from it.
        m_dragGroupStart = first ? s : std::min(m_dragGroupStart, s);
        m_dragGroupEnd = first ? e : std::max(m_dragGroupEnd, e);
        first = false;
        m_dragRecords.push_back(record);
    }
}

// --- Live steps ------------------------------------------------------------------------------

void TimeLineScroll::beginLiveStep()
{
    // Items are about to leave their tracks, so the selection is emptied here and rebuilt from the
    // records in reselectPlacedItems.
    if (selectionModel())
        selectionModel()->clearSelection();
    // Each track reports one change at the end of the step instead of one per item, and renumbers
    // its clips once instead of after every one taken out or put back.
    for (KX::Track* track : m_rows) {
        // The tracks of all rows are held, since a step can place items in a track other than
        // their source. After this, each way out has to pass through endLiveStep, or the batches
        // and the renumbering would stay open.
        track->beginBatch();
        track->holdRenumbering();
        m_heldTracks.push_back(track);
    }
}

// The order matters: renumbering is released first, then the selection is rebuilt, then the
// batches are closed, so the tracks report their change with the placed items already selected.
// The list is swapped out of the member beforehand, so a track is not released twice.
void TimeLineScroll::endLiveStep()
{
    std::vector<KX::Track*> held;
    held.swap(m_heldTracks);
    for (KX::Track* track : held)
        track->releaseRenumbering();
    reselectPlacedItems();
    for (KX::Track* track : held)
        track->endBatch();
    // The step's own changes repainted nothing on the way.
    viewport()->update();
}

// All dragged items leave before one is put back, so the free ranges asked for later do not
// contain their own old places. A detached item belongs to its record until it is inserted again.
void TimeLineScroll::detachDraggedItems()
{
    for (DragRecord& record : m_dragRecords) {
        // An item removed elsewhere is never made again from its backup.
        if (!record.item)
            continue;
        if (KX::ShowFileItem* parent = record.item->parent()) {
            parent->takeChild(record.item);
            record.item->unresolveLinks();
        }
    }
}

// An item that found no room has no parent, so it is passed over here and stays unselected until a
// later step places it.
void TimeLineScroll::reselectPlacedItems()
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    QItemSelection placed;
    for (const DragRecord& record : m_dragRecords) {
        if (record.item && isTrack(record.item->parent())) {
            const QModelIndex index = indexOf(record.item);
            placed.select(index, index);
        }
    }
    selection->select(placed, QItemSelectionModel::ClearAndSelect);
}

// Replays the move from the backups, with dt and drow counted from where the gesture began. The
// targets are worked out first; if moveInPlace cannot apply them, the items are taken out and put
// back one by one. One that does not fit stays out, sets m_dragCollision and is outlined by
// paintDragOutlines, and a later step can still place it.
void TimeLineScroll::moveDraggedItems(int64_t dt, int32_t drow)
{
    if (abandonLostGesture())
        return;
    OwnChange own(m_changingLive);
    KX::Act* a = act();
    if (!a || m_dragRecords.empty())
        return;
    beginLiveStep();
    int64_t lo = a->endTime, hi = a->startTime;
    for (const DragRecord& record : m_dragRecords) {
        lo = std::min(lo, startOf(record.backup));
        hi = std::max(hi, endOf(record.backup));
    }
    if (!m_freePlacement) {
        // The group never passes either end of the show; the start wins for a group longer than it.
        dt = std::min(dt, KX::saturateToInt64(KX::Int128(a->endTime) - hi));
        // With a show from 0 to 10000 and a group from 8000 to 9000, a dt of 5000 becomes 1000.
        // This limit is applied second and so wins: for a group from 0 to 12000 the line above
        // gives -2000 and this one raises it to 0.
        dt = std::max(dt, KX::saturateToInt64(KX::Int128(a->startTime) - lo));
    }
    if (m_dragCollision)
        viewport()->update();
    m_dragCollision = false;

    // Where each record goes; the free placement asks the tracks, so it comes after the detach.
    std::vector<MoveTarget> targets(m_dragRecords.size());
    for (size_t i = 0; i < m_dragRecords.size(); ++i) {
        DragRecord& record = m_dragRecords[i];
        // A new item counts from its stored row, the others from the row their source track has
        // now, which may have shifted since the gesture began. A lost track gives -1. The clamp
        // lets the result reach one row beyond either end: with 4 rows, base 3 and drow 5 give 4.
        const int base = record.isNew ? record.row : (recordTrack(record) ? rowOfTrack(record.track) : -1);
        record.newRow = base < 0 ? -1 : int(std::clamp<int64_t>(int64_t(base) + drow, -1, rowCount()));
        targets[i].track = trackAtRow(record.newRow);
        targets[i].start = addTimes(startOf(record.backup), dt);
        targets[i].end = addTimes(endOf(record.backup), dt);
    }
    const auto snapEnds = [this](MoveTarget& target) {
        // An error of exactly 1 is corrected and no other: with a grid point at 500000, an end of
        // 499999 moves there while one of 499998 stays. Spans shorter than 1000 are left alone.
        if (m_grid.snapEnabled && m_grid.musicalGrid && (target.end - target.start) / 1000 != 0) {
            // Times computed from a musical grid land a microsecond short of its points.
            if (std::llabs(snapTime(target.end) - target.end) == 1)
                target.end = snapTime(target.end);
            if (std::llabs(snapTime(target.start) - target.start) == 1)
                target.start = snapTime(target.start);
        }
    };
    if (!m_freePlacement) {
        for (MoveTarget& target : targets)
            snapEnds(target);
        // When this returns false it has changed nothing, so the slower way below starts from
        // untouched items.
        if (moveInPlace(targets, a->endTime)) {
            endLiveStep();
            return;
        }
    }

    detachDraggedItems();
    for (size_t i = 0; i < m_dragRecords.size(); ++i) {
        DragRecord& record = m_dragRecords[i];
        MoveTarget& target = targets[i];
        KX::Track* track = target.track;
        auto* item = dynamic_cast<KX::TrackItem*>(record.item);
        if (!track || !item)
            continue;
        if (m_freePlacement) {
            // Items placed earlier in this step are already in their track, so the next one takes
            // its start and its room with regard to them. That is why the target cannot be settled
            // in the loop above.
            placeFloatingItem(*record.backup, *track, dt, target.start, target.end);
            snapEnds(target);
        }
        // The times are written before insertIndexFor, which is given the item itself. They stay
        // even when the item is left out, so its outline is drawn for the place it was dragged to.
        item->setStartTime(target.start);
        item->setEndTime(target.end);
        const int at = track->insertIndexFor(*item);
        if (target.start < 0 || target.end > a->endTime || !track->isRangeFree(target.start, target.end) || at < 0) {
            m_dragCollision = true;
            continue;
        }
        track->insertChild(unsigned(at), item);
        item->resolveLinks();
    }
    endLiveStep();
}

// Tests all targets before it writes a single time, so false means that nothing was changed. An
// item left out by an earlier step has no parent and fails the first test, which sends the group
// through the slower way that can insert it again.
bool TimeLineScroll::moveInPlace(const std::vector<MoveTarget>& targets, int64_t showEnd)
{
    // Taking every item out and putting it back gives the tree it has now with new times, when
    // every item is in its target track already, stays between the same undragged neighbours and
    // keeps its order among the dragged ones: then only the times change, at a fraction of the
    // cost on long tracks.
    std::unordered_map<const KX::ShowFileItem*, std::vector<size_t>> byTrack;
    for (size_t i = 0; i < m_dragRecords.size(); ++i) {
        const KX::ShowFileItem* item = m_dragRecords[i].item;
        const MoveTarget& t = targets[i];
        if (!t.track || !item || item->parent() != t.track || !dynamic_cast<const KX::TrackItem*>(item) ||
            t.end <= t.start || t.start < 0 || t.end > showEnd)
            return false;
        byTrack[t.track].push_back(i);
    }
    for (auto& entry : byTrack) {
        const KX::ShowFileItem* track = entry.first;
        std::vector<size_t>& list = entry.second;
        // The records follow the order of the selection, while the neighbour tests below need the
        // order in the track.
        std::sort(list.begin(), list.end(),
                  [this](size_t x, size_t y) { return m_dragRecords[x].item->index() < m_dragRecords[y].item->index(); });
        for (size_t k = 0; k < list.size(); ++k) {
            const unsigned index = m_dragRecords[list[k]].item->index();
            const MoveTarget& t = targets[list[k]];
            // With dragged items at indexes 3, 4 and 6, item 3 opens a run and is tested against
            // the end of item 2; item 4 is tested against the new end of 3 and the start of item
            // 5; item 6 is tested against the end of item 5. Undragged neighbours count with their
            // present times, dragged ones with their targets. Items may touch, since the
            // comparisons are strict.
            const bool runStarts = k == 0 || m_dragRecords[list[k - 1]].item->index() + 1 != index;
            const bool runEnds = k + 1 == list.size() || m_dragRecords[list[k + 1]].item->index() != index + 1;
            if (runStarts && index > 0 && t.start < endOf(track->child(index - 1)))
                return false;
            if (!runStarts && t.start < targets[list[k - 1]].end)
                return false;
            if (runEnds && index + 1 < track->childCount() && t.end > startOf(track->child(index + 1)))
                return false;
        }
    }
    for (size_t i = 0; i < m_dragRecords.size(); ++i) {
        auto* item = static_cast<KX::TrackItem*>(m_dragRecords[i].item);
        // Equal times are skipped, so an end that did not move causes no setter call.
        if (item->startTime() != targets[i].start)
            item->setStartTime(targets[i].start);
        if (item->endTime() != targets[i].end)
            item->setEndTime(targets[i].end);
    }
    return true;
}

// Works out start and end for an item under free placement and inserts nothing. The start snaps to
// the grid or moves behind an item it lies on. The length is at least that of 50 pixels of width,
// or the backup's own if longer for clips and pattern clips; it is then fitted to the grid and cut
// at the end of the free span. Without free placement, start and end stay as given.
void TimeLineScroll::placeFloatingItem(const KX::ShowFileItem& backup, const KX::Track& track, int64_t dt,
                                       int64_t& start, int64_t& end) const
{
    const KX::Act* a = act();
    if (!m_freePlacement || !a)
        return;
    int64_t t = addTimes(startOf(&backup), dt);
    if (m_grid.snapEnabled) {
        const int64_t c = snapTime(t);
        // The grid point is taken only if everything between it and the dragged place is free, so
        // snapping cannot carry the start into or across another item. Otherwise t stays where it
        // was dragged.
        if (track.isRangeFree(std::min(t, c), addTimes(std::max(t, c), 2)))
            t = c;
    }
    // A start that lies on an item moves to that item's end. Whether the whole item fits there is
    // tested by the caller.
    if (const KX::ShowFileItem* under = track.itemAt(t))
        t = endOf(under);
    start = t;

    // The length is not known yet, so a clip of length 1 at the chosen start is used to ask how
    // far the free span around it reaches.
    KX::Clip probe;
    probe.setStartTime(t);
    probe.setEndTime(addTimes(t, 1));
    int64_t lo = 0, hi = 0;
    const bool free = track.freeSpanFor(probe, lo, hi, a->startTime, a->endTime);

    const auto* clip = dynamic_cast<const KX::Clip*>(&backup);
    // Both end frames count: start frame 2 and end frame 9 give 8. A backup that is not a clip
    // gives 0, which the grid sums below treat as 1.
    const int64_t frames = clip ? std::max<int64_t>(int64_t(clip->endFrame()) - clip->startFrame() + 1, 0) : 0;
    int64_t length = widthToDuration(50);
    if (clip || dynamic_cast<const KX::PatternClip*>(&backup))
        length = std::max(length, KX::saturateToInt64(KX::Int128(endOf(&backup)) - startOf(&backup)));
    if (m_gridVisible || m_grid.snapEnabled) {
        const int64_t perFrame = std::max<int64_t>(frames, 1);
        if (!m_grid.musicalGrid) {
            // A grid without a positive step leaves the length as it is.
            const int64_t step = m_grid.gridStep;
            if (step > 0) {
                // The length is rounded up to whole steps and then multiplied by the frames: with
                // a step of 1000, a length of 2500 makes 3 steps, and 4 frames turn that into
                // 12000.
                const int64_t steps = std::max<int64_t>(1, length / step + (length % step > 0 ? 1 : 0));
                length = KX::saturateToInt64(KX::Int128(step) * perFrame * steps);
            }
        } else {
            const double k = double(m_grid.subdivision) * m_grid.tempo;
            if (k > 0 && std::isfinite(k)) {
                // With k at 480 one unit is 240000000 / 480 = 500000. A length of 1300000 is 2.6
                // units, which rounds to 3 and goes up to the next power of two, 4, so a single
                // frame gives 2000000. Zero steps make the logarithm minus infinity; the max turns
                // that into 0, so the result is one unit at the least.
                const double steps = std::rint(double(length) * k / 240000000.0);
                const double g = std::pow(2.0, std::max(0.0, std::ceil(std::log2(steps))));
                const double l = std::trunc(double(perFrame) * std::trunc(g) * 240000000.0 / k);
                // Converting a double outside the range of int64_t is undefined, so a result that
                // is too large, not finite or not positive leaves the length as it was.
                if (std::isfinite(l) && l > 0 && l < 9.2e18)
                    length = int64_t(l);
            }
        }
    }
    end = addTimes(start, length);
    if (free)
        end = std::min(end, hi);
}

// Stretches or squeezes the group about the edge that is not dragged: g0 stays put when the right
// edge moves, g1 when the left one does. Times come from the backups again, and the items stay in
// their source tracks.
void TimeLineScroll::scaleDraggedItems(int64_t dt, bool fromLeft)
{
    if (abandonLostGesture())
        return;
    OwnChange own(m_changingLive);
    KX::Act* a = act();
    if (!a || m_dragRecords.empty())
        return;
    beginLiveStep();
    // The items have to be out before the room is measured, or they would limit one another.
    detachDraggedItems();

    int64_t rightRoom = std::numeric_limits<int64_t>::max();
    int64_t leftRoom = std::numeric_limits<int64_t>::min();
    for (const DragRecord& record : m_dragRecords) {
        KX::Track* track = recordTrack(record);
        const auto* item = dynamic_cast<const KX::TrackItem*>(record.item);
        if (!track || !item)
            continue;
        int64_t lo = 0, hi = 0;
        track->freeSpanFor(*item, lo, hi, a->startTime, a->endTime);
        // The tightest item sets the limit for the group. If one item ends at 5000 with free space
        // up to 7000 and another ends at 6000 with space up to 6500, the right room is 500, and a
        // dt of 2000 is cut to that.
        rightRoom = std::min(rightRoom, KX::saturateToInt64(KX::Int128(hi) - endOf(record.backup)));
        leftRoom = std::max(leftRoom, KX::saturateToInt64(KX::Int128(lo) - startOf(record.backup)));
    }
    dt = fromLeft ? std::max(dt, leftRoom) : std::min(dt, rightRoom);

    if (m_dragCollision)
        viewport()->update();
    m_dragCollision = false;
    const int64_t g0 = m_dragGroupStart, g1 = m_dragGroupEnd;
    const int64_t span = KX::saturateToInt64(KX::Int128(g1) - g0);
    for (DragRecord& record : m_dragRecords) {
        KX::Track* track = recordTrack(record);
        record.newRow = track ? rowOfTrack(track) : -1;
        auto* item = dynamic_cast<KX::TrackItem*>(record.item);
        if (!track || !item)
            continue;
        int64_t start = startOf(record.backup), end = endOf(record.backup);
        // A group without length cannot be scaled: its items stay as they were.
        if (span > 0) {
            const int64_t pivot = fromLeft ? g1 : g0;
            int64_t n = 0;
            // The floor of 1000 keeps the dragged edge from reaching or crossing the pivot, so the
            // group neither collapses to nothing nor turns round.
            if (fromLeft)
                n = std::max<int64_t>(KX::saturateToInt64(KX::Int128(g1) - snapTime(addTimes(g0, dt))), 1000);
            else
                n = std::max<int64_t>(KX::saturateToInt64(KX::Int128(snapTime(addTimes(g1, dt))) - g0), 1000);
            // With g0 at 1000000, g1 at 3000000 and the right edge taken 1000000 further without
            // snapping, n is 3000000 over a span of 2000000. A start at 2000000 then goes to
            // 1000000 + 1000000 * 3 / 2 = 2500000. Multiplying in 128 bits before dividing keeps
            // the precision.
            start = KX::saturateToInt64(KX::Int128(pivot) + (KX::Int128(start) - pivot) * n / span);
            end = KX::saturateToInt64(KX::Int128(pivot) + (KX::Int128(end) - pivot) * n / span);
        }
        item->setStartTime(start);
        item->setEndTime(end);
        const int at = track->insertIndexFor(*item);
        if (start < 0 || !track->isRangeFree(start, end) || at < 0) {
            m_dragCollision = true;
            continue;
        }
        track->insertChild(unsigned(at), item);
        item->resolveLinks();
    }
    endLiveStep();
}

void TimeLineScroll::dragKeyFrame(int64_t dt)
{
    OwnChange own(m_changingLive);
    auto* item = m_keyDragItem;
    const auto* backup = dynamic_cast<const KX::TrackItem*>(m_keyDragBackup.get());
    if (!item || !backup || m_keyDragIndex < 0)
        return;
    // Time and position are computed from the backup, and the item is reset to it before the one
    // key is set. The result therefore depends on the whole dt and not on the steps before.
    const int64_t t = snapTime(addTimes(backup->keyFrameTime(m_keyDragIndex), dt));
    const double p = backup->fractionAt(t);
    {
        KX::ShowFileItem::WriteLocker lock(item);
        item->assignAll(*backup);
        item->setKeyFramePosition(m_keyDragIndex, p);
    }
    // This comes after the write lock has been released, so what reacts to the change does not run
    // under the lock.
    item->changed();
    if (m_clock)
        m_clock->setPosition(&t);
    movePlayhead(t);
}

// --- Commit ----------------------------------------------------------------------------------

void TimeLineScroll::commitItemDrag(const QString& text)
{
    // A gesture commits only over the tree it began with.
    if (abandonLostGesture())
        return;
    OwnChange own(m_changingLive);
    ShowFileModel* model = showModel();
    if (m_dragRecords.empty() || !model)
        return;
    QUndoStack* stack = model->undoStack(ShowFileModel::ShowsStack);
    // The live steps altered the tree directly, without the undo stack. What follows takes the
    // moves back and makes them again through the model, inside one macro. The return above for
    // empty records comes first, so a gesture without records leaves no empty macro.
    stack->beginMacro(text);

    for (KX::ShowFileItem* floating : m_floatingItems) {
        KX::ShowFileItem* parent = floating->parent();
        if (!parent)
            continue;
        // The index is read before takeChild, since a detached item has no place any more. The
        // item goes back to the same place, this time through the model.
        const int at = int(floating->index());
        parent->takeChild(floating);
        model->insertItem(parent, at, floating, QString());
    }
    m_floatingItems.clear();

    if (selectionModel())
        selectionModel()->clearSelection();
    std::vector<DragRecord> records;
    // From here on the records are local, and the code below hands each backup and item to the
    // model or a track, or deletes it.
    records.swap(m_dragRecords);
    struct Insertion
    {
        int row;
        int index;
        KX::ShowFileItem* item;
    };
    std::vector<Insertion> insertions;
    std::vector<DragRecord> restores;
    std::vector<KX::ShowFileItem*> modified;
    const int currentRecord = m_currentDragRecord;
    KX::ShowFileItem* currentItem = nullptr;
    std::vector<std::pair<int, int>> currentPlace; // (row, index) of the current item's insertion

    for (size_t i = 0; i < records.size(); ++i) {
        DragRecord& record = records[i];
        KX::ShowFileItem* item = record.item;
        KX::Track* source = recordTrack(record);
        const bool inTree = item && isTrack(item->parent()) && rowOfTrack(static_cast<KX::Track*>(item->parent())) >= 0;
        // There are three outcomes. An item still at its old place becomes a modification, with
        // the backup as its former state. One at another place becomes a removal of the original
        // and an insertion. One left out of the tree becomes a removal alone. New items have no
        // original, so their backups are just deleted.
        if (inTree && !record.isNew && item->parent() == source && int(item->index()) == record.index) {
            model->modifyItem(record.backup, item, false, QString());
            modified.push_back(item);
            if (int(i) == currentRecord)
                currentItem = item;
        } else if (inTree) {
            const int row = rowOfTrack(static_cast<KX::Track*>(item->parent()));
            insertions.push_back({row, int(item->index()), item});
            // The place is noted instead of the pointer, because the current item is looked up by
            // row and index after the model's insertion.
            if (int(i) == currentRecord)
                currentPlace.emplace_back(row, int(item->index()));
            record.item = nullptr;
            if (record.isNew || !source)
                delete record.backup;
            else
                restores.push_back(record);
        } else {
            delete item;
            record.item = nullptr;
            // An item whose track went meanwhile has no place to come back to.
            if (record.isNew || !source)
                delete record.backup;
            else
                restores.push_back(record);
        }
    }
    if (m_dragCollision) {
        m_dragCollision = false;
        viewport()->update();
    }

    const auto byPlace = [](int rowA, int indexA, int rowB, int indexB) {
        return rowA != rowB ? rowA < rowB : indexA < indexB;
    };
    // The stored indexes are final ones, so they hold only when lower places are filled first: of
    // items bound for 2 and 5, the second counts the first and would land wrongly before it. The
    // same goes for the restores.
    std::sort(insertions.begin(), insertions.end(),
              [&](const Insertion& x, const Insertion& y) { return byPlace(x.row, x.index, y.row, y.index); });
    std::sort(restores.begin(), restores.end(), [&](const DragRecord& x, const DragRecord& y) {
        return byPlace(rowOfTrack(x.track), x.index, rowOfTrack(y.track), y.index);
    });
    // The tracks as they were before the gesture, so that removal and insertion are recorded
    // from there.
    for (Insertion& insertion : insertions)
        insertion.item->parent()->takeChild(insertion.item);
    // The backups stand in for the originals. They are put back directly, so that the removals
    // below are recorded from the state before the gesture.
    for (DragRecord& record : restores) {
        record.backup->unresolveLinks();
        record.track->insertChild(unsigned(record.index), record.backup);
        record.backup->resolveLinks();
    }
    // Going backwards, originals at 2 and 5 are removed as 5 and then 2, both still at their old
    // index. Undo runs a macro in reverse and so puts back 2 first and then 5.
    for (auto it = restores.rbegin(); it != restores.rend(); ++it)
        model->removeRows(int(it->backup->index()), 1, model->indexOfItem(it->track));

    QItemSelection selected;
    for (KX::ShowFileItem* item : modified) {
        const QModelIndex index = indexOf(item);
        selected.select(index, index);
    }
    for (const Insertion& insertion : insertions) {
        KX::Track* track = trackAtRow(insertion.row);
        if (!track) {
            delete insertion.item;
            continue;
        }
        model->insertItem(track, insertion.index, insertion.item, QString());
        // The item is fetched by its place and not through insertion.item, so the selection names
        // what the track now holds.
        if (KX::ShowFileItem* copy = track->child(unsigned(insertion.index))) {
            const QModelIndex index = indexOf(copy);
            selected.select(index, index);
            if (!currentPlace.empty() && currentPlace.front() == std::make_pair(insertion.row, insertion.index))
                currentItem = copy;
        }
    }
    if (QItemSelectionModel* selection = selectionModel()) {
        selection->select(selected, QItemSelectionModel::Select);
        if (currentItem)
            selection->setCurrentIndex(indexOf(currentItem), QItemSelectionModel::NoUpdate);
    }
    m_currentDragRecord = -1;
    stack->endMacro();
    viewport()->update();
}

// --- Cancel ----------------------------------------------------------------------------------

void TimeLineScroll::restoreSelectedTrackItems()
{
    // Puts the tree back to where the gesture began, without the undo stack. It also serves when
    // there are no records, and clears m_gestureLost on both ways out, so a queued
    // abandonLostGesture does nothing afterwards.
    OwnChange own(m_changingLive);
    if (m_keyDragItem && m_keyDragBackup) {
        // A key drag under way goes back to where it started.
        {
            KX::ShowFileItem::WriteLocker lock(m_keyDragItem);
            m_keyDragItem->assignAll(*m_keyDragBackup);
        }
        m_keyDragItem->changed();
    }
    m_keyDragItem = nullptr;
    m_keyDragBackup.reset();
    m_keyDragIndex = -1;
    if (m_dragRecords.empty()) {
        deleteFloatingItems();
        m_gestureLost = false;
        return;
    }
    if (m_floatingSelection || (m_dragStarted && (m_dragLeft || m_dragRight))) {
        m_floatingSelection = m_dragStarted = m_dragLeft = m_dragRight = m_freePlacement = false;
        unsetCursor();
        viewport()->unsetCursor();
        viewport()->releaseMouse();
    }
    std::vector<DragRecord> restores;
    // The dragged items as they are back in the tree, selected again as before the gesture.
    std::vector<KX::ShowFileItem*> restored;
    KX::ShowFileItem* current = nullptr;
    for (size_t i = 0; i < m_dragRecords.size(); ++i) {
        DragRecord& record = m_dragRecords[i];
        KX::Track* source = recordTrack(record);
        // An item still at its old place gets its old values written back and remains the same
        // object, and its backup is deleted. Otherwise the dragged item is deleted and the backup
        // itself goes into the tree, which owns it from then on.
        if (!record.isNew && record.item && source && record.item->parent() == source &&
            int(record.item->index()) == record.index) {
            {
                KX::ShowFileItem::WriteLocker lock(record.item);
                record.item->assignAll(*record.backup);
            }
            record.item->changed();
            record.item->resolveLinks();
            delete record.backup;
            restored.push_back(record.item);
            if (int(i) == m_currentDragRecord)
                current = record.item;
            continue;
        }
        // An item that a removal made elsewhere took stays removed.
        const bool removedElsewhere = !record.item;
        // The test above has to come before this, since record.item is set to null below for every
        // record that gets this far.
        if (record.item) {
            if (KX::ShowFileItem* parent = record.item->parent())
                parent->takeChild(record.item);
            delete record.item;
        }
        record.item = nullptr;
        if (record.isNew || !source || removedElsewhere) {
            delete record.backup;
        } else {
            restores.push_back(record);
            restored.push_back(record.backup);
            if (int(i) == m_currentDragRecord)
                current = record.backup;
        }
    }
    m_dragRecords.clear();
    if (m_dragCollision) {
        m_dragCollision = false;
        viewport()->update();
    }
    std::sort(restores.begin(), restores.end(), [this](const DragRecord& x, const DragRecord& y) {
        const int rx = rowOfTrack(x.track), ry = rowOfTrack(y.track);
        return rx != ry ? rx < ry : x.index < y.index;
    });
    // Rising order makes each index count the items put back before it. It is capped at the child
    // count, because the track may hold fewer children than when the gesture began.
    for (DragRecord& record : restores) {
        record.track->insertChild(unsigned(std::min<int>(record.index, int(record.track->childCount()))),
                                  record.backup);
        record.backup->resolveLinks();
    }
    deleteFloatingItems();
    m_currentDragRecord = -1;
    m_gestureLost = false;
    QItemSelectionModel* selection = selectionModel();
    // With nothing restored the selection is left as it is; ClearAndSelect with an empty set would
    // wipe it.
    if (selection && !m_destroying && !restored.empty()) {
        QItemSelection items;
        for (KX::ShowFileItem* item : restored) {
            const QModelIndex index = indexOf(item);
            if (index.isValid())
                items.select(index, index);
        }
        selection->select(items, QItemSelectionModel::ClearAndSelect);
        if (current)
            selection->setCurrentIndex(indexOf(current), QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
}

void TimeLineScroll::deleteFloatingItems()
{
    std::vector<KX::ShowFileItem*> floating;
    // The member is emptied first, so it holds no pointer to an item that is being taken out and
    // deleted.
    floating.swap(m_floatingItems);
    for (KX::ShowFileItem* item : floating) {
        if (KX::ShowFileItem* parent = item->parent())
            parent->takeChild(item);
        delete item;
    }
}

// --- Painting --------------------------------------------------------------------------------

void TimeLineScroll::paintDragOutlines(QPainter& painter, const QRect& area) const
{
    if (!m_dragCollision)
        return;
    painter.save();
    painter.setClipRect(area);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    for (const DragRecord& record : m_dragRecords) {
        // Only items left out at a row that exists: an item pushed past the last row has no target.
        if (!record.item || record.item->parent() || !trackAtRow(record.newRow))
            continue;
        const QRect r = itemRect(record.item, record.newRow);
        // The rectangle is drawn one pixel further in, so that the pen of width 2 stays within the
        // item's own area.
        if (r.intersects(area))
            painter.drawRect(r.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

} // namespace TimeLine
