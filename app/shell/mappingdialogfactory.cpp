#include "app/shell/windowfactories.h"

// The projector mapping dialog is not built yet: its action exists and opens nothing.
EditorWindow* createMappingDialogWindow()
{
    return nullptr;
}
