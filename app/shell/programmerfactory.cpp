#include "app/shell/windowfactories.h"

// The lighting programmer is not built yet: its action exists and opens nothing.
QWidget* createProgrammerWindow()
{
    return nullptr;
}
