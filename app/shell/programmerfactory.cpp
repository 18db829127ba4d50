#include "app/shell/windowfactories.h"

// The lighting programmer is not built yet: its action exists and opens nothing.
EditorWindow* createProgrammerWindow()
{
    return nullptr;
}
