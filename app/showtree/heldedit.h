#pragma once

#include <QMetaObject>

#include <functional>
#include <memory>

class ShowFileModel;

namespace KX {
class ShowFileItem;
} // namespace KX

// The link of a press-to-release edit (a slider or a handle held down, a drag) to the undo
// stacks. From the press to the release, the first undo or redo of the model closes the edit
// before its command changes the tree: `close` puts back the state the press found and drops
// the copy, so the command meets the tree the history describes. The held control then
// changes nothing more, and its release records nothing. Main thread only.
class HeldEdit
{
  public:
    HeldEdit() = default;
    ~HeldEdit();
    HeldEdit(const HeldEdit&) = delete;
    HeldEdit& operator=(const HeldEdit&) = delete;

    // A press while held keeps the first press's close.
    void press(ShowFileModel* model, std::function<void()> close);
    // Ends the press; false when an undo or redo closed the edit (the caller records nothing).
    bool release();
    bool isHeld() const { return m_held; }
    // Held, and closed by an undo or redo: the control must change nothing until released.
    bool isClosed() const { return m_closed; }

    // The close of an edit that changes one tree item live over a copy of its former state:
    // the item gets that state back and the copy goes, unrecorded.
    static void restore(ShowFileModel* model, KX::ShowFileItem* item, std::unique_ptr<KX::ShowFileItem>& before);

  private:
    void close();

    QMetaObject::Connection m_connection;
    std::function<void()> m_close;
    bool m_held = false;
    bool m_closed = false;
};
