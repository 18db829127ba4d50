#include "app/animationeditor/tools/toolfactory.h"

#include "app/animationeditor/tools/accentizetool.h"
#include "app/animationeditor/tools/beamtool.h"
#include "app/animationeditor/tools/pasteplacementtool.h"
#include "app/animationeditor/tools/pipettetool.h"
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

struct ToolEntry
{
    int id;
    Tool* (*build)(ToolHost&);
};

// Every tool id with its constructor; the ids not listed here have no tool yet.
const ToolEntry kTools[] = {
    {3, &make<ToolCircle>},  {4, &make<ToolZoomToSelection>}, {5, &make<ToolRect>},
    {6, &make<ToolPolygon>}, {7, &make<ToolStar>},            {13, &make<ToolSelect>},
    {15, &make<ToolSpiral>}, {16, &make<ToolWave>},  {17, &make<ToolCircularArc>},
    {8, &make<ToolFloatingSelection>}, {12, &make<ToolBeam>}, {20, &make<ToolAccentize>},
    {21, &make<ToolPipette>},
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
