/*
 * Shows the projectors folder as a table: a row for each child, the attenuation in column 0, and
 * after it a column for each bus and for each mapping name that no bus has. Cells are not stored;
 * they are looked up in the show tree at each call, by row and by column name. What the model does
 * keep is the column names, the bus count, the preview keys and some marks that last from an
 * "about to" signal to its follow-up. Changes in the source are translated by cellItemOf, which
 * finds the cell an item lies in, and by updateColumns, which brings the columns up to date. Drops
 * write into the tree and go on the undo stack when there is a show model.
 */
#include "app/projectors/mapping/regionsproxymodel.h"

#include "app/projectors/mapping/regionfieldscommand.h"
#include "app/projectors/testframes/testframes.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/projector.h"

#include <QBrush>
#include <QIcon>
#include <QMimeData>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace Settings {

namespace {

const char* const ItemsFormat = "application/kxlib-internal";

// Null counts as no match, so a lookup's result can be tested in one step.
bool isType(const KX::ShowFileItem* item, uint32_t type)
{
    return item && item->typeId() == int(type);
}

// Deletes what a drop decoded and did not keep.
struct DecodedItems
{
    std::vector<KX::ShowFileItem*> items;
    ~DecodedItems()
    {
        for (KX::ShowFileItem* item : items)
            delete item;
    }
    // The caller becomes the owner, as the destructor no longer sees the item. The list must not
    // be empty.
    KX::ShowFileItem* takeFirst()
    {
        KX::ShowFileItem* first = items.front();
        items.erase(items.begin());
        return first;
    }
};

} // namespace

// The folders are given as functions and asked for at each use, so the model needs no notice when
// a folder appears later or is replaced.
RegionsProxyModel::RegionsProxyModel(QObject* parent, Lookup projectors, Lookup busses)
    : QAbstractProxyModel(parent), m_projectors(std::move(projectors)), m_busses(std::move(busses))
{
}

KX::Projectors* RegionsProxyModel::projectors() const
{
    KX::ShowFileItem* item = m_projectors ? m_projectors() : nullptr;
    return isType(item, KX::TypeId::Projectors) ? static_cast<KX::Projectors*>(item) : nullptr;
}

KX::ShowFileItem* RegionsProxyModel::busses() const
{
    KX::ShowFileItem* item = m_busses ? m_busses() : nullptr;
    return isType(item, KX::TypeId::ProjectionBusses) ? item : nullptr;
}

ShowFileModel* RegionsProxyModel::showModel() const
{
    // Null when the source is missing or of another class, which the callers check.
    return qobject_cast<ShowFileModel*>(sourceModel());
}

void RegionsProxyModel::setSourceModel(QAbstractItemModel* model)
{
    // Disconnects the kept handles one by one, which leaves other connections between the two
    // objects alone.
    for (const QMetaObject::Connection& c : m_sourceConnections)
        disconnect(c);
    m_sourceConnections.clear();
    beginResetModel();
    QAbstractProxyModel::setSourceModel(model);
    // The names are emptied within the reset, so views start with the attenuation column alone;
    // updateColumns then adds the rest as an ordinary column insertion.
    columnNames.clear();
    m_busCount = 0;
    m_previewKeys.clear();
    endResetModel();
    if (!model)
        return;
    m_sourceConnections << connect(model, &QAbstractItemModel::dataChanged, this, &RegionsProxyModel::mDataChanged)
                        << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                                   &RegionsProxyModel::mRowsAboutToBeInserted)
                        << connect(model, &QAbstractItemModel::rowsInserted, this, &RegionsProxyModel::mRowsInserted)
                        << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                   &RegionsProxyModel::mRowsAboutToBeRemoved)
                        << connect(model, &QAbstractItemModel::rowsRemoved, this, &RegionsProxyModel::mRowsRemoved)
                        << connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                                   [this] { beginResetModel(); })
                        << connect(model, &QAbstractItemModel::modelReset, this, [this] {
                               columnNames.clear();
                               m_busCount = 0;
                               m_previewKeys.clear();
                               // The reset has to be closed first, because updateColumns may begin
                               // a column insertion of its own.
                               endResetModel();
                               updateColumns();
                           });
    updateColumns();
}

