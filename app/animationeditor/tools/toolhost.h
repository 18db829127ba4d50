#pragma once

#include "app/animationeditor/grid/drawinggrid.h"

#include <cstdint>

class QGraphicsScene;
class QPointF;
class QString;

namespace KX {
class Frame;
class Layer;
class Path;
class ShowFileItem;
class VectorObject;
struct Matrix4;
} // namespace KX

namespace AnimationEditor {

class GradientToolHost;
class TransformToolHost;

// The part of the editor window a drawing tool sees. The window implements it; tests fake it.
// Main thread only.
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
    // Inserts `object` (taken over) as the frame's last child as one undo step and selects it.
    virtual void addDrawnObject(KX::Frame* frame, KX::ShowFileItem* object, const QString& text) = 0;
    // `before` (taken over) is the former state of `object`, which is in the frame and already
    // changed: one undo step that puts `before` back.
    virtual void recordObjectChange(KX::ShowFileItem* before, KX::ShowFileItem* object, const QString& text) = 0;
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
    // The selection change the rotate and copy tools work in; without one they change nothing.
    virtual TransformToolHost* transformHost() { return nullptr; }
};

} // namespace AnimationEditor
