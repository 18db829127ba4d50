#include "app/timeline/items/timelinescroll.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/itemsviewhost.h"
#include "app/timeline/items/timelineitemdelegate.h"
#include "app/timeline/ruler/cursor.h"
#include "app/timeline/ruler/ruler.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackitem.h"

#include <QScrollBar>

namespace TimeLine {

TimeLineScroll::TimeLineScroll(QWidget* parent, KX::TransportClock* clock, ItemsViewHost* host)
    : QAbstractItemView(parent), m_clock(clock), m_host(host)
{
    m_ruler = new Ruler(this, this);
    m_playheadCursor = new Cursor(this, this, false, false);
    m_loopStartCursor = new Cursor(this, this, true, false);
    m_loopEndCursor = new Cursor(this, this, false, true);
    m_delegate = new TimeLineItemDelegate(this, this);
    setItemDelegate(m_delegate);
}

TimeLineScroll::~TimeLineScroll() = default;

QPoint TimeLineScroll::scrollOffset() const { return QPoint(horizontalScrollValue(), verticalScrollValue()); }
QRect TimeLineScroll::itemRect(const KX::TrackItem*) const { return QRect(); }
void TimeLineScroll::zoomIn() {}
void TimeLineScroll::zoomOut() {}
void TimeLineScroll::setRowHeight(int height) { m_rowGeometry.setRowHeight(height); }
void TimeLineScroll::increaseRowHeight() {}
void TimeLineScroll::decreaseRowHeight() {}
void TimeLineScroll::fitToView() {}
void TimeLineScroll::relayout() {}
void TimeLineScroll::updateScrollRanges() {}
void TimeLineScroll::rebuildRows() {}
int TimeLineScroll::rowOfTrack(const KX::Track*) const { return -1; }
KX::TrackItem* TimeLineScroll::trackItemAtColumn(const KX::Track*, int32_t) const { return nullptr; }
void TimeLineScroll::setGridSettings(const KX::Act&) {}
void TimeLineScroll::setGridVisible(bool on) { m_gridVisible = on; }
void TimeLineScroll::setSnapEnabled(bool on) { m_grid.snapEnabled = on; }
void TimeLineScroll::setSpectrumVisible(bool on) { m_spectrumVisible = on; }
void TimeLineScroll::movePlayhead(int64_t time) { m_playheadTime = time; }
ShowFileModel* TimeLineScroll::showModel() const { return qobject_cast<ShowFileModel*>(model()); }
void TimeLineScroll::requestSpectrogram(int, bool) {}
int TimeLineScroll::horizontalScrollValue() const { return horizontalScrollBar()->value(); }
int TimeLineScroll::verticalScrollValue() const { return verticalScrollBar()->value(); }
KX::Track* TimeLineScroll::trackAtRow(int) const { return nullptr; }
bool TimeLineScroll::hasItemAt(int, int32_t) const { return false; }
KX::ProjectionBus* TimeLineScroll::currentBus() const { return m_host ? m_host->currentBus() : nullptr; }
void TimeLineScroll::setModel(QAbstractItemModel* model) { QAbstractItemView::setModel(model); }
QRect TimeLineScroll::visualRect(const QModelIndex&) const { return QRect(); }
void TimeLineScroll::scrollTo(const QModelIndex&, ScrollHint) {}
QModelIndex TimeLineScroll::indexAt(const QPoint&) const { return QModelIndex(); }
void TimeLineScroll::setRootIndex(const QModelIndex& index) { QAbstractItemView::setRootIndex(index); }
void TimeLineScroll::selectAll() {}
void TimeLineScroll::invertSelection() {}
void TimeLineScroll::updateSpectrogramPixmap(QImage, int) {}
void TimeLineScroll::restoreSelectedTrackItems() {}
void TimeLineScroll::rowsInserted(const QModelIndex&, int, int) {}
void TimeLineScroll::dataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&) {}
void TimeLineScroll::dataChanged(const QModelIndex& a, const QModelIndex& b) { dataChanged(a, b, QVector<int>()); }
void TimeLineScroll::rowsAboutToBeRemoved(const QModelIndex&, int, int) {}
void TimeLineScroll::rowsRemoved(const QModelIndex&, int, int) {}
void TimeLineScroll::autoScrollTimerTimeOut() {}
KX::TrackItem* TimeLineScroll::itemAt(const QPoint&) const { return nullptr; }
QModelIndex TimeLineScroll::moveCursor(CursorAction, Qt::KeyboardModifiers) { return currentIndex(); }
int TimeLineScroll::horizontalOffset() const { return horizontalScrollValue(); }
int TimeLineScroll::verticalOffset() const { return verticalScrollValue(); }
bool TimeLineScroll::isIndexHidden(const QModelIndex&) const { return false; }
void TimeLineScroll::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {}
QRegion TimeLineScroll::visualRegionForSelection(const QItemSelection&) const { return QRegion(); }
void TimeLineScroll::paintEvent(QPaintEvent*) {}
void TimeLineScroll::wheelEvent(QWheelEvent*) {}
void TimeLineScroll::resizeEvent(QResizeEvent* event) { QAbstractItemView::resizeEvent(event); }
void TimeLineScroll::scrollContentsBy(int dx, int dy) { QAbstractItemView::scrollContentsBy(dx, dy); }

KX::ShowFileItem* viewRootItem(const TimeLineScroll* view)
{
    auto* model = view ? view->showModel() : nullptr;
    return model ? model->itemFromIndexOrNull(view->rootIndex()) : nullptr;
}

} // namespace TimeLine
