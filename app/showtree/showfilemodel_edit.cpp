// The edit side of ShowFileModel: every change of the tree as a command on a section's stack.

#include "app/showtree/showfilemodel.h"

#include "app/showtree/insertitemcommand.h"
#include "app/showtree/modifyitemcommand.h"
#include "app/showtree/removeitemscommand.h"
#include "app/showtree/renameitemcommand.h"
#include "engine/model/showfile.h"
#include "engine/model/typeids.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSet>
#include <QUndoStack>

#include <algorithm>
#include <memory>

using KX::ShowFileItem;

// Turns the -1 of undoStackIndexFor into null, so callers chain the two calls and test just the
// pointer.
QUndoStack* ShowFileModel::undoStack(int index) const
{
    return index >= 0 && index < StackCount ? m_undoStacks[index] : nullptr;
}

// Climbs from the item to its section below the root and maps that section to a stack. Null, the
// root itself and items of another tree give -1, which the editing methods take as a refusal.
int ShowFileModel::undoStackIndexFor(const ShowFileItem* item) const
{
    if (!item || !m_root || item == m_root)
        return -1;
    // The section is the item's ancestor (or the item) right below the root.
    const ShowFileItem* section = item;
    // The climb ends either right below the root or at the top of a tree that does not hang from
    // it; the check after the loop tells the two apart.
    while (section->parent() && section->parent() != m_root)
        section = section->parent();
    if (section->parent() != m_root)
        return -1;
    // With any other type at the root, every section shares one stack and its own type is not
    // asked.
    if (static_cast<uint32_t>(m_root->typeId()) != KX::TypeId::ShowFile)
        return ShowsStack;
    // Sections are compared by address with the first child of each type, so a second section of
    // the same type matches nothing and ends at -1.
    if (section == m_root->firstChildOfType(KX::TypeId::Patterns))
        return ShowsStack;
    if (section == m_root->firstChildOfType(KX::TypeId::LiveSet))
        return LiveSetStack;
    if (section == m_root->firstChildOfType(KX::TypeId::Projectors))
        return ProjectorsStack;
    if (section == m_root->firstChildOfType(KX::TypeId::LightingSetup))
        return LightingStack;
    return -1;
}

// Follows the stack's clean mark: undoing back to the marked position makes the section unmodified
// again. An index without a stack counts as unmodified.
bool ShowFileModel::isModified(int index) const
{
    const QUndoStack* stack = undoStack(index);
    return stack && !stack->isClean();
}

std::vector<uint32_t> ShowFileModel::itemIndexPath(const ShowFileItem* item) const
{
    const std::vector<unsigned> path = item->pathFromRoot();
    return std::vector<uint32_t>(path.begin(), path.end());
}

// Takes over a parentless item even when it fails: without a stack for the parent the item is
// deleted, so the caller must not touch it after false. An item that already has a parent is
// refused and left alone.
bool ShowFileModel::insertItem(ShowFileItem* parent, int row, ShowFileItem* item, const QString& text)
{
    if (!item || item->parent())
        return false;
    std::unique_ptr<ShowFileItem> owned(item);
    QUndoStack* stack = undoStack(undoStackIndexFor(parent));
    if (!stack)
        return false;
    const unsigned count = parent->childCount();
    // A negative or too large row appends. With 3 children, rows -1 and 7 both become 3, while row
    // 2 stays 2.
    const unsigned at = row < 0 || static_cast<unsigned>(row) > count ? count : static_cast<unsigned>(row);
    // Pushing runs the command's redo at once, so the insertion is done when this returns.
    stack->push(new InsertItemCommand(this, parent, at, owned.release(), text));
    return true;
}

bool ShowFileModel::removeRows(int row, int count, const QModelIndex& parent)
{
    ShowFileItem* item = itemFromIndex(parent);
    // The count is compared with what is left after the row, because row + count could overflow.
    // With 5 children, row 3 allows a count of 2 and refuses 3. The row is checked first, which
    // keeps the subtraction from wrapping below zero.
    if (!item || row < 0 || count <= 0 || static_cast<unsigned>(row) >= item->childCount() ||
        static_cast<unsigned>(count) > item->childCount() - static_cast<unsigned>(row))
        return false;
    QUndoStack* stack = undoStack(undoStackIndexFor(item));
    if (!stack)
        return false;
    stack->push(new RemoveItemsCommand(this, item, static_cast<unsigned>(row), static_cast<unsigned>(count)));
    return true;
}

// Removes the selected rows that belong to one stack as a single undo step; the others stay,
// though they lose their selection too.
void ShowFileModel::removeSelected(int stackIndex, QItemSelectionModel* selectionModel)
{
    QUndoStack* stack = undoStack(stackIndex);
    if (!stack || !selectionModel || selectionModel->model() != this)
        return;
    // The rows in selection order, once each (several columns of a row remove it once). They are
    // held as persistent indexes and the selection is cleared first: a selection model that
    // follows every single removal costs more than the removals themselves.
    std::vector<QPersistentModelIndex> rows;
    QSet<const ShowFileItem*> seen;
    for (const QModelIndex& index : selectionModel->selectedIndexes()) {
        const ShowFileItem* item = itemFromIndexOrNull(index);
        if (!item || seen.contains(item))
            continue;
        seen.insert(item);
        rows.emplace_back(index.sibling(index.row(), 0));
    }
    seen.clear();
    selectionModel->clearSelection();
    bool macroOpen = false;
    for (const QPersistentModelIndex& row : rows) {
        // Gone with a removed ancestor, or of another stack (a section, a row elsewhere): stays.
        if (!row.isValid())
            continue;
        // The parent is asked, not the row, since removeRows picks its stack by the parent as
        // well. Both must agree, or a removal would land outside the open macro.
        const ShowFileItem* parent = itemFromIndex(row.parent());
        if (undoStackIndexFor(parent) != stackIndex)
            continue;
        // Opened at the first row that qualifies, so a selection with nothing to remove leaves no
        // empty step on the stack.
        if (!macroOpen) {
            stack->beginMacro(tr("Remove selected items"));
            macroOpen = true;
        }
        // The row number is read at this moment because earlier removals shift it: with rows 2 and
        // 4 selected, the second has become 3 once the first is gone.
        removeRows(row.row(), 1, row.parent());
    }
    if (macroOpen)
        stack->endMacro();
}

