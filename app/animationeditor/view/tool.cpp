/*
 * Marks each mouse and key event as ignored, so that a concrete tool overrides only the handlers
 * it needs. The node argument goes unused here, and no handler keeps state or depends on another
 * having run before it.
 */
#include "app/animationeditor/view/tool.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace AnimationEditor {

// The base takes nothing, so the scene's own handling runs.
void Tool::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->ignore();
}

void Tool::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->ignore();
}

void Tool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->ignore();
}

void Tool::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->ignore();
}

void Tool::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void Tool::keyReleaseEvent(QKeyEvent* event)
{
    event->ignore();
}

} // namespace AnimationEditor
