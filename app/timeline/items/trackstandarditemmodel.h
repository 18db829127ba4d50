#pragma once

#include <QStandardItemModel>

class ShowFileModel;

namespace KX {
class Track;
}

namespace TimeLine {

class TimeLineScroll;

// The header list's model: one empty, draggable and droppable item per row of the items view.
// Dragged headers carry their tracks; drops on a header go into that track, drops between
// headers beside the track at that place, both through the show tree model.
class TrackStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

  public:
    TrackStandardItemModel(QObject* parent, TimeLineScroll* itemsView);

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    // Whether the show tree's drop rules take the payload where the drop would land.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Refused: the headers mirror the view's rows and only the view rebuilds them (a move out
    // of the list would otherwise drop headers of tracks that stay).
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  private:
    // Where in the show tree a drop at (row, parent) of the headers lands; no model: nowhere.
    struct DropTarget
    {
        ShowFileModel* model = nullptr;
        int row = -1;
        QModelIndex parent;
    };
    DropTarget dropTarget(int row, const QModelIndex& parent) const;
    KX::Track* trackOfRow(int row) const;

    TimeLineScroll* m_view;
};

} // namespace TimeLine