// --- Shape ----------------------------------------------------------------------------------

int RegionsProxyModel::rowCount(const QModelIndex& parent) const
{
    const KX::Projectors* folder = projectors();
    // Counted in the tree at each call. Cells have no children, so a valid parent has no rows.
    return parent.isValid() || !folder || !sourceModel() ? 0 : int(folder->childCount());
}

int RegionsProxyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1 + int(columnNames.size());
}

bool RegionsProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0;
}

KX::Projector* RegionsProxyModel::projectorAt(int row) const
{
    const KX::Projectors* folder = projectors();
    // A negative row is refused before the cast, which would turn it into a huge position.
    KX::ShowFileItem* item = folder && row >= 0 ? folder->child(unsigned(row)) : nullptr;
    return isType(item, KX::TypeId::Projector) ? static_cast<KX::Projector*>(item) : nullptr;
}

KX::ShowFileItem* RegionsProxyModel::itemFromIndex(const QModelIndex& index) const
{
    // The number of names is itself the last valid column: three names make columns 0 to 3.
    if (!index.isValid() || index.model() != this || !sourceModel() || index.column() > int(columnNames.size()))
        return nullptr;
    KX::Projector* projector = projectorAt(index.row());
    if (!projector)
        return nullptr;
    if (index.column() == 0)
        return projector->attenuation();
    KX::ShowFileItem* folder = projector->mappings();
    // Found by name, so the order of the mappings in their folder does not matter; column 2 looks
    // for columnNames[1]. No match means an empty cell.
    KX::ShowFileItem* region = folder ? folder->findChild(columnNames[size_t(index.column() - 1)]) : nullptr;
    return isType(region, KX::TypeId::ProjectionRegion) ? region : nullptr;
}

QModelIndex RegionsProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column > int(columnNames.size()))
        return QModelIndex();
    // The index carries row and column only, no item pointer, so it cannot lead to a deleted item.
    return createIndex(row, column);
}

QModelIndex RegionsProxyModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QModelIndex RegionsProxyModel::sibling(int row, int column, const QModelIndex&) const
{
    return index(row, column);
}

std::string RegionsProxyModel::busName(int column) const
{
    return column >= 1 && column <= int(columnNames.size()) ? columnNames[size_t(column - 1)] : std::string();
}

int RegionsProxyModel::columnOfBus(const std::string& name) const
{
    const auto at = std::find(columnNames.begin(), columnNames.end(), name);
    // Shifted by one for the attenuation column: the first name is column 1. An unknown name gives
    // -1.
    return at == columnNames.end() ? -1 : int(at - columnNames.begin()) + 1;
}

int RegionsProxyModel::projectorRow(const KX::ShowFileItem* projector) const
{
    const KX::Projectors* folder = projectors();
    // The position counts as a row only below the projectors folder, hence the check of the
    // parent.
    return projector && folder && projector->parent() == folder ? int(projector->index()) : -1;
}

QModelIndex RegionsProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    KX::ShowFileItem* item = itemFromIndex(proxyIndex);
    ShowFileModel* model = showModel();
    // An empty cell has no item and so no source index, though its proxy index is valid.
    return item && model ? model->indexOfItem(item) : QModelIndex();
}

QModelIndex RegionsProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && sourceIndex.isValid() ? model->itemFromIndexOrNull(sourceIndex) : nullptr;
    QModelIndex cell;
    // An item deeper inside a cell, such as a zone of an attenuation, has no index of its own
    // here, so the cell must belong to exactly this item.
    if (item && cellItemOf(item, &cell) == item)
        return cell;
    return QModelIndex();
}

