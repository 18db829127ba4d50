#pragma once

#include "app/timeline/gridsnap.h"
#include "app/timeline/items/spectrogramrenderer.h"
#include "app/timeline/rowgeometry.h"
#include "app/timeline/ruler/rulerhost.h"
#include "app/timeline/timeaxis.h"

#include <QAbstractItemView>
#include <QHash>
#include <QItemSelection>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <vector>

class QMimeData;
class ShowFileModel;

namespace KX {
class Act;
class ShowFileItem;
class Track;
class TrackItem;
class TransportClock;
} // namespace KX

namespace TimeLine {

class Cursor;
class ItemsViewHost;
class RubberBand;
class Ruler;
class TimeLineItemDelegate;
class TrackInfo;

// The timeline items view: one row per track of the act at the root index (tracks of nested
// groups in place), each clip and effect a box from its start to its end column, the ruler in
// the 20-pixel band above the rows and the playhead and loop cursors over both. Follows the
// model's signals, rebuilding the rows only when tracks or groups change and otherwise
// repainting the stretch of the one row that changed. Main thread only.
class TimeLineScroll : public QAbstractItemView, public RulerHost
{
    Q_OBJECT

  public:
    // One dragged item. `row` is the row it was taken from (for items that came from outside,
    // its row relative to the payload's first); `track` is that row's track, checked against
    // the rows on every use because the rows may change while a gesture lasts (null for new
    // items and once the track is gone). The view owns `backup`, and `item` while it is out of
    // the tree.
    struct DragRecord
    {
        bool isNew = false;
        int row = 0;
        int index = 0;
        KX::ShowFileItem* backup = nullptr;
        int newRow = 0;
        KX::ShowFileItem* item = nullptr;
        KX::Track* track = nullptr;
    };

    // The clock and the host are not owned and must outlive the view; either may be null.
    TimeLineScroll(QWidget* parent, KX::TransportClock* clock, ItemsViewHost* host);
    ~TimeLineScroll() override;

    // --- Time axis ---
    const TimeAxis& timeAxis() const override { return m_axis; }
    int64_t timeSpan() const { return m_axis.timeSpan(); }
    uint32_t pixelSpan() const { return m_axis.pixelSpan(); }
    uint32_t timeToPixel(int64_t time) const { return m_axis.timeToPixel(time); }
    int64_t pixelToTime(int32_t column) const { return m_axis.pixelToTime(column); }
    int64_t widthToDuration(int32_t width) const { return m_axis.widthToDuration(width); }
    int64_t pickTolerance() const { return m_axis.pickTolerance(); }
    double pixelsPerMillisecond() const { return m_axis.pixelsPerMillisecond(); }
    // The act's grid rule; the time unchanged while snapping is off.
    int64_t snapTime(int64_t time) const { return m_grid.snapTime(time); }
    // (horizontal scroll value, vertical scroll value).
    QPoint scrollOffset() const;
    // The item's box in content coordinates; row 0 when its track has no row.
    QRect itemRect(const KX::TrackItem* item) const;

    // --- Zoom and rows ---
    void zoomIn();
    void zoomOut();
    void setRowHeight(int height);
    int rowHeight() const override { return m_rowGeometry.rowHeight(); }
    void increaseRowHeight();
    void decreaseRowHeight();
    // The whole act across the viewport; nothing without an act or for an act that ends at or
    // before its start.
    void fitToView();
    void relayout();
    void updateScrollRanges();
    void rebuildRows();

    const std::vector<KX::Track*>& rows() const { return m_rows; }
    // The row of a track; -1 when it has none.
    int rowOfTrack(const KX::Track* track) const;
    // The row under content y, rounded toward minus infinity.
    int rowAt(int y) const { return m_rowGeometry.rowAt(y); }
    // The track's item under content column x: the one holding the column's time, else the
    // last one overlapping the column's time span; null when none.
    KX::TrackItem* trackItemAtColumn(const KX::Track* track, int32_t x) const;

    // --- Grid and view switches ---
    // The act's grid record (not its snap switch); repaints when a value differs.
    void setGridSettings(const KX::Act& act);
    const GridSnap& grid() const { return m_grid; }
    void setGridVisible(bool on);
    void setSnapEnabled(bool on);
    void setSpectrumVisible(bool on);
    bool gridVisible() const { return m_gridVisible; }
    bool snapEnabled() const { return m_grid.snapEnabled; }
    bool spectrumVisible() const { return m_spectrumVisible; }

