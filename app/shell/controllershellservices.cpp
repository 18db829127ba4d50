/*
 * Gives one window access to the running controller through the ShellServices interface. Nearly
 * every method passes its call straight on and keeps no result, so a window sees the controller's
 * state as it is at that moment. The window's own kind, fixed at construction, is used where the
 * controller must know who is asking. The controller is held by reference and must outlive the
 * services; keepWith() ties their life to the window's.
 */
#include "app/shell/controllershellservices.h"

#include "app/shell/vantorelmain.h"
#include "app/timeline/transport/timecodecontrollerstatus.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// The mapping dialog leaves the switch and shares the final return, so the function returns a
// value on every path. There is no default branch: a new window needs its own case, or it would be
// taken for the mapping dialog.
WindowKind kindOf(ShellServices::Window window)
{
    switch (window) {
    case ShellServices::Window::AnimationEditor:
        return WindowKind::AnimationEditor;
    case ShellServices::Window::Programmer:
        return WindowKind::Programmer;
    case ShellServices::Window::PatchDialog:
        return WindowKind::PatchDialog;
    case ShellServices::Window::MappingDialog:
        break;
    }
    return WindowKind::MappingDialog;
}

// Owns services for the last moments of a window.
class ServicesHolder : public QObject
{
  public:
    // The window becomes the QObject parent, so deleting its children deletes this holder and the
    // services with it.
    ServicesHolder(QObject* window, ShellServices* services) : QObject(window), m_services(services) {}

  private:
    std::unique_ptr<ShellServices> m_services;
};

} // namespace

ControllerShellServices::ControllerShellServices(VantorelMain& controller, WindowKind own)
    : m_controller(controller), m_own(own)
{
}

ControllerShellServices::~ControllerShellServices() = default;

// Null when no controller is running, so callers must test the result before using it.
std::unique_ptr<ShellServices> ControllerShellServices::ofRunningController(WindowKind own)
{
    VantorelMain* controller = VantorelMain::instance();
    if (!controller)
        return nullptr;
    return std::make_unique<ControllerShellServices>(*controller, own);
}

void ControllerShellServices::keepWith(QObject* window, std::unique_ptr<ShellServices> services)
{
    // destroyed() comes once the window's own destructor ran but before its children go, and they
    // may still save through the services: a holder made then is the last child, so deleted last.
    ShellServices* kept = services.release();
    // From release() until destroyed() the services are reachable only through the pointer
    // captured here. If this connection were cut, for example by a blanket disconnect of the
    // window's signals, nothing would delete them.
    QObject::connect(window, &QObject::destroyed, [window, kept] { new ServicesHolder(window, kept); });
}

ShowFileModel* ControllerShellServices::model()
{
    return m_controller.model();
}

KX::ProjectorManager* ControllerShellServices::projectorManager()
{
    return m_controller.projectorManager();
}

KX::FixtureManager* ControllerShellServices::fixtureManager()
{
    return m_controller.fixtureManager();
}

KX::TimeCodeController* ControllerShellServices::timeCodeController()
{
    return m_controller.timeCodeController();
}

// The status object is a temporary built for each call; the text comes back by value and does not
// depend on it.
std::string ControllerShellServices::timeCodeStatusText()
{
    return TimeLine::TimeCodeControllerStatus(m_controller.timeCodeController()).statusText();
}

KX::OSC::OscNode* ControllerShellServices::oscNode()
{
    return m_controller.oscNode();
}

// The connection ends with the context object, so whatever onChange captures must live at least
// that long. Connecting does not report the present state; the first call comes with the next
// change.
void ControllerShellServices::watchProjectorsRunning(QObject* context, std::function<void(bool)> onChange)
{
    QObject::connect(&m_controller, &VantorelMain::projectorsRunningChanged, context, std::move(onChange));
}

QSettings& ControllerShellServices::settings()
{
    return m_controller.settings();
}

UserPrompt& ControllerShellServices::prompt()
{
    return m_controller.prompt();
}

