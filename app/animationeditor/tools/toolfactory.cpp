/*
 * Turns the KX_ANIMATION_TOOLS list into a table of constructors and looks tools up in it.
 * Creating a tool finds the row by id and calls its build function, which returns a new object
 * bound to the host. Window actions carry the id as an integer, and the lookup back from an action
 * accepts only ids that have a row.
 */
#include "app/animationeditor/tools/toolfactory.h"

#include "app/animationeditor/tools/accentizetool.h"
#include "app/animationeditor/tools/areaselecttool.h"
#include "app/animationeditor/tools/beamtool.h"
#include "app/animationeditor/tools/copiestool.h"
#include "app/animationeditor/tools/gradienttool.h"
#include "app/animationeditor/tools/pasteplacementtool.h"
#include "app/animationeditor/tools/pathtool.h"
#include "app/animationeditor/tools/pipettetool.h"
#include "app/animationeditor/tools/rotatetool.h"
#include "app/animationeditor/tools/selecttool.h"
#include "app/animationeditor/tools/shapetools.h"
#include "app/animationeditor/tools/texttool.h"
#include "app/animationeditor/tools/zoomtool.h"

#include <QAction>
#include <QVariant>

namespace AnimationEditor {

namespace {

template <class T>
Tool* make(ToolHost& host)
{
    return new T(host);
}

// Both path actions build the same tool; the row picks its mode.
template <int Mode>
Tool* makePath(ToolHost& host)
{
    auto* tool = new ToolPath(host);
    tool->setMode(Mode);
    return tool;
}

Tool* makePolyline(ToolHost& host)
{
    return makePath<ToolPath::Polyline>(host);
}

Tool* makeCurve(ToolHost& host)
{
    return makePath<ToolPath::Curve>(host);
}

// The two flags tell the three ToolRotate tools apart: both false here, the first set for shear,
// the second for trapezoid.
Tool* makeRotate(ToolHost& host)
{
    return new ToolRotate(host, false, false);
}

Tool* makeShear(ToolHost& host)
{
    return new ToolRotate(host, true, false);
}

Tool* makeTrapezoid(ToolHost& host)
{
    return new ToolRotate(host, false, true);
}

} // namespace

const std::vector<ToolRow>& toolTable()
{
// Drops the action column, so the window's form is not needed here. The Text row becomes
// {ToolId::Text, &make<ToolText>, 0, false}.
#define KX_TOOL_ROW(tool, action, build, key, needsSelection) {ToolId::tool, &build, key, needsSelection},
    static const std::vector<ToolRow> rows = {KX_ANIMATION_TOOLS(KX_TOOL_ROW)};
#undef KX_TOOL_ROW
    return rows;
}

// The table is built once and never changed, so the returned pointer stays valid.
const ToolRow* toolRow(ToolId id)
{
    for (const ToolRow& row : toolTable()) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

Tool* createTool(ToolHost& host, ToolId id)
{
    const ToolRow* row = toolRow(id);
    return row && row->build ? row->build(host) : nullptr;
}

bool toolIsBuilt(ToolId id)
{
    const ToolRow* row = toolRow(id);
    return row && row->build;
}

ToolId toolIdOf(const QAction* action)
{
    if (!action)
        return ToolId::None;
    bool ok = false;
    const int value = action->data().toInt(&ok);
    // Data that does not convert to a number gives None instead of being read as id 0.
    const ToolRow* row = ok ? toolRow(ToolId(value)) : nullptr;
    return row ? row->id : ToolId::None;
}

QVariant toolActionData(ToolId id)
{
    return QVariant(int(id));
}

} // namespace AnimationEditor