    // --- Transport ---
    // The playhead cursor onto the time's column.
    void movePlayhead(int64_t time);
    int64_t playheadTime() const { return m_playheadTime; }

    // --- Parts ---
    // The header list the view keeps in step with its rows; not owned.
    void setTrackInfo(TrackInfo* trackInfo);
    TrackInfo* trackInfo() const;
    ItemsViewHost* host() const { return m_host; }
    ShowFileModel* showModel() const;
    Ruler* ruler() const { return m_ruler; }
    Cursor* playheadCursor() const { return m_playheadCursor; }
    Cursor* loopStartCursor() const { return m_loopStartCursor; }
    Cursor* loopEndCursor() const { return m_loopEndCursor; }
    SpectrogramRenderer& spectrogramRenderer() { return *m_spectrogramRenderer; }
    // Replaces the spectrogram renderer (the view starts with its own worker thread).
    void setSpectrogramRenderer(std::unique_ptr<SpectrogramRenderer> thread);
    int spectrogramX() const { return m_spectrogramX; }
    const QPixmap& spectrogramPixmap() const { return m_spectrogramPixmap; }
    // Keeps the spectrogram pixmap in step with content column x at its left edge.
    void requestSpectrogram(int x, bool force);

    // --- Live drag (timelinescroll_drag.cpp) ---
    // A record for every selected item on a track of the act.
    void beginItemDrag();
    // Every dragged item at its starting state shifted by dt and drow rows, where free.
    void moveDraggedItems(int64_t dt, int32_t drow);
    // The group's left (fromLeft) or right edge moved by dt, every item scaled about the other.
    void scaleDraggedItems(int64_t dt, bool fromLeft);
    // Start and end of a freely placed item; untouched unless freePlacement is set.
    void placeFloatingItem(const KX::ShowFileItem& backup, const KX::Track& track, int64_t dt, int64_t& start,
                           int64_t& end) const;
    // The live state as one undo macro with that text; nothing without records.
    void commitItemDrag(const QString& text);
    // The dragged key frame moved by dt from its starting place.
    void dragKeyFrame(int64_t dt);
    const std::vector<DragRecord>& dragRecords() const { return m_dragRecords; }
    bool dragCollision() const { return m_dragCollision; }
    bool floatingSelection() const { return m_floatingSelection; }
    bool freePlacement() const { return m_freePlacement; }
    // Smallest start and largest end of the selected track items; false when there is none.
    bool selectedTrackItemsExtent(int64_t& start, int64_t& end) const;
    // Whether a gesture is under way: a pressed move or scale, a live drag, a key drag, a
    // floating paste or a rubber band.
    bool gestureUnderWay() const;
    // The view's reset before any command: the gesture under way ends, what it changed goes
    // back (restoreSelectedTrackItems), and the rest of a held button is hover only.
    void endGesture();

    // --- Context menu commands (timelinescroll_mouse.cpp) ---
    // The loop range and the show end at the snapped time, each one undo step of the act; no
    // step when the time stays. The loop start never passes the loop end, nor the end the start.
    void setLoopStartAt(int64_t time);
    void setLoopEndAt(int64_t time);
    void setShowEndAt(int64_t time);
    // A copy of the catalogue's prototype on the track from the time up to 50 columns or the
    // next item, as one undo step; nothing inside an item.
    void createItemAt(const KX::ShowFileItem* prototype, KX::Track* track, int64_t time);

    // --- Clipboard and drops (timelinescroll_dragdrop.cpp) ---
    // The new timeline items a payload stands for; the caller owns them.
    std::vector<KX::ShowFileItem*> itemsFromMimeData(const QMimeData* data) const;
    // Cancels a live drag, then turns the payload into new drag records.
    void takeDraggedItems(const QMimeData* data, QObject* source);
    void copyItems();
    void cutItems();
    void pasteItems();
    void checkPatternBusses();
    // Asks whether the busses the pattern uses and the composition lacks are to be added.
    void importMissingBusses(KX::ShowFileItem* patternBusses);

