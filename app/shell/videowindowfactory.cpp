#include "app/shell/windowfactories.h"

// The video surface is not built yet: its action exists and opens nothing.
EditorWindow* createVideoWindow()
{
    return nullptr;
}
