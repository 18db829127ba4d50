/*
 * Implements the draggable shapes of the geometry preview: a filled quadrilateral, its four edges
 * and its four corner dots. Mouse and arrow key input becomes a movement delta, which each shape
 * passes to the page as moveAll(), moveEdge() or moveCorner() instead of moving itself. HandleDrag
 * does the mouse arithmetic for all three, and the page brackets a drag with beginCornerDrag() and
 * endCornerDrag(). Each dot also keeps its position and its two spin boxes in step, in both
 * directions. The form must be set up before a dot is built, and the dots must exist before an
 * edge or the quadrilateral is used.
 */
#include "app/projectors/pages/settingspagegeometryhandles.h"

#include "app/projectors/pages/settingspagegeometry.h"

#include <QBrush>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace Settings {

namespace {

// The colour is taken by value, so the caller's own copy keeps its alpha.
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// No selection outline is ever drawn: focus shows as the highlight colour instead.
QStyleOptionGraphicsItem unselected(const QStyleOptionGraphicsItem* option)
{
    // The option is const, so the flag is cleared in a copy. The base class paint() would draw its
    // dashed outline if State_Selected were still set.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    return plain;
}

// Makes the item the sole selection. An item that is not in a scene has no other selection to
// clear and is simply marked.
void selectOnly(QGraphicsItem* item)
{
    if (QGraphicsScene* scene = item->scene())
        scene->clearSelection();
    item->setSelected(true);
}

} // namespace

// Only the left button starts a drag, though the closed hand appears for any button. Callers check
// `dragging` afterwards to learn whether one is running.
void HandleDrag::press(QGraphicsSceneMouseEvent* event, QGraphicsItem* item)
{
    item->setCursor(Qt::ClosedHandCursor);
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    // The movement handed out so far; it must restart at zero, or the first take() would subtract
    // the previous drag's distance.
    applied = QPointF();
    event->accept();
}

// Returns only the movement since the last call, measured from the press point so that the deltas
// add up to the full distance. Pressed at (10, 10) and moved to (13, 10), it returns (3, 0); moved
// on to (15, 10), it returns (2, 0). Outside a drag it returns a null point.
QPointF HandleDrag::take(QGraphicsSceneMouseEvent* event)
{
    if (!dragging)
        return QPointF();
    const QPointF d = event->scenePos() - event->buttonDownScenePos(Qt::LeftButton);
    const QPointF delta = d - applied;
    applied = d;
    return delta;
}

// Returns true only when the left button ends a running drag, with the last unreported movement in
// `rest`. For another button `rest` is left untouched.
bool HandleDrag::release(QGraphicsSceneMouseEvent* event, QGraphicsItem* item, QPointF& rest)
{
    item->setCursor(Qt::OpenHandCursor);
    if (event->button() != Qt::LeftButton)
        return false;
    // Has to come before `dragging` is cleared, since take() returns nothing once the drag is
    // over.
    rest = take(event);
    const bool ended = dragging;
    dragging = false;
    event->accept();
    return ended;
}

// Up gives a positive y, so the preview's y axis is treated as pointing upwards. Other keys give a
// null point, which callers take as "no movement".
QPointF arrowKeyDelta(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return QPointF(-HandleKeyStep, 0.0);
    case Qt::Key_Right:
        return QPointF(HandleKeyStep, 0.0);
    case Qt::Key_Up:
        return QPointF(0.0, HandleKeyStep);
    case Qt::Key_Down:
        return QPointF(0.0, -HandleKeyStep);
    default:
        return QPointF();
    }
}

// --- Quadrilateral ---------------------------------------------------------------------------

SettingsPageGeometryPoly::SettingsPageGeometryPoly(SettingsPageGeometry* page) : m_page(page)
{
    setCursor(Qt::OpenHandCursor);
    setBrush(QBrush(withAlpha(SettingsPageGeometry::handleColor(), 50)));
    // The stacking order is quadrilateral -1.0, edges -0.8, dots -0.7. Where they overlap, a dot
    // therefore gets the mouse before an edge, and an edge before the filled area.
    setZValue(-1.0);
    setFlags(ItemIsSelectable | ItemIsFocusable);
}

