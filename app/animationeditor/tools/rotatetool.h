#pragma once

#include "app/animationeditor/tools/toolguides.h"
#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>
#include <QPoint>

namespace AnimationEditor {

// Rotate, shear or trapezoid-distort the selection: a centre, a start direction and a
// destination direction; the selection follows the pointer from the start click on and the
// third click is one undo step.
class ToolRotate : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolRotate)

  public:
    ToolRotate(ToolHost& host, bool shear, bool trapezoid);
    ~ToolRotate() override;
    ToolId type() const override;
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    int step() const { return m_step; }
    bool showsGuides() const { return !m_guides.isEmpty(); }

  private:
    void takePoint(const Node& point);
    void updatePreview();
    // The mode's change of the selection for start angle a0 and turn d (radians).
    void applyChange(double a0, double d);
    void showPrompt();
    QString undoText() const;

    ToolHost& m_host;
    int m_step = 0;
    int m_stepAtPress = 0;
    Node m_centre, m_start, m_destination;
    ToolGuides m_guides;
    bool m_shear = false;
    bool m_trapezoid = false;
    QPoint m_pressPosition;
};

} // namespace AnimationEditor
