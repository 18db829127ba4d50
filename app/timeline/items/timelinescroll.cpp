/*
 * Shows the tracks of one act as rows along a zoomable time axis, and turns points, rectangles,
 * keys and wheel steps into items, times and selections. The root index names the act:
 * rebuildRows() flattens its tracks into m_rows and m_rowOfTrack, relayout() carries the axis over
 * to ruler, cursors and scroll ranges, and paintEvent() draws what falls into the exposed area.
 * Rows, columns and item rectangles are in content coordinates, which differ from viewport
 * coordinates by scrollOffset(). Rows have to be rebuilt before a relayout, because the vertical
 * range is computed from their count. Items are drawn by the delegate, whose kept pictures last
 * until the generation counters move on here.
 */
#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/actrows.h"
#include "app/timeline/items/itemsviewhost.h"
#include "app/timeline/items/spectrogramthread.h"
#include "app/timeline/items/timelineitemdelegate.h"
#include "app/timeline/items/trackinfo.h"
#include "app/timeline/ruler/cursor.h"
#include "app/timeline/ruler/ruler.h"
#include "engine/model/projectionbus.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/output/playback/transportclock.h"
#include "engine/base/saturating.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace TimeLine {

namespace {

// Used twice, and both must agree: as the viewport's top margin, which leaves the strip for the
// ruler, and as the extra height that lets the cursors reach across ruler and viewport.
constexpr int kRulerHeight = 20;

// Walks depth first, so the tracks of a group take their rows where the group stands among its
// siblings. The group itself gets no row, and children of other kinds are passed over.
void collectTracks(const KX::ShowFileItem& parent, std::vector<KX::Track*>& rows)
{
    for (KX::ShowFileItem* child : parent.children()) {
        if (isTrack(child))
            rows.push_back(static_cast<KX::Track*>(child));
        else if (isGroup(child))
            collectTracks(*child, rows);
    }
}

} // namespace

