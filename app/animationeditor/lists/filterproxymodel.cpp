/*
 * Lays a one-to-one proxy over the show tree: an index keeps its row, column and item pointer, and
 * only the model it belongs to changes. Structure queries are mapped to the source, answered there
 * and mapped back, except rowCount(), which asks the item itself. The source's signals end in the
 * filter slots, which pass them on depending on the parent item. Insertions and removals come as
 * begin and end pairs, so both halves must reach the same verdict.
 */
#include "app/animationeditor/lists/filterproxymodel.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

FilterProxyModel::FilterProxyModel(QObject* parent, KX::ShowFileItem* rootItem, ShowFileModel* source)
    : QAbstractProxyModel(parent), m_source(source), m_rootItem(rootItem)
{
    // QAbstractProxyModel does not forward row and data changes by itself; without these
    // connections the views on the proxy would not hear of them.
    connect(source, &QAbstractItemModel::dataChanged, this, &FilterProxyModel::filterDataChanged);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &FilterProxyModel::filterRowsRemoved);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FilterProxyModel::filterRowsAboutToBeRemoved);
    connect(source, &QAbstractItemModel::rowsInserted, this, &FilterProxyModel::filterRowsInserted);
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, &FilterProxyModel::filterRowsAboutToBeInserted);
    setSourceModel(source);
}

QModelIndex FilterProxyModel::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid())
        return QModelIndex();
    return createIndex(source.row(), source.column(), source.internalPointer());
}

QModelIndex FilterProxyModel::mapToSource(const QModelIndex& proxy) const
{
    auto* item = static_cast<KX::ShowFileItem*>(proxy.internalPointer());
    if (!proxy.isValid() || !item)
        return QModelIndex();
    // The index must belong to the source model, so it is looked up from the item instead of being
    // created here. The lookup gives column 0; another column is its sibling, for example row 4,
    // column 2 by way of row 4, column 0.
    const QModelIndex first = m_source->indexOfItem(item);
    return proxy.column() == 0 ? first : first.sibling(first.row(), proxy.column());
}

QModelIndex FilterProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    return mapFromSource(m_source->index(row, column, mapToSource(parent)));
}

QModelIndex FilterProxyModel::parent(const QModelIndex& child) const
{
    return mapFromSource(m_source->parent(mapToSource(child)));
}

int FilterProxyModel::rowCount(const QModelIndex& parent) const
{
    const auto* item = static_cast<const KX::ShowFileItem*>(parent.internalPointer());
    // An invalid parent has no rows here, so a view shows something only once it has a valid root
    // index.
    return parent.isValid() && item ? int(item->childCount()) : 0;
}

int FilterProxyModel::columnCount(const QModelIndex& parent) const
{
    return m_source->columnCount(mapToSource(parent));
}

bool FilterProxyModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                       const QModelIndex& parent) const
{
    if (const auto* payload = dynamic_cast<const ShowFileItemMimeData*>(data);
        payload && !payload->itemsOfType(KX::TypeId::Frame).empty()) {
        const KX::ShowFileItem* target = itemFromIndex(parent);
        // A frame is let through as a target even when it would not accept another frame as a
        // child.
        if (!target ||
            !(target->acceptsChild(KX::TypeId::Frame) || uint32_t(target->typeId()) == KX::TypeId::Frame))
            return false;
    }
    return QAbstractProxyModel::canDropMimeData(data, action, row, column, parent);
}

bool FilterProxyModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                    const QModelIndex& parent)
{
    // Tested again so that a caller going straight to the drop meets the same frame rule as a
    // drag.
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    return m_source->dropMimeData(data, action, row, column, mapToSource(parent));
}

KX::ShowFileItem* FilterProxyModel::itemFromIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    auto* item = static_cast<KX::ShowFileItem*>(index.internalPointer());
    return item ? item : m_rootItem;
}

QModelIndex FilterProxyModel::indexForItem(KX::ShowFileItem* item) const
{
    return item ? createIndex(int(item->index()), 0, item) : QModelIndex();
}

bool FilterProxyModel::passes(const KX::ShowFileItem* item) const
{
    // The root counts as inside because rows directly under it are announced with the root as
    // their parent. A levelsBelow() of 0 is read as not being below the root.
    return item && (item == m_rootItem || item->levelsBelow(m_rootItem) != 0);
}

bool FilterProxyModel::passesParent(const QModelIndex& sourceParent) const
{
    return passes(m_source->itemFromIndex(sourceParent));
}

void FilterProxyModel::filterDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QVector<int>& roles)
{
    const KX::ShowFileItem* item = m_source->itemFromIndexOrNull(topLeft);
    // The parent decides, not the changed item: a change of the root item itself is held back when
    // the root's own parent lies outside. A change without an item or without a parent item is
    // forwarded.
    const KX::ShowFileItem* parentItem = item ? item->parent() : nullptr;
    if (parentItem && !passes(parentItem))
        return;
    emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
}

void FilterProxyModel::filterRowsAboutToBeInserted(const QModelIndex& parent, int start, int end)
{
    if (passesParent(parent))
        beginInsertRows(mapFromSource(parent), start, end);
}

void FilterProxyModel::filterRowsInserted(const QModelIndex& parent, int, int)
{
    // Tests the same parent as the begin half; an end without its begin would upset the model's
    // bookkeeping.
    if (passesParent(parent))
        endInsertRows();
}

void FilterProxyModel::filterRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (passesParent(parent))
        beginRemoveRows(mapFromSource(parent), start, end);
}

void FilterProxyModel::filterRowsRemoved(const QModelIndex& parent, int, int)
{
    // The parent stays in the tree when its rows go, so it can still be tested here.
    if (passesParent(parent))
        endRemoveRows();
}
