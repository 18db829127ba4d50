// The timeline items view's mouse gestures: selection by click and rubber band, moves, scaling
// from either edge, key-frame drags, the context menu with the loop range and new items, and
// double clicks that open an item's source.

#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/actrows.h"
#include "app/timeline/items/itemsviewhost.h"
#include "app/timeline/items/rubberband.h"
#include "app/timeline/ruler/cursor.h"
#include "app/timeline/catalogue/timelineeffectlist.h"
#include "engine/base/saturating.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace TimeLine {

namespace {

// Both edge zones are in content pixels, and the right one is tested first. An item with left 100
// and right 149 scales its end from x 145 on, moves from 105 to 144, and scales its start up to
// 104. On an item too narrow for both zones the right edge wins.
constexpr int kEdgeZone = 4;
constexpr int kKeyLineZone = 3;
constexpr int kRulerHeight = 20;
constexpr int kAutoScrollTickMs = 20;

} // namespace

// Gestures compute in content coordinates, which stay put while the view scrolls: viewport x 30 at
// a scroll value of 500 is content x 530. The sum is taken in 64 bits and saturated, so a far
// scroll cannot wrap to a negative position.
QPoint TimeLineScroll::contentPos(const QPoint& viewportPos) const
{
    return QPoint(KX::saturateToInt(int64_t(viewportPos.x()) + horizontalScrollValue()),
                  KX::saturateToInt(int64_t(viewportPos.y()) + verticalScrollValue()));
}

// Lets go only of a hold that mousePressEvent took itself. A clock that was already held at the
// press leaves m_heldByPress false and so stays held.
void TimeLineScroll::releaseHold()
{
    if (m_heldByPress) {
        if (m_clock)
            m_clock->setHold(false);
        m_heldByPress = false;
    }
}

void TimeLineScroll::selectOnly(const QModelIndex& index)
{
    if (selectionModel())
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

void TimeLineScroll::endGestureFlags()
{
    m_dragStarted = m_dragLeft = m_dragRight = false;
}

// Returns the key's index, or -1 when the item has no keys, the pointer is off the key line, or no
// key lies within the pick tolerance.
int TimeLineScroll::keyFrameAt(const KX::TrackItem* item, const QPoint& p) const
{
    if (!item || !item->hasKeyFrames())
        return -1;
    const QRect r = itemRect(item);
    // With top 40 and bottom 59 the line is at 49, so y from 46 to 52 counts as on it.
    const int middle = (r.top() + r.bottom()) / 2;
    if (std::abs(p.y() - middle) > kKeyLineZone)
        return -1;
    bool found = false;
    const int k = item->findKeyFrame(timeAtX(p.x()), pickTolerance(), found);
    return found ? k : -1;
}

// --- Press, move, release --------------------------------------------------------------------

void TimeLineScroll::mousePressEvent(QMouseEvent* event)
{
    // While a floating selection is being placed, a press must not touch the press position or the
    // selection: the release measures the placement from the stored press time and row.
    if (m_floatingSelection)
        return;
    const QPoint p = contentPos(event->pos());
    // The origin of the whole gesture. Moves and the release pass on the total distance from here,
    // not the step since the last event, so a lost move event does no harm.
    m_pressTime = timeAtX(p.x());
    m_pressRow = rowAt(p.y());
    m_pressPos = p;

    if (m_clock) {
        // Only a running clock that nobody holds yet is held, and the flag records it, so that
        // releaseHold gives back exactly what was taken here.
        if (m_clock->state() != KX::TransportClock::Stopped && !m_clock->held()) {
            m_clock->setHold(true);
            m_heldByPress = true;
        }
        const int hs = horizontalScrollValue();
        // Keeps the playhead within the visible columns: at scroll 500 and width 800, x is limited
        // to 500 through 1299. The inner max keeps the upper bound from falling below the lower
        // one in a view of no width, which std::clamp does not allow.
        const int x = std::clamp(p.x(), hs, KX::saturateToInt(int64_t(hs) + std::max(0, viewport()->width() - 1)));
        const int64_t t = timeAtX(x);
        m_clock->setPosition(&t);
        movePlayhead(t);
    }

    KX::TrackItem* item = itemAt(p);
    QItemSelectionModel* selection = selectionModel();
    // A press beside the items starts a rubber band. The selection is copied first, because each
    // later update merges the band with the selection as it was at the press.
    if (!item || !selection) {
        if (selection) {
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            m_pressSelection = selection->selection();
        }
        updateRubberBand(event->pos(), event->modifiers());
        return;
    }
    const QModelIndex index = indexOf(item);
    // Control toggles the item and Shift adds it. A plain press on an item that is already
    // selected changes nothing, otherwise a group could not be dragged by one of its members.
    if (event->modifiers() & Qt::ControlModifier)
        selection->select(index, QItemSelectionModel::Toggle);
    else if (event->modifiers() & Qt::ShiftModifier)
        selection->select(index, QItemSelectionModel::Select);
    else if (!selection->isSelected(index))
        selection->select(index, QItemSelectionModel::ClearAndSelect);
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);

    // A Control press that has just deselected the item ends here, as do the other buttons: they
    // select but start no drag.
    if (event->button() != Qt::LeftButton || !selection->isSelected(index))
        return;

    // Keys are tested before edges and body, so a key close to an item's edge can still be
    // grabbed.
    const int k = keyFrameAt(item, p);
    if (k >= 0) {
        m_keyDragItem = item;
        // The state before the drag. The key moves in the live item, so the release needs this
        // clone as the "before" side of the undo step.
        m_keyDragBackup.reset(item->clone());
        m_keyDragIndex = k;
        // The playhead goes to the key's exact time, replacing the pointer's time set above, which
        // may be off by the pick tolerance.
        const int64_t t = item->keyFrameTime(k);
        if (m_clock)
            m_clock->setPosition(&t);
        movePlayhead(t);
        viewport()->setCursor(Qt::CrossCursor);
        return;
    }
    const QRect r = itemRect(item);
    int64_t s = 0, e = 0;
    selectedTrackItemsExtent(s, e);
    // Scaling takes the whole selection only from its outer edge. With selected items ending at
    // 100 and 200, a press on the end of the first finds e at 200 and narrows the selection to
    // that item. The left edge does the same with the earliest start.
    if (p.x() >= r.right() - kEdgeZone) {
        viewport()->setCursor(Qt::SizeHorCursor);
        m_dragRight = true;
        if (e != item->endTime())
            selectOnly(index);
    } else if (p.x() > r.left() + kEdgeZone) {
        // Both flags together mean a move, one alone means scaling from that edge. The move and
        // release handlers tell the gestures apart by this, so they test for both first.
        viewport()->setCursor(Qt::DragMoveCursor);
        m_dragLeft = m_dragRight = true;
        m_dragStarted = false;
    } else {
        viewport()->setCursor(Qt::SizeHorCursor);
        m_dragLeft = true;
        if (s != item->startTime())
            selectOnly(index);
    }
}

