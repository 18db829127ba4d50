#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <Qt>

namespace AnimationEditor {


// The drag the select and area-select tools share: a left press away from any handle or
// editable overlay starts a band from the pointer, moves and keys re-apply it, the release ends
// it. While no band is dragged, Escape cancels a transform frame drag or else clears the
// selection and the area.
class SelectingTool : public Tool
{
  public:
    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) final;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) final;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) final;
    void keyPressEvent(QKeyEvent* event) final;
    void keyReleaseEvent(QKeyEvent* event) final;

    bool dragging() const { return m_dragging; }

  protected:
    explicit SelectingTool(ToolHost& host);

    // The band (m_first to m_second, scene coordinates) changed or a key was pressed or let go
    // during the drag: the tool applies the band as it is now.
    virtual void applyBand() = 0;
    virtual void showPrompt() = 0;
    // The modifiers of each event during the drag.
    virtual void readModifiers(Qt::KeyboardModifiers modifiers) { (void)modifiers; }
    // Before the band's first corner is set; after its last application.
    virtual void dragStarted() {}
    virtual void dragEnded() {}

    ToolHost& m_host;
    Node m_first, m_second;
    bool m_dragging = false;

  private:
    void keyEvent(QKeyEvent* event, bool press);
};

} // namespace AnimationEditor
