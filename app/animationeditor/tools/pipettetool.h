#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>

namespace AnimationEditor {

// Takes the colour under the pointer from a node handle (its accent colour), a path or the
// background image and makes it the current colour; while the button is held it keeps picking.
class ToolPipette : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolPipette)

  public:
    explicit ToolPipette(ToolHost& host);
    ToolId type() const override { return ToolId::Pipette; }
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    bool pressed() const { return m_pressed; }

  private:
    void showPrompt();
    void pick();

    ToolHost& m_host;
    // The raw pointer position: a colour is taken where the pointer is, not at a grid point.
    Node m_pick;
    bool m_pressed = false;
};

} // namespace AnimationEditor
