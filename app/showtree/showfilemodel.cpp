/*
 * Shows the show tree to Qt's views and passes the tree's own change notices on as model signals.
 * An index carries the raw pointer of its item, so going from index to item needs no lookup, but
 * the index is good only while that item lives. Changes arrive as begin and end calls around the
 * actual edit; the begin of a removal also forgets the cached pictures and ends the presence flags
 * of everything that leaves. Layer flags and ids are the exception to undoable editing, as
 * setData() switches them in place.
 */
#include "app/showtree/showfilemodel.h"

#include "app/showtree/dialogprompt.h"

#include "engine/model/layer.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QUndoStack>

#include <vector>

namespace {

using KX::ShowFileItem;

// The item and its whole subtree, depth first.
std::vector<ShowFileItem*> subtreeOf(ShowFileItem* item)
{
    // Works with its own stack instead of recursion, so a deep tree costs heap and not call stack.
    // The item must not be null.
    std::vector<ShowFileItem*> items;
    std::vector<ShowFileItem*> pending{item};
    while (!pending.empty()) {
        ShowFileItem* next = pending.back();
        pending.pop_back();
        items.push_back(next);
        // Pushed in reverse so that the first child is popped first: for A with children B and C,
        // where B holds D, the result is A, B, D, C.
        pending.insert(pending.end(), next->children().rbegin(), next->children().rend());
    }
    return items;
}

} // namespace

// m_prompt is initialised from m_ownPrompt, which works because the class declares m_ownPrompt
// earlier; members are initialised in the order of declaration. A null root is allowed and gives
// an empty model.
ShowFileModel::ShowFileModel(KX::ShowFile* root, QObject* parent)
    : QAbstractItemModel(parent), m_root(root), m_ownPrompt(std::make_unique<DialogPrompt>()),
      m_prompt(m_ownPrompt.get())
{
    m_decorations.setMaxCost(DecorationCacheCost);
    if (m_root)
        m_root->setItemModel(this);
    // The stacks get no QObject parent, so the destructor has to delete them. The loop variable is
    // a reference because the array slots themselves are written.
    for (QUndoStack*& stack : m_undoStacks)
        stack = new QUndoStack;
}

ShowFileModel::~ShowFileModel()
{
    // Their commands free the copies they hold; none of them touches the tree.
    for (QUndoStack*& stack : m_undoStacks) {
        delete stack;
        // Nulled at once, so that code run while a later stack is being deleted finds null here
        // and not a freed stack.
        stack = nullptr;
    }
}

KX::ShowFileItem* ShowFileModel::rootSection(uint32_t typeId) const
{
    return m_root ? m_root->firstChildOfType(typeId) : nullptr;
}

UserPrompt* ShowFileModel::prompt() const
{
    return m_prompt;
}

void ShowFileModel::setPrompt(UserPrompt* prompt)
{
    // The model's own prompt lives as long as the model, so m_prompt has something to point to
    // even after a null is set.
    m_prompt = prompt ? prompt : m_ownPrompt.get();
}

// --- Item model -----------------------------------------------------------------------------

QModelIndex ShowFileModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 has children; the other columns of a layer row are leaves.
    if (!parent.isValid() || parent.column() != 0)
        return QModelIndex();
    ShowFileItem* item = itemFromIndexOrNull(parent);
    // The cast folds two checks into one: row -1 becomes 4294967295 and fails just like a row past
    // the end.
    if (!item || static_cast<unsigned>(row) >= item->childCount())
        return QModelIndex();
    return createIndex(row, column, item->child(static_cast<unsigned>(row)));
}

QModelIndex ShowFileModel::parent(const QModelIndex& child) const
{
    ShowFileItem* item = itemFromIndexOrNull(child);
    if (!item)
        return QModelIndex();
    ShowFileItem* up = item->parent();
    // Deeper items answer with a column 0 index, which matches index(), where only column 0 is
    // accepted as a parent.
    if (!up || up == m_root)
        return QModelIndex();
    return indexOfItem(up);
}

int ShowFileModel::rowCount(const QModelIndex& parent) const
{
    // An invalid index counts the root's children; without a root the count is 0.
    const ShowFileItem* item = itemFromIndex(parent);
    return item ? static_cast<int>(item->childCount()) : 0;
}

int ShowFileModel::columnCount(const QModelIndex& parent) const
{
    const ShowFileItem* item = itemFromIndex(parent);
    // The column count belongs to the parent: rows below a Layers item have four columns, all
    // others one.
    return item && static_cast<uint32_t>(item->typeId()) == KX::TypeId::Layers ? 4 : 1;
}

