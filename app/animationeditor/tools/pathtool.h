#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"
#include "engine/geometry/kernel/pathnodelist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>

#include <memory>
#include <vector>

namespace KX {
class Path;
class VectorObject;
} // namespace KX

namespace AnimationEditor {

// Draws open or closed paths point by point: as a polyline, where every click is a node, or as
// a curve, where the clicks are control points of a uniform cubic B-spline kept as Bézier
// segments. Holding the button and dragging adds points freehand. A path may start on the free
// end of another (continuing it), end on one (joining both) or end on its own start (closing it).
// The path being drawn lives in the frame outside the undo history; finishing records it.
class ToolPath : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolPath)

  public:
    enum Mode { Polyline = 0, Curve = 1 };

    explicit ToolPath(ToolHost& host);
    ~ToolPath() override;

    ToolId type() const override { return ToolId::Polyline; }
    // Switches between polyline and curve; the points drawn so far stay in the path.
    void setMode(int mode);
    int mode() const { return m_mode; }
    int state() const { return m_state; }
    const KX::Path* path() const { return m_path; }
    const KX::PathNodeList& controlPoints() const { return m_controlPoints; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Commits what was drawn, ending at the last placed point.
    void reset() override;
    // Drops what was drawn and puts a continued path back as it was.
    void cancel() override;

  protected:
    // Milliseconds since the last press; tests replace the clock.
    virtual int elapsedSincePress() const;

  private:
    void updateStatusText();
    void startPath(const Node& p);
    void addNode(const Node& p);
    void moveLastNode(const Node& p);
    void finishPath(const Node& p);
    void freehandStep(QGraphicsSceneMouseEvent* event, const Node& scenePoint);
    // The last placed curve point: the fourth from the end with the colour of the segment
    // leading to it.
    Node lastCurvePoint() const;
    KX::PathNode polylineNode(const Node& p) const;
    void removeLastNode();
    Node mapped(const Node& scenePoint) const;

    ToolHost& m_host;
    int m_mode = Curve;
    KX::PathNodeList m_controlPoints;
    unsigned m_keepCount = 0;
    KX::VectorObject* m_newObject = nullptr;
    KX::Path* m_path = nullptr;
    std::unique_ptr<KX::Path> m_snapshot;
    int m_state = 0;
    Node m_lastAddPoint;
    bool m_buttonDown = false;
    QElapsedTimer m_dragClock;
    int m_lastAddTime = 200;
    QPoint m_pressPosition;
};

} // namespace AnimationEditor
