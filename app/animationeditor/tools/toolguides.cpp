/*
 * Keeps a tool's construction guides as graphics items in numbered slots. Each shape method looks
 * up its slot, makes and stores an item if there is none, then sets the geometry, so repeated
 * calls move one item. The scene is taken from the host when the first guide is stored and kept
 * until the guides are cleared, which also decides who deletes the items.
 */
#include "app/animationeditor/tools/toolguides.h"

#include "app/animationeditor/tools/crosshairitem.h"
#include "app/animationeditor/tools/rayitem.h"
#include "app/animationeditor/tools/toolhost.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace AnimationEditor {

QPen guidePen()
{
    return QPen(QBrush(QColor(255, 255, 255, 100)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void markAsGuide(QAbstractGraphicsShapeItem& item)
{
    item.setPen(guidePen());
    item.setData(0, 0);
}

void markAsGuide(QGraphicsLineItem& item)
{
    item.setPen(guidePen());
    item.setData(0, 0);
}

ToolGuides::~ToolGuides()
{
    clear();
}

// A slot past the end reads as empty; slots must not be negative.
QGraphicsItem* ToolGuides::at(int slot) const
{
    return slot < int(m_items.size()) ? m_items[size_t(slot)] : nullptr;
}

void ToolGuides::put(int slot, QGraphicsItem* item)
{
    // Only the first guide asks the host for its scene, so all guides held together share one.
    if (isEmpty()) {
        m_scene = m_host.drawingScene();
        m_inScene = m_scene != nullptr;
    }
    // Slots may be filled in any order: storing slot 2 first leaves 0 and 1 null.
    if (slot >= int(m_items.size()))
        m_items.resize(size_t(slot) + 1, nullptr);
    m_items[size_t(slot)] = item;
    if (m_scene)
        m_scene->addItem(item);
}

CrossHairItem* ToolGuides::cross(int slot, bool withCircle, const QPointF& point)
{
    // The cast is unchecked, so a slot must keep its kind of item until clear().
    auto* item = static_cast<CrossHairItem*>(at(slot));
    if (!item) {
        item = new CrossHairItem(withCircle);
        put(slot, item);
    }
    item->setPos(point);
    return item;
}

RayItem* ToolGuides::ray(int slot, const QPointF& origin, double angle)
{
    auto* item = static_cast<RayItem*>(at(slot));
    if (!item) {
        item = new RayItem;
        put(slot, item);
    }
    item->setRay(origin, angle);
    return item;
}

QGraphicsEllipseItem* ToolGuides::circle(int slot, const QPointF& centre, double radius)
{
    auto* item = static_cast<QGraphicsEllipseItem*>(at(slot));
    if (!item) {
        item = new QGraphicsEllipseItem;
        markAsGuide(*item);
        put(slot, item);
    }
    // The rectangle is the circle's bounding box: centre (10, 10) and radius 4 give an 8 by 8
    // square from (6, 6).
    item->setRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return item;
}

QGraphicsRectItem* ToolGuides::rect(int slot, const QRectF& r)
{
    auto* item = static_cast<QGraphicsRectItem*>(at(slot));
    if (!item) {
        item = new QGraphicsRectItem;
        markAsGuide(*item);
        put(slot, item);
    }
    item->setRect(r);
    return item;
}

QGraphicsLineItem* ToolGuides::line(int slot, const QPointF& a, const QPointF& b)
{
    auto* item = static_cast<QGraphicsLineItem*>(at(slot));
    if (!item) {
        item = new QGraphicsLineItem;
        markAsGuide(*item);
        put(slot, item);
    }
    item->setLine(QLineF(a, b));
    return item;
}

void ToolGuides::clear()
{
    // Items of a scene that has gone were deleted with it.
    const bool sceneGone = m_inScene && !m_scene;
    for (QGraphicsItem* item : m_items) {
        if (!item || sceneGone)
            continue;
        // Removing the item hands its ownership back from the scene before the delete.
        if (QGraphicsScene* scene = item->scene())
            scene->removeItem(item);
        delete item;
    }
    // Emptying the slots makes the next put() ask the host for its scene again.
    m_items.clear();
    m_inScene = false;
    m_scene = nullptr;
}

// Slots skipped by put() are null and do not count.
bool ToolGuides::isEmpty() const
{
    for (QGraphicsItem* item : m_items) {
        if (item)
            return false;
    }
    return true;
}

} // namespace AnimationEditor
