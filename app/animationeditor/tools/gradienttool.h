#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QObject>
#include <QPoint>

class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsRectItem;

namespace AnimationEditor {

class CrossHairItem;

// Colours the selected vector objects with the gradient of the editor's gradient list along a
// line set by a drag or by two clicks. While the second point moves, every update colours the
// objects anew from their snapshots, so the result depends only on the two points, and a shaded
// preview covers the drawing area. Finishing is one "Apply Gradient" step; Escape or the right
// button restores the objects.
class ToolGradient : public QObject, public Tool
{
    Q_OBJECT

  public:
    explicit ToolGradient(ToolHost& host);
    ~ToolGradient() override;

    ToolId type() const override { return ToolId::Gradient; }
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // 0 waiting for the first point, 1 waiting for the second.
    int state() const { return m_state; }
    const QGraphicsRectItem* shade() const { return m_shade; }

  public slots:
    // A change of gradient, shape or spread shows at once while the line is started.
    void gradientChanged();

  private:
    void update();
    void finish();
    void removePreview();
    // Drops the line under way; with none, hands over to the select tool.
    void resetOrLeave();
    void showPrompt();
    // Adds the item to the scene when it is not there yet.
    void show(QGraphicsItem* item);

    ToolHost& m_host;
    int m_state = 0;
    Node m_start{0, 0, 0, 0xff000000u};
    Node m_end{0, 0, 0, 0xff000000u};
    QPoint m_pressPosition;
    QGraphicsRectItem* m_shade = nullptr;
    CrossHairItem* m_startCross = nullptr;
    bool m_startCrossCircle = false;
    CrossHairItem* m_endCross = nullptr;
    QGraphicsLineItem* m_line = nullptr;
    QGraphicsEllipseItem* m_radiusCircle = nullptr;
};

} // namespace AnimationEditor
