/*
 * Turns a left drag into a band between two scene points that the derived tool applies through
 * applyBand, and Escape into a cancel or a clear. The press sets both corners, move and release
 * shift the second, and each applies the band at once. The corners are raw scene positions, not
 * the point passed in.
 */
#include "app/animationeditor/tools/selectingtool.h"

#include "app/animationeditor/tools/selectionframe.h"
#include "app/animationeditor/tools/selecttool.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace AnimationEditor {

SelectingTool::SelectingTool(ToolHost& host) : m_host(host) {}

void SelectingTool::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->scenePos();
    if (pressReachesItem(m_host.drawingScene(), p))
        return;
    m_dragging = true;
    dragStarted();
    readModifiers(event->modifiers());
    m_first = Node(p.x(), p.y(), 0);
    m_second = m_first;
    applyBand();
    showPrompt();
    event->accept();
}

void SelectingTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (!m_dragging)
        return;
    readModifiers(event->modifiers());
    m_second = Node(event->scenePos().x(), event->scenePos().y(), 0);
    applyBand();
    event->accept();
}

void SelectingTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (!m_dragging)
        return;
    readModifiers(event->modifiers());
    m_second = Node(event->scenePos().x(), event->scenePos().y(), 0);
    applyBand();
    // Runs with m_dragging still true, so a dragEnded that asks dragging() still sees the drag.
    dragEnded();
    m_dragging = false;
    showPrompt();
    event->accept();
}

void SelectingTool::keyEvent(QKeyEvent* event, bool press)
{
    if (m_dragging) {
        // Pressing or letting go of a modifier can change the band without a mouse move. Escape
        // gets no special treatment here, so the band goes on.
        readModifiers(event->modifiers());
        showPrompt();
        applyBand();
        event->ignore();
        return;
    }
    if (event->key() != Qt::Key_Escape) {
        event->ignore();
        return;
    }
    if (press) {
        // Escape in the middle of a handle drag puts the objects back; otherwise it clears.
        SelectionTransformItem* frame = m_host.selection().selectionFrame();
        if (!frame || !frame->cancelDrag())
            m_host.selection().clearSelection();
    }
    // The release of Escape is taken too, though only the press acts.
    event->accept();
}

void SelectingTool::keyPressEvent(QKeyEvent* event)
{
    keyEvent(event, true);
}

void SelectingTool::keyReleaseEvent(QKeyEvent* event)
{
    keyEvent(event, false);
}

} // namespace AnimationEditor
