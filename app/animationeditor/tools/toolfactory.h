#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/toolid.h"

#include <vector>

class QAction;
class QVariant;

namespace AnimationEditor {

class Tool;

// Every tool, one row each: its id, the window's action that chooses it (the paste placement's is
// the window's own hidden one), its constructor, the key its action gets where the form gives
// none (0: none), and whether it is enabled only while objects are selected. The factory below
// and the window's tool actions are both made from this list, so a new tool is one row plus its
// own files. A list rather than an array: the tools cannot see the window's form, the window
// reads the action column.
// clang-format off
#define KX_ANIMATION_TOOLS(ROW) \
    ROW(Polyline,        ui.actionDrawPolyLine,     makePolyline,                 0,         false) \
    ROW(Curve,           ui.actionDrawCurve,        makeCurve,                    0,         false) \
    ROW(Circle,          ui.actionDrawCircle,       make<ToolCircle>,             0,         false) \
    ROW(ZoomToSelection, ui.actionZoomToSelection,  make<ToolZoomToSelection>,    Qt::Key_Z, false) \
    ROW(Rectangle,       ui.actionDrawRectangle,    make<ToolRect>,               0,         false) \
    ROW(Polygon,         ui.actionDrawPolygon,      make<ToolPolygon>,            0,         false) \
    ROW(Star,            ui.actionDrawStar,         make<ToolStar>,               0,         false) \
    ROW(PastePlacement,  m_pasteToolAction,         make<ToolFloatingSelection>,  0,         false) \
    ROW(Text,            ui.actionDrawText,         make<ToolText>,               0,         false) \
    ROW(Rotate,          ui.actionRotateSelection,  makeRotate,                   Qt::Key_O, true)  \
    ROW(Gradient,        ui.actionGradient,         make<ToolGradient>,           Qt::Key_G, true)  \
    ROW(Beam,            ui.actionDrawBeam,         make<ToolBeam>,               0,         false) \
    ROW(Select,          ui.actionSelect,           make<ToolSelect>,             Qt::Key_V, false) \
    ROW(SelectArea,      ui.actionSelectArea,       make<ToolSelectArea>,         0,         false) \
    ROW(Spiral,          ui.actionDrawSpiral,       make<ToolSpiral>,             0,         false) \
    ROW(Wave,            ui.actionDrawWave,         make<ToolWave>,               0,         false) \
    ROW(CircularArc,     ui.actionDrawCircularArc,  make<ToolCircularArc>,        0,         false) \
    ROW(RotatedCopies,   ui.actionRotatedCopies,    make<ToolRotatedCopies>,      Qt::Key_Q, true)  \
    ROW(TiledCopies,     ui.actionTiledCopies,      make<ToolTiledCopies>,        Qt::Key_U, true)  \
    ROW(Accentize,       ui.actionAccentize,        make<ToolAccentize>,          Qt::Key_X, true)  \
    ROW(Pipette,         ui.actionEyedropper,       make<ToolPipette>,            Qt::Key_E, false) \
    ROW(Shear,           ui.actionShearSelection,   makeShear,                    Qt::Key_H, true)  \
    ROW(Trapezoid,       ui.actionTrapezSelection,  makeTrapezoid,                Qt::Key_J, true)
// clang-format on

// A row as the program sees it (the action column is the window's to read).
struct ToolRow
{
    ToolId id;
    // Null for a tool not built into this program (its action stays disabled).
    Tool* (*build)(ToolHost& host);
    int key;
    bool needsSelection;
};

// Every row, in id order.
const std::vector<ToolRow>& toolTable();
// The row of the id; null for None or an id outside the table.
const ToolRow* toolRow(ToolId id);

// The tool of an id, owned by the caller; null for an id that names no tool or one not built
// into this program.
Tool* createTool(ToolHost& host, ToolId id);
// Whether `createTool` builds a tool for the id.
bool toolIsBuilt(ToolId id);
// The tool id a tool action carries as its data; None for an action of no tool.
ToolId toolIdOf(const QAction* action);
QVariant toolActionData(ToolId id);

} // namespace AnimationEditor