// Walks up from the item to the attenuation or mapping of a table cell it lies in.
KX::ShowFileItem* RegionsProxyModel::cellItemOf(KX::ShowFileItem* item, QModelIndex* cell) const
{
    // Ends at the root, which has no parent. A zone inside the attenuation of the projector in row
    // 2 climbs to that attenuation and yields cell (2, 0).
    for (KX::ShowFileItem* at = item; at && at->parent(); at = at->parent()) {
        KX::ShowFileItem* up = at->parent();
        if (isType(at, KX::TypeId::Attenuation) && projectorRow(up) >= 0) {
            if (cell)
                *cell = createIndex(projectorRow(up), 0);
            return at;
        }
        if (isType(at, KX::TypeId::ProjectionRegion) && isType(up, KX::TypeId::RegionFolder)) {
            // A mapping lies in a region folder, and that folder in the projector, so the row
            // comes from two levels up.
            const int row = projectorRow(up->parent());
            const int column = row >= 0 ? columnOfBus(at->name()) : -1;
            // The name may have no column yet, as between an insertion in the source and
            // updateColumns.
            if (column < 1)
                return nullptr;
            if (cell)
                *cell = createIndex(row, column);
            return at;
        }
    }
    return nullptr;
}

// --- Data -----------------------------------------------------------------------------------

QVariant RegionsProxyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    // Views ask for every role at every paint; only these are answered.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
    case Qt::UserRole:
    case PreviewKeyRole:
        break;
    default:
        return QVariant();
    }
    KX::Projector* projector = projectorAt(index.row());
    if (!projector)
        return QVariant();
    // Null for an empty cell, which still has a tool tip but no other data.
    KX::ShowFileItem* item = itemFromIndex(index);
    switch (role) {
    case Qt::ToolTipRole: {
        const QString projectorName = QString::fromStdString(projector->name());
        if (index.column() == 0)
            return tr("Attenuation for Projector \"%1\".").arg(projectorName);
        const QString bus = QString::fromStdString(busName(index.column()));
        return item ? tr("Mapping: How Bus \"%1\" is shown on Projector \"%2\".").arg(bus, projectorName)
                    : tr("No mapping: Bus \"%1\" is not shown on Projector \"%2\".").arg(bus, projectorName);
    }
    case Qt::UserRole:
        return item ? QVariant::fromValue(item) : QVariant();
    case PreviewKeyRole: {
        if (!item)
            return QVariant();
        // The key is made at the first request and stays until touch replaces it or a removal or
        // reset clears the keys. The counter only goes up, so an unchanged key means that no
        // change was reported for the item.
        auto at = m_previewKeys.find(item);
        if (at == m_previewKeys.end())
            at = m_previewKeys.insert(item, m_nextKey++);
        return at.value();
    }
    default:
        return item && showModel() ? showModel()->data(showModel()->indexOfItem(item), role) : QVariant();
    }
}

bool RegionsProxyModel::setData(const QModelIndex&, const QVariant&, int)
{
    // Cells are named after their bus: nothing is renamed through the table.
    return false;
}

Qt::ItemFlags RegionsProxyModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !sourceModel())
        return Qt::NoItemFlags;
    // Empty cells get the same flags, which lets a drop fill them.
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemIsEnabled;
}

QVariant RegionsProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns past the buses come from mappings whose name no bus has. With three buses and five
    // names, columns 0 to 3 are white and 4 and 5 yellow.
    if (role == Qt::ForegroundRole)
        return QBrush(section <= m_busCount ? Qt::white : Qt::yellow);
    if (orientation == Qt::Vertical) {
        KX::Projector* projector = projectorAt(section);
        return role == Qt::DisplayRole && projector ? QString::fromStdString(projector->name()) : QVariant();
    }
    if (section < 0 || section > int(columnNames.size()))
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (section == 0)
            return tr("Attenuation");
        const std::string& name = columnNames[size_t(section - 1)];
        // The test frames' mapping keeps its stored name, the target the players look for; only
        // its column reads in the user's language.
        if (section > m_busCount && name == Settings::TestFrames::DefaultTarget)
            return tr("Test Frames");
        return QString::fromStdString(name);
    }
    if (role == Qt::DecorationRole)
        return QIcon(section == 0 ? QStringLiteral(":/res/attenuation.svg") : QStringLiteral(":/res/bus.svg"));
    return QVariant();
}

