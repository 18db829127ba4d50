#include "app/shell/timelineeditorstandin.h"
#include "app/shell/windowfactories.h"

// The timeline editor sits above the shell, so the program hands the controller its factory
// (app/main.cpp). A controller built without one, as the shell's own tests build it, gets this
// plain main window with the form objects the controller wires.
EditorWindow* createTimeLineEditorWindow()
{
    return new TimeLineEditorStandIn;
}
