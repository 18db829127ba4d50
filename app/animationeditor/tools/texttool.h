#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QPoint>

#include <memory>

namespace KX {
class VectorObject;
} // namespace KX

namespace AnimationEditor {

// Puts a text into the current layer: the text dialog builds a template once, then a dragged
// rectangle (or two clicks) places a copy scaled into it as one "Draw Text" insert, after which
// the select tool is current. Shift keeps the text's proportions, Control places from the centre.
class ToolText : public Tool
{
  public:
    explicit ToolText(ToolHost& host);
    ~ToolText() override;

    ToolId type() const override { return ToolId::Text; }
    void reset() override;
    void activated() override;
    void reselected() override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    int state() const { return m_state; }
    const KX::VectorObject* preview() const { return m_preview; }
    const KX::VectorObject* textObject() const { return m_textObject.get(); }
    void updateStatusText();

  private:
    void readModifiers(Qt::KeyboardModifiers modifiers);
    void updatePreview();
    void commit();

    ToolHost& m_host;
    KX::VectorObject* m_preview = nullptr;
    int m_state = 0;
    Node m_first, m_second;
    bool m_keepAspect = false, m_fromCentre = false;
    std::unique_ptr<KX::VectorObject> m_textObject;
    QPoint m_pressPosition;
};

} // namespace AnimationEditor
