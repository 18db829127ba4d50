#pragma once

#include "app/animationeditor/grid/drawinggrid.h"
#include "app/animationeditor/tools/editrecord.h"
#include "app/animationeditor/tools/gradientchoice.h"
#include "app/animationeditor/tools/selectionchange.h"
#include "app/animationeditor/tools/toolselection.h"
#include "app/animationeditor/tools/toolsettings.h"
#include "app/animationeditor/tools/toolstyle.h"
#include "app/animationeditor/tools/toolview.h"

class QGraphicsScene;
class QString;

namespace KX {
class Frame;
class Layer;
class Path;
class VectorObject;
} // namespace KX

namespace AnimationEditor {

// The part of the editor window a drawing tool sees: what it draws into, where it says what it
// does, the one entry its edits go through, and a few roles handed out by reference. The window's
// EditorToolHost implements it; tests fake it. A role a host does not override is the role's
// do-nothing default, so a fake overrides only what its test looks at. Main thread only.
class ToolHost
{
  public:
    virtual ~ToolHost() = default;

    // --- What a tool draws into ---
    virtual KX::Frame* currentFrame() const = 0;
    virtual KX::Layer* currentLayer() const = 0;
    // The scene the tool's rubber bands and guides go into.
    virtual QGraphicsScene* drawingScene() const = 0;
    virtual void clipToDrawingArea(KX::VectorObject* object) = 0;

    // --- What the user is told ---
    virtual void setStatusText(const QString& text) = 0;
    virtual void layerDisabledMessage() = 0;
    // Keyboard focus goes to the drawing while a shape is under way.
    virtual void startDrawing() = 0;
    virtual void endDrawing() = 0;
    // Makes the select tool current once the running event handler has returned, so a tool is
    // never deleted inside its own handler.
    virtual void requestSelectTool() = 0;

    // --- Edits ---
    // Every edit a tool makes goes through here as one step on the model's undo stack (inside
    // the macro connectPathEnds may have opened). The host takes over what the record holds.
    virtual void pushEdit(EditRecord edit) = 0;
    // An open path of the current frame and layer with its first (atStart) or last node within
    // reach of `point` (frame coordinates); the last node of `skip` does not count.
    virtual KX::Path* findPathEndAt(const KX::Vector& point, bool& atStart, const KX::Path* skip) const = 0;
    // Joins onto `path` the open path whose end is within reach of `point`, which then goes,
    // inside an undo macro with `text` that the caller ends (`joined` set); or closes `path`
    // when it meets its own start.
    virtual void connectPathEnds(const KX::Vector& point, KX::Path* path, bool& joined, const QString& text) = 0;
    // Ends the macro connectPathEnds opened.
    virtual void endUndoMacro() = 0;

    // --- Roles (each defaults to its do-nothing form) ---
    virtual ToolView& view();
    virtual ToolStyle& style();
    virtual ToolSelection& selection();
    virtual SelectionChange& selectionChange();
    virtual GradientChoice& gradients();
    virtual ToolSettings& settings();
};

} // namespace AnimationEditor
