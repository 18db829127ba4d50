#pragma once

class QString;

namespace KX {
class ColorOperation;
}

namespace AnimationEditor {

// What a dialog that previews a change of the selected objects needs of the editor: live edits
// recomputed from the snapshots taken before the dialog opened, then one commit or a revert.
class SelectionChangeHost
{
  public:
    virtual void shiftSelectionColors(double amount) = 0;
    virtual void applyColorOperationToSelection(KX::ColorOperation& operation) = 0;
    virtual void commitSelectionChange(const QString& text) = 0;
    virtual void revertSelectionChange() = 0;

  protected:
    SelectionChangeHost() = default;
    ~SelectionChangeHost() = default;
};

} // namespace AnimationEditor