void SettingsPageGeometryPoly::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QStyleOptionGraphicsItem plain = unselected(option);
    QGraphicsPolygonItem::paint(painter, &plain, widget);
}

void SettingsPageGeometryPoly::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Rotation goes through the spin box, whose change signal informs the rest of the page. Values
    // wrap instead of stopping at a limit: with -180 to 180 and a step of 1, 179.5 goes to 180.5
    // and then to -179.5. Exactly 180 is still in range and stays.
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        QDoubleSpinBox* rotate = m_page->form().rotate_spinbox;
        double v = rotate->value();
        if (key == Qt::Key_PageUp) {
            v += rotate->singleStep();
            if (v > rotate->maximum())
                v = v - rotate->maximum() + rotate->minimum();
        } else {
            v -= rotate->singleStep();
            if (v < rotate->minimum())
                v = v - rotate->minimum() + rotate->maximum();
        }
        rotate->setValue(v);
        return;
    }
    const QPointF delta = arrowKeyDelta(key);
    if (!delta.isNull())
        m_page->moveAll(delta);
}

// Tints the whole outline, so focus on the quadrilateral is visible on its edges and corners too.
void SettingsPageGeometryPoly::colourAll(const QColor& colour)
{
    for (int i = 0; i < 4; ++i) {
        m_page->dot(i)->setColour(colour);
        m_page->line(i)->setColour(colour);
    }
    setBrush(QBrush(withAlpha(colour, 50)));
}

void SettingsPageGeometryPoly::focusInEvent(QFocusEvent*)
{
    selectOnly(this);
    colourAll(SettingsPageGeometry::highlightColor());
}

void SettingsPageGeometryPoly::focusOutEvent(QFocusEvent*)
{
    // Qt sends focus-out to the old item before focus-in to the new one. Resetting everything here
    // is therefore harmless: the newly focused shape applies its highlight afterwards.
    colourAll(SettingsPageGeometry::handleColor());
}

void SettingsPageGeometryPoly::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_drag.press(event, this);
    // A press with another button while no drag is running leaves the page untouched.
    if (m_drag.dragging)
        m_page->beginCornerDrag();
}

void SettingsPageGeometryPoly::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // release() stands first in the condition so that it runs even if the page has already ended
    // the drag; otherwise `dragging` and the cursor would stay as they were.
    QPointF rest;
    // A drag the window ended meanwhile moves nothing more.
    if (m_drag.release(event, this, rest) && m_page->cornerDragRunning()) {
        // The remaining movement is applied while the drag is still open, so the final position
        // belongs to it.
        m_page->moveAll(rest);
        m_page->endCornerDrag();
    }
}

void SettingsPageGeometryPoly::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_drag.dragging && m_page->cornerDragRunning())
        m_page->moveAll(m_drag.take(event));
}

// --- Corner dot ------------------------------------------------------------------------------

SettingsPageGeometryDot::SettingsPageGeometryDot(SettingsPageGeometry* page, int index)
    : m_page(page), m_index(index)
{
    const SettingsPageGeometryForm& ui = page->form();
    struct Corner
    {
        QString format;
        QDoubleSpinBox* x;
        QDoubleSpinBox* y;
    };
    // Indexes run clockwise from the top right: 0 top right, 1 bottom right, 2 bottom left, 3 top
    // left. The edges rely on the same order.
    const Corner corners[4] = {
        {tr("Top Right : (%1 %2)"), ui.urx_spinbox, ui.ury_spinbox},
        {tr("Bottom Right : (%1 %2)"), ui.lrx_spinbox, ui.lry_spinbox},
        {tr("Bottom Left : (%1 %2)"), ui.llx_spinbox, ui.lly_spinbox},
        {tr("Top Left : (%1 %2)"), ui.ulx_spinbox, ui.uly_spinbox},
    };
    // The clamp protects only this table lookup; m_index keeps the number passed in.
    const Corner& corner = corners[std::clamp(index, 0, 3)];
    m_format = corner.format;
    m_spinX = corner.x;
    m_spinY = corner.y;
    setColour(SettingsPageGeometry::handleColor());
    // Without ItemSendsGeometryChanges Qt would not report position changes to itemChange(), and
    // the spin boxes would stop following the dot.
    setFlags(ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setZValue(-0.7);
    setCursor(Qt::SizeAllCursor);
    connect(page, &SettingsPageGeometry::resize, this, &SettingsPageGeometryDot::resizeEvent);
    connect(m_spinX, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SettingsPageGeometryDot::updatePos);
    connect(m_spinY, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SettingsPageGeometryDot::updatePos);
    // Only marks the item for the scene's tool tips, which compute the text when asked.
    setToolTip(QString(QChar(ushort(index))));
}

QString SettingsPageGeometryDot::toolTipText() const
{
    return m_format.arg(pos().x(), 0, 'f', 2).arg(pos().y(), 0, 'f', 2);
}

void SettingsPageGeometryDot::setColour(const QColor& colour)
{
    setPen(QPen(colour));
    setBrush(QBrush(withAlpha(colour, 127)));
}

void SettingsPageGeometryDot::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QStyleOptionGraphicsItem plain = unselected(option);
    QGraphicsRectItem::paint(painter, &plain, widget);
}

