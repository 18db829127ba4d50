/*
 * The default tiles dialog counts as cancelled and leaves both numbers unchanged.
 */
#include "app/animationeditor/tools/toolsettings.h"

namespace AnimationEditor {

bool ToolSettings::askNumberOfTiles(int&, int&)
{
    return false;
}

} // namespace AnimationEditor