// An unchanged name succeeds without an undo step, even for an item that has no stack. The item
// must not be null.
bool ShowFileModel::renameItem(ShowFileItem* item, const QString& name)
{
    const std::string newName = name.toStdString();
    const std::string oldName = item->name();
    if (oldName == newName)
        return true;
    QUndoStack* stack = undoStack(undoStackIndexFor(item));
    if (!stack)
        return false;
    stack->push(new RenameItemCommand(this, item, oldName, newName));
    return true;
}

void ShowFileModel::addPendingEdit(QObject* owner, std::function<void()> commit)
{
    if (!owner || !commit)
        return;
    // One edit per owner: registering again replaces the old callback and moves the owner to the
    // end of the commit order.
    removePendingEdit(owner);
    m_pendingEdits.emplace_back(owner, std::move(commit));
}

void ShowFileModel::removePendingEdit(QObject* owner)
{
    // Also sweeps out entries whose owner has become null. Going backwards keeps the indexes still
    // to be visited valid after an erase.
    for (size_t i = m_pendingEdits.size(); i-- > 0;)
        if (!m_pendingEdits[i].first || m_pendingEdits[i].first == owner)
            m_pendingEdits.erase(m_pendingEdits.begin() + std::ptrdiff_t(i));
}

void ShowFileModel::commitPendingEdits()
{
    // A commit may add or remove owners: run over a copy, skipping those gone meanwhile.
    const auto edits = m_pendingEdits;
    // Running an edit does not unregister it, so a callback must cope with being called again at
    // the next undo or redo.
    for (const auto& edit : edits)
        if (edit.first)
            edit.second();
}

void ShowFileModel::undo(int index)
{
    // Committed first, so that a command pushed by a commit on this stack is the step that gets
    // undone.
    commitPendingEdits();
    if (QUndoStack* stack = undoStack(index))
        stack->undo();
}

void ShowFileModel::redo(int index)
{
    // A commit that pushes a command on this stack discards the commands waiting to be redone, and
    // the redo then does nothing.
    commitPendingEdits();
    if (QUndoStack* stack = undoStack(index))
        stack->redo();
}

// Exactly one of a and b is in the tree, as the flag says; the other is a parentless copy of the
// same type. The copy is taken over on every path, including refusal, unless it turns out to have
// a parent.
bool ShowFileModel::modifyItem(ShowFileItem* a, ShowFileItem* b, bool aIsTreeItem, const QString& text)
{
    ShowFileItem* treeItem = aIsTreeItem ? a : b;
    std::unique_ptr<ShowFileItem> copy(aIsTreeItem ? b : a);
    if (!treeItem || !copy || copy->parent() || treeItem->typeId() != copy->typeId()) {
        if (copy && copy->parent())
            copy.release(); // part of some tree: not ours to delete
        return false;
    }
    QUndoStack* stack = undoStack(undoStackIndexFor(treeItem));
    if (!stack)
        return false;
    // The command receives the copy as a raw pointer through a or b, so the guard has to let go or
    // it would delete the copy on return.
    copy.release();
    stack->push(new ModifyItemCommand(this, a, b, aIsTreeItem, text));
    return true;
}

// Pairs the lists by position and modifies all pairs in one undo step on the stack of the first
// tree item. True means the step was made, not that each pair was accepted.
bool ShowFileModel::modifyItems(const QString& text, const std::vector<ShowFileItem*>& firsts,
                                const std::vector<ShowFileItem*>& seconds, bool firstIsTreeItem)
{
    const std::vector<ShowFileItem*>& treeItems = firstIsTreeItem ? firsts : seconds;
    const std::vector<ShowFileItem*>& copies = firstIsTreeItem ? seconds : firsts;
    const size_t pairs = std::min(firsts.size(), seconds.size());
    // Copies without a partner would be lost otherwise.
    for (size_t i = pairs; i < copies.size(); ++i) {
        if (copies[i] && !copies[i]->parent())
            delete copies[i];
    }
    if (firsts.empty())
        return true;
    const int stackIndex = treeItems.empty() ? -1 : undoStackIndexFor(treeItems.front());
    QUndoStack* stack = undoStack(stackIndex);
    if (!stack) {
        // No pair has reached modifyItem yet, so the copies are still to be freed here.
        for (size_t i = 0; i < pairs; ++i) {
            if (copies[i] && !copies[i]->parent())
                delete copies[i];
        }
        return false;
    }
    stack->beginMacro(text);
    for (size_t i = 0; i < pairs; ++i) {
        // A pair of another section would land on another stack than the macro.
        if (undoStackIndexFor(treeItems[i]) != stackIndex) {
            if (copies[i] && !copies[i]->parent())
                delete copies[i];
            continue;
        }
        // Takes over the copy whether or not it accepts the pair, so nothing is freed after this
        // call.
        modifyItem(firsts[i], seconds[i], firstIsTreeItem, tr("Modify item"));
    }
    stack->endMacro();
    return true;
}
