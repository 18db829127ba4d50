#pragma once

#include "app/showtree/heldedit.h"
#include "app/timeline/panels/parameterswidget.h"

#include <memory>

class QString;
class ShowFileModel;

namespace KX {
struct Vector;
} // namespace KX

namespace TimeLine {

// What the effect panels share: the model every step goes to, the updating flag that keeps
// filling from writing, and the copy of the effect taken before the first change of an edit
// that is still open. A live write happens in the effect itself (the show and the preview
// follow at once); the commit records the copy as the state before. An undo or redo while a
// copy is open puts the effect back as the copy holds it and drops the copy (a held slider
// then changes nothing until its release). Main thread only.
class EffectPanel : public ParametersWidget
{
    Q_OBJECT

  public:
    // A pending copy goes unrecorded.
    ~EffectPanel() override;

    bool hasPendingEdit() const { return m_backup != nullptr; }

    // The vector at unit length; one too short to have a direction becomes the x axis.
    static KX::Vector unitDirection(const KX::Vector& v);
    // The entry of a mode list ("normal", "each object", "move origins") for the two flags of
    // the transform effects, and back.
    static int modeEntry(bool eachObject, bool moveOrigins);
    static void modeFlags(int entry, bool& eachObject, bool& moveOrigins);

  protected:
    // `startUpdating`: the panel ignores its controls until its first setItem.
    EffectPanel(ShowFileModel* model, bool startUpdating, QWidget* parent = nullptr);

    // Makes the item current; another item drops a pending copy unrecorded.
    void takeItem(KX::ShowFileItem* item);
    // Copies the item unless a copy is pending already.
    void openEdit();
    // An undo or redo closed the open edit and the gesture that opened it has not ended yet
    // (no commit or drop since): a control still held must change nothing.
    bool editClosedByUndo() const { return m_held.isClosed(); }
    // For the destructor of a panel whose boxes commit when they lose the focus: a box that
    // has it loses it while the widget base is destroyed, after the panel's own part is gone.
    void disconnectControls();
    // Forgets a pending copy unrecorded.
    void dropEdit();
    // Records the pending copy as one step; nothing without one.
    void commitEdit(const QString& text);
    // One step at once: a fresh copy, the change, the commit.
    template <class Change> void recordNow(const QString& text, Change change)
    {
        if (!m_item)
            return;
        dropEdit();
        openEdit();
        change();
        commitEdit(text);
    }

    template <class T> T* effect() const { return dynamic_cast<T*>(m_item); }

    ShowFileModel* m_model;
    bool m_updating;

  private:
    std::unique_ptr<KX::ShowFileItem> m_backup;
    HeldEdit m_held;
};

} // namespace TimeLine
