/*
 * Stores both names at construction and lets redo and undo pass one of them to rename(), which
 * finds the item by its path. If the path leads nowhere, nothing changes.
 */
#include "app/showtree/renameitemcommand.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/showfileitem.h"

RenameItemCommand::RenameItemCommand(ShowFileModel* model, KX::ShowFileItem* item, const std::string& oldName,
                                     const std::string& newName)
    : ShowFileCommand(model, QAbstractItemModel::tr("Change name from \"%1\" to \"%2\"")
                                 .arg(QString::fromStdString(oldName), QString::fromStdString(newName))),
      m_path(model->itemIndexPath(item)), m_oldName(oldName), m_newName(newName)
{
}

void RenameItemCommand::redo()
{
    startRedo();
    rename(m_newName);
}

void RenameItemCommand::undo()
{
    startUndo();
    rename(m_oldName);
}

void RenameItemCommand::rename(const std::string& name)
{
    // Taken before the lookup, so that finding the item and renaming it happen under the same
    // lock.
    ShowFileCommandLock lock(model());
    if (KX::ShowFileItem* item = itemAt(m_path))
        item->setName(name);
}
