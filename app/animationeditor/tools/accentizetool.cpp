/*
 * Lets the user draw a line between two points and rebuilds the selected vector objects with
 * accents at that line's length. The first press opens a selection change, each move or key change
 * rebuilds the objects from its snapshots, and a second press or the end of a long enough drag
 * commits it. A right press or Escape reverts it. m_state is 1 while the change is open and 0
 * otherwise, and the guide items live just as long.
 */
#include "app/animationeditor/tools/accentizetool.h"

#include "app/animationeditor/tools/beamtool.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/typeids.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <memory>

namespace AnimationEditor {

namespace {

// Keeps the spacing above zero while both points coincide, as they do at the first press.
constexpr double kMinimumSpacing = 1000.0;

QPen accentGuidePen()
{
    QPen pen(QColor(255, 255, 255, 100), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width on screen at any zoom.
    pen.setCosmetic(true);
    return pen;
}

// A cross of 2000 scene units around the item's position, no circle.
QGraphicsPathItem* newCross()
{
    QPainterPath path;
    path.moveTo(-1000, 0);
    path.lineTo(1000, 0);
    path.moveTo(0, -1000);
    path.lineTo(0, 1000);
    auto* item = new QGraphicsPathItem(path);
    item->setPen(accentGuidePen());
    // Kind 0: scene decoration, never a show object.
    item->setData(0, 0);
    return item;
}

// The window's drag threshold: a release this far (Manhattan, screen pixels) from its press
// counts as the second point.
int dragThreshold()
{
    // With Qt's default drag distance of 10 pixels this is 40.
    return 4 * QApplication::startDragDistance();
}

} // namespace

ToolAccentize::ToolAccentize(ToolHost& host) : m_host(host)
{
    prepareAccentEditing(m_host);
    showPrompt();
}

ToolAccentize::~ToolAccentize()
{
    removeGuides();
}

// Ctrl inverts the window's setting: on without Ctrl gives true, on with Ctrl gives false, off
// with Ctrl gives true.
bool ToolAccentize::distributing() const
{
    return m_host.style().distributeAccents() != m_control;
}

// Points (0, 0) and (3000, 4000) give 5000; (0, 0) and (300, 400) give 500, which is raised to
// 1000.
double ToolAccentize::spacing() const
{
    return std::max(kMinimumSpacing, std::hypot(m_end.x - m_start.x, m_end.y - m_start.y));
}

void ToolAccentize::showPrompt()
{
    const bool along = distributing();
    if (m_state == 0)
        m_host.setStatusText(along ? tr("Select first point to define accent distance. Accents are distributed "
                                        "along the path.")
                                   : tr("Select first point to define accent distance."));
    else
        m_host.setStatusText(along ? tr("Select second point to define accent distance. Accents are distributed "
                                        "along the path.")
                                   : tr("Select second point to define accent distance."));
}

void ToolAccentize::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    // Read before anything else, because update() and showPrompt() both depend on it through
    // distributing().
    m_control = event->modifiers() & Qt::ControlModifier;
    if (event->button() == Qt::RightButton) {
        reset();
    } else if (m_state == 1) {
        m_end = point;
        apply();
    } else {
        // Kept in screen pixels, so the drag test on release does not depend on the zoom.
        m_pressPosition = event->screenPos();
        m_start = m_end = point;
        // Has to come before update(), which builds the accents from the snapshots taken here. The
        // argument allows the change to cut the objects at the area selection.
        m_host.selectionChange().beginSelectionChange(true);
        update();
        m_state = 1;
    }
    showPrompt();
    event->accept();
}

void ToolAccentize::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    m_control = event->modifiers() & Qt::ControlModifier;
    if (m_state == 1) {
        m_end = point;
        update();
    }
    event->accept();
}

// Serves both ways of drawing the line. A short release leaves m_state at 1 and waits for a second
// press; a long one ends the line. After a second press m_state is already 0, so its release does
// nothing.
void ToolAccentize::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node& point)
{
    event->accept();
    if (m_state != 1 || event->button() == Qt::RightButton)
        return;
    // With a threshold of 40, a press at (100, 100) released at (125, 110) has moved 35 and counts
    // as a click.
    if ((m_pressPosition - event->screenPos()).manhattanLength() < dragThreshold())
        return;
    m_end = point;
    apply();
}

void ToolAccentize::keyPressEvent(QKeyEvent* event)
{
    m_control = event->modifiers() & Qt::ControlModifier;
    showPrompt();
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Read before reset() sets m_state to 0. Escape thus cancels an open line first, and
        // leaves the tool when pressed while idle.
        const bool wasIdle = m_state == 0;
        reset();
        if (wasIdle)
            m_host.requestSelectTool();
        return;
    }
    if (m_state == 1)
        update();
}

void ToolAccentize::keyReleaseEvent(QKeyEvent* event)
{
    // Qt reports the modifiers as they are after the event, so letting go of Ctrl swaps the
    // preview back without a mouse move.
    m_control = event->modifiers() & Qt::ControlModifier;
    showPrompt();
    if (m_state == 1)
        update();
}

void ToolAccentize::update()
{
    if (!m_line) {
        m_startCross = newCross();
        m_endCross = newCross();
        m_line = new QGraphicsLineItem;
        m_line->setPen(accentGuidePen());
        m_line->setData(0, 0);
        // Without a scene the items stay outside one; removeGuides() deletes them either way.
        if (QGraphicsScene* scene = m_host.drawingScene()) {
            scene->addItem(m_startCross);
            scene->addItem(m_endCross);
            scene->addItem(m_line);
        }
    }
    m_startCross->setPos(m_start.x, m_start.y);
    m_endCross->setPos(m_end.x, m_end.y);
    m_line->setLine(m_start.x, m_start.y, m_end.x, m_end.y);

    const std::vector<KX::ShowFileItem*>& objects = m_host.selectionChange().changeObjects();
    const std::vector<KX::ShowFileItem*>& snapshots = m_host.selectionChange().changeSnapshots();
    const bool along = distributing();
    const double step = spacing();
    // Objects and snapshots belong together by index.
    for (size_t i = 0; i < snapshots.size() && i < objects.size(); ++i) {
        if (uint32_t(snapshots[i]->typeId()) != KX::TypeId::VectorObject)
            continue;
        const auto* snapshot = static_cast<const KX::VectorObject*>(snapshots[i]);
        std::unique_ptr<KX::VectorObject> made = snapshot->accentized(
            m_host.style().accentColor(), !along, step, float(m_host.style().accentIntensity()));
        if (!made)
            continue;
        // The rebuilt object knows only its layer's id: without the link the object would drop
        // off its layer and out of sight.
        made->setLayer(snapshot->layer());
        objects[i]->assignAll(*made);
    }
}

// The callers set m_end first; the update brings the objects to that final point before they are
// recorded.
void ToolAccentize::apply()
{
    update();
    m_host.selectionChange().commitSelectionChange(tr("Accentize selected items"));
    removeGuides();
    m_state = 0;
    showPrompt();
}

void ToolAccentize::reset()
{
    // Only state 1 has an open change to revert, so a reset while idle just refreshes the prompt.
    if (m_state == 1)
        m_host.selectionChange().revertSelectionChange();
    removeGuides();
    m_state = 0;
    showPrompt();
}

void ToolAccentize::removeGuides()
{
    // Deleting an item takes it out of its scene.
    delete m_startCross;
    delete m_endCross;
    delete m_line;
    // Nulled so that a second call deletes nothing and the next update() makes new guides.
    m_startCross = m_endCross = nullptr;
    m_line = nullptr;
}

} // namespace AnimationEditor
