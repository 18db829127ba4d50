#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>

namespace AnimationEditor {

class SelectToolHost;

// Drags the editor's area selection: the rectangle later changes cut the selected objects at,
// and the objects it meets become the selection.
class ToolSelectArea : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolSelectArea)

  public:
    explicit ToolSelectArea(ToolHost& host);
    ~ToolSelectArea() override;
    int type() const override { return 14; }
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    bool dragging() const { return m_dragging; }

  private:
    void keyEvent(QKeyEvent* event, bool press);
    void updateArea();
    void showPrompt();

    ToolHost& m_host;
    SelectToolHost* m_select;
    Node m_first, m_second;
    bool m_dragging = false;
};

} // namespace AnimationEditor