void SettingsPageGeometryDot::resizeEvent(double w, double h)
{
    // Centres the square on the item's origin, so pos() is the corner itself at any size. A size
    // of 10 by 6 gives a rectangle from (-5, -3) to (5, 3).
    setRect(-w / 2, -h / 2, w, h);
}

// Carries a spin box edit to the page as a difference from the current position. With the dot at
// (100, 50) and X changed to 120, the page receives (20, 0).
void SettingsPageGeometryDot::updatePos()
{
    if (m_updating)
        return;
    // Keeps itemChange() from writing back into the spin boxes while the page moves this dot in
    // response to them.
    m_updating = true;
    m_page->moveCorner(m_index, QPointF(m_spinX->value() - pos().x(), m_spinY->value() - pos().y()));
    m_updating = false;
}

void SettingsPageGeometryDot::keyPressEvent(QKeyEvent* event)
{
    const QPointF delta = arrowKeyDelta(event->key());
    if (!delta.isNull())
        m_page->moveCorner(m_index, delta);
}

// The opposite direction: a dot that has moved within a scene copies its new position to its spin
// boxes. The boxes round to one decimal and clamp to their range, while the dot keeps its exact
// position.
QVariant SettingsPageGeometryDot::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged && scene() && !m_updating) {
        // Both boxes must be set under the flag. Otherwise setting X would trigger updatePos()
        // while Y still held the old value, pulling the dot back vertically.
        m_updating = true;
        const QPointF p = value.toPointF();
        m_spinX->setValue(p.x());
        m_spinY->setValue(p.y());
        m_updating = false;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void SettingsPageGeometryDot::focusInEvent(QFocusEvent*)
{
    selectOnly(this);
    setColour(SettingsPageGeometry::highlightColor());
}

void SettingsPageGeometryDot::focusOutEvent(QFocusEvent*)
{
    setColour(SettingsPageGeometry::handleColor());
}

void SettingsPageGeometryDot::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_drag.press(event, this);
    if (m_drag.dragging)
        m_page->beginCornerDrag();
}

void SettingsPageGeometryDot::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QPointF rest;
    // A drag the window ended meanwhile moves nothing more.
    if (m_drag.release(event, this, rest) && m_page->cornerDragRunning()) {
        m_page->moveCorner(m_index, rest);
        m_page->endCornerDrag();
    }
}

void SettingsPageGeometryDot::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_drag.dragging && m_page->cornerDragRunning())
        m_page->moveCorner(m_index, m_drag.take(event));
}

// --- Edge ------------------------------------------------------------------------------------

SettingsPageGeometryLine::SettingsPageGeometryLine(SettingsPageGeometry* page, int index)
    : m_page(page), m_index(index)
{
    // Edge i joins dot i to dot (i + 1) % 4, so edge 0 is the right side and edge 3 runs from the
    // top left back to the top right.
    const QString formats[4] = {tr("Right: (%1 %2)-(%3 %4)"), tr("Bottom: (%1 %2)-(%3 %4)"),
                                tr("Left: (%1 %2)-(%3 %4)"), tr("Top: (%1 %2)-(%3 %4)")};
    m_format = formats[std::clamp(index, 0, 3)];
    setColour(SettingsPageGeometry::handleColor());
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setZValue(-0.8);
    connect(page, &SettingsPageGeometry::resize, this, &SettingsPageGeometryLine::resizeEvent);
    // The unfilled pattern only makes the tool tip non-empty; toolTipText() inserts the current
    // coordinates.
    setToolTip(m_format);
}

