#pragma once

#include <QRectF>

class QItemSelection;
class QItemSelectionModel;

namespace AnimationEditor {

class SelectionTransformItem;

// The selection a tool reads and sets: the object selection of the shown frame, the area
// selection and the transform frame around the selection. The defaults select nothing. Main
// thread only.
class ToolSelection
{
  public:
    virtual ~ToolSelection() = default;

    // The object selection of the shown frame; null without a model.
    virtual QItemSelectionModel* objectSelection() const { return nullptr; }
    virtual void clearSelection() {}
    // The shown objects whose overlays meet the rectangle (scene coordinates), each selected
    // alone.
    virtual QItemSelection objectsIntersecting(const QRectF& rect) const;
    // The area selection (scene coordinates): an empty rectangle when no area is selected.
    virtual void selectArea(bool inverted) { (void)inverted; }
    virtual void setSelectionArea(const QRectF& rect, bool inverted);
    virtual QRectF selectionArea() const { return QRectF(); }
    virtual bool areaSelectionInverted() const { return false; }
    // The transform frame around the selection; null when the editor has none.
    virtual SelectionTransformItem* selectionFrame() const { return nullptr; }
};

} // namespace AnimationEditor