QString ControllerShellServices::applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString ControllerShellServices::dataFolder()
{
    return m_controller.dataFolder();
}

KX::ShowFileItem* ControllerShellServices::currentShow()
{
    return m_controller.currentShow();
}

KX::TransportClock* ControllerShellServices::timelineClock()
{
    return m_controller.timelineClock();
}

KX::ShowFileItem* ControllerShellServices::currentAnimationCollection()
{
    return m_controller.currentAnimationCollection();
}

KX::Projectors* ControllerShellServices::projectorsSection()
{
    return m_controller.projectorsSection();
}

KX::ShowFileItem* ControllerShellServices::lightingSetup()
{
    return m_controller.lightingSetup();
}

KX::ShowFileItem* ControllerShellServices::laserFontLibrary(bool builtInOnly)
{
    return m_controller.laserFontLibrary(builtInOnly);
}

// The action passed along is the one belonging to this window's own kind.
QList<QAction*> ControllerShellServices::windowActions()
{
    return m_controller.windowActions(m_controller.windowAction(m_own));
}

QAction* ControllerShellServices::laserEnableAction()
{
    return m_controller.masterLaserEnableAction();
}

// The path goes on by reference, so a file name the controller puts into it arrives in the
// caller's string. The same holds for the two open methods below.
bool ControllerShellServices::saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask,
                                             QWidget* parent)
{
    return m_controller.saveItemToFile(item, kind, path, ask, parent);
}

KX::ShowFileItem* ControllerShellServices::openItemFile(uint32_t kind, QString& path, QWidget* parent)
{
    return m_controller.openItemFile(kind, path, parent);
}

std::vector<KX::ShowFileItem*> ControllerShellServices::openItemFiles(uint32_t kind, QString& path,
                                                                      QWidget* parent)
{
    return m_controller.openItemFiles(kind, path, parent);
}

// Ownership of the loaded item passes to the caller, and damaged is the caller's own variable,
// handed through for the controller to set.
std::unique_ptr<KX::ShowFileItem> ControllerShellServices::loadSetupFile(const QString& path, int typeId,
                                                                         bool& damaged)
{
    return m_controller.loadSetupFile(path, typeId, damaged);
}

bool ControllerShellServices::mayReplaceSetupFile(const QString& path)
{
    return m_controller.mayReplaceSetupFile(path);
}

// Every result other than Written becomes false, so a caller learns that the item was not written
// but not why.
bool ControllerShellServices::writeItem(const KX::ShowFileItem& item, const QString& path,
                                        const std::string& magic)
{
    return m_controller.writeItem(item, path, magic) == VantorelMain::WriteResult::Written;
}

// The argument is the asking window's kind, not that of a window whose gestures are to end.
void ControllerShellServices::endOtherGestures()
{
    m_controller.endGestures(m_own);
}

void ControllerShellServices::quit()
{
    m_controller.quit();
}

void ControllerShellServices::about()
{
    m_controller.aboutVantorelClick();
}

void ControllerShellServices::goHelp(const QString& chapter)
{
    m_controller.goHelp(chapter);
}

void ControllerShellServices::artNetSettings()
{
    m_controller.artNetSettings();
}

void ControllerShellServices::updateDevices()
{
    m_controller.updateDevices();
}

// False both when the controller has no action for the window and when the action is disabled.
bool ControllerShellServices::opens(Window window)
{
    QAction* action = m_controller.windowAction(kindOf(window));
    return action && action->isEnabled();
}

// Does not consult opens(); a caller that wants to offer only available windows asks that first.
void ControllerShellServices::showWindow(Window window)
{
    m_controller.showWindow(kindOf(window));
}

void ControllerShellServices::editAnimation(KX::ShowFileItem* item)
{
    m_controller.editAnimation(item);
}

void ControllerShellServices::editCueList(KX::ShowFileItem* item)
{
    m_controller.editCueList(item);
}