TimeLineScroll::TimeLineScroll(QWidget* parent, KX::TransportClock* clock, ItemsViewHost* host)
    : QAbstractItemView(parent), m_clock(clock), m_host(host)
{
    setObjectName(QStringLiteral("timeLineScroll"));
    setFrameStyle(QFrame::Plain | QFrame::NoFrame);

    m_ruler = new Ruler(this, this);
    m_playheadCursor = new Cursor(this, this, false, false);
    m_loopStartCursor = new Cursor(this, this, true, false);
    m_loopEndCursor = new Cursor(this, this, false, true);
    // The playhead is a sibling of the viewport, not its child, so it has to be kept above it in
    // the stacking order or the rows would cover it.
    viewport()->stackUnder(m_playheadCursor);
    const QRect c = contentsRect();
    m_ruler->move(c.left(), c.top());
    m_playheadCursor->move(c.left() + 10, c.top());
    m_loopStartCursor->move(10, c.top());
    m_loopEndCursor->move(10, c.top());

    horizontalScrollBar()->setStyleSheet(QStringLiteral("background: #111111;"));
    verticalScrollBar()->setStyleSheet(QStringLiteral("background: #111111;"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(0, kRulerHeight, 0, 0);

    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_delegate = new TimeLineItemDelegate(this, this);
    setItemDelegate(m_delegate);
    setAcceptDrops(true);
    setAutoScroll(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before a paint, so paintEvent() must itself cover the
    // exposed area, with the spectrogram or with black.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_StaticContents);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);

    qRegisterMetaType<QImage>("QImage");
    setSpectrogramRenderer(std::make_unique<SpectrogramThread>());
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &TimeLineScroll::autoScrollTimerTimeOut);

    updateScrollRanges();
}

TimeLineScroll::~TimeLineScroll()
{
    // A gesture still open puts everything back; without the model the tree may be gone too,
    // and only what the view owns is freed.
    m_destroying = true;
    if (showModel())
        restoreSelectedTrackItems();
    deleteRecords();
    // The rows' tracks belong to the tree; the header list must not read them any more.
    if (m_trackInfo && m_trackInfo->itemsView() == this)
        m_trackInfo->setItemsView(nullptr);
}

// --- Time axis -------------------------------------------------------------------------------

QPoint TimeLineScroll::scrollOffset() const
{
    // Add this to a viewport point to get content coordinates, subtract it to go back.
    return QPoint(horizontalScrollValue(), verticalScrollValue());
}

// Times too far out for an int stop at the int limits instead of wrapping round to the other side
// of the view.
int TimeLineScroll::column(int64_t time) const
{
    return KX::saturateToInt(m_axis.timeToPixel(time));
}

// An item whose parent is no track, or a track without a row, is placed in row 0, because
// rowOfTrack() gives -1 for it.
QRect TimeLineScroll::itemRect(const KX::TrackItem* item) const
{
    if (!item)
        return QRect();
    return itemRect(item, std::max(0, rowOfTrack(dynamic_cast<const KX::Track*>(item->parent()))));
}

// Both corner points belong to a QRect, so an item from column 100 to column 150 is 151 pixels
// wide and one that starts and ends in the same column still shows one pixel. The same rule makes
// the -1 necessary for the height to be exactly one row.
QRect TimeLineScroll::itemRect(const KX::ShowFileItem* item, int row) const
{
    int64_t start = 0, end = 0;
    if (!KX::TrackItem::itemSpan(item, start, end))
        return QRect();
    const int top = m_rowGeometry.rowTop(row);
    return QRect(QPoint(column(start), top), QPoint(column(end), top + rowHeight() - 1));
}

// --- Zoom and rows ---------------------------------------------------------------------------

void TimeLineScroll::zoomIn()
{
    m_axis.zoomIn();
    relayout();
}

void TimeLineScroll::zoomOut()
{
    m_axis.zoomOut();
    relayout();
}

// The header list is laid out again along with the rows so that both keep the same heights. The
// counters are raised before the relayout, so the repaint it asks for already finds the delegate's
// kept pictures outdated.
void TimeLineScroll::rowHeightChanged()
{
    m_playheadCursor->updateWidth();
    if (m_trackInfo)
        m_trackInfo->doItemsLayout();
    ++m_treeGeneration;
    ++m_pictureGeneration;
    relayout();
}

void TimeLineScroll::setRowHeight(int height)
{
    m_rowGeometry.setRowHeight(height);
    rowHeightChanged();
}

void TimeLineScroll::increaseRowHeight()
{
    m_rowGeometry.increaseRowHeight();
    rowHeightChanged();
}

void TimeLineScroll::decreaseRowHeight()
{
    m_rowGeometry.decreaseRowHeight();
    rowHeightChanged();
}

void TimeLineScroll::fitToView()
{
    const KX::Act* a = act();
    if (!a)
        return;
    // Refused for an act that ends at or before its start: the axis keeps its spans.
    if (m_axis.fitToView(a->startTime, a->endTime, viewport()->width()))
        relayout();
}

// An act that is missing, empty or reversed counts as 0, which leaves the scroll bar without a
// range and keeps relayout() from fitting the axis.
int64_t TimeLineScroll::showDuration() const
{
    const KX::Act* a = act();
    if (!a || a->endTime <= a->startTime)
        return 0;
    // Saturates instead of overflowing for acts spanning most of the 64-bit range.
    if (a->startTime < 0 && a->endTime > std::numeric_limits<int64_t>::max() + a->startTime)
        return std::numeric_limits<int64_t>::max();
    // Cannot overflow here: with a start of zero or more the difference is no larger than the end,
    // and a negative start has passed the check above.
    return a->endTime - a->startTime;
}

// Has to follow each change of the axis, the row height or the viewport size, as ruler width,
// cursor places and scroll ranges are all derived from them. Does nothing while no act is shown.
void TimeLineScroll::relayout()
{
    const KX::Act* a = act();
    if (!a)
        return;
    const int64_t d = showDuration();
    if (d > 0 && m_axis.showNarrowerThan(d, viewport()->width()) &&
        m_axis.fitToView(a->startTime, a->endTime, viewport()->width())) {
        // The spans have just changed, so everything is worked out from the start with the fitted
        // axis.
        relayout();
        return;
    }
    // Qt accepts no widget wider than QWIDGETSIZE_MAX, and a long act at a fine zoom can exceed
    // it.
    m_ruler->setFixedWidth(std::clamp(column(d), 0, QWIDGETSIZE_MAX));
    // The cursors may be placed before the ranges are renewed: if a smaller range pulls the scroll
    // value back, scrollContentsBy() moves them by the same distance.
    placeCursors();
    updateScrollRanges();
    viewport()->update();
    m_ruler->update();
    requestSpectrogram(m_spectrogramX, true);
}

// Cursors stand in the coordinates of the view, not of the content. With the contents starting at
// 0, a time in column 500 and a scroll value of 200 put the cursor at 300.
void TimeLineScroll::placeCursors()
{
    const KX::Act* a = act();
    const QRect c = contentsRect();
    const int hs = horizontalScrollValue();
    const auto place = [&](Cursor* cursor, int64_t time) {
        cursor->move(cursor->x(), c.top());
        // Added up in 64 bits, since a column already at the int limit would overflow with the
        // left edge added.
        cursor->moveTo(KX::saturateToInt(int64_t(c.left()) + column(time) - hs));
    };
    // A clock, where there is one, decides the playhead's place; the time stored by movePlayhead()
    // counts only without it.
    place(m_playheadCursor, m_clock ? m_clock->position() : m_playheadTime);
    if (a) {
        place(m_loopStartCursor, a->loopStart);
        place(m_loopEndCursor, a->loopEnd);
    }
}

void TimeLineScroll::updateScrollRanges()
{
    if (!act())
        return;
    // A new pixmap of the viewport's size, black until the slices asked for arrive: a layout
    // pass asks for all of it once the ranges are set.
    m_spectrogramPixmap = QPixmap(viewport()->size());
    // A pixmap made from a size alone has undefined contents, which would show as noise until the
    // first slices arrive.
    m_spectrogramPixmap.fill(Qt::black);

    const int64_t rowsHeight = m_rowGeometry.contentHeight(rowCount());
    const int verticalTotal = KX::saturateToInt(rowsHeight);
    // The page step is the whole content height, so a single page step runs to the end of the
    // range.
    verticalScrollBar()->setPageStep(verticalTotal);
    // Rows 1000 pixels high in a viewport of 300 give a range of 0 to 700; rows that fit entirely
    // give 0 to 0 instead of a negative maximum.
    verticalScrollBar()->setRange(0, std::max(0, verticalTotal - viewport()->height()));

    const int horizontalTotal = column(showDuration());
    horizontalScrollBar()->setPageStep(horizontalTotal);
    horizontalScrollBar()->setRange(0, std::max(0, horizontalTotal - viewport()->width()));

    const int cursorHeight = viewport()->height() + kRulerHeight;
    for (Cursor* cursor : {m_playheadCursor, m_loopStartCursor, m_loopEndCursor})
        cursor->setFixedHeight(cursorHeight);
    requestSpectrogram(horizontalScrollValue(), false);
}

// m_rows holds plain pointers into the tree, so this must run after changes that add, remove or
// reorder tracks. An invalid root empties the rows, while a valid root that is no act leaves them
// as they were.
void TimeLineScroll::rebuildRows()
{
    if (!rootIndex().isValid()) {
        m_rows.clear();
        m_rowOfTrack.clear();
    } else {
        const KX::Act* a = act();
        if (!a)
            return;
        // The list and the hash are inverses of each other, row to track and track to row, and may
        // only be changed together.
        m_rows.clear();
        m_rowOfTrack.clear();
        collectTracks(*a, m_rows);
        for (size_t i = 0; i < m_rows.size(); ++i)
            m_rowOfTrack.insert(m_rows[i], static_cast<int>(i));
    }
    // Kept pictures are found by the item's address, which a new item can take over from a deleted
    // one. Raising the counters before the repaint keeps an old picture from standing in for the
    // new item.
    ++m_treeGeneration;
    ++m_pictureGeneration;
    m_renameNoticeNext = nullptr;
    if (m_trackInfo)
        m_trackInfo->rebuildHeaders();
    updateScrollRanges();
    // The scroll ranges renewed the pixmap black: all of it is asked for again, as after a layout.
    if (act())
        requestSpectrogram(m_spectrogramX, true);
    viewport()->update();
    m_playheadCursor->update();
}

// Gives -1 for a null track or one that has no row, so callers must check or clamp before using it
// as an index.
int TimeLineScroll::rowOfTrack(const KX::Track* track) const
{
    return m_rowOfTrack.value(track, -1);
}

// Finds items narrower than a pixel too. If a pixel stands for 1000 time units, column 5 begins at
// 5000; an item from 5200 to 5300 does not cover that time, but the range search up to column 6
// finds it.
KX::ShowFileItem* TimeLineScroll::itemAtColumn(const KX::Track* track, int32_t x) const
{
    if (!track)
        return nullptr;
    const int64_t t0 = pixelToTime(x);
    if (KX::ShowFileItem* item = track->itemAt(t0))
        return item;
    int first = 0, last = 0;
    // The check against the largest column keeps x + 1 from overflowing. Of several items in the
    // column the last is taken, which is also the one painted last by paintRows().
    if (x < std::numeric_limits<int32_t>::max() && track->itemRange(t0, pixelToTime(x + 1), first, last))
        return track->child(static_cast<unsigned>(last));
    return nullptr;
}

// Null both when the column is empty and when the item found there is not a KX::TrackItem.
KX::TrackItem* TimeLineScroll::trackItemAtColumn(const KX::Track* track, int32_t x) const
{
    return dynamic_cast<KX::TrackItem*>(itemAtColumn(track, x));
}

// --- Transport -------------------------------------------------------------------------------

void TimeLineScroll::movePlayhead(int64_t time)
{
    // Stored even while a clock runs the playhead, so there is a last known time to place the
    // cursor by without one.
    m_playheadTime = time;
    m_playheadCursor->moveTo(KX::saturateToInt(int64_t(contentsRect().left()) + column(time) - horizontalScrollValue()));
}

// --- Parts -----------------------------------------------------------------------------------

void TimeLineScroll::setTrackInfo(TrackInfo* trackInfo)
{
    m_trackInfo = trackInfo;
}

TrackInfo* TimeLineScroll::trackInfo() const
{
    return m_trackInfo.data();
}

ShowFileModel* TimeLineScroll::showModel() const
{
    return qobject_cast<ShowFileModel*>(model());
}

// Null without a model, without a root, or with a root of another kind. The layout methods take
// that as nothing to show and return early. The exact type id is compared first, which is what
// allows the static cast.
KX::Act* TimeLineScroll::act() const
{
    KX::ShowFileItem* item = itemOf(rootIndex());
    return item && item->typeId() == KX::Act::kTypeId ? static_cast<KX::Act*>(item) : nullptr;
}

// An index of another model is turned away before the lookup, because what it carries inside means
// nothing to this one.
KX::ShowFileItem* TimeLineScroll::itemOf(const QModelIndex& index) const
{
    ShowFileModel* m = showModel();
    return m && index.isValid() && index.model() == m ? m->itemFromIndexOrNull(index) : nullptr;
}

QModelIndex TimeLineScroll::indexOf(KX::ShowFileItem* item) const
{
    ShowFileModel* m = showModel();
    return m && item ? m->indexOfItem(item) : QModelIndex();
}

// --- RulerHost -------------------------------------------------------------------------------

int TimeLineScroll::horizontalScrollValue() const
{
    return horizontalScrollBar()->value();
}

int TimeLineScroll::verticalScrollValue() const
{
    return verticalScrollBar()->value();
}

// Any row number may be passed, including the ones rowAt() gives for points outside the rows. The
// null result goes on through itemAtColumn(), which answers it with no item.
KX::Track* TimeLineScroll::trackAtRow(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)] : nullptr;
}