void TimeLineScroll::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = contentPos(event->pos());
    const int vx = event->pos().x();
    if (event->buttons() != Qt::NoButton) {
        const int64_t t = timeAtX(p.x());
        if (m_clock)
            m_clock->setPosition(&t);
        movePlayhead(t);
        bool feed = true;
        // The delta is the pointer's distance outside the viewport, negative on the left, and sets
        // how fast autoScrollTimerTimeOut speeds up. Back inside, the timer stops at once.
        if (vx < 0) {
            m_autoScrollDelta = vx;
        } else if (vx < viewport()->width()) {
            m_autoScrollTimer.stop();
            feed = false;
        } else {
            m_autoScrollSpeed = 0;
            m_autoScrollDelta = vx - viewport()->width();
        }
        // The first tick waits a little longer than a double click, so a short slip over the edge
        // does not scroll. A timer that already runs is left alone, or steady movement outside
        // would keep putting that tick off.
        if (feed && !m_autoScrollTimer.isActive()) {
            m_autoScrollSpeed = 0;
            m_autoScrollTimer.start(QApplication::doubleClickInterval() + 10);
        }
    }

    const int32_t drow = rowAt(p.y()) - m_pressRow;
    // Both times are snapped before the subtraction, so the shift is a difference of two snapped
    // times and the release computes the same one.
    if (m_keyDragItem) {
        dragKeyFrame(snapTime(timeAtX(p.x())) - snapTime(m_pressTime));
        return;
    }
    if (m_dragLeft && m_dragRight) {
        // The pointer's distance in whole grid steps: a drag back over the same distance cancels
        // it, wherever the item lies against the grid.
        const int64_t dt = m_grid.snapShift(widthToDuration(KX::saturateToInt(int64_t(p.x()) - m_pressPos.x())));
        // Until the pointer has crossed a grid step or a row nothing is begun, so a click with a
        // slight tremble leaves the items alone. Once started, a distance of zero is passed on
        // too, which brings the items back to their place.
        if (!m_dragStarted) {
            if (dt == 0 && drow == 0)
                return;
            beginItemDrag();
            m_dragStarted = true;
        }
        moveDraggedItems(dt, drow);
        return;
    }
    if (m_dragLeft || m_dragRight) {
        // The scaling shift is handed over unsnapped. The 128-bit difference keeps times at the
        // ends of the range from overflowing before it is saturated.
        const int64_t dt = KX::saturateToInt64(KX::Int128(timeAtX(p.x())) - m_pressTime);
        if (!m_dragStarted) {
            if (dt == 0 && drow == 0)
                return;
            beginItemDrag();
            m_dragStarted = true;
        }
        scaleDraggedItems(dt, m_dragLeft);
        return;
    }

    // Only moves without a drag get here. The hover change repaints just the item left and the
    // item entered; itemRect is in content coordinates, so the scroll offset is taken off for the
    // viewport.
    KX::TrackItem* item = itemAt(p);
    if (!item) {
        if (m_hoverItem)
            viewport()->update(itemRect(m_hoverItem).translated(-scrollOffset()));
        m_hoverItem = nullptr;
        viewport()->unsetCursor();
    } else {
        if (item != m_hoverItem) {
            if (m_hoverItem)
                viewport()->update(itemRect(m_hoverItem).translated(-scrollOffset()));
            viewport()->update(itemRect(item).translated(-scrollOffset()));
            m_hoverItem = item;
        }
        const QRect r = itemRect(item);
        // The same order of tests as in the press, so that the cursor announces the gesture a
        // press here would start.
        if (keyFrameAt(item, p) >= 0)
            viewport()->setCursor(Qt::CrossCursor);
        else if (p.x() <= r.left() + kEdgeZone || p.x() >= r.right() - kEdgeZone)
            viewport()->setCursor(Qt::SizeHorCursor);
        else
            viewport()->setCursor(Qt::OpenHandCursor);
    }
    if (m_rubberBand)
        updateRubberBand(event->pos(), event->modifiers());
}

