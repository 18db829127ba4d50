#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>
#include <QGraphicsPathItem>
#include <QPoint>

namespace AnimationEditor {

// A dotted rectangle between two scene points; in outside mode the drawing area around it.
class SelectionAreaItem : public QGraphicsPathItem
{
  public:
    SelectionAreaItem(double x, double y);
    void updatePath();

    QPointF firstCorner, secondCorner;
    bool outside = false;
};

// Drag a rectangle to zoom the drawing view to it.
class ToolZoomToSelection : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolZoomToSelection)

  public:
    explicit ToolZoomToSelection(ToolHost& host);
    ~ToolZoomToSelection() override;
    ToolId type() const override { return ToolId::ZoomToSelection; }
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    const SelectionAreaItem* rubberBand() const { return m_rubberBand; }

  private:
    ToolHost& m_host;
    SelectionAreaItem* m_rubberBand = nullptr;
    QPoint m_pressPosition;
};

} // namespace AnimationEditor
