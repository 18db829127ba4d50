#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QObject;
class QSettings;
class QWidget;
class ShowFileModel;
class UserPrompt;

namespace KX {
class ProjectorManager;
class ShowFileItem;
class TimeCodeController;
class TimeSource;
namespace OSC {
class OscNode;
}
} // namespace KX

namespace TimeLine {

class TimeCodeStatus;

// What the timeline editor takes from the application controller. The program hands it an
// adapter over the controller; window tests hand it fakes, so the window is built and driven
// without the whole controller. Everything returned outlives the window. Main thread only.
class EditorServices
{
  public:
    virtual ~EditorServices() = default;

    // --- Members the window reads when it is built ---
    virtual ShowFileModel* model() = 0;
    // Null: the timecode label stays empty and no timecode listener is added.
    virtual KX::TimeCodeController* timeCodeController() = 0;
    // The timecode label's text source (owned by the caller); null leaves the label empty.
    virtual std::unique_ptr<TimeCodeStatus> timeCodeStatus() = 0;
    virtual KX::ProjectorManager* projectorManager() = 0;
    // Calls `onChange` (on the main thread, while `context` lives) whenever projectors start or
    // stop outputting; nothing where no projector ever runs.
    virtual void watchProjectorsRunning(QObject* /*context*/, std::function<void(bool)> /*onChange*/) {}
    // The window toggles of every other window, in the controller's order.
    virtual QList<QAction*> windowActions() = 0;
    // "Master Laser Enable"; null when there is none.
    virtual QAction* laserEnableAction() = 0;
    virtual QSettings& settings() = 0;
    // The time source of the window's clock; null takes the steady clock.
    virtual KX::TimeSource* timeSource() = 0;
    // The folder of the program, below which "../Resources/Demo Show/" lies.
    virtual QString applicationFolder() = 0;
    // The application's OSC node, which the window's remote listens to; null: none.
    virtual KX::OSC::OscNode* oscNode() { return nullptr; }

    // --- Boxes, dialogs and files ---
    // The program's one prompt: boxes, file dialogs, modal dialogs and the wait cursor.
    virtual UserPrompt& prompt() = 0;
    // The controller's checked, atomic document save (asks for a file when `ask` is set or the
    // path is empty; reports its own failures). The path written goes into `path`.
    virtual bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask,
                                QWidget* parent) = 0;
    // The controller's open of one or several documents of a kind: new detached objects owned
    // by the caller (none when cancelled or refused; it reports why), the canonical path of the
    // (first) chosen file in `path`.
    virtual KX::ShowFileItem* openItemFile(uint32_t kind, QString& path, QWidget* parent) = 0;
    virtual std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path, QWidget* parent) = 0;

    // --- Commands of the controller ---
    virtual void quit() = 0;
    virtual void about() = 0;
    // Opens the manual at the chapter with that anchor (empty: at its start).
    virtual void goHelp(const QString& chapter) = 0;
    // The controller's windows that the window's commands open.
    enum class Window { AnimationEditor, Programmer, PatchDialog, MappingDialog };
    // False while the controller has no such window: the commands that would open it are disabled.
    virtual bool opens(Window window) = 0;
    virtual void editAnimation(KX::ShowFileItem* item) = 0;
    virtual void editCueList(KX::ShowFileItem* item) = 0;
    virtual void showMappingDialog() = 0;
    virtual void showProgrammer() = 0;
    virtual void showPatch() = 0;
};

} // namespace TimeLine
