#pragma once

#include "app/animationeditor/grid/drawinggrid.h"
#include "app/animationeditor/view/toolid.h"

class QGraphicsSceneMouseEvent;
class QKeyEvent;

namespace AnimationEditor {

// A drawing tool: the scene hands it every mouse and key event with the pointer as a snapped and
// clamped drawing point. A handler that takes an event accepts it; one it leaves unaccepted falls
// back to the scene's own handling (item selection and moving, or a pan in the view).
class Tool
{
  public:
    virtual ~Tool() = default;

    virtual ToolId type() const = 0;
    // Ends an operation in progress; whether it is kept is the tool's choice.
    virtual void reset() = 0;
    // Drops an operation in progress without keeping anything.
    virtual void cancel() { reset(); }
    // The window's drawing colour changed.
    virtual void colorChanged() {}
    // The tool became current.
    virtual void activated() {}
    // The tool's action was chosen again while the tool is current.
    virtual void reselected() {}

    virtual void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point);
    virtual void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point);
    virtual void keyPressEvent(QKeyEvent* event);
    virtual void keyReleaseEvent(QKeyEvent* event);
};

} // namespace AnimationEditor