// --- Drag and drop --------------------------------------------------------------------------

QStringList RegionsProxyModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain"), QStringLiteral("application/x-color"),
            QString::fromLatin1(ItemsFormat)};
}

Qt::DropActions RegionsProxyModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions RegionsProxyModel::supportedDragActions() const
{
    // With a move, the view would remove the dragged cells after the drop; a copy leaves them in
    // place.
    return Qt::CopyAction;
}

// Empty cells add nothing. When no item is left the result is null, and a Qt view then starts no
// drag.
QMimeData* RegionsProxyModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<KX::ShowFileItem*> items;
    for (const QModelIndex& index : indexes) {
        if (KX::ShowFileItem* item = itemFromIndex(index))
            items.push_back(item);
    }
    // Copies, never pointers into the tree: the tree may change before the drop.
    return items.empty() ? nullptr : ShowFileModel::createMimeData(items);
}

bool RegionsProxyModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                        const QModelIndex& parent) const
{
    // A drop onto a cell arrives with that cell as the parent, so row and column are not looked
    // at; a drop beside the cells has no valid parent and is refused.
    return data && data->hasFormat(QString::fromLatin1(ItemsFormat)) && parent.isValid() &&
           projectorAt(parent.row()) && parent.column() <= int(columnNames.size());
}

bool RegionsProxyModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                     const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    KX::Projector* projector = projectorAt(parent.row());
    DecodedItems decoded;
    decoded.items = ShowFileModel::readItemsFromBytes(data->data(QString::fromLatin1(ItemsFormat)));
    if (decoded.items.empty())
        return false;
    // One cell takes one item: the first decides, and DecodedItems deletes the others.
    KX::ShowFileItem* first = decoded.items.front();
    ShowFileModel* model = showModel();
    const QString text = tr("Drop on Mapping Table");
    // A drop overwrites what the cell held: one undo step on the projectors' stack.
    const auto overwrite = [&](KX::ShowFileItem* target, const std::string* name) {
        // Cloned before the assignment, which replaces the old content that the undo step needs.
        // Without a show model there is no undo step and so no clone.
        KX::ShowFileItem* before = model ? target->clone() : nullptr;
        target->assignAll(*first);
        if (name)
            target->setName(*name);
        if (before)
            model->modifyItem(before, target, false, text);
    };
    if (parent.column() == 0) {
        KX::Attenuation* attenuation = projector->attenuation();
        // The type has to fit the column: an attenuation for column 0, a mapping for the others.
        if (!attenuation || !isType(first, KX::TypeId::Attenuation))
            return false;
        overwrite(attenuation, nullptr);
        return true;
    }
    KX::ShowFileItem* folder = projector->mappings();
    if (!folder || !isType(first, KX::TypeId::ProjectionRegion))
        return false;
    const std::string bus = columnNames[size_t(parent.column() - 1)];
    KX::ShowFileItem* existing = folder->findChild(bus);
    if (isType(existing, KX::TypeId::ProjectionRegion)) {
        // Only the values that change are the step's, so page edits around it stay.
        auto* target = static_cast<KX::ProjectionRegion*>(existing);
        // Taken before the copy, since the command compares these values with the region
        // afterwards. Dropping an offsetX of 0.2 on a cell with 0.5 records 0.5 for undo, with the
        // OffsetX bit as the mask.
        const RegionFieldsCommand::Snapshot before = RegionFieldsCommand::take(model, target);
        RegionFieldsCommand::copy(*static_cast<const KX::ProjectionRegion*>(first), *target);
        auto command = std::make_unique<RegionFieldsCommand>(model, text);
        command->addChanges(before);
        QUndoStack* stack = model ? model->undoStack(ShowFileModel::ProjectorsStack) : nullptr;
        // A drop of equal values leaves no undo step. The stack takes ownership, and the redo that
        // push calls does nothing, as the region already holds the new values.
        if (stack && !command->isEmpty())
            stack->push(command.release());
        return true;
    }
    std::unique_ptr<KX::ShowFileItem> region(decoded.takeFirst());
    // The cell finds its mapping by name, so the copy has to take the name of the bus it was
    // dropped on, or it would show up in the column it came from.
    region->setName(bus);
    if (model)
        return model->insertItem(folder, int(folder->childCount()), region.release(), text);
    folder->appendChild(region.release());
    return true;
}

