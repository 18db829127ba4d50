#pragma once

#include <QAbstractProxyModel>
#include <QHash>
#include <QModelIndexList>

#include <functional>
#include <string>
#include <vector>

class ShowFileModel;

namespace KX {
class Projector;
class Projectors;
class ShowFileItem;
} // namespace KX

namespace Settings {

// The mapping table over the show model: one row per projector, column 0 its attenuation, then
// one column per bus of the current composition followed by the names of mappings that match no
// bus (yellow headers). Indexes carry no pointer: a cell's item is looked up by row and bus name, so
// a kept index never points at a deleted mapping.
//
// Both folders are looked up at every use, never kept: a composition that is closed or replaced
// leaves nothing behind to read. Main thread; the tree is read without its lock.
class RegionsProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

  public:
    using Lookup = std::function<KX::ShowFileItem*()>;
    // A role whose value changes whenever what a cell previews changes; previews are cached on it.
    static constexpr int PreviewKeyRole = Qt::UserRole + 64;

    RegionsProxyModel(QObject* parent, Lookup projectors, Lookup busses);

    void setSourceModel(QAbstractItemModel* model) override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    KX::ShowFileItem* itemFromIndex(const QModelIndex& index) const;
    // Empty for column 0 and beyond the last column.
    std::string busName(int column) const;
    // -1 when no column has that name.
    int columnOfBus(const std::string& name) const;
    int busCount() const { return m_busCount; }
    KX::Projector* projectorAt(int row) const;
    // Rebuilds the column list from the busses and the mappings' names.
    void updateColumns();

  private:
    KX::Projectors* projectors() const;
    KX::ShowFileItem* busses() const;
    ShowFileModel* showModel() const;
    // The attenuation or mapping a change below it belongs to, with its cell; null when none.
    KX::ShowFileItem* cellItemOf(KX::ShowFileItem* item, QModelIndex* cell) const;
    int projectorRow(const KX::ShowFileItem* projector) const;
    void touch(const KX::ShowFileItem* item);

    void mDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void mRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void mRowsInserted(const QModelIndex& parent, int first, int last);
    void mRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void mRowsRemoved(const QModelIndex& parent, int first, int last);

    Lookup m_projectors;
    Lookup m_busses;
    std::vector<std::string> columnNames;
    int m_busCount = 0;
    QModelIndexList pendingCells;
    bool m_insertingRows = false;
    bool m_removingRows = false;
    // Preview keys: a fresh number for every change of a cell's item; forgotten on removals, so a
    // new item at a freed address never meets an old key.
    mutable QHash<const KX::ShowFileItem*, quint64> m_previewKeys;
    mutable quint64 m_nextKey = 1;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace Settings