void TimeLineScroll::mouseReleaseEvent(QMouseEvent* event)
{
    // The timer stops before anything else, so no tick can scroll the view once the gesture is
    // being committed. The branches below follow the order of mouseMoveEvent, with the floating
    // placement ahead of them, and each one that ends a drag returns.
    m_autoScrollTimer.stop();
    releaseHold();
    const QPoint p = contentPos(event->pos());
    const int32_t drow = rowAt(p.y()) - m_pressRow;

    // The placement applies the final shift once more from the release position, then commits. The
    // flags are cleared only after the commit, and the mouse grab is given back last, so the next
    // press is an ordinary one.
    if (m_floatingSelection) {
        moveDraggedItems(snapTime(timeAtX(p.x())) - snapTime(m_pressTime), drow);
        commitItemDrag(tr("Place floating selection"));
        m_freePlacement = m_floatingSelection = false;
        endGestureFlags();
        viewport()->unsetCursor();
        unsetCursor();
        viewport()->releaseMouse();
        if (m_host)
            m_host->showStatusMessage(QString());
        return;
    }
    if (m_keyDragItem) {
        dragKeyFrame(snapTime(timeAtX(p.x())) - snapTime(m_pressTime));
        ShowFileModel* model = showModel();
        // The key is already moved in the live item, so the backup goes in as the old state and
        // the flag is false. release() gives up the backup; without a model the reset below
        // deletes it.
        if (model && m_keyDragBackup)
            model->modifyItem(m_keyDragBackup.release(), m_keyDragItem, false, tr("Move Key"));
        m_keyDragItem = nullptr;
        m_keyDragBackup.reset();
        m_keyDragIndex = -1;
        viewport()->unsetCursor();
        return;
    }
    if (m_dragLeft && m_dragRight) {
        const int64_t dt = m_grid.snapShift(widthToDuration(KX::saturateToInt(int64_t(p.x()) - m_pressPos.x())));
        // A release may bring the first real distance without a move event before it; the drag is
        // then begun here. A plain click has neither distance nor a started drag and records no
        // undo step.
        if (m_dragStarted || dt != 0 || drow != 0) {
            if (!m_dragStarted)
                beginItemDrag();
            moveDraggedItems(dt, drow);
            commitItemDrag(tr("Move timeline items"));
        }
        endGestureFlags();
        viewport()->setCursor(Qt::OpenHandCursor);
        return;
    }
    if (m_dragLeft || m_dragRight) {
        const int64_t dt = KX::saturateToInt64(KX::Int128(timeAtX(p.x())) - m_pressTime);
        // Unlike a move, a change of row alone does not count here: scaling works on time only.
        if (m_dragStarted || dt != 0) {
            if (!m_dragStarted)
                beginItemDrag();
            scaleDraggedItems(dt, m_dragLeft);
            commitItemDrag(tr("Scale timeline items"));
        }
        endGestureFlags();
        return;
    }
    if (m_rubberBand) {
        updateRubberBand(event->pos(), event->modifiers());
        deleteRubberBand();
    }
}

