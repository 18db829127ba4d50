#pragma once

#include <QAbstractProxyModel>

class ShowFileModel;

namespace KX {
class ShowFileItem;
} // namespace KX

// Passes the show tree through unchanged (same rows, columns, data and item pointers) but forwards
// the source's change notifications only for the part of the tree under one root item, so the
// editor's small views do not react to everything that happens anywhere in the document.
class FilterProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

  public:
    FilterProxyModel(QObject* parent, KX::ShowFileItem* rootItem, ShowFileModel* source);

    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Frames are refused where no frame can go (the layer, palette and gradient lists): such a
    // drop would take nothing in, and a move would lose the frames.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Null for an invalid index; the root item for an index without an item.
    KX::ShowFileItem* itemFromIndex(const QModelIndex& index) const;
    QModelIndex indexForItem(KX::ShowFileItem* item) const;

  private slots:
    void filterDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void filterRowsRemoved(const QModelIndex& parent, int start, int end);
    void filterRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void filterRowsInserted(const QModelIndex& parent, int start, int end);
    void filterRowsAboutToBeInserted(const QModelIndex& parent, int start, int end);

  private:
    bool passes(const KX::ShowFileItem* item) const;
    bool passesParent(const QModelIndex& sourceParent) const;

    ShowFileModel* m_source;
    KX::ShowFileItem* m_rootItem;
};