bool ShowFileModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    ShowFileItem* item = itemFromIndex(index);
    if (!item)
        return false;
    if (role == Qt::EditRole) {
        // Columns 0 to 2 of a layer row are switched directly; column 3, like an edit of any other
        // item, is a rename.
        if (isLayerRow(item) && index.column() >= 0 && index.column() <= 2)
            return setLayerData(item, index.column(), value);
        return renameItem(item, value.toString());
    }
    if (role == Qt::CheckStateRole) {
        if (!isLayerRow(item) || index.column() < 0 || index.column() > 1)
            return false;
        // Check states come as numbers: Unchecked (0) reads as false, PartiallyChecked (1) and
        // Checked (2) as true.
        return setLayerData(item, index.column(), value);
    }
    return false;
}

bool ShowFileModel::setLayerData(ShowFileItem* item, int column, const QVariant& value)
{
    // Unchecked cast: callers must have had a yes from isLayerRow(), as both calls in setData()
    // do.
    auto* layer = static_cast<KX::Layer*>(item);
    // Layer flags and ids are switched in place: they are view state, not undoable edits.
    switch (column) {
    case 0:
        layer->setVisible(value.toBool());
        return true;
    case 1:
        layer->setEnabled(value.toBool());
        return true;
    case 2: {
        if (!layer->parent())
            return false;
        // Ids above 2147483647 wrap into the signed range: 4294967295 becomes -1, and the
        // comparisons below use that value.
        const auto id = static_cast<int32_t>(value.toUInt());
        if (id == layer->layerId())
            return true;
        // Ids stay unique among siblings: with layers 1, 2 and 3, changing the first to 3 is
        // refused and it keeps 1. Children that are not layers are passed over.
        for (const ShowFileItem* sibling : layer->parent()->children()) {
            const auto* other = dynamic_cast<const KX::Layer*>(sibling);
            if (other && other != layer && other->layerId() == id)
                return false;
        }
        layer->setLayerId(id);
        return true;
    }
    default:
        return false;
    }
}

QVariant ShowFileModel::headerData(int, Qt::Orientation, int role) const
{
    // Other roles stay unanswered: a text there would be read as a size, font or alignment.
    if (role != Qt::DisplayRole)
        return QVariant();
    return tr("Name");
}

bool ShowFileModel::setHeaderData(int, Qt::Orientation, const QVariant&, int)
{
    return false;
}

Qt::DropActions ShowFileModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// A generic insertion does not say what type of item to create, so it is refused; rows appear
// through beginInsert() and endInsert().
bool ShowFileModel::insertRows(int, int, const QModelIndex&)
{
    return false;
}

Qt::ItemFlags ShowFileModel::flags(const QModelIndex& index) const
{
    const ShowFileItem* item = itemFromIndex(index);
    if (!item)
        return Qt::NoItemFlags;
    // Fixed items take drops but can be neither selected, renamed nor dragged. An invalid index is
    // judged as the root.
    if (item->isFixed())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
           Qt::ItemIsEnabled;
}

// --- Item access ----------------------------------------------------------------------------

ShowFileItem* ShowFileModel::itemFromIndex(const QModelIndex& index) const
{
    ShowFileItem* item = itemFromIndexOrNull(index);
    return item ? item : m_root;
}

ShowFileItem* ShowFileModel::itemFromIndexOrNull(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    // Only indexes made by this model may come in, and only while their item exists: the pointer
    // is used as it stands.
    return static_cast<ShowFileItem*>(index.internalPointer());
}

QModelIndex ShowFileModel::indexOfItem(ShowFileItem* item) const
{
    // The row is the item's position at this moment, so an index taken before a move or removal
    // must not be kept for later.
    return createIndex(static_cast<int>(item->index()), 0, item);
}

bool ShowFileModel::isLayerRow(const ShowFileItem* item) const
{
    return item && static_cast<uint32_t>(item->typeId()) == KX::TypeId::Layer &&
           dynamic_cast<const KX::Layer*>(item);
}

// --- Observer -------------------------------------------------------------------------------

void ShowFileModel::itemChanged(ShowFileItem* item)
{
    // Dropped before the signal, since a directly connected view may ask for the picture again
    // while the signal runs and would get the old one.
    m_decorations.remove(item);
    const QModelIndex i = indexOfItem(item);
    emit dataChanged(i, i);
}

void ShowFileModel::itemRenamed(ShowFileItem* item)
{
    const QModelIndex i = indexOfItem(item);
    emit dataChanged(i, i, renameRoles());
}

