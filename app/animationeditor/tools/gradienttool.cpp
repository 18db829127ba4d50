/*
 * Turns two points into a gradient line and recolours the selection while the second point moves.
 * The first press begins the host's selection change and takes m_state from 0 to 1; finish() or
 * reset() takes it back to 0 and ends that change by commit or revert. While the state is 1,
 * moves, keys and changes of the gradient choice all go through update(), which derives the fill,
 * the guides and the shade from m_start, m_end and the host's current choice.
 */
#include "app/animationeditor/tools/gradienttool.h"

#include "app/animationeditor/tools/crosshairitem.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"

#include <QActionGroup>
#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

// Takes the pointer by reference so that the member becomes null. update() relies on that null to
// build the item again, and a repeated drop does nothing.
template <class T> void dropItem(T*& item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
    item = nullptr;
}

} // namespace

ToolGradient::ToolGradient(ToolHost& host) : m_host(host)
{
    if (QItemSelectionModel* selection = m_host.gradients().gradientSelection())
        connect(selection, &QItemSelectionModel::currentChanged, this, &ToolGradient::gradientChanged);
    if (QActionGroup* shape = m_host.gradients().gradientShapeGroup())
        connect(shape, &QActionGroup::triggered, this, &ToolGradient::gradientChanged);
    if (QActionGroup* spread = m_host.gradients().gradientSpreadGroup())
        connect(spread, &QActionGroup::triggered, this, &ToolGradient::gradientChanged);
    showPrompt();
}

ToolGradient::~ToolGradient()
{
    removePreview();
}

// While idle there is no line to redraw, and the next update() reads the choice afresh anyway.
void ToolGradient::gradientChanged()
{
    if (m_state == 1)
        update();
}

void ToolGradient::showPrompt()
{
    m_host.setStatusText(m_state == 1 ? tr("Select second point for gradient.")
                                      : tr("Select first point for gradient."));
}

void ToolGradient::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    if (!m_host.currentFrame()) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::RightButton) {
        event->accept();
        resetOrLeave();
        return;
    }
    // The left or middle button places the points.
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton) {
        event->ignore();
        return;
    }
    // Comes before update(), which reads the current gradient for both the fill and the preview.
    m_host.gradients().ensureCurrentGradient();
    // The second press finishes at once; its release then finds state 0 and does nothing more.
    if (m_state == 1) {
        m_end = point;
        finish();
    } else {
        m_start = point;
        m_end = point;
        // The change must be open before update(), which already applies the fill to the objects
        // under change.
        m_host.selectionChange().beginSelectionChange(m_host.gradients().applyToPaths());
        update();
        m_state = 1;
        showPrompt();
        // Kept in screen pixels, so the drag test on release does not depend on the zoom.
        m_pressPosition = event->screenPos();
    }
    event->accept();
}

void ToolGradient::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    if (m_state == 1) {
        m_end = point;
        update();
    }
    event->accept();
}

void ToolGradient::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    // Only the toolkit's drag distance: a release right after the first press waits for a click.
    if (m_state == 1 && (m_pressPosition - event->screenPos()).manhattanLength() >= QApplication::startDragDistance()) {
        m_end = point;
        finish();
    }
}

// Qt sends this in place of the second press of a quick pair, so a double click sets the first
// point and the line stays open for its end.
void ToolGradient::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
}

void ToolGradient::keyPressEvent(QKeyEvent* event)
{
    showPrompt();
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        resetOrLeave();
        return;
    }
    if (m_state == 1) {
        event->accept();
        update();
    }
}

void ToolGradient::keyReleaseEvent(QKeyEvent* event)
{
    showPrompt();
    if (m_state == 1) {
        event->accept();
        update();
    }
}

void ToolGradient::show(QGraphicsItem* item)
{
    if (!item->scene())
        m_host.drawingScene()->addItem(item);
}

