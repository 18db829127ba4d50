/*
 * Carries pasted objects under the pointer until a press drops them or they are thrown away. While
 * m_state is 1 they hang in the current frame as ordinary children and the tool owns them; move
 * shifts them by the step from m_previous to m_current. A press takes them out of the frame and
 * hands them to one paste edit, whereas reset takes them out and deletes them. startDrawing and
 * endDrawing bracket that state, so each way out of it has to call endDrawing once.
 */
#include "app/animationeditor/tools/pasteplacementtool.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/typeids.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointF>

namespace AnimationEditor {

ToolFloatingSelection::ToolFloatingSelection(ToolHost& host) : m_host(host)
{
    showPrompt();
}

ToolFloatingSelection::~ToolFloatingSelection()
{
    // Floating objects are no part of the document.
    reset();
}

void ToolFloatingSelection::showPrompt()
{
    m_host.setStatusText(m_state == 1 ? tr("Click to place pasted items.") : tr("Idle."));
}

bool ToolFloatingSelection::setItems(const std::vector<KX::ShowFileItem*>& items)
{
    KX::Frame* frame = m_host.currentFrame();
    if (!frame) {
        for (KX::ShowFileItem* item : items)
            delete item;
        return false;
    }
    // Deletes a batch that is still floating before m_items is overwritten and its pointers are
    // lost.
    reset();
    m_items = items;
    for (KX::ShowFileItem* item : m_items)
        frame->appendChild(item);
    const QPointF cursor = m_host.view().cursorScenePosition();
    m_current = m_host.view().snapToGrid(cursor.x(), cursor.y());
    // Starting from zero makes the first move carry the objects by the whole cursor position:
    // snapped to (300, 200) they shift by (300, 200), and a later step to (310, 200) adds only
    // (10, 0), both still to be mapped into the frame.
    m_previous = Node(0, 0, 0, 0xff000000u);
    m_state = 1;
    move();
    showPrompt();
    // Escape must reach the tool, wherever the keyboard was when Paste was chosen.
    m_host.startDrawing();
    return true;
}

void ToolFloatingSelection::move()
{
    const KX::Vector offset(m_current.x - m_previous.x, m_current.y - m_previous.y, m_current.z - m_previous.z);
    // Catching up here makes a repeated call shift nothing: the key handlers call move without a
    // new position and get a zero offset.
    m_previous = m_current;
    // The offset is a direction: only the linear part of the inverse view carries it.
    const KX::Matrix4& inverse = m_host.view().inverseViewMatrix();
    // With an inverse that doubles and adds 100, an offset of 10 maps to 120 and the origin to
    // 100, which leaves 20.
    const KX::Vector origin = inverse.map(KX::Vector(0, 0, 0));
    const KX::Vector inFrame = inverse.map(offset) - origin;
    for (KX::ShowFileItem* item : m_items)
        static_cast<KX::LaserObject*>(item)->translate(inFrame);
}

void ToolFloatingSelection::land()
{
    KX::Frame* frame = m_host.currentFrame();
    std::vector<KX::ShowFileItem*> kept;
    for (KX::ShowFileItem* item : m_items) {
        if (KX::ShowFileItem* parent = item->parent())
            parent->takeChild(item);
        if (uint32_t(item->typeId()) == KX::TypeId::VectorObject) {
            auto* object = static_cast<KX::VectorObject*>(item);
            m_host.clipToDrawingArea(object);
            // Wholly outside the drawing area: nothing to paste.
            if (object->paths().empty()) {
                delete item;
                continue;
            }
        }
        kept.push_back(item);
    }
    // Emptied before the edit is pushed, so a reset from here on finds no pointer to delete.
    m_items.clear();
    if (!kept.empty())
        m_host.pushEdit(EditRecord::paste(frame, std::move(kept), tr("Paste items into frame")));
}

void ToolFloatingSelection::mousePressEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    if (!m_host.currentFrame())
        return;
    event->accept();
    if (event->button() == Qt::RightButton) {
        reset();
        return;
    }
    if (m_state == 1) {
        m_current = m_host.view().snapToGrid(event->scenePos().x(), event->scenePos().y());
        move();
        if (!m_items.empty())
            land();
        // Idle before the tool change, so a reset that follows neither deletes anything nor calls
        // endDrawing a second time.
        m_state = 0;
        m_host.endDrawing();
        showPrompt();
        m_host.requestSelectTool();
        return;
    }
    showPrompt();
}

void ToolFloatingSelection::mouseMoveEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
    if (m_state != 1)
        return;
    m_current = m_host.view().snapToGrid(event->scenePos().x(), event->scenePos().y());
    move();
}

void ToolFloatingSelection::mouseReleaseEvent(QGraphicsSceneMouseEvent* event, const Node&)
{
    event->accept();
}

void ToolFloatingSelection::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*, const Node&) {}

void ToolFloatingSelection::keyPressEvent(QKeyEvent* event)
{
    showPrompt();
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reset();
        m_host.requestSelectTool();
    }
    if (m_state == 1)
        move();
}

void ToolFloatingSelection::keyReleaseEvent(QKeyEvent* event)
{
    showPrompt();
    if (m_state == 1)
        move();
    if (event->key() == Qt::Key_Escape)
        event->accept();
}

void ToolFloatingSelection::reset()
{
    if (m_state == 1) {
        for (KX::ShowFileItem* item : m_items) {
            if (KX::ShowFileItem* parent = item->parent())
                parent->takeChild(item);
            delete item;
        }
        m_items.clear();
        m_host.endDrawing();
    }
    m_state = 0;
    showPrompt();
}

} // namespace AnimationEditor