bool TimeLineScroll::hasItemAt(int row, int32_t column) const
{
    return itemAtColumn(trackAtRow(row), column) != nullptr;
}

KX::ProjectionBus* TimeLineScroll::currentBus() const
{
    return m_host ? m_host->currentBus() : nullptr;
}

// --- Item view -------------------------------------------------------------------------------

void TimeLineScroll::setModel(QAbstractItemModel* newModel)
{
    if (newModel == model())
        return;
    // The old model's signals are cut first, so whatever putting the gesture back changes in its
    // tree does not come back here as a rebuild.
    disconnect(m_rowsRemovedConnection);
    disconnect(m_rowsMovedConnection);
    disconnect(m_layoutConnection);
    disconnect(m_undoConnection);
    // Has to happen while the old model is still set, since showModel() and the item lookups lead
    // to the new one afterwards.
    restoreSelectedTrackItems();
    if (newModel) {
        // An undo must find the tree as its commands left it: a gesture is put back first.
        if (auto* showTree = qobject_cast<ShowFileModel*>(newModel))
            m_undoConnection = connect(showTree, &ShowFileModel::undoExecuted, this, &TimeLineScroll::endGesture);
        m_rowsRemovedConnection = connect(newModel, &QAbstractItemModel::rowsRemoved, this,
                                          &TimeLineScroll::rowsRemoved);
        m_rowsMovedConnection = connect(newModel, &QAbstractItemModel::rowsMoved, this,
                                        [this] { rebuildRows(); });
        m_layoutConnection = connect(newModel, &QAbstractItemModel::layoutChanged, this,
                                     [this] { rebuildRows(); });
    }
    // Points into the old tree, and must not be compared with items of the new one.
    m_hoverItem = nullptr;
    QAbstractItemView::setModel(newModel);
    rebuildRows();
}

