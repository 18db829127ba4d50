#pragma once

#include "app/shell/editorwindows.h"
#include "app/timeline/editor/editorservices.h"

#include <memory>

class VantorelMain;

namespace TimeLine {

// The timeline editor's services taken from the application controller.
class VantorelMainServices : public EditorServices
{
  public:
    // The controller is not owned and outlives the services.
    explicit VantorelMainServices(VantorelMain& controller);
    ~VantorelMainServices() override;

    ShowFileModel* model() override;
    KX::TimeCodeController* timeCodeController() override;
    std::unique_ptr<TimeCodeStatus> timeCodeStatus() override;
    KX::ProjectorManager* projectorManager() override;
    void watchProjectorsRunning(QObject* context, std::function<void(bool)> onChange) override;
    QList<QAction*> windowActions() override;
    QAction* laserEnableAction() override;
    QSettings& settings() override;
    KX::TimeSource* timeSource() override { return nullptr; }
    QString applicationFolder() override;
    KX::OSC::OscNode* oscNode() override;
    UserPrompt& prompt() override;
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask, QWidget* parent) override;
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& path, QWidget* parent) override;
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path, QWidget* parent) override;
    void quit() override;
    void about() override;
    void goHelp(const QString& chapter) override;
    bool opens(Window window) override;
    void editAnimation(KX::ShowFileItem* item) override;
    void editCueList(KX::ShowFileItem* item) override;
    void showMappingDialog() override;
    void showProgrammer() override;
    void showPatch() override;

  private:
    VantorelMain& m_controller;
};

// The program's timeline editor: a new window over the controller's services (the window owns
// them). Null while there is no controller.
TimeLineEditorWindow* createTimeLineEditor();

} // namespace TimeLine
