#include "app/animationeditor/animationeditor.h"
#include "app/animationeditor/view/tool.h"

namespace AnimationEditor {

namespace {

// The select tool as far as this window has it: it takes no event itself, so the scene selects
// and moves items by its own handling and an empty-space drag pans the view.
class ToolSelect : public Tool
{
  public:
    explicit ToolSelect(AnimationEditor*) {}
    int type() const override { return 13; }
};

} // namespace

Tool* Tool::create(AnimationEditor* window, int id)
{
    switch (id) {
    case 13:
        return new ToolSelect(window);
    default:
        // The drawing and transform tools are not built in yet: their actions are disabled.
        return nullptr;
    }
}

} // namespace AnimationEditor
