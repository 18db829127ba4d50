#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QSettings;
class QWidget;
class ShowFileModel;
class UserPrompt;

namespace KX {
class ProjectorManager;
class ShowFileItem;
} // namespace KX

namespace AnimationEditor {

class AnimationEditor;

// What the animation editor takes from the application controller. The program hands it an
// adapter over the controller; window tests hand it fakes. Everything returned outlives the
// window. Main thread only.
class AnimationEditorServices
{
  public:
    virtual ~AnimationEditorServices() = default;

    virtual ShowFileModel* model() = 0;
    // Null: the frame list's preview has no projectors.
    virtual KX::ProjectorManager* projectorManager() = 0;
    // The window toggles of every other window, in the controller's order.
    virtual QList<QAction*> windowActions() = 0;
    // "Master Laser Enable"; null when there is none.
    virtual QAction* laserEnableAction() = 0;
    virtual QSettings& settings() = 0;
    virtual UserPrompt& prompt() = 0;
    // The animation folder of the current show; null without one.
    virtual KX::ShowFileItem* currentAnimationCollection() = 0;
    // The controller's document save (written beside the target, renamed over it only when whole)
    // and open: true only when written, `fileName` then the path; the item read, owned by the
    // caller and of the kind asked for, or null after the controller told the user why.
    virtual bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& fileName, bool ask,
                                QWidget* parent) = 0;
    virtual KX::ShowFileItem* openItemFile(uint32_t kind, QString& fileName, QWidget* parent) = 0;

    virtual void quit() = 0;
    virtual void about(QWidget* parent) = 0;
    virtual void goHelp(const QString& page) = 0;
    // False while the controller has no projector window: its action is disabled.
    virtual bool opensMappingDialog() = 0;
    virtual void showMappingDialog() = 0;
    // The laser fonts of the text tool; null when there are none.
    virtual KX::ShowFileItem* laserFontLibrary() { return nullptr; }
};

} // namespace AnimationEditor

class AnimationEditorWindow;

namespace AnimationEditor {
// The program's animation editor over the controller's services; null without a controller.
AnimationEditorWindow* createAnimationEditor();
} // namespace AnimationEditor