    // --- RulerHost ---
    int horizontalScrollValue() const override;
    int verticalScrollValue() const override;
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    KX::Track* trackAtRow(int row) const override;
    bool hasItemAt(int row, int32_t column) const override;
    KX::TransportClock* clock() const override { return m_clock; }
    KX::ProjectionBus* currentBus() const override;
    uint64_t treeGeneration() const override { return m_treeGeneration; }
    // Moves on with every change that may alter what an item paints: the item delegate's
    // cache key. A rename of a track or a track group leaves it, since no item shows those names.
    uint64_t pictureGeneration() const { return m_pictureGeneration; }

    // --- QAbstractItemView ---
    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

  public slots:
    void setRootIndex(const QModelIndex& index) override;
    void selectAll() override;
    void invertSelection();
    void updateSpectrogramPixmap(QImage image, int x);
    // Abandons an item drag in progress: every item back where it was, new items deleted.
    void restoreSelectedTrackItems();
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void autoScrollTimerTimeOut();
    // The item under a point in content coordinates; null when none.
    Q_INVOKABLE KX::TrackItem* itemAt(const QPoint& point) const;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    KX::Act* act() const;
    // The column of a time as a signed coordinate (clamped to the int range).
    int column(int64_t time) const;
    QRect itemRect(const KX::ShowFileItem* item, int row) const;
    KX::ShowFileItem* itemAtColumn(const KX::Track* track, int32_t x) const;
    // End minus start of the act; 0 for an act that ends at or before its start.
    int64_t showDuration() const;
    void rowHeightChanged();
    QItemSelection allItems() const;
    KX::ShowFileItem* itemOf(const QModelIndex& index) const;
    QModelIndex indexOf(KX::ShowFileItem* item) const;
    // The items of a content rectangle.
    QItemSelection itemsInRect(const QRect& rect) const;

    // --- Gestures (timelinescroll_mouse.cpp) ---
    // The event's position in content coordinates.
    QPoint contentPos(const QPoint& viewportPos) const;
    // The time at content x; snapped() applies the grid only while snapping is on.
    int64_t timeAtX(int x) const { return pixelToTime(x); }
    void updateRubberBand(const QPoint& viewportPos, Qt::KeyboardModifiers modifiers);
    void deleteRubberBand();
    void releaseHold();
    void selectOnly(const QModelIndex& index);
    // The key frame of the item under content point p, or -1.
    int keyFrameAt(const KX::TrackItem* item, const QPoint& p) const;
    void showContextMenu(QContextMenuEvent* event);
    void setLoopRange(int64_t time, bool start);
    // `before` (taken over) is the act's state before an edit made in place.
    void recordActChange(std::unique_ptr<KX::ShowFileItem>& before, const QString& text);
    void endGestureFlags();

    // --- Live drag internals (timelinescroll_drag.cpp) ---
    struct MoveTarget
    {
        KX::Track* track = nullptr;
        int64_t start = 0;
        int64_t end = 0;
    };
    // The move's outcome by changing times only, when that gives the same tree as taking the
    // items out and putting them back; false, nothing changed, otherwise.
    bool moveInPlace(const std::vector<MoveTarget>& targets, int64_t showEnd);
    // The record's source track when it still is a row; null otherwise.
    KX::Track* recordTrack(const DragRecord& record) const;
    // A live step clears the selection and holds the tracks' notifications; its end selects the
    // placed items, lets each track report its change and repaints.
    void beginLiveStep();
    void endLiveStep();
    void detachDraggedItems();
    void reselectPlacedItems();
    void deleteRecords();
    // The documents a file drop put into the tree go again.
    void deleteFloatingItems();
    // A removal the view did not make takes what a gesture moves (its items, their tracks, the
    // documents a file drop added): the gesture is lost and is abandoned once the removal is
    // over, never committed, and the removed items are not put back.
    void forgetRemovedDragState(KX::ShowFileItem* parent, int first, int last);
    // Abandons a lost gesture; true when there was one.
    bool abandonLostGesture();
    void paintDragOutlines(QPainter& painter, const QRect& area) const;
    // Drag event position: its time (snapped) and row.
    int64_t dragEventTime(const QPoint& pos) const;
    int dragEventRow(const QPoint& pos) const;
    void giveDefaultBusses();
    void repaintTrackGap(KX::Track* track, int first, int last);
    // The playhead's previews are stale after any change of the tree, and the item pictures
    // unless picturesStay.
    void noteTreeChange(bool picturesStay = false);
    // True for a rename of a track or track group, and for the notices of their ancestors that
    // follow it up the tree.
    bool isTrackRenameNotice(const KX::ShowFileItem* item, const QModelIndex& topLeft,
                             const QModelIndex& bottomRight, const QVector<int>& roles);
    void syncActionsFromAct();
    void placeCursors();
    void paintGrid(QPainter& painter, const QRect& area) const;
    void paintRows(QPainter& painter, const QRect& area);
    // A request for content columns first .. last with the view's state as it is now.
    SpectrogramRequest spectrogramRequest(int first, int last, bool full) const;

