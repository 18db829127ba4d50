#include "app/shell/windowfactories.h"

// The fixture patch dialog is not built yet: its action exists and opens nothing.
EditorWindow* createPatchDialogWindow()
{
    return nullptr;
}
