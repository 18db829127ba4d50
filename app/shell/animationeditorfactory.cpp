#include "app/shell/windowfactories.h"

// The animation editor is not built yet: its action exists and opens nothing.
EditorWindow* createAnimationEditorWindow()
{
    return nullptr;
}
