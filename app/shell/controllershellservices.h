#pragma once

#include "app/shell/shellservices.h"
#include "app/shell/windowkind.h"

#include <memory>
#include <utility>

class QObject;
class VantorelMain;

// The shell services taken from the application controller, for the window of one kind (whose
// own toggle windowActions() leaves out).
class ControllerShellServices : public ShellServices
{
  public:
    // The controller is not owned and outlives the services.
    ControllerShellServices(VantorelMain& controller, WindowKind own);
    ~ControllerShellServices() override;

    // The services of the running controller for the window of that kind; null without a controller.
    static std::unique_ptr<ShellServices> ofRunningController(WindowKind own);
    // Keeps the services until `window` and its children are destroyed.
    static void keepWith(QObject* window, std::unique_ptr<ShellServices> services);
    // The window `make` builds over the running controller's services for that kind, which the
    // window keeps; null without a controller.
    template <class Make>
    static auto makeWindow(WindowKind own, Make make) -> decltype(make(std::declval<ShellServices&>()))
    {
        std::unique_ptr<ShellServices> services = ofRunningController(own);
        if (!services)
            return nullptr;
        auto* window = make(*services);
        keepWith(window, std::move(services));
        return window;
    }

    ShowFileModel* model() override;
    KX::ProjectorManager* projectorManager() override;
    KX::FixtureManager* fixtureManager() override;
    KX::TimeCodeController* timeCodeController() override;
    std::string timeCodeStatusText() override;
    KX::OSC::OscNode* oscNode() override;
    KX::TimeSource* timeSource() override { return nullptr; }
    void watchProjectorsRunning(QObject* context, std::function<void(bool)> onChange) override;
    QSettings& settings() override;
    UserPrompt& prompt() override;
    QString applicationFolder() override;
    QString dataFolder() override;
    KX::ShowFileItem* currentShow() override;
    KX::TransportClock* timelineClock() override;
    KX::ShowFileItem* currentAnimationCollection() override;
    KX::Projectors* projectorsSection() override;
    KX::ShowFileItem* lightingSetup() override;
    KX::ShowFileItem* laserFontLibrary(bool builtInOnly) override;
    QList<QAction*> windowActions() override;
    QAction* laserEnableAction() override;
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask,
                        QWidget* parent) override;
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& path, QWidget* parent) override;
    std::vector<KX::ShowFileItem*> openItemFiles(uint32_t kind, QString& path, QWidget* parent) override;
    std::unique_ptr<KX::ShowFileItem> loadSetupFile(const QString& path, int typeId, bool& damaged) override;
    bool mayReplaceSetupFile(const QString& path) override;
    bool writeItem(const KX::ShowFileItem& item, const QString& path, const std::string& magic) override;
    void endOtherGestures() override;
    void quit() override;
    void about() override;
    void goHelp(const QString& chapter) override;
    void artNetSettings() override;
    void updateDevices() override;
    bool opens(Window window) override;
    void showWindow(Window window) override;
    void editAnimation(KX::ShowFileItem* item) override;
    void editCueList(KX::ShowFileItem* item) override;

  private:
    VantorelMain& m_controller;
    WindowKind m_own;
};