void TimeLineScroll::reset()
{
    m_hoverItem = nullptr;
    QAbstractItemView::reset();
    // A reset drops every index: the persistent root is gone with them.
    rebuildRows();
    relayout();
}

// The result is in viewport coordinates. It is empty unless the item sits directly in a track at
// or below the shown act, so items of other acts never claim a place in this view.
QRect TimeLineScroll::visualRect(const QModelIndex& index) const
{
    const KX::ShowFileItem* item = itemOf(index);
    const KX::Act* a = act();
    if (!item || !a || !isTrack(item->parent()) || !atOrBelow(item->parent(), a))
        return QRect();
    const int row = rowOfTrack(static_cast<const KX::Track*>(item->parent()));
    return itemRect(item, std::max(0, row)).translated(-scrollOffset());
}

void TimeLineScroll::scrollTo(const QModelIndex&, ScrollHint)
{
    // The view never scrolls by itself to show an index.
}

QModelIndex TimeLineScroll::indexAt(const QPoint& point) const
{
    return indexOf(itemAt(point + scrollOffset()));
}

// Takes content coordinates, unlike indexAt(), which adds the scroll offset for it.
KX::TrackItem* TimeLineScroll::itemAt(const QPoint& point) const
{
    const int row = rowAt(point.y());
    return trackItemAtColumn(trackAtRow(row), point.x());
}

