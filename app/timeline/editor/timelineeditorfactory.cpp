#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/controllershellservices.h"
#include "app/timeline/catalogue/textcliplayout.h"

namespace TimeLine {

namespace {

// The text clips take their laser fonts through the services of the newest timeline window. Those
// services die with the window, so the source goes with it; the text clips live in that window.
void takeLaserFontsFrom(QObject* window, ShellServices& services)
{
    static QObject* holder = nullptr;
    holder = window;
    setLaserFontLibrarySource(
        [&services](bool builtInOnly) { return services.laserFontLibrary(builtInOnly); });
    // Connected before the services are handed to the window, so this runs before they are deleted.
    QObject::connect(window, &QObject::destroyed, [window] {
        if (holder != window)
            return;
        holder = nullptr;
        setLaserFontLibrarySource(nullptr);
    });
}

} // namespace

TimeLineEditorWindow* createTimeLineEditor()
{
    return ControllerShellServices::makeWindow(WindowKind::TimeLineEditor, [](ShellServices& services) {
        auto* editor = new TimeLineEditor(services);
        takeLaserFontsFrom(editor, services);
        return editor;
    });
}

} // namespace TimeLine
