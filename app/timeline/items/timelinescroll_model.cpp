// The timeline items view's model tracking: rows and items follow the show tree model's insertions, removals and changes.

#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/actrows.h"
#include "app/timeline/items/itemsviewhost.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/ruler/cursor.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/base/saturating.h"

#include <QTimer>

namespace TimeLine {

// --- Model tracking --------------------------------------------------------------------------

void TimeLineScroll::noteTreeChange(bool picturesStay)
{
    // Any change may alter what the rows render at the playhead: their clips, but also the
    // animations, patterns and busses those refer to, which live outside the act.
    ++m_treeGeneration;
    if (!picturesStay) {
        ++m_pictureGeneration;
        m_renameNoticeNext = nullptr;
    }
    if (!m_rows.empty())
        m_playheadCursor->update();
}

void TimeLineScroll::rowsInserted(const QModelIndex& parent, int first, int last)
{
    noteTreeChange();
    const KX::Act* a = act();
    KX::ShowFileItem* p = itemOf(parent);
    if (!a || !p || !atOrBelow(p, a))
        return;
    if (isTrack(p)) {
        // The view's own live steps repaint once when they end.
        if (!m_changingLive)
            repaintTrackGap(static_cast<KX::Track*>(p), first, last);
    } else if (p == a || isGroup(p)) {
        rebuildRows();
    }
}

void TimeLineScroll::rowsRemoved(const QModelIndex& parent, int first, int)
{
    noteTreeChange();
    const KX::Act* a = act();
    KX::ShowFileItem* p = itemOf(parent);
    if (!a || !p || !atOrBelow(p, a))
        return;
    if (p == a || isGroup(p))
        rebuildRows();
    else if (isTrack(p) && !m_changingLive)
        repaintTrackGap(static_cast<KX::Track*>(p), first, first - 1);
}

void TimeLineScroll::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    KX::Act* a = act();
    KX::ShowFileItem* p = itemOf(parent);
    if (!a || !p)
        return;
    const auto removedRow = [&](const KX::ShowFileItem* item) {
        for (int i = first; i <= last && i >= 0 && static_cast<unsigned>(i) < p->childCount(); ++i) {
            const KX::ShowFileItem* child = p->child(static_cast<unsigned>(i));
            if (item == child || (item && item->levelsBelow(child) > 0))
                return true;
        }
        return false;
    };
    if (m_hoverItem && removedRow(m_hoverItem))
        m_hoverItem = nullptr;
    forgetRemovedDragState(p, first, last);
    if (atOrBelow(p, a) && m_host && removedRow(m_host->currentItem()))
        m_host->clearParameterPanels();
    if (a->levelsBelow(p) > 0 && removedRow(a)) {
        // The composition itself goes: nothing of it may stay shown.
        if (m_host)
            m_host->clearParameterPanels();
        setRootIndex(QModelIndex());
        rebuildRows();
    }
}

void TimeLineScroll::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    dataChanged(topLeft, bottomRight, QVector<int>());
}

bool TimeLineScroll::isTrackRenameNotice(const KX::ShowFileItem* item, const QModelIndex& topLeft,
                                         const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (!item || topLeft != bottomRight) {
        m_renameNoticeNext = nullptr;
        return false;
    }
    // A rename tells the renamed item's parent, which tells its own, and so on up to the
    // root, one notice after the other before anything else happens.
    if (m_renameNoticeNext && item == m_renameNoticeNext && roles.isEmpty()) {
        m_renameNoticeNext = item->parent();
        return true;
    }
    m_renameNoticeNext = nullptr;
    if (roles != ShowFileModel::renameRoles() || !(isTrack(item) || isGroup(item)))
        return false;
    // Items never show the names of tracks and groups; their own changes are told for them.
    m_renameNoticeNext = item->parent();
    // The chain ends with the rename; anything later is a change of its own.
    QTimer::singleShot(0, this, [this] { m_renameNoticeNext = nullptr; });
    return true;
}

void TimeLineScroll::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QVector<int>& roles)
{
    KX::ShowFileItem* item = itemOf(topLeft);
    noteTreeChange(isTrackRenameNotice(item, topLeft, bottomRight, roles));
    KX::Act* a = act();
    KX::ShowFileItem* p = item ? item->parent() : nullptr;
    if (!a || !p)
        return;
    // The act's own times (loop range, show end) changed, by an edit or its undo or redo.
    if (item == a) {
        const ActTimes now{a->startTime, a->endTime, a->loopStart, a->loopEnd};
        if (!(now == m_shownActTimes)) {
            const bool span = now.start != m_shownActTimes.start || now.end != m_shownActTimes.end;
            m_shownActTimes = now;
            if (span)
                fitToView();
            placeCursors();
        }
    }
    const int top = topLeft.row();
    const int bottom = bottomRight.row();
    KX::ShowFileItem* show = a->parent();
    if (show && p == show->parent() && int(show->index()) >= top && int(show->index()) <= bottom) {
        if (m_host)
            m_host->setTitleName(QString::fromStdString(show->name()));
        setGridSettings(*a);
    }
    if (!atOrBelow(p, a))
        return;
    if (isTrack(p)) {
        if (!m_changingLive)
            repaintTrackGap(static_cast<KX::Track*>(p), top, bottom);
        const KX::ShowFileItem* current = m_host ? m_host->currentItem() : nullptr;
        if (current && current->parent() == p && int(current->index()) >= top && int(current->index()) <= bottom)
            m_host->currentTrackItemChanged();
    } else if ((isGroup(p) || p == a) && top <= bottom && m_trackInfo) {
        // A track may stand right in the act, without a group.
        for (int i = top; i <= bottom && i >= 0 && static_cast<unsigned>(i) < p->childCount(); ++i) {
            const KX::ShowFileItem* child = p->child(static_cast<unsigned>(i));
            const int row = isTrack(child) ? rowOfTrack(static_cast<const KX::Track*>(child)) : -1;
            m_trackInfo->updateHeader(std::max(0, row));
        }
    }
}

void TimeLineScroll::repaintTrackGap(KX::Track* track, int first, int last)
{
    const int row = rowOfTrack(track);
    if (row < 0)
        return;
    const int hs = horizontalScrollValue();
    const int n = static_cast<int>(track->childCount());
    int64_t start = 0, end = 0;
    int64_t left = hs;
    if (first >= 1 && first - 1 < n && KX::TrackItem::itemSpan(track->child(unsigned(first - 1)), start, end))
        left = column(end);
    int64_t right = int64_t(hs) + viewport()->width();
    if (last >= -1 && last < n - 1 && KX::TrackItem::itemSpan(track->child(unsigned(last + 1)), start, end))
        right = column(start);
    const int64_t top = m_rowGeometry.rowTop(row) - int64_t(verticalScrollValue());
    viewport()->update(QRect(QPoint(KX::saturateToInt(left - hs), KX::saturateToInt(top)),
                             QPoint(KX::saturateToInt(right - hs), KX::saturateToInt(top + rowHeight()))));
}


} // namespace TimeLine
