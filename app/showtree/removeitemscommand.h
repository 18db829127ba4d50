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
    // An item that linked into the removed subtrees, as it was, with its place in the tree. One
    // of this stack's section is found again by its path (everything pushed later has been
    // undone first); one of another section moves with that section's own edits, so it is held
    // by identity and restored only while it is still in the tree.
    struct ReferenceRecord
    {
        std::unique_ptr<KX::ShowFileItem> copy;
        Path path;
        KX::ShowFileItem* item = nullptr;
        std::shared_ptr<const bool> present;
    };

    KX::ShowFileItem* recordedItem(const ReferenceRecord& record) const;

    void recordDependents(const std::vector<KX::ShowFileItem*>& removed);

    Path m_parentPath;
    unsigned m_row;
    unsigned m_count;
    std::vector<std::unique_ptr<KX::ShowFileItem>> m_removed;
    std::vector<ReferenceRecord> m_references;
};
