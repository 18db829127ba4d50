#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/controllershellservices.h"
#include "app/shell/vantorelmain.h"
#include "app/timeline/catalogue/textcliplayout.h"

namespace TimeLine {

TimeLineEditorWindow* createTimeLineEditor()
{
    return ControllerShellServices::makeWindow(WindowKind::TimeLineEditor, [](ShellServices& services) {
        // The text clips take their laser fonts from the controller's library, while there is one.
        setLaserFontLibrarySource([](bool builtInOnly) -> KX::ShowFileItem* {
            VantorelMain* main = VantorelMain::instance();
            return main ? main->laserFontLibrary(builtInOnly) : nullptr;
        });
        return new TimeLineEditor(services);
    });
}

} // namespace TimeLine