void TimeLineScroll::setRootIndex(const QModelIndex& index)
{
    m_hoverItem = nullptr;
    QAbstractItemView::setRootIndex(index);
    rebuildRows();
    if (const KX::Act* a = act())
        m_shownActTimes = {a->startTime, a->endTime, a->loopStart, a->loopEnd};
    // The axis is fitted to the new act first. When it refuses the act's times, fitToView() does
    // no layout of its own, so the relayout after it is needed for the new rows to be laid out.
    fitToView();
    relayout();
    syncActionsFromAct();
    if (!m_host)
        return;
    if (index.isValid()) {
        const KX::Act* a = act();
        const KX::ShowFileItem* show = a ? a->parent() : nullptr;
        // The title is the name of the act's parent, not of the act itself.
        m_host->setTitleName(show ? QString::fromStdString(show->name()) : QString());
    } else {
        m_host->setTitleName(QString());
        m_host->clearSourceLists();
    }
}

// One range per track, from its first to its last child, keeps the selection small however many
// items there are. Empty tracks are left out because they have no child to start a range from.
QItemSelection TimeLineScroll::allItems() const
{
    QItemSelection all;
    for (KX::Track* track : m_rows) {
        if (track->childCount() == 0)
            continue;
        all.select(indexOf(track->child(0)), indexOf(track->child(track->childCount() - 1)));
    }
    return all;
}

void TimeLineScroll::selectAll()
{
    if (selectionModel())
        selectionModel()->select(allItems(), QItemSelectionModel::ClearAndSelect);
}

void TimeLineScroll::invertSelection()
{
    if (selectionModel())
        selectionModel()->select(allItems(), QItemSelectionModel::Toggle);
}

