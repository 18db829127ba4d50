#include "app/animationeditor/tools/areaselecttool.h"

#include "app/animationeditor/tools/selecttool.h"
#include "app/animationeditor/tools/selecttoolhost.h"

#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace AnimationEditor {

ToolSelectArea::ToolSelectArea(ToolHost& host) : m_host(host), m_select(host.selectHost())
{
    // Choosing the tool starts a new area.
    m_host.clearSelection();
    showPrompt();
}

ToolSelectArea::~ToolSelectArea()
{
    reset();
}

void ToolSelectArea::showPrompt()
{
    m_host.setStatusText(m_dragging ? tr("Select second corner to select area.")
                                    : tr("Select first corner to select area."));
}

void ToolSelectArea::reset()
{
    showPrompt();
}

void ToolSelectArea::updateArea()
{
    if (!m_select)
        return;
    const QRectF rect = QRectF(QPointF(m_first.x, m_first.y), QPointF(m_second.x, m_second.y)).normalized();
    if (QItemSelectionModel* selection = m_select->objectSelection())
        selection->select(m_select->objectsIntersecting(rect), QItemSelectionModel::ClearAndSelect);
    m_select->setSelectionArea(rect, m_select->areaSelectionInverted());
}

void ToolSelectArea::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF p = event->scenePos();
    if (pressReachesItem(m_host.drawingScene(), p))
        return;
    m_dragging = true;
    if (m_select)
        m_select->selectArea(false);
    m_first = Node(p.x(), p.y(), 0);
    m_second = m_first;
    updateArea();
    showPrompt();
    event->accept();
}

void ToolSelectArea::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (!m_dragging)
        return;
    m_second = Node(event->scenePos().x(), event->scenePos().y(), 0);
    updateArea();
    event->accept();
}

void ToolSelectArea::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (!m_dragging)
        return;
    m_second = Node(event->scenePos().x(), event->scenePos().y(), 0);
    updateArea();
    m_dragging = false;
    showPrompt();
    event->accept();
}

void ToolSelectArea::keyEvent(QKeyEvent* event, bool press)
{
    if (m_dragging) {
        showPrompt();
        updateArea();
        event->ignore();
        return;
    }
    if (!selectToolIdleKey(event, press, m_host, m_select))
        event->ignore();
}

void ToolSelectArea::keyPressEvent(QKeyEvent* event)
{
    keyEvent(event, true);
}

void ToolSelectArea::keyReleaseEvent(QKeyEvent* event)
{
    keyEvent(event, false);
}

} // namespace AnimationEditor
