#include "app/animationeditor/tools/toolfactory.h"

#include "app/animationeditor/tools/gradienttool.h"
#include "app/animationeditor/tools/shapetools.h"
#include "app/animationeditor/tools/zoomtool.h"

#include <iterator>

namespace AnimationEditor {

namespace {

// The select tool takes no event itself, so the scene selects and moves items by its own
// handling and an empty-space drag pans the view.
class ToolSelect : public Tool
{
  public:
    explicit ToolSelect(ToolHost&) {}
    int type() const override { return 13; }
    void reset() override {}
};

template <class T>
Tool* make(ToolHost& host)
{
    return new T(host);
}

Tool* makeGradient(ToolHost& host)
{
    GradientToolHost* gradients = host.gradientHost();
    return gradients ? new ToolGradient(host, *gradients) : nullptr;
}

struct ToolEntry
{
    int id;
    Tool* (*build)(ToolHost&);
};

// Every tool id with its constructor; the ids not listed here have no tool yet.
const ToolEntry kTools[] = {
    {3, &make<ToolCircle>},  {4, &make<ToolZoomToSelection>}, {5, &make<ToolRect>},
    {6, &make<ToolPolygon>}, {7, &make<ToolStar>},            {11, &makeGradient},
    {13, &make<ToolSelect>},
    {15, &make<ToolSpiral>}, {16, &make<ToolWave>},  {17, &make<ToolCircularArc>},
};

const ToolEntry* entryFor(int id)
{
    for (const ToolEntry& entry : kTools) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

Tool* createTool(ToolHost& host, int id)
{
    const ToolEntry* entry = entryFor(id);
    return entry ? entry->build(host) : nullptr;
}

bool toolIsBuilt(int id)
{
    return entryFor(id) != nullptr;
}

} // namespace AnimationEditor