const QVector<int>& ShowFileModel::renameRoles()
{
    static const QVector<int> roles{Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole};
    return roles;
}

// The engine calls these four under the tree's write lock, and Qt runs every slot on the row
// signals from them: no such slot may prompt, wait or join.
void ShowFileModel::beginInsert(ShowFileItem* parent, int first, int last)
{
    // Called before the tree changes, as Qt requires. `last` is inclusive: two items inserted at
    // row 3 come as 3 and 4.
    beginInsertRows(indexOfItem(parent), first, last);
}

void ShowFileModel::endInsert(ShowFileItem*)
{
    endInsertRows();
}

void ShowFileModel::beginRemove(ShowFileItem* parent, int first, int last)
{
    beginRemoveRows(indexOfItem(parent), first, last);
    // The whole subtrees go: a later item at a freed address must not find a stale picture.
    for (int i = first; i <= last; ++i) {
        // The children have to be looked up now, while they are still attached. Doing it after
        // beginRemoveRows() also clears pictures that its slots may have caused to be cached.
        if (ShowFileItem* child = parent->child(static_cast<unsigned>(i))) {
            dropDecorations(child);
            clearPresence(child);
        }
    }
}

void ShowFileModel::endRemove(ShowFileItem*)
{
    endRemoveRows();
}

void ShowFileModel::lockForWrite(ShowFileItem* item)
{
    // The flag is set only when the lock call returns true and cleared when unlock() finds depth
    // 1. An inner unlock from 2 to 1 leaves it set, and the outermost pair has to name the same
    // item.
    if (m_treeLock.lockForWrite() && item)
        item->setWriteLocked(true);
}

void ShowFileModel::unlock(ShowFileItem* item)
{
    // Cleared before the release, which runs what the edit handed over.
    if (m_treeLock.writeDepth() == 1 && item)
        item->setWriteLocked(false);
    m_treeLock.unlockWrite();
}

void ShowFileModel::lockForRead(ShowFileItem*)
{
    // The item is not used: one lock covers the whole tree.
    m_treeLock.lockForRead();
}

void ShowFileModel::unlockRead(ShowFileItem*)
{
    m_treeLock.unlockRead();
}

void ShowFileModel::runAfterWrite(std::function<void()> job)
{
    m_treeLock.runAfterWrite(std::move(job));
}

void ShowFileModel::dropDecorations(ShowFileItem* item)
{
    // Saves walking the subtree when nothing is cached.
    if (m_decorations.isEmpty())
        return;
    for (ShowFileItem* each : subtreeOf(item))
        m_decorations.remove(each);
}

void ShowFileModel::clearPresence(ShowFileItem* item)
{
    if (m_presence.empty())
        return;
    for (ShowFileItem* each : subtreeOf(item)) {
        auto found = m_presence.find(each);
        if (found == m_presence.end())
            continue;
        // lock() gives null once no holder of the token is left; then only the entry has to go.
        if (std::shared_ptr<bool> flag = found->second.lock())
            *flag = false;
        // With the entry gone, an item that is put back gets a new token, and the old one stays
        // false.
        m_presence.erase(found);
    }
}

std::shared_ptr<const bool> ShowFileModel::presenceToken(const ShowFileItem* item)
{
    // Items outside the tree get a false token that is not recorded, so callers can read the
    // result without a null check.
    if (!item || !m_root || item->root() != m_root)
        return std::make_shared<const bool>(false);
    auto found = m_presence.find(item);
    if (found != m_presence.end()) {
        // Everyone asking about one item shares one flag, so a single write in clearPresence()
        // reaches them all.
        if (std::shared_ptr<bool> flag = found->second.lock())
            return flag;
    }
    // Tokens whose commands are gone leave entries behind; sweep them now and then.
    if (m_presence.size() >= 1024) {
        // erase() returns the next iterator, as the erased one may no longer be advanced. Entries
        // still in use remain, so the map can grow past 1024, and then each new token sweeps
        // again.
        for (auto it = m_presence.begin(); it != m_presence.end();)
            it = it->second.expired() ? m_presence.erase(it) : std::next(it);
    }
    auto flag = std::make_shared<bool>(true);
    // Only a weak reference is kept, so the flag lives as long as its holders; an expired entry of
    // the same item is overwritten.
    m_presence[item] = flag;
    return flag;
}

bool ShowFileModel::hasCachedDecoration(const ShowFileItem* item) const
{
    return m_decorations.contains(item);
}