// --- Keys, selection -------------------------------------------------------------------------

QModelIndex TimeLineScroll::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    // Up and down change the track and go by time, left and right step through the siblings of the
    // current item. Where there is nowhere to go the current index is returned, so the key leaves
    // the cursor in place.
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return current;
    switch (action) {
    case MoveUp:
    case MoveDown: {
        const KX::Act* a = act();
        const auto* item = dynamic_cast<const KX::TrackItem*>(itemOf(current));
        if (!a || !item || !isTrack(item->parent()) || !atOrBelow(item->parent(), a))
            return current;
        const int row = rowOfTrack(static_cast<const KX::Track*>(item->parent())) + (action == MoveUp ? -1 : 1);
        if (row < 0 || row >= rowCount())
            return current;
        // Near the end of time the double midpoint rounds to 2^63, one past the range.
        const double mid = (double(item->startTime()) + double(item->endTime())) * 0.5;
        const int64_t m = mid >= 9223372036854775807.0 ? std::numeric_limits<int64_t>::max()
                                                         : static_cast<int64_t>(mid);
        // An item from 1000 to 3000 looks for its neighbour around 2000, so the cursor stays near
        // the same time when it changes tracks. An empty track has no nearest item and is not
        // entered.
        KX::ShowFileItem* nearest = m_rows[static_cast<size_t>(row)]->nearestItemAt(m);
        return nearest ? indexOf(nearest) : current;
    }
    case MoveLeft:
        return current.row() > 0 ? current.sibling(current.row() - 1, current.column()) : current;
    case MoveRight: {
        const int rows = model()->rowCount(current.parent());
        return current.row() + 1 < rows ? current.sibling(current.row() + 1, current.column()) : current;
    }
    default:
        return current;
    }
}

int TimeLineScroll::horizontalOffset() const
{
    return horizontalScrollValue();
}

int TimeLineScroll::verticalOffset() const
{
    return verticalScrollValue();
}

bool TimeLineScroll::isIndexHidden(const QModelIndex&) const
{
    return false;
}

// Expects a normalized rectangle in content coordinates. The items of a track that overlap its
// time span are adjacent children, so one range per row is enough.
QItemSelection TimeLineScroll::itemsInRect(const QRect& rect) const
{
    QItemSelection selection;
    if (rowCount() == 0)
        return selection;
    // The limits are clamped at one end each, so a rectangle wholly above or below the rows leaves
    // the first row past the last and the loop does not run.
    const int firstRow = std::max(0, rowAt(rect.top()));
    const int lastRow = std::min(rowCount() - 1, rowAt(rect.bottom()));
    const int64_t t0 = pixelToTime(rect.left());
    const int64_t t1 = pixelToTime(rect.right());
    for (int r = firstRow; r <= lastRow; ++r) {
        const KX::Track* track = m_rows[static_cast<size_t>(r)];
        int first = 0, last = 0;
        if (track->itemRange(t0, t1, first, last))
            selection.select(indexOf(track->child(unsigned(first))), indexOf(track->child(unsigned(last))));
    }
    return selection;
}

void TimeLineScroll::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags)
{
    // The rectangle arrives in viewport coordinates. It is normalized because itemsInRect() reads
    // its first row from the top edge and its first time from the left.
    if (selectionModel())
        selectionModel()->select(itemsInRect(rect.translated(scrollOffset()).normalized()), flags);
}

QRegion TimeLineScroll::visualRegionForSelection(const QItemSelection& selection) const
{
    // A region of many scattered boxes costs more to build than repainting the whole viewport.
    if (selection.size() > 64)
        return QRegion(viewport()->rect());
    // Up to the limit above, which counts ranges and not items, the region is put together from
    // one box per item.
    QRegion region;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            region += visualRect(model()->index(row, 0, range.parent()));
    return region;
}

// --- Events ----------------------------------------------------------------------------------

