#pragma once

class QItemSelection;
class QItemSelectionModel;
class QRectF;

namespace AnimationEditor {

class SelectionTransformItem;

// The editor's view directions, in the order of its view actions.
enum class ViewDirection { Front, Right, Top, Bottom, Left, Back };

// What the select and area-select tools see of the editor beyond ToolHost: the object
// selection, the objects under a rectangle, the view direction and the area selection. Main
// thread only.
class SelectToolHost
{
  public:
    // The object selection of the shown frame; null without a model.
    virtual QItemSelectionModel* objectSelection() const = 0;
    // The shown objects whose overlays meet the rectangle (scene coordinates), each selected
    // alone.
    virtual QItemSelection objectsIntersecting(const QRectF& rect) const = 0;
    // A ViewDirection.
    virtual int viewDirection() const = 0;
    // Turns the view as the user would with the view's action.
    virtual void turnView(int direction) = 0;
    // The area selection (scene coordinates).
    virtual void selectArea(bool inverted) = 0;
    virtual void setSelectionArea(const QRectF& rect, bool inverted) = 0;
    virtual bool areaSelectionInverted() const = 0;
    // The transform frame around the selection; null when the editor has none.
    virtual SelectionTransformItem* selectionFrame() const = 0;

  protected:
    SelectToolHost() = default;
    ~SelectToolHost() = default;
};

} // namespace AnimationEditor
