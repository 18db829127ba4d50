#pragma once

#include "app/showtree/showfilecommand.h"

#include <memory>

// Switches an item between two contents, its former and its edited one, both held as copies.
class ModifyItemCommand : public ShowFileCommand
{
  public:
    // aIsTreeItem: `a` is the tree item, `b` its edited copy (taken over; the first redo applies
    // it). Otherwise `b` is the tree item, already changed, and `a` its former state (taken
    // over; the first redo changes nothing). Both must be of one type.
    ModifyItemCommand(ShowFileModel* model, KX::ShowFileItem* a, KX::ShowFileItem* b, bool aIsTreeItem,
                      const QString& text);
    ~ModifyItemCommand() override;

    void redo() override;
    void undo() override;

  private:
    void apply(const KX::ShowFileItem& content);

    Path m_path;
    std::unique_ptr<KX::ShowFileItem> m_oldContent;
    std::unique_ptr<KX::ShowFileItem> m_newContent;
    bool m_skipFirstRedo;
};
