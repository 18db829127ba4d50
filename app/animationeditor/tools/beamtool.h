#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>

namespace AnimationEditor {

// Places a beam: a one-node object whose only light is its accent. A click on a path puts an
// accent on it instead (a new node there), a click on a node handle puts it on that node.
// Every left press is complete in itself.
class ToolBeam : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolBeam)

  public:
    explicit ToolBeam(ToolHost& host);
    ToolId type() const override { return ToolId::Beam; }
    void reset() override {}

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void placeBeam(const Node& point);

    ToolHost& m_host;
};

// The accent tools start with a visible accent and edit the accent colour.
void prepareAccentEditing(ToolHost& host);

} // namespace AnimationEditor
