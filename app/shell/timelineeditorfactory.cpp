#include "app/shell/timelineeditorstandin.h"
#include "app/shell/windowfactories.h"

// Until the timeline editor is built, a plain main window with the same form objects stands in
// for it, so that the program has its first window and the controller's wiring has its places.
QWidget* createTimeLineEditorWindow()
{
    return new TimeLineEditorStandIn;
}
