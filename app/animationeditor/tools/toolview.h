#pragma once

#include "app/animationeditor/grid/drawinggrid.h"

class QPointF;

namespace KX {
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

// The editor's view directions, in the order of its view actions.
enum class ViewDirection { Front, Right, Top, Bottom, Left, Back };

// How a tool's scene relates to the frame it draws into: the view's matrices, depth and
// direction, the grid and the cursor. The defaults serve a host with a plain front view (identity
// matrices, depth 0). Main thread only.
class ToolView
{
  public:
    virtual ~ToolView() = default;

    // Frame to scene coordinates.
    virtual const KX::Matrix4& viewMatrix() const;
    // Scene to frame coordinates.
    virtual const KX::Matrix4& inverseViewMatrix() const;
    virtual double drawingDepth() const { return 0; }
    // A ViewDirection.
    virtual int viewDirection() const { return int(ViewDirection::Front); }
    // Turns the view as the user would with the view's action.
    virtual void turnView(int direction) { (void)direction; }
    // Grid snapping only, not clamped (z 0, opaque black).
    virtual Node snapToGrid(double x, double y) const { return Node(x, y); }
    // Where the mouse cursor is, in scene coordinates.
    virtual QPointF cursorScenePosition() const;
    virtual void zoomToArea(const QPointF& a, const QPointF& b);
};

} // namespace AnimationEditor
