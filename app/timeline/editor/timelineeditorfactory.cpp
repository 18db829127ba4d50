#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/controllershellservices.h"
#include "app/shell/vantorelmain.h"
#include "app/timeline/catalogue/textcliplayout.h"

namespace TimeLine {

TimeLineEditorWindow* createTimeLineEditor()
{
    std::unique_ptr<ShellServices> services = ControllerShellServices::ofRunningController(WindowKind::TimeLineEditor);
    if (!services)
        return nullptr;
    // The text clips take their laser fonts from the controller's library, while there is one.
    setLaserFontLibrarySource([](bool builtInOnly) -> KX::ShowFileItem* {
        VantorelMain* main = VantorelMain::instance();
        return main ? main->laserFontLibrary(builtInOnly) : nullptr;
    });
    auto* window = new TimeLineEditor(*services);
    ControllerShellServices::keepWith(window, std::move(services));
    return window;
}

} // namespace TimeLine
