#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>
#include <QPoint>

class QGraphicsLineItem;
class QGraphicsPathItem;

namespace AnimationEditor {

// Puts accents along the selected vector objects at the spacing of a line the user draws
// between two points (1000 at the least). Every update starts again from the selection's
// snapshots, so moving the end point never piles accents up. Control swaps between spreading
// the accents along the whole path and fitting them between its corners.
class ToolAccentize : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolAccentize)

  public:
    explicit ToolAccentize(ToolHost& host);
    ~ToolAccentize() override;
    ToolId type() const override { return ToolId::Accentize; }
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    int state() const { return m_state; }
    // The spacing of the line as now drawn.
    double spacing() const;
    bool distributing() const;

  private:
    void showPrompt();
    void update();
    void apply();
    void removeGuides();

    ToolHost& m_host;
    int m_state = 0;
    Node m_start, m_end;
    bool m_control = false;
    QPoint m_pressPosition;
    QGraphicsPathItem* m_startCross = nullptr;
    QGraphicsPathItem* m_endCross = nullptr;
    QGraphicsLineItem* m_line = nullptr;
};

} // namespace AnimationEditor
