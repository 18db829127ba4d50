/*
 * Removes a run of children and keeps what undo needs: detached copies of the children, and copies
 * of the items elsewhere in the tree that linked into them. Redo gathers both afresh from the live
 * tree before it deletes anything. Undo works in the opposite order, first putting the children
 * back and then restoring the linking items, whose links can be resolved again only when their
 * targets exist.
 */
#include "app/showtree/removeitemscommand.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/showfile.h"
#include "engine/model/showfileitem.h"

#include <algorithm>
#include <set>

namespace {

// A copy that can be held outside the tree: links stored as names.
std::unique_ptr<KX::ShowFileItem> detachedCopy(const KX::ShowFileItem& item)
{
    std::unique_ptr<KX::ShowFileItem> copy(item.clone());
    if (copy)
        copy->unresolveLinks();
    return copy;
}

bool insideAny(const KX::ShowFileItem* item, const std::vector<KX::ShowFileItem*>& subtrees)
{
    for (const KX::ShowFileItem* top : subtrees) {
        if (item == top || top->isAncestorOf(item))
            return true;
    }
    return false;
}

} // namespace

RemoveItemsCommand::RemoveItemsCommand(ShowFileModel* model, KX::ShowFileItem* parent, unsigned row,
                                       unsigned count)
    : ShowFileCommand(model, QAbstractItemModel::tr("Remove items")),
      m_parentPath(model->itemIndexPath(parent)), m_row(row), m_count(count)
{
}

RemoveItemsCommand::~RemoveItemsCommand() = default;

void RemoveItemsCommand::redo()
{
    startRedo();
    ShowFileCommandLock lock(model());
    KX::ShowFileItem* parent = itemAt(m_parentPath);
    if (!parent || m_row >= parent->childCount())
        return;
    // Cuts the run at the last child: a count of 5 at row 3 of 6 children removes 3.
    const unsigned count = std::min(m_count, parent->childCount() - m_row);
    std::vector<KX::ShowFileItem*> removed;
    m_removed.clear();
    m_references.clear();
    for (unsigned i = 0; i < count; ++i) {
        KX::ShowFileItem* child = parent->child(m_row + i);
        removed.push_back(child);
        m_removed.push_back(detachedCopy(*child));
    }
    // Must come before the deletion, because it walks the live subtrees and their dependents.
    recordDependents(removed);
    parent->deleteChildren(m_row, count);
}

void RemoveItemsCommand::recordDependents(const std::vector<KX::ShowFileItem*>& removed)
{
    // Links into any item of the removed subtrees are cut by the removal; the linking items that
    // stay in this tree are kept as they are now. Links from inside the subtrees come back with
    // the copies.
    std::set<const KX::ShowFileItem*> recorded;
    const KX::ShowFileItem* root = model()->root();
    // The removed items are siblings, so the first one's undo stack stands for the whole run.
    const int stack = removed.empty() ? -1 : model()->undoStackIndexFor(removed.front());
    for (KX::ShowFileItem* top : removed) {
        std::vector<KX::ShowFileItem*> pending{top};
        while (!pending.empty()) {
            KX::ShowFileItem* item = pending.back();
            pending.pop_back();
            // Depth-first walk with its own stack instead of recursion; each visited item adds its
            // children to it.
            pending.insert(pending.end(), item->children().begin(), item->children().end());
            // Iterates over a copy, so cloning a dependent below cannot disturb the loop if the
            // live set changes.
            const std::vector<KX::ShowFileItem*> dependents(item->dependents().begin(),
                                                            item->dependents().end());
            for (KX::ShowFileItem* dependent : dependents) {
                if (!dependent->parent() || dependent->root() != root || insideAny(dependent, removed))
                    continue;
                // An item that links to several removed items is met once for each of them but
                // recorded once.
                if (!recorded.insert(dependent).second)
                    continue;
                std::unique_ptr<KX::ShowFileItem> copy = detachedCopy(*dependent);
                if (!copy)
                    continue;
                // The path is taken before the deletion. Undo uses it after the children are back,
                // when the row numbers match again.
                ReferenceRecord record{std::move(copy), model()->itemIndexPath(dependent), nullptr, nullptr};
                if (model()->undoStackIndexFor(dependent) != stack) {
                    record.item = dependent;
                    record.present = model()->presenceToken(dependent);
                }
                m_references.push_back(std::move(record));
            }
        }
    }
}

KX::ShowFileItem* RemoveItemsCommand::recordedItem(const ReferenceRecord& record) const
{
    // A presence token exists only for items of another undo stack. Its flag is read before the
    // raw pointer is handed out, as the item may have left the tree since.
    if (!record.present)
        return itemAt(record.path);
    return *record.present ? record.item : nullptr;
}

void RemoveItemsCommand::undo()
{
    startUndo();
    ShowFileCommandLock lock(model());
    KX::ShowFileItem* parent = itemAt(m_parentPath);
    if (!parent)
        return;
    unsigned row = m_row;
    for (std::unique_ptr<KX::ShowFileItem>& item : m_removed) {
        if (!item)
            continue;
        // The row advances only for copies that exist, so a child that could not be cloned leaves
        // no gap.
        KX::ShowFileItem* back = item.release();
        parent->insertChild(row++, back);
        back->resolveLinks();
    }
    m_removed.clear();
    // Runs after all children are back, so that a link to any of them can be found by name.
    for (ReferenceRecord& record : m_references) {
        KX::ShowFileItem* target = recordedItem(record);
        if (!target || target->typeId() != record.copy->typeId())
            continue;
        target->assignAll(*record.copy);
        target->resolveLinks();
    }
    m_references.clear();
}
