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
    if (parent && m_row < parent->childCount())
        parent->deleteChildAt(m_row);
}