    Ruler* m_ruler = nullptr;
    Cursor* m_playheadCursor = nullptr;
    Cursor* m_loopStartCursor = nullptr;
    Cursor* m_loopEndCursor = nullptr;
    std::vector<KX::Track*> m_rows;
    QHash<const KX::Track*, int> m_rowOfTrack;
    TimeAxis m_axis;
    RowGeometry m_rowGeometry;
    GridSnap m_grid;
    bool m_gridVisible = false;
    bool m_spectrumVisible = false;
    // Gestures: auto-scroll, the item under the mouse, the press and its flags.
    int32_t m_autoScrollDelta = 0;
    int32_t m_autoScrollSpeed = 0;
    QTimer m_autoScrollTimer;
    KX::TrackItem* m_hoverItem = nullptr;
    int64_t m_pressTime = 0;
    int m_pressRow = 0;
    QPoint m_pressPos;
    bool m_floatingSelection = false;
    bool m_dragLeft = false;
    bool m_dragRight = false;
    bool m_dragStarted = false;
    bool m_freePlacement = false;
    bool m_dragCollision = false;
    bool m_heldByPress = false;
    RubberBand* m_rubberBand = nullptr;
    QItemSelection m_pressSelection;
    // Live drag state.
    std::vector<DragRecord> m_dragRecords;
    int64_t m_dragGroupStart = 0;
    int64_t m_dragGroupEnd = 0;
    int m_currentDragRecord = -1;
    std::vector<KX::ShowFileItem*> m_floatingItems;
    // Why each dropped file that found no place was left out, for the status bar on the drop.
    QStringList m_refusedFiles;
    std::vector<KX::Track*> m_heldTracks;
    KX::TrackItem* m_keyDragItem = nullptr;
    std::unique_ptr<KX::ShowFileItem> m_keyDragBackup;
    int m_keyDragIndex = -1;
    // Set while the view itself takes items out of the tree: those removals forget nothing.
    bool m_changingLive = false;
    // Set when a removal made elsewhere took part of the gesture away.
    bool m_gestureLost = false;
    // The tree is torn down with the view: a cancel selects nothing any more.
    bool m_destroying = false;
    QPixmap m_spectrogramPixmap;
    std::unique_ptr<SpectrogramRenderer> m_spectrogramRenderer;
    int32_t m_spectrogramX = 0;
    int64_t m_playheadTime = 0;
    // The act's times the view was last laid out for, so that a change notice of the act
    // re-lays the view only when they moved.
    struct ActTimes
    {
        int64_t start = 0, end = 0, loopStart = 0, loopEnd = 0;
        bool operator==(const ActTimes& o) const
        {
            return start == o.start && end == o.end && loopStart == o.loopStart && loopEnd == o.loopEnd;
        }
    };
    ActTimes m_shownActTimes;
    QPointer<TrackInfo> m_trackInfo;
    KX::TransportClock* m_clock;
    ItemsViewHost* m_host;
    TimeLineItemDelegate* m_delegate = nullptr;
    QMetaObject::Connection m_rowsRemovedConnection;
    QMetaObject::Connection m_rowsMovedConnection;
    QMetaObject::Connection m_layoutConnection;
    QMetaObject::Connection m_undoConnection;
    // Counts changes of the rows and of the tree below the act: the playhead previews' cache key.
    uint64_t m_treeGeneration = 0;
    uint64_t m_pictureGeneration = 0;
    // During a rename's notices: the item whose notice comes next (only compared, never read).
    const KX::ShowFileItem* m_renameNoticeNext = nullptr;
};

// The item at the view's root index: the act, or null without one.
KX::ShowFileItem* viewRootItem(const TimeLineScroll* view);

} // namespace TimeLine
