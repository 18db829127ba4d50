#pragma once

#include "app/showtree/showfilecommand.h"

#include <string>

// Gives an item a new name; undo gives back the old one. The engine may make the new name
// unique among the siblings: the command keeps the name that was asked for.
class RenameItemCommand : public ShowFileCommand
{
  public:
    RenameItemCommand(ShowFileModel* model, KX::ShowFileItem* item, const std::string& oldName,
                      const std::string& newName);

    void redo() override;
    void undo() override;

  private:
    void rename(const std::string& name);

    Path m_path;
    std::string m_oldName;
    std::string m_newName;
};