QString SettingsPageGeometryLine::toolTipText() const
{
    const QPointF a = m_page->dot(m_index)->pos();
    const QPointF b = m_page->dot((m_index + 1) % 4)->pos();
    return m_format.arg(a.x(), 0, 'f', 2).arg(a.y(), 0, 'f', 2).arg(b.x(), 0, 'f', 2).arg(b.y(), 0, 'f', 2);
}

void SettingsPageGeometryLine::setColour(const QColor& colour)
{
    // Starts from the existing pen so that the width set by resizeEvent() survives a change of
    // colour.
    QPen p = pen();
    p.setColor(colour);
    setPen(p);
}

// Picks the resize cursor closest to perpendicular to the edge. The slope angle falls into 45
// degree zones with limits at 22.5 and 67.5 degrees either side of level. Dots at (0, 0) and (100,
// 100) give 45 degrees and so zone 3, the falling diagonal, as y points up.
void SettingsPageGeometryLine::updateCursor()
{
    const QPointF a = m_page->dot(m_index)->pos();
    const QPointF b = m_page->dot((m_index + 1) % 4)->pos();
    const double dx = a.x() - b.x();
    // Zone 0 is the steep case. It also covers a vertical edge, where the division is skipped, and
    // angles from 67.5 degrees up, which match none of the branches.
    int zone = 0;
    if (dx != 0.0) {
        const double theta = std::atan((a.y() - b.y()) / dx);
        constexpr double Eighth = M_PI / 8;
        if (theta < -3 * Eighth)
            zone = 0;
        else if (theta < -Eighth)
            zone = 1;
        else if (theta < Eighth)
            zone = 2;
        else if (theta < 3 * Eighth)
            zone = 3;
    }
    if (zone == m_zone)
        return;
    static const Qt::CursorShape shapes[4] = {Qt::SizeHorCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeFDiagCursor};
    setCursor(shapes[zone]);
    m_zone = zone;
}

void SettingsPageGeometryLine::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QStyleOptionGraphicsItem plain = unselected(option);
    QGraphicsLineItem::paint(painter, &plain, widget);
}

void SettingsPageGeometryLine::resizeEvent(double w, double h)
{
    QPen p = pen();
    // The line is a quarter as thick as the larger dot dimension: 8 by 12 gives a width of 3.
    p.setWidthF(0.25 * std::max(w, h));
    setPen(p);
}

void SettingsPageGeometryLine::keyPressEvent(QKeyEvent* event)
{
    const QPointF delta = arrowKeyDelta(event->key());
    if (!delta.isNull())
        m_page->moveEdge(m_index, delta);
}

void SettingsPageGeometryLine::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_drag.press(event, this);
    if (m_drag.dragging)
        m_page->beginCornerDrag();
}

void SettingsPageGeometryLine::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QPointF rest;
    // A drag the window ended meanwhile moves nothing more.
    if (m_drag.release(event, this, rest) && m_page->cornerDragRunning()) {
        m_page->moveEdge(m_index, rest);
        m_page->endCornerDrag();
    }
}

void SettingsPageGeometryLine::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_drag.dragging && m_page->cornerDragRunning())
        m_page->moveEdge(m_index, m_drag.take(event));
}

void SettingsPageGeometryLine::focusInEvent(QFocusEvent*)
{
    selectOnly(this);
    setColour(SettingsPageGeometry::highlightColor());
    // The two end dots light up with the edge, showing which corners it joins.
    m_page->dot(m_index)->setColour(SettingsPageGeometry::highlightColor());
    m_page->dot((m_index + 1) % 4)->setColour(SettingsPageGeometry::highlightColor());
}

void SettingsPageGeometryLine::focusOutEvent(QFocusEvent*)
{
    setColour(SettingsPageGeometry::handleColor());
    m_page->dot(m_index)->setColour(SettingsPageGeometry::handleColor());
    m_page->dot((m_index + 1) % 4)->setColour(SettingsPageGeometry::handleColor());
}

} // namespace Settings
