/*
 * Adapts the timeline editor's service interface to the application controller. The methods
 * forward to the held controller reference, so they are valid only as long as the controller
 * lives; the exceptions are the application folder, which comes from Qt, and the time source,
 * which is null. createTimeLineEditor ties it together: it builds the services over the current
 * controller, builds the window on them and then gives the window ownership.
 */
#include "app/timeline/editor/vantorelmainservices.h"

#include "app/shell/vantorelmain.h"
#include "app/timeline/catalogue/textcliplayout.h"
#include "app/timeline/editor/timelineeditor.h"
#include "app/timeline/transport/timecodecontrollerstatus.h"

#include <QAction>
#include <QCoreApplication>

namespace TimeLine {

VantorelMainServices::VantorelMainServices(VantorelMain& controller) : m_controller(controller)
{
    // The text clips take their laser fonts from the controller's library, while there is one.
    setLaserFontLibrarySource([](bool builtInOnly) -> KX::ShowFileItem* {
        // Looked up at each call instead of captured: the lambda holds neither this object nor the
        // controller, so it stays callable after both are gone and then yields null.
        VantorelMain* main = VantorelMain::instance();
        return main ? main->laserFontLibrary(builtInOnly) : nullptr;
    });
}

VantorelMainServices::~VantorelMainServices() = default;

ShowFileModel* VantorelMainServices::model()
{
    return m_controller.model();
}

KX::OSC::OscNode* VantorelMainServices::oscNode()
{
    return m_controller.oscNode();
}

KX::TimeCodeController* VantorelMainServices::timeCodeController()
{
    return m_controller.timeCodeController();
}

std::unique_ptr<TimeCodeStatus> VantorelMainServices::timeCodeStatus()
{
    // Without a timecode controller there is nothing to wrap, so callers must be ready for a null
    // status.
    if (!m_controller.timeCodeController())
        return nullptr;
    return std::make_unique<TimeCodeControllerStatus>(m_controller.timeCodeController());
}

void VantorelMainServices::watchProjectorsRunning(QObject* context, std::function<void(bool)> onChange)
{
    // The context object bounds the connection: Qt drops it when the context is destroyed, so the
    // callback may use the context's members. Connecting does not call onChange; the first call
    // comes with the next change.
    QObject::connect(&m_controller, &VantorelMain::projectorsRunningChanged, context, std::move(onChange));
}

KX::ProjectorManager* VantorelMainServices::projectorManager()
{
    return m_controller.projectorManager();
}

QList<QAction*> VantorelMainServices::windowActions()
{
    return m_controller.windowActions(m_controller.windowAction(WindowKind::TimeLineEditor));
}

QAction* VantorelMainServices::laserEnableAction()
{
    return m_controller.masterLaserEnableAction();
}

QSettings& VantorelMainServices::settings()
{
    return m_controller.settings();
}

QString VantorelMainServices::applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

UserPrompt& VantorelMainServices::prompt()
{
    return m_controller.prompt();
}

bool VantorelMainServices::saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& path, bool ask,
                                          QWidget* parent)
{
    return m_controller.saveItemToFile(item, kind, path, ask, parent);
}

KX::ShowFileItem* VantorelMainServices::openItemFile(uint32_t kind, QString& path, QWidget* parent)
{
    return m_controller.openItemFile(kind, path, parent);
}

std::vector<KX::ShowFileItem*> VantorelMainServices::openItemFiles(uint32_t kind, QString& path, QWidget* parent)
{
    return m_controller.openItemFiles(kind, path, parent);
}

void VantorelMainServices::quit()
{
    m_controller.quit();
}

void VantorelMainServices::about()
{
    m_controller.aboutVantorelClick();
}

void VantorelMainServices::goHelp(const QString& chapter)
{
    m_controller.goHelp(chapter);
}

bool VantorelMainServices::opens(Window window)
{
    // Indexed by the numeric value of Window, so the order here must match that enum, and a new
    // enumerator needs its entry at the same position. Value 1, for example, picks the programmer.
    static const WindowKind kinds[] = {WindowKind::AnimationEditor, WindowKind::Programmer, WindowKind::PatchDialog,
                                       WindowKind::MappingDialog};
    QAction* action = m_controller.windowAction(kinds[int(window)]);
    // A window without an action counts as one that cannot be opened, the same as a disabled
    // action.
    return action && action->isEnabled();
}

void VantorelMainServices::editAnimation(KX::ShowFileItem* item)
{
    m_controller.editAnimation(item);
}

void VantorelMainServices::editCueList(KX::ShowFileItem* item)
{
    m_controller.editCueList(item);
}

void VantorelMainServices::showMappingDialog()
{
    m_controller.showWindow(WindowKind::MappingDialog);
}

void VantorelMainServices::showProgrammer()
{
    m_controller.showWindow(WindowKind::Programmer);
}

void VantorelMainServices::showPatch()
{
    m_controller.showWindow(WindowKind::PatchDialog);
}

TimeLineEditorWindow* createTimeLineEditor()
{
    VantorelMain* controller = VantorelMain::instance();
    if (!controller)
        return nullptr;
    auto services = std::make_unique<VantorelMainServices>(*controller);
    // Taken before the move below. Moving the unique_ptr transfers ownership but not the object,
    // so the reference the window was built with remains valid.
    EditorServices& ref = *services;
    auto* window = new TimeLineEditor(ref);
    window->adoptServices(std::move(services));
    return window;
}

} // namespace TimeLine
