/*
 * Turns mouse events into edits of a laser's curve, leaving the meaning of the points to the
 * subclass hooks. A press copies the stored curve into m_working and selects a node in it; moves
 * change that node in the copy and store the whole copy again. The selected index refers to the
 * copy, so it must not be looked up afresh during a drag.
 */
#include "app/projectors/pages/curvenodeeditor.h"

#include "app/projectors/pages/curveeditorarea.h"

#include <QMouseEvent>
#include <QPainter>

namespace Settings {

// Where squares overlap the lowest index wins, although paintNodes draws the higher ones over it.
int CurveNodeEditor::nodeAt(const QPoint& pos) const
{
    const KX::LaserSettings* edited = laser();
    if (!edited)
        return -1;
    const KX::CurvePointList& curve = curveOf(*edited);
    for (size_t i = 0; i < curve.size(); ++i)
        if (CurveEditorArea::nodeSquare(nodePixel(*edited, curve[i])).contains(pos))
            return int(i);
    return -1;
}

void CurveNodeEditor::constrain(QPointF&, size_t, size_t) const {}

void CurveNodeEditor::paintNodes(QPainter& painter, const KX::LaserSettings& edited) const
{
    painter.setBrush(Qt::NoBrush);
    const KX::CurvePointList& curve = curveOf(edited);
    for (size_t i = 0; i < curve.size(); ++i) {
        painter.setPen(int(i) == m_selected ? Qt::yellow : Qt::white);
        painter.drawRect(CurveEditorArea::nodeSquare(nodePixel(edited, curve[i])));
    }
}

void CurveNodeEditor::mousePressEvent(QMouseEvent* event)
{
    KX::LaserSettings* edited = laser();
    if (!edited)
        return;
    const QPoint pos = CurveEditorArea::rounded(event->localPos());
    const QPointF p = curvePoint(*edited, pos);
    m_selected = nodeAt(pos);
    // Taken before any change, so that m_selected, found in the stored curve, fits the copy as
    // well.
    m_working = curveOf(*edited);
    // Any button adds a node on empty space; the right button differs only on an existing node.
    if (m_selected < 0) {
        m_dragging = true;
        const size_t at = newNodeIndex(m_working.size());
        // The index may equal the size, which appends; a larger one would be out of range.
        m_working.insert(m_working.begin() + long(at), {p.x(), p.y()});
        m_selected = int(at);
        storeCurve(*edited, m_working);
        pressed(*edited, p);
        update();
    } else if (event->button() != Qt::RightButton) {
        m_dragging = true;
        update();
        pressed(*edited, p);
    } else {
        if (removable(size_t(m_selected), m_working.size())) {
            m_working.erase(m_working.begin() + m_selected);
            storeCurve(*edited, m_working);
        }
        m_dragging = false;
    }
}

void CurveNodeEditor::mouseMoveEvent(QMouseEvent* event)
{
    KX::LaserSettings* edited = laser();
    if (!edited)
        return;
    const QPointF mouse = curvePoint(*edited, CurveEditorArea::rounded(event->localPos()));
    // Hovering without a grabbed node skips the edit but still reaches moved() below.
    if (m_dragging && m_selected >= 0 && m_selected < int(m_working.size())) {
        // Only the node is constrained; moved() gets the unconstrained mouse point.
        QPointF p = mouse;
        constrain(p, size_t(m_selected), m_working.size());
        m_working[size_t(m_selected)] = {p.x(), p.y()};
        storeCurve(*edited, m_working);
    }
    moved(*edited, mouse);
}

void CurveNodeEditor::mouseReleaseEvent(QMouseEvent* event)
{
    // Must come before the flag is cleared, or the position at release would not be stored.
    mouseMoveEvent(event);
    m_dragging = false;
}

} // namespace Settings
