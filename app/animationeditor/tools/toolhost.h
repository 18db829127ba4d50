#pragma once

#include "app/animationeditor/grid/drawinggrid.h"
#include "app/animationeditor/tools/editrecord.h"

#include <cstdint>
#include <vector>

class QGraphicsScene;
class QItemSelection;
class QItemSelectionModel;
class QPointF;
class QRectF;
class QString;

namespace KX {
class Frame;
class Layer;
class Path;
class ShowFileItem;
class VectorObject;
struct Matrix4;
struct TextOptions;
} // namespace KX

namespace AnimationEditor {

class GradientToolHost;
class SelectionTransformItem;
class TransformToolHost;

// The editor's view directions, in the order of its view actions.
enum class ViewDirection { Front, Right, Top, Bottom, Left, Back };

// The part of the editor window a drawing tool sees. The window's EditorToolHost implements it;
// tests fake it. Main thread only.
class ToolHost
{
  public:
    virtual ~ToolHost() = default;

    virtual KX::Frame* currentFrame() const = 0;
    virtual KX::Layer* currentLayer() const = 0;
    // Scene to frame coordinates.
    virtual const KX::Matrix4& inverseViewMatrix() const = 0;
    virtual double drawingDepth() const = 0;
    virtual uint32_t pathColor() const = 0;
    virtual uint32_t accentColor() const = 0;
    virtual double accentIntensity() const = 0;
    // The scene the tool's rubber bands and guides go into.
    virtual QGraphicsScene* drawingScene() const = 0;

    virtual void setStatusText(const QString& text) = 0;
    virtual void clearSelection() = 0;
    virtual void layerDisabledMessage() = 0;
    // Keyboard focus goes to the drawing while a shape is under way.
    virtual void startDrawing() = 0;
    virtual void endDrawing() = 0;
    virtual void clipToDrawingArea(KX::VectorObject* object) = 0;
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
    virtual void zoomToArea(const QPointF& a, const QPointF& b) = 0;
    // Makes the select tool current once the running event handler has returned, so a tool is
    // never deleted inside its own handler.
    virtual void requestSelectTool() = 0;
    // The gradient choice and selection change the gradient tool works with; without one that
    // tool is not built.
    virtual GradientToolHost* gradientHost() { return nullptr; }

    // --- Accents, colours and pasting (the defaults serve a host without them) ---
    // Frame to scene coordinates.
    virtual const KX::Matrix4& viewMatrix() const;
    virtual void setAccentIntensity(double intensity) { (void)intensity; }
    // The colour triangle edits the accent colour (true) or the path colour.
    virtual void setEditAccentColor(bool accent) { (void)accent; }
    // Whether accents go along whole paths rather than between corners.
    virtual bool distributeAccents() const { return false; }
    // Makes the colour the current path or accent colour, whichever is being edited.
    virtual void pickColor(uint32_t argb) { (void)argb; }
    // The background image's colour under a scene point; false without an image.
    virtual bool backgroundColorAt(const QPointF& scenePoint, uint32_t& argb) const;
    // Grid snapping only, not clamped (z 0, opaque black).
    virtual Node snapToGrid(double x, double y) const { return Node(x, y); }
    // Where the mouse cursor is, in scene coordinates.
    virtual QPointF cursorScenePosition() const;

    // Live edits of the selected objects (see the window's selection change).
    virtual void beginSelectionChange(bool splitAtArea) { (void)splitAtArea; }
    virtual const std::vector<KX::ShowFileItem*>& changeObjects() const;
    virtual const std::vector<KX::ShowFileItem*>& changeSnapshots() const;
    virtual void commitSelectionChange(const QString& text) { (void)text; }
    virtual void revertSelectionChange() {}

    // The window's text settings, edited by the modal text dialog: true when it was accepted.
    virtual bool runTextDialog() { return false; }
    virtual const KX::TextOptions* textOptionsRecord() const { return nullptr; }
    // The laser fonts the text tool may use; null when there are none.
    virtual const KX::ShowFileItem* laserFontLibrary() { return nullptr; }

    // --- The selection, view and area of the select tools (by default they select nothing) ---
    // The object selection of the shown frame; null without a model.
    virtual QItemSelectionModel* objectSelection() const { return nullptr; }
    // The shown objects whose overlays meet the rectangle (scene coordinates), each selected
    // alone.
    virtual QItemSelection objectsIntersecting(const QRectF& rect) const;
    // A ViewDirection.
    virtual int viewDirection() const { return int(ViewDirection::Front); }
    // Turns the view as the user would with the view's action.
    virtual void turnView(int direction) { (void)direction; }
    // The area selection (scene coordinates).
    virtual void selectArea(bool inverted) { (void)inverted; }
    virtual void setSelectionArea(const QRectF& rect, bool inverted);
    virtual bool areaSelectionInverted() const { return false; }
    // The transform frame around the selection; null when the editor has none.
    virtual SelectionTransformItem* selectionFrame() const { return nullptr; }

    // The selection change the rotate and copy tools work in; without one they change nothing.
    virtual TransformToolHost* transformHost() { return nullptr; }
};

} // namespace AnimationEditor