// Speeds up for as long as the pointer stays outside: the step is added to the speed, and the
// speed to the scroll value. At 250 pixels outside the step is 3, so from rest the first three
// ticks scroll by 3, 6 and 9.
void TimeLineScroll::autoScrollTimerTimeOut()
{
    // Rounds away from zero, so even one pixel outside gives a step of 1 or -1; a delta of 0 gives
    // 0.
    const int32_t step = m_autoScrollDelta > 0 ? (m_autoScrollDelta + 99) / 100 : (m_autoScrollDelta - 99) / 100;
    m_autoScrollSpeed = KX::saturateToInt(int64_t(m_autoScrollSpeed) + step);
    horizontalScrollBar()->setValue(KX::saturateToInt(int64_t(horizontalScrollBar()->value()) + m_autoScrollSpeed));
    // Replaces the long first delay with the short tick. The timer keeps going until the pointer
    // returns to the viewport or the button is released.
    m_autoScrollTimer.start(kAutoScrollTickMs);
}

// --- Rubber band -----------------------------------------------------------------------------

void TimeLineScroll::updateRubberBand(const QPoint& viewportPos, Qt::KeyboardModifiers modifiers)
{
    // Made by the first update of a gesture. From then on the non-null pointer tells
    // mouseMoveEvent and mouseReleaseEvent that a band is live.
    if (!m_rubberBand) {
        m_rubberBand = new RubberBand(this);
        m_rubberBand->show();
        m_playheadCursor->stackUnder(m_rubberBand);
    }
    const QPoint p = contentPos(viewportPos);
    // Both corners go through time and back to a column, so they follow the same rounding, and the
    // anchor keeps to its time rather than to a pixel.
    const int x = std::max(0, column(timeAtX(p.x())));
    const int y = std::max(0, p.y());
    QRect rect = QRect(QPoint(column(m_pressTime), m_pressPos.y()), QPoint(x, y)).normalized();
    // A QRect made from two corners has no width when the second lies one pixel left of the first:
    // from 10 to 9 gives 9 - 10 + 1 = 0, which normalized() leaves alone. At least one pixel is
    // needed to hit an item.
    rect.setWidth(std::max(rect.width(), 1));
    rect.setHeight(std::max(rect.height(), 1));

    const QItemSelection s = itemsInRect(rect);
    if (QItemSelectionModel* selection = selectionModel()) {
        // Each update starts again from the selection at the press, so items the band has left
        // return to their former state. Merging into the current selection would make Control flip
        // them at every move.
        if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
            QItemSelection merged = m_pressSelection;
            merged.merge(s, (modifiers & Qt::ControlModifier) ? QItemSelectionModel::Toggle
                                                              : QItemSelectionModel::Select);
            selection->select(merged, QItemSelectionModel::ClearAndSelect);
        } else {
            selection->select(s, QItemSelectionModel::ClearAndSelect);
        }
    }
    // From content to viewport by the scroll offset, then into the view itself, whose child the
    // band is: there the viewport begins below the ruler.
    m_rubberBand->setGeometry(rect.translated(-scrollOffset()).translated(contentsRect().left(),
                                                                          contentsRect().top() + kRulerHeight));
}

void TimeLineScroll::deleteRubberBand()
{
    delete m_rubberBand;
    m_rubberBand = nullptr;
    m_pressSelection.clear();
}

// --- Context menu ----------------------------------------------------------------------------

void TimeLineScroll::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's commands meet no gesture.
    endGesture();
    // A press of any button may have held the clock, and the menu can take the release that would
    // have let it go.
    releaseHold();
    event->accept();
    showContextMenu(event);
}

