#pragma once

#include "app/animationeditor/tools/selectingtool.h"

#include <QCoreApplication>
#include <QItemSelection>

class QGraphicsScene;
class QPointF;

namespace AnimationEditor {

class SelectionAreaItem;

// Whether a press at the scene point belongs to an item under it (a transform frame handle, a
// node handle, or the overlay of an object that can be edited) rather than to a selecting tool.
bool pressReachesItem(const QGraphicsScene* scene, const QPointF& point);

// The view directions a rubber band from `first` to `second` (scene coordinates) turns to: a
// band far beside the drawing area and dragged up or down, then one far above or below it and
// dragged sideways. `direction` is the view's; the second test starts from what the first chose.
// -1 for a test that turns nothing.
struct ViewTurn
{
    int beside = -1;
    int aboveOrBelow = -1;
};
ViewTurn viewTurnFor(int direction, const QPointF& first, const QPointF& second);

// The editor's home tool: a rubber band selects the objects it meets, Shift adds them, Ctrl
// toggles them. Presses on handles and editable overlays go through to those items.
class ToolSelect : public SelectingTool
{
    Q_DECLARE_TR_FUNCTIONS(ToolSelect)

  public:
    explicit ToolSelect(ToolHost& host);
    ~ToolSelect() override;
    ToolId type() const override { return ToolId::Select; }
    void reset() override;

    const SelectionAreaItem* rubberBand() const { return m_rubberBand; }

  private:
    void applyBand() override;
    void showPrompt() override;
    void readModifiers(Qt::KeyboardModifiers modifiers) override;
    void dragStarted() override;
    void dragEnded() override;
    void turnViewByGesture();

    QItemSelection m_savedSelection;
    bool m_add = false;
    bool m_toggle = false;
    SelectionAreaItem* m_rubberBand = nullptr;
};

} // namespace AnimationEditor
