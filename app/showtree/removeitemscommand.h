#pragma once

#include "app/showtree/showfilecommand.h"

#include <memory>

// Removes a run of children; undo puts copies of them back and restores the items elsewhere in
// the tree whose links the removal cut.
class RemoveItemsCommand : public ShowFileCommand
{
  public:
    RemoveItemsCommand(ShowFileModel* model, KX::ShowFileItem* parent, unsigned row, unsigned count);
    ~RemoveItemsCommand() override;

    void redo() override;
    void undo() override;

  private:
    // An item that linked into the removed subtrees, as it was, with its place in the tree.
    struct ReferenceRecord
    {
        std::unique_ptr<KX::ShowFileItem> copy;
        Path path;
    };

    void recordDependents(const std::vector<KX::ShowFileItem*>& removed);

    Path m_parentPath;
    unsigned m_row;
    unsigned m_count;
    std::vector<std::unique_ptr<KX::ShowFileItem>> m_removed;
    std::vector<ReferenceRecord> m_references;
};