void TimeLineScroll::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A sideways swipe carries no vertical delta; it is no zoom request.
    if (delta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // With Shift or Control the wheel changes the row height, otherwise the time zoom. Only the
    // sign of the delta is used, so each event is one step.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (delta > 0)
            m_rowGeometry.increaseRowHeight();
        else
            m_rowGeometry.decreaseRowHeight();
        rowHeightChanged();
        return;
    }
    const int x = qRound(event->position().x());
    // The time under the pointer, read before the spans change so that it can be brought back
    // under the pointer at the end.
    const int64_t t = pixelToTime(KX::saturateToInt(int64_t(x) + horizontalScrollValue()));
    // The two factors are inverses, 5/6 and 6/5: a span of 600 zooms in to 500 and back out to
    // 600.
    const double span = double(timeSpan()) * (delta > 0 ? 0.8333333333333334 : 1.2);
    const int64_t finest = int64_t(pixelSpan()) * TimeAxis::FinestTimePerPixel;
    // Past about 9.2e18 µs the span would not fit: the zoom stops there.
    if (!(span < 9.2e18))
        return;
    // Zooming in stops at the finest span for this pixel span. Zooming out only has to stay above
    // zero, so it is not held to that limit.
    m_axis.setSpans(std::max(static_cast<int64_t>(span), delta > 0 ? finest : int64_t(1)), pixelSpan());
    relayout();
    // Must come after the relayout, because the bar clamps the value to its range and that has to
    // be the range of the new zoom. If the time now lies in column 900 and the pointer is at 300,
    // the view scrolls to 600.
    horizontalScrollBar()->setValue(KX::saturateToInt(int64_t(column(t)) - x));
}

void TimeLineScroll::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    updateScrollRanges();
    relayout();
}

// Shifts the pixels already painted, so only the uncovered strip needs a paint. With the
// spectrogram showing, a vertical scroll repaints everything instead, since the picture stands
// still behind the moving rows and would be dragged along.
void TimeLineScroll::scrollContentsBy(int dx, int dy)
{
    if (dy != 0) {
        if (m_spectrumVisible)
            viewport()->update();
        else
            viewport()->scroll(dx, dy);
    } else {
        viewport()->scroll(dx, 0);
    }
    if (dx != 0) {
        // The ruler and the cursors lie outside the viewport, so its scrolling does not move them.
        m_ruler->scroll(dx, 0);
        const int top = contentsRect().top();
        for (Cursor* cursor : {m_playheadCursor, m_loopStartCursor, m_loopEndCursor}) {
            cursor->move(cursor->x(), top);
            cursor->moveBy(dx);
        }
        // dx is negative when the scroll value grows: scrolling on by 40 gives -40, and a
        // spectrogram start of 100 becomes 140.
        requestSpectrogram(KX::saturateToInt(int64_t(m_spectrogramX) - dx), false);
    }
    if (dy != 0)
        m_playheadCursor->update();
}

// --- Painting --------------------------------------------------------------------------------

void TimeLineScroll::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect viewRect = event->rect();
    if (m_spectrumVisible && !m_spectrogramPixmap.isNull()) {
        painter.save();
        painter.setClipRect(viewRect);
        // Drawn before the painter is translated, as the pixmap has the viewport's size and always
        // starts at its corner.
        painter.drawPixmap(0, 0, m_spectrogramPixmap);
        painter.restore();
    }
    const QPoint offset = scrollOffset();
    // From here on everything is painted in content coordinates, and area is the exposed rectangle
    // in the same terms.
    painter.translate(-offset);
    const QRect area = viewRect.translated(offset).normalized();
    if (!m_spectrumVisible)
        painter.fillRect(area, Qt::black);
    if (m_gridVisible)
        paintGrid(painter, area);
    // Items go over the grid and the drag outlines over the items, so the order of these calls is
    // the stacking order.
    paintRows(painter, area);
    paintDragOutlines(painter, area);
}

