#pragma once

#include "app/animationeditor/tools/toolguides.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"
#include "engine/geometry/kernel/pathnodelist.h"

#include <QCoreApplication>
#include <QPoint>

#include <memory>

namespace KX {
class VectorObject;
class Path;
} // namespace KX

namespace AnimationEditor {

// The common gesture of the shape tools: a press places the first point (on an enabled layer
// only), moves update a live preview object in the current frame outside the undo history,
// and the release of a drag or a further press commits the preview as one "Draw …" insert.
// The right button or Escape drops the drawing; while idle they return to the select tool.
// Subclasses say how many clicks a shape takes and turn the points into nodes; construction
// guides live as long as the preview.
class ShapeTool : public Tool
{
  public:
    // The names are English texts of the "AnimationEditor::ShapeTool" context, shown translated.
    ShapeTool(ToolHost& host, const char* objectName, const char* pathName, bool closed = true);
    ~ShapeTool() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void reset() override;

    int state() const { return m_state; }
    const KX::VectorObject* preview() const { return m_preview; }
    bool hasGuides() const { return !m_guides.isEmpty(); }

  protected:
    // The nodes of the shape in scene coordinates from the points placed so far (point(0) ..
    // point(state())), the last one following the pointer.
    virtual KX::PathNodeList buildNodes() const = 0;
    virtual QString undoText() const = 0;
    virtual QString prompt() const = 0;
    // Points a shape takes; the last one commits.
    virtual int pointCount() const { return 2; }
    // Without a frame shown the tool ignores clicks altogether (the two-point shapes start
    // anyway and have nothing to commit into).
    virtual bool ignoresClicksWithoutFrame() const { return pointCount() > 2; }
    // Whether the click that leaves `fromState` builds the preview before the state advances, so
    // the preview keeps the earlier step's form until the pointer moves.
    virtual bool previewBeforeStep(int fromState) const { (void)fromState; return false; }
    // Pointer travel (screen pixels, Manhattan) from which a release counts as a click.
    virtual int dragThreshold() const;
    // Clears the selection and shows the first prompt; call from the subclass constructor.
    void start();
    virtual void updatePreview();
    virtual void commit();
    void showPrompt();
    // Runs after every commit, drawn or not.
    virtual void committed() {}
    // Moves the guides to the points placed so far; runs on every preview build.
    virtual void placeGuides(ToolGuides& guides) const { (void)guides; }
    // The first point was placed on an enabled layer; the first preview follows.
    virtual void firstPointPlaced() {}
    // Ends the gesture (idle) and hands the preview object to the caller to insert or delete.
    KX::VectorObject* releasePreview();
    // Back to idle after a commit: guides gone, prompt shown, the lists take the keyboard.
    void endGesture();

    const Node& point(int i) const { return m_points[i]; }
    bool shift() const { return m_shift; }
    bool fromCentre() const { return m_fromCentre; }
    ToolHost& host() const { return m_host; }
    // An anchor at (x, y) in the drawing depth with the colour of the moving point.
    KX::PathNode anchor(double x, double y, bool withAccent) const;
    void setMovingColour(uint32_t colour) { m_points[m_state].colour = colour; }

  private:
    void readModifiers(Qt::KeyboardModifiers modifiers);
    void placePoint(const Node& point);
    // The points from the current step on become `point`; next state, preview, prompt.
    void advance(const Node& point);
    void abandon();

    ToolHost& m_host;
    std::unique_ptr<KX::VectorObject> m_template;
    KX::Path* m_templatePath = nullptr;
    KX::VectorObject* m_preview = nullptr;
    ToolGuides m_guides;
    int m_state = 0;
    // A press in the third step only arms the release, which places the last point.
    int m_stateAtPress = 0;
    Node m_points[3];
    bool m_shift = false, m_fromCentre = false;
    QPoint m_pressPosition;
};

} // namespace AnimationEditor
