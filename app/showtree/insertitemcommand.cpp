/*
 * Holds a detached template and inserts a clone of it on redo, so the template itself survives for
 * further runs. Undo first replaces the template with a clone of the item as it then stands, and
 * deletes the item after that. Links stay unresolved while the template is outside the tree and
 * are resolved once a clone has its place in it.
 */
#include "app/showtree/insertitemcommand.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/showfileitem.h"

InsertItemCommand::InsertItemCommand(ShowFileModel* model, KX::ShowFileItem* parent, unsigned row,
                                     KX::ShowFileItem* item, const QString& text)
    : ShowFileCommand(model, text), m_parentPath(model->itemIndexPath(parent)), m_row(row), m_item(item)
{
    m_item->unresolveLinks();
}

InsertItemCommand::~InsertItemCommand() = default;

void InsertItemCommand::redo()
{
    startRedo();
    ShowFileCommandLock lock(model());
    KX::ShowFileItem* parent = itemAt(m_parentPath);
    if (!parent)
        return;
    KX::ShowFileItem* copy = m_item->clone();
    if (!copy)
        return;
    parent->insertChild(m_row, copy);
    copy->resolveLinks();
}

void InsertItemCommand::undo()
{
    startUndo();
    ShowFileCommandLock lock(model());
    KX::ShowFileItem* parent = itemAt(m_parentPath);
    if (!parent || m_row >= parent->childCount())
        return;
    // The redo brings the item back as it is now: what was changed in place since (a projector
    // page's direct edits) is not lost.
    KX::ShowFileItem* child = parent->child(m_row);
    // Only an item of the template's own type replaces it; if the clone fails, the former template
    // stays for the next redo.
    if (child->typeId() == m_item->typeId()) {
        if (std::unique_ptr<KX::ShowFileItem> now{child->clone()}) {
            now->unresolveLinks();
            m_item = std::move(now);
        }
    }
    parent->deleteChildAt(m_row);
}
