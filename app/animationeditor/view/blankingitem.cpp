/*
 * Draws the jumps between the paths of the host's current frame as dashed lines, and the return
 * from the last path to the first as a dotted one. blankedMoves computes them in scene coordinates
 * from the frame and the view matrix; paint calls it afresh each time, so nothing is cached that
 * could go stale.
 */
#include "app/animationeditor/view/blankingitem.h"

#include "app/animationeditor/view/editorhost.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/typeids.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPen>

namespace AnimationEditor {

BlankingItem::BlankingItem(EditorHost* host) : m_host(host)
{
    // An overlay only: clicks go to the objects and the tools.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
}

// Follows children and paths in their stored order, skipping other item types and empty paths
// without breaking the chain. An open path A to B, a closed one starting at C and an open one D to
// E give B-C and C-D, with E-A as the way back. A single closed path still sets hasBack, with a
// line of no length.
BlankingItem::Moves BlankingItem::blankedMoves(const KX::Frame& frame, const KX::Matrix4& viewMatrix)
{
    Moves moves;
    auto at = [&](const KX::PathNode& n) {
        // The matrix turns the point into the current view; depth is then dropped.
        const KX::Vector v = viewMatrix.map(KX::Vector(n.x, n.y, n.z));
        return QPointF(v.x, v.y);
    };
    bool any = false;
    QPointF firstStart, previousEnd;
    for (const KX::ShowFileItem* child : frame.children()) {
        if (uint32_t(child->typeId()) != KX::TypeId::VectorObject)
            continue;
        for (const KX::Path* path : static_cast<const KX::VectorObject*>(child)->paths()) {
            if (path->nodeCount() == 0)
                continue;
            const QPointF start = at(path->node(0));
            if (!any)
                firstStart = start;
            else
                moves.between.emplace_back(previousEnd, start);
            any = true;
            // A closed path leaves the laser where it started.
            previousEnd = path->isClosed() ? start : at(path->node(path->nodeCount() - 1));
        }
    }
    if (any) {
        moves.back = QLineF(previousEnd, firstStart);
        moves.hasBack = true;
    }
    return moves;
}

// The lines may cross the whole area, so the item claims all of it.
QRectF BlankingItem::boundingRect() const
{
    if (const QGraphicsScene* s = scene())
        return s->sceneRect();
    return QRectF(-32768, -32768, 65536, 65536);
}

void BlankingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!painter->isActive() || !m_host)
        return;
    const KX::Frame* frame = m_host->currentFrame();
    if (!frame)
        return;
    const Moves moves = blankedMoves(*frame, m_host->viewMatrix());
    // Scene units: the line keeps its width in the drawing when zooming.
    QPen pen(QColor(80, 80, 80, 80), 200, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The moves are in scene coordinates, while the painter works in the item's own.
    for (const QLineF& line : moves.between)
        painter->drawLine(mapFromScene(line.p1()), mapFromScene(line.p2()));
    if (moves.hasBack) {
        pen.setStyle(Qt::DotLine);
        // The painter holds a copy of the pen, so the new style has to be set again.
        painter->setPen(pen);
        painter->drawLine(mapFromScene(moves.back.p1()), mapFromScene(moves.back.p2()));
    }
}

} // namespace AnimationEditor
