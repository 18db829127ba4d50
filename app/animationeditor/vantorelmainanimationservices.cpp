/*
 * Connects the animation editor to the running application. An adapter answers the editor's
 * service calls by forwarding them to the VantorelMain controller, and createAnimationEditor()
 * builds a window on that adapter and then gives it the ownership. The adapter keeps a plain
 * reference, so the controller has to outlive it.
 */
#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/animationeditorservices.h"
#include "app/shell/vantorelmain.h"

#include <QAction>

namespace AnimationEditor {

namespace {

// The animation editor's services taken from the application controller.
class VantorelMainAnimationServices : public AnimationEditorServices
{
  public:
    explicit VantorelMainAnimationServices(VantorelMain& controller) : m_controller(controller) {}

    ShowFileModel* model() override { return m_controller.model(); }
    KX::ProjectorManager* projectorManager() override { return m_controller.projectorManager(); }
    QList<QAction*> windowActions() override
    {
        return m_controller.windowActions(m_controller.windowAction(WindowKind::AnimationEditor));
    }
    QAction* laserEnableAction() override { return m_controller.masterLaserEnableAction(); }
    QSettings& settings() override { return m_controller.settings(); }
    UserPrompt& prompt() override { return m_controller.prompt(); }
    KX::ShowFileItem* currentAnimationCollection() override
    {
        return m_controller.currentAnimationCollection();
    }
    bool saveItemToFile(KX::ShowFileItem* item, uint32_t kind, QString& fileName, bool ask,
                        QWidget* parent) override
    {
        return m_controller.saveItemToFile(item, kind, fileName, ask, parent);
    }
    KX::ShowFileItem* openItemFile(uint32_t kind, QString& fileName, QWidget* parent) override
    {
        return m_controller.openItemFile(kind, fileName, parent);
    }
    void quit() override { m_controller.quit(); }
    void about(QWidget*) override { m_controller.aboutVantorelClick(); }
    void goHelp(const QString& page) override { m_controller.goHelp(page); }
    bool opensMappingDialog() override
    {
        // A missing action and a disabled one both count as no mapping dialog.
        QAction* action = m_controller.windowAction(WindowKind::MappingDialog);
        return action && action->isEnabled();
    }
    void showMappingDialog() override { m_controller.showWindow(WindowKind::MappingDialog); }
    KX::ShowFileItem* laserFontLibrary() override { return m_controller.laserFontLibrary(false); }

  private:
    VantorelMain& m_controller;
};

} // namespace

::AnimationEditorWindow* createAnimationEditor()
{
    VantorelMain* controller = VantorelMain::instance();
    // Without a controller there is nothing to serve the editor, so callers have to expect null.
    if (!controller)
        return nullptr;
    auto services = std::make_unique<VantorelMainAnimationServices>(*controller);
    // The window is built on a reference before it can own the services. The reference stays valid
    // after the move below, because moving the unique_ptr hands over the pointer and leaves the
    // object where it is on the heap.
    AnimationEditorServices& ref = *services;
    auto* window = new AnimationEditor(ref);
    window->adoptServices(std::move(services));
    return window;
}

} // namespace AnimationEditor
