#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QObject;
class QSettings;
class QWidget;
class ShowFileModel;
class UserPrompt;

namespace KX {
class FixtureManager;
class ProjectorManager;
class Projectors;
class ShowFileItem;
class TimeCodeController;
class TimeSource;
class TransportClock;
namespace OSC {
class OscNode;
}
} // namespace KX

// What the windows and dialogs take from the application controller. The program hands each
// window an adapter over the controller; window tests hand it a fake, so a window is built and
// driven without the whole controller. Everything returned outlives the window. Main thread only.
class ShellServices
{
  public:
    virtual ~ShellServices() = default;

    // --- What the windows read ---
    // The show tree model every window edits through.
    virtual ShowFileModel* model() = 0;
    // The projectors; null where there are none.
    virtual KX::ProjectorManager* projectorManager() = 0;
    // The lighting fixtures; null where there are none.
    virtual KX::FixtureManager* fixtureManager() = 0;
    // The timecode reader and sender; null without one.
    virtual KX::TimeCodeController* timeCodeController() = 0;
    // The timecode status line ("TCR 00:00:01:02"), UTF-8; empty without a timecode controller.
    virtual std::string timeCodeStatusText() = 0;
    // The application's OSC node, which the timeline's remote listens to; null: none.
    virtual KX::OSC::OscNode* oscNode() = 0;
    // The time source of the timeline's clock; null takes the steady clock.
    virtual KX::TimeSource* timeSource() = 0;
    // Calls `onChange` (on the main thread, while `context` lives) whenever projectors start or stop.
    virtual void watchProjectorsRunning(QObject* context, std::function<void(bool)> onChange) = 0;
    // The program's settings store.
    virtual QSettings& settings() = 0;
    // The program's one prompt: boxes, file dialogs, modal dialogs and the wait cursor.
    virtual UserPrompt& prompt() = 0;
    // The folder of the program, below which "../Resources/Demo Show/" lies.
    virtual QString applicationFolder() = 0;
    // The folder of the per-user data: setups and the default document folders.
    virtual QString dataFolder() = 0;
    // The show the timeline edits; null without one.
    virtual KX::ShowFileItem* currentShow() = 0;
    // The timeline editor's transport clock; null without a timeline editor.
    virtual KX::TransportClock* timelineClock() = 0;
    // The animation folder of the current show; null without one.
    virtual KX::ShowFileItem* currentAnimationCollection() = 0;
    // The projector folder of the open setup; null without one.
    virtual KX::Projectors* projectorsSection() = 0;
    // The open lighting setup; null without one.
    virtual KX::ShowFileItem* lightingSetup() = 0;
    // The laser fonts of the text tools (only the built-in ones when asked); null when there are none.
    virtual KX::ShowFileItem* laserFontLibrary(bool builtInOnly) = 0;
    // The window toggles of every other window, in the controller's order.
    virtual QList<QAction*> windowActions() = 0;
    // "Master Laser Enable"; null when there is none.
    virtual QAction* laserEnableAction() = 0;

    // --- Documents ---
    // The controller's checked, atomic document save (asks for a file when `ask` is set or the
    // path is empty; reports its own failures): true only when written, the path then in `path`.
    virtual bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask,
                                QWidget* parent) = 0;
    // The controller's open of a document of a kind: a new detached object owned by the caller, or
    // null when cancelled or refused (it reports why); the canonical path of the file in `path`.
    virtual KX::ShowFileItem* openItemFile(uint32_t kind, QString& path, QWidget* parent) = 0;
    // As openItemFile for several files at once; `path` is the first one's.
    virtual std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path, QWidget* parent) = 0;
    // A setup file of the type read (null when missing or unreadable); `damaged` is set when it is
    // there but did not read whole, which the user is told.
    virtual std::unique_ptr<KX::ShowFileItem> loadSetupFile(const QString& path, int typeId,
                                                            bool& damaged) = 0;
    // True when a damaged setup file may be written over (the user agreed; a dated copy was kept).
    virtual bool mayReplaceSetupFile(const QString& path) = 0;
    // The checked save of one object into a container of that magic: false, the old file kept, on
    // any failure.
    virtual bool writeItem(const KX::ShowFileItem& item, const QString& path, const std::string& magic) = 0;

    // --- Commands of the controller ---
    // Every other open window ends its gesture (EditorWindow::endGesture). A window calls this,
    // after ending its own, before it saves, asks about unsaved changes, copies, drags or runs a
    // command over the documents.
    virtual void endOtherGestures() = 0;
    // Quits the program (asking to save first).
    virtual void quit() = 0;
    // Shows the about box.
    virtual void about() = 0;
    // Opens the manual at the chapter with that anchor (empty: at its start).
    virtual void goHelp(const QString& chapter) = 0;
    // Opens the Art-Net settings dialog.
    virtual void artNetSettings() = 0;
    // Pushes changed device settings to the outputs.
    virtual void updateDevices() = 0;
    // The controller's windows that the windows' commands open.
    enum class Window { AnimationEditor, Programmer, PatchDialog, MappingDialog };
    // False while the controller has no such window: the commands that would open it are disabled.
    virtual bool opens(Window window) = 0;
    // Opens that window (made on first use) and brings it to the front.
    virtual void showWindow(Window window) = 0;
    // Opens the animation editor on the animation (null: a new one).
    virtual void editAnimation(KX::ShowFileItem* item) = 0;
    // Opens the programmer on the cue list (null: a new one).
    virtual void editCueList(KX::ShowFileItem* item) = 0;
};
