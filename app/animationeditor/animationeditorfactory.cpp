/*
 * Creates the animation editor window by giving makeWindow() its window kind and a function that
 * constructs it from the services.
 */
#include "app/animationeditor/animationeditor.h"

#include "app/shell/controllershellservices.h"

namespace AnimationEditor {

::AnimationEditorWindow* createAnimationEditor()
{
    return ControllerShellServices::makeWindow(
        WindowKind::AnimationEditor, [](ShellServices& services) { return new AnimationEditor(services); });
}

} // namespace AnimationEditor
