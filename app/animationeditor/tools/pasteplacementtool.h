#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>

#include <vector>

namespace AnimationEditor {

// Places pasted objects: they float in the current frame under the pointer, outside the undo
// history, until a click lands them as one undo macro; the right button, Escape or a reset
// takes them out again and leaves the frame as it was.
class ToolFloatingSelection : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolFloatingSelection)

  public:
    explicit ToolFloatingSelection(ToolHost& host);
    ~ToolFloatingSelection() override;
    ToolId type() const override { return ToolId::PastePlacement; }
    void reset() override;

    // Starts placing the objects (laser objects, taken over). Without a current frame they are
    // deleted and false is returned.
    bool setItems(const std::vector<KX::ShowFileItem*>& items);

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    int state() const { return m_state; }
    const std::vector<KX::ShowFileItem*>& items() const { return m_items; }

  private:
    void showPrompt();
    void move();
    void land();

    ToolHost& m_host;
    std::vector<KX::ShowFileItem*> m_items;
    int m_state = 0;
    Node m_current, m_previous;
};

} // namespace AnimationEditor
