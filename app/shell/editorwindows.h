#pragma once

class QAbstractItemModel;
class QItemSelectionModel;
class QMenu;
class QModelIndex;
class QString;
class QWidget;

namespace KX {
class ShowFileItem;
class TransportClock;
} // namespace KX

namespace TimeLine {
class TimelineOsc;
}

// What the shell asks of each kind of editor window. A window's factory returns one of these;
// the shell and the other windows reach the window only through it, never by calling its slots
// or finding its menus by name, so a renamed operation or menu fails to build instead of being
// skipped. The window behind it is a top-level widget that deletes itself when closed.

// Every window kind: the widget the shell shows, raises and closes.
class EditorWindow
{
  public:
    virtual ~EditorWindow() = default;
    virtual QWidget* widget() = 0;
    // The menus other parts of the program add their entries to; null where the window has none.
    virtual QMenu* editMenu() const { return nullptr; }
    virtual QMenu* settingsMenu() const { return nullptr; }
    // Before the system sleeps: stop everything the window sends to the lasers (transport, test
    // frame, laser preview) and remember it; after wake resumeOutput starts again what was
    // stopped. A window that drives no output keeps the defaults.
    virtual void suspendOutput() {}
    virtual void resumeOutput() {}
    // Ends the gesture under way in the window (a drag, a shape being drawn, a floating paste)
    // as Escape would, putting back what it changed, so that a save, a save question, a copy, a
    // drag or a command of any window sees the document as the window holds it after Escape.
    // The shell asks every open window before such an act; a window without gestures keeps this.
    virtual void endGesture() {}
};

class TimeLineEditorWindow : public EditorWindow
{
  public:
    virtual void setModel(QAbstractItemModel* model) = 0;
    virtual void setSelectionModel(QItemSelectionModel* selectionModel) = 0;
    virtual void fileNew() = 0;
    virtual void loadFile(QString path) = 0;
    // After an undo: the selection of track items the undone step had.
    virtual void restoreSelectedTrackItems() = 0;
    // The show whose act the items view shows; null when it shows none.
    virtual KX::ShowFileItem* currentShow() const = 0;
    // Puts a full-screen stage back into the window; nothing when none is shown.
    virtual void exitFullScreenMode() = 0;
    // The window's OSC remote; null when it has none.
    virtual TimeLine::TimelineOsc* timelineOsc() const { return nullptr; }
    // The transport clock the window plays its composition by; null when it has none.
    virtual KX::TransportClock* transportClock() const { return nullptr; }
};

class AnimationEditorWindow : public EditorWindow
{
  public:
    virtual void fileNew() = 0;
    virtual void openSequence(const QModelIndex& index) = 0;
    // An undo of the shows stack ends any gesture in progress.
    virtual void undoAbort() = 0;
};

class ProgrammerWindow : public EditorWindow
{
  public:
    virtual void selectLastCueList() = 0;
    virtual void insertCueList() = 0;
    virtual void selectCueList(int index) = 0;
    virtual void setCurrentCue(const QModelIndex& cue) = 0;
    virtual void callCue(const QModelIndex& cue) = 0;
};

class MappingDialogWindow : public EditorWindow
{
  public:
    // Takes any test pattern off the projectors (before the system sleeps).
    virtual void clearTestFrame() = 0;
    void suspendOutput() override { clearTestFrame(); }
};

class VideoSurfaceWindow : public EditorWindow
{
  public:
    // Called on every show of the window.
    virtual void attachToShow() = 0;
};