void TimeLineScroll::showContextMenu(QContextMenuEvent* event)
{
    KX::Act* a = act();
    const QPoint p = contentPos(event->pos());
    const int64_t t = timeAtX(p.x());
    KX::TrackItem* item = itemAt(p);
    KX::Track* track = trackAtRow(rowAt(p.y()));

    if (item && item->hasKeyFrames()) {
        // On the key line of an item with keys the menu is about keys only: over a key it offers
        // the removal, between keys none opens.
        const QRect r = itemRect(item);
        if (std::abs(p.y() - (r.top() + r.bottom()) / 2) <= kKeyLineZone) {
            const int k = keyFrameAt(item, p);
            if (k < 0)
                return;
            QMenu menu(this);
            QAction* remove = menu.addAction(QIcon(QStringLiteral(":/res/delete.svg")), tr("&Remove Key"));
            if (menu.exec(event->globalPos()) != remove)
                return;
            // The key is removed from a clone and the live item stays as it is. The clone goes in
            // as the new state with the flag true, where the edits made in place pass false.
            KX::ShowFileItem* copy = item->clone();
            ShowFileModel* model = showModel();
            if (!copy || !model) {
                delete copy;
                return;
            }
            static_cast<KX::TrackItem*>(copy)->removeKeyFrame(k);
            model->modifyItem(item, copy, true, tr("Remove Key"));
            return;
        }
    }

    QMenu menu(this);
    // Owns the prototypes that the submenu's actions point to, so it has to outlive both exec()
    // and createItemAt, which clones the chosen one.
    std::unique_ptr<KX::ShowFileItem> catalogue;
    if (track && !item) {
        catalogue.reset(TimeLineEffectList::build());
        if (catalogue) {
            QMenu* newItems = menu.addMenu(QIcon(QStringLiteral(":/res/add.svg")), tr("&New Item..."));
            TimeLineEffectList::fillMenu(newItems, catalogue.get());
        }
    }
    menu.addSeparator();
    QAction* loopStart = menu.addAction(QIcon(QStringLiteral(":/res/set-loop-start.svg")), tr("loop start"));
    QAction* loopEnd = menu.addAction(QIcon(QStringLiteral(":/res/set-loop-end.svg")), tr("loop end"));
    menu.addSeparator();
    QAction* showEnd = menu.addAction(QIcon(QStringLiteral(":/res/set-show-end.svg")), tr("show end"));
    QAction* chosen = menu.exec(event->globalPos());
    if (!chosen || !a)
        return;
    if (chosen == loopStart)
        setLoopStartAt(t);
    else if (chosen == loopEnd)
        setLoopEndAt(t);
    else if (chosen == showEnd)
        setShowEndAt(t);
    else if (void* prototype = chosen->data().value<void*>())
        createItemAt(static_cast<const KX::ShowFileItem*>(prototype), track, t);
}

// Sets one end of the loop as one undo step. With a loop from 100 to 200, a start asked for at 250
// becomes 200 and an end asked for at 50 becomes 100. A value that does not change anything
// returns before the clone and leaves no undo step.
void TimeLineScroll::setLoopRange(int64_t time, bool start)
{
    KX::Act* a = act();
    if (!a)
        return;
    const int64_t snapped = snapTime(time);
    // The loop never turns inside out: a start past the end (or an end before the start) stops
    // at the other.
    const int64_t value = start ? std::min(snapped, a->loopEnd) : std::max(snapped, a->loopStart);
    if (value == (start ? a->loopStart : a->loopEnd))
        return;
    std::unique_ptr<KX::ShowFileItem> before(a->clone());
    {
        // The lock covers the write alone. The clock, the cursors and whoever reacts to changed()
        // run after it is released.
        KX::ShowFileItem::WriteLocker lock(a);
        (start ? a->loopStart : a->loopEnd) = value;
    }
    if (m_clock) {
        m_clock->setLoopStart(&a->loopStart);
        m_clock->setLoopEnd(&a->loopEnd);
    }
    placeCursors();
    a->changed();
    recordActChange(before, start ? tr("Set Loop Start") : tr("Set Loop End"));
}

void TimeLineScroll::setLoopStartAt(int64_t time)
{
    setLoopRange(time, true);
}

void TimeLineScroll::setLoopEndAt(int64_t time)
{
    setLoopRange(time, false);
}

void TimeLineScroll::setShowEndAt(int64_t time)
{
    KX::Act* a = act();
    if (!a)
        return;
    const int64_t end = snapTime(time);
    if (end == a->endTime)
        return;
    // Taken before the write, since undo needs the act with its old end.
    std::unique_ptr<KX::ShowFileItem> before(a->clone());
    {
        KX::ShowFileItem::WriteLocker lock(a);
        a->endTime = end;
    }
    a->changed();
    fitToView();
    recordActChange(before, tr("Set Show End"));
}

