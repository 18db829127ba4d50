#pragma once

#include "app/showtree/showfilecommand.h"

#include <memory>

// Inserts a copy of a template item as a child at a row; undo deletes that child again, keeping
// it as it then is for the next redo.
class InsertItemCommand : public ShowFileCommand
{
  public:
    // Takes over the template, which must be in no tree; its links are stored as names.
    InsertItemCommand(ShowFileModel* model, KX::ShowFileItem* parent, unsigned row, KX::ShowFileItem* item,
                      const QString& text);
    ~InsertItemCommand() override;

    void redo() override;
    void undo() override;

  private:
    Path m_parentPath;
    unsigned m_row;
    std::unique_ptr<KX::ShowFileItem> m_item;
};