// --- Following the show model ---------------------------------------------------------------

void RegionsProxyModel::updateColumns()
{
    // Bus names come first, in folder order, then the names found only on mappings, each once.
    // Buses A and B with mappings A and C give A, B, C and a bus count of 2.
    std::vector<std::string> names;
    if (const KX::ShowFileItem* folder = busses()) {
        for (const KX::ShowFileItem* bus : folder->children())
            names.push_back(bus->name());
    }
    const int count = int(names.size());
    if (const KX::Projectors* folder = projectors()) {
        for (const KX::ShowFileItem* child : folder->children()) {
            if (!isType(child, KX::TypeId::Projector))
                continue;
            const KX::ShowFileItem* mappings = static_cast<const KX::Projector*>(child)->mappings();
            if (!mappings)
                continue;
            for (const KX::ShowFileItem* region : mappings->children()) {
                if (std::find(names.begin(), names.end(), region->name()) == names.end())
                    names.push_back(region->name());
            }
        }
    }
    const int oldLength = int(columnNames.size());
    const int newLength = int(names.size());
    const int oldCount = m_busCount;
    // Stored before the signals below, because views answer them by asking headerData, which reads
    // the count.
    m_busCount = count;
    // Names are compared by position. When A, B, C becomes A, C, column 2 is reported as changed
    // to C and then column 3 is removed, which needs no search for the name that went.
    for (int j = 0; j < std::min(oldLength, newLength); ++j) {
        if (columnNames[size_t(j)] != names[size_t(j)]) {
            columnNames[size_t(j)] = names[size_t(j)];
            emit headerDataChanged(Qt::Horizontal, j + 1, j + 1);
            // Its cells now show the mappings of the new name, or none.
            if (rowCount() > 0)
                emit dataChanged(index(0, j + 1), index(rowCount() - 1, j + 1));
        }
    }
    if (newLength > oldLength) {
        // The shared positions are equal by now, so what is left is a difference at the end. Going
        // from two names to four inserts columns 3 and 4. The names must be replaced between begin
        // and end, as columnCount follows them.
        beginInsertColumns(QModelIndex(), oldLength + 1, newLength);
        columnNames = names;
        endInsertColumns();
    } else if (newLength < oldLength) {
        beginRemoveColumns(QModelIndex(), newLength + 1, oldLength);
        columnNames = names;
        endRemoveColumns();
    }
    if (oldCount != count) {
        // Header colours follow the bus count.
        const int first = std::min(oldCount, count) + 1;
        // Columns between the old and the new count change colour: from two buses to three among
        // five names, that is column 3. The limit to newLength leaves out columns that were just
        // removed, and the range may then be empty.
        const int last = std::min(std::max(oldCount, count), newLength);
        if (first <= last)
            emit headerDataChanged(Qt::Horizontal, first, last);
    }
}

// Insert replaces an existing key, so the item gets a number it did not have before.
void RegionsProxyModel::touch(const KX::ShowFileItem* item)
{
    m_previewKeys.insert(item, m_nextKey++);
}

