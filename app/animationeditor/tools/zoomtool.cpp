/*
 * Turns a drag into a zoom. The press puts a dotted rectangle into the scene, moves stretch it,
 * and the release passes its two corners to the view if the pointer travelled far enough. The band
 * doubles as the state of the gesture: while it is null, moves are ignored and a release does
 * nothing but accept its event. A right click or Escape drops the band and asks the host for the
 * select tool.
 */
#include "app/animationeditor/tools/zoomtool.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPen>

namespace AnimationEditor {

namespace {
// Screen pixels (Manhattan) a drag must travel before it zooms.
constexpr int kZoomDragDistance = 20;
} // namespace

SelectionAreaItem::SelectionAreaItem(double x, double y) : firstCorner(x, y), secondCorner(x, y)
{
    // Kind 0: no item of a show object.
    setData(0, 0);
    // Width 0 makes a cosmetic pen: the line stays one pixel wide at any zoom.
    setPen(QPen(QBrush(Qt::white), 0, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
    updatePath();
}

void SelectionAreaItem::updatePath()
{
    const QRectF r = QRectF(firstCorner, secondCorner).normalized();
    // In outside mode the path stays empty until the item is in a scene.
    QPainterPath path;
    if (!outside) {
        path.addRect(r);
    } else if (scene()) {
        QPainterPath area;
        area.addRect(scene()->sceneRect());
        QPainterPath hole;
        hole.addRect(r);
        path = area.subtracted(hole);
    }
    setPath(path);
}

ToolZoomToSelection::ToolZoomToSelection(ToolHost& host) : m_host(host)
{
    m_host.setStatusText(tr("Click Center"));
}

ToolZoomToSelection::~ToolZoomToSelection()
{
    delete m_rubberBand;
}

void ToolZoomToSelection::reset()
{
    delete m_rubberBand;
    m_rubberBand = nullptr;
}

void ToolZoomToSelection::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
    if (event->button() == Qt::RightButton) {
        reset();
        m_host.requestSelectTool();
        return;
    }
    // Another button pressed during a drag keeps the first band and its press point.
    if (m_rubberBand)
        return;
    // The band follows the pointer itself, not the snapped point.
    m_rubberBand = new SelectionAreaItem(event->scenePos().x(), event->scenePos().y());
    if (QGraphicsScene* scene = m_host.drawingScene())
        scene->addItem(m_rubberBand);
    m_pressPosition = event->screenPos();
}

void ToolZoomToSelection::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (!m_rubberBand) {
        event->ignore();
        return;
    }
    m_rubberBand->secondCorner = event->scenePos();
    m_rubberBand->updatePath();
    event->accept();
}

void ToolZoomToSelection::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
    if (!m_rubberBand)
        return;
    // Measured on the screen, so the zoom level has no influence: 12 right and 8 down makes 20 and
    // zooms, 12 and 7 does not.
    if ((m_pressPosition - event->screenPos()).manhattanLength() >= kZoomDragDistance)
        m_host.view().zoomToArea(m_rubberBand->firstCorner, m_rubberBand->secondCorner);
    reset();
}

void ToolZoomToSelection::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        event->ignore();
        return;
    }
    event->accept();
    reset();
    m_host.requestSelectTool();
}

void ToolZoomToSelection::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        event->accept();
    else
        event->ignore();
}

} // namespace AnimationEditor