// Hands the old state to the model, with the act already holding the new one. The caller's pointer
// is empty afterwards either way: given to the model, or deleted when there is none.
void TimeLineScroll::recordActChange(std::unique_ptr<KX::ShowFileItem>& before, const QString& text)
{
    ShowFileModel* model = showModel();
    if (model && before)
        model->modifyItem(before.release(), act(), false, text);
    before.reset();
}

// Places a clone of the prototype as an item one time unit long, asks the track how much room
// there is, and only then lengthens it. An early return deletes the clone through the unique_ptr.
void TimeLineScroll::createItemAt(const KX::ShowFileItem* prototype, KX::Track* track, int64_t t)
{
    ShowFileModel* model = showModel();
    KX::Act* a = act();
    std::unique_ptr<KX::ShowFileItem> copy(prototype ? prototype->clone() : nullptr);
    auto* item = dynamic_cast<KX::TrackItem*>(copy.get());
    if (!item || !track || !model || !a)
        return;
    item->setName(std::string());
    if (m_grid.snapEnabled) {
        const int64_t c = snapTime(t);
        // Snapping is dropped when something lies between the click and the grid point, or the
        // item would land beyond a neighbour. For a click at 95 and a grid point at 100 the range
        // asked for is 95 to 102, which includes room for the one-unit item.
        if (track->isRangeFree(std::min(t, c), KX::saturateToInt64(KX::Int128(std::max(t, c)) + 2)))
            t = c;
    }
    item->setStartTime(t);
    item->setEndTime(KX::saturateToInt64(KX::Int128(t) + 1));
    int64_t lo = 0, hi = 0;
    // Fifty pixels at the current zoom, so a new item comes out about equally wide on screen at
    // any scale.
    const int64_t wanted = KX::saturateToInt64(KX::Int128(t) + widthToDuration(50));
    // Inside an item there is no room: nothing is created.
    if (!track->freeSpanFor(*item, lo, hi, a->startTime, a->endTime))
        return;
    // With t at 100 and 600 wanted, a free span up to 300 ends the item at 300. The outer max
    // keeps it at least one unit long.
    item->setEndTime(std::max(KX::saturateToInt64(KX::Int128(t) + 1), std::min(wanted, hi)));
    const int at = track->insertIndexFor(*item);
    if (at < 0)
        return;
    // The clone is given up with the call, whatever the result, so neither copy nor item is used
    // after it. The placed item is read back from the track instead.
    if (!model->insertItem(track, at, copy.release(), tr("Create New TimeLine Item")))
        return;
    if (KX::ShowFileItem* placed = track->child(unsigned(at))) {
        const QModelIndex index = indexOf(placed);
        selectOnly(index);
        if (selectionModel())
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
}

// --- Double click ----------------------------------------------------------------------------

void TimeLineScroll::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The event is not passed on to mousePressEvent, as QWidget would do, so the second press of a
    // double click starts no drag, band or hold.
    const QPoint p = contentPos(event->pos());
    KX::TrackItem* item = itemAt(p);
    if (!item || !m_host)
        return;
    const int64_t t = timeAtX(p.x());
    if (auto* clip = dynamic_cast<KX::Clip*>(item)) {
        KX::Sequence* animation = clip->animation();
        KX::ShowFileItem* frames = animation ? animation->firstChildOfType(KX::TypeId::Frames) : nullptr;
        // The pointer's time picks the frame, not the playhead. A clip without an animation,
        // without frames, or with a negative index here opens nothing.
        const int n = clip->frameIndexAt(t);
        if (frames && n >= 0)
            if (KX::ShowFileItem* frame = frames->child(unsigned(n)))
                m_host->editAnimationFrame(frame);
    } else if (auto* cueClip = dynamic_cast<KX::CueListClip*>(item)) {
        double fadeIn = 0, fadeOut = 0;
        const int c = cueClip->cueAt(t, fadeIn, fadeOut);
        const KX::Lighting::CueList* list = cueClip->cueList();
        // A clip without a cue list gives an empty vector, so the range check below covers that
        // case too.
        const std::vector<const KX::Lighting::Cue*> cues = list ? list->cues() : std::vector<const KX::Lighting::Cue*>();
        // The programmer edits the cue of the show's own tree: the list only hands it out read-only.
        if (c >= 0 && size_t(c) < cues.size())
            m_host->editCue(const_cast<KX::Lighting::Cue*>(cues[size_t(c)]));
    }
}

} // namespace TimeLine
