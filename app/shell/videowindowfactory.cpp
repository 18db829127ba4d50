#include "app/shell/windowfactories.h"

// The video surface is not built yet: its action exists and opens nothing.
QWidget* createVideoWindow()
{
    return nullptr;
}
