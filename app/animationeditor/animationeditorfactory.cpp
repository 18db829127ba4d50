#include "app/animationeditor/animationeditor.h"

#include "app/shell/controllershellservices.h"

namespace AnimationEditor {

::AnimationEditorWindow* createAnimationEditor()
{
    std::unique_ptr<ShellServices> services = ControllerShellServices::ofRunningController(WindowKind::AnimationEditor);
    if (!services)
        return nullptr;
    auto* window = new AnimationEditor(*services);
    ControllerShellServices::keepWith(window, std::move(services));
    return window;
}

} // namespace AnimationEditor
