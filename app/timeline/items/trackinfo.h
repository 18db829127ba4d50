#pragma once

#include <QListView>

class ShowFileModel;

namespace KX {
class ShowFileItem;
class Track;
class TrackGroup;
} // namespace KX

namespace TimeLine {

class TimeLineScroll;
class TrackStandardItemModel;

// The track header list beside the items view: one header per row of the view, at the same
// pitch, under a "Tracks" caption in the ruler's band. Inserts tracks and subtrack groups and
// removes tracks, each as one undo step on the compositions' stack.
class TrackInfo : public QListView
{
    Q_OBJECT

  public:
    explicit TrackInfo(QWidget* parent);

    // Binds the list to the view: its delegate and model read the view's rows. Not owned.
    void setItemsView(TimeLineScroll* itemsView);
    TimeLineScroll* itemsView() const { return m_itemsView; }
    TrackStandardItemModel* headerModel() const { return m_model; }
    // Whether the drag in progress points at the lower edge of a header (after its track).
    bool dropsBelowHeader() const { return dropIndicatorPosition() == BelowItem; }

    // One header per row of the items view, in row order; clears selection and current row.
    void rebuildHeaders();
    // Repaints the header of one row.
    void updateHeader(int row);

    // A new track before the current row's track, else at the end of the act's first track
    // group; undo text "Insert Track". False when there is nowhere to put it.
    bool insertTrack();
    // Undo macro "Remove selected tracks", begun also when nothing is selected.
    void removeSelectedTracks();

    // The context menu's commands on the track of a row; each is one undo step.
    bool insertTracksAfter(int row, int count);
    bool insertSubtracksAfter(int row, int count);
    bool removeTrackAt(int row);

    // Removes the nested groups of `group` that have no children; a group emptied by this pass
    // stays until the next one.
    static void removeEmptyTrackGroups(ShowFileModel* model, KX::TrackGroup* group);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Files go onto the timeline beside the headers: over a header they are refused, with the
    // reason in the status line.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

  private:
    ShowFileModel* showModel() const;
    KX::Track* trackOfRow(int row) const;
    // removeEmptyTrackGroups for every group directly under the act.
    void pruneGroups();
    void removeTrack(KX::Track* track);
    void endItemDrag();
    // Whether the drag carries files and no show objects; says so in the status line then.
    bool refusesFiles(const QDropEvent* event);

    TimeLineScroll* m_itemsView = nullptr;
    TrackStandardItemModel* m_model = nullptr;
};

} // namespace TimeLine