void ToolGradient::update()
{
    const int shape = m_host.gradients().gradientShape();
    const int spread = m_host.gradients().gradientSpread();
    const std::unique_ptr<KX::Gradient> gradient = m_host.gradients().currentGradient();

    KX::GradientFill fill;
    fill.setLineTransform(m_start, m_end, m_host.view().viewMatrix());
    if (gradient)
        fill.gradient() = gradient->ramp();
    fill.setMode(shape);
    fill.setSpread(spread);

    QGraphicsScene* scene = m_host.drawingScene();
    const bool newShade = !m_shade;
    // The new shade joins the scene only at the end, once its transform and brush are set.
    if (newShade) {
        m_shade = new QGraphicsRectItem(scene->sceneRect());
        m_shade->setOpacity(0.3);
        m_shade->setZValue(-1000);
        m_shade->setPen(Qt::NoPen);
        m_shade->setData(0, 0);
    }
    const QPointF start(m_start.x, m_start.y), end(m_end.x, m_end.y);
    const double dx = m_end.x - m_start.x, dy = m_end.y - m_start.y;
    const bool circleOnStart = shape != 1;
    // The circle is part of the path built in the constructor, so a cross of the other kind has to
    // be replaced.
    if (m_startCross && m_startCrossCircle != circleOnStart)
        dropItem(m_startCross);
    if (!m_startCross) {
        m_startCross = new CrossHairItem(circleOnStart);
        m_startCrossCircle = circleOnStart;
    }
    m_startCross->setPos(start);
    show(m_startCross);
    if (!m_line) {
        m_line = new QGraphicsLineItem;
        m_line->setData(0, 0);
    }

    std::unique_ptr<QGradient> preview;
    if (shape == 1) {
        preview = std::make_unique<QLinearGradient>(start, end);
        if (!m_endCross)
            m_endCross = new CrossHairItem(false);
        m_endCross->setPos(end);
        show(m_endCross);
        m_line->setLine(QLineF(start, end));
        show(m_line);
        // Clears the mirroring that a conic preview may have left on the shade when the shape
        // changes under way.
        m_shade->setTransform(QTransform());
    } else if (shape == 3) {
        const double radius = std::hypot(dx, dy);
        preview = std::make_unique<QRadialGradient>(start, radius, start);
        if (!m_radiusCircle) {
            m_radiusCircle = new QGraphicsEllipseItem;
            m_radiusCircle->setPen(QPen(QBrush(Qt::white), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            m_radiusCircle->setData(0, 0);
        }
        m_radiusCircle->setRect(QRectF(start.x() - radius, start.y() - radius, 2 * radius, 2 * radius));
        show(m_radiusCircle);
        m_shade->setTransform(QTransform());
    } else {
        // With y growing downwards atan2 turns clockwise, while Qt's conical angles turn
        // counterclockwise; mirroring the shade reconciles them. From (10, 20) to (10, 50) the
        // angle is 90 degrees. The centre is given as (10, -20), which the mirror puts back at
        // (10, 20), and Qt's upward 90 degrees then points down along the line.
        const double angle = std::atan2(dy, dx);
        preview = std::make_unique<QConicalGradient>(QPointF(start.x(), -start.y()),
                                                     angle * 360 / 6.283185307179586);
        // Drawn mirrored so that, with the mirrored centre, position 0 points along the line.
        m_shade->setTransform(QTransform::fromScale(1, -1));
        // Only the direction of the drag counts for a conic fill, so the line runs on far past the
        // second point.
        m_line->setLine(QLineF(start, start + 60000 * QPointF(std::cos(angle), std::sin(angle))));
        show(m_line);
    }
    // Guides of another shape go when the shape changes under way.
    if (shape != 1 && m_endCross)
        dropItem(m_endCross);
    if (shape != 3 && m_radiusCircle)
        dropItem(m_radiusCircle);
    // A radial fill shows its circle instead of a line. This leaves m_line null, hence the test
    // before the pen is set.
    if (shape == 3)
        dropItem(m_line);

    preview->setSpread(spread == 3 ? QGradient::ReflectSpread : spread == 2 ? QGradient::RepeatSpread
                                                                             : QGradient::PadSpread);
    if (gradient) {
        // QGradient keeps one colour per position, so the right end of a segment is pulled in
        // slightly to keep hard steps. Segments 0 to 0.5 and 0.5 to 1 give stops at 0, 0.4999, 0.5
        // and 0.9999; without the shift the second segment's left colour would overwrite the first
        // one's right colour at 0.5.
        for (const KX::GradientSegment& s : gradient->segments()) {
            preview->setColorAt(std::clamp(s.left, 0.0, 1.0), QColor::fromRgba(s.leftColor));
            preview->setColorAt(std::clamp(s.right - 0.0001, 0.0, 1.0), QColor::fromRgba(s.rightColor));
        }
    }
    if (m_line) {
        QPen pen;
        pen.setBrush(QBrush(*preview));
        // One pixel at any zoom: a pen one scene unit wide vanishes at the usual scales.
        pen.setCosmetic(true);
        m_line->setPen(pen);
    }
    m_shade->setBrush(QBrush(*preview));
    if (newShade)
        scene->addItem(m_shade);

    // Without a selection area of positive width and height, the box keeps its default and
    // `inside` stays true. Otherwise the area is taken through the inverse view matrix into the
    // frame's coordinates.
    KX::BoundingBox box;
    bool inside = true;
    const QRectF area = m_host.selection().selectionArea();
    if (area.width() > 0 && area.height() > 0) {
        box = areaBoxInFrame(AreaRect{area.x(), area.y(), area.width(), area.height()},
                             m_host.view().inverseViewMatrix());
        inside = !m_host.selection().areaSelectionInverted();
    }
    m_host.gradients().applyGradientFillToSelection(fill, box, inside);
}

void ToolGradient::removePreview()
{
    dropItem(m_shade);
    dropItem(m_startCross);
    dropItem(m_endCross);
    dropItem(m_line);
    dropItem(m_radiusCircle);
}

// The last update() colours the objects for the final m_end before the commit. The state returns
// to 0 before the prompt, which depends on it, and before the commit, so a gradientChanged()
// arriving then builds no new preview. With no objects under change, the change is reverted and no
// step is committed.
void ToolGradient::finish()
{
    update();
    removePreview();
    m_state = 0;
    showPrompt();
    if (!m_host.selectionChange().changeObjects().empty())
        m_host.selectionChange().commitSelectionChange(tr("Apply Gradient"));
    else
        m_host.selectionChange().revertSelectionChange();
}

void ToolGradient::resetOrLeave()
{
    // Read before reset(), which sets the state to 0 in any case. So a first Escape drops the line
    // and a second one leaves the tool.
    const bool wasIdle = m_state == 0;
    reset();
    if (wasIdle)
        m_host.requestSelectTool();
}

void ToolGradient::reset()
{
    // Only state 1 has a preview and an open selection change to undo; when idle, just the prompt
    // is refreshed.
    if (m_state == 1) {
        removePreview();
        m_host.selectionChange().revertSelectionChange();
    }
    m_state = 0;
    showPrompt();
}

} // namespace AnimationEditor
