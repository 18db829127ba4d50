#pragma once

#include "app/animationeditor/tools/toolhost.h"
#include "app/animationeditor/view/tool.h"

#include <QCoreApplication>
#include <QItemSelection>

class QGraphicsScene;
class QPointF;

namespace AnimationEditor {

class SelectionAreaItem;
class SelectToolHost;

// Whether a press at the scene point belongs to an item under it (a transform frame handle, a
// node handle, or the overlay of an object that can be edited) rather than to a selecting tool.
bool pressReachesItem(const QGraphicsScene* scene, const QPointF& point);

// The view directions a rubber band from `first` to `second` (scene coordinates) turns to: a
// band far beside the drawing area and dragged up or down, then one far above or below it and
// dragged sideways. `direction` is the view's; the second test starts from what the first chose.
// -1 for a test that turns nothing.
// Escape while the select or area tool is idle: cancels a transform frame drag, else clears the
// selection and the area. True when the key was Escape (then accepted).
bool selectToolIdleKey(QKeyEvent* event, bool press, ToolHost& host, SelectToolHost* select);

struct ViewTurn
{
    int beside = -1;
    int aboveOrBelow = -1;
};
ViewTurn viewTurnFor(int direction, const QPointF& first, const QPointF& second);

// The editor's home tool: a rubber band selects the objects it meets, Shift adds them, Ctrl
// toggles them. Presses on handles and editable overlays go through to those items.
class ToolSelect : public Tool
{
    Q_DECLARE_TR_FUNCTIONS(ToolSelect)

  public:
    explicit ToolSelect(ToolHost& host);
    ~ToolSelect() override;
    int type() const override { return 13; }
    void reset() override;

    void mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    bool dragging() const { return m_dragging; }
    const SelectionAreaItem* rubberBand() const { return m_rubberBand; }

  private:
    void keyEvent(QKeyEvent* event, bool press);
    void readModifiers(Qt::KeyboardModifiers modifiers);
    void updateSelection();
    void showPrompt();
    void turnViewByGesture();

    ToolHost& m_host;
    SelectToolHost* m_select;
    QItemSelection m_savedSelection;
    Node m_first, m_second;
    bool m_dragging = false;
    bool m_add = false;
    bool m_toggle = false;
    SelectionAreaItem* m_rubberBand = nullptr;
};

} // namespace AnimationEditor