void RegionsProxyModel::mDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                     const QVector<int>& roles)
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && topLeft.isValid() ? model->itemFromIndexOrNull(topLeft) : nullptr;
    // The changed rows share one parent, so the first one tells which part of the tree the signal
    // is about. The root has no parent and is not shown in the table.
    KX::ShowFileItem* parentItem = item ? item->parent() : nullptr;
    if (!parentItem)
        return;
    // A renamed bus changes a column's name and may bring back a column for the mappings that kept
    // the old one.
    if (parentItem == busses()) {
        updateColumns();
        return;
    }
    if (parentItem == projectors()) {
        emit headerDataChanged(Qt::Vertical, topLeft.row(), bottomRight.row());
        return;
    }
    // A cell's item, or anything inside it (an attenuation's zone), changed.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        KX::ShowFileItem* changed = parentItem->child(unsigned(row));
        QModelIndex cell;
        if (KX::ShowFileItem* cellItem = changed ? cellItemOf(changed, &cell) : nullptr) {
            // The key changes before the signal, so a view that asks at once already gets the new
            // one.
            touch(cellItem);
            emit dataChanged(cell, cell, roles);
        }
    }
}

void RegionsProxyModel::mRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && parent.isValid() ? model->itemFromIndexOrNull(parent) : nullptr;
    // Table rows match the folder's positions, so the numbers pass through unchanged. Qt wants the
    // begin call before the rows exist, hence this handler.
    if (item && item == projectors()) {
        beginInsertRows(QModelIndex(), first, last);
        m_insertingRows = true;
    }
}

void RegionsProxyModel::mRowsInserted(const QModelIndex& parent, int first, int last)
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && parent.isValid() ? model->itemFromIndexOrNull(parent) : nullptr;
    // The flag pairs the end with the begin made earlier. The row insertion has to be closed
    // before updateColumns, which may open a column insertion.
    if (m_insertingRows) {
        m_insertingRows = false;
        endInsertRows();
    }
    // The bus list and the mapping names may change with any insertion above them too (a
    // composition opened, a folder pasted): the rebuild is cheap.
    updateColumns();
    // Comes after updateColumns, as a mapping with a new name has no cell until its column exists.
    if (item && isType(item, KX::TypeId::RegionFolder)) {
        for (int row = first; row <= last; ++row) {
            QModelIndex cell;
            if (KX::ShowFileItem* child = item->child(unsigned(row)); child && cellItemOf(child, &cell) == child) {
                touch(child);
                emit dataChanged(cell, cell);
            }
        }
    }
    // A cell whose item is something inside an attenuation.
    if (item) {
        QModelIndex cell;
        if (KX::ShowFileItem* cellItem = cellItemOf(item, &cell)) {
            touch(cellItem);
            emit dataChanged(cell, cell);
        }
    }
}

void RegionsProxyModel::mRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* item = model && parent.isValid() ? model->itemFromIndexOrNull(parent) : nullptr;
    if (!item)
        return;
    // The cells are noted while the items are still in the tree; once removed, they could no
    // longer be traced to a row and column. They are reported when the removal is done.
    if (isType(item, KX::TypeId::RegionFolder)) {
        for (int row = first; row <= last; ++row) {
            QModelIndex cell;
            if (KX::ShowFileItem* child = item->child(unsigned(row)); child && cellItemOf(child, &cell) == child)
                pendingCells << cell;
        }
    } else if (item == projectors()) {
        beginRemoveRows(QModelIndex(), first, last);
        m_removingRows = true;
    } else if (QModelIndex cell; cellItemOf(item, &cell)) {
        // Something inside a cell's item goes away: the cell stays but has to be drawn again.
        pendingCells << cell;
    }
}

void RegionsProxyModel::mRowsRemoved(const QModelIndex&, int, int)
{
    if (m_removingRows) {
        m_removingRows = false;
        endRemoveRows();
    }
    // Addresses of removed items may come back for new ones.
    m_previewKeys.clear();
    // Copied and emptied before any signal goes out, so a removal set off by a receiver starts
    // with its own list.
    const QModelIndexList cells = pendingCells;
    pendingCells.clear();
    updateColumns();
    for (const QModelIndex& cell : cells) {
        // The column may be gone by now: removing the last mapping of a name that no bus has also
        // removes its column.
        if (cell.row() < rowCount() && cell.column() < columnCount()) {
            const QModelIndex now = index(cell.row(), cell.column());
            emit dataChanged(now, now);
        }
    }
}

} // namespace Settings
