#include "app/animationeditor/tools/toolhost.h"

namespace AnimationEditor {

// The do-nothing roles of a host that has none of its own: shared, as they hold no state a tool
// could tell apart (the remembered copy count aside, which such a host never saves).
ToolView& ToolHost::view()
{
    static ToolView none;
    return none;
}

ToolStyle& ToolHost::style()
{
    static ToolStyle none;
    return none;
}

ToolSelection& ToolHost::selection()
{
    static ToolSelection none;
    return none;
}

SelectionChange& ToolHost::selectionChange()
{
    static SelectionChange none;
    return none;
}

GradientChoice& ToolHost::gradients()
{
    static GradientChoice none;
    return none;
}

ToolSettings& ToolHost::settings()
{
    static ToolSettings none;
    return none;
}

} // namespace AnimationEditor
