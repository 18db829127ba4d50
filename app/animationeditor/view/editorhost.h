#pragma once

#include "app/animationeditor/grid/drawinggrid.h"
#include "engine/geometry/kernel/boundingbox.h"

class QColor;
class QImage;
class QItemSelectionModel;
class QModelIndex;
class QString;
class ShowFileModel;

namespace KX {
class Frame;
class Layer;
class VectorObject;
} // namespace KX

namespace AnimationEditor {

class Tool;

// What the drawing scene, view and item view ask of the editor window: the editing context
// (shown frame, layer, tool, view transform, grid) and the few commands they start. The window
// implements it; tests hand in small fakes. Main thread only.
class EditorHost
{
  public:
    virtual ~EditorHost() = default;

    virtual ShowFileModel* showModel() const = 0;
    virtual KX::Frame* currentFrame() const = 0;
    virtual KX::Layer* currentLayer() const = 0;
    virtual Tool* currentTool() const = 0;
    // Ends the gesture under way (a drag put back, the tool reset) before something acts on
    // the frame.
    virtual void endGesture() {}

    virtual const KX::Matrix4& viewMatrix() const = 0;
    virtual const KX::Matrix4& inverseViewMatrix() const = 0;
    virtual int viewDirection() const = 0;

    // Grid snapping only (z 0, opaque black).
    virtual Node snapToGrid(double x, double y) const = 0;
    // Snapped, clamped to the drawing area, with depth and path colour; shown in the status bar.
    virtual Node constrainPoint(double x, double y) = 0;

    virtual KX::BoundingBox selectedObjectsBoundingRect() const = 0;
    virtual void editClearSelection() = 0;
    virtual void setZoomInEnabled(bool on) = 0;
    virtual void setZoomOutEnabled(bool on) = 0;

    // Drops that are not show items.
    virtual void dropColor(const QColor& colour) = 0;
    virtual void dropBackgroundImage(const QImage& image) = 0;
    virtual void dropBackgroundImage(const QString& fileName) = 0;

    // Called by the item view when its root (the shown frame) changes and when its selection
    // changes.
    virtual void setFrameActionsEnabled(bool on) = 0;
    virtual void currentFrameChanged(const QModelIndex& previous, const QModelIndex& current) = 0;
    virtual void setEditingEnabled(bool on) = 0;
    // The objects of the shown frame changed in number or content.
    virtual void updateStatusLine() {}
    // The selection or the selected objects changed: the transform frame follows.
    virtual void updateSelectionFrame() {}

    // Frames just before the shown one came or are about to go (`skip` of them).
    virtual void updatePreviousFrameOverlay(int skip) { (void)skip; }
    // The animation of the shown frame is being taken out of the show.
    virtual void shownAnimationRemoved() {}

    // What the path overlays and their node handles edit through (the selection change:
    // begin, live edits, then commit, revert or discard).
    virtual bool isSelectToolActive() const { return false; }
    virtual bool hasSelection() const { return false; }
    virtual void beginSelectionChange(bool splitAtArea) { (void)splitAtArea; }
    virtual void moveSelectedObjects(const KX::Vector& offset) { (void)offset; }
    virtual void applyColorToSelection(const QColor& colour) { (void)colour; }
    virtual void commitSelectionChange(const QString& text) { (void)text; }
    virtual void revertSelectionChange() {}
    virtual void discardSelectionSnapshot() {}
    virtual void clipToDrawingArea(KX::VectorObject* object) { (void)object; }
    // The polar grid is shown and points snap to it.
    virtual bool snapsToPolarGrid() const { return false; }
    virtual double accentIntensity() const { return 0; }
    // The pop-up menu of palette colours for the selection.
    virtual void colorMenu() {}
};

} // namespace AnimationEditor
