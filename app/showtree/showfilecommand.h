#pragma once

#include <QUndoCommand>

#include <cstdint>
#include <vector>

class ShowFileModel;

namespace KX {
class ShowFileItem;
}

// What the show tree's edit commands share: they find their items again by the path of child
// indexes from the root each time they run, keep no pointers into the tree, and tell the
// model's listeners of every run but the one the push makes.
//
// A run changes the tree inside one write lock of the whole tree, so a render pass sees the tree
// either before or after a command, never in between its steps.
class ShowFileCommand : public QUndoCommand
{
  public:
    using Path = std::vector<uint32_t>;

  protected:
    ShowFileCommand(ShowFileModel* model, const QString& text);

    // The item at the path from the model's root; null when the path leads nowhere.
    KX::ShowFileItem* itemAt(const Path& path) const;
    // Clears the first-run flag, or emits the model's undoExecuted() on every later redo.
    void startRedo();
    // Emits undoExecuted().
    void startUndo();

    ShowFileModel* model() const { return m_model; }

  private:
    ShowFileModel* m_model;
    bool m_firstRun = true;
};

// The model's write lock on the whole tree for one run of a command.
class ShowFileCommandLock
{
  public:
    explicit ShowFileCommandLock(ShowFileModel* model);
    ~ShowFileCommandLock();
    ShowFileCommandLock(const ShowFileCommandLock&) = delete;
    ShowFileCommandLock& operator=(const ShowFileCommandLock&) = delete;

  private:
    ShowFileModel* m_model;
};