void TimeLineScroll::paintRows(QPainter& painter, const QRect& area)
{
    int first = rowAt(area.top());
    int last = rowAt(area.bottom());
    if (last < 0 || first >= rowCount())
        return;
    // The time span reaches slightly past the area on both sides, so items that only touch its
    // edge columns are painted too.
    const int64_t t0 = pixelToTime(area.left() - 1);
    const int64_t t1 = pixelToTime(KX::saturateToInt(int64_t(area.right()) + 2));

    QStyleOptionViewItem option = viewOptions();
    const QStyle::State baseState = option.state;
    const KX::ShowFileItem* bus = currentBus();
    const KX::ShowFileItem* current = itemOf(currentIndex());
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);

    // The selected child ranges of each painted row, by top row.
    std::vector<std::vector<std::pair<int, int>>> selected(size_t(last - first + 1));
    // The selection is sorted into the painted rows once per paint, which spares asking the
    // selection model about each item. Ranges in tracks without a painted row are dropped.
    if (selectionModel()) {
        for (const QItemSelectionRange& range : selectionModel()->selection()) {
            const KX::ShowFileItem* parent = itemOf(range.parent());
            const int row = isTrack(parent) ? rowOfTrack(static_cast<const KX::Track*>(parent)) : -1;
            if (row >= first && row <= last)
                selected[size_t(row - first)].emplace_back(range.top(), range.bottom());
        }
        for (auto& list : selected)
            std::sort(list.begin(), list.end());
    }
    // Looks only at the last range starting at or before the index, which relies on sorted ranges
    // that do not overlap. With 2 to 4 and 8 to 9, index 3 finds 2 to 4 and is selected; index 6
    // finds the same range but lies past its end. The largest int as second value makes a range
    // starting exactly at the index count as well.
    const auto isSelected = [&](int row, int index) {
        const auto& list = selected[size_t(row - first)];
        auto it = std::upper_bound(list.begin(), list.end(), std::make_pair(index, std::numeric_limits<int>::max()));
        return it != list.begin() && index <= std::prev(it)->second;
    };

    painter.setClipRect(area);
    // The view's own delegate gets a whole row at once and needs no model index. Another delegate
    // set on the view is called item by item through the standard interface.
    const bool ownDelegate = itemDelegate() == m_delegate;
    const QPen separator(QColor(127, 127, 127, 255));
    std::vector<TimeLineItemDelegate::RowEntry> entries;
    for (int r = first; r <= last; ++r) {
        // The separator takes the last pixel line of the row. It is drawn before the item search,
        // so empty rows have one too, and the items come on top of it.
        const int y = m_rowGeometry.rowTop(r + 1) - 1;
        painter.setPen(separator);
        painter.drawLine(area.left(), y, area.right() + 1, y);
        const KX::Track* track = m_rows[size_t(r)];
        int firstItem = 0, lastItem = 0;
        if (!track->itemRange(t0, t1, firstItem, lastItem))
            continue;
        const int top = m_rowGeometry.rowTop(r);
        entries.clear();
        for (int i = firstItem; i <= lastItem; ++i) {
            KX::ShowFileItem* item = track->child(unsigned(i));
            const auto* trackItem = dynamic_cast<const KX::TrackItem*>(item);
            option.rect = trackItem ? QRect(QPoint(column(trackItem->startTime()), top),
                                            QPoint(column(trackItem->endTime()), top + rowHeight() - 1))
                                    : itemRect(item, r);
            // The option is reused for all items, so its state starts from the base each time;
            // otherwise one selected item would pass its flag on to the next.
            option.state = baseState;
            if (isSelected(r, i))
                option.state |= QStyle::State_Selected;
            if (item == current)
                option.state |= QStyle::State_HasFocus;
            if (item == m_hoverItem)
                option.state |= QStyle::State_MouseOver;
            // State_Raised is borrowed to tell the delegate that the item is on the current bus.
            if (trackItem && trackItem->isOnBus(bus))
                option.state |= QStyle::State_Raised;
            if (ownDelegate)
                entries.push_back({item, option.rect, uint(option.state)});
            else
                itemDelegate()->paint(&painter, option, indexOf(item));
        }
        if (ownDelegate)
            m_delegate->paintRow(&painter, option, QRect(area.left(), top, area.width(), rowHeight()) & area,
                                 entries);
    }
}

// Accepts a null view, and gives null as well without a model or a valid root. Unlike act() it
// returns a root of any kind.
KX::ShowFileItem* viewRootItem(const TimeLineScroll* view)
{
    ShowFileModel* model = view ? view->showModel() : nullptr;
    return model && view->rootIndex().isValid() ? model->itemFromIndexOrNull(view->rootIndex()) : nullptr;
}

} // namespace TimeLine
