/*
 * Samples a colour at the pointer on press, drag and release and hands it to the host's style. The
 * mouse handlers store the scene position in m_pick and call pick, which asks the overlays under
 * it first and the background last. m_pressed limits sampling on moves and key releases to the
 * time after a left press, and another button or Escape asks for the select tool.
 */
#include "app/animationeditor/tools/pipettetool.h"

#include "app/animationeditor/tools/overlayhit.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/vectoritem.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace AnimationEditor {

ToolPipette::ToolPipette(ToolHost& host) : m_host(host)
{
    showPrompt();
}

void ToolPipette::showPrompt()
{
    m_host.setStatusText(tr("Click to get color from path or background image."));
}

void ToolPipette::reset()
{
    if (m_pressed)
        showPrompt();
}

void ToolPipette::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
    if (event->button() != Qt::LeftButton) {
        reset();
        m_host.requestSelectTool();
        return;
    }
    m_pressed = true;
    m_pick = Node(event->scenePos().x(), event->scenePos().y());
    pick();
    showPrompt();
}

void ToolPipette::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pick = Node(event->scenePos().x(), event->scenePos().y());
    pick();
}

void ToolPipette::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pick = Node(event->scenePos().x(), event->scenePos().y());
    pick();
    showPrompt();
    m_pressed = false;
}

void ToolPipette::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        reset();
        m_host.requestSelectTool();
    }
}

void ToolPipette::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    // m_pick still holds the last pointer position, so this samples the same spot again.
    if (m_pressed) {
        showPrompt();
        pick();
    }
}

void ToolPipette::pick()
{
    if (QGraphicsScene* scene = m_host.drawingScene()) {
        const QPointF at(m_pick.x, m_pick.y);
        // The topmost handle or overlay decides and ends the search even when it yields no colour,
        // so the background is asked only where neither lies. Ghosts and other items are passed
        // over.
        for (QGraphicsItem* item : OverlayHit::itemsAt(*scene, at)) {
            if (const VectorItem* handle = OverlayHit::handleOf(item)) {
                int nodeIndex = -1;
                const KX::Path* path = OverlayHit::handlePath(*handle, nodeIndex);
                // A Bézier handle node gives no colour, and the null test comes first because
                // nodeIndex names nothing without a path.
                if (path && !path->node(size_t(nodeIndex)).isHandle())
                    m_host.style().pickColor(path->node(size_t(nodeIndex)).accentColour);
                return;
            }
            if (const PathObject* overlay = OverlayHit::overlayOf(item)) {
                const KX::VectorObject* object = OverlayHit::vectorObjectOf(*overlay);
                double fraction = 0.0;
                // nearestPath fills in fraction, the place along the path at which pointAt then
                // reads the colour.
                const KX::Path* path =
                    object ? object->nearestPath(m_pick, m_host.view().viewMatrix(), fraction) : nullptr;
                if (path)
                    m_host.style().pickColor(path->pointAt(fraction).colour);
                return;
            }
        }
    }
    uint32_t colour = 0;
    if (m_host.style().backgroundColorAt(QPointF(m_pick.x, m_pick.y), colour))
        m_host.style().pickColor(colour);
}

} // namespace AnimationEditor
